// From deposition into a crop: onto its leaves, and through the soil into its roots.
#pragma once

#include "transport/model/run.h"

namespace transport {

struct Crop {
    double INTERCEPT = 0;  ///< fraction of the deposition that its leaves catch
    double RETAIN = 1;     ///< fraction of that which washing leaves on them
    double UPTAKE = 0;     ///< pCi/kg of the crop per pCi/kg of soil
    double DELAY_H = 0;    ///< from harvest until it is eaten, h
    double YIELD = 0;      ///< kg/m2
    double EXPOSE_H = 0;   ///< how long it stands in the field, h
};

/// How fast a nuclide disappears, per hour.
struct RemovalRates {
    double LAMI = 0;  ///< by decay
    double LAMS = 0;  ///< from the soil's surface
};

/// The concentration in a crop when it is eaten (pCi/kg), per pCi/m2/h of deposition.
struct CropTransfer {
    double by_leaves = 0;
    double by_roots = 0;
    double ROOT_SHARE = 0;  ///< of both together

    /// pCi/kg. What grows in from deposited parents does so in the soil, and never lies on the leaves.
    double CROP_CONC(double own_deposition, double ingrowth) const {
        return own_deposition * (by_leaves + by_roots) + ingrowth * by_roots;
    }
};

CropTransfer CV(const Crop& crop, const RemovalRates& rates, const PathwayParameters& parameters);

}  // namespace transport
