/*
 * Links the fields of an entry form, draws it and runs it. The link functions write field numbers
 * into each field's links, so the fields must be in the form before they are linked. run_form
 * draws and edits a form that stays as it is; run_changing_form builds the form from a layout
 * function and builds it again whenever a field calls the hook.
 */
#include "datasets/screens/entry/form.h"

#include <numeric>
#include <utility>

#include "datasets/screens/entry/frame.h"
#include "toolkit/forms.h"

namespace datasets {
namespace {

using toolkit::FieldLinks;

// The member pointers choose the direction, so one loop serves rows and columns. For 4, 7, 9 the
// forward links are 4 to 7, 7 to 9 and 9 to 4, and the backward links the reverse. A single number
// is linked to itself, and an empty list changes nothing.
void link_ring(Form& form, const std::vector<int>& numbers, int FieldLinks::*backward,
               int FieldLinks::*forward) {
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        const int following = numbers[(n + 1) % numbers.size()];
        form.field(numbers[n]).next.*forward = following;
        form.field(following).next.*backward = numbers[n];
    }
}

void draw(const Form& form) {
    clear_entry_screen();
    toolkit::draw_text_items(form.texts);
    toolkit::draw_fields(form.fields);
}

}  // namespace

void Form::add_texts(toolkit::Table<toolkit::text_item> more) {
    texts.insert(texts.end(), more.begin(), more.end());
}

void Form::link_row(const std::vector<int>& numbers) {
    link_ring(*this, numbers, &FieldLinks::left, &FieldLinks::right);
}

void Form::link_column(const std::vector<int>& numbers) {
    link_ring(*this, numbers, &FieldLinks::up, &FieldLinks::down);
}

void Form::link_by_enter(const std::vector<int>& numbers) {
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        // Unlike the rings, this chain has an end.
        field(numbers[n]).next.enter = n + 1 < numbers.size() ? numbers[n + 1] : NEXT_SCREEN;
    }
}

std::vector<int> field_numbers(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

toolkit::Key run_form(const Form& form, int& field) {
    draw(form);
    toolkit::edit_form(form.fields, field, field);
    return toolkit::last_key;
}

toolkit::Key run_changing_form(const FormLayout& layout, int& field) {
    Form form;
    // The hook refers to itself and to the form, both locals here, so it may only be called while
    // run_form below is running.
    const toolkit::FieldHook lay_out_again = [&](bool) {
        Form changed = layout(lay_out_again);
        form.texts = std::move(changed.texts);
        // One by one, because the form driver is looking at this very array.
        for (std::size_t n = 0; n < form.fields.size(); ++n) {
            // at() throws if the new layout has fewer fields, and surplus ones would be lost,
            // hence the rule that a layout keeps its number of fields.
            form.fields[n] = std::move(changed.fields.at(n));
        }
        draw(form);
    };
    form = layout(lay_out_again);
    return run_form(form, field);
}

}  // namespace datasets
