/*
 * Paints a notice over a saved screen and waits for a key taken straight from the console, which
 * is why `last_key` does not change.
 */
#include "toolkit/box_layout.h"

#include "toolkit/console.h"
#include "toolkit/frames.h"

namespace toolkit {

void show_notice(Table<text_item> texts, const Area& frame) {
    const SavedScreen saved;
    clear_area(frame);
    draw_screen_box(frame, FrameKind::double_line);
    draw_text_items(texts);
    console().read_key();
}

void show_box_cannot_be_drawn() {
    show_notice({{3, 4, "Box cannot be drawn", print_style::notice}, {4, 4, "Please press a key..."}});
}

}  // namespace toolkit
