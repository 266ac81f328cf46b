// INPUT.DAT: a dataset in the fixed columns that TRAVEX and TALMEK read.
//
// A population run needs the distances of its population file first: see `read_population_distances`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "datasets/model/dataset.h"
#include "formats/run_input_rules.h"

namespace datasets {

/// The screens take the temperature in degrees Celsius, and INPUT.DAT holds it in kelvin. This is TRAVEX's
/// 0 degrees Celsius, not TALMEK's whole 273 K: each as its reports have always shown it, so do not merge
/// them.
inline constexpr double KELVIN_AT_0_CELSIUS = 273.16;

/// The decimals with which INPUT.DAT holds the temperature in kelvin.
inline constexpr int KELVIN_DECIMALS = 3;

/// The kelvin must have room in the temperature's columns: the digits before the point are what the point
/// and the decimals leave of them, so 1e6 is too large for 10 columns.
extern const double KELVIN_ROOM;

/// The first value that the user typed and that does not fit INPUT.DAT. The temperature must have room in its
/// columns as kelvin; every other value is written as it was typed, in columns wide enough for any text of
/// its field. Every real must be within the 32-bit reals that the programs read.
std::optional<formats::BadRunValue> first_value_that_does_not_fit(const Dataset& dataset);

/// The first figure that the nuclide took from the catalogue or its chain and that has no room in its columns
/// of INPUT.DAT, as in a dataset file edited by hand: "has ELEMENT -15, but INPUT.DAT holds 0 to 99."
std::optional<std::string> first_figure_without_room(const nuclide_record& nuclide);

/// A number as the dataset holds it, with the item that it becomes.
struct TypedNumber {
    formats::BadRunValue item;
    std::string text;
    bool is_whole = false;  ///< of a field that takes whole numbers alone
};

/// The first number of a dataset file that its field would have refused, as one from elsewhere may hold:
/// a letter in a real, or a point in a whole number.
std::optional<TypedNumber> first_text_that_is_no_number(const Dataset& dataset);

/// `dataset_file`, such as a.SCR, gives the reports their prefix. `run_date` heads their pages.
/// Throws platform::FileError, as for a failed write, when a value is too wide for its columns.
std::string input_file_text(const Dataset& dataset, std::string_view dataset_file, std::string_view run_date);

/// Replaces INPUT.DAT in the current directory. Throws platform::FileError.
void save_input_file(const Dataset& dataset, std::string_view dataset_file, std::string_view run_date);

}  // namespace datasets
