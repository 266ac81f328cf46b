#include "datasets/storage/parameter_file.h"

#include <sstream>

#include "formats/bad_input.h"
#include "formats/default_file.h"
#include "records/failure.h"

namespace datasets {
namespace {

/// What a line of a box has room for.
constexpr std::size_t LINE_WIDTH = 50;

/// `text` in lines of whole words.
std::vector<std::string> in_lines(const std::string& text) {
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

}  // namespace

std::optional<BadParameter> first_bad_parameter(const Dataset& dataset) {
    try {
        formats::check_default_file({.NDIST = count_distances(dataset.run.distances),
                                     .is_population_run = dataset.run.type == RunType::population});
    } catch (const formats::BadInput& bad) {
        return BadParameter{bad.place(), in_lines(bad.finding())};
    } catch (const records::Failure& failure) {
        // Its unit says nothing to the user.
        records::Place place = failure.place();
        place.unit = 0;
        return BadParameter{place.text(), in_lines(failure.detail())};
    }
    return std::nullopt;
}

}  // namespace datasets
