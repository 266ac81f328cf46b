// Two decorative screens, each with a blank window in the middle.
#pragma once

namespace toolkit {

/// Solid blocks around a shaded window at columns 18 to 62 of rows 4 to 21.
void draw_block_backdrop();

/// A grid of double lines around a window at columns 13 to 62 of rows 5 to 21.
void draw_grid_backdrop();

}  // namespace toolkit
