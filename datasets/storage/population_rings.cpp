#include "datasets/storage/population_rings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace datasets {
namespace {

/// The ring count follows the title in the first line.
constexpr std::size_t TITLE_WIDTH = 67;
constexpr std::size_t COUNT_WIDTH = 2;
constexpr double METRES_PER_KM = 1000;
constexpr double FARTHEST_MIDPOINT = 99999;  // m: all that a distance's five digits hold
/// More than the binary rounding of two boundaries, less than their ten columns can express (m).
constexpr double ROUNDING_ALLOWANCE = 1e-8;

/// What the batch programs take for the ring count: they look at its two columns and nowhere else.
std::optional<int> count_in_its_columns(std::string_view text) {
    const std::string first_line =
        toolkit::padded(text.substr(0, text.find('\n')), TITLE_WIDTH + COUNT_WIDTH);
    return parse_integer(toolkit::trimmed(first_line.substr(TITLE_WIDTH)));
}

}  // namespace

std::optional<Distances> read_population_distances(std::string_view text) {
    const std::vector<std::string_view> words = split_words(text.substr(std::min(TITLE_WIDTH, text.size())));
    const int rings = words.empty() ? 0 : parse_integer(words.front()).value_or(0);
    if (rings != count_in_its_columns(text) || rings < 1 || rings > MAX_DISTANCES ||
        std::ssize(words) <= rings) {
        return std::nullopt;
    }
    Distances distances;
    double inner = 0;
    for (int ring = 0; ring < rings; ++ring) {
        const double outer = parse_real(words[ring + 1]).value_or(0);
        const double midpoint = std::floor((inner + outer) / 2 * METRES_PER_KM + ROUNDING_ALLOWANCE);
        // A distance of 0 would end the run's distances before the file's rings end.
        if (outer <= inner || midpoint < 1 || midpoint > FARTHEST_MIDPOINT) {
            return std::nullopt;
        }
        distances[ring] = std::to_string(static_cast<int>(midpoint));
        inner = outer;
    }
    return distances;
}

}  // namespace datasets
