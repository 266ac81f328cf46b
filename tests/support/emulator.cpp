/*
 * Turns the bytes a program writes to its terminal into a screen that tests can question. feed()
 * hands them to libvterm, which keeps the cells, the cursor position and the pen; callbacks record
 * what it only announces, namely the cursor's visibility and shape and the bell. The queries read
 * that state and convert it to PC terms, such as attribute numbers and cursor shapes. They show
 * only what has been fed so far.
 */
#include "tests/support/emulator.h"

#include <vterm.h>

#include <array>

namespace test_support {
namespace {

// A character takes up to four bytes in UTF-8, and a cell can hold several, a base character and
// its combining marks.
constexpr int MAX_BYTES_PER_CELL = 4 * VTERM_MAX_CHARS_PER_CELL;

/// The PC's number for each of ANSI's black, red, green, yellow, blue, magenta, cyan and white.
constexpr std::array PC_COLOURS = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

bool is_default(const VTermColor& colour) {
    return (colour.type & VTERM_COLOR_DEFAULT_MASK) != 0;
}

VTermScreenCell cell_at(VTerm* terminal, platform::Position position) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(vterm_obtain_screen(terminal), {position.row, position.column}, &cell);
    return cell;
}

platform::WindowSize size_of(const VTerm* terminal) {
    platform::WindowSize size;
    vterm_get_size(terminal, &size.rows, &size.columns);
    return size;
}

}  // namespace

// libvterm keeps the pointers to the callbacks and to this object, so the table is static and the
// emulator must stay at its address. The reset comes last because it announces the initial cursor
// properties, which the callbacks are then in place to record.
Emulator::Emulator(platform::WindowSize size) : terminal_(vterm_new(size.rows, size.columns), vterm_free) {
    static const VTermScreenCallbacks CALLBACKS = {
        .settermprop =
            [](VTermProp property, VTermValue* value, void* self) {
                if (property == VTERM_PROP_CURSORVISIBLE) {
                    static_cast<Emulator*>(self)->cursor_visible_ = value->boolean != 0;
                } else if (property == VTERM_PROP_CURSORSHAPE) {
                    static_cast<Emulator*>(self)->cursor_is_block_ =
                        value->number == VTERM_PROP_CURSORSHAPE_BLOCK;
                }
                // Tells libvterm that the property is accepted; after 0 it would not apply the
                // change itself.
                return 1;
            },
        .bell = [](void* self) { return ++static_cast<Emulator*>(self)->bells_; },
    };
    vterm_set_utf8(terminal_.get(), 1);
    VTermScreen* screen = vterm_obtain_screen(terminal_.get());
    vterm_screen_set_callbacks(screen, &CALLBACKS, this);
    vterm_screen_reset(screen, 1);
}

void Emulator::feed(std::string_view bytes) {
    vterm_input_write(terminal_.get(), bytes.data(), bytes.size());
}

void Emulator::resize(platform::WindowSize size) {
    vterm_set_size(terminal_.get(), size.rows, size.columns);
}

std::string Emulator::row(int index) const {
    const int columns = size_of(terminal_.get()).columns;
    // Sized for the worst case and filled with blanks. What the text does not reach stays blank
    // and is trimmed below; for an empty row npos + 1 is 0, which gives an empty string.
    std::string text(columns * MAX_BYTES_PER_CELL, ' ');
    vterm_screen_get_text(vterm_obtain_screen(terminal_.get()), text.data(), text.size(),
                          {index, index + 1, 0, columns});
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string Emulator::text() const {
    std::string text;
    for (int index = 0; index < size_of(terminal_.get()).rows; ++index) {
        text += row(index) + '\n';
    }
    return text;
}

// Collects the matching cells row by row with nothing between them, so pieces from different
// places on the screen run together. Only the length libvterm returns is appended, so an empty
// cell adds no null bytes.
std::string Emulator::text_in(platform::Attribute colours) const {
    const platform::WindowSize size = size_of(terminal_.get());
    std::string text;
    for (int row = 0; row < size.rows; ++row) {
        for (int column = 0; column < size.columns; ++column) {
            if (attribute({row, column}) == colours) {
                std::array<char, MAX_BYTES_PER_CELL> bytes{};
                text.append(bytes.data(),
                            vterm_screen_get_text(vterm_obtain_screen(terminal_.get()), bytes.data(),
                                                  bytes.size(), {row, row + 1, column, column + 1}));
            }
        }
    }
    return text;
}

std::optional<platform::Attribute> Emulator::attribute(platform::Position position) const {
    const VTermScreenCell cell = cell_at(terminal_.get(), position);
    // Default colours have no PC number, and such a cell matches no attribute in text_in().
    if (is_default(cell.fg) || is_default(cell.bg)) {
        return std::nullopt;
    }
    // White on blue is ANSI 7 on 4, which is PC 7 on 1: 7 + 16 * 1 = 23, or 151 when it blinks. A
    // colour index above 15 makes at() throw.
    return PC_COLOURS.at(cell.fg.indexed.idx) + 16 * PC_COLOURS.at(cell.bg.indexed.idx) +
           128 * cell.attrs.blink;
}

platform::Position Emulator::cursor() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(terminal_.get()), &position);
    return {position.row, position.col};
}

// A hidden cursor has no shape, whatever was set last; any visible shape other than a block counts
// as an underline.
platform::CursorShape Emulator::cursor_shape() const {
    if (!cursor_visible_) {
        return platform::CursorShape::none;
    }
    return cursor_is_block_ ? platform::CursorShape::block : platform::CursorShape::underline;
}

// Asks about the pen, which colours the text still to come, and not about the cells already on the
// screen.
bool Emulator::writes_in_default_colours() const {
    const auto pen = [this](VTermAttr attribute) {
        VTermValue value{};
        vterm_state_get_penattr(vterm_obtain_state(terminal_.get()), attribute, &value);
        return value;
    };
    return is_default(pen(VTERM_ATTR_FOREGROUND).color) && is_default(pen(VTERM_ATTR_BACKGROUND).color) &&
           pen(VTERM_ATTR_BLINK).boolean == 0;
}

}  // namespace test_support
