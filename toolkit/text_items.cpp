/*
 * Draws, blanks or skips the fixed texts of a screen, as each item's state says; where items
 * overlap, the later one wins.
 */
#include "toolkit/text_items.h"

#include "toolkit/lines.h"
#include "toolkit/text.h"
#include "toolkit/video.h"

namespace toolkit {

void draw_text_items(Table<text_item> items) {
    for (const text_item& item : items) {
        // left_alone matches neither branch, so those cells keep what they show.
        if (item.state == DisplayState::shown) {
            print_at(item.row, item.column, item.style, item.text);
        } else if (item.state == DisplayState::blanked) {
            blank_text_item(item);
        }
    }
    hide_cursor();
}

void blank_text_item(const text_item& item) {
    print_blanks(item.row, item.column, print_style::plain, length_of(item.text));
}

void clear_text_item_lines(Table<text_item> items) {
    for (const text_item& item : items) {
        // Area takes left, top, right, bottom, so the column comes first.
        clear_area({item.column, item.row, SCREEN_COLUMNS, item.row});
    }
}

}  // namespace toolkit
