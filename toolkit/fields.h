// The fields of a form, and the functions that make a table of them:
//
//     std::vector<field_descriptor> fields{
//         text_field(site.name, 8, 24, 50, {3, 2, 1, 1, 2}),
//         choice_field(site.kind, {"Stack", "Area "}, 10, 24, {1, 3, 2, 2, 3}, [&](bool) { lay_out(); }),
//         real_field(site.height, 12, 24, 9, {2, 1, 3, 3, 0}, is_plausible_height),
//     };
//
// A field refers to a value that the application owns, and that must outlive it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "toolkit/table.h"
#include "toolkit/text_items.h"

namespace toolkit {

enum class FieldType {
    text = 1,
    date,
    real,
    choice,  ///< Space cycles through fixed texts
    option,  ///< Space cycles through the enabled options of a table
    signed_integer,
    unsigned_integer,
    alphanumeric,
    list,  ///< Space calls the after-hook, which may change the text
    dashed_digits,
};

/// The numbers of the fields to which the keys lead. Fields count from 1; 0 leaves the form.
struct FieldLinks {
    int up = 0;
    int down = 0;
    int left = 0;
    int right = 0;
    int enter = 0;

    bool operator==(const FieldLinks&) const = default;
};

/// A form always asks its hooks to redraw what depends on the field; an application may call them without.
using FieldHook = std::function<void(bool redraw)>;

/// Tells whether a number is accepted. One that refuses it tells the user why.
using Validator = std::function<bool(double value)>;

/// A value that counts from 0, be it an int or an enum, and the equally long texts that stand for it.
class Choice {
public:
    /// The characters of the texts are not copied.
    template <typename Value>
    Choice(Value& value, Table<std::string_view> texts)
        : texts_(texts.begin(), texts.end()),
          get_([&value] { return static_cast<int>(value); }),
          set_([&value](int index) { value = static_cast<Value>(index); }) {}
    /// For a value that counts otherwise: `get` gives the index of its text, and `set` takes one.
    Choice(Table<std::string_view> texts, std::function<int()> get, std::function<void(int)> set)
        : texts_(texts.begin(), texts.end()), get_(std::move(get)), set_(std::move(set)) {}

    /// Empty for a value that has no text.
    std::string_view text() const;
    /// From the last text to the first.
    void advance() const;

private:
    std::vector<std::string_view> texts_;
    std::function<int()> get_;
    std::function<void(int)> set_;
};

struct Option {
    std::string_view text;
    bool enabled = true;
};

struct option_table {
    std::vector<Option> options;
    int current = 0;

    /// Empty when `current` is no option.
    std::string_view text() const;
};

/// Moves to the next enabled option, from the last to the first. With none enabled it stays.
void next_option(option_table& table);

/// Hooks may change the descriptors of a running form in place: state, position, links and data.
struct field_descriptor {
    /// A Choice for a choice field, a table for an option field, a text for any other. A field whose
    /// pointer is null is not drawn, and reaching it leaves the form.
    std::variant<std::string*, Choice, option_table*> data;
    int row = 1;
    int column = 1;
    FieldType type = FieldType::text;
    int width = 0;  ///< of a field that is typed into
    FieldLinks next;
    DisplayState state = DisplayState::shown;  ///< a link reaches the field whatever it is
    FieldHook before_hook;
    FieldHook after_hook;  ///< not for numbers; also after each change of a choice, and on Space in a list
    Validator validator;   ///< for numbers only; a blank integer counts as 1
};

field_descriptor text_field(std::string& text, int row, int column, int width, FieldLinks next,
                            FieldHook after_hook = {});
field_descriptor alphanumeric_field(std::string& text, int row, int column, int width, FieldLinks next,
                                    FieldHook after_hook = {});
field_descriptor dash_field(std::string& text, int row, int column, int width, FieldLinks next,
                            FieldHook after_hook = {});
field_descriptor date_field(std::string& text, int row, int column, FieldLinks next,
                            FieldHook after_hook = {});
field_descriptor list_field(std::string& text, int row, int column, FieldLinks next, FieldHook open_list);

field_descriptor real_field(std::string& text, int row, int column, int width, FieldLinks next,
                            Validator validator = {});
field_descriptor signed_field(std::string& text, int row, int column, int width, FieldLinks next,
                              Validator validator = {});
field_descriptor unsigned_field(std::string& text, int row, int column, int width, FieldLinks next,
                                Validator validator = {});

field_descriptor option_field(option_table& table, int row, int column, FieldLinks next,
                              FieldHook before_hook = {}, FieldHook after_hook = {});

field_descriptor choice_field(Choice choice, int row, int column, FieldLinks next, FieldHook after_hook = {});

template <typename Value>
field_descriptor choice_field(Value& value, Table<std::string_view> texts, int row, int column,
                              FieldLinks next, FieldHook after_hook = {}) {
    return choice_field(Choice(value, texts), row, column, next, std::move(after_hook));
}

}  // namespace toolkit
