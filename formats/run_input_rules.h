// What the values of a run input must be for an assessment to be made of them. TRAVEX and TALMEK stop on a
// run input that breaks one of these rules, and KESTA refuses to execute a dataset that would give one, so
// that the rules are stated here alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/run_input.h"
#include "records/failure.h"

namespace formats {

/// The items of INPUT.DAT that have a rule, by their names there.
enum class RunItem {
    DIST,
    NDIST,
    LID_HEIGHT,
    TEMPERATURE,
    PRECIPITATION,
    HEIGHT,
    DIAMETER,
    SOURCE_AREA,
    EXIT_VELOCITY,
    HEAT_RELEASE,
    FIXED_RISE,
    RADON_RUN,
    CHAIN_PRESENT,
    CLEARANCE_CLASS,
    PARTICLE_SIZE,
    GI_INH,
    GI_ING,
    SURFACE_DECAY,
    RELEASE_RATE,
    SC,
    VD,
    VG,
    F,
    FRAC_HOME,
    FRAC_AREA,
    FRAC_IMPORTED,
    /// The three fractions of one food together.
    FOOD_FRACTIONS,
    BEEF_DENSITY,
    MILK_DENSITY,
    VEG_FRACTION,
};

/// The farthest distance of an individual run (m). A population run takes the middles of its file's rings.
inline constexpr int FARTHEST_DISTANCE = 80000;

/// A fraction is 0 to 1.
bool is_fraction(double value);

/// Whether the home, area and imported fractions of a food add up to 1, to four decimal places: each is
/// taken in ten-thousandths, and the sum rounded to the nearest whole one.
bool adds_up_to_one(double home, double area, double imported);

/// A value that breaks its rule.
struct BadRunValue {
    RunItem item = RunItem::DIST;
    /// From 0: the distance, source, Pasquill class, parent or food (vegetables, milk, meat) that the item is
    /// of, where it is of one.
    int index = 0;
    /// From 0: the nuclide that the item is of, where it is of one.
    int nuclide = 0;
    double value = 0;
    std::string_view rule;    ///< completes "but must ..."
    std::string_view advice;  ///< where to mend it, for whoever reads INPUT.DAT's names; may be empty
    /// The program whose reading of the file found it, and so whose columns name its place.
    ReadFor program = ReadFor::TRAVEX;
};

/// The first value, in the order of the file, with which TRAVEX can make no assessment.
std::optional<BadRunValue> first_bad_transport_value(const RunInput& input);

/// The same for TALMEK, which has fewer items, but needs a distance.
std::optional<BadRunValue> first_bad_tabulation_value(const RunInput& input);

/// The bad value as the message quotes it: a lung class as its letter, any other as a number.
std::string value_text(const BadRunValue& bad);

/// Its name in INPUT.DAT, such as "HEIGHT of source 2" or "RELEASE_RATE(3) of H-3".
std::string item_name(const BadRunValue& bad, const RunInput& input);

/// Where INPUT.DAT holds the value: its record, and the columns that its program reads, counted in the order
/// of the file's records. The sum of a food's fractions is at the columns of all three.
records::Place place_of(const BadRunValue& bad, const RunInput& input);

/// The same for a factor pointer of nuclide `nuclide` (from 0), which TALMEK reads: "VALDRIX1" or another
/// item of FACTOR_POINTER_REC.
records::Place factor_pointer_place(std::string_view item, int nuclide, const RunInput& input);

/// The same for an item of NUCLIDE_DATA_REC, such as "CLEARANCE_CLASS", as TRAVEX reads it.
records::Place nuclide_data_place(std::string_view item, int nuclide, const RunInput& input);

/// Throws BadInput, naming the place, for the first bad value, if there is one.
void refuse_bad_value(const std::optional<BadRunValue>& bad, const RunInput& input);

}  // namespace formats
