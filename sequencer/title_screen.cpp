/*
 * Draws a fixed page of title lines over a backdrop, then holds it by alternating short delays
 * with looks at the keyboard, so that a key can cut the wait short.
 */
#include "sequencer/title_screen.h"

#include <chrono>

#include "formats/banner.h"
#include "toolkit/backdrops.h"
#include "toolkit/console.h"
#include "toolkit/keyboard.h"
#include "toolkit/lines.h"

namespace sequencer {
namespace {

using namespace std::chrono_literals;
using namespace toolkit;

constexpr auto TIME_SHOWN = 1s;
constexpr auto TIME_BETWEEN_LOOKS = 20ms;

void draw_title() {
    clear_screen();
    draw_block_backdrop();
    print_line_aligned(8, Align::centered, LineKind::title, formats::PRODUCT_TITLE);
    print_line_aligned(10, Align::centered, LineKind::plain, formats::PRODUCT_VERSION);
    print_line_aligned(12, Align::centered, LineKind::plain, formats::SUITE_TITLE);
    print_line_aligned(16, Align::centered, LineKind::backdrop, "Radiation dose and risk");
    print_line_aligned(17, Align::centered, LineKind::backdrop, "from airborne releases");
    hide_cursor();
}

}  // namespace

void show_title_screen() {
    draw_title();
    // The wait is counted and not measured: 50 steps of 20 ms make up the second. The look comes
    // after each delay, so a typed key waits for about one step.
    for (auto shown = 0ms; shown < TIME_SHOWN; shown += TIME_BETWEEN_LOOKS) {
        console().delay(TIME_BETWEEN_LOOKS);
        if (console().key_waiting()) {
            get_key();
            return;
        }
    }
}

}  // namespace sequencer
