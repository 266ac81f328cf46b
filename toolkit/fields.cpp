/*
 * Makes the descriptors of a form's fields and steps through the values of choices and options.
 * Each factory fills the leading members of a field_descriptor by position and leaves the others
 * at their defaults; hooked or validated then moves in the after-hook or the validator.
 * Descriptors reach the application's values through pointers or a Choice's getter and setter, so
 * a step to the next choice or option changes the application's own data at once.
 */
#include "toolkit/fields.h"

#include <iterator>
#include <utility>

#include "toolkit/editors.h"
#include "toolkit/navigation.h"
#include "toolkit/text.h"

namespace toolkit {
namespace {

field_descriptor hooked(field_descriptor field, FieldHook after_hook) {
    field.after_hook = std::move(after_hook);
    return field;
}

field_descriptor validated(field_descriptor field, Validator validator) {
    field.validator = std::move(validator);
    return field;
}

}  // namespace

std::string_view Choice::text() const {
    // A value without a text gives an index out of range, which yields an empty view instead of a
    // read past texts_.
    const int index = get_();
    return index >= 0 && index < std::ssize(texts_) ? texts_[index] : std::string_view();
}

void Choice::advance() const {
    // Can be const because only the application's value changes, through set_. With three texts,
    // index 2 goes on to 0.
    set_(next_index_wrapped(get_(), static_cast<int>(texts_.size())));
}

std::string_view option_table::text() const {
    return current >= 0 && current < std::ssize(options) ? options[current].text : std::string_view();
}

void next_option(option_table& table) {
    const auto is_enabled = [&](int index) { return table.options.at(index).enabled; };
    const int count = static_cast<int>(table.options.size());
    // The search runs in the direction of Down and passes over disabled options; an empty result
    // keeps the current one.
    table.current = next_valid_item(table.current, count, key::DOWN, is_enabled).value_or(table.current);
}

field_descriptor text_field(std::string& text, int row, int column, int width, FieldLinks next,
                            FieldHook after_hook) {
    return hooked({&text, row, column, FieldType::text, width, next}, std::move(after_hook));
}

field_descriptor alphanumeric_field(std::string& text, int row, int column, int width, FieldLinks next,
                                    FieldHook after_hook) {
    return hooked({&text, row, column, FieldType::alphanumeric, width, next}, std::move(after_hook));
}

field_descriptor dash_field(std::string& text, int row, int column, int width, FieldLinks next,
                            FieldHook after_hook) {
    return hooked({&text, row, column, FieldType::dashed_digits, width, next}, std::move(after_hook));
}

field_descriptor date_field(std::string& text, int row, int column, FieldLinks next, FieldHook after_hook) {
    return hooked({&text, row, column, FieldType::date, DATE_WIDTH, next}, std::move(after_hook));
}

field_descriptor list_field(std::string& text, int row, int column, FieldLinks next, FieldHook open_list) {
    // The width is the text's length at this moment, so the text needs its full width before the
    // field is made; a later change of the text does not alter it.
    return hooked({&text, row, column, FieldType::list, length_of(text), next}, std::move(open_list));
}

field_descriptor real_field(std::string& text, int row, int column, int width, FieldLinks next,
                            Validator validator) {
    return validated({&text, row, column, FieldType::real, width, next}, std::move(validator));
}

field_descriptor signed_field(std::string& text, int row, int column, int width, FieldLinks next,
                              Validator validator) {
    return validated({&text, row, column, FieldType::signed_integer, width, next}, std::move(validator));
}

field_descriptor unsigned_field(std::string& text, int row, int column, int width, FieldLinks next,
                                Validator validator) {
    return validated({&text, row, column, FieldType::unsigned_integer, width, next}, std::move(validator));
}

field_descriptor choice_field(Choice choice, int row, int column, FieldLinks next, FieldHook after_hook) {
    // The Choice itself moves into the descriptor, where other fields hold a pointer; the width is
    // 0, as nothing is typed here.
    return hooked({std::move(choice), row, column, FieldType::choice, 0, next}, std::move(after_hook));
}

field_descriptor option_field(option_table& table, int row, int column, FieldLinks next,
                              FieldHook before_hook, FieldHook after_hook) {
    // The state is spelled out only to reach before_hook, the member behind it; the after-hook
    // follows through hooked.
    return hooked(
        {&table, row, column, FieldType::option, 0, next, DisplayState::shown, std::move(before_hook)},
        std::move(after_hook));
}

}  // namespace toolkit
