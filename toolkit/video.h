// The cursor, and writing straight into the screen's cells.
//
// Throughout the toolkit rows count from 1 to 25 and columns from 1 to 80, unless a declaration says
// otherwise. Cells beyond the screen are dropped.
#pragma once

#include <cstdint>

#include "platform/screen.h"
#include "toolkit/colors.h"

namespace toolkit {

using platform::CursorShape;
using platform::SCREEN_COLUMNS;
using platform::SCREEN_ROWS;

/// A rectangle of cells, its edges included.
struct Area {
    int left;
    int top;
    int right;
    int bottom;

    constexpr bool contains(int row, int column) const {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
};

inline constexpr Area WHOLE_SCREEN{1, 1, SCREEN_COLUMNS, SCREEN_ROWS};

/// Row and column count from 0 here.
void set_cursor(int row, int column);
/// Puts the cursor on a cell; row and column count from 1.
void place_cursor(int row, int column);
/// Parks the cursor below the last row.
void hide_cursor();
void set_cursor_shape(CursorShape shape);

platform::Cell cell_at(int row, int column);
void put_cell(int row, int column, platform::Cell cell);
void fill_area(const Area& area, platform::Cell cell);

/// The characters stay.
void set_cell_attribute(int row, int column, Attribute attribute);
void set_area_attribute(const Area& area, Attribute attribute);

/// The attributes stay.
void fill_area_char(const Area& area, char character);
void fill_screen_char(char character);
void replace_screen_char(char old_character, char new_character);

/// Blanks, black on `background`.
void fill_area_background(const Area& area, Color background);
/// Fills the screen with the scheme's screen background and hides the cursor.
void clear_screen();

/// The two bytes of a cell.
enum class Plane { character, attribute };

/// Pages count from 0 to 7. Everything else draws on page 0.
void put_char_on_page(int page, int row, int column, Plane plane, std::uint8_t value);
void set_video_page(int page);

struct VideoMode {
    int columns;
    int mode;  ///< the PC's number for it
    int page;  ///< the one that is shown
};

VideoMode get_video_mode();

}  // namespace toolkit
