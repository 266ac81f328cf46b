/*
 * Creates the data directories and fills them from the starter files, leaving alone what is
 * already there. Names on the root directory's side go through the platform layer as DOS names,
 * while the starter side is read by plain host paths. An install settles first whether the root
 * directory is new, then makes the directories, then copies.
 */
#include "library/root_directory.h"

#include <array>

#include "library/table.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace library {
namespace {

namespace fs = std::filesystem;
using datasets::Directory;

constexpr std::array DATA_DIRECTORIES = {Directory::datasets, Directory::wind_files,
                                         Directory::population_files, Directory::output};

/// Names are looked up as the programs do: a user's pointer.dat would be hidden by a new POINTER.DAT.
void copy_missing_files(const fs::path& starter_root, const fs::path& directory) {
    // An empty `directory` stands for the root directory on both sides. The listing does not
    // descend, and subdirectories in it fail the test for a regular file.
    for (const fs::directory_entry& entry : fs::directory_iterator(starter_root / directory)) {
        const std::string name = directory / entry.path().filename();
        if (entry.is_regular_file() && !platform::exists(name)) {
            platform::replace_file(name, read_host_file(entry.path()));
        }
    }
}

}  // namespace

std::string path_of(Directory directory, std::string_view stem, std::string_view extension) {
    return std::string(directory_name(directory)) + "\\" + datasets::file_name(stem, extension);
}

void make_data_directories() {
    for (const Directory directory : DATA_DIRECTORIES) {
        fs::create_directory(platform::host_path(directory_name(directory)));
    }
}

void install_starter_data(const fs::path& starter_root) {
    // This must be settled before the directories are made: afterwards the datasets directory
    // exists, and no root directory would look new.
    const bool is_new =
        !platform::exists(datasets::ROOT_FILE) && !platform::exists(directory_name(Directory::datasets));
    make_data_directories();
    if (is_new) {
        for (const Directory directory : DATA_DIRECTORIES) {
            copy_missing_files(starter_root, directory_name(directory));
        }
    }
    copy_missing_files(starter_root, "");
}

}  // namespace library
