// Drawing a table of fields, and moving through it by its links. Fields count from 1.
#pragma once

#include <optional>
#include <string_view>

#include "toolkit/fields.h"
#include "toolkit/keyboard.h"
#include "toolkit/styles.h"
#include "toolkit/table.h"

namespace toolkit {

/// The key-help line of a form; without one, each field shows the line for its type.
using HelpText = std::optional<std::string_view>;

/// Draws the fields and edits them from `start` on, storing each one's number in `current` first.
/// Gives the link that led out of the form, or the field in which a screen key (in `last_key`) ended it.
int edit_form(Table<field_descriptor> fields, int start, int& current, HelpText help_text = {});

/// Edits one field with its hooks. Gives its link for `last_key`, or `number` for a key that has none.
int edit_field(const field_descriptor& field, int number, HelpText help_text = {});

/// Draws, blanks or leaves the field, as its state says.
void draw_field(const field_descriptor& field);
void draw_fields(Table<field_descriptor> fields);
void blank_field(const field_descriptor& field);

/// These draw whatever the state.
void draw_choice(const field_descriptor& field, print_style style);
void draw_option(const field_descriptor& field, print_style style);

/// The editors of the fields that Space changes. Each gives the key that ended it.
Key edit_choice_field(const field_descriptor& field);
Key edit_option_field(const field_descriptor& field);
Key edit_list_field(const field_descriptor& field);

}  // namespace toolkit
