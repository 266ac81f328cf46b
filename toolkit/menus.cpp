/*
 * Draws vertical menus and runs the key loop that picks a choice. A menu works out its frame,
 * gives up with a notice if that does not fit, saves the screen, draws its box and ends in
 * `choose`, which moves the highlight until Enter or Esc. Callers count choices among the
 * selectable items, while drawing and moving use indices into the whole table; `item_of_choice`
 * and `choice_of_item` translate at the two ends of `choose`. How an item gains or loses its
 * highlight comes in as the callable `mark`.
 */
#include "toolkit/menus.h"

#include <algorithm>

#include "toolkit/box_layout.h"
#include "toolkit/console.h"
#include "toolkit/keyboard.h"
#include "toolkit/navigation.h"

namespace toolkit {
namespace {

constexpr std::string_view MENU_HELP = "<Esc> Exit Menu  <\x18><\x19> Move  <Enter> Select";

/// The index in the table of that choice, or of the first one if there is no such choice.
std::optional<int> item_of_choice(Table<menu_item> items, int choice) {
    // `choice` counts down at each selectable item. With an unselectable heading before A and B,
    // choice 1 passes A, reaches 0 and stops at B, index 2; choice 5 runs off the end and gives A,
    // index 1. Nothing comes back if no item is selectable.
    std::optional<int> first;
    for (int index = 0; index < items.count(); ++index) {
        if (items[index].selectable) {
            if (choice-- == 0) {
                return index;
            }
            first = first.value_or(index);
        }
    }
    return first;
}

// The inverse of `item_of_choice`: since choices count from 0, the number of selectable items
// before `index` is its choice.
int choice_of_item(Table<menu_item> items, int index) {
    return static_cast<int>(std::ranges::count(items.first(index), true, &menu_item::selectable));
}

/// Moves among the choices until Enter or Esc. `mark(index, is_current)` draws an item that gains or
/// loses the highlight.
template <typename Mark>
std::optional<int> choose(Table<menu_item> items, int start, Mark mark) {
    const auto is_selectable = [&](int index) { return items[index].selectable; };
    std::optional<int> current = item_of_choice(items, start);
    if (!current) {
        return std::nullopt;
    }
    mark(*current, true);
    hide_cursor();
    for (Key pressed = get_key(); pressed != key::ESC; pressed = get_key()) {
        if (pressed == key::ENTER) {
            return choice_of_item(items, *current);
        }
        if (const auto next = next_valid_item(*current, items.count(), pressed, is_selectable)) {
            // The old item loses its highlight before the new one gains it: a lone selectable item
            // wraps round to itself and would otherwise end up unmarked.
            mark(*current, false);
            current = next;
            mark(*current, true);
        } else {
            beep();
        }
    }
    return std::nullopt;
}

/// What sets one menu with a highlight bar apart from another.
struct BarLayout {
    Area frame;
    // Must be the padding the frame was measured with, or the texts would not line up with it.
    int padding;
    bool title;
    print_style bar_style;
};

std::optional<int> choose_with_bar(Table<menu_item> items, const BarLayout& layout, const Echo& echo,
                                   int start) {
    const auto mark = [&](int index, bool is_current) {
        const menu_item& item = items[index];
        // A title pushes the later items down past its separator: with the frame's top at 5, item
        // 0 stands in row 6, the separator in row 7 and item 1 in row 8.
        const int row = layout.frame.top + 1 + index + (layout.title && index > 0 ? 1 : 0);
        if (is_current) {
            echo.show(item.text);
        }
        print_at(row, aligned_column(item, layout.frame, layout.padding),
                 is_current ? layout.bar_style : item.style, item.text);
    };
    for (int index = 0; index < items.count(); ++index) {
        mark(index, false);
    }
    clear_area(STATUS_LINE);
    put_status_line(MENU_HELP);
    return choose(items, start, mark);
}

void draw_title_separator(const Area& frame, FrameKind kind) {
    const LineGlyphs& line = glyphs_of(kind);
    const Attribute attribute = attribute_of(print_style::box_highlight);
    const int row = frame.top + 2;
    // The line covers both frame columns too, so the tees have to be put in after it.
    fill_area({frame.left, row, frame.right, row}, {line.horizontal, attribute});
    put_cell(row, frame.left, {line.left_tee, attribute});
    put_cell(row, frame.right, {line.right_tee, attribute});
}

}  // namespace

void Echo::show(std::string_view text) const {
    if (row != 0 && column != 0) {
        print_at(row, column, print_style::active, text);
    }
}

std::optional<int> highlight_menu(Table<menu_item> items, const MenuBox& box, int start) {
    // The separator takes a row of its own: four items with a title need five.
    const int rows = items.count() + (box.title ? 1 : 0);
    const Area frame = frame_around(box.top, box.left + 1, rows, table_width(items), 0);
    if (!fits(frame)) {
        show_box_cannot_be_drawn();
        return std::nullopt;
    }
    const SavedScreen saved;
    draw_menu_panel(frame, box.frame_kind);
    if (box.title) {
        draw_title_separator(frame, box.frame_kind);
    }
    // Keys typed before the menu was visible must not choose from it.
    flush_keyboard();
    return choose_with_bar(items, {frame, 0, box.title, print_style::selection_bar}, box.echo, start);
}

std::optional<int> point_menu(Table<menu_item> items, const MenuBox& box, int start) {
    const int pointer_column = box.left + 4;
    const int text_column = box.left + 6;
    const int first_row = box.top + 2;
    // With `left` at 1 and texts 10 wide, the frame starts in column 2, the pointer stands in 5,
    // the texts fill 7 to 16 and the frame ends in 20. One row stays blank above the items and one
    // below.
    const Area frame{box.left + 1, box.top, text_column + table_width(items) + 3,
                     first_row + items.count() + 1};
    if (!fits(frame)) {
        show_box_cannot_be_drawn();
        return std::nullopt;
    }
    const SavedScreen saved;
    draw_menu_panel(frame, box.frame_kind);
    for (int index = 0; index < items.count(); ++index) {
        print_at(first_row + index, text_column, items[index].style, items[index].text);
    }
    flush_keyboard();
    return choose(items, start, [&](int index, bool is_current) {
        const int row = first_row + index;
        if (is_current) {
            print_at(row, pointer_column, print_style::box_highlight, glyph::POINTER);
            print_at(row, text_column, print_style::box_highlight, items[index].text);
        } else {
            print_at(row, pointer_column, print_style::box_text, ' ');
            print_at(row, text_column, items[index].style, items[index].text);
        }
    });
}

std::optional<int> highlight_message(Table<menu_item> items, const MenuBox& box, int start) {
    const Area frame = frame_around(box.top, box.left, items.count(), table_width(items), BOX_PADDING);
    if (!fits(frame)) {
        show_box_cannot_be_drawn();
        return std::nullopt;
    }
    const SavedScreen saved;
    clear_area(frame);
    if (box.frame_kind != FrameKind::none) {
        draw_screen_box(frame, box.frame_kind);
    }
    return choose_with_bar(items, {frame, BOX_PADDING, false, print_style::active}, box.echo, start);
}

}  // namespace toolkit
