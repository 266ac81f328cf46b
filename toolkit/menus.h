// Vertical menus. Choices count from 0 among the selectable items; so does `start`, the first one
// highlighted. Each menu gives the choice, or nothing after Esc or when it does not fit, and leaves the
// screen as it found it.
#pragma once

#include <optional>
#include <string_view>

#include "toolkit/frames.h"
#include "toolkit/lines.h"
#include "toolkit/styles.h"
#include "toolkit/table.h"

namespace toolkit {

/// The text is not copied: it must outlive the call that shows it.
struct menu_item {
    std::string_view text;
    bool selectable = true;
    print_style style = print_style::box_text;  ///< while it is not highlighted
    int offset = 0;                             ///< added to the column that the alignment gives
    Align align = Align::centered;
};

/// Where a menu or list repeats its current entry: nowhere, unless row and column are both set.
struct Echo {
    int row = 0;
    int column = 0;

    void show(std::string_view text) const;
};

struct MenuBox {
    int top = 1;
    int left = 1;
    FrameKind frame_kind = FrameKind::double_line;
    bool title = false;  ///< for `highlight_menu`: a line sets the first item off from the others
    Echo echo;           ///< not for `point_menu`
};

/// A highlight bar on the menu background.
std::optional<int> highlight_menu(Table<menu_item> items, const MenuBox& box, int start = 0);

/// A pointer beside the items, which are not aligned. It leaves the key-help line alone.
std::optional<int> point_menu(Table<menu_item> items, const MenuBox& box, int start = 0);

/// A highlight bar in a box in screen colours. Keys typed ahead count.
std::optional<int> highlight_message(Table<menu_item> items, const MenuBox& box, int start = 0);

}  // namespace toolkit
