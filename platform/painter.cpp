#include "platform/painter.h"

#include <algorithm>
#include <optional>

#include "platform/code_page.h"

namespace platform {
namespace {

constexpr std::string_view DEFAULT_COLOURS = "\033[0m";
constexpr std::string_view ERASE_TO_RIGHT = "\033[K";
constexpr std::string_view ERASE_BELOW = "\033[J";
constexpr std::string_view HIDE_CURSOR = "\033[?25l";
constexpr std::string_view SHOW_CURSOR = "\033[?25h";
constexpr std::string_view USUAL_CURSOR = "\033[0 q";
constexpr std::string_view BLOCK_CURSOR = "\033[1 q";
constexpr std::string_view UNDERLINE_CURSOR = "\033[3 q";
constexpr std::string_view WRAP_OFF = "\033[?7l";
constexpr std::string_view WRAP_ON = "\033[?7h";

constexpr std::string_view SIZE_REQUEST = "Please enlarge this window to 80 x 25.";
constexpr int BEYOND_ANY_WINDOW = 998;

constexpr Attribute BRIGHT = 0x08;
constexpr Attribute BLINKING = 0x80;
constexpr Attribute BACKGROUND = 0x70;

/// The PC counts blue, green, red from the lowest bit; ANSI counts red, green, blue.
char ansi_colour(int pc_colour) {
    constexpr std::string_view DIGITS = "04261537";
    return DIGITS[pc_colour % DIGITS.size()];
}

std::string select_colours(Attribute attribute) {
    return std::string("\033[0;") + ((attribute & BRIGHT) != 0 ? '9' : '3') + ansi_colour(attribute) + ";4" +
           ansi_colour(attribute >> 4) + ((attribute & BLINKING) != 0 ? ";5m" : "m");
}

/// Collects the output, leaving out every move and change of colour that would change nothing.
class Brush {
public:
    Brush& operator<<(std::string_view sequence) {
        bytes_ += sequence;
        return *this;
    }

    void move_to(Position position) {
        if (position_ != position) {
            bytes_ +=
                "\033[" + std::to_string(position.row + 1) + ';' + std::to_string(position.column + 1) + 'H';
            position_ = position;
        }
    }

    void put(Position position, Cell cell) {
        move_to(position);
        if (attribute_ != cell.attribute) {
            bytes_ += select_colours(cell.attribute);
            attribute_ = cell.attribute;
        }
        bytes_ += to_utf8({&cell.character, 1});
        ++position_->column;
    }

    /// Erases in the terminal's own colours.
    void erase(Position from, std::string_view extent) {
        move_to(from);
        *this << DEFAULT_COLOURS << extent;
        attribute_.reset();
    }

    void place_cursor(const Picture& picture) {
        if (picture.cursor.on_screen() && picture.cursor_shape != CursorShape::none) {
            move_to(picture.cursor);
            *this << (picture.cursor_shape == CursorShape::block ? BLOCK_CURSOR : UNDERLINE_CURSOR)
                  << SHOW_CURSOR;
        }
    }

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
    std::optional<Position> position_;
    std::optional<Attribute> attribute_;
};

/// Without wrapping, the bottom right cell cannot scroll the screen.
Brush begin_painting() {
    Brush brush;
    brush << HIDE_CURSOR << WRAP_OFF;
    return brush;
}

std::string usual_modes() {
    return std::string(DEFAULT_COLOURS).append(WRAP_ON).append(USUAL_CURSOR).append(SHOW_CURSOR);
}

/// The number of rows down to the last that is not plain black.
int rows_in_use(const Screen& screen) {
    for (int row = SCREEN_ROWS - 1; row >= 0; --row) {
        for (int column = 0; column < SCREEN_COLUMNS; ++column) {
            const Cell cell = screen.at({row, column});
            if (cell.character != ' ' || (cell.attribute & BACKGROUND) != 0) {
                return row + 1;
            }
        }
    }
    return 0;
}

}  // namespace

std::string paint_all(const Picture& picture, WindowSize window) {
    // Clearing the window first would make it flash between one program and the next.
    Brush brush = begin_painting();
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        for (int column = 0; column < SCREEN_COLUMNS; ++column) {
            brush.put({row, column}, picture.screen.at({row, column}));
        }
        if (window.columns > SCREEN_COLUMNS) {
            brush.erase({row, SCREEN_COLUMNS}, ERASE_TO_RIGHT);
        }
    }
    if (window.rows > SCREEN_ROWS) {
        brush.erase({SCREEN_ROWS, 0}, ERASE_BELOW);
    }
    brush.place_cursor(picture);
    return brush.bytes();
}

std::string paint_changes(const Picture& shown, const Picture& picture) {
    if (shown == picture) {
        return {};
    }
    Brush brush = begin_painting();
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        for (int column = 0; column < SCREEN_COLUMNS; ++column) {
            const Cell cell = picture.screen.at({row, column});
            if (cell != shown.screen.at({row, column})) {
                brush.put({row, column}, cell);
            }
        }
    }
    brush.place_cursor(picture);
    return brush.bytes();
}

std::string paint_size_request(WindowSize window) {
    Brush brush = begin_painting();
    brush.erase({0, 0}, ERASE_BELOW);
    brush << SIZE_REQUEST
          << "\033[8;" + std::to_string(std::max(window.rows, SCREEN_ROWS)) + ';' +
                 std::to_string(std::max(window.columns, SCREEN_COLUMNS)) + 't';
    return brush.bytes();
}

std::string leave_below(const Screen& shown, WindowSize window) {
    Brush brush;
    const int free_row = rows_in_use(shown);
    if (free_row < window.rows) {
        brush.erase({free_row, 0}, ERASE_BELOW);
        return brush.bytes() + usual_modes();
    }
    // No row is free, and to make one would jolt the picture after every program. Writing the window's
    // last cell leaves the terminal about to wrap: it scrolls only if something more is written.
    const Position corner{window.rows - 1, window.columns - 1};
    brush << usual_modes();
    if (corner.on_screen()) {
        brush.put(corner, shown.at(corner));
    } else {
        brush.move_to(corner);
        brush << " ";
    }
    return (brush << DEFAULT_COLOURS).bytes();
}

std::string leave_at_foot() {
    Brush brush;
    brush.move_to({BEYOND_ANY_WINDOW, 0});
    return (brush << usual_modes() << "\r\n").bytes();
}

}  // namespace platform
