// Files for interactive programs: a failure shows its FILE ERROR box and the program goes on.
// To write a file, call platform::replace_file or replace_text_file inside `guard_files`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_error.h"
#include "toolkit/keyboard.h"

namespace toolkit {

struct LoadedFile {
    std::optional<std::string> content;         ///< there when the file was read, even if closing it failed
    std::optional<platform::FileStep> failure;  ///< open, read or close; its box has been shown
};

LoadedFile load_file(std::string_view name, WaitingKeys waiting_keys = WaitingKeys::discard);
/// Lines end in LF alone.
LoadedFile load_text_file(std::string_view name, WaitingKeys waiting_keys = WaitingKeys::discard);

/// Whether the file can be opened for reading. Shows no box.
bool file_exists(std::string_view name);

/// Whether the file's first word is `word`. A file that cannot be opened shows no box.
bool file_has_tag(std::string_view name, std::string_view word);

/// The first of a to z, aa to az, aaa to aaz and so on up to eight letters, with a dot and the extension,
/// that nothing in the current directory is called. Nothing when all 208 are taken. Throws
/// platform::FileError when the directory cannot be listed, since a name may then be taken in another case.
std::optional<std::string> make_unique_name(std::string_view extension);

/// Throws platform::FileError when the directory cannot be listed.
int count_matching_files(std::string_view pattern);

/// Tells whether the copy was made. If not, an old destination is as it was.
bool copy_file(std::string_view source, std::string_view destination);

}  // namespace toolkit
