/*
 * Builds the whole text of INPUT.DAT from a dataset, and offers checks on whether the dataset's
 * values can stand there. `input_file_text` runs the record writers one after another on a single
 * stream, so their order is the order of the file. Small helpers shape the values as text, and
 * `put` hands them to `record_line` with the layout of their record. The three `first_...` checks
 * return the first offending value, or nothing, and share helpers with the writers so that both
 * see the same figures. `save_input_file` does not run these checks itself; that is left to its
 * caller.
 */
#include "datasets/storage/input_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <iomanip>
#include <limits>
#include <span>
#include <sstream>
#include <vector>

#include "datasets/model/catalogue.h"
#include "datasets/model/choices.h"
#include "datasets/storage/directories.h"
#include "datasets/storage/file_names.h"
#include "formats/bad_input.h"
#include "formats/run_input.h"
#include "formats/run_input_layout.h"
#include "platform/files.h"
#include "toolkit/number_syntax.h"

namespace datasets {

// Here, not in the header, so that a change to the layout rebuilds only what writes INPUT.DAT. Constant, so
// that it is set before any code runs.
constexpr double KELVIN_ROOM = [] {
    // A power of ten that a temperature in kelvin has to stay below. One column goes to the point
    // and KELVIN_DECIMALS columns to the decimals; each column left over multiplies the room by
    // 10. A field of 6 columns with 2 decimals, for instance, would leave 3 digits and a room of
    // 1000.
    const formats::run_input::Field& field = formats::run_input::TEMPERATURE_FIELD;
    const int width = field.last - field.first + 1;
    double room = 1;
    for (int digit = 0; digit < width - 1 - KELVIN_DECIMALS; ++digit) {
        room *= 10;
    }
    return room;
}();

namespace {

using formats::run_input::record_line;
using formats::run_input::Value;
namespace layout = formats::run_input;

// ---- Values, formed from what the dataset holds. The columns they stand in belong to formats.

/// The entry screens give every real its point, but a dataset file may come from elsewhere.
std::string as_real(std::string_view text) {
    return with_decimal_point(text);
}

template <std::size_t WIDTH>
std::string as_typed(const FieldText<WIDTH>& field) {
    return as_real(field.trimmed());
}

/// Such as a height: "0." unless it has at least a digit and its point.
template <std::size_t WIDTH>
std::string real_or_zero(const FieldText<WIDTH>& field) {
    return field.trimmed().size() < 2 ? "0." : as_typed(field);
}

template <std::size_t WIDTH>
std::string integer_or_zero(const FieldText<WIDTH>& field) {
    const std::string text = field.trimmed();
    return text.empty() ? "0" : text;
}

std::string kelvin(const MeteorologicalData& weather) {
    std::ostringstream text;
    // A text of fewer than two characters counts as 0 Celsius. This branch prints the constant in
    // the stream's default form, not with KELVIN_DECIMALS places.
    if (weather.temperature.trimmed().size() < 2) {
        text << KELVIN_AT_0_CELSIUS;
    } else {
        text << std::fixed << std::setprecision(KELVIN_DECIMALS)
             << weather.temperature.number() + KELVIN_AT_0_CELSIUS;
    }
    return text.str();
}

/// Without its dash when nothing follows that.
std::string zip_code(const std::string& zip) {
    const std::size_t dash = zip.find('-');
    // The caller passes the padded field, so a bare dash is followed by a blank: "12345-    "
    // gives "12345", while "12345-6789" stays whole. If the dash is the last character, the index
    // equals the size, where std::string yields a null character, and the text is kept as it is.
    return dash != std::string::npos && zip[dash + 1] == ' ' ? zip.substr(0, dash) : zip;
}

std::string path_of(Directory directory, const FileStem& stem, std::string_view extension) {
    return std::string(directory_name(directory)) + '\\' + file_name(stem.trimmed(), extension);
}

/// The prefix of `file` and its dot.
std::string report_base_name(std::string_view file) {
    const std::string_view stem = stem_of(file);
    // RUN1.SCR gives "RUN1.". A longer stem than a FileStem can hold is refused, not cut, because
    // a cut one would name the reports of another dataset. The error is thrown while the text is
    // still being formed, before INPUT.DAT is touched.
    if (stem.size() > FileStem::width) {
        throw platform::FileError(platform::FileStep::write, formats::RUN_INPUT_FILE, EOVERFLOW);
    }
    return std::string(stem) + '.';
}

void put(std::ostream& out, const layout::Record& record, std::initializer_list<Value> values) {
    out << record_line(record, values) << '\n';
}

void put(std::ostream& out, const layout::Record& record, std::span<const Value> values) {
    out << record_line(record, values) << '\n';
}

/// The values of `texts`, as many to a record as it has fields.
template <typename Texts>
void write_repeated(std::ostream& out, const layout::Record& record, const Texts& texts) {
    const std::vector<std::string> all(texts.begin(), texts.end());
    // Twenty texts in a record of 8 fields make lines of 8, 8 and 4. The last line uses only the
    // first fields of the record, so that the layout has as many fields as there are values. No
    // texts make no line.
    for (std::size_t first = 0; first < all.size(); first += record.fields.size()) {
        const std::size_t count = std::min(record.fields.size(), all.size() - first);
        const std::vector<Value> values(all.begin() + first, all.begin() + first + count);
        put(out, record.first(count), values);
    }
}

// ---- Records, in the order of the file.

void write_names(std::ostream& out, const Dataset& dataset, std::string_view file,
                 std::string_view run_date) {
    put(out, layout::DATES_REC, {dataset.date.padded(), run_date});
    put(out, layout::NAMES_REC, {dataset.name.padded(), report_base_name(file)});
    put(out, layout::WIND_FILE_REC,
        {path_of(Directory::wind_files, dataset.weather.wind_file, WIND_EXTENSION)});
    // An individual run still writes the record, with an empty path, so that the records after it
    // keep their place in the file.
    const bool is_population_run = dataset.run.type == RunType::population;
    put(out, layout::POP_FILE_REC,
        {is_population_run
             ? path_of(Directory::population_files, dataset.run.population_file, POPULATION_EXTENSION)
             : ""});
}

void write_facility(std::ostream& out, const FacilityInformation& facility) {
    put(out, layout::FACILITY_REC, {facility.name.padded()});
    for (const LineText& line : facility.address) {
        put(out, layout::ADDRESS_REC, {line.padded()});
    }
    put(out, layout::CITY_STATE_ZIP_REC,
        {facility.city.padded(), facility.state_code.padded(), zip_code(facility.zip.padded())});
    put(out, layout::CATEGORY_YEAR_REC, {facility.source_category.padded(), facility.emission_year.padded()});
    for (const LineText& line : facility.comments) {
        put(out, layout::COMMENTS_REC, {line.padded()});
    }
}

void write_run(std::ostream& out, const RunInformation& run, const SourceData& sources) {
    // Of the two tables, 0 asks for the report.
    put(out, layout::RUN_SWITCHES_REC,
        {static_cast<int>(run.type), static_cast<int>(sources.type), static_cast<int>(sources.plume_rise),
         static_cast<int>(!run.concentration_report), static_cast<int>(!run.chi_q_report),
         count_distances(run.distances)});
    // The whole table is written, with 0 for a blank entry, so the number of lines does not change
    // with the count given in the switches above.
    std::vector<std::string> distances;
    for (const auto& distance : run.distances) {
        distances.push_back(integer_or_zero(distance));
    }
    write_repeated(out, layout::DISTANCES_REC, distances);
}

void write_weather(std::ostream& out, const MeteorologicalData& weather) {
    put(out, layout::WEATHER_REC,
        {integer_or_zero(weather.lid_height), kelvin(weather), real_or_zero(weather.precipitation)});
}

void write_sources(std::ostream& out, const SourceData& sources) {
    put(out, layout::SOURCE_COUNT_REC, {sources.count});
    for (int source = 0; source < sources.count; ++source) {
        // A source holds a single plume value, and the type of plume rise decides which of the two
        // columns gets it. With a momentum rise of 12.5 the columns read 12.5 and "0."; with a
        // type that is neither momentum nor buoyant, both read "0.".
        const auto plume_value_for = [&](PlumeRiseType type) {
            return sources.plume_rise == type ? as_typed(sources.plume_value.at(source)) : "0.";
        };
        put(out, layout::SOURCE_REC,
            {real_or_zero(sources.height.at(source)), real_or_zero(sources.diameter_or_area.at(source)),
             plume_value_for(PlumeRiseType::momentum), plume_value_for(PlumeRiseType::buoyant)});
    }
    std::vector<std::string> rises;
    rises.reserve(NUM_STABILITY_CLASSES);
    for (int category = 0; category < NUM_STABILITY_CLASSES; ++category) {
        // Anything but a fixed rise takes the zero rises, momentum and buoyant included, so the
        // record is filled for each type. `typed_reals` makes the same choice and has to change
        // along with this one.
        rises.push_back(sources.plume_rise == PlumeRiseType::fixed
                            ? real_or_zero(sources.fixed_rise[category])
                            : as_typed(sources.zero_rise[category]));
    }
    write_repeated(out, layout::PLUME_RISE_REC, rises);
}

void write_nuclide_count(std::ostream& out, const NuclideList& nuclides) {
    // Set only when radon-222 is the sole nuclide. Radon beside any other nuclide counts as an
    // ordinary run.
    const bool radon_run = nuclides.size() == 1 && nuclides.front().index == RADON_222_INDEX;
    const bool chain_present = std::ranges::any_of(
        nuclides, [](const nuclide_record& nuclide) { return nuclide.chaininfo != ChainRole::INDIVIDUAL; });
    put(out, layout::NUCLIDE_COUNT_REC,
        {count_of(nuclides), static_cast<int>(radon_run), static_cast<int>(chain_present)});
}

// The figures that a nuclide takes from the catalogue and its chain, in the order of their fields.

std::array<int, 5> factor_pointers(const nuclide_record& nuclide) {
    // The order must match the fields of FACTOR_POINTER_REC. `first_figure_without_room` pairs the
    // same array with those fields by position, so a swap here would also put the wrong item into
    // its message.
    return {nuclide.valdrix1, nuclide.valdrix2, nuclide.num_inh_factors, nuclide.ing_record,
            nuclide.num_records};
}

/// After the name.
std::array<int, 2> decay_records(const nuclide_record& nuclide) {
    return {nuclide.element, nuclide.nuc_record_num};
}

std::array<int, MAX_PARENTS + 1> chain_links(const nuclide_record& nuclide) {
    // Sized for MAX_PARENTS links and `ian`, which takes the last place even if the copy fills
    // fewer places; those between stay 0. The copy does not check its bounds, so `i` must not hold
    // more than MAX_PARENTS entries.
    std::array<int, MAX_PARENTS + 1> links{};
    std::ranges::copy(nuclide.i, links.begin());
    links.back() = nuclide.ian;
    return links;
}

template <std::size_t COUNT>
std::vector<Value> values_of(const std::array<int, COUNT>& figures) {
    return {figures.begin(), figures.end()};
}

void write_nuclide(std::ostream& out, const nuclide_record& nuclide, int source_count) {
    put(out, layout::NUCLIDE_DATA_REC,
        {nuclide.nucname.padded(),
         std::string(1, CLEARANCE_CLASSES.extra_of(nuclide.clearance_class).run_input),
         PARTICLE_SIZES.label_of(nuclide.size), exponent_form(gi_inh_for_run(nuclide)),
         exponent_form(nuclide.gi_ing), as_typed(nuclide.surface_decay)});
    std::vector<std::string> rates;
    rates.reserve(source_count);
    for (int source = 0; source < source_count; ++source) {
        rates.push_back(as_typed(nuclide.release_rate.at(source)));
    }
    // One record with a field for each source in use, so the source count must not exceed the
    // fields of RELEASE_REC. The index check of `at` above stops a count that goes beyond the
    // stored rates.
    put(out, layout::RELEASE_REC.first(rates.size()), std::vector<Value>(rates.begin(), rates.end()));
    put(out, layout::DEPOSITION_REC, {as_typed(nuclide.sc), as_typed(nuclide.vd), exponent_form(nuclide.vg)});
    put(out, layout::FACTOR_POINTER_REC, values_of(factor_pointers(nuclide)));
}

void write_food_and_effects(std::ostream& out, const AgriculturalData& agriculture,
                            const RunInformation& run) {
    // Each food begins a new record, since `write_repeated` is called once per food and does not
    // carry values over from one call to the next.
    for (const FoodColumn& food : food_fractions(agriculture)) {
        std::vector<std::string> fractions;
        for (const FractionText& fraction : food) {
            fractions.push_back(as_typed(fraction));
        }
        write_repeated(out, layout::FOOD_FRACTION_REC, fractions);
    }
    // These two switches are letters, unlike the 0 and 1 of the run switches.
    put(out, layout::EFFECTS_REC, {run.genetic_effects ? "T" : "F", run.factor_report ? "T" : "F"});
    put(out, layout::FOOD_DENSITY_REC,
        {as_typed(agriculture.beef_density), as_typed(agriculture.milk_density),
         as_typed(agriculture.vegetable_land)});
}

void write_chain_records(std::ostream& out, const nuclide_record& nuclide) {
    // The name is put in front here and not in `decay_records`, because the check for room needs
    // the figures alone.
    std::vector<Value> id = values_of(decay_records(nuclide));
    id.insert(id.begin(), nuclide.nucname.padded());
    put(out, layout::CHAIN_ID_REC, id);
    put(out, layout::CHAIN_LINK_REC, values_of(chain_links(nuclide)));
    std::vector<std::string> factors;
    for (const float factor : nuclide.f) {
        factors.push_back(exponent_form(factor));
    }
    write_repeated(out, layout::CHAIN_FACTOR_REC, factors);
}

/// Every real that the user typed, or that a screen sets for the user to change, with the item that it
/// becomes, in the order of the file. The values that come from the catalogue are left to it.
std::vector<TypedNumber> typed_reals(const Dataset& dataset) {
    using formats::RunItem;
    std::vector<TypedNumber> reals;
    // `index` counts sources, categories or foods, depending on the item, and `nuclide` counts
    // nuclides, both from 0. Items that have neither keep 0. The number and its text are stored
    // together, so that one list serves both the check of size and the check of spelling.
    const auto add = [&](RunItem item, const auto& text, int index = 0, int nuclide = 0) {
        reals.push_back(
            {{.item = item, .index = index, .nuclide = nuclide, .value = text.number()}, text.trimmed()});
    };
    add(RunItem::PRECIPITATION, dataset.weather.precipitation);
    const SourceData& sources = dataset.sources;
    for (int source = 0; source < sources.count; ++source) {
        add(RunItem::HEIGHT, sources.height.at(source), source);
        // The dataset keeps one text for both meanings, and the source type decides under which
        // item a fault in it is reported.
        add(sources.type == SourceType::area ? RunItem::SOURCE_AREA : RunItem::DIAMETER,
            sources.diameter_or_area.at(source), source);
        if (sources.rise_is_per_source()) {
            add(sources.plume_rise == PlumeRiseType::momentum ? RunItem::EXIT_VELOCITY
                                                              : RunItem::HEAT_RELEASE,
                sources.plume_value.at(source), source);
        }
    }
    // A zero rise stands where a fixed one does, and a dataset file from elsewhere may hold any text there.
    const SourceData::PerCategory& rises =
        sources.plume_rise == PlumeRiseType::fixed ? sources.fixed_rise : sources.zero_rise;
    // Skipped when the rise is given per source, since the plume values were added above in that
    // case.
    for (int category = 0; !sources.rise_is_per_source() && category < NUM_STABILITY_CLASSES; ++category) {
        add(RunItem::FIXED_RISE, rises[category], category);
    }
    for (int nuclide = 0; nuclide < count_of(dataset.nuclides); ++nuclide) {
        const nuclide_record& record = dataset.nuclides[nuclide];
        add(RunItem::SURFACE_DECAY, record.surface_decay, 0, nuclide);
        for (int source = 0; source < sources.count; ++source) {
            add(RunItem::RELEASE_RATE, record.release_rate.at(source), source, nuclide);
        }
        add(RunItem::SC, record.sc, 0, nuclide);
        add(RunItem::VD, record.vd, 0, nuclide);
    }
    const FoodFractions fractions = food_fractions(dataset.agriculture);
    // The order must be that of the entries within a food column, because `origin` indexes both
    // arrays.
    constexpr std::array ORIGINS = {RunItem::FRAC_HOME, RunItem::FRAC_AREA, RunItem::FRAC_IMPORTED};
    for (int food = 0; food < std::ssize(fractions); ++food) {
        for (std::size_t origin = 0; origin < ORIGINS.size(); ++origin) {
            add(ORIGINS[origin], fractions[food].at(origin), food);
        }
    }
    add(RunItem::BEEF_DENSITY, dataset.agriculture.beef_density);
    add(RunItem::MILK_DENSITY, dataset.agriculture.milk_density);
    add(RunItem::VEG_FRACTION, dataset.agriculture.vegetable_land);
    return reals;
}

/// The first of the figures that has no room in its field, the first of `fields`.
template <std::size_t COUNT>
std::optional<std::string> first_without_room(std::span<const layout::Field> fields,
                                              const std::array<int, COUNT>& figures) {
    for (std::size_t k = 0; k < COUNT; ++k) {
        // Becomes the largest number of that many digits: 3 digits give 999. A field of 10 digits
        // would overflow an int, so these fields must stay at 9 or fewer. There must also be at
        // least COUNT fields.
        int most = 0;
        for (int digit = 0; digit < fields[k].digits; ++digit) {
            most = most * 10 + 9;
        }
        if (figures[k] < 0 || figures[k] > most) {
            // Starts with the verb, so that the caller can put the name of the nuclide before it.
            return "has " + std::string(fields[k].item) + " " + std::to_string(figures[k]) +
                   ", but INPUT.DAT holds 0 to " + std::to_string(most) + ".";
        }
    }
    return std::nullopt;
}

/// What the field editors would have refused: a real with a letter, or a whole number with a point.
bool is_typed_number(const std::string& text, bool is_integer) {
    // An empty real passes. Any other gets its point first, as it does when written, so that "12"
    // is judged in the form in which it reaches the file.
    return is_integer ? toolkit::is_integer_text(text) : text.empty() || toolkit::is_real_text(as_real(text));
}

}  // namespace

std::optional<formats::BadRunValue> first_value_that_does_not_fit(const Dataset& dataset) {
    const layout::Field& field = layout::TEMPERATURE_FIELD;
    const int width = field.last - field.first + 1;
    // Measures the text that would be written, so rounding and a minus sign are counted too. The
    // temperature is checked here because `typed_reals` leaves it out.
    if (std::ssize(kelvin(dataset.weather)) > width) {
        return formats::BadRunValue{.item = formats::RunItem::TEMPERATURE,
                                    .value = dataset.weather.temperature.number() + KELVIN_AT_0_CELSIUS,
                                    .rule = "have room in INPUT.DAT"};
    }
    constexpr double LARGEST = std::numeric_limits<float>::max();
    // Static, so that the texts are formed once and stay alive after the return, even for a rule
    // that merely refers to them.
    static const std::string BELOW = "be below " + formats::number_text(LARGEST);
    static const std::string ABOVE = "be above " + formats::number_text(-LARGEST);
    for (TypedNumber& real : typed_reals(dataset)) {
        // Written as a negation so that a NaN is caught as well: it compares false with
        // everything, whereas a plain "greater than" would let it pass. In the next line a NaN
        // then gets the ABOVE rule, because it is not greater than 0 either.
        if (!(std::abs(real.item.value) <= LARGEST)) {
            real.item.rule = real.item.value > 0 ? BELOW : ABOVE;
            return real.item;
        }
    }
    return std::nullopt;
}

std::optional<std::string> first_figure_without_room(const nuclide_record& nuclide) {
    if (auto fault = first_without_room(layout::FACTOR_POINTER_REC.fields, factor_pointers(nuclide))) {
        return fault;
    }
    // Skips the first field, which holds the nuclide's name. Without this, each figure would be
    // measured against the field before its own.
    if (auto fault = first_without_room(layout::CHAIN_ID_REC.fields.subspan(1), decay_records(nuclide))) {
        return fault;
    }
    return first_without_room(layout::CHAIN_LINK_REC.fields, chain_links(nuclide));
}

std::optional<TypedNumber> first_text_that_is_no_number(const Dataset& dataset) {
    using formats::RunItem;
    std::vector<TypedNumber> numbers = typed_reals(dataset);
    const MeteorologicalData& weather = dataset.weather;
    // Added by hand because `typed_reals` has no temperature. Only the text is examined here, so
    // the item's value is left unset.
    numbers.push_back({{.item = RunItem::TEMPERATURE}, weather.temperature.trimmed()});
    for (TypedNumber& number : numbers) {
        if (!is_typed_number(number.text, false)) {
            return number;
        }
    }
    const auto is_whole = [](const auto& text) { return is_typed_number(text.trimmed(), true); };
    if (!is_whole(weather.lid_height)) {
        return TypedNumber{{.item = RunItem::LID_HEIGHT}, weather.lid_height.trimmed(), true};
    }
    // The run type is part of the loop's condition, so a population run does not have its
    // distances examined. `index` is the place in the table, from 0.
    for (int ring = 0; ring < MAX_DISTANCES && dataset.run.type == RunType::individual; ++ring) {
        if (!is_whole(dataset.run.distances[ring])) {
            return TypedNumber{
                {.item = RunItem::DIST, .index = ring}, dataset.run.distances[ring].trimmed(), true};
        }
    }
    return std::nullopt;
}

std::string input_file_text(const Dataset& dataset, std::string_view dataset_file,
                            std::string_view run_date) {
    std::ostringstream out;
    write_names(out, dataset, dataset_file, run_date);
    write_facility(out, dataset.facility);
    write_run(out, dataset.run, dataset.sources);
    write_weather(out, dataset.weather);
    write_sources(out, dataset.sources);
    write_nuclide_count(out, dataset.nuclides);
    // The nuclides are walked twice: their data and release rates come before the food records,
    // their chain records after them. Both walks follow the order of the list, so the nth chain
    // block belongs to the nth nuclide.
    for (const nuclide_record& nuclide : dataset.nuclides) {
        write_nuclide(out, nuclide, dataset.sources.count);
    }
    write_food_and_effects(out, dataset.agriculture, dataset.run);
    for (const nuclide_record& nuclide : dataset.nuclides) {
        write_chain_records(out, nuclide);
    }
    return out.str();
}

void save_input_file(const Dataset& dataset, std::string_view dataset_file, std::string_view run_date) {
    // The text is complete before the file is replaced, so an exception thrown while forming it
    // leaves the existing INPUT.DAT as it was.
    platform::replace_own_text_file(formats::RUN_INPUT_FILE,
                                    input_file_text(dataset, dataset_file, run_date));
}

}  // namespace datasets
