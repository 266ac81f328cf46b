/*
 * Turns a screen into UTF-8 text and compares it with expected pictures. Each view function
 * reduces a cell to one character, its glyph or the hexadecimal digit of one of its colours, so a
 * single matcher serves for text and colours alike. For the matchers, rows and columns from 1
 * become the screen's own, from 0, in one place, where a row is read.
 */
#include "tests/support/screen_picture.h"

#include <algorithm>
#include <ostream>

#include "platform/code_page.h"

namespace platform {

void PrintTo(const Screen& screen, std::ostream* out) {
    // Rows are numbered from 1, and 1 to 9 get a blank in front so that the left edges line up.
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        *out << '\n' << (row < 9 ? " " : "") << row + 1 << '|' << to_utf8(screen.row_text(row)) << '|';
    }
    *out << '\n';
}

}  // namespace platform

namespace test_support {
namespace {

using platform::Cell;
using platform::Screen;

/// One aspect of a cell, as one character of a picture.
using View = std::string (*)(Cell);

std::string glyph_of(Cell cell) {
    return platform::to_utf8({&cell.character, 1});
}

std::string hex_digit(int value) {
    return {"0123456789ABCDEF"[value]};
}

// 0x1E % 16 is 14, which gives E; background_of() makes 1 of the same cell.
std::string foreground_of(Cell cell) {
    return hex_digit(cell.attribute % 16);
}

std::string background_of(Cell cell) {
    return hex_digit(cell.attribute / 16);
}

// Counts the bytes that begin a character, as those of the form 10xxxxxx continue one. "╔══╗" has
// 12 bytes and 4 columns.
int columns_of(const std::string& utf8) {
    return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string view_row(const Screen& screen, int row, int column, int width, View view) {
    std::string seen;
    for (int index = 0; index < width; ++index) {
        seen += view(screen.at({row - 1, column - 1 + index}));
    }
    return seen;
}

// Searches row by row, so a text that runs on into the next row is not found.
MATCHER_P(HasText, text, (negation ? "does not show \"" : "shows \"") + text + '"') {
    for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
        if (text_at(arg, row, 1, platform::SCREEN_COLUMNS).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

MATCHER_P4(HasPicture, top, left, picture, view,
           (negation ? "lacks" : "has") + (" a picture at row " + std::to_string(top)) + ", column " +
               std::to_string(left)) {
    bool matches = true;
    int row = top;
    for (const std::string& expected : picture) {
        const std::string seen = view_row(arg, row, left, columns_of(expected), view);
        if (seen != expected) {
            *result_listener << "\nrow " << row << " should be |" << expected << "| but is |" << seen << '|';
            // The loop goes on after a difference, so the message lists every row that is wrong.
            matches = false;
        }
        ++row;
    }
    return matches;
}

}  // namespace

std::string text_at(const Screen& screen, int row, int column, int width) {
    return view_row(screen, row, column, width, glyph_of);
}

ScreenMatcher Shows(const std::string& text) {
    return HasText(text);
}

ScreenMatcher ShowsAt(int row, int column, const std::vector<std::string>& picture) {
    return HasPicture(row, column, picture, &glyph_of);
}

ScreenMatcher ShowsInColors(int row, int column, const std::string& text, platform::Attribute attribute) {
    // For "Quit" in 0x1E the pictures are "EEEE" and "1111", with one digit for a column and not
    // for a byte.
    const auto all = [&](int color) { return std::string(columns_of(text), hex_digit(color)[0]); };
    return ::testing::AllOf(ShowsAt(row, column, {text}), HasForegrounds(row, column, {all(attribute % 16)}),
                            HasBackgrounds(row, column, {all(attribute / 16)}));
}

ScreenMatcher HasForegrounds(int row, int column, const std::vector<std::string>& picture) {
    return HasPicture(row, column, picture, &foreground_of);
}

ScreenMatcher HasBackgrounds(int row, int column, const std::vector<std::string>& picture) {
    return HasPicture(row, column, picture, &background_of);
}

}  // namespace test_support
