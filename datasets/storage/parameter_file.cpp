#include "datasets/storage/parameter_file.h"

#include <sstream>

#include "datasets/storage/directories.h"
#include "datasets/storage/file_names.h"
#include "formats/bad_input.h"
#include "formats/default_file.h"
#include "records/failure.h"

namespace datasets {
namespace {

/// What a line of a box has room for.
constexpr std::size_t LINE_WIDTH = 50;

/// The dataset's wind, which Execute has judged before; one that cannot be read is none.
std::optional<formats::WindStatistics<float>> wind_of(const Dataset& dataset) {
    const std::string path = std::string(directory_name(Directory::wind_files)) + '\\' +
                             file_name(dataset.weather.wind_file.trimmed(), WIND_EXTENSION);
    try {
        return formats::read_wind_file(path);
    } catch (const records::Failure&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<std::string> box_lines(const std::string& text) {
    std::istringstream words(text);
    std::vector<std::string> lines(1);
    for (std::string word; words >> word;) {
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > LINE_WIDTH) {
            lines.emplace_back();
        }
        lines.back().append(lines.back().empty() ? "" : " ").append(word);
    }
    return lines;
}

std::optional<BadParameter> first_bad_parameter(const Dataset& dataset) {
    const std::optional<formats::WindStatistics<float>> wind = wind_of(dataset);
    try {
        formats::check_default_file({.NDIST = count_distances(dataset.run.distances),
                                     .is_population_run = dataset.run.type == RunType::population,
                                     .rise = dataset.sources.plume_rise,
                                     .wind = wind ? &*wind : nullptr});
    } catch (const formats::BadInput& bad) {
        return BadParameter{bad.place(), box_lines(bad.finding())};
    } catch (const records::Failure& failure) {
        // Its unit says nothing to the user.
        records::Place place = failure.place();
        place.unit = 0;
        return BadParameter{place.text(), box_lines(failure.detail())};
    }
    return std::nullopt;
}

}  // namespace datasets
