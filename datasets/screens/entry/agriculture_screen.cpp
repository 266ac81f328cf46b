// AGRICULTURAL DATA: where the food comes from, and how the land is farmed.
#include <array>
#include <string_view>

#include "datasets/screens/boxes.h"
#include "datasets/screens/entry/form.h"
#include "datasets/screens/entry/frame.h"
#include "datasets/screens/entry/screens.h"
#include "formats/run_input_rules.h"

namespace datasets {
namespace {

constexpr int FRACTIONS = FOODS * FOOD_ORIGINS;

// These numbers must follow the order in which agriculture_screen adds its fields, because
// Form::field turns a number straight into an index. With three foods and three origins the
// fractions are 2 to 10, and the last three fields 11 to 13.
enum Field {
    FOOD_SOURCE = FIRST_FIELD,
    FIRST_FRACTION,  ///< they follow each other row by row
    BEEF_CATTLE = FIRST_FRACTION + FRACTIONS,
    MILK_CATTLE,
    VEGETABLE_LAND,
};

constexpr std::array<int, FOODS> FOOD_COLUMNS = {45, 56, 66};
constexpr std::array<int, FOOD_ORIGINS> ORIGIN_ROWS = {9, 11, 13};

constexpr int VEGETABLES = 0;

// The foods of one origin lie side by side: food 2 of origin 1 is field 2 + 1 * 3 + 2 = 7.
constexpr int fraction_field(int food, int origin) {
    return FIRST_FRACTION + origin * FOODS + food;
}

bool check_fraction(double fraction) {
    const bool is_valid = formats::is_fraction(fraction);
    if (!is_valid) {
        show_invalid_fraction();
    }
    return is_valid;
}

/// Tells the user, and the caller, when the fractions must be entered again.
bool check_agri_columns(const AgriculturalData& agriculture) {
    // True means refused, the reverse of check_fraction, so that agriculture_screen can loop on
    // it.
    const bool is_refused = !columns_sum_to_one(agriculture);
    if (is_refused) {
        show_columns_not_one();
    }
    return is_refused;
}

std::vector<toolkit::text_item> fixed_texts() {
    return {
        screen_title(31, "AGRICULTURAL DATA"),
        {7, 20, "Source:"},
        {7, 43, "Vegetable"},
        {7, 56, "Milk"},
        {7, 66, "Meat"},
        {9, 16, "Fraction home produced:"},
        {11, 9, "Fraction from assessment area:"},
        {13, 21, "Fraction imported:"},
        {17, 19, "Beef cattle density:"},
        {17, 52, "(#/ha)"},
        {19, 19, "Milk cattle density:"},
        {19, 52, "(#/ha)"},
        {21, 14, "Land fraction cultivated"},
        {22, 19, "for vegetable crops:"},
    };
}

/// The fields of the entered fractions, or of a copy in `defaults` of the food source's fixed table.
void show_agri_defaults(Form& form, AgriculturalData& agriculture, FoodFractions& defaults) {
    const bool is_entered = agriculture.food_source == FoodSource::entered;
    if (is_entered) {
        form.texts.push_back(
            {15, 33, "Each of the above columns must sum to 1.0", toolkit::print_style::title});
    }
    defaults = food_fractions(agriculture);
    // The fields write into the buffers of whichever table is taken here. Only the entered
    // fractions belong to the dataset, so the fixed tables are shown from the copy.
    FoodFractions& shown = is_entered ? agriculture.entered_fractions : defaults;
    // Origins outside and foods inside give the numbering of fraction_field, although the table
    // itself is indexed by food first.
    for (int origin = 0; origin < FOOD_ORIGINS; ++origin) {
        for (int food = 0; food < FOODS; ++food) {
            form.fields.push_back(
                real_field(shown[food][origin], ORIGIN_ROWS[origin], FOOD_COLUMNS[food], {}, check_fraction));
        }
    }
}

/// Only entered fractions can be reached. Up and Down lead in and out through the vegetables' column.
void set_agri_source(Form& form, FoodSource food_source) {
    // The fields that can be reached whatever the food source is. Each is a row of its own, a ring
    // of one, so Left and Right stay on it.
    std::vector<int> main_column = {FOOD_SOURCE, BEEF_CATTLE, MILK_CATTLE, VEGETABLE_LAND};
    for (const int alone : main_column) {
        form.link_row({alone});
    }
    if (food_source == FoodSource::entered) {
        for (int origin = 0; origin < FOOD_ORIGINS; ++origin) {
            form.link_row(field_numbers(fraction_field(VEGETABLES, origin), FOODS));
        }
        for (int food = 0; food < FOODS; ++food) {
            const std::vector<int> column = {fraction_field(food, 0), fraction_field(food, 1),
                                             fraction_field(food, 2)};
            if (food == VEGETABLES) {
                // Goes in right behind the food source, which makes the column 1, 2, 5, 8, 11, 12,
                // 13.
                main_column.insert(main_column.begin() + 1, column.begin(), column.end());
            } else {
                // The other foods' columns wrap within themselves; the way out of them is along a
                // row or by Enter.
                form.link_column(column);
            }
        }
        // Enter visits all thirteen fields in the order of their numbers.
        form.link_by_enter(field_numbers(FOOD_SOURCE, VEGETABLE_LAND - FOOD_SOURCE + 1));
    } else {
        // The fractions get no links and no field links to them, so Enter goes 1, 11, 12, 13 and
        // then leaves.
        form.link_by_enter(main_column);
    }
    form.link_column(main_column);
}

}  // namespace

toolkit::Key agriculture_screen(AgriculturalData& agriculture, int& field) {
    // Lives outside the layout because the fields keep referring to its buffers after the layout
    // has returned.
    FoodFractions defaults;
    const auto layout = [&](const toolkit::FieldHook& lay_out_again) {
        Form form{.texts = fixed_texts()};
        form.fields = {choice_field(agriculture.food_source, FOOD_SOURCES, 7, 29, {}, lay_out_again)};
        show_agri_defaults(form, agriculture, defaults);
        form.fields.push_back(real_field(agriculture.beef_density, 17, 41));
        form.fields.push_back(real_field(agriculture.milk_density, 19, 41));
        form.fields.push_back(real_field(agriculture.vegetable_land, 22, 41, {}, check_fraction));
        // Must come after the last field is added, since linking looks fields up by number and
        // throws for one that is not there yet.
        set_agri_source(form, agriculture.food_source);
        return form;
    };
    toolkit::Key pressed = run_changing_form(layout, field);
    // Whatever key left the form, it is dropped while a column does not sum to one, and the user
    // starts again at the food source. Choosing another source is therefore a way out as well as
    // correcting the figures.
    while (check_agri_columns(agriculture)) {
        field = FOOD_SOURCE;
        pressed = run_changing_form(layout, field);
    }
    return pressed;
}

}  // namespace datasets
