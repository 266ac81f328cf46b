/*
 * Turns the root's path into one that starts at the top of the drive, and joins a data directory's
 * name to it for each change of directory. Since the stored path is not relative, `change_dir`
 * does not depend on which directory of the drive is current.
 */
#include "datasets/storage/directories.h"

#include "platform/ascii.h"
#include "platform/paths.h"

namespace datasets {
namespace {

std::string joined(std::string directory, std::string_view name) {
    // An empty name adds nothing, so that Directory::root leads to the root itself.
    if (!name.empty() && !directory.ends_with('\\')) {
        directory += '\\';
    }
    return directory.append(name);
}

std::string from_top_of_drive(std::string_view path) {
    // C:\RUNS becomes \RUNS, while C:RUNS and RUNS are both placed below the current directory.
    if (path.size() >= 2 && platform::is_letter(path[0]) && path[1] == ':') {
        path.remove_prefix(2);
    }
    if (path.starts_with('\\') || path.starts_with('/')) {
        return std::string(path);
    }
    return joined("\\" + platform::current_directory(), path);
}

}  // namespace

std::string_view directory_name(Directory directory) {
    switch (directory) {
        case Directory::datasets: return "DATASETS";
        case Directory::wind_files: return "WNDFILES";
        case Directory::population_files: return "POPFILES";
        case Directory::output: return "OUTPUT";
        case Directory::root: break;
    }
    return "";
}

Root::Root(std::string_view dos_path) : path_(from_top_of_drive(dos_path)) {}

void Root::change_dir(Directory directory) const {
    platform::change_directory(joined(path_, directory_name(directory)));
}

}  // namespace datasets
