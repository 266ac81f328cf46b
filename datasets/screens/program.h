// One start of KESTA: the main menu, until an action that ends it, and the files that tell kestarun
// what comes next.
#pragma once

#include <iosfwd>
#include <string_view>

namespace datasets {

/// `command_word` chooses the entry that is highlighted first. `out` is the standard output.
/// Gives the exit status.
int run_dataset_manager(std::string_view command_word, std::ostream& out);

}  // namespace datasets
