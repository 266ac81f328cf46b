// A menu of several columns in which the user tags names.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace toolkit {

struct tag_item {
    std::string name;  ///< as long as the first item's
    bool tagged = false;
};

struct TagMenuBox {
    int top = 1;
    int left = 1;
    std::string_view title;
    int columns = 1;
    int max_tagged = 0;  ///< 0 for no limit
};

/// Runs until Esc and gives the number of tagged items. A menu that is too large gives nothing, after a
/// warning, and leaves its empty frame on the screen.
std::optional<int> do_tag_menu(std::span<tag_item> items, const TagMenuBox& box);

/// Says that the menu which begins with that name cannot be drawn, and waits for a key.
void tag_menu_warning(std::string_view name);

}  // namespace toolkit
