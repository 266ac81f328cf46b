// The dialog in which the user names the two files.
#pragma once

#include <optional>
#include <string>

#include "records/reader.h"
#include "windconv/display.h"

namespace windconv {

struct ChosenFiles {
    records::Reader star_file;
    std::string wind_file_name;  ///< a new file, or one that the user has agreed to overwrite
};

/// Asks until it has both, and clears the screen. Nothing when the user leaves with Esc at a message.
/// It creates and changes no file.
std::optional<ChosenFiles> GETFILES(Display& display);

}  // namespace windconv
