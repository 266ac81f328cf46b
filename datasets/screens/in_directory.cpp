/*
 * Runs an operation between two guarded directory changes, and skips it when the first one fails.
 */
#include "datasets/screens/in_directory.h"

#include "toolkit/error_boxes.h"

namespace datasets {

bool in_directory(const Root& root, Directory directory, const std::function<void()>& operation) {
    const auto enter = [&](Directory target) {
        return toolkit::guard_files([&] { root.change_dir(target); });
    };
    if (!enter(directory)) {
        return false;
    }
    bool succeeded = false;
    try {
        succeeded = toolkit::guard_files(operation);
    } catch (...) {
        enter(Directory::root);
        throw;
    }
    // The change back stands first in the &&, so a failed operation cannot skip it.
    return enter(Directory::root) && succeeded;
}

}  // namespace datasets
