// The colour text screen. Programs draw into its cells; a Console shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int SCREEN_ROWS = 25;
inline constexpr int SCREEN_COLUMNS = 80;

/// Foreground colour (0 to 15) + 16 x background colour (0 to 7) + 128 for blinking.
using Attribute = std::uint8_t;

inline constexpr Attribute LIGHT_GREY_ON_BLACK = 7;

struct Cell {
    char character = ' ';  ///< in code page 437
    Attribute attribute = LIGHT_GREY_ON_BLACK;

    bool operator==(const Cell&) const = default;
};

/// Counted from 0, from the top left corner.
struct Position {
    int row = 0;
    int column = 0;

    bool on_screen() const { return row >= 0 && row < SCREEN_ROWS && column >= 0 && column < SCREEN_COLUMNS; }
    bool operator==(const Position&) const = default;
};

enum class CursorShape { none, block, underline };

/// One page of cells. It is a value: copy it to save a screen, assign it to restore one.
class Screen {
public:
    /// A position beyond the screen reads as a blank cell, and what is put there is dropped.
    Cell at(Position position) const;
    void put(Position position, Cell cell);

    /// Text that passes the last column goes on in the next row.
    void write(Position position, std::string_view text, Attribute attribute);

    /// The 80 characters of a row.
    std::string row_text(int row) const;

    bool operator==(const Screen&) const = default;

private:
    std::array<std::array<Cell, SCREEN_COLUMNS>, SCREEN_ROWS> cells_{};
};

}  // namespace platform
