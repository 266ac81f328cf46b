/*
 * Checks the values of a run input against their rules and turns the first one that fails into an
 * error naming the item, its value and its place in INPUT.DAT. A Rules object runs through the
 * checks and keeps a BadRunValue, which holds only the item, its indexes, the value and the
 * wording. The place is worked out afterwards, by counting records from the start of the file and
 * looking up the field's columns for the program that reads it. That count depends on the numbers
 * of sources and nuclides, so the same RunInput must go to the check and to the functions that
 * describe its result.
 */
#include "formats/run_input_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "formats/bad_input.h"
#include "formats/intermediate_file.h"
#include "formats/run_input_layout.h"

// Each switch over RunItem names every item, so that a new one stops the build wherever it lacks a name.

namespace formats {
namespace {

// The order is shared: check_food lists its foods in the same one, and the index found there picks
// both the name here and the record in RecordNumbers::food. The size also tells food_density how
// many fraction records to pass.
constexpr std::array<std::string_view, 3> FOOD_NAMES = {"vegetables", "milk", "meat"};

/// Sums of fractions are compared in ten-thousandths.
constexpr double WHOLE = 10000;

/// Keeps the first value that breaks its rule.
class Rules {
public:
    // The program plays no part in the checks. It is copied into the bad value, so that place_of
    // can later give the columns as that program reads them.
    explicit Rules(ReadFor program) : program_(program) {}

    /// The items that follow are of this nuclide.
    void of_nuclide(int nuclide) { nuclide_ = nuclide; }

    // The comparison is written as what must hold, so a NaN, which compares false with everything,
    // is refused too.
    void not_negative(RunItem item, double value, int index = 0) {
        require(value >= 0, item, value, "not be negative", index);
    }

    void positive(RunItem item, double value, int index = 0) {
        require(value > 0, item, value, "be above 0", index);
    }

    // Both bounds are tested in turn, but only the first failure is kept: -0.1 is reported as
    // negative, 1.2 as above 1, and a NaN, which fails both, as negative.
    void fraction(RunItem item, double value, int index = 0) {
        not_negative(item, value, index);
        require(value <= 1, item, value, "not be above 1", index);
    }

    // `rule` and `advice` are kept as views and leave with the result, so the text behind them
    // must outlive this object: a literal or a static string, not a temporary.
    void require(bool is_good, RunItem item, double value, std::string_view rule, int index = 0,
                 std::string_view advice = {}) {
        // Later checks still run after a failure but change nothing, so the order of the calls
        // decides which fault the user sees.
        if (!is_good && !first_) {
            first_ = BadRunValue{item, index, nuclide_, value, rule, advice, program_};
        }
    }

    const std::optional<BadRunValue>& first() const { return first_; }

private:
    ReadFor program_;
    // Stays at the last nuclide set. The values checked after the nuclides, those of the foods,
    // carry that index too, but neither their name nor their place uses it.
    int nuclide_ = 0;
    std::optional<BadRunValue> first_;
};

// Goes source by source, so a fault in source 1 is reported before one in source 2, and the plume
// rises come last. The index passed is from 0 and becomes the number or class letter in the
// message.
void check_sources(Rules& rules, const RunInput& input) {
    for (int s = 0; s < input.NSRC(); ++s) {
        const Source& source = input.sources[s];
        rules.not_negative(RunItem::HEIGHT, source.HEIGHT, s);
        rules.not_negative(RunItem::DIAMETER, source.DIAMETER, s);
        rules.not_negative(RunItem::SOURCE_AREA, source.SOURCE_AREA, s);
        rules.not_negative(RunItem::EXIT_VELOCITY, source.EXIT_VELOCITY, s);
        rules.not_negative(RunItem::HEAT_RELEASE, source.HEAT_RELEASE, s);
    }
    // A zero plume rise takes these values too, so they must be what KESTA writes for it.
    const bool is_zero_rise = input.PLUME_RISE_TYPE == PlumeRiseType::zero;
    // All the classes are checked under any type of plume rise. Under a zero rise a value of 5 for
    // index 2 passes the first rule and fails the second, and is reported for class C; a negative
    // one is reported as negative.
    for (int c = 0; c < NUM_STABILITY_CLASSES; ++c) {
        rules.not_negative(RunItem::FIXED_RISE, input.FIXED_RISE[c], c);
        rules.require(!is_zero_rise || input.FIXED_RISE[c] == 0, RunItem::FIXED_RISE, input.FIXED_RISE[c],
                      "be 0 under a zero plume rise", c);
    }
}

/// Only what a catalogue line can offer. The class and size of a nuclide with inhalation sets are looked for
/// among them too, but those of one without are merely printed.
void check_lung_class(Rules& rules, const Nuclide& nuclide) {
    const char lung_class = nuclide.CLEARANCE_CLASS;
    // The letter travels as a number, since a bad value holds a double. The cast to unsigned char
    // keeps it from 0 to 255, and value_text turns it back into the character.
    rules.require(CLEARANCE_CLASS_LETTERS.find(lung_class) != std::string_view::npos,
                  RunItem::CLEARANCE_CLASS, static_cast<unsigned char>(lung_class), CLEARANCE_CLASS_RULE);
    // These two letters allow no size but 0, so even a negative size is reported under that rule.
    // Under other letters a size of 0 or more will do.
    if (lung_class == '*' || lung_class == ' ') {
        rules.require(nuclide.PARTICLE_SIZE == 0, RunItem::PARTICLE_SIZE, nuclide.PARTICLE_SIZE,
                      "be 0 for a gas or no class");
    } else {
        rules.not_negative(RunItem::PARTICLE_SIZE, nuclide.PARTICLE_SIZE);
    }
}

// The caller must first name the nuclide with of_nuclide, or these items would be reported for
// whichever one was set before.
void check_nuclide(Rules& rules, const Nuclide& nuclide) {
    check_lung_class(rules, nuclide);
    rules.fraction(RunItem::GI_INH, nuclide.GI_INH);
    rules.fraction(RunItem::GI_ING, nuclide.GI_ING);
    rules.not_negative(RunItem::SURFACE_DECAY, nuclide.SURFACE_DECAY);
    // Every element is checked, whatever the number of sources in the run.
    for (std::size_t s = 0; s < nuclide.RELEASE_RATE.size(); ++s) {
        rules.not_negative(RunItem::RELEASE_RATE, nuclide.RELEASE_RATE[s], static_cast<int>(s));
    }
    rules.not_negative(RunItem::SC, nuclide.SC);
    rules.not_negative(RunItem::VD, nuclide.VD);
    rules.not_negative(RunItem::VG, nuclide.VG);
    // A list_position of 0 stands for no parent. A factor of 0.5 passes with a parent at position
    // 3 and fails with position 0, while a factor of 0 passes either way.
    for (int i = 0; i < MAX_PARENTS; ++i) {
        const Parent& parent = nuclide.parents[i];
        rules.not_negative(RunItem::F, parent.ingrowth_factor, i);
        // KESTA writes a factor with its parent only: one without is a record that was moved or spoilt.
        rules.require(parent.list_position != 0 || parent.ingrowth_factor == 0, RunItem::F,
                      parent.ingrowth_factor, "be 0 where the nuclide has no such parent", i);
    }
}

void check_food(Rules& rules, const FoodData& food) {
    // Pointers, so that one loop serves the three members without copying them. Their order must
    // stay that of FOOD_NAMES.
    const std::array<const FoodFractions*, FOOD_NAMES.size()> foods = {&food.vegetables, &food.milk,
                                                                       &food.meat};
    for (int f = 0; f < std::ssize(foods); ++f) {
        const FoodFractions& fractions = *foods[f];
        rules.fraction(RunItem::FRAC_HOME, fractions.FRAC_HOME, f);
        rules.fraction(RunItem::FRAC_AREA, fractions.FRAC_AREA, f);
        rules.fraction(RunItem::FRAC_IMPORTED, fractions.FRAC_IMPORTED, f);
        // Starting from a double makes both additions in double. The sum is only what the message
        // quotes; adds_up_to_one decides. Because each fraction is checked before it, 0.5, 0.6 and
        // -0.1 are refused for the negative one although they add up to 1.
        const double sum = double{fractions.FRAC_HOME} + fractions.FRAC_AREA + fractions.FRAC_IMPORTED;
        rules.require(adds_up_to_one(fractions.FRAC_HOME, fractions.FRAC_AREA, fractions.FRAC_IMPORTED),
                      RunItem::FOOD_FRACTIONS, sum, "add up to 1", f);
    }
    rules.not_negative(RunItem::BEEF_DENSITY, food.BEEF_DENSITY);
    rules.not_negative(RunItem::MILK_DENSITY, food.MILK_DENSITY);
    rules.fraction(RunItem::VEG_FRACTION, food.VEG_FRACTION);
}

// Indexes count from 0 in the code and from 1 in messages: index 0 gives "1".
std::string number(int index) {
    return std::to_string(index + 1);
}

// These texts are more than wording: location_of looks most of them up as field names in the
// layout, and a name changed here alone would make field_named throw. The name for FOOD_FRACTIONS
// is for messages only, since its place is given by field positions.
std::string_view name_of(RunItem item) {
    switch (item) {
        case RunItem::DIST: return "DIST";
        case RunItem::NDIST: return "NDIST";
        case RunItem::LID_HEIGHT: return "LID_HEIGHT";
        case RunItem::TEMPERATURE: return "TEMPERATURE";
        case RunItem::PRECIPITATION: return "PRECIPITATION";
        case RunItem::HEIGHT: return "HEIGHT";
        case RunItem::DIAMETER: return "DIAMETER";
        case RunItem::SOURCE_AREA: return "SOURCE_AREA";
        case RunItem::EXIT_VELOCITY: return "EXIT_VELOCITY";
        case RunItem::HEAT_RELEASE: return "HEAT_RELEASE";
        case RunItem::FIXED_RISE: return "FIXED_RISE";
        case RunItem::RADON_RUN: return "RADON_RUN";
        case RunItem::CHAIN_PRESENT: return "CHAIN_PRESENT";
        case RunItem::CLEARANCE_CLASS: return "CLEARANCE_CLASS";
        case RunItem::PARTICLE_SIZE: return "PARTICLE_SIZE";
        case RunItem::GI_INH: return "GI_INH";
        case RunItem::GI_ING: return "GI_ING";
        case RunItem::SURFACE_DECAY: return "SURFACE_DECAY";
        case RunItem::RELEASE_RATE: return "RELEASE_RATE";
        case RunItem::SC: return "SC";
        case RunItem::VD: return "VD";
        case RunItem::VG: return "VG";
        case RunItem::F: return "F";
        case RunItem::FRAC_HOME: return "FRAC_HOME";
        case RunItem::FRAC_AREA: return "FRAC_AREA";
        case RunItem::FRAC_IMPORTED: return "FRAC_IMPORTED";
        case RunItem::FOOD_FRACTIONS: return "FRAC_HOME + FRAC_AREA + FRAC_IMPORTED";
        case RunItem::BEEF_DENSITY: return "BEEF_DENSITY";
        case RunItem::MILK_DENSITY: return "MILK_DENSITY";
        case RunItem::VEG_FRACTION: return "VEG_FRACTION";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

// ---- Where a value stands in INPUT.DAT.

namespace layout = run_input;

// TEXT_RECORDS holds one pointer for each line of text, repeating a record that is used for
// several. Its size is where the record numbers start, so a line more in RunTexts without one more
// there would shift every later place; these two asserts stop the build instead.
static_assert(std::ranges::count(layout::TEXT_RECORDS, &layout::ADDRESS_REC) ==
              std::tuple_size_v<decltype(RunTexts::ADDRESS)>);
static_assert(std::ranges::count(layout::TEXT_RECORDS, &layout::COMMENTS_REC) ==
              std::tuple_size_v<decltype(RunTexts::COMMENTS)>);

/// The numbers, from 1, of INPUT.DAT's records, counted in the order in which they stand.
class RecordNumbers {
public:
    // Keeps a pointer, so the input must outlive this object. Each method builds on the one for
    // the records before it, so a change in one moves all that follow.
    explicit RecordNumbers(const RunInput& input) : input_(&input) {}

    int switches() const { return static_cast<int>(layout::TEXT_RECORDS.size()) + 1; }
    // Rings fill one record after another. With 10 fields to a record, say, ring 12 gives 12 / 10
    // = 1, the second distance record, and location_of takes 12 % 10 = 2, its third field.
    int distances(int ring) const {
        return switches() + 1 + ring / static_cast<int>(std::size(layout::DISTANCES_FIELDS));
    }
    // Passes over a fixed number of distance records, however many distances the run has.
    int weather() const { return switches() + 1 + layout::DISTANCE_RECORDS; }
    int source_count() const { return weather() + 1; }
    int source(int source) const { return source_count() + 1 + source; }
    // The record one past the last source. With 2 sources, they take the first and second records
    // after the count, and this is the third.
    int plume_rise() const { return source(input_->NSRC()); }
    int nuclide_count() const { return plume_rise() + 1; }
    // Each nuclide has a block of records in the order of NUCLIDE_RECORDS. If a block had 3
    // records, the second record of nuclide 1 would be 1 + 1 * 3 + 1 = 5 records after the count.
    int of_nuclide(const layout::Record& record, int nuclide) const {
        return nuclide_count() + 1 + nuclide * static_cast<int>(layout::NUCLIDE_RECORDS.size()) +
               position(layout::NUCLIDE_RECORDS, record);
    }
    // The first record of a nuclide numbered NNUC(), one past the last, is where the foods begin.
    int food(int food) const { return of_nuclide(*layout::NUCLIDE_RECORDS.front(), input_->NNUC()) + food; }
    int food_density() const { return food(static_cast<int>(FOOD_NAMES.size())) + 1; }
    // The chain records form a second run of blocks, one for each nuclide, after the food records.
    // A nuclide's records therefore stand in two separate parts of the file.
    int of_chain(const layout::Record& record, int nuclide) const {
        return food_density() + 1 + nuclide * static_cast<int>(layout::CHAIN_RECORDS.size()) +
               position(layout::CHAIN_RECORDS, record);
    }

private:
    template <std::size_t N>
    static int position(const std::array<const layout::Record*, N>& records, const layout::Record& record) {
        // Finds the record by its address, not its contents, so a copy would not match. Callers
        // must pass a record that the list holds: for any other the result is N, which points past
        // the block.
        return static_cast<int>(std::ranges::find(records, &record) - records.begin());
    }

    const RunInput* input_;
};

/// Fields `first` to `last` of the record that is number `number` of the file.
struct Location {
    int number = 0;
    // Null only in a default Location; place_at needs it set.
    const layout::Record* record = nullptr;
    // Both ends are included, so a single field has `first` equal to `last`.
    std::size_t first = 0;
    std::size_t last = 0;
};

// A missing name means that the code and the layout disagree, not that the user's file is bad,
// hence a logic_error rather than a BadInput.
std::size_t field_named(const layout::Record& record, std::string_view item) {
    const auto found = std::ranges::find(record.fields, item, &layout::Field::item);
    if (found == record.fields.end()) {
        throw std::logic_error(std::string(record.name) + " has no " + std::string(item));
    }
    return static_cast<std::size_t>(found - record.fields.begin());
}

/// The field of the record with the item's name in INPUT.DAT.
Location named(int number, const layout::Record& record, std::string_view item) {
    const std::size_t field = field_named(record, item);
    return {number, &record, field, field};
}

/// Where the record is one of a row of like fields, the bad value's index picks one.
Location indexed(int number, const layout::Record& record, int index) {
    // The index is not checked here. It must already lie within the record, which for distances is
    // what the remainder in location_of ensures.
    const auto field = static_cast<std::size_t>(index);
    return {number, &record, field, field};
}

// Picks the record number and the fields separately: `named` finds a field by the item's name, and
// `indexed` takes the bad value's index as the field's position. For sources and foods the index
// chooses the record instead.
Location location_of(const BadRunValue& bad, const RunInput& input) {
    const RecordNumbers numbers(input);
    const std::string_view name = name_of(bad.item);
    const auto of_nuclide = [&](const layout::Record& record) {
        return named(numbers.of_nuclide(record, bad.nuclide), record, name);
    };
    switch (bad.item) {
        case RunItem::DIST:
            return indexed(numbers.distances(bad.index), layout::DISTANCES_REC,
                           bad.index % static_cast<int>(std::size(layout::DISTANCES_FIELDS)));
        case RunItem::NDIST: return named(numbers.switches(), layout::RUN_SWITCHES_REC, name);
        case RunItem::LID_HEIGHT:
        case RunItem::TEMPERATURE:
        case RunItem::PRECIPITATION: return named(numbers.weather(), layout::WEATHER_REC, name);
        case RunItem::HEIGHT:
        case RunItem::DIAMETER:
        case RunItem::EXIT_VELOCITY:
        case RunItem::HEAT_RELEASE: return named(numbers.source(bad.index), layout::SOURCE_REC, name);
        // An area run writes the area where a stack's diameter stands.
        case RunItem::SOURCE_AREA:
            return named(numbers.source(bad.index), layout::SOURCE_REC, name_of(RunItem::DIAMETER));
        case RunItem::FIXED_RISE: return indexed(numbers.plume_rise(), layout::PLUME_RISE_REC, bad.index);
        case RunItem::RADON_RUN:
        case RunItem::CHAIN_PRESENT: return named(numbers.nuclide_count(), layout::NUCLIDE_COUNT_REC, name);
        case RunItem::CLEARANCE_CLASS:
        case RunItem::PARTICLE_SIZE:
        case RunItem::GI_INH:
        case RunItem::GI_ING:
        case RunItem::SURFACE_DECAY: return of_nuclide(layout::NUCLIDE_DATA_REC);
        case RunItem::RELEASE_RATE:
            return indexed(numbers.of_nuclide(layout::RELEASE_REC, bad.nuclide), layout::RELEASE_REC,
                           bad.index);
        case RunItem::SC:
        case RunItem::VD:
        case RunItem::VG: return of_nuclide(layout::DEPOSITION_REC);
        case RunItem::F:
            return indexed(numbers.of_chain(layout::CHAIN_FACTOR_REC, bad.nuclide), layout::CHAIN_FACTOR_REC,
                           bad.index);
        case RunItem::FRAC_HOME:
        case RunItem::FRAC_AREA:
        case RunItem::FRAC_IMPORTED: return named(numbers.food(bad.index), layout::FOOD_FRACTION_REC, name);
        case RunItem::FOOD_FRACTIONS:
            // The sum has no field of its own, so the place spans the record from its first field
            // to its last.
            return {numbers.food(bad.index), &layout::FOOD_FRACTION_REC, 0,
                    layout::FOOD_FRACTION_REC.fields.size() - 1};
        case RunItem::BEEF_DENSITY:
        case RunItem::MILK_DENSITY:
        case RunItem::VEG_FRACTION: return named(numbers.food_density(), layout::FOOD_DENSITY_REC, name);
    }
    // Not reached for any item of the enumeration. The empty Location has no record and cannot be
    // passed to place_at.
    return {};
}

/// The columns that `program` reads of the location's fields; one column is named as one.
records::Place place_at(const Location& location, ReadFor program) {
    const layout::Field& first = location.record->fields[location.first];
    const layout::Field& last = location.record->fields[location.last];
    const auto first_column = static_cast<std::size_t>(first.read_column(program));
    // The width counts the starting column, hence the - 1: a field read from column 11 with width
    // 8 ends at column 18.
    const auto last_column =
        static_cast<std::size_t>(last.read_column(program) + last.reading(program).width - 1);
    // A last column of 0 marks a place that is one column wide.
    return {.file = std::string(RUN_INPUT_FILE),
            .record = location.number,
            .first_column = first_column,
            .last_column = last_column == first_column ? 0 : last_column};
}

}  // namespace

// A NaN is not a fraction, as both comparisons are false for it.
bool is_fraction(double value) {
    return value >= 0 && value <= 1;
}

bool adds_up_to_one(double home, double area, double imported) {
    // Rounding the sum once, not each part, lets thirds through: 0.33333 three times gives 9999.9,
    // which rounds to 10000. With 0.3333 three times the sum is 9999, and the fractions are
    // refused.
    return std::round(home * WHOLE + area * WHOLE + imported * WHOLE) == WHOLE;
}

std::optional<BadRunValue> first_bad_transport_value(const RunInput& input) {
    // Static because the returned bad value keeps a view of this text, which must still be there
    // when the message is made.
    static const std::string NOT_FARTHER = "not be above " + std::to_string(FARTHEST_DISTANCE);
    Rules rules(ReadFor::TRAVEX);
    // Only the first NDIST() distances are looked at. With none the loop passes, and it is
    // first_bad_tabulation_value that asks for at least one.
    for (int ring = 0; ring < input.NDIST(); ++ring) {
        rules.positive(RunItem::DIST, input.DIST[ring], ring);
        // As the screen takes them; the rings of a population file may lie farther out.
        rules.require(input.RUN_TYPE == RunType::population || input.DIST[ring] <= FARTHEST_DISTANCE,
                      RunItem::DIST, input.DIST[ring], NOT_FARTHER, ring);
    }
    // A new user's mistake, for KESTA writes 0 for a blank field.
    rules.require(input.LID_HEIGHT > 0, RunItem::LID_HEIGHT, input.LID_HEIGHT, "be above 0", 0,
                  "enter the height of lid on the METEOROLOGICAL DATA screen");
    rules.positive(RunItem::TEMPERATURE, input.TEMPERATURE);
    rules.not_negative(RunItem::PRECIPITATION, input.PRECIPITATION);
    check_sources(rules, input);
    // The count is tested first, so front() is read only when there is exactly one nuclide.
    const bool is_radon_alone = input.NNUC() == 1 && input.nuclides.front().NUC_NAME == RADON;
    // The value is given as 1 because the rule can fail only with the switch on.
    rules.require(!input.RADON_RUN || is_radon_alone, RunItem::RADON_RUN, 1,
                  "be 0 unless RN-222 is the only nuclide");
    // Under another code, the chain's page would be left out of the reports, while its ingrowth counts.
    rules.require(input.CHAIN_PRESENT == 1 || !std::ranges::any_of(input.nuclides, has_parent),
                  RunItem::CHAIN_PRESENT, input.CHAIN_PRESENT,
                  "be 1, for a nuclide of the list has a parent");
    // of_nuclide comes before the checks of each nuclide, so that a failure is recorded with the
    // right one.
    for (int n = 0; n < input.NNUC(); ++n) {
        rules.of_nuclide(n);
        check_nuclide(rules, input.nuclides[n]);
    }
    check_food(rules, input.food);
    return rules.first();
}

std::optional<BadRunValue> first_bad_tabulation_value(const RunInput& input) {
    Rules rules(ReadFor::TALMEK);
    // The count itself is the bad value here, and the advice names the screen because INPUT.DAT's
    // own name for it would mean little to a user.
    rules.require(input.NDIST() > 0, RunItem::NDIST, input.NDIST(), "be at least 1", 0,
                  "the dataset has no distances (see its RUN INFORMATION screen)");
    return rules.first();
}

std::string item_name(const BadRunValue& bad, const RunInput& input) {
    std::string name(name_of(bad.item));
    const auto of_nuclide = [&] {
        // NUC_NAME is trimmed so that no padding ends the message. at() throws for an index
        // outside the list, as it does for the foods below.
        return " of " + std::string(input.nuclides.at(bad.nuclide).NUC_NAME.trimmed());
    };
    switch (bad.item) {
        case RunItem::DIST: return name + "(" + number(bad.index) + ")";
        case RunItem::HEIGHT:
        case RunItem::DIAMETER:
        case RunItem::SOURCE_AREA:
        case RunItem::EXIT_VELOCITY:
        case RunItem::HEAT_RELEASE: return name + " of source " + number(bad.index);
        // Classes are lettered from A: index 0 gives "A" and index 3 gives "D".
        case RunItem::FIXED_RISE: return name + " of class " + static_cast<char>('A' + bad.index);
        case RunItem::CLEARANCE_CLASS:
        case RunItem::PARTICLE_SIZE:
        case RunItem::GI_INH:
        case RunItem::GI_ING:
        case RunItem::SURFACE_DECAY:
        case RunItem::SC:
        case RunItem::VD:
        case RunItem::VG: return name + of_nuclide();
        case RunItem::RELEASE_RATE: return name + "(" + number(bad.index) + ")" + of_nuclide();
        // The parent's number joins the name without brackets, so index 1 gives "F2", unlike the
        // numbered release rates and distances.
        case RunItem::F: return name + number(bad.index) + of_nuclide();
        case RunItem::FRAC_HOME:
        case RunItem::FRAC_AREA:
        case RunItem::FRAC_IMPORTED:
        case RunItem::FOOD_FRACTIONS: return name + " of " + std::string(FOOD_NAMES.at(bad.index));
        case RunItem::NDIST:
        case RunItem::LID_HEIGHT:
        case RunItem::TEMPERATURE:
        case RunItem::PRECIPITATION:
        case RunItem::RADON_RUN:
        case RunItem::CHAIN_PRESENT:
        case RunItem::BEEF_DENSITY:
        case RunItem::MILK_DENSITY:
        case RunItem::VEG_FRACTION: return name;
    }
    return name;
}

// The text for a lung class is quoted, so that a blank one can still be seen in the message.
std::string value_text(const BadRunValue& bad) {
    if (bad.item == RunItem::CLEARANCE_CLASS) {
        // It was stored as a byte from 0 to 255, which a signed char cannot always take as a number.
        return "\"" + std::string(1, static_cast<char>(static_cast<unsigned char>(bad.value))) + "\"";
    }
    return number_text(bad.value);
}

// The columns follow the program kept in the bad value, so one item may be placed at different
// columns for different readers.
records::Place place_of(const BadRunValue& bad, const RunInput& input) {
    return place_at(location_of(bad, input), bad.program);
}

records::Place factor_pointer_place(std::string_view item, int nuclide, const RunInput& input) {
    const layout::Record& record = layout::FACTOR_POINTER_REC;
    // There is no bad value to take the program from, so it is fixed here. `item` must be a field
    // name of the record exactly as the layout spells it, or field_named throws.
    return place_at(named(RecordNumbers(input).of_nuclide(record, nuclide), record, item), ReadFor::TALMEK);
}

records::Place nuclide_data_place(std::string_view item, int nuclide, const RunInput& input) {
    const layout::Record& record = layout::NUCLIDE_DATA_REC;
    return place_at(named(RecordNumbers(input).of_nuclide(record, nuclide), record, item), ReadFor::TRAVEX);
}

// Does nothing without a bad value, so the result of either check can be passed straight in.
void refuse_bad_value(const std::optional<BadRunValue>& bad, const RunInput& input) {
    if (bad) {
        // Advice follows the rule after a colon, as in "must be above 0: enter the height of lid
        // on the METEOROLOGICAL DATA screen". Without advice the colon is left out too.
        const std::string rule = bad->advice.empty()
                                     ? std::string(bad->rule)
                                     : std::string(bad->rule) + ": " + std::string(bad->advice);
        throw BadInput(place_of(*bad, input).text(),
                       item_name(*bad, input) + " is " + value_text(*bad) + ", but must " + rule);
    }
}

}  // namespace formats
