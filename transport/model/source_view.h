// How a source looks from a location: a point far away, or an area that fills several sectors close by.
#pragma once

#include <vector>

namespace transport {

/// The diameter (m) of the circle that stands for an area source of `SOURCE_AREA` m2.
float AREA_DIAMETER(float SOURCE_AREA);

/// A sector whose wind brings a part of the release to the location.
struct WindowSector {
    int offset;     ///< from the location's own direction, in sectors
    double weight;  ///< the weights of a window add up to 1
};

struct SourceView {
    double X_EFF;  ///< the distance of a point source with the same effect, m
    std::vector<WindowSector> window;
};

/// The view from `distance` m of the centre of a source that is `diameter` m across; 0 for a stack.
SourceView view_source(double diameter, double distance);

}  // namespace transport
