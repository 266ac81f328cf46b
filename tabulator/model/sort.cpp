#include "tabulator/model/sort.h"

#include <utility>

namespace tabulator {
namespace {

/// How far along a segment the pivot is sought. It is the first of a sequence of ratios, but with every
/// segment partitioned down to single entries the sort never gets to the second.
constexpr double PARTITION_RATIO = 0.4140625;

/// Orders the first, the last and one inner entry among themselves, and gives the median of their risks.
double choose_pivot(std::span<LocationRisk> list) {
    LocationRisk& inner = list[static_cast<std::size_t>((list.size() - 1) * PARTITION_RATIO)];
    if (list.front().risk > inner.risk) {
        std::swap(list.front(), inner);
    }
    if (list.back().risk < inner.risk) {
        std::swap(list.back(), inner);
        if (list.front().risk > inner.risk) {
            std::swap(list.front(), inner);
        }
    }
    return inner.risk;
}

}  // namespace

void VSORTP(std::span<LocationRisk> list) {
    if (list.size() < 2) {
        return;
    }
    // The two ends are on their right sides of the pivot already, and so stop the scans.
    const double pivot = choose_pivot(list);
    std::size_t low = 0;
    std::size_t high = list.size() - 1;
    while (true) {
        do {
            --high;
        } while (list[high].risk > pivot);
        do {
            ++low;
        } while (list[low].risk < pivot);
        if (low > high) {
            break;
        }
        std::swap(list[low], list[high]);
    }
    VSORTP(list.first(high + 1));
    VSORTP(list.subspan(low));
}

}  // namespace tabulator
