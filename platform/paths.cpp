/*
 * Translates DOS paths to host paths and back, with the start directory standing as \KESTAPC and
 * its parent as the top of the drive. Going in, each part of a path is matched against the disk
 * without regard to case; going out, the current directory is expressed relative to one of those
 * two anchors. Both ways rest on the one remembered start directory, so it must be settled before
 * the process changes directory.
 */
#include "platform/paths.h"

#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/ascii.h"
#include "platform/file_error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ROOT_NAME = "KESTAPC";
constexpr std::size_t MAX_EXTENSION_LENGTH = 3;

/// Taken at first use, which `change_directory` makes sure is before the program has gone anywhere.
std::string& remembered_start() {
    static std::string start = [] {
        std::error_code ignored;
        return fs::current_path(ignored).string();
    }();
    return start;
}

// A start in /home/kes/app makes /home/kes the top.
fs::path drive_top() {
    return fs::path(start_directory()).parent_path();
}

/// The names in `directory`, in name order; `error` tells why not all of them, when it cannot be searched.
std::vector<std::string> names_in(const fs::path& directory, std::error_code& error) {
    std::vector<std::string> names;
    // An empty path is what a relative search begins with, and it means the current directory.
    for (fs::directory_iterator entry(directory.empty() ? "." : directory, error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    // The name itself breaks ties, so README always comes before readme and a search without
    // regard to case picks the same one each time.
    std::ranges::sort(names, {}, [](const std::string& name) { return std::pair(to_upper(name), name); });
    return names;
}

/// The names in the current directory. A search that a signal interrupted is made again from the start;
/// any other failure throws, since a directory that cannot be read is not an empty one.
std::vector<std::string> names_here() {
    while (true) {
        std::error_code error;
        std::vector<std::string> names;
        if (const std::optional<int> fault =
                FileFault::error_for(FileStep::list, current_directory_place().name)) {
            error.assign(*fault, std::generic_category());
        } else {
            names = names_in(".", error);
        }
        if (!error) {
            return names;
        }
        if (error != std::errc::interrupted) {
            throw FileError(FileStep::list, current_directory_place().name, error.value());
        }
    }
}

// An exact spelling wins, even a link that leads nowhere. Failing that, the first name that
// differs only in case is taken, and if there is none the name stays as given, so that a new file
// can be created under it.
fs::path find_in(const fs::path& directory, const std::string& name) {
    std::error_code ignored;
    if (!fs::exists(fs::symlink_status(directory / name, ignored))) {
        for (const std::string& candidate : names_in(directory, ignored)) {
            if (equal_ignoring_case(candidate, name)) {
                return directory / candidate;
            }
        }
    }
    return directory / name;
}

// A dot and an extension are required: RUN.DAT passes, while RUN, RUN. and A.B.C do not, since
// neither part may be empty or hold a dot.
bool is_dos_name(std::string_view name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    const std::string_view extension = name.substr(dot + 1);
    return is_dos_stem(name.substr(0, dot)) && is_dos_stem(extension) &&
           extension.size() <= MAX_EXTENSION_LENGTH;
}

}  // namespace

std::string host_path(std::string_view dos_path) {
    // The host would take a NUL for the end of the name and find some other file.
    if (dos_path.find('\0') != std::string_view::npos) {
        return {};
    }
    // The drive letter is dropped whatever it is, so C:X is relative to the current directory just
    // as X is.
    if (dos_path.size() >= 2 && is_letter(dos_path[0]) && dos_path[1] == ':') {
        dos_path.remove_prefix(2);
    }
    std::string slashed(dos_path);
    std::ranges::replace(slashed, '\\', '/');
    const fs::path wanted(slashed);

    bool at_top = wanted.is_absolute();
    fs::path found = at_top ? drive_top() : fs::path();
    for (const fs::path& name : wanted.relative_path()) {
        // Only the first part of an absolute path can mean the start directory, whatever that is
        // really called. With a start in /home/kes/app, \kestapc\data leads to /home/kes/app and
        // then data in whichever case the disk has it, but \OTHER is sought in /home/kes.
        const bool is_root = std::exchange(at_top, false) && equal_ignoring_case(name.string(), ROOT_NAME);
        found = is_root ? fs::path(start_directory()) : find_in(found, name.string());
    }
    return found.string();
}

const std::string& start_directory() {
    return remembered_start();
}

void start_in(const std::string& host_directory) {
    // This throws on failure, before the remembered start is touched. Reading the path back
    // afterwards stores an absolute one even for a relative argument.
    fs::current_path(host_directory);
    remembered_start() = fs::current_path().string();
}

std::string current_directory() {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    if (error) {
        return {};
    }
    // With a start in /home/kes/app, its data directory gives KESTAPC\data, the start itself
    // KESTAPC, /home/kes/other gives other, and /home/kes an empty text.
    fs::path below = current.lexically_relative(start_directory());
    if (below.empty() || *below.begin() == "..") {
        below = current.lexically_relative(drive_top());
    } else {
        below = below == "." ? fs::path(ROOT_NAME) : ROOT_NAME / below;
    }
    std::string text = below == "." ? std::string() : below.string();
    std::ranges::replace(text, '/', '\\');
    return text;
}

DirectoryPlace current_directory_place() {
    std::string path = current_directory();
    // The top of the drive and a current directory that cannot be determined both arrive here as
    // an empty text.
    if (path.empty()) {
        return {.parent = {}, .name = "\\"};
    }
    const std::size_t slash = path.rfind('\\');
    if (slash == std::string::npos) {
        return {.parent = {}, .name = std::move(path)};
    }
    return {.parent = path.substr(0, slash), .name = path.substr(slash + 1)};
}

void change_directory(std::string_view dos_path) {
    remembered_start();
    FileFault::strike(FileStep::change_directory, dos_path);
    // A path with a NUL has become empty by now, which chdir refuses, so it ends in the error
    // below.
    if (::chdir(host_path(dos_path).c_str()) != 0) {
        throw FileError(FileStep::change_directory, dos_path, errno);
    }
}

bool is_dos_stem(std::string_view stem) {
    const auto is_allowed = [](char c) { return is_letter(c) || is_digit(c) || c == '_' || c == '-'; };
    return !stem.empty() && stem.size() <= MAX_STEM_LENGTH && std::ranges::all_of(stem, is_allowed);
}

std::vector<std::string> list_files(std::string_view pattern) {
    const std::string wanted = to_upper(pattern);
    std::vector<std::string> names = names_here();
    std::erase_if(names, [&](const std::string& name) {
        std::error_code ignored;
        // Both sides are in upper case for the match, but the names returned keep the spelling on
        // disk: *.DAT finds run.dat. FNM_NOESCAPE makes a backslash an ordinary character. A link
        // to a regular file counts as one, and a name whose status cannot be read is left out.
        return !is_dos_name(name) || ::fnmatch(wanted.c_str(), to_upper(name).c_str(), FNM_NOESCAPE) != 0 ||
               !fs::is_regular_file(name, ignored);
    });
    return names;
}

}  // namespace platform
