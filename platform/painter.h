// From cells to the ANSI sequences that show them. Nothing here touches the terminal.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen.h"

namespace platform {

/// Terminals that know these two show nothing of what lies between them until all of it has come.
inline constexpr std::string_view BEGIN_FRAME = "\033[?2026h";
inline constexpr std::string_view END_FRAME = "\033[?2026l";

struct WindowSize {
    int rows = SCREEN_ROWS;
    int columns = SCREEN_COLUMNS;

    bool holds_screen() const { return rows >= SCREEN_ROWS && columns >= SCREEN_COLUMNS; }
};

/// All that the user sees.
struct Picture {
    Screen screen;
    Position cursor;
    CursorShape cursor_shape = CursorShape::none;

    bool operator==(const Picture&) const = default;
};

/// Paints over whatever the window shows, and clears what lies beside and below the screen.
std::string paint_all(const Picture& picture, WindowSize window);

/// Paints only what differs from the picture that is shown; nothing at all when nothing does.
std::string paint_changes(const Picture& shown, const Picture& picture);

/// Asks the terminal to grow, and the user to see to it if it will not.
std::string paint_size_request(WindowSize window);

/// Makes the terminal fit for ordinary output, which will go on below what `shown` has drawn.
std::string leave_below(const Screen& shown, WindowSize window);

/// Makes the terminal fit for ordinary output whatever it shows, on a new line at the window's foot.
std::string leave_at_foot();

}  // namespace platform
