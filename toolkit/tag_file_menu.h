// The menu in which the user tags those of a dataset's result files that exist.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/frames.h"
#include "toolkit/table.h"

namespace toolkit {

/// One kind of result file.
struct output_file_item {
    std::string_view description;  ///< as long as the first item's
    std::string_view extension;    ///< with its dot
    bool exists = false;           ///< set by the menu
    bool tagged = false;           ///< set by the user
};

/// `file_name` with its last four characters replaced by the item's extension.
std::string output_file_name(std::string_view file_name, const output_file_item& item);

/// Sets each item's `exists` from the current directory.
void mark_existing_files(std::string_view file_name, std::span<output_file_item> items);

int count_existing(Table<output_file_item> items);
int count_tagged(Table<output_file_item> items);

/// Gives the item under the pointer when the user goes ahead with at least one tag; nothing after Esc,
/// or when the menu does not fit. The tags stay in the items either way.
std::optional<int> tagfilemenu(std::string_view file_name, std::span<output_file_item> items, int top,
                               int left, FrameKind frame_kind);

}  // namespace toolkit
