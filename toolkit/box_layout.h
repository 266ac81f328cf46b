// How boxes and menus measure themselves, and the notice that stands in for one that does not fit.
#pragma once

#include <algorithm>

#include "toolkit/lines.h"
#include "toolkit/table.h"
#include "toolkit/text.h"
#include "toolkit/text_items.h"

namespace toolkit {

/// The blank columns between a box's frame and its widest line, on either side.
inline constexpr int BOX_PADDING = 2;

/// The width of the widest `message_line` or `menu_item`. A positive offset counts as part of its line.
template <typename Line>
int table_width(Table<Line> lines) {
    int width = 0;
    for (const Line& line : lines) {
        if (!line.text.empty()) {
            width = std::max(width, length_of(line.text) + std::max(line.offset, 0));
        }
    }
    return width;
}

/// The frame from (top, left) that holds `rows` rows of `width` columns and the padding beside them.
constexpr Area frame_around(int top, int left, int rows, int width, int padding) {
    return {left, top, left + width + 2 * padding + 1, top + rows + 1};
}

/// Where a line starts between the paddings of `frame`.
template <typename Line>
int aligned_column(const Line& line, const Area& frame, int padding) {
    const int first = frame.left + 1 + padding;
    const int width = frame.right - padding - first;
    switch (line.align) {
        case Align::centered: return first + width / 2 - length_of(line.text) / 2 + line.offset;
        case Align::right: return first + width - length_of(line.text) + line.offset;
        default: return first + line.offset;
    }
}

/// Whether the frame leaves room for its right margin and reaches no lower than `last_row`.
constexpr bool fits(const Area& frame, int last_row = STATUS_ROW - 1) {
    return frame.right < SCREEN_COLUMNS && frame.bottom <= last_row;
}

inline constexpr Area NOTICE_AREA{1, 1, 27, 6};

/// Shows the texts in a frame until a key is pressed. `last_key` and the screen stay as they were.
void show_notice(Table<text_item> texts, const Area& frame = NOTICE_AREA);

void show_box_cannot_be_drawn();

}  // namespace toolkit
