/*
 * Shows names in a grid of columns, each with a mark in brackets, and changes the marks from the
 * keyboard. The TagMenu constructor derives the layout from the number of items and the first
 * name, and do_tag_menu tests that layout before the loop starts. Each round draws all items,
 * reads one key and applies it, so apply changes the state and leaves redrawing to the next round.
 * The tags live in the caller's items and are counted afresh when the number is needed.
 */
#include "toolkit/tag_menu.h"

#include <algorithm>
#include <utility>

#include "platform/ascii.h"
#include "toolkit/console.h"
#include "toolkit/frames.h"
#include "toolkit/lines.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"
#include "toolkit/text_items.h"

namespace toolkit {
namespace {

// With 18 rows and a top of 1 the frame ends in row 1 + 4 + 17 + 2 = 24.
constexpr int MAX_ROWS = 18;
constexpr int MAX_WIDTH = 78;

/// Where the first name stands, counted from the frame's corner.
constexpr int FIRST_ROW = 4;
constexpr int FIRST_COLUMN = 7;
/// The columns between two names, which end in the "[*]" of the second.
constexpr int GAP = 5;

constexpr std::string_view HELP =
    "Cursor Keys - move, <Space> - tag/untag, <Delete> - untag all, <Esc> - exit";
constexpr std::string_view LIMIT_REACHED = "Maximum number of items have been tagged.  <any key> - continue";

class TagMenu {
public:
    // The items must not be empty, since front() is read. Members are set in the order of their
    // declaration, and frame_ has to come after rows_ and name_width_, which column_of and row_of
    // use. Ten items in 3 columns give 9 / 3 + 1 = 4 rows. Five items in 4 columns give 2 rows and
    // fill just 3 columns, so the right edge is taken from the last item and not from box.columns.
    TagMenu(std::span<tag_item> items, const TagMenuBox& box)
        : items_(items),
          box_(box),
          last_(static_cast<int>(items.size()) - 1),
          rows_(last_ / std::max(box.columns, 1) + 1),
          name_width_(length_of(items.front().name)),
          frame_{box.left, box.top, column_of(last_) + name_width_ + 3, row_of(rows_ - 1) + 2} {}

    bool fits() const { return frame_.right - frame_.left <= MAX_WIDTH && rows_ <= MAX_ROWS; }

    void draw_frame() const {
        clear_area(frame_);
        draw_screen_box(frame_, FrameKind::double_line);
        const int width = frame_.right - frame_.left;
        const std::string_view title = box_.title.substr(0, width);
        // A frame from column 1 to 41 has width 40, so a title of 10 characters starts at 1 + 31 /
        // 2 = 16.
        print_at(frame_.top + 2, frame_.left + (width + 1 - length_of(title)) / 2, print_style::plain, title);
    }

    int run() {
        while (true) {
            for (int index = 0; index <= last_; ++index) {
                draw_item(index);
            }
            // Put back in each round, since toggle may have left LIMIT_REACHED there.
            show_status_line(HELP);
            const Key pressed = get_key();
            if (pressed == key::ESC) {
                return count_tagged();
            }
            apply(pressed);
        }
    }

private:
    // Items run down a column first: with 4 rows, item 9 stands in the second row of the third
    // column.
    int row_of(int index) const { return box_.top + FIRST_ROW + index % rows_; }
    int column_of(int index) const {
        return box_.left + FIRST_COLUMN + (name_width_ + GAP) * (index / rows_);
    }
    int count_tagged() const { return static_cast<int>(std::ranges::count(items_, true, &tag_item::tagged)); }

    void draw_item(int index) const {
        const tag_item& item = items_[index];
        const int row = row_of(index);
        const int column = column_of(index);
        print_at(row, column - 3, print_style::title, "[ ]");
        // Drawn after the brackets, whose middle blank would wipe it out.
        print_at(row, column - 2, item.tagged ? print_style::tag_mark : print_style::plain,
                 item.tagged ? '*' : ' ');
        print_at(row, column, index == current_ ? print_style::active : print_style::plain, item.name);
    }

    void apply(Key pressed) {
        if (is_arrow_key(pressed) || pressed == key::ENTER) {
            current_ = move_in_grid(current_, pressed == key::ENTER ? key::DOWN : pressed, last_, rows_);
        } else if (pressed == key::SPACE) {
            toggle(items_[current_]);
        } else if (pressed == key::DELETE) {
            for (tag_item& item : items_) {
                item.tagged = false;
            }
        } else {
            beep();
        }
    }

    void toggle(tag_item& item) const {
        // Untagging is allowed even at the limit. Tags that the items came with count towards it
        // too.
        if (item.tagged || box_.max_tagged == 0 || count_tagged() < box_.max_tagged) {
            item.tagged = !item.tagged;
            return;
        }
        beep();
        put_status_line(LIMIT_REACHED);
        // This key only ends the message and is not applied to the menu.
        get_key();
    }

    std::span<tag_item> items_;
    TagMenuBox box_;
    int last_;
    int rows_;
    int name_width_;
    Area frame_;
    int current_ = 0;
};

}  // namespace

std::optional<int> do_tag_menu(std::span<tag_item> items, const TagMenuBox& box) {
    if (items.empty()) {
        return 0;
    }
    TagMenu menu(items, box);
    if (!menu.fits()) {
        menu.draw_frame();
        beep();
        tag_menu_warning(items.front().name);
        return std::nullopt;
    }
    const SavedScreen saved;
    menu.draw_frame();
    return menu.run();
}

void tag_menu_warning(std::string_view name) {
    constexpr Area FRAME{1, 1, 31, 12};
    name = platform::without_trailing_blanks(name);
    // The text items hold views, so this string must live until they are drawn.
    const std::string quoted = '"' + std::string(name) + '"';

    const SavedScreen saved;
    clear_area(FRAME);
    draw_box(FRAME, Color::light_red, scheme.screen_background, FrameKind::double_line);
    // A name of 9 characters starts at (31 - 9) / 2 = 11 and with its quotes ends at 21, the
    // middle of columns 1 to 31.
    draw_text_items({
        {3, 12, "WARNING!!", print_style::notice},
        {5, 5, "Cannot do tag menu with"},
        {6, (FRAME.right - length_of(name)) / 2, quoted, print_style::title},
        {7, 6, "as the first element."},
        {9, 6, "Please press any key"},
        {10, 9, "to continue..."},
    });
    get_key();
}

}  // namespace toolkit
