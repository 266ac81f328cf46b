// SOURCE DATA: the stacks or areas, and how their plumes rise.
//
// Each source has a column. The seven Pasquill categories use the same columns and one more on the left.
#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "datasets/screens/entry/form.h"
#include "datasets/screens/entry/frame.h"
#include "datasets/screens/entry/screens.h"

namespace datasets {
namespace {

using toolkit::print_style;

enum Field {
    SOURCE_TYPE = FIRST_FIELD,
    SOURCE_COUNT,
    FIRST_HEIGHT,
    FIRST_DIAMETER = FIRST_HEIGHT + MAX_SOURCES,
    PLUME_TYPE = FIRST_DIAMETER + MAX_SOURCES,
    CATEGORY_A,
    FIRST_PLUME_VALUE,  ///< of source 1, or of category B
};

constexpr std::string_view SOURCE_NUMBERS = "123456";
constexpr std::string_view CATEGORY_LETTERS = "ABCDEFG";

/// The two lines beside the plume rise type, by that type.
constexpr std::array<std::array<std::string_view, 2>, PLUME_RISE_TYPES.count()> INSTRUCTIONS = {{
    {"Enter heat release rate (cal/sec)", "for each source.                 "},
    {"Enter exit velocity (meters/sec) ", "for each source.                 "},
    {"Enter plume rise (meters) for    ", "each Pasquill category.          "},
    {"Plume rise is zero for           ", "each Pasquill category.          "},
}};
static_assert(std::ranges::none_of(INSTRUCTIONS, [](const auto& lines) { return lines[0].empty(); }),
              "each plume rise type has its instructions");

constexpr int category_column(int category) {
    return 8 + 10 * category;
}

constexpr int source_column(int source) {
    return category_column(source + 1);
}

/// A source's number or a category's letter, above the middle of its field.
toolkit::text_item heading(int row, int field_column, std::string_view text) {
    return {row, field_column + static_cast<int>(RealText::width) / 2, text, print_style::title};
}

void set_source_type(Form& form, SourceType type) {
    if (type == SourceType::stack) {
        form.add_texts({{14, 7, "Diameter:"}, {15, 10, "(m)  "}});
    } else {
        form.add_texts({{14, 7, "    Area:"}, {15, 10, " (m\375)"}});  // (m²)
    }
}

/// Adds a row with a field for every possible source.
void show_source_columns(Form& form, SourceData::PerSource& values, int row) {
    for (int source = 0; source < MAX_SOURCES; ++source) {
        form.fields.push_back(real_field(values[source], row, source_column(source)));
    }
}

/// Hides the fields of the sources that are not in use.
void hide_source_columns(Form& form, const SourceData& sources) {
    for (int source = sources.count; source < MAX_SOURCES; ++source) {
        form.hide_field(FIRST_HEIGHT + source);
        form.hide_field(FIRST_DIAMETER + source);
        if (sources.rise_is_per_source()) {
            form.hide_field(FIRST_PLUME_VALUE + source);
        }
    }
}

void ch_source(Form& form, SourceData& sources) {
    for (int source = 0; source < sources.count; ++source) {
        form.texts.push_back(heading(8, source_column(source), SOURCE_NUMBERS.substr(source, 1)));
    }
    show_source_columns(form, sources.height, 11);
    show_source_columns(form, sources.diameter_or_area, 14);
}

void set_pasquill_labels(Form& form) {
    for (int category = 0; category < NUM_STABILITY_CLASSES; ++category) {
        form.texts.push_back(heading(20, category_column(category), CATEGORY_LETTERS.substr(category, 1)));
    }
}

void set_plume_rise_type(Form& form, SourceData& sources) {
    const auto& instruction = INSTRUCTIONS.at(static_cast<std::size_t>(sources.plume_rise));
    form.add_texts(
        {{17, 40, instruction[0], print_style::title}, {18, 40, instruction[1], print_style::title}});
    if (sources.rise_is_per_source()) {
        form.fields.emplace_back();  // no source stands in the column of category A
        show_source_columns(form, sources.plume_value, 20);
        return;
    }
    set_pasquill_labels(form);
    SourceData::PerCategory& rises = sources.rise_per_category();
    for (int category = 0; category < NUM_STABILITY_CLASSES; ++category) {
        form.fields.push_back(real_field(rises[category], 22, category_column(category)));
    }
}

/// The fields that can be reached, row by row.
std::vector<std::vector<int>> reachable_rows(const SourceData& sources) {
    std::vector<std::vector<int>> rows = {{SOURCE_TYPE, SOURCE_COUNT},
                                          field_numbers(FIRST_HEIGHT, sources.count),
                                          field_numbers(FIRST_DIAMETER, sources.count),
                                          {PLUME_TYPE}};
    if (sources.rise_is_per_source()) {
        rows.push_back(field_numbers(FIRST_PLUME_VALUE, sources.count));
    } else if (sources.plume_rise == PlumeRiseType::fixed) {
        rows.push_back(field_numbers(CATEGORY_A, NUM_STABILITY_CLASSES));
    }
    return rows;
}

/// The screen column of the fields between which Up and Down move. The two choices at the top stand a
/// little aside from theirs.
int column_of(Form& form, int number) {
    switch (number) {
        case SOURCE_TYPE: return source_column(0);
        case SOURCE_COUNT: return source_column(MAX_SOURCES - 1);
        default: return form.field(number).column;
    }
}

void layout_source_screen(Form& form, const SourceData& sources) {
    std::vector<int> in_reading_order;
    std::map<int, std::vector<int>> columns;
    for (const std::vector<int>& row : reachable_rows(sources)) {
        form.link_row(row);
        for (const int number : row) {
            in_reading_order.push_back(number);
            columns[column_of(form, number)].push_back(number);
        }
    }
    form.link_by_enter(in_reading_order);
    for (const auto& [column, numbers] : columns) {
        form.link_column(numbers);
    }
}

}  // namespace

toolkit::Key source_screen(SourceData& sources, int& field) {
    const auto layout = [&](const toolkit::FieldHook& lay_out_again) {
        Form form;
        form.texts = {
            screen_title(34, "SOURCE DATA"),
            {6, 7, "Source type:"},
            {6, 50, "Number of sources:"},
            {8, 10, "Source #:"},
            {11, 9, "Height:"},
            {12, 11, "(m)"},
            {17, 5, "Plume rise:"},
        };
        form.fields = {
            choice_field(sources.type, SOURCE_TYPES, 6, 21, {}, lay_out_again),
            choice_field(sources.count, SOURCE_COUNTS, 6, 70, {}, lay_out_again),
        };
        set_source_type(form, sources.type);
        ch_source(form, sources);
        form.fields.push_back(
            choice_field(sources.plume_rise, PLUME_RISE_TYPES, 17, source_column(0), {}, lay_out_again));
        set_plume_rise_type(form, sources);
        hide_source_columns(form, sources);
        layout_source_screen(form, sources);
        return form;
    };
    return run_changing_form(layout, field);
}

}  // namespace datasets
