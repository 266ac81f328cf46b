// An entry screen that is a table of fixed texts and a table of fields.
//
// Where a choice changes what a screen shows, the screen is a function from the dataset to its tables, and
// is made anew after each change. No table is ever patched, so none can fall out of step with the dataset.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "datasets/model/choices.h"
#include "datasets/model/field_text.h"
#include "toolkit/fields.h"
#include "toolkit/keyboard.h"

namespace datasets {

inline constexpr int FIRST_FIELD = 1;
/// The link that leaves the form.
inline constexpr int NEXT_SCREEN = 0;

struct Form {
    std::vector<toolkit::text_item> texts;
    std::vector<toolkit::field_descriptor> fields;

    toolkit::field_descriptor& field(int number) { return fields.at(number - FIRST_FIELD); }

    void add_texts(toolkit::Table<toolkit::text_item> more);
    void hide_field(int number) { field(number).state = toolkit::DisplayState::left_alone; }

    /// These three link the fields with these numbers, in this order. Rows and columns wrap.
    void link_row(const std::vector<int>& numbers);
    void link_column(const std::vector<int>& numbers);
    /// Enter on the last one leaves the form.
    void link_by_enter(const std::vector<int>& numbers);
};

/// `count` numbers from `first` on.
std::vector<int> field_numbers(int first, int count);

/// Makes the form for the dataset as it is now, always with the same number of fields. The choices that
/// change the form take `lay_out_again` as their hook.
using FormLayout = std::function<Form(const toolkit::FieldHook& lay_out_again)>;

/// These show the form and edit it from `field` on, which follows the user. They give the key that left it.
toolkit::Key run_form(const Form& form, int& field);
toolkit::Key run_changing_form(const FormLayout& layout, int& field);

// The toolkit's fields for texts that know their width.

template <std::size_t WIDTH>
toolkit::field_descriptor text_field(FieldText<WIDTH>& text, int row, int column, toolkit::FieldLinks next) {
    return toolkit::text_field(text.buffer(), row, column, WIDTH, next);
}

/// Offers the labels of `choices` in the order of their codes. `choices` must outlive the field.
template <typename Value, std::size_t COUNT, typename Extra>
toolkit::field_descriptor choice_field(Value& value, const ChoiceTable<Value, COUNT, Extra>& choices, int row,
                                       int column, toolkit::FieldLinks next,
                                       toolkit::FieldHook after_hook = {}) {
    toolkit::Choice choice(
        choices.labels(), [&value, &choices] { return choices.code_of(value); },
        [&value, &choices](int code) { value = choices.value_of(code); });
    return toolkit::choice_field(std::move(choice), row, column, next, std::move(after_hook));
}

template <std::size_t WIDTH>
toolkit::field_descriptor dash_field(FieldText<WIDTH>& text, int row, int column, toolkit::FieldLinks next) {
    return toolkit::dash_field(text.buffer(), row, column, WIDTH, next);
}

template <std::size_t WIDTH>
toolkit::field_descriptor real_field(FieldText<WIDTH>& text, int row, int column,
                                     toolkit::FieldLinks next = {},
                                     const toolkit::Validator& validator = {}) {
    return toolkit::real_field(text.buffer(), row, column, WIDTH, next, validator);
}

template <std::size_t WIDTH>
toolkit::field_descriptor unsigned_field(FieldText<WIDTH>& text, int row, int column,
                                         toolkit::FieldLinks next, const toolkit::Validator& validator = {}) {
    return toolkit::unsigned_field(text.buffer(), row, column, WIDTH, next, validator);
}

}  // namespace datasets
