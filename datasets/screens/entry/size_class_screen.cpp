// SIZE & CLASS DATA: every nuclide's particle size and lung clearance class, among those that it may take.
#include <array>
#include <span>
#include <string>

#include "datasets/screens/boxes.h"
#include "datasets/screens/entry/form.h"
#include "datasets/screens/entry/frame.h"
#include "datasets/screens/entry/nuclide_grid.h"
#include "datasets/screens/entry/screens.h"
#include "toolkit/forms.h"

namespace datasets {
namespace {

namespace key = toolkit::key;
using toolkit::option_table;

// Shared by the fields and their headings, so that the two stay aligned.
constexpr int SIZE_OFFSET = 9;
constexpr int CLASS_OFFSET = 15;

// Each slot has two numbers in a row, size and then class: slot 3 has FIRST_FIELD + 6 and
// FIRST_FIELD + 7. add_fields must add them in this order.
constexpr int size_field(int slot) {
    return FIRST_FIELD + 2 * slot;
}

constexpr int class_field(int slot) {
    return size_field(slot) + 1;
}

/// The options of `choices` in the order of their codes, those that the nuclide may take enabled.
template <typename Value, std::size_t COUNT, typename Extra>
option_table make_options(const ChoiceTable<Value, COUNT, Extra>& choices, const std::vector<Value>& offered,
                          Value current) {
    // A code serves as the index into `options`, so all labels are entered, disabled at first, and
    // the offered ones are then enabled. Leaving out the others would shift the codes.
    option_table table{.current = choices.code_of(current)};
    for (const std::string_view label : choices.labels()) {
        table.options.push_back({label, false});
    }
    for (const Value value : offered) {
        table.options.at(choices.code_of(value)).enabled = true;
    }
    return table;
}

// Which sizes are offered depends on the nuclide as it is now, so the table must be made again
// when its class changes.
option_table prepare_size_options(const nuclide_record& nuclide) {
    return make_options(PARTICLE_SIZES, offered_sizes(nuclide), nuclide.size);
}

option_table prepare_class_options(const nuclide_record& nuclide) {
    return make_options(CLEARANCE_CLASSES, offered_classes(nuclide), nuclide.clearance_class);
}

/// The form. Its fields point into it, so it stays where it was made.
class SizeClassForm {
public:
    // Goes through the slots in order, as size_field and class_field compute the numbers from the
    // slot.
    explicit SizeClassForm(Dataset& dataset) : dataset_(dataset) {
        for (int slot = 0; slot < count(); ++slot) {
            add_fields(slot);
        }
    }
    // A copy's fields would still refer to the tables of the first form, and their hooks to its
    // `this`.
    SizeClassForm(const SizeClassForm&) = delete;
    SizeClassForm& operator=(const SizeClassForm&) = delete;

    /// From the first field on. Gives the key that ended it.
    toolkit::Key edit() {
        int field = FIRST_FIELD;
        toolkit::edit_form(fields_, field, field, std::string(LEAVING_HELP) + "  <Space> Change");
        return toolkit::last_key;
    }

private:
    int count() const { return count_of(dataset_.nuclides); }

    // Fills the slot's two tables, then adds the two fields that show them. The links are Up,
    // Down, Left, Right and Enter.
    void add_fields(int slot) {
        sizes_.at(slot) = prepare_size_options(dataset_.nuclides[slot]);
        classes_.at(slot) = prepare_class_options(dataset_.nuclides[slot]);

        const int row = DATA_GRID.row_of(slot);
        const int column = DATA_GRID.column_of(slot);
        const int above = slot_after(key::UP, slot, count());
        const int below = slot_after(key::DOWN, slot, count());
        const int left = slot_after(key::LEFT, slot, count());
        const int right = slot_after(key::RIGHT, slot, count());
        // Enter goes from size to class, then to the next nuclide's size. After the last class it
        // ends the form.
        const int after_enter = slot + 1 < count() ? size_field(below) : NEXT_SCREEN;
        // Up and Down stay among the sizes. Right leads to the class beside it, Left to the class
        // of the nuclide in the column to the left.
        fields_.push_back(toolkit::option_field(
            sizes_[slot], row, column + SIZE_OFFSET,
            {size_field(above), size_field(below), class_field(left), class_field(slot), class_field(slot)},
            {}, [this, slot](bool) { store_size_choice(slot); }));
        // The mirror image of the size field: Left leads to the slot's own size, Right to the size
        // of the nuclide in the column to the right.
        fields_.push_back(toolkit::option_field(
            classes_[slot], row, column + CLASS_OFFSET,
            {class_field(above), class_field(below), size_field(slot), size_field(right), after_enter}, {},
            [this, slot](bool) { store_class_choice(slot); }));
    }

    // The table holds the choice as a code, which is turned back into a value for the dataset.
    void store_size_choice(int slot) {
        dataset_.nuclides[slot].size = PARTICLE_SIZES.value_of(sizes_[slot].current);
    }

    /// The class decides which sizes there are, and may change the size.
    void store_class_choice(int slot) {
        nuclide_record& nuclide = dataset_.nuclides[slot];
        set_clearance_class(nuclide, CLEARANCE_CLASSES.value_of(classes_[slot].current),
                            dataset_.weather.precipitation.number());
        // Both tables are made from the nuclide after its class was set, so they show a size that
        // changed with it. They are assigned in place, because the fields refer to these very
        // elements.
        sizes_[slot] = prepare_size_options(nuclide);
        classes_[slot] = prepare_class_options(nuclide);
        // The user is in the class field, so the size field has to be redrawn here. The vector
        // counts from 0: for slot 2 the index is 4.
        toolkit::draw_field(fields_[size_field(slot) - FIRST_FIELD]);
    }

    Dataset& dataset_;
    // Arrays of fixed size, whose elements stay put while the fields that refer to them are added.
    std::array<option_table, MAX_NUCLIDES> sizes_;
    std::array<option_table, MAX_NUCLIDES> classes_;
    std::vector<toolkit::field_descriptor> fields_;
};

}  // namespace

toolkit::Key size_class_screen(Dataset& dataset) {
    clear_entry_screen();
    toolkit::draw_text_items({screen_title(31, "SIZE & CLASS DATA")});
    // Checked before the form is made, since without nuclides it would have no fields.
    if (dataset.nuclides.empty()) {
        show_size_class_needs_nuclide();
        return wait_for_leaving_key();
    }
    const int count = count_of(dataset.nuclides);
    DATA_GRID.draw_names(dataset.nuclides);
    DATA_GRID.draw_headings(count, SIZE_OFFSET, "Size");
    DATA_GRID.draw_headings(count, CLASS_OFFSET, "Class");

    // Made once, outside the loop, so the tables and fields last through a rejected key. After the
    // beep, editing starts again at the first field.
    SizeClassForm form(dataset);
    while (true) {
        const toolkit::Key pressed = form.edit();
        // Enter ends the form only from the last nuclide's class, so here it means the step to the
        // next screen.
        if (leaves_screen(pressed) || pressed == key::ENTER) {
            return pressed;
        }
        toolkit::beep();
    }
}

}  // namespace datasets
