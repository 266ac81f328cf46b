// Print styles, and writing texts in them. A text that passes column 80 goes on in the next row.
#pragma once

#include <string_view>

#include "toolkit/colors.h"

namespace toolkit {

/// S, M and F are the scheme's screen background, menu background and field foreground.
/// A value that is not listed prints like `plain`.
enum class print_style {
    none = 0,              ///< nothing is written
    plain = 1,             ///< white on S
    first_marked = 2,      ///< white on S, the first character yellow
    second_marked = 3,     ///< white on S, the second character yellow
    title = 4,             ///< yellow on S
    active = 5,            ///< yellow on M: the field or entry that has the focus
    menu_text = 6,         ///< white on M
    backdrop = 7,          ///< light cyan on S
    notice = 8,            ///< white on S
    field = 9,             ///< F on black
    choice = 10,           ///< white on black
    white_on_red = 11,     ///< white on red
    blinking = 12,         ///< blinking light red on S
    tag_mark = 13,         ///< light green on S
    list_field = 14,       ///< yellow on black
    yellow_on_cyan = 15,   ///< yellow on cyan
    alert_margin = 16,     ///< white on red
    key_help = 17,         ///< white on S, yellow between < and >
    box_highlight = 18,    ///< yellow on M
    box_text = 19,         ///< white on M
    selection_bar = 20,    ///< white on black
    disabled = 21,         ///< dark grey on M
    alert_text = 22,       ///< white on red
    alert_highlight = 23,  ///< yellow on red
};

/// The attribute of the style's unmarked characters.
Attribute attribute_of(print_style style);

void print_at(int row, int column, print_style style, std::string_view text);
void print_at(int row, int column, print_style style, char character);
void print_at_colors(int row, int column, Color foreground, Color background, std::string_view text);
void print_blanks(int row, int column, print_style style, int count);

/// These choose the console's text colours, in which `print_in_text_colors` and `clear_area` write.
void set_screen_text_colors();
void set_field_text_colors();

/// Leaves the cursor behind the text.
void print_in_text_colors(int row, int column, std::string_view text);

}  // namespace toolkit
