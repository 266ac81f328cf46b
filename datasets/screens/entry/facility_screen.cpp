// FACILITY INFORMATION: who releases, and where.
#include "datasets/screens/entry/choosers.h"
#include "datasets/screens/entry/form.h"
#include "datasets/screens/entry/frame.h"
#include "datasets/screens/entry/screens.h"

namespace datasets {
namespace {

// Numbers 1 to 10, in the order of the entries in form.fields below. The links there are given by
// these names, so a field put in at another place must be put in here too.
enum Field {
    NAME = FIRST_FIELD,
    ADDRESS_1,
    ADDRESS_2,
    CITY,
    // Filled from a list instead of being typed. Its hook, choose_state, also sets the
    // agricultural defaults, which is why the screen takes the whole dataset and not just the
    // facility.
    STATE,
    ZIP,
    YEAR,
    CATEGORY,
    COMMENT_1,
    COMMENT_2
};

}  // namespace

toolkit::Key facility_screen(Dataset& dataset, int& field) {
    FacilityInformation& facility = dataset.facility;
    // Up and Down run through the fields as a ring, from NAME back to COMMENT_2. City and state
    // share a row: Left and Right swap between them, Up and Down lead from either to ADDRESS_2 and
    // ZIP, and Up from ZIP comes to the city. Enter visits all ten and leaves the form from
    // COMMENT_2.
    Form form;
    form.texts = {
        screen_title(30, "FACILITY INFORMATION"),
        {6, 37, "Dataset Date:"},
        {6, 52, dataset.date.padded(), toolkit::print_style::title},
        {8, 13, "Facility:"},
        {10, 14, "Address:"},
        {13, 17, "City:"},
        {13, 51, "State:"},
        {15, 18, "Zip:"},
        {17, 8, "Emission year:"},
        {19, 6, "Source category:"},
        {21, 13, "Comments:"},
    };
    // The links are Up, Down, Left, Right and Enter.
    form.fields = {
        text_field(facility.name, 8, 24, {COMMENT_2, ADDRESS_1, NAME, NAME, ADDRESS_1}),
        text_field(facility.address[0], 10, 24, {NAME, ADDRESS_2, ADDRESS_1, ADDRESS_1, ADDRESS_2}),
        text_field(facility.address[1], 11, 24, {ADDRESS_1, CITY, ADDRESS_2, ADDRESS_2, CITY}),
        text_field(facility.city, 13, 24, {ADDRESS_2, ZIP, STATE, STATE, STATE}),
        toolkit::list_field(facility.state.buffer(), 13, 59, {ADDRESS_2, ZIP, CITY, CITY, ZIP},
                            [&](bool) { choose_state(dataset); }),
        dash_field(facility.zip, 15, 24, {CITY, YEAR, ZIP, ZIP, YEAR}),
        unsigned_field(facility.emission_year, 17, 24, {ZIP, CATEGORY, YEAR, YEAR, CATEGORY}),
        text_field(facility.source_category, 19, 24, {YEAR, COMMENT_1, CATEGORY, CATEGORY, COMMENT_1}),
        text_field(facility.comments[0], 21, 24, {CATEGORY, COMMENT_2, COMMENT_1, COMMENT_1, COMMENT_2}),
        text_field(facility.comments[1], 22, 24, {COMMENT_1, NAME, COMMENT_2, COMMENT_2, NEXT_SCREEN}),
    };
    // The layout is the same for every dataset, so the plain form is enough and nothing has to be
    // laid out again.
    return run_form(form, field);
}

}  // namespace datasets
