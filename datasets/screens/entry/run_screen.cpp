// RUN INFORMATION: whom the run assesses, and which optional reports it writes.
#include <string_view>

#include "datasets/screens/boxes.h"
#include "datasets/screens/entry/choosers.h"
#include "datasets/screens/entry/form.h"
#include "datasets/screens/entry/frame.h"
#include "datasets/screens/entry/screens.h"
#include "formats/run_input_rules.h"

namespace datasets {
namespace {

// The numbers follow the order in which run_screen adds the fields, not their place on the screen.
// POPULATION_FILE comes last although it stands above the questions. A field added or moved in one
// place must be added or moved in the other.
enum Field {
    RUN_TYPE = FIRST_FIELD,
    FIRST_DISTANCE,
    GENETIC = FIRST_DISTANCE + MAX_DISTANCES,
    FACTORS,
    CONCENTRATIONS,
    CHI_Q,
    POPULATION_FILE,
};

constexpr int NEAREST_DISTANCE = 1;  // m
using formats::FARTHEST_DISTANCE;    // m

constexpr int ANSWER_COLUMN = 49;
// The distances stand in two rows of equal length, so MAX_DISTANCES must be even; an odd one would
// spill into a third row.
constexpr int DISTANCES_PER_ROW = MAX_DISTANCES / 2;
/// The two distances that stand in the column of the answers.
constexpr int BELOW_RUN_TYPE = FIRST_DISTANCE + 6;
// The field straight beneath BELOW_RUN_TYPE, in the second row of distances.
constexpr int ABOVE_GENETIC = BELOW_RUN_TYPE + DISTANCES_PER_ROW;

// Both limits are themselves valid. A distance of 0 shows the box and gives false.
bool check_distance(double distance) {
    const bool is_valid = distance >= NEAREST_DISTANCE && distance <= FARTHEST_DISTANCE;
    if (!is_valid) {
        show_invalid_distance();
    }
    return is_valid;
}

// Puts the distances in rows 11 and 13, seven columns apart. The seventh, n = 6, stands in column
// 7 + 7 * 6 = 49, which is ANSWER_COLUMN. The links stay empty until link_run_screen sets them.
void add_distances(Form& form, Distances& distances) {
    for (int n = 0; n < MAX_DISTANCES; ++n) {
        const int row = 11 + 2 * (n / DISTANCES_PER_ROW);
        const int column = 7 + 7 * (n % DISTANCES_PER_ROW);
        form.fields.push_back(unsigned_field(distances[n], row, column, {}, check_distance));
    }
}

void add_questions(Form& form, RunInformation& run) {
    // The questions of an individual run start below the two rows of distances, at 15, 17, 19 and
    // 21. A population run hides the distances, and its questions move up to 11, 13, 15 and 17.
    int row = run.type == RunType::individual ? 15 : 11;
    const auto ask = [&](int column, std::string_view question, bool& answer) {
        form.texts.push_back({row, column, question});
        form.fields.push_back(choice_field(answer, ANSWERS, row, ANSWER_COLUMN, {}));
        row += 2;
    };
    // The order of these calls gives the fields their numbers, from GENETIC to CHI_Q.
    ask(22, "Generate genetic effects?", run.genetic_effects);
    ask(14, "Create Dose and Risk Factor file?", run.factor_report);
    ask(15, "Create Concentration Table file?", run.concentration_report);
    ask(23, "Create Chi/Q Table file?", run.chi_q_report);
}

/// An individual run has distances, a population run a population file.
void set_run_type(Form& form, RunType type) {
    if (type == RunType::individual) {
        form.texts.push_back({9, 33, "Distances (m):"});
        // Fields that do not apply are hidden, not left out, so the numbers in Field hold for both
        // run types.
        form.hide_field(POPULATION_FILE);
        return;
    }
    form.texts.push_back({9, 24, "Population file to use:"});
    for (const int distance : field_numbers(FIRST_DISTANCE, MAX_DISTANCES)) {
        form.hide_field(distance);
    }
}

// Links just the fields that `type` leaves visible, so that no key leads to a hidden one.
void link_run_screen(Form& form, RunType type) {
    for (const int alone : {RUN_TYPE, POPULATION_FILE, GENETIC, FACTORS, CONCENTRATIONS, CHI_Q}) {
        form.link_row({alone});
    }
    if (type == RunType::population) {
        // Listed in screen order, top to bottom, as the population file's number would put it at
        // the end.
        const std::vector<int> all = {RUN_TYPE, POPULATION_FILE, GENETIC, FACTORS, CONCENTRATIONS, CHI_Q};
        form.link_column(all);
        form.link_by_enter(all);
        return;
    }
    const std::vector<int> upper_row = field_numbers(FIRST_DISTANCE, DISTANCES_PER_ROW);
    form.link_row(upper_row);
    form.link_row(field_numbers(FIRST_DISTANCE + DISTANCES_PER_ROW, DISTANCES_PER_ROW));
    for (const int upper : upper_row) {
        form.link_column({upper, upper + DISTANCES_PER_ROW});
    }
    // Comes after the pairs, because BELOW_RUN_TYPE and ABOVE_GENETIC are one of them too, and
    // here they get the run type above and the genetic question below.
    form.link_column({RUN_TYPE, BELOW_RUN_TYPE, ABOVE_GENETIC, GENETIC, FACTORS, CONCENTRATIONS, CHI_Q});
    // These numbers run on without a gap, from the run type through the distances to CHI_Q. The
    // hidden POPULATION_FILE has the next number and stays out.
    form.link_by_enter(field_numbers(RUN_TYPE, CHI_Q - RUN_TYPE + 1));
}

}  // namespace

toolkit::Key run_screen(RunInformation& run, const Root& root, int& field) {
    const auto layout = [&](const toolkit::FieldHook& lay_out_again) {
        Form form;
        form.texts = {screen_title(32, "RUN INFORMATION"), {7, 38, "Run type:"}};
        // A new run type changes which fields and texts there are, so this field gets the hook
        // that has the form laid out again.
        form.fields = {choice_field(run.type, RUN_TYPES, 7, ANSWER_COLUMN, {}, lay_out_again)};
        add_distances(form, run.distances);
        add_questions(form, run);
        form.fields.push_back(toolkit::list_field(run.population_file.buffer(), 9, ANSWER_COLUMN, {},
                                                  [&](bool) { choose_pop(root, run.population_file); }));
        // Hiding and linking go by field number, so they come after the last field has been added.
        set_run_type(form, run.type);
        link_run_screen(form, run.type);
        return form;
    };
    return run_changing_form(layout, field);
}

}  // namespace datasets
