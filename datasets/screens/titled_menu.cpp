/*
 * Builds a pop-up menu whose first item is an unselectable title.
 */
#include "datasets/screens/titled_menu.h"

#include "toolkit/menus.h"

namespace datasets {

std::optional<int> titled_menu(std::string_view title, const std::vector<std::string_view>& entries,
                               int start) {
    std::vector<toolkit::menu_item> items = {
        {.text = title, .selectable = false, .style = toolkit::print_style::box_highlight}};
    for (const std::string_view entry : entries) {
        items.push_back({entry});
    }
    // The title is element 0 of `items`, yet the result does not count it: delete_menu expects 0
    // for its first entry.
    return toolkit::highlight_menu(items, {.top = 2, .left = 3, .title = true}, start);
}

}  // namespace datasets
