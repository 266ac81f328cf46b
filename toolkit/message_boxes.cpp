/*
 * Shows tables of lines as boxes that wait for a key, last a set time or stay. Boxes with margins
 * take their frame from `fitting_frame`, which puts up a notice if they do not fit, and are then
 * painted by `draw_message_box`; `box_message` does without margins and shadow. The functions that
 * take their box away again hold a `SavedScreen` until they return, after any key or delay;
 * `message` holds none.
 */
#include "toolkit/message_boxes.h"

#include <algorithm>

#include "toolkit/box_layout.h"
#include "toolkit/console.h"
#include "toolkit/text.h"

namespace toolkit {
namespace {

Area frame_of(Table<message_line> lines, int top, int left) {
    return frame_around(top, left, lines.count(), table_width(lines), BOX_PADDING);
}

/// The frame of a box with margins, or nothing, after a notice under that heading, if it does not fit.
std::optional<Area> fitting_frame(Table<message_line> lines, const MessageBox& box,
                                  std::string_view heading) {
    const Area frame = frame_of(lines, box.top, box.left + 1);
    if (!fits(frame, SCREEN_ROWS)) {
        // The callers pad their headings to the 20 characters of the second line, so that both
        // rows of the notice are equally wide.
        show_notice({{3, 4, heading}, {4, 4, "  cannot be drawn!  "}});
        return std::nullopt;
    }
    return frame;
}

void draw_lines(Table<message_line> lines, const Area& frame) {
    // Starts on the frame's top line; the increment before printing puts the first text one row
    // below it.
    int row = frame.top;
    for (const message_line& line : lines) {
        print_at(++row, aligned_column(line, frame, BOX_PADDING), line.style, line.text);
    }
    hide_cursor();
}

void draw_message_box(Table<message_line> lines, const MessageBox& box, const Area& frame) {
    // A value that `bare_box` made from another style matches no case, and so gets neither filling
    // nor frame.
    switch (box.type) {
        case BoxType::screen:
            fill_area_background(frame, scheme.screen_background);
            draw_screen_box(frame, box.frame_kind);
            break;
        case BoxType::menu:
            fill_area_background(frame, scheme.menu_background);
            draw_menu_box(frame, box.frame_kind);
            break;
        case BoxType::alert:
            fill_area_background(frame, Color::red);
            draw_alert_box(frame, box.frame_kind);
            break;
    }
    const auto margin_style = static_cast<print_style>(box.type);
    for (int row = frame.top; row <= frame.bottom; ++row) {
        print_at(row, frame.left - 1, margin_style, ' ');
        print_at(row, frame.right + 1, margin_style, ' ');
    }
    draw_shadow(with_margins(frame));
    draw_lines(lines, frame);
}

// `keys` must not be empty, or no key could end the loop. Taking the listed characters as unsigned
// keeps those above 127 from turning negative in the comparison.
Key read_one_of(std::string_view keys) {
    while (true) {
        const Key pressed = upper_ascii(get_key());
        const auto is_pressed = [&](unsigned char listed) { return upper_ascii(listed) == pressed; };
        if (std::ranges::any_of(keys, is_pressed)) {
            return pressed;
        }
        beep();
    }
}

/// Reads one of `keys` with the cursor behind the line before the last, and echoes it there.
Key read_answer(Table<message_line> lines, const Area& frame, std::string_view keys) {
    const int prompt_index = std::max(lines.count() - 2, 0);
    const message_line prompt = lines.empty() ? message_line{} : lines[prompt_index];
    const int row = frame.top + 1 + prompt_index;
    const int column = aligned_column(prompt, frame, BOX_PADDING) + length_of(prompt.text);

    place_cursor(row, column);
    const Key answer = read_one_of(keys);
    if (is_ascii_key(answer)) {
        print_at(row, column, prompt.style, static_cast<char>(answer));
    }
    hide_cursor();
    return answer;
}

void treat_waiting_keys(WaitingKeys waiting_keys) {
    if (waiting_keys == WaitingKeys::discard) {
        flush_keyboard();
    }
}

}  // namespace

std::optional<Key> keypress_message(Table<message_line> lines, const MessageBox& box,
                                    const Keypress& keypress) {
    const std::optional<Area> frame = fitting_frame(lines, box, "  Keypress message  ");
    if (!frame) {
        return std::nullopt;
    }
    const SavedScreen saved;
    draw_message_box(lines, box, *frame);
    // Under `discard`, what was typed before the box appeared cannot answer it.
    treat_waiting_keys(keypress.waiting_keys);
    const Key answer =
        keypress.keys.empty() ? upper_ascii(get_key()) : read_answer(lines, *frame, keypress.keys);
    if (keypress.delay.count() != 0) {
        console().delay(keypress.delay);
    }
    // The second flush catches what was typed during the delay, which would otherwise reach the
    // next reader of the keyboard.
    treat_waiting_keys(keypress.waiting_keys);
    return answer;
}

bool message(Table<message_line> lines, const MessageBox& box) {
    const std::optional<Area> frame = fitting_frame(lines, box, "      Message       ");
    if (frame) {
        draw_message_box(lines, box, *frame);
        console().show();  // what follows is often work, not a wait for a key
    }
    return frame.has_value();
}

bool message_with_time_delay(Table<message_line> lines, const MessageBox& box,
                             std::chrono::milliseconds delay) {
    const SavedScreen saved;
    const std::optional<Area> frame = fitting_frame(lines, box, "    Wait message    ");
    if (frame) {
        draw_message_box(lines, box, *frame);
    }
    // The delay runs even when the box did not fit, so the caller's timing stays the same.
    console().delay(delay);
    return frame.has_value();
}

bool box_message(Table<message_line> lines, int top, int left, FrameKind frame_kind,
                 std::chrono::milliseconds delay) {
    const Area frame = frame_of(lines, top, left);
    if (!fits(frame)) {
        show_box_cannot_be_drawn();
        return false;
    }
    const SavedScreen saved;
    clear_area(frame);
    draw_screen_box(frame, frame_kind);
    draw_lines(lines, frame);
    console().delay(delay);
    return true;
}

}  // namespace toolkit
