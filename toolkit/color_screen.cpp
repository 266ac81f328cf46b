/*
 * Runs the screen on which the user picks colours. A loop hands each key to one switch, which
 * changes the shared `scheme` at once and repaints whatever shows the changed colour, so the
 * screen is its own preview. The two backgrounds step through fixed lists and skip each other's
 * colour, while the field colour follows a rule of its own. Changes reach the colour file only on
 * request.
 */
#include "toolkit/color_screen.h"

#include <algorithm>
#include <chrono>

#include "toolkit/color_file.h"
#include "toolkit/message_boxes.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"
#include "toolkit/text_items.h"

namespace toolkit {
namespace {

constexpr Color SCREEN_BACKGROUNDS[] = {Color::blue, Color::green, Color::magenta, Color::brown,
                                        Color::light_grey};
constexpr Color MENU_BACKGROUNDS[] = {Color::blue,    Color::green, Color::cyan,
                                      Color::magenta, Color::brown, Color::light_grey};

constexpr std::chrono::milliseconds WAIT_BOX_TIME{1200};

// Kept apart from the table so that F4 can repaint this one line.
constexpr text_item FIELD_SAMPLE{11, 10, " <F4> Field Foreground ", print_style::field};
constexpr text_item TEXTS[] = {
    {3, 35, "SELECT COLORS", print_style::title},
    {9, 11, "<F2> Screen Background", print_style::key_help},
    FIELD_SAMPLE,
    {14, 13, "<L> Load user colors", print_style::key_help},
    {15, 13, "<S> Save user colors", print_style::key_help},
    {16, 13, "<R> Reset to defaults", print_style::key_help},
};

void draw_menu_sample() {
    constexpr Area FRAME{44, 7, 69, 18};
    constexpr int TEXT_COLUMN = FRAME.left + 2;
    draw_menu_panel(FRAME, FrameKind::double_line);
    print_at(FRAME.top + 2, TEXT_COLUMN, print_style::menu_text, " <F3> Menu Background  ");
    // Fills rows 10 to 16 under the F3 line on row 9; rows 8 and 17 stay empty inside the frame.
    for (int row = FRAME.top + 3; row <= FRAME.bottom - 2; ++row) {
        print_at(row, TEXT_COLUMN, print_style::menu_text, " Menu Text             ");
    }
}

void draw_contents() {
    draw_screen_frame(FrameKind::double_line);
    put_status_line("<Esc> Return to MAIN MENU");
    draw_text_items(TEXTS);
    draw_menu_sample();
}

void redraw() {
    clear_screen();
    draw_contents();
}

/// Red is kept for alerts, and the dark colours are hard to read on black.
Color next_field_color(Color color) {
    // White wraps to dark grey, so the colours before it do not come round again. One of them, as
    // a loaded file may hold, climbs out step by step: cyan skips red and becomes magenta.
    if (color == Color::white) {
        return Color::dark_grey;
    }
    const auto next = static_cast<Color>(static_cast<int>(color) + 1);
    return next == Color::red || next == Color::light_red ? next_field_color(next) : next;
}

void show_wait_box(std::string_view text) {
    message_with_time_delay({message_line{text}}, {.top = 2, .left = 3}, WAIT_BOX_TIME);
}

void apply(Key pressed) {
    switch (upper_ascii(pressed)) {
        case key::F1: break;
        case key::F2:
            next_color(scheme.screen_background, scheme.menu_background, SCREEN_BACKGROUNDS);
            redraw();
            break;
        case key::F3:
            next_color(scheme.menu_background, scheme.screen_background, MENU_BACKGROUNDS);
            // Only the sample panel shows the menu background, so the rest of the screen can stay.
            draw_menu_sample();
            break;
        case key::F4:
            scheme.field_foreground = next_field_color(scheme.field_foreground);
            draw_text_items({FIELD_SAMPLE});
            break;
        case 'L':
            show_loading_colors();
            // The result does not matter here: a failed load changes no colour, but its report may
            // have spoilt the screen, so the redraw follows either way.
            load_colors();
            redraw();
            break;
        case 'S':
            show_saving_colors();
            save_colors();
            break;
        case 'R':
            show_resetting_colors();
            reset_colors();
            redraw();
            break;
        default: beep();
    }
}

}  // namespace

Key select_colors_screen() {
    clear_area(WHOLE_SCREEN);
    draw_contents();
    while (get_key() != key::ESC) {
        // `get_key` also leaves its key in `last_key`, so this is the key that the loop has just
        // compared with Esc.
        apply(last_key);
    }
    return key::ESC;
}

// Moves `value` to the next entry of `list` that differs from `other`. With a green menu, a blue
// screen background becomes magenta, and light grey wraps round to blue.
void next_color(Color& value, Color other, Table<Color> list) {
    // A value that is not found lies past the end, from where the step wraps to the first entry.
    const auto index = static_cast<int>(std::ranges::find(list, value) - list.begin());
    const auto is_usable = [&](int entry) { return list[entry] != other; };
    // If no entry is usable, `value` stays as it is.
    if (const auto next = next_valid_item(index, list.count(), key::DOWN, is_usable)) {
        value = list[*next];
    }
}

void show_loading_colors() {
    show_wait_box("Loading user colors...");
}

void show_saving_colors() {
    show_wait_box("Saving user colors...");
}

void show_resetting_colors() {
    show_wait_box("Resetting colors to defaults...");
}

}  // namespace toolkit
