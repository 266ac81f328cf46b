// Each factor of the sum is worked out at the level on which it depends, and no deeper:
//
//   source and distance    the view of the source, and the plume under each weather condition
//     kind of fallout      depletion, washout and what reaches the ground
//       nuclide            decay and the release rate
//         direction        only the window, which gathers the sectors around it
#include "transport/model/transport_grids.h"

#include <algorithm>

#include "formats/bad_input.h"
#include "formats/wind_rules.h"
#include "transport/model/dispersion.h"
#include "transport/model/numerics.h"
#include "transport/model/plume.h"
#include "transport/model/source_view.h"
#include "transport/model/units.h"

namespace transport {
namespace {

Fallout fallout_of(const formats::Nuclide& nuclide) {
    return {.VD = nuclide.VD, .VG = nuclide.VG, .SC = nuclide.SC};
}

/// The nuclides that fall out alike. Most runs have three such groups at most: gases, iodine and particles.
struct FalloutGroup {
    Fallout fallout;
    std::vector<int> nuclides;
    std::vector<PerRange<double>> X_LID;  ///< under each condition, m
};

std::vector<PerRange<double>> lid_distances(const Run& run, const std::vector<Condition>& conditions,
                                            double VG) {
    std::vector<PerRange<double>> X_LID(conditions.size());
    for (std::size_t c = 0; c < conditions.size(); ++c) {
        for (int range = 0; range < NUM_RANGES; ++range) {
            X_LID[c][range] =
                lid_distance(conditions[c].stability, range, run.input.LID_HEIGHT, VG / conditions[c].u_h);
        }
    }
    return X_LID;
}

std::vector<FalloutGroup> fallout_groups(const Run& run, const std::vector<Condition>& conditions) {
    std::vector<FalloutGroup> groups;
    for (int n = 0; n < run.input.NNUC(); ++n) {
        const Fallout fallout = fallout_of(run.input.nuclides[n]);
        const auto group = std::ranges::find(groups, fallout, &FalloutGroup::fallout);
        if (group == groups.end()) {
            groups.push_back({fallout, {n}, lid_distances(run, conditions, fallout.VG)});
        } else {
            group->nuclides.push_back(n);
        }
    }
    return groups;
}

/// The first nuclide that the first source releases and that travels like nuclide `n`: it falls out alike,
/// and both decay little within the grid. `n` itself when no earlier one does.
int TWIN_NUCLIDE(const Run& run, int n) {
    // A loss of about 1.4 percent on the way to the last distance at 1 m/s.
    constexpr double LIMIT_TIMES_DISTANCE = 122.18806 / 0.1;  // m per day
    const auto LAMBDA_LIMIT = static_cast<float>(LIMIT_TIMES_DISTANCE / run.input.DIST.back());
    const std::vector<formats::Nuclide>& nuclides = run.input.nuclides;
    for (int earlier = 0; earlier < n; ++earlier) {
        if (nuclides[earlier].RELEASE_RATE.front() != 0 &&
            fallout_of(nuclides[earlier]) == fallout_of(nuclides[n]) &&
            std::max(run.PLUME_LAMBDA[earlier], run.PLUME_LAMBDA[n]) <= LAMBDA_LIMIT) {
            return earlier;
        }
    }
    return n;
}

/// Per second. From the first source, and from no other, a nuclide is dispersed as its twin is.
double decay_rate(const Run& run, int n, int source) {
    return run.PLUME_LAMBDA[source == 0 ? TWIN_NUCLIDE(run, n) : n] / SECONDS_PER_DAY;
}

/// What the wind toward each sector brings over the year, from what it brings under each condition.
PerDirection<GroundLevel> sum_by_sector(const std::vector<Condition>& conditions,
                                        const std::vector<GroundLevel>& undecayed, const TravelLoss& decay) {
    PerDirection<GroundLevel> by_sector{};
    for (std::size_t c = 0; c < conditions.size(); ++c) {
        const Condition& condition = conditions[c];
        by_sector[condition.sector].add(condition.frequency * decay.remaining(condition), undecayed[c]);
    }
    return by_sector;
}

/// Adds to each direction what `release` pCi/s bring it through the sectors of its window.
void add_through_window(PerDirection<GroundLevel>& sums, const SourceView& view, double release,
                        const PerDirection<GroundLevel>& by_sector) {
    for (const WindowSector& entry : view.window) {
        for (int direction = 0; direction < NUM_DIRECTIONS; ++direction) {
            const int sector = (direction + entry.offset + NUM_DIRECTIONS) % NUM_DIRECTIONS;
            sums[direction].add(release * entry.weight, by_sector[sector]);
        }
    }
}

/// The sums of each nuclide around one ring.
using RingSums = std::vector<PerDirection<GroundLevel>>;

class Dispersal {
public:
    explicit Dispersal(const Run& run)
        : run_(run), conditions_(weather_conditions(run.wind)), groups_(fallout_groups(run, conditions_)) {}

    /// The condition whose speed weights take what the wind brings of nuclide `n` toward `direction`,
    /// `distance` m out, below 0: one whose decay or washout on the way comes out negative.
    const Condition& condition_below_0(int n, int direction, double distance) const {
        for (int s = 0; s < run_.input.NSRC(); ++s) {
            const SourceView view = view_source(AREA_DIAMETER(run_.input.sources[s].SOURCE_AREA), distance);
            const TravelLoss decay(decay_rate(run_, n, s), view.X_EFF);
            const TravelLoss washout(run_.input.nuclides[n].SC, view.X_EFF);
            for (const WindowSector& entry : view.window) {
                const int sector = (direction + entry.offset + NUM_DIRECTIONS) % NUM_DIRECTIONS;
                const auto found = std::ranges::find_if(conditions_, [&](const Condition& condition) {
                    return condition.sector == sector &&
                           (decay.remaining(condition) < 0 || washout.remaining(condition) < 0);
                });
                if (found != conditions_.end()) {
                    return *found;
                }
            }
        }
        return conditions_.front();  // not reached: only negative weights make a sum negative
    }

    RingSums at_distance(double distance) const {
        RingSums sums(run_.input.NNUC());
        for (int source = 0; source < run_.input.NSRC(); ++source) {
            add_source(sums, source, distance);
        }
        return sums;
    }

private:
    void add_source(RingSums& sums, int s, double distance) const {
        const formats::Source& source = run_.input.sources[s];
        const SourceView view = view_source(AREA_DIAMETER(source.SOURCE_AREA), distance);
        const int range = distance_range(view.X_EFF);
        std::vector<Plume> plumes(conditions_.size());
        for (std::size_t c = 0; c < conditions_.size(); ++c) {
            plumes[c] = plume_at(run_, source, conditions_[c], view.X_EFF);
        }

        std::vector<GroundLevel> undecayed(conditions_.size());
        for (const FalloutGroup& group : groups_) {
            for (std::size_t c = 0; c < conditions_.size(); ++c) {
                undecayed[c] = sector_average(run_, plumes[c], group.fallout, group.X_LID[c][range]);
            }
            for (const int n : group.nuclides) {
                const double release = run_.input.nuclides[n].RELEASE_RATE[s] * PCI_S_PER_CI_Y;
                const TravelLoss decay(decay_rate(run_, n, s), view.X_EFF);
                add_through_window(sums[n], view, release, sum_by_sector(conditions_, undecayed, decay));
            }
        }
    }

    const Run& run_;
    std::vector<Condition> conditions_;
    std::vector<FalloutGroup> groups_;
};

/// The wind file's rules keep the harmonic mean speed at or below the arithmetic one. Far below it, the
/// weight of the mean speed among the three speeds of a plume's travel turns negative, and then whether a sum
/// goes below 0 depends on the nuclide's decay and washout and on the distance, not on the wind file alone:
/// so this stop stays here, and names the class and the direction whose speeds do not suit the nuclide.
float stored_sum(const Run& run, const Dispersal& dispersal, std::string_view quantity, double sum, int n,
                 Location at) {
    const float value = stored(quantity, sum);
    if (value < 0) {
        const double distance = run.input.DIST[at.ring];
        const Condition& condition = dispersal.condition_below_0(n, at.direction, distance);
        const formats::BadWindValue speed{.item = formats::WindItem::HARSPD,
                                          .stability = static_cast<int>(index(condition.stability)),
                                          .direction = condition.sector};
        throw formats::BadInput(
            formats::wind_place(run.input.texts.WIND_FILE.trimmed(), speed).text(),
            formats::wind_item_name(speed), condition.u_h,
            "lie nearer ARISPD, " + formats::number_text(condition.u_a) + ", for the decay and washout of " +
                std::string(run.input.nuclides[n].NUC_NAME.trimmed()) + ": " + std::string(quantity) +
                " of it at " + formats::number_text(distance) + " m" + formats::toward(at.direction) +
                " is " + formats::number_text(value));
    }
    return value;
}

}  // namespace

TransportGrids disperse(const Run& run) {
    const Dispersal dispersal(run);
    const int NNUC = run.input.NNUC();
    TransportGrids grids{NuclideGrids<float>(NNUC), NuclideGrids<float>(NNUC)};
    for (int ring = 0; ring < run.input.NDIST(); ++ring) {
        const RingSums sums = dispersal.at_distance(run.input.DIST[ring]);
        for (int n = 0; n < NNUC; ++n) {
            for (int direction = 0; direction < NUM_DIRECTIONS; ++direction) {
                const auto [AIR_SUM, DEP_SUM] = sums[n][direction];
                const Location at{direction, ring};
                grids.CONC_GRID[n][at] =
                    stored_sum(run, dispersal, "the air concentration", AIR_SUM / CM3_PER_M3, n, at);
                grids.DEP_GRID[n][at] =
                    stored_sum(run, dispersal, "the deposition rate", DEP_SUM / CM2_PER_M2, n, at);
            }
        }
    }
    return grids;
}

}  // namespace transport
