// Line frames and drop shadows.
#pragma once

#include "toolkit/glyphs.h"
#include "toolkit/video.h"

namespace toolkit {

/// `none` leaves the frame off a menu; what cannot do without one says what it takes instead.
enum class FrameKind { none, single_line, double_line };

/// Single unless the kind is double.
constexpr const LineGlyphs& glyphs_of(FrameKind kind) {
    return kind == FrameKind::double_line ? DOUBLE_LINE : SINGLE_LINE;
}

/// Draws on the area's edge, single unless the kind is double, and hides the cursor. The inside stays.
void draw_box(const Area& frame, Color foreground, Color background, FrameKind kind);
void draw_screen_box(const Area& frame, FrameKind kind);
void draw_alert_box(const Area& frame, FrameKind kind);
void draw_menu_box(const Area& frame, FrameKind kind);

/// Frames everything above the key-help line, double unless the kind is single.
void draw_screen_frame(FrameKind kind);

/// Blanks what lies strictly inside the frame, white on the screen background.
void clear_box_inside(const Area& frame);

/// The frame and the margin of one column on either side of it.
constexpr Area with_margins(const Area& frame) {
    return {frame.left - 1, frame.top, frame.right + 1, frame.bottom};
}

/// Greys the two columns right of the area and the row below it.
void draw_shadow(const Area& area);

/// The ground of a menu: the frame and its margins on the menu background, with a shadow.
void draw_menu_panel(const Area& frame, FrameKind kind);

}  // namespace toolkit
