// A STAR file. HORVIK writes a wind file that TRAVEX accepts, or stops on purpose and writes none.
#include <array>
#include <cmath>
#include <numeric>

#include "platform/memory_console.h"
#include "tests/fuzz/batch_programs.h"
#include "tests/fuzz/damage.h"
#include "tests/fuzz/promise.h"
#include "transport/input/checks.h"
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
    transport::check_wind("SITE.WND", wind);
    constexpr double ROUNDING = formats::NUM_DIRECTIONS * 0.0001;
    promise(std::abs(std::accumulate(wind.DIRFRQ.begin(), wind.DIRFRQ.end(), 0.0) - 1) < ROUNDING,
            "the wind does not blow all of the time");
}
