/*
 * Keeps three colours of the shared `scheme` in a small text file. One table of member pointers
 * drives both loading and saving, so its order is the file format, and reordering it would misread
 * existing files. Loading checks the keyword before it touches the scheme.
 */
#include "toolkit/color_file.h"

#include <iostream>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "toolkit/colors.h"
#include "toolkit/console.h"
#include "toolkit/error_boxes.h"
#include "toolkit/files.h"
#include "toolkit/keyboard.h"

namespace toolkit {
namespace {

constexpr std::string_view FILE_NAME = "COLORS.USR";
constexpr std::string_view KEYWORD = "user_colors";

constexpr Color ColorScheme::*COLORS_IN_FILE[] = {
    &ColorScheme::screen_background,
    &ColorScheme::menu_background,
    &ColorScheme::field_foreground,
};

}  // namespace

bool load_colors() {
    const std::optional<std::string> text = load_text_file(FILE_NAME).content;
    if (!text) {
        return false;
    }
    std::istringstream words(*text);
    if (std::string keyword; !(words >> keyword) || keyword != KEYWORD) {
        // The next screen would wipe the line at once, so it stays until a key says that it was read.
        flush_keyboard();
        console().release();
        std::cout << "\nError in reading user color file.\nPress any key to continue..." << std::flush;
        console().read_key_in_place();
        std::cout << '\n' << std::flush;
        return false;
    }
    for (const auto color : COLORS_IN_FILE) {
        int number = 0;
        // Colours read before a bad number stay set: after the keyword, 1 16 7 sets the screen
        // background to 1, stops at 16 and still returns true.
        if (!(words >> number) || number < 0 || number >= COLOR_COUNT) {
            break;
        }
        scheme.*color = static_cast<Color>(number);
    }
    return true;
}

void save_colors() {
    std::string text = std::string(KEYWORD) + '\n';
    for (const auto color : COLORS_IN_FILE) {
        text += std::to_string(static_cast<int>(scheme.*color)) + '\n';
    }
    // The text is complete before the file is touched.
    guard_files([&] { platform::replace_text_file(FILE_NAME, text); });
}

}  // namespace toolkit
