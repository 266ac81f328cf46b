#include "datasets/storage/run_values.h"

#include <array>

#include "datasets/storage/input_file.h"
#include "formats/bad_input.h"
#include "formats/run_input_rules.h"
#include "formats/wind_rules.h"

namespace datasets {
namespace {

using formats::RunItem;

constexpr std::array<std::string_view, 3> FOODS = {"Vegetable", "Milk", "Meat"};

std::string number(int index) {
    return std::to_string(index + 1);
}

struct Place {
    std::string_view screen;
    std::string field;
};

Place source_field(const formats::BadRunValue& bad) {
    const auto of_source = [&](std::string_view label) {
        return Place{"SOURCE DATA", std::string(label) + " of source " + number(bad.index)};
    };
    switch (bad.item) {
        case RunItem::HEIGHT: return of_source("Height");
        case RunItem::DIAMETER: return of_source("Diameter");
        case RunItem::SOURCE_AREA: return of_source("Area");
        case RunItem::EXIT_VELOCITY: return of_source("Exit velocity");
        case RunItem::HEAT_RELEASE: return of_source("Heat release rate");
        default:
            return {"SOURCE DATA",
                    "Plume rise of category " + std::string(1, static_cast<char>('A' + bad.index))};
    }
}

/// The values that come with a nuclide from the catalogue, and which no screen shows.
std::string catalogue_label(const formats::BadRunValue& bad) {
    switch (bad.item) {
        case RunItem::GI_INH: return "Inhalation GI fraction";
        case RunItem::GI_ING: return "Ingestion GI fraction";
        case RunItem::SURFACE_DECAY: return "Surface decay constant";
        case RunItem::SC: return "Scavenging coefficient";
        case RunItem::VD: return "Deposition velocity";
        case RunItem::VG: return "Settling velocity";
        default: return "Ingrowth factor " + number(bad.index);
    }
}

Place nuclide_field(const formats::BadRunValue& bad, const formats::RunInput& input) {
    const std::string name(input.nuclides.at(bad.nuclide).NUC_NAME.trimmed());
    switch (bad.item) {
        case RunItem::RELEASE_RATE:
            return {"RELEASE DATA", "Release rate of " + name + " from source " + number(bad.index)};
        case RunItem::PARTICLE_SIZE: return {"SIZE & CLASS DATA", "Size of " + name};
        case RunItem::RADON_RUN: return {"RADIONUCLIDE LIST", "The nuclides"};
        default: return {"RADIONUCLIDE LIST", catalogue_label(bad) + " of " + name};
    }
}

Place place_of(const formats::BadRunValue& bad, const formats::RunInput& input) {
    switch (bad.item) {
        case RunItem::DIST: return {"RUN INFORMATION", "Distance " + number(bad.index)};
        case RunItem::NDIST: return {"RUN INFORMATION", "Distances (m)"};
        case RunItem::LID_HEIGHT: return {"METEOROLOGICAL DATA", "Height of lid"};
        case RunItem::TEMPERATURE: return {"METEOROLOGICAL DATA", "Annual ambient temperature"};
        case RunItem::PRECIPITATION: return {"METEOROLOGICAL DATA", "Annual precipitation"};
        case RunItem::HEIGHT:
        case RunItem::DIAMETER:
        case RunItem::SOURCE_AREA:
        case RunItem::EXIT_VELOCITY:
        case RunItem::HEAT_RELEASE:
        case RunItem::FIXED_RISE: return source_field(bad);
        case RunItem::FRAC_HOME:
            return {"AGRICULTURAL DATA", std::string(FOODS.at(bad.index)) + " fraction home produced"};
        case RunItem::FRAC_AREA:
            return {"AGRICULTURAL DATA", std::string(FOODS.at(bad.index)) + " fraction from assessment area"};
        case RunItem::FRAC_IMPORTED:
            return {"AGRICULTURAL DATA", std::string(FOODS.at(bad.index)) + " fraction imported"};
        case RunItem::BEEF_DENSITY: return {"AGRICULTURAL DATA", "Beef cattle density"};
        case RunItem::MILK_DENSITY: return {"AGRICULTURAL DATA", "Milk cattle density"};
        case RunItem::VEG_FRACTION:
            return {"AGRICULTURAL DATA", "Land fraction cultivated for vegetable crops"};
        default: return nuclide_field(bad, input);
    }
}

std::string fault_of(const formats::BadRunValue& bad) {
    switch (bad.item) {
        case RunItem::NDIST: return "are all blank, but one is needed.";
        case RunItem::RADON_RUN: return std::string("must be RN-222 alone in a radon run.");
        case RunItem::TEMPERATURE:
            // Above absolute zero, as the screen counts.
            return "is " + formats::number_text(bad.value - KELVIN_AT_0_CELSIUS) + ", but must be above " +
                   formats::number_text(-KELVIN_AT_0_CELSIUS) + ".";
        default: return "is " + formats::number_text(bad.value) + ", but must " + std::string(bad.rule) + ".";
    }
}

std::string wind_place_text(const formats::BadWindValue& bad) {
    const records::Place place = formats::wind_place("", bad);
    std::string text = "record " + std::to_string(place.record);
    if (place.first_column != 0) {
        text += ", columns " + std::to_string(place.first_column) + "-" + std::to_string(place.last_column);
    }
    return text + ",";
}

std::string wind_item_text(const formats::BadWindValue& bad) {
    using formats::toward;
    using formats::WindItem;
    const std::string of_class = std::string(" of class ") + static_cast<char>('A' + bad.stability);
    switch (bad.item) {
        case WindItem::AVGSPD: return "the mean wind speed";
        case WindItem::DIRFRQ:
            return bad.is_sum ? "the fractions of the directions" : "the fraction" + toward(bad.direction);
        case WindItem::HARSPD: return "the harmonic mean speed" + of_class + toward(bad.direction);
        case WindItem::ARISPD: return "the arithmetic mean speed" + of_class + toward(bad.direction);
        case WindItem::STBFRQ:
            return (bad.is_sum ? "the fractions of the classes" : "the fraction" + of_class) +
                   toward(bad.direction);
    }
    return {};
}

std::string wind_fault_text(const formats::BadWindValue& bad) {
    const std::string value = formats::number_text(bad.value);
    if (bad.is_sum) {
        return "add up to " + value + ", but must add up to " + (bad.may_be_0 ? "0 or 1." : "1.");
    }
    return "is " + value + ", but must " + bad.rule + ".";
}

}  // namespace

std::optional<BadWindField> first_bad_wind_field(const formats::WindStatistics<float>& wind) {
    const std::optional<formats::BadWindValue> bad = formats::first_bad_wind_value(wind);
    if (!bad) {
        return std::nullopt;
    }
    return BadWindField{wind_place_text(*bad), wind_item_text(*bad), wind_fault_text(*bad)};
}

std::optional<BadField> first_bad_field(const std::string& input_text) {
    const formats::RunInput travex = formats::read_run_input(formats::ReadFor::TRAVEX, input_text);
    const formats::RunInput talmek = formats::read_run_input(formats::ReadFor::TALMEK, input_text);
    for (const auto& [input, bad] : {std::pair{&travex, formats::first_bad_transport_value(travex)},
                                     std::pair{&talmek, formats::first_bad_tabulation_value(talmek)}}) {
        if (bad) {
            const Place place = place_of(*bad, *input);
            return BadField{place.screen, place.field, fault_of(*bad)};
        }
    }
    return std::nullopt;
}

}  // namespace datasets
