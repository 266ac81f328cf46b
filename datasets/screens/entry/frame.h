// What surrounds every entry screen: the frame, with the dataset's name in its corner.
#pragma once

#include <string_view>

#include "datasets/model/dataset.h"
#include "toolkit/text_items.h"

namespace datasets {

/// Clears the whole screen first.
void draw_editor_frame(const DatasetName& name);

/// Blanks the inside of the frame, all but the name's box.
void clear_entry_screen();

toolkit::text_item screen_title(int column, std::string_view title);

}  // namespace datasets
