/*
 * Lets the user type into one field of the screen. Each read function builds a Field, which pads
 * the caller's string in place, and then takes keys until one leads out or the last column is
 * filled. All but read_date share the loop in edit, which hands each key that stays inside to an
 * apply function and redraws. A position equal to the width is the sign of a full field. Words and
 * numbers are closed up to the left afterwards, and numbers are then checked and edited again
 * until they pass.
 */
#include "toolkit/editors.h"

#include <algorithm>

#include "platform/ascii.h"
#include "toolkit/console.h"
#include "toolkit/error_boxes.h"
#include "toolkit/lines.h"
#include "toolkit/number_boxes.h"
#include "toolkit/number_syntax.h"
#include "toolkit/text.h"

namespace toolkit {
namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view SIGNED_DIGITS = "0123456789+-";
constexpr std::string_view REAL_CHARACTERS = "0123456789Ee+-.";
constexpr std::string_view DATE_CHARACTERS = "0123456789/";
constexpr std::string_view LETTERS_AND_DIGITS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool is_in(Key pressed, std::string_view characters) {
    return is_ascii_key(pressed) && char_in_set(static_cast<char>(pressed), characters);
}

/// A text on the screen, and the cursor's position in it.
struct Field {
    // At least one column wide, so that last() is never negative and run_insert_mode has a
    // character to drop. `text` is a reference: the caller's string changes with the edit.
    Field(int at_row, int at_column, int columns, std::string& edited)
        : row(at_row), column(at_column), width(std::max(columns, 1)), text(edited) {
        pad_string(text, ' ', width);
    }

    int last() const { return width - 1; }
    void show() const { print_at(row, column, print_style::field, text); }
    void show_cursor() const { place_cursor(row, column + position); }

    /// Behind the last character, or on it in a full field.
    int end_position() const { return std::min(length_of(platform::without_trailing_blanks(text)), last()); }

    /// Whether the key leads out of the field. Left and Right do so only at its edges.
    bool is_left_by(Key pressed) const {
        // With width 5, Right moves on from positions 0 to 3 and leaves from 4; Left leaves from 0
        // alone. So the apply functions can step left on that key without a check.
        switch (pressed) {
            case key::LEFT: return position == 0;
            case key::RIGHT: return position == last();
            default: return is_navigation_key(pressed);
        }
    }

    const int row;
    const int column;
    const int width;
    std::string& text;
    int position = 0;
};

/// Hands every key to `apply`, from the first column on, until one leads out or the field is full.
template <typename Apply>
Key edit(Field& field, Apply apply) {
    field.position = 0;
    field.show_cursor();
    while (true) {
        const Key pressed = get_key();
        // Asked before the key is applied, because applying moves the position: a Right that
        // arrives in the last column must stay there, and only the next one leaves.
        const bool leaves = field.is_left_by(pressed);
        if (!leaves) {
            apply(pressed);
        }
        field.show();
        field.show_cursor();
        // The key just applied has moved the position past the last column. The caller gets that
        // key itself, while last_key says Enter.
        if (field.position >= field.width) {
            last_key = key::ENTER;
            return pressed;
        }
        if (leaves) {
            return pressed;
        }
    }
}

// Shifts the rest of the text to the right for each character typed. Until Insert is pressed
// again, every other key is either inserted or refused with a beep, Esc and the arrows too.
void run_insert_mode(Field& field, std::string_view valid_characters) {
    const platform::Screen before = console().screen();
    show_status_line("Insert mode enabled - Press <Insert> to disable");
    for (Key pressed = get_key(); pressed != key::INSERT; pressed = get_key()) {
        if (!is_in(pressed, valid_characters)) {
            beep();
            continue;
        }
        // Dropping the last character first keeps the text as long as it was: in width 5, x typed
        // at position 1 into abcde gives axbcd.
        field.text.pop_back();
        field.text.insert(field.position, 1, static_cast<char>(pressed));
        field.position = std::min(field.position + 1, field.last());
        field.show();
        field.show_cursor();
    }
    // Puts back the status line's row alone; restoring all of `before` would wipe the characters
    // just typed from the screen.
    for (platform::Position cell{STATUS_ROW - 1, 0}; cell.column < SCREEN_COLUMNS; ++cell.column) {
        console().screen().put(cell, before.at(cell));
    }
}

void apply_text_key(Field& field, Key pressed, std::string_view valid_characters) {
    switch (pressed) {
        case key::BACKSPACE:
            if (field.position > 0) {
                delete_char_at(field.text, --field.position);
            } else {
                beep();
            }
            break;
        case key::DELETE: delete_char_at(field.text, field.position); break;
        case key::HOME: field.position = 0; break;
        case key::END:
            // In a blank field End leaves the cursor where it is; end_position would send it to
            // the first column.
            field.position = only_spaces(field.text) ? field.position : field.end_position();
            break;
        case key::LEFT: --field.position; break;
        case key::RIGHT: ++field.position; break;
        case key::ALT_D:
            overwrite_chars(field.text, ' ');
            field.position = 0;
            break;
        case key::INSERT: run_insert_mode(field, valid_characters); break;
        default:
            // A blank is taken even where valid_characters lacks it; edit_word closes such gaps
            // afterwards.
            if (pressed == key::SPACE || is_in(pressed, valid_characters)) {
                field.text[field.position++] = static_cast<char>(pressed);
            } else {
                beep();
            }
    }
}

Key edit_text(Field& field, std::string_view valid_characters) {
    return edit(field, [&](Key pressed) { apply_text_key(field, pressed, valid_characters); });
}

/// Edits, then closes the characters up to the left.
Key edit_word(Field& field, std::string_view valid_characters) {
    const Key ended_by = edit_text(field, valid_characters);
    squeeze_blanks(field.text);
    field.show();
    return ended_by;
}

/// Gives a blank text or a number its decimal point, and tells whether the field then holds a real number.
bool complete_real(Field& field) {
    if (!only_spaces(field.text) && !is_real_text(field.text)) {
        return false;
    }
    if (!has_decimal_point(field.text)) {
        insert_decimal_point(field.text, field.width);
        field.show();
    }
    return has_decimal_point(field.text);
}

// Moves one column, and once more if that lands on a dash. In 12-34 a digit typed at position 1
// leads to 3, and Backspace from 3 leads back to 1. A dash in the first column holds the cursor
// there, and stepping right over one in the last column reaches the width, which ends the edit.
void step_over_dash(Field& field, int step) {
    field.position += step;
    if (field.position < field.width && field.text[field.position] == '-') {
        field.position = std::max(field.position + step, 0);
    }
}

void apply_dash_key(Field& field, Key pressed, std::string_view only_dashes) {
    if (is_in(pressed, DIGITS)) {
        field.text[field.position] = static_cast<char>(pressed);
        step_over_dash(field, 1);
    } else if (pressed == key::RIGHT) {
        step_over_dash(field, 1);
    } else if (pressed == key::BACKSPACE && field.position > 0) {
        step_over_dash(field, -1);
    } else if (pressed == key::LEFT) {
        // Unlike Backspace, Left does not cross a dash in the first two columns.
        if (field.text[field.position - 1] != '-' || field.position > 2) {
            step_over_dash(field, -1);
        }
    } else if (pressed == key::HOME) {
        field.position = 0;
    } else if (pressed == key::END) {
        field.position = field.end_position();
    } else if (pressed == key::ALT_D) {
        field.text = only_dashes;
        field.position = 0;
    } else {
        beep();
    }
}

/// Only what is typed is drawn, so the rest of a date keeps the colours in which its form shows it.
void apply_date_key(Field& field, Key pressed) {
    const auto put = [&](int position, char character) {
        field.text[position] = character;
        print_in_text_colors(field.row, field.column + position, {&character, 1});
    };
    if (is_in(pressed, DATE_CHARACTERS)) {
        put(field.position++, static_cast<char>(pressed));
    } else if (pressed == key::BACKSPACE && field.position > 0) {
        put(--field.position, ' ');
    } else if (pressed == key::DELETE) {
        overwrite_chars(field.text, ' ');
        field.show();
        field.position = 0;
    } else {
        beep();
    }
}

}  // namespace

Key read_field(int row, int column, int width, std::string_view valid_characters, std::string& text) {
    Field field(row, column, width, text);
    return edit_text(field, valid_characters);
}

Key read_alphanumeric(int row, int column, int width, std::string& text) {
    Field field(row, column, width, text);
    return edit_word(field, LETTERS_AND_DIGITS);
}

Key read_integer(int row, int column, std::string& text, int width, Sign sign) {
    Field field(row, column, width, text);
    while (true) {
        // The same Field serves every round, so the refused text is still there to correct, with
        // the cursor in the first column again.
        const Key ended_by = edit_word(field, sign == Sign::allowed ? SIGNED_DIGITS : DIGITS);
        if (is_integer_text(text)) {
            return ended_by;
        }
        invalid_integer_box();
    }
}

Key read_real(int row, int column, std::string& text, int width) {
    Field field(row, column, width, text);
    while (true) {
        const Key ended_by = edit_word(field, REAL_CHARACTERS);
        if (complete_real(field)) {
            return ended_by;
        }
        invalid_real_box();
    }
}

Key read_dash(int row, int column, std::string& text, int width) {
    Field field(row, column, width, text);
    std::string only_dashes;
    // Copied before the first key, because Alt-D needs it to clear the field; a lack of memory
    // ends the call with 0 and no edit.
    if (!guard_memory("'blank' in 'read_dash'", [&] { only_dashes = text; })) {
        return 0;
    }
    // Blanks all but the dashes, so 12-34 becomes two blanks, a dash and two blanks, the text to
    // which Alt-D returns.
    std::ranges::replace_if(
        only_dashes, [](char character) { return character != '-'; }, ' ');
    return edit(field, [&](Key pressed) { apply_dash_key(field, pressed, only_dashes); });
}

Key read_date(int row, int column, std::string& text) {
    Field field(row, column, DATE_WIDTH, text);
    set_field_text_colors();
    field.show_cursor();
    while (true) {
        const Key pressed = get_key();
        // Any navigation key ends this edit at once, without the exception that is_left_by makes
        // for Left and Right inside a field.
        if (is_navigation_key(pressed)) {
            return pressed;
        }
        apply_date_key(field, pressed);
        field.show_cursor();
        if (field.position == field.width) {
            last_key = key::ENTER;
            return pressed;
        }
    }
}

}  // namespace toolkit
