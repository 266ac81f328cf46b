// METEOROLOGICAL DATA: the wind file and the site's annual means.
#include "datasets/model/nuclide_list.h"
#include "datasets/screens/entry/choosers.h"
#include "datasets/screens/entry/form.h"
#include "datasets/screens/entry/frame.h"
#include "datasets/screens/entry/screens.h"

namespace datasets {
namespace {

enum Field { WIND = FIRST_FIELD, RAIN, TEMPERATURE, LID };

/// Accepts any precipitation (cm/y) that is not negative, and passes it on to the nuclides.
bool recompute_scavenging(Dataset& dataset, double precipitation) {
    if (precipitation < 0) {
        toolkit::beep();
        return false;
    }
    set_scavenging_from_precipitation(dataset);
    return true;
}

}  // namespace

toolkit::Key weather_screen(Dataset& dataset, const Root& root, int& field) {
    MeteorologicalData& weather = dataset.weather;
    Form form;
    form.texts = {
        screen_title(30, "METEOROLOGICAL DATA"),
        {8, 27, "Wind file to use:"},
        {10, 23, "Annual precipitation:"},
        {10, 53, "(cm/y)"},
        {12, 17, "Annual ambient temperature:"},
        {12, 53, "(\370C)"},  // (°C)
        {14, 30, "Height of lid:"},
        {14, 53, "(m)"},
    };
    // The links are Up, Down, Left, Right and Enter.
    form.fields = {
        toolkit::list_field(weather.wind_file.buffer(), 8, 46, {LID, RAIN, WIND, WIND, RAIN},
                            [&](bool) { choose_wind(root, weather.wind_file); }),
        real_field(weather.precipitation, 10, 46, {WIND, TEMPERATURE, RAIN, RAIN, TEMPERATURE},
                   [&](double precipitation) { return recompute_scavenging(dataset, precipitation); }),
        real_field(weather.temperature, 12, 46, {RAIN, LID, TEMPERATURE, TEMPERATURE, LID}),
        unsigned_field(weather.lid_height, 14, 46, {TEMPERATURE, WIND, LID, LID, NEXT_SCREEN}),
    };
    return run_form(form, field);
}

}  // namespace datasets
