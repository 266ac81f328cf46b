#pragma once

#include <functional>

#include "datasets/storage/directories.h"

namespace datasets {

/// Runs `operation` in `directory` and goes back to the root. A FileError, of the operation or of either
/// change, becomes its box, which names the directory where it happened. Tells whether there was none.
bool in_directory(const Root& root, Directory directory, const std::function<void()>& operation);

}  // namespace datasets
