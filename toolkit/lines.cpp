#include "toolkit/lines.h"

#include <string>

#include "toolkit/console.h"
#include "toolkit/text.h"

namespace toolkit {
namespace {

/// Row writers keep off the last column.
constexpr int LINE_WIDTH = SCREEN_COLUMNS - 1;

int start_column(Align alignment, int length) {
    constexpr int LEFT_MARGIN_COLUMN = 3;
    switch (alignment) {
        case Align::centered: return (LINE_WIDTH - length) / 2;
        case Align::right: return LINE_WIDTH - length;
        default: return LEFT_MARGIN_COLUMN;
    }
}

print_style style_of(LineKind kind) {
    if (kind == LineKind::yellow_on_cyan) {
        return print_style::yellow_on_cyan;
    }
    // The other kinds share their numbers with the styles.
    const bool is_listed = kind >= LineKind::plain && kind <= LineKind::tag_mark;
    return is_listed ? static_cast<print_style>(kind) : print_style::plain;
}

}  // namespace

void write_on_line(int row, print_style style, std::string_view text) {
    print_blanks(row, 1, print_style::plain, LINE_WIDTH);
    print_at(row, 2, style, text);
}

void write_centered_on_line(int row, int column, print_style style, std::string_view text) {
    print_blanks(row, column, print_style::plain, LINE_WIDTH - column);
    print_at(row, (SCREEN_COLUMNS - length_of(text)) / 2 + 1, style, text);
}

void print_line_aligned(int row, Align alignment, LineKind kind, std::string_view text) {
    const int column = start_column(alignment, length_of(text));
    if (kind == LineKind::warning) {
        print_at_colors(row, column, Color::light_red, scheme.screen_background, text);
    } else {
        print_at(row, column, style_of(kind), text);
    }
    place_cursor(row, column + length_of(text));
    set_screen_text_colors();
}

void clear_line(int row) {
    print_blanks(row, 2, print_style::plain, LINE_WIDTH - 2);
}

void clear_area(const Area& area) {
    set_screen_text_colors();
    fill_area(area, {' ', console().text_attribute});
    hide_cursor();
}

void put_status_line(std::string_view text) {
    write_on_line(STATUS_ROW, print_style::key_help, text);
}

void show_status_line(std::string_view text) {
    const std::string shown = console().screen().row_text(STATUS_ROW - 1).substr(0, LINE_WIDTH);
    if (trimmed(shown) != text) {
        put_status_line(text);
    }
}

void recolor_status_line() {
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
        if (cell_at(STATUS_ROW, column).attribute != attribute_of(print_style::plain)) {
            set_cell_attribute(STATUS_ROW, column, attribute_of(print_style::title));
        }
    }
}

}  // namespace toolkit
