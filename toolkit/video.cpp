/*
 * Reads and writes the cells of the console's screen and pages, and sets its cursor. Apart from
 * set_cursor, rows and columns count from 1 in the calls and from 0 in the cells, and position_of
 * converts them. Changes to areas go through change_cells, which hands each cell to a small
 * function that replaces all of it or just one half. set_video_page changes which page is shown,
 * not where the other functions draw.
 */
#include "toolkit/video.h"

#include "toolkit/console.h"

namespace toolkit {
namespace {

constexpr int COLOR_TEXT_MODE = 3;

platform::Position position_of(int row, int column) {
    return {row - 1, column - 1};
}

// Each cell is read, changed and put back, so whatever the function leaves alone survives. An area
// whose right is less than its left, or whose bottom is less than its top, changes nothing.
template <typename Change>
void change_cells(platform::Screen& screen, const Area& area, Change change) {
    for (int row = area.top; row <= area.bottom; ++row) {
        for (int column = area.left; column <= area.right; ++column) {
            platform::Cell cell = screen.at(position_of(row, column));
            change(cell);
            screen.put(position_of(row, column), cell);
        }
    }
}

bool is_page(int page) {
    return page >= 0 && page < platform::SCREEN_PAGES;
}

}  // namespace

void set_cursor(int row, int column) {
    console().cursor = {row, column};
}

void place_cursor(int row, int column) {
    console().cursor = position_of(row, column);
}

void hide_cursor() {
    // set_cursor counts from 0, so SCREEN_ROWS is one past the last row.
    set_cursor(SCREEN_ROWS, 0);
}

void set_cursor_shape(CursorShape shape) {
    console().cursor_shape = shape;
}

platform::Cell cell_at(int row, int column) {
    return console().screen().at(position_of(row, column));
}

void put_cell(int row, int column, platform::Cell cell) {
    console().screen().put(position_of(row, column), cell);
}

void fill_area(const Area& area, platform::Cell cell) {
    change_cells(console().screen(), area, [&](platform::Cell& old) { old = cell; });
}

void set_cell_attribute(int row, int column, Attribute attribute) {
    set_area_attribute({column, row, column, row}, attribute);
}

void set_area_attribute(const Area& area, Attribute attribute) {
    change_cells(console().screen(), area, [&](platform::Cell& cell) { cell.attribute = attribute; });
}

void fill_area_char(const Area& area, char character) {
    change_cells(console().screen(), area, [&](platform::Cell& cell) { cell.character = character; });
}

void fill_screen_char(char character) {
    fill_area_char(WHOLE_SCREEN, character);
}

void replace_screen_char(char old_character, char new_character) {
    change_cells(console().screen(), WHOLE_SCREEN, [&](platform::Cell& cell) {
        if (cell.character == old_character) {
            cell.character = new_character;
        }
    });
}

void fill_area_background(const Area& area, Color background) {
    // The black is unseen on blanks, but fill_area_char keeps attributes, so characters it puts
    // here later are black.
    fill_area(area, {' ', attribute_of(Color::black, background)});
}

void clear_screen() {
    fill_area_background(WHOLE_SCREEN, scheme.screen_background);
    hide_cursor();
}

void put_char_on_page(int page, int row, int column, Plane plane, std::uint8_t value) {
    // Checked first, because the page is used as an index below.
    if (!is_page(page)) {
        return;
    }
    change_cells(console().pages[page], {column, row, column, row}, [&](platform::Cell& cell) {
        if (plane == Plane::character) {
            cell.character = static_cast<char>(value);
        } else {
            cell.attribute = value;
        }
    });
}

void set_video_page(int page) {
    if (is_page(page)) {
        console().shown_page = page;
    }
}

VideoMode get_video_mode() {
    return {SCREEN_COLUMNS, COLOR_TEXT_MODE, console().shown_page};
}

}  // namespace toolkit
