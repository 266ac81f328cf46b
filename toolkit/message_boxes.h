// Boxes that are tables of lines. One that would pass the screen's edge shows a notice instead.
//
//     keypress_message({{}, {"Overwrite it (Y/N)? "}, {}}, {.top = 7, .left = 26}, {.keys = "YN"});
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "toolkit/frames.h"
#include "toolkit/keyboard.h"
#include "toolkit/lines.h"
#include "toolkit/styles.h"
#include "toolkit/table.h"

namespace toolkit {

/// `{}` is an empty line. The text is not copied: it must outlive the call that shows it.
struct message_line {
    std::string_view text;
    print_style style = print_style::box_text;
    Align align = Align::centered;
    int offset = 0;  ///< added to the column that the alignment gives
};

/// The colours of a box. Each value is the number of the print style of the box's side margins.
enum class BoxType { screen = 1, alert = 16, menu = 19 };

/// A box with neither frame nor filling, only margins in the given style and a shadow. The styles of
/// the three named types give those types.
constexpr BoxType bare_box(print_style margins) {
    return static_cast<BoxType>(margins);
}

struct MessageBox {
    int top = 1;
    int left = 1;  ///< the margin's column; the frame begins one further right
    BoxType type = BoxType::menu;
    FrameKind frame_kind = FrameKind::double_line;
};

/// How `keypress_message` waits.
struct Keypress {
    /// The keys that close the box, in either case; empty for any key. The answer is echoed behind the
    /// line before the last.
    std::string_view keys;
    std::chrono::milliseconds delay{};  ///< how long the box stays after the key
    WaitingKeys waiting_keys = WaitingKeys::discard;
};

/// Shows the box until a key is pressed, and gives that key in upper case; nothing if it does not fit.
std::optional<Key> keypress_message(Table<message_line> lines, const MessageBox& box,
                                    const Keypress& keypress = {});

/// Leaves the box on the screen. Like the next two, it tells whether the box was drawn.
bool message(Table<message_line> lines, const MessageBox& box);

bool message_with_time_delay(Table<message_line> lines, const MessageBox& box,
                             std::chrono::milliseconds delay);

/// A timed box in screen colours, without margins or shadow: its frame begins at `left`.
bool box_message(Table<message_line> lines, int top, int left, FrameKind frame_kind,
                 std::chrono::milliseconds delay);

}  // namespace toolkit
