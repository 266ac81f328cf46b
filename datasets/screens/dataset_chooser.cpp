/*
 * Lets the user pick a dataset from a sorted grid of names, one page at a time. `choose_dataset`
 * draws a page and hands control to `move_on_page`, which follows the arrow keys and returns on a
 * key that ends the page. That key is then read from the toolkit's `last_key` to turn the page,
 * select or leave. The fixed parts come from `draw_selection_screen`, which has to run first.
 */
#include "datasets/screens/dataset_chooser.h"

#include <algorithm>
#include <span>
#include <string>

#include "toolkit/frames.h"
#include "toolkit/lines.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

namespace datasets {
namespace {

namespace key = toolkit::key;
using toolkit::FrameKind;
using toolkit::length_of;
using toolkit::print_at;
using toolkit::print_style;

constexpr toolkit::Area NAMES_FRAME{.left = 2, .top = 12, .right = 79, .bottom = 22};
constexpr int ROWS = 9;
constexpr int COLUMNS = 4;
constexpr int PAGE_SIZE = ROWS * COLUMNS;
constexpr int FIRST_NAME_COLUMN = 6;
// The four columns begin at 6, 24, 42 and 60, so the last still ends inside the frame.
constexpr int COLUMN_WIDTH = 18;

using Page = std::span<const dataset_summary_item>;

// Names run down a column before going on to the next: position 10 is in row 14, column 24.
void draw_name(Page page, int position, print_style style) {
    print_at(NAMES_FRAME.top + 1 + position % ROWS, FIRST_NAME_COLUMN + COLUMN_WIDTH * (position / ROWS),
             style, page[position].summary.name.padded());
}

void highlight(Page page, int position) {
    draw_name(page, position, print_style::active);
    const DatasetSummary& summary = page[position].summary;
    print_at(6, 20, print_style::field, summary.name.padded());
    print_at(6, 48, print_style::title, summary.date.padded());
    print_at(8, 20, print_style::field, summary.comments[0].padded());
    print_at(9, 20, print_style::field, summary.comments[1].padded());
    toolkit::hide_cursor();
}

void draw_page(Page page, int index, int pages) {
    toolkit::clear_box_inside(NAMES_FRAME);
    for (int position = 0; position < static_cast<int>(page.size()); ++position) {
        draw_name(page, position, print_style::field);
    }
    const std::string label = " Page " + std::to_string(index + 1) + "/" + std::to_string(pages);
    // Right-aligned to the frame: " Page 1/2" has nine characters and fills columns 71 to 79.
    print_at(NAMES_FRAME.top - 1, NAMES_FRAME.right + 1 - length_of(label), print_style::plain, label);
    toolkit::write_on_line(PAGE_HELP_ROW, print_style::key_help,
                           pages > 1 ? "<PgUp>/<PgDn> Previous/Next Page" : " ");
}

/// Moves the highlight until Enter, Esc, PgUp or PgDn, which stays in `last_key`. Gives its position.
int move_on_page(Page page) {
    int position = 0;
    while (true) {
        highlight(page, position);
        const toolkit::Key pressed = toolkit::get_key();
        if (pressed == key::ENTER || pressed == key::ESC || pressed == key::PAGE_UP ||
            pressed == key::PAGE_DOWN) {
            return position;
        }
        if (toolkit::is_arrow_key(pressed)) {
            // Puts the old name back in its normal style first, or two names would stay
            // highlighted.
            draw_name(page, position, print_style::field);
            // The limit is the last position in use, as the last page may be only partly filled.
            position = toolkit::move_in_grid(position, pressed, static_cast<int>(page.size()) - 1, ROWS);
        } else {
            toolkit::beep();
        }
    }
}

}  // namespace

void draw_selection_screen(std::string_view purpose) {
    toolkit::clear_screen();
    toolkit::draw_screen_box({.left = 1, .top = 1, .right = 80, .bottom = 23}, FrameKind::double_line);
    toolkit::show_status_line(
        "<Esc> Return to MAIN MENU  <\x18><\x19><\x11><\x10> Move  <Enter> Select");  // ↑↓◄►
    const std::string title = "SELECT DATASET TO " + std::string(purpose);
    print_at(3, 39 - length_of(title) / 2, print_style::title, title);
    print_at(6, 10, print_style::plain, "Dataset:");
    print_at(6, 41, print_style::plain, "Date:");
    print_at(8, 9, print_style::plain, "Comments:");
    toolkit::draw_screen_box(NAMES_FRAME, FrameKind::single_line);
}

std::optional<dataset_summary_item> choose_dataset(std::vector<dataset_summary_item> items) {
    // Cut before sorting, so of too many items those that come first in the given order are kept,
    // not the first by name.
    const int count = std::min(static_cast<int>(items.size()), MAX_DATASETS);
    items.resize(count);
    // Stable, so datasets with equal names keep their given order.
    std::ranges::stable_sort(items, {},
                             [](const dataset_summary_item& item) { return item.summary.name.padded(); });

    // Rounds up: 36 names make one page and 37 make two.
    const int pages = (count + PAGE_SIZE - 1) / PAGE_SIZE;
    int index = 0;
    while (true) {
        const int first = index * PAGE_SIZE;
        // With 40 items the second page starts at 36 and holds 4.
        const Page page = Page(items).subspan(first, std::min(PAGE_SIZE, count - first));
        draw_page(page, index, pages);
        const int position = move_on_page(page);
        // No other key may be read between `move_on_page` and this switch, since it would replace
        // `last_key`.
        switch (toolkit::last_key) {
            case key::PAGE_UP: index = toolkit::previous_index_wrapped(index, pages); break;
            case key::PAGE_DOWN: index = toolkit::next_index_wrapped(index, pages); break;
            case key::ENTER: return page[position];
            // Only Esc gets here.
            default: return std::nullopt;
        }
    }
}

}  // namespace datasets
