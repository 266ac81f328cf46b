#include "toolkit/listbox.h"

#include <algorithm>
#include <vector>

#include "platform/ascii.h"
#include "toolkit/box_layout.h"
#include "toolkit/console.h"
#include "toolkit/error_boxes.h"
#include "toolkit/navigation.h"

namespace toolkit {
namespace {

constexpr std::string_view LIST_HELP =
    "<Esc> Exit Menu  <\x18><\x19><PgUp><PgDn> Move  <letter> Search  <Enter> Select";

/// The part of the sorted entries that is in view. It wraps from the last entry to the first.
class Window {
public:
    Window(int count, int visible) : count_(count), rows_(std::min(count, visible)) {}

    int rows() const { return rows_; }
    int entry_on(int row) const { return (first_ + row) % count_; }
    int current() const { return entry_on(cursor_); }

    void start_at(int entry) {
        first_ = entry;
        cursor_ = 0;
    }

    /// Tells whether the key is one that moves.
    bool move(Key pressed) {
        switch (pressed) {
            case key::UP: move_up(); break;
            case key::DOWN: move_down(); break;
            // When all entries are in view, a page is a full turn.
            case key::PAGE_UP: start_at(entry_on(count_ - rows_)); break;
            case key::PAGE_DOWN: start_at(entry_on(rows_)); break;
            case key::HOME: cursor_ = 0; break;
            case key::END: cursor_ = rows_ - 1; break;
            default: return false;
        }
        if (current() == 0) {
            start_at(0);
        }
        return true;
    }

private:
    bool scrolls() const { return count_ > rows_; }

    void move_up() {
        if (cursor_ > 0 || !scrolls()) {
            cursor_ = previous_index_wrapped(cursor_, rows_);
        } else if (first_ > 0) {
            --first_;
        } else {
            first_ = count_ - rows_;
            cursor_ = rows_ - 1;
        }
    }

    void move_down() {
        if (cursor_ < rows_ - 1 || !scrolls()) {
            cursor_ = next_index_wrapped(cursor_, rows_);
        } else {
            first_ = entry_on(1);
        }
    }

    int count_;
    int rows_;
    int first_ = 0;   ///< the entry on the top row
    int cursor_ = 0;  ///< the row of the current entry
};

void draw_list_window(Table<ListEntry> sorted, const Window& window, const Area& frame) {
    for (int row = 0; row < window.rows(); ++row) {
        const int entry = window.entry_on(row);
        print_at(frame.top + 1 + row, frame.left + 1,
                 entry == window.current() ? print_style::selection_bar : print_style::box_text,
                 *sorted[entry]);
    }
}

/// Null after Esc.
ListEntry choose(Table<ListEntry> sorted, const ListBox& box, const Area& frame) {
    Window window(sorted.count(), box.visible);
    while (true) {
        draw_list_window(sorted, window, frame);
        box.echo.show(*sorted[window.current()]);
        hide_cursor();
        flush_keyboard();
        const Key pressed = get_key();
        if (pressed == key::ENTER) {
            return sorted[window.current()];
        }
        if (pressed == key::ESC) {
            return nullptr;
        }
        if (is_ascii_key(pressed) && platform::is_letter(static_cast<char>(pressed))) {
            window.start_at(find_by_first_letter(window.current(), static_cast<char>(pressed), sorted));
        } else if (!window.move(pressed)) {
            beep();
        }
    }
}

void draw_panel(const Area& frame) {
    draw_menu_panel(frame, FrameKind::double_line);
    for (const int column : {frame.left - 1, frame.right + 1}) {
        set_area_attribute({column, frame.top, column, frame.bottom},
                           attribute_of(print_style::box_highlight));
    }
    put_status_line(LIST_HELP);
}

}  // namespace

std::optional<int> listbox(Table<std::string> entries, const ListBox& box) {
    std::vector<ListEntry> sorted;
    if (entries.empty() || !guard_memory("'copy' in 'listbox'", [&] { sorted.resize(entries.size()); })) {
        return std::nullopt;
    }
    // The entries must be on the screen; the frame's right side may be lost.
    const Area frame = frame_around(box.top, box.left + 1, box.visible, length_of(entries.front()), 0);
    if (box.visible < 1 || frame.bottom >= STATUS_ROW || frame.right - 1 > SCREEN_COLUMNS) {
        beep();
        put_status_line("Error -- cannot display entire list box to the screen...");
        hide_cursor();
        return std::nullopt;
    }
    std::ranges::transform(entries, sorted.begin(), [](const std::string& entry) { return &entry; });
    shell_sort_pointers(
        sorted, [](ListEntry a, ListEntry b) { return a->compare(*b); }, swap_far_pointers);

    const SavedScreen saved;
    const platform::Position cursor = console().cursor;
    draw_panel(frame);
    const ListEntry chosen = choose(sorted, box, frame);
    console().cursor = cursor;
    if (chosen == nullptr) {
        return std::nullopt;
    }
    return static_cast<int>(chosen - entries.data());
}

void shell_sort_pointers(std::span<ListEntry> entries, int (*compare)(ListEntry, ListEntry),
                         void (*swap)(ListEntry&, ListEntry&)) {
    const int count = static_cast<int>(entries.size());
    for (int gap = count / 2; gap > 0; gap /= 2) {
        for (int i = gap; i < count; ++i) {
            for (int j = i - gap; j >= 0 && compare(entries[j], entries[j + gap]) > 0; j -= gap) {
                swap(entries[j], entries[j + gap]);
            }
        }
    }
}

int find_by_first_letter(int current, char letter, Table<ListEntry> entries) {
    const auto begins_with_letter = [&](int index) {
        return platform::to_upper((*entries[index])[0]) == platform::to_upper(letter);
    };
    return next_valid_item(current, entries.count(), key::DOWN, begins_with_letter).value_or(current);
}

}  // namespace toolkit
