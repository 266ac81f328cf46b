// DOS paths on the host.
//
// \KESTAPC is the directory in which the program was started, whatever the host calls it; other paths
// from the drive's top lie beside it. Either slash separates names. A name is found without regard to
// case, an exact match first, and created as it is spelled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The most characters that DOS allows before the dot.
inline constexpr std::size_t MAX_STEM_LENGTH = 8;

/// Where `dos_path` lies on the host, or would lie if it were created.
std::string host_path(std::string_view dos_path);

/// The host's path of \KESTAPC.
const std::string& start_directory();

/// For tests: goes on as if the program had been started in `host_directory`.
void start_in(const std::string& host_directory);

/// The current directory without drive and leading backslash, such as KESTAPC\DATASETS.
/// Empty at the drive's top, and when it cannot be had.
std::string current_directory();

/// The current directory cut at its last backslash, such as KESTAPC and DATASETS: the name that tells
/// what could not be listed, and where it lies. At the drive's top the name is \ and it lies nowhere.
struct DirectoryPlace {
    std::string parent;  ///< as `current_directory` spells it
    std::string name;
};
DirectoryPlace current_directory_place();

/// Throws FileError.
void change_directory(std::string_view dos_path);

/// Whether `stem` is 1 to 8 letters, digits, _ or -.
bool is_dos_stem(std::string_view stem);

/// The ordinary files of the current directory that DOS could name and that match `pattern`
/// (with * and ?, in any case), spelled as on disk and in name order.
/// Throws FileError, which names the directory, when it cannot be listed.
std::vector<std::string> list_files(std::string_view pattern);

}  // namespace platform
