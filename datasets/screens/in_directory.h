// Working in a data directory for the span of one operation.
#pragma once

#include <functional>
#include <optional>

#include "datasets/storage/directories.h"

namespace datasets {

/// Runs `operation` in `directory` and goes back to the root. A FileError, of the operation or of either
/// change, becomes its box, which names the directory where it happened. Tells whether there was none.
bool in_directory(const Root& root, Directory directory, const std::function<void()>& operation);

/// The same for an operation with a result. Gives nothing after a box.
template <typename Look>
auto look_in(const Root& root, Directory directory, Look look) {
    std::optional<decltype(look())> found;
    if (!in_directory(root, directory, [&] { found = look(); })) {
        found.reset();
    }
    return found;
}

}  // namespace datasets
