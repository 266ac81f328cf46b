/*
 * Draws what stays around the entry screens, and blanks what changes between them.
 * draw_editor_frame is called once, before the first screen; after that clear_entry_screen wipes
 * only the space inside, so the frame and the name in its corner stay.
 */
#include "datasets/screens/entry/frame.h"

#include "toolkit/frames.h"

namespace datasets {
namespace {

using toolkit::print_at;
using toolkit::print_style;
using toolkit::SCREEN_COLUMNS;

constexpr int FRAME_BOTTOM = toolkit::SCREEN_ROWS - 1;
constexpr int TITLE_ROW = 3;

/// It shares its top and its right side with the frame, and leaves a blank on either side of the name.
constexpr toolkit::Area NAME_BOX{.left = SCREEN_COLUMNS - static_cast<int>(DatasetName::width) - 3,
                                 .top = 1,
                                 .right = SCREEN_COLUMNS,
                                 .bottom = 3};

}  // namespace

void draw_editor_frame(const DatasetName& name) {
    toolkit::clear_screen();
    toolkit::draw_screen_frame(toolkit::FrameKind::double_line);
    toolkit::draw_screen_box(NAME_BOX, toolkit::FrameKind::double_line);
    // The box's top left corner lies on the frame's top line and its bottom right corner on the
    // frame's right side, so tees replace both corners to join the lines.
    print_at(NAME_BOX.top, NAME_BOX.left, print_style::title, toolkit::DOUBLE_LINE.top_tee);
    print_at(NAME_BOX.bottom, NAME_BOX.right, print_style::title, toolkit::DOUBLE_LINE.right_tee);
    // Two columns in, past the border and one blank. The box is three columns wider than the name
    // from edge to edge, which leaves a blank behind it too.
    print_at(NAME_BOX.top + 1, NAME_BOX.left + 2, print_style::title, name.padded());
}

void clear_entry_screen() {
    // The free space is an L, cleared as two areas whose edges are spared: first all that is left
    // of the name's box, then what is below it. The second starts one column further left, so that
    // the column under the box's left side is blanked as well.
    toolkit::clear_box_inside({.left = 1, .top = 1, .right = NAME_BOX.left, .bottom = FRAME_BOTTOM});
    toolkit::clear_box_inside(
        {.left = NAME_BOX.left - 1, .top = NAME_BOX.bottom, .right = SCREEN_COLUMNS, .bottom = FRAME_BOTTOM});
}

toolkit::text_item screen_title(int column, std::string_view title) {
    return {TITLE_ROW, column, title, print_style::title};
}

}  // namespace datasets
