#include "toolkit/frames.h"

#include "toolkit/lines.h"
#include "toolkit/styles.h"

namespace toolkit {

void draw_box(const Area& frame, Color foreground, Color background, FrameKind kind) {
    const LineGlyphs& line = glyphs_of(kind);
    const Attribute attribute = attribute_of(foreground, background);
    const auto [left, top, right, bottom] = frame;
    fill_area({left, top, right, top}, {line.horizontal, attribute});
    fill_area({left, bottom, right, bottom}, {line.horizontal, attribute});
    fill_area({left, top, left, bottom}, {line.vertical, attribute});
    fill_area({right, top, right, bottom}, {line.vertical, attribute});
    put_cell(top, left, {line.top_left, attribute});
    put_cell(top, right, {line.top_right, attribute});
    put_cell(bottom, left, {line.bottom_left, attribute});
    put_cell(bottom, right, {line.bottom_right, attribute});
    hide_cursor();
}

void draw_screen_box(const Area& frame, FrameKind kind) {
    draw_box(frame, Color::yellow, scheme.screen_background, kind);
}

void draw_alert_box(const Area& frame, FrameKind kind) {
    draw_box(frame, Color::white, Color::red, kind);
}

void draw_menu_box(const Area& frame, FrameKind kind) {
    draw_box(frame, Color::yellow, scheme.menu_background, kind);
}

void draw_screen_frame(FrameKind kind) {
    draw_screen_box({1, 1, SCREEN_COLUMNS, STATUS_ROW - 1},
                    kind == FrameKind::single_line ? kind : FrameKind::double_line);
}

void clear_box_inside(const Area& frame) {
    fill_area({frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1},
              {' ', attribute_of(print_style::plain)});
}

void draw_shadow(const Area& area) {
    constexpr int SHADOW_COLUMNS = 2;
    const int last_column = area.right + SHADOW_COLUMNS;
    set_area_attribute({area.right + 1, area.top + 1, last_column, area.bottom},
                       platform::LIGHT_GREY_ON_BLACK);
    set_area_attribute({area.left + SHADOW_COLUMNS, area.bottom + 1, last_column, area.bottom + 1},
                       platform::LIGHT_GREY_ON_BLACK);
}

void draw_menu_panel(const Area& frame, FrameKind kind) {
    fill_area_background(with_margins(frame), scheme.menu_background);
    if (kind != FrameKind::none) {
        draw_menu_box(frame, kind);
    }
    draw_shadow(with_margins(frame));
}

}  // namespace toolkit
