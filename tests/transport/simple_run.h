// A run simple enough to work out by hand, for tests to vary.
#pragma once

#include <cmath>

#include <gmock/gmock.h>

#include "transport/model/run.h"

namespace transport {

inline constexpr int NORTH = 0;
inline constexpr int SOUTH = 8;

/// Within 2 parts in 10,000, which is what five digits by hand are good for.
MATCHER_P(IsAbout, expected, "") {
    return std::abs(arg - expected) <= 2e-4 * std::abs(expected);
}

/// Adds a nuclide that neither decays nor deposits. Each source releases 1 Ci/y of it.
inline formats::Nuclide& add_nuclide(Run& run, const char* name) {
    run.constants.emplace_back();
    run.PLUME_LAMBDA.push_back(0);
    run.input.nuclides.push_back({.NUC_NAME = name, .RELEASE_RATE = std::vector<float>(run.input.NSRC(), 1)});
    return run.input.nuclides.back();
}

/// Sources on the ground, one ring at 1000 m, a lid at 1000 m and no nuclide yet. All year the wind blows
/// toward the north at 2 m/s in class D. The depletion table takes nothing.
inline Run simple_run(int sources = 1) {
    Run run{.input = {.DIST = {1000}, .LID_HEIGHT = 1000, .TEMPERATURE = 283.16F}};
    run.input.sources.resize(sources);
    run.wind.DIRFRQ[NORTH] = 1;
    run.wind.STBFRQ[index(Stability::D)][NORTH] = 1;
    run.wind.ARISPD[index(Stability::D)][NORTH] = 2;
    run.wind.HARSPD[index(Stability::D)][NORTH] = 2;
    for (auto& at_distance : run.REFA_TABLE) {
        for (auto& of_class : at_distance) {
            of_class.fill(1);
        }
    }
    return run;
}

}  // namespace transport
