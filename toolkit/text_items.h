// The fixed texts of a screen: its title, labels and units.
#pragma once

#include <string_view>

#include "toolkit/styles.h"
#include "toolkit/table.h"

namespace toolkit {

/// What drawing does to the cells of a text or a field.
enum class DisplayState { blanked = -1, left_alone = 0, shown = 1 };

struct text_item {
    int row = 1;
    int column = 1;
    std::string_view text;
    print_style style = print_style::plain;
    DisplayState state = DisplayState::shown;
};

/// Treats each item as its state says, in table order, and hides the cursor.
void draw_text_items(Table<text_item> items);

void blank_text_item(const text_item& item);

/// Blanks each item's row from its column to the screen's edge.
void clear_text_item_lines(Table<text_item> items);

}  // namespace toolkit
