/*
 * Runs the shared rules for DEFAULT.DAT with the dataset's distance count and run type, and turns
 * a thrown fault into a place and lines that fit a box.
 */
#include "datasets/storage/parameter_file.h"

#include "formats/bad_input.h"
#include "formats/default_file.h"
#include "records/failure.h"
#include "toolkit/text.h"

namespace datasets {
namespace {

/// What a line of a box has room for.
constexpr std::size_t LINE_WIDTH = 50;

}  // namespace

std::vector<std::string> box_lines(const std::string& text) {
    return toolkit::word_lines(text, LINE_WIDTH);
}

std::optional<BadParameter> first_bad_parameter(const Dataset& dataset) {
    try {
        // The count comes from the dataset's distances, so a population run needs its ring
        // midpoints filled in before this call.
        formats::check_default_file({.NDIST = count_distances(dataset.run.distances),
                                     .is_population_run = dataset.run.type == RunType::population});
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
