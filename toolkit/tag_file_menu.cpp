/*
 * Marks which of a dataset's result files exist, then lets the user tag them in a framed menu.
 * tagfilemenu sets the exists flags first, because FileMenu reads them to choose its first entry
 * and the entries the pointer can reach. It then draws the frame and hands over to FileMenu, whose
 * loop reads keys until Esc or an accepted G. The flags and tags are written straight into the
 * caller's items.
 */
#include "toolkit/tag_file_menu.h"

#include <algorithm>

#include "toolkit/box_layout.h"
#include "toolkit/console.h"
#include "toolkit/files.h"
#include "toolkit/navigation.h"

namespace toolkit {
namespace {

constexpr std::size_t EXTENSION_LENGTH = 4;

/// Counted from the frame's left side.
constexpr int MARK_COLUMN = 3;
constexpr int POINTER_COLUMN = 5;
constexpr int DESCRIPTION_COLUMN = 7;

// The > after each \x escape also ends it, since a hex escape takes in all hex digits that follow.
constexpr std::string_view HELP = "<Esc> Exit Menu  <\x18><\x19> Move  <Space> Tag/Untag  <G> Go";
constexpr std::string_view HELP_WITHOUT_FILES = "<Esc> Exit Menu";

class FileMenu {
public:
    // The first current item is found as if Home had been pressed at item 0. current_ must stay
    // declared after items_, because this search reads them.
    FileMenu(std::span<output_file_item> items, const Area& frame)
        : items_(items), frame_(frame), current_(item_reached_by(key::HOME, 0)) {}

    void draw() const {
        for (int index = 0; index < count(); ++index) {
            draw_description(index);
            if (items_[index].tagged) {
                draw_mark(index);
            }
        }
        if (current_) {
            draw_pointer(*current_);
        }
        put_status_line(current_ ? HELP : HELP_WITHOUT_FILES);
        hide_cursor();
    }

    std::optional<int> run() {
        for (Key pressed = get_key(); pressed != key::ESC; pressed = get_key()) {
            // G is taken in either case. Without a tag it goes on to the handling of the other
            // keys below.
            if (upper_ascii(pressed) == 'G' && count_tagged(items_) > 0) {
                return current_;
            }
            // The current item is passed by value, so apply can still redraw the old one after it
            // has changed current_. With no current item, apply is skipped and the key just beeps.
            if (!current_ || !apply(pressed, *current_)) {
                beep();
            }
        }
        return std::nullopt;
    }

private:
    int count() const { return static_cast<int>(items_.size()); }

    std::optional<int> item_reached_by(Key pressed, int from) const {
        return next_valid_item(from, count(), pressed, [&](int index) { return items_[index].exists; });
    }

    /// Tells whether the key means anything.
    bool apply(Key pressed, int item) {
        if (pressed == key::SPACE) {
            items_[item].tagged = !items_[item].tagged;
            draw_mark(item);
            return true;
        }
        const std::optional<int> next = item_reached_by(pressed, item);
        if (next) {
            current_ = next;
            // current_ has already changed, so the same drawing code takes the highlight and
            // pointer from the old item and gives them to the new one.
            for (const int index : {item, *next}) {
                draw_description(index);
                draw_pointer(index);
            }
        }
        return next.has_value();
    }

    // The frame's top edge takes one row: with top 5, item 0 stands in row 6.
    int row_of(int index) const { return frame_.top + 1 + index; }

    print_style style_of(int index) const {
        if (!items_[index].exists) {
            return print_style::disabled;
        }
        return index == current_ ? print_style::box_highlight : print_style::box_text;
    }

    void draw_description(int index) const {
        print_at(row_of(index), frame_.left + DESCRIPTION_COLUMN, style_of(index), items_[index].description);
    }

    void draw_pointer(int index) const {
        print_at(row_of(index), frame_.left + POINTER_COLUMN, style_of(index),
                 index == current_ ? glyph::POINTER : ' ');
    }

    void draw_mark(int index) const {
        print_at(row_of(index), frame_.left + MARK_COLUMN, print_style::box_highlight,
                 items_[index].tagged ? '*' : ' ');
    }

    std::span<output_file_item> items_;
    Area frame_;
    std::optional<int> current_;  ///< nothing when no file exists
};

void show_does_not_fit() {
    show_notice(
        {
            {3, 6, "Error in 'tagfilemenu'", print_style::notice},
            {4, 4, "Menu cannot fit on screen.", print_style::notice},
            {5, 6, "Please press a key..."},
        },
        {1, 1, 32, 8});
}

}  // namespace

std::string output_file_name(std::string_view file_name, const output_file_item& item) {
    // "RUN1.INP" with ".OUT" gives "RUN1.OUT". A name shorter than four characters is dropped
    // whole, which leaves just the extension.
    file_name.remove_suffix(std::min(file_name.size(), EXTENSION_LENGTH));
    return std::string(file_name).append(item.extension);
}

void mark_existing_files(std::string_view file_name, std::span<output_file_item> items) {
    for (output_file_item& item : items) {
        item.exists = file_exists(output_file_name(file_name, item));
    }
}

int count_existing(Table<output_file_item> items) {
    return static_cast<int>(std::ranges::count(items, true, &output_file_item::exists));
}

int count_tagged(Table<output_file_item> items) {
    return static_cast<int>(std::ranges::count(items, true, &output_file_item::tagged));
}

std::optional<int> tagfilemenu(std::string_view file_name, std::span<output_file_item> items, int top,
                               int left, FrameKind frame_kind) {
    mark_existing_files(file_name, items);
    // The first description sets the width for the whole menu. An empty table must not reach
    // front().
    const int width = items.empty() ? 0 : length_of(items.front().description);
    // Three items at top 5 give a frame from row 5 to row 9, with the items in rows 6 to 8.
    const Area frame{left + 1, top, left + 1 + DESCRIPTION_COLUMN + width + BOX_PADDING,
                     top + static_cast<int>(items.size()) + 1};
    if (!fits(frame)) {
        show_does_not_fit();
        return std::nullopt;
    }
    const SavedScreen saved;
    if (frame_kind != FrameKind::none) {
        draw_menu_panel(frame, frame_kind);
    }
    FileMenu menu(items, frame);
    menu.draw();
    flush_keyboard();
    return menu.run();
}

}  // namespace toolkit
