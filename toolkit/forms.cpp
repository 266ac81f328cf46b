#include "toolkit/forms.h"

#include <cmath>

#include "toolkit/editors.h"
#include "toolkit/lines.h"
#include "toolkit/number_boxes.h"
#include "toolkit/text.h"

namespace toolkit {
namespace {

/// The batch programs hold every real in single precision.
constexpr double SMALLEST_REAL = 1.18e-38;
constexpr double LARGEST_REAL = 3.4e+38;

/// Lets an optional field pass a validator that wants a positive number.
constexpr int BLANK_INTEGER = 1;

std::string& text_of(const field_descriptor& field) {
    return *std::get<std::string*>(field.data);
}

bool has_data(const field_descriptor& field) {
    if (const auto* text = std::get_if<std::string*>(&field.data)) {
        return *text != nullptr;
    }
    const auto* table = std::get_if<option_table*>(&field.data);
    return table == nullptr || *table != nullptr;
}

std::string_view shown_text(const field_descriptor& field) {
    if (!has_data(field)) {
        return {};
    }
    switch (field.type) {
        case FieldType::choice: return std::get<Choice>(field.data).text();
        case FieldType::option: return std::get<option_table*>(field.data)->text();
        default: return text_of(field);
    }
}

print_style resting_style(FieldType type) {
    switch (type) {
        case FieldType::date: return print_style::title;
        case FieldType::choice:
        case FieldType::option: return print_style::choice;
        case FieldType::list: return print_style::list_field;
        default: return print_style::field;
    }
}

std::string_view default_help(FieldType type) {
    switch (type) {
        case FieldType::choice:
        case FieldType::option: return "<Esc> Quit  <F2> Screen Menu  <PgUp/Dn> Prev/Next  <Space> Change";
        case FieldType::list: return "<Esc> Quit  <F2> Screen Menu  <PgUp/Dn> Prev/Next  <Space> List Box";
        default: return "<Esc> Quit  <F2> Screen Menu  <PgUp/Dn> Prev/Next";
    }
}

void draw_in_style(const field_descriptor& field, print_style style) {
    print_at(field.row, field.column, style, shown_text(field));
}

void call(const FieldHook& hook) {
    // On a copy, because a hook may replace the very descriptor that holds it.
    if (const FieldHook copy = hook) {
        copy(true);
    }
}

bool accepts(const Validator& validator, double value) {
    const Validator copy = validator;
    return !copy || copy(value);
}

template <typename OnSpace>
Key edit_by_space(const field_descriptor& field, OnSpace on_space) {
    while (true) {
        draw_in_style(field, print_style::active);
        hide_cursor();
        const Key pressed = get_key();
        if (is_navigation_key(pressed)) {
            draw_in_style(field, resting_style(field.type));
            return pressed;
        }
        if (pressed == key::SPACE) {
            on_space();
        } else {
            beep();
        }
    }
}

void edit_real_field(const field_descriptor& field) {
    while (true) {
        read_real(field.row, field.column, text_of(field), field.width);
        const double value = real_value(text_of(field));
        if (value != 0 && (std::abs(value) < SMALLEST_REAL || std::abs(value) > LARGEST_REAL)) {
            real_out_of_range_box();
        } else if (accepts(field.validator, value)) {
            return;
        }
    }
}

void edit_integer_field(const field_descriptor& field, Sign sign) {
    do {
        read_integer(field.row, field.column, text_of(field), field.width, sign);
    } while (!accepts(field.validator,
                      only_spaces(text_of(field)) ? BLANK_INTEGER : integer_value(text_of(field))));
}

void run_editor(const field_descriptor& field) {
    switch (field.type) {
        // These have their own use for a hook, and call none at the end.
        case FieldType::real: edit_real_field(field); return;
        case FieldType::signed_integer: edit_integer_field(field, Sign::allowed); return;
        case FieldType::unsigned_integer: edit_integer_field(field, Sign::refused); return;
        case FieldType::list: edit_list_field(field); return;

        case FieldType::text:
            read_field(field.row, field.column, field.width, TEXT_CHARACTERS, text_of(field));
            break;
        case FieldType::date: read_date(field.row, field.column, text_of(field)); break;
        case FieldType::alphanumeric:
            read_alphanumeric(field.row, field.column, field.width, text_of(field));
            break;
        case FieldType::dashed_digits: read_dash(field.row, field.column, text_of(field), field.width); break;
        case FieldType::choice: edit_choice_field(field); break;
        case FieldType::option: edit_option_field(field); break;
    }
    call(field.after_hook);
}

}  // namespace

int edit_form(Table<field_descriptor> fields, int start, int& current, HelpText help_text) {
    draw_fields(fields);
    int number = start;
    while (number >= 1 && number <= fields.count()) {
        current = number;
        number = edit_field(fields[number - 1], number, help_text);
        if (is_screen_key(last_key)) {
            break;
        }
    }
    return number;
}

int edit_field(const field_descriptor& field, int number, HelpText help_text) {
    show_status_line(help_text.value_or(default_help(field.type)));
    call(field.before_hook);
    if (!has_data(field)) {
        return 0;  // no key would be read, so following a link could go round for ever
    }
    run_editor(field);
    switch (last_key) {
        case key::ENTER: return field.next.enter;
        case key::UP: return field.next.up;
        case key::DOWN: return field.next.down;
        case key::LEFT: return field.next.left;
        case key::RIGHT: return field.next.right;
        default: return number;
    }
}

void draw_field(const field_descriptor& field) {
    if (field.state == DisplayState::shown) {
        draw_in_style(field, resting_style(field.type));
    } else if (field.state == DisplayState::blanked) {
        blank_field(field);
    }
}

void draw_fields(Table<field_descriptor> fields) {
    for (const field_descriptor& field : fields) {
        draw_field(field);
    }
}

void blank_field(const field_descriptor& field) {
    print_blanks(field.row, field.column, print_style::plain, length_of(shown_text(field)));
}

void draw_choice(const field_descriptor& field, print_style style) {
    draw_in_style(field, style);
}

void draw_option(const field_descriptor& field, print_style style) {
    draw_in_style(field, style);
}

Key edit_choice_field(const field_descriptor& field) {
    return edit_by_space(field, [&] {
        std::get<Choice>(field.data).advance();
        call(field.after_hook);
    });
}

Key edit_option_field(const field_descriptor& field) {
    return edit_by_space(field, [&] { next_option(*std::get<option_table*>(field.data)); });
}

Key edit_list_field(const field_descriptor& field) {
    return edit_by_space(field, [&] { call(field.after_hook); });
}

}  // namespace toolkit
