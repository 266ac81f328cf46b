// A STAR file. HORVIK writes a wind file that TRAVEX accepts, or fails, says why on the screen and writes
// none.
#include <array>
#include <cstdlib>

#include "formats/wind_rules.h"
#include "platform/memory_console.h"
#include "tests/fuzz/damage.h"
#include "tests/fuzz/promise.h"
#include "tests/support/screen_picture.h"
#include "windconv/converter.h"

namespace fuzz {
namespace {

/// HORVIK's report of a failure is a line of its own, below the progress lines.
bool says_why(const platform::Screen& screen) {
    for (int row = 1; row <= platform::SCREEN_ROWS; ++row) {
        const std::string line = test_support::text_at(screen, row, 1, platform::SCREEN_COLUMNS);
        if (line.starts_with("HORVIK: ") &&
            line.find_first_not_of(' ', sizeof("HORVIK:")) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

void try_input(Choices& choices) {
    const test_support::ScratchRoot root;
    root.copy_in(test_support::source_path("library/GREENSBO.STR"), "SITE.STR");
    damage(root, std::array{Victim{"SITE.STR", 7}}, choices);

    platform::MemoryConsole console;
    console.press("SITE.STR", platform::key::ENTER, "SITE.WND", platform::key::ENTER);
    if (windconv::HORVIK(console) != EXIT_SUCCESS) {
        promise(says_why(console.screen()), "HORVIK failed without saying why");
        promise(!root.has("SITE.WND"), "HORVIK failed and left a wind file");
        return;
    }
    promise(root.has("SITE.WND"), "HORVIK succeeded without a wind file");
    const formats::WindStatistics<float> wind = formats::read_wind_file("SITE.WND");
    // The rules that TRAVEX applies, among them that the wind blows all of the time.
    formats::refuse_bad_wind("SITE.WND", wind);
}

}  // namespace fuzz
