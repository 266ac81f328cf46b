// The look that SCREEN, QUIT, SAVE and DELETE MENU share.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace datasets {

/// A pop-up menu in the top left corner. Gives the index of the entry chosen, or nothing after Esc.
std::optional<int> titled_menu(std::string_view title, const std::vector<std::string_view>& entries,
                               int start = 0);

}  // namespace datasets
