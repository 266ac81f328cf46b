/*
 * Reading and drawing both go through `at` and `put`, whose bounds checks alone guard the cell
 * array.
 */
#include "platform/screen.h"

namespace platform {

Cell Screen::at(Position position) const {
    return position.on_screen() ? cells_[position.row][position.column] : Cell{};
}

void Screen::put(Position position, Cell cell) {
    if (position.on_screen()) {
        cells_[position.row][position.column] = cell;
    }
}

void Screen::write(Position position, std::string_view text, Attribute attribute) {
    for (const char character : text) {
        // Checked before each character, so column 80 of row 3 becomes column 0 of row 4. A
        // negative column is not wrapped: from -2, two characters are dropped.
        if (position.column >= SCREEN_COLUMNS) {
            position = {position.row + position.column / SCREEN_COLUMNS, position.column % SCREEN_COLUMNS};
        }
        put(position, {character, attribute});
        ++position.column;
    }
}

std::string Screen::row_text(int row) const {
    std::string text;
    for (int column = 0; column < SCREEN_COLUMNS; ++column) {
        text += at({row, column}).character;
    }
    return text;
}

}  // namespace platform
