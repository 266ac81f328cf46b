/*
 * Works out what a steady deposition leaves in a crop as two terms, leaves and roots, each
 * building up over its own time against its own losses.
 */
#include "transport/model/crops.h"

#include "transport/model/numerics.h"
#include "transport/model/units.h"

namespace transport {

CropTransfer CV(const Crop& crop, const RemovalRates& rates, const PathwayParameters& parameters) {
    const double leaf_term =
        crop.INTERCEPT * crop.RETAIN / crop.YIELD * buildup(rates.LAMI + parameters.LAMW, crop.EXPOSE_H);
    const double root_term =
        crop.UPTAKE / parameters.P * buildup(rates.LAMI + rates.LAMS, parameters.TSUBB * HOURS_PER_YEAR);
    const double undecayed = EEXP(-rates.LAMI * crop.DELAY_H);
    // The decay until eating would cancel out of the share. Testing root_term first also avoids 0
    // / 0 when both terms are 0.
    return {.by_leaves = leaf_term * undecayed,
            .by_roots = root_term * undecayed,
            .ROOT_SHARE = root_term == 0 ? 0 : root_term / (leaf_term + root_term)};
}

}  // namespace transport
