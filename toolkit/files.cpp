#include "toolkit/files.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "toolkit/error_boxes.h"
#include "toolkit/text.h"

namespace toolkit {
namespace {

LoadedFile load(std::string_view name, std::string (platform::InputFile::*read)(), WaitingKeys waiting_keys) {
    LoadedFile loaded;
    try {
        platform::InputFile file(name);
        if (!guard_memory("'content' in 'load_file'", [&] { loaded.content = (file.*read)(); })) {
            return {.failure = platform::FileStep::read};
        }
        file.close();
    } catch (const platform::FileError& error) {
        loaded.failure = error.step();
        file_error_box(error, waiting_keys);
    }
    return loaded;
}

}  // namespace

LoadedFile load_file(std::string_view name, WaitingKeys waiting_keys) {
    return load(name, &platform::InputFile::read_bytes, waiting_keys);
}

LoadedFile load_text_file(std::string_view name, WaitingKeys waiting_keys) {
    return load(name, &platform::InputFile::read_text, waiting_keys);
}

bool file_exists(std::string_view name) {
    try {
        const platform::InputFile file(name);
        return true;
    } catch (const platform::FileError&) {
        return false;
    }
}

bool file_has_tag(std::string_view name, std::string_view word) {
    if (!file_exists(name)) {
        return false;
    }
    std::istringstream words(load_text_file(name).content.value_or(""));
    std::string first;
    return words >> first && first == word;
}

std::optional<std::string> make_unique_name(std::string_view extension) {
    // A name is looked up in any case, and only a listing shows every spelling.
    const std::vector<std::string> taken = platform::list_files("*." + std::string(extension));
    const auto is_taken = [&](const std::string& name) {
        return std::ranges::any_of(
            taken, [&](const std::string& file) { return platform::equal_ignoring_case(file, name); });
    };
    for (std::string lead; length_of(lead) < FILE_STEM_WIDTH; lead += 'a') {
        for (char last = 'a'; last <= 'z'; ++last) {
            std::string name = lead + last + '.' + std::string(extension);
            // Not `file_exists`: a file that cannot be read is still somebody's.
            if (!is_taken(name) && !platform::exists(name)) {
                return name;
            }
        }
    }
    return std::nullopt;
}

int count_matching_files(std::string_view pattern) {
    return static_cast<int>(platform::list_files(pattern).size());
}

bool copy_file(std::string_view source, std::string_view destination) {
    const std::optional<std::string> bytes = load_file(source).content;
    return bytes && guard_files([&] { platform::replace_file(destination, *bytes); });
}

}  // namespace toolkit
