// A STAR file. HORVIK writes a wind file that TRAVEX accepts, or stops on purpose and writes none.
#include <array>

#include "formats/wind_rules.h"
#include "platform/memory_console.h"
#include "tests/fuzz/batch_programs.h"
#include "tests/fuzz/damage.h"
#include "tests/fuzz/promise.h"
#include "windconv/converter.h"

void fuzz::try_input(Choices& choices) {
    const test_support::ScratchRoot root;
    std::filesystem::copy(test_support::source_path("library/GREENSBO.STR"), root.path() / "SITE.STR");
    damage(root, std::array{Victim{"SITE.STR", 7}}, choices);

    platform::MemoryConsole console;
    console.press("SITE.STR", platform::key::ENTER, "SITE.WND", platform::key::ENTER);
    try {
        windconv::HORVIK(console);
    } catch (const std::exception& failure) {
        check_failure(failure);
        promise(!root.has("SITE.WND"), "HORVIK failed and left a wind file");
        return;
    }
    const formats::WindStatistics<float> wind = formats::read_wind_file("SITE.WND");
    // The rules that TRAVEX applies, among them that the wind blows all of the time.
    formats::refuse_bad_wind("SITE.WND", wind);
}
