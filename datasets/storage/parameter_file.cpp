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

std::optional<BadParameter> first_bad_parameter(const Dataset& dataset) {
    try {
        formats::check_default_file({.NDIST = count_distances(dataset.run.distances),
                                     .is_population_run = dataset.run.type == RunType::population});
    } catch (const formats::BadInput& bad) {
        return BadParameter{bad.place(), toolkit::word_lines(bad.finding(), LINE_WIDTH)};
    } catch (const records::Failure& failure) {
        // Its unit says nothing to the user.
        records::Place place = failure.place();
        place.unit = 0;
        return BadParameter{place.text(), toolkit::word_lines(failure.detail(), LINE_WIDTH)};
    }
    return std::nullopt;
}

}  // namespace datasets
