// Whether TRAVEX and TALMEK can make an assessment of what a dataset gives them, told in the words of the
// entry screens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "datasets/model/dataset.h"
#include "formats/wind_file.h"

namespace datasets {

/// What mends a nuclide of the list whose figures are not those that its line of POINTER.DAT gives.
inline constexpr std::string_view ADD_NUCLIDE_AGAIN = "Delete it and add it again.";

/// A value that no run can be made with, where the user sees it.
struct BadField {
    std::string_view screen;  ///< such as "SOURCE DATA"
    std::string field;        ///< such as "Height of source 2"
    std::string fault;        ///< such as "is -7.6, but must not be negative."
    std::string advice;       ///< what to do, where the fault does not say it; may be empty
};

/// Of INPUT.DAT, as it would be written for the dataset. Throws platform::FileError for a value from
/// elsewhere that is too wide for its columns, and records::Failure or formats::BadInput when the programs
/// could not even read it.
std::optional<BadField> first_bad_field(const Dataset& dataset, std::string_view dataset_file,
                                        std::string_view run_date);

/// Of the figures of the nuclides that no screen shows and that follow from a nuclide's name and class (and
/// the precipitation), where first_bad_field found none and each nuclide is its line of POINTER.DAT: a figure
/// that follows from a class which is not the line's would send the user to the wrong fault.
std::optional<BadField> first_nuclide_figure_unlike_its_source(const Dataset& dataset);

/// A value of a wind file that no run can be made with, where the user finds it in the file.
struct BadWindField {
    std::string place;  ///< such as "record 18, columns 1-10,"
    std::string item;   ///< such as "the fraction of class A toward N"
    std::string fault;  ///< such as "is -0.1, but must not be negative."
};

std::optional<BadWindField> first_bad_wind_field(const formats::WindStatistics<float>& wind);

}  // namespace datasets
