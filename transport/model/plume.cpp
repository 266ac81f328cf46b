#include "transport/model/plume.h"

#include <algorithm>

#include "transport/model/dispersion.h"
#include "transport/model/numerics.h"
#include "transport/model/plume_rise.h"

namespace transport {
namespace {

constexpr double TWO_PI = 6.2832;
constexpr double ROOT_TWO_PI = 2.5066;
/// sqrt(2 pi) over a sector's width per metre of distance, which is 2 tan(11.25 degrees).
constexpr double SECTOR_AVERAGING = 6.300835;

/// The fraction that dry deposition leaves in a plume that fills the mixing layer from `mixed_from` m on.
double undeposited(const Run& run, const Plume& plume, double VD, double mixed_from) {
    const Condition& condition = plume.condition;
    const double until_mixed = QY(condition.stability, VD, plume.EFF_HEIGHT, condition.u_h,
                                  std::min(plume.X_EFF, mixed_from), run.REFA_TABLE);
    if (plume.X_EFF <= mixed_from) {
        return until_mixed;
    }
    return until_mixed * EEXP(-(plume.X_EFF - mixed_from) * VD / (run.input.LID_HEIGHT * condition.u_h));
}

/// The concentration on the ground under the axis per unit release (s/m3), doubled by the ground's
/// reflection.
double gaussian_concentration(const Plume& plume, double VG) {
    constexpr double LARGEST_EXPONENT = 50;  // beyond it the plume has not come down yet
    const double u_h = plume.condition.u_h;
    const double axis_height = std::max(plume.EFF_HEIGHT - VG * plume.X_EFF / u_h, 0.0);
    const double sigmas = axis_height / plume.sigma_z;
    const double exponent = sigmas * sigmas / 2;
    if (exponent > LARGEST_EXPONENT) {
        return 0;
    }
    return 2 * EEXP(-exponent) / (TWO_PI * plume.sigma_y * plume.sigma_z * u_h);
}

}  // namespace

Plume plume_at(const Run& run, const formats::Source& source, const Condition& condition, double X_EFF) {
    return {.condition = condition,
            .X_EFF = X_EFF,
            .EFF_HEIGHT = effective_height(run, source, condition, X_EFF),
            .sigma_y = sigma_y(condition.stability, X_EFF),
            .sigma_z = sigma_z(condition.stability, X_EFF)};
}

GroundLevel sector_average(const Run& run, const Plume& plume, const Fallout& fallout, double X_LID) {
    const double lid_height = run.input.LID_HEIGHT;
    const double mixed_from = 2 * X_LID;
    const double airborne = undeposited(run, plume, fallout.VD, mixed_from) *
                            TravelLoss(fallout.SC, plume.X_EFF).remaining(plume.condition);

    const double mixed = 1 / (ROOT_TWO_PI * plume.sigma_y * lid_height * plume.condition.u_h);
    const double at_ground = plume.X_EFF > mixed_from ? mixed : gaussian_concentration(plume, fallout.VG);
    // Rain falls through the whole plume, so it washes out as much however high the plume still is.
    const double deposition = fallout.VD * at_ground + fallout.SC * lid_height * mixed;

    const double across_sector = airborne * SECTOR_AVERAGING * plume.sigma_y / plume.X_EFF;
    return {.air = across_sector * at_ground, .deposition = across_sector * deposition};
}

}  // namespace transport
