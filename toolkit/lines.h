// Writers of whole screen rows, among them the key-help line.
#pragma once

#include <string_view>

#include "toolkit/styles.h"
#include "toolkit/video.h"

namespace toolkit {

/// The row of the key-help line.
inline constexpr int STATUS_ROW = SCREEN_ROWS;
inline constexpr Area STATUS_LINE{1, STATUS_ROW, SCREEN_COLUMNS, STATUS_ROW};

enum class Align { left, centered, right };

/// The colours of `print_line_aligned`: those of the print style of the same name, but for `warning`,
/// which is light red on the screen background.
enum class LineKind {
    plain = 1,
    first_marked,
    second_marked,
    title,
    yellow_on_cyan,
    menu_text,
    backdrop,
    warning,
    field,
    choice,
    white_on_red,
    blinking,
    tag_mark,
};

/// Blanks columns 1 to 79 and writes the text from column 2.
void write_on_line(int row, print_style style, std::string_view text);
/// Blanks from `column` to column 78 and writes the text in the middle of the screen.
void write_centered_on_line(int row, int column, print_style style, std::string_view text);
/// Writes inside the screen frame and blanks nothing.
void print_line_aligned(int row, Align alignment, LineKind kind, std::string_view text);

/// Blanks columns 2 to 78.
void clear_line(int row);
/// Blanks, white on the screen background; hides the cursor.
void clear_area(const Area& area);

void put_status_line(std::string_view text);
/// Like `put_status_line`, but leaves the row alone when it shows that text already.
void show_status_line(std::string_view text);
/// Every cell of the row that is not plain becomes yellow on the screen background.
void recolor_status_line();

}  // namespace toolkit
