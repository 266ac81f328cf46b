#include "datasets/storage/run_values.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <sstream>

#include "datasets/model/catalogue.h"
#include "datasets/model/chains.h"
#include "datasets/storage/input_file.h"
#include "formats/bad_input.h"
#include "formats/run_input_rules.h"
#include "formats/wind_rules.h"
#include "platform/ascii.h"

// Each switch over RunItem names every item, so that a new one stops the build wherever it lacks a field and
// a screen.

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

constexpr std::string_view RUN = "RUN INFORMATION";
constexpr std::string_view WEATHER = "METEOROLOGICAL DATA";
constexpr std::string_view SOURCES = "SOURCE DATA";
constexpr std::string_view NUCLIDES = "RADIONUCLIDE LIST";
constexpr std::string_view FARMS = "AGRICULTURAL DATA";

/// `nuclide` is the name of the nuclide that the item is of, where it is of one. The values that come with a
/// nuclide from the catalogue are shown on no screen, and are named for the list.
Place place_of(const formats::BadRunValue& bad, std::string_view nuclide) {
    const std::string n = number(bad.index);
    const std::string of = " of " + std::string(nuclide);
    const auto food = [&](std::string_view fraction) {
        return Place{FARMS, std::string(FOODS.at(bad.index)) + " fraction " + std::string(fraction)};
    };
    switch (bad.item) {
        case RunItem::DIST: return {RUN, "Distance " + n};
        case RunItem::NDIST: return {RUN, "Distances (m)"};
        case RunItem::LID_HEIGHT: return {WEATHER, "Height of lid"};
        case RunItem::TEMPERATURE: return {WEATHER, "Annual ambient temperature"};
        case RunItem::PRECIPITATION: return {WEATHER, "Annual precipitation"};
        case RunItem::HEIGHT: return {SOURCES, "Height of source " + n};
        case RunItem::DIAMETER: return {SOURCES, "Diameter of source " + n};
        case RunItem::SOURCE_AREA: return {SOURCES, "Area of source " + n};
        case RunItem::EXIT_VELOCITY: return {SOURCES, "Exit velocity of source " + n};
        case RunItem::HEAT_RELEASE: return {SOURCES, "Heat release rate of source " + n};
        case RunItem::FIXED_RISE:
            return {SOURCES, std::string("Plume rise of category ") + char('A' + bad.index)};
        case RunItem::RADON_RUN:
        case RunItem::CHAIN_PRESENT: return {NUCLIDES, "The nuclides"};
        case RunItem::CLEARANCE_CLASS: return {"SIZE & CLASS DATA", "Class" + of};
        case RunItem::PARTICLE_SIZE: return {"SIZE & CLASS DATA", "Size" + of};
        case RunItem::GI_INH: return {NUCLIDES, "Inhalation GI fraction" + of};
        case RunItem::GI_ING: return {NUCLIDES, "Ingestion GI fraction" + of};
        case RunItem::SURFACE_DECAY: return {NUCLIDES, "Surface decay constant" + of};
        case RunItem::RELEASE_RATE: return {"RELEASE DATA", "Release rate" + of + " from source " + n};
        case RunItem::SC: return {NUCLIDES, "Scavenging coefficient" + of};
        case RunItem::VD: return {NUCLIDES, "Deposition velocity" + of};
        case RunItem::VG: return {NUCLIDES, "Settling velocity" + of};
        case RunItem::F: return {NUCLIDES, "Ingrowth factor " + n + of};
        case RunItem::FRAC_HOME: return food("home produced");
        case RunItem::FRAC_AREA: return food("from assessment area");
        case RunItem::FRAC_IMPORTED: return food("imported");
        case RunItem::FOOD_FRACTIONS:
            return {FARMS, std::string(FOODS.at(bad.index)) + " fractions together"};
        case RunItem::BEEF_DENSITY: return {FARMS, "Beef cattle density"};
        case RunItem::MILK_DENSITY: return {FARMS, "Milk cattle density"};
        case RunItem::VEG_FRACTION: return {FARMS, "Land fraction cultivated for vegetable crops"};
    }
    return {};
}

/// In degrees Celsius, as the screen counts: above absolute zero, and low enough for INPUT.DAT to have room
/// for it in kelvin.
std::string temperature_fault(const formats::BadRunValue& bad) {
    std::ostringstream text;
    text << "is " << formats::number_text(bad.value - KELVIN_AT_0_CELSIUS) << ", but must be ";
    if (bad.value > 0) {
        text << "below " << std::fixed << std::setprecision(2) << KELVIN_ROOM - KELVIN_AT_0_CELSIUS << '.';
    } else {
        text << "above " << formats::number_text(-KELVIN_AT_0_CELSIUS) << '.';
    }
    return text.str();
}

std::string fault_of(const formats::BadRunValue& bad) {
    switch (bad.item) {
        case RunItem::NDIST: return "are all blank, but one is needed.";
        case RunItem::RADON_RUN: return std::string("must be RN-222 alone in a radon run.");
        case RunItem::TEMPERATURE: return temperature_fault(bad);
        case RunItem::DIST:
        case RunItem::LID_HEIGHT:
        case RunItem::PRECIPITATION:
        case RunItem::HEIGHT:
        case RunItem::DIAMETER:
        case RunItem::SOURCE_AREA:
        case RunItem::EXIT_VELOCITY:
        case RunItem::HEAT_RELEASE:
        case RunItem::FIXED_RISE:
        case RunItem::CHAIN_PRESENT:
        case RunItem::CLEARANCE_CLASS:
        case RunItem::PARTICLE_SIZE:
        case RunItem::GI_INH:
        case RunItem::GI_ING:
        case RunItem::SURFACE_DECAY:
        case RunItem::RELEASE_RATE:
        case RunItem::SC:
        case RunItem::VD:
        case RunItem::VG:
        case RunItem::F:
        case RunItem::FRAC_HOME:
        case RunItem::FRAC_AREA:
        case RunItem::FRAC_IMPORTED:
        case RunItem::FOOD_FRACTIONS:
        case RunItem::BEEF_DENSITY:
        case RunItem::MILK_DENSITY:
        case RunItem::VEG_FRACTION:
            return "is " + formats::value_text(bad) + ", but must " + std::string(bad.rule) + ".";
    }
    return {};
}

BadField field_of(const formats::BadRunValue& bad, std::string_view nuclide) {
    Place place = place_of(bad, nuclide);
    return {place.screen, std::move(place.field), fault_of(bad)};
}

std::string wind_place_text(const formats::BadWindValue& bad) {
    return formats::wind_place("", bad).text() + ",";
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

/// A distance left blank, or one that reads as 0 in a dataset file edited by hand, would end the run's
/// distances before one that the screen shows.
BadField distance_gap(const Distances& distances, int gap) {
    const auto text = [&](int k) { return toolkit::trimmed(distances.at(k).padded()); };
    const std::string field = "Distance " + number(gap);
    if (!text(gap).empty()) {
        return {RUN, field, "is \"" + text(gap) + "\", but must be 1 to 80000."};
    }
    int shown = gap + 1;
    while (text(shown).empty()) {
        ++shown;
    }
    return {RUN, field, "is blank, but distance " + number(shown) + " is not."};
}

/// Values that no screen shows, and that a dataset file from elsewhere may hold changed: the catalogue lines
/// that the radon run and the chains take, the chains' links and factors, and the settling velocity, which is
/// always that of a new nuclide. They are refused, not mended, for the user cannot see what they were.
std::optional<BadField> first_value_unlike_its_source(const Dataset& dataset) {
    if (const std::optional<SourceFault> fault = first_fault_against_chains(dataset.nuclides)) {
        return BadField{NUCLIDES, fault->field, fault->fault};
    }
    const float settling = nuclide_record{}.vg;
    for (const nuclide_record& nuclide : dataset.nuclides) {
        if (nuclide.vg != settling) {
            return BadField{NUCLIDES, "Settling velocity of " + nuclide.nucname.trimmed(),
                            "is " + formats::number_text(nuclide.vg) + ", but must be " +
                                formats::number_text(settling) + "."};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<BadWindField> first_bad_wind_field(const formats::WindStatistics<float>& wind) {
    const std::optional<formats::BadWindValue> bad = formats::first_bad_wind_value(wind);
    if (!bad) {
        return std::nullopt;
    }
    return BadWindField{wind_place_text(*bad), wind_item_text(*bad), wind_fault_text(*bad)};
}

std::optional<BadField> first_bad_field(const Dataset& dataset, std::string_view dataset_file,
                                        std::string_view run_date) {
    if (std::optional<BadField> unlike = first_value_unlike_its_source(dataset)) {
        return unlike;
    }
    if (const std::optional<int> gap = first_gap_in_distances(dataset.run.distances)) {
        return distance_gap(dataset.run.distances, *gap);
    }
    const auto nuclide_name = [&](const formats::BadRunValue& bad) {
        return bad.nuclide < count_of(dataset.nuclides) ? dataset.nuclides[bad.nuclide].nucname.trimmed()
                                                        : "";
    };
    if (const std::optional<TypedNumber> typed = first_text_that_is_no_number(dataset)) {
        Place place = place_of(typed->item, nuclide_name(typed->item));
        return BadField{place.screen, std::move(place.field),
                        "is \"" + platform::printable(typed->text) + "\", but must be a " +
                            (typed->is_whole ? "whole number." : "number.")};
    }
    if (const std::optional<formats::BadRunValue> bad = first_value_that_does_not_fit(dataset)) {
        return field_of(*bad, nuclide_name(*bad));
    }
    for (const nuclide_record& nuclide : dataset.nuclides) {
        if (std::optional<std::string> fault = first_figure_without_room(nuclide)) {
            return BadField{NUCLIDES, nuclide.nucname.trimmed(), std::move(*fault)};
        }
    }
    const std::string input_text = input_file_text(dataset, dataset_file, run_date);
    const formats::RunInput travex = formats::read_run_input(formats::ReadFor::TRAVEX, input_text);
    const formats::RunInput talmek = formats::read_run_input(formats::ReadFor::TALMEK, input_text);
    for (const auto& [input, bad] : {std::pair{&travex, formats::first_bad_transport_value(travex)},
                                     std::pair{&talmek, formats::first_bad_tabulation_value(talmek)}}) {
        if (bad) {
            const bool has_nuclide = bad->nuclide < std::ssize(input->nuclides);
            return field_of(*bad, has_nuclide ? input->nuclides[bad->nuclide].NUC_NAME.trimmed() : "");
        }
    }
    // What came with a nuclide from the catalogue, where a dataset file from elsewhere may hold anything.
    for (const nuclide_record& nuclide : dataset.nuclides) {
        if (const std::optional<CatalogueFault> fault = first_catalogue_fault(nuclide)) {
            return BadField{NUCLIDES, nuclide.nucname.trimmed(), fault->fault,
                            std::string(ADD_NUCLIDE_AGAIN)};
        }
    }
    return std::nullopt;
}

/// Figures of a nuclide that no screen shows either, taken once they are known to be numbers: its surface
/// decay constant, always that of a new nuclide, and how it deposits, which is given when it is added, by its
/// name and class, and the scavenging again by each change of class or precipitation. Refused, as above. A
/// nuclide that may be a gas or a particle keeps the deposition velocity of the class it came in.
std::optional<BadField> first_nuclide_figure_unlike_its_source(const Dataset& dataset) {
    const auto same = [](const RealText& a, const RealText& b) {
        return static_cast<float>(a.number()) == static_cast<float>(b.number());
    };
    const auto value = [](const RealText& text) {
        return formats::number_text(static_cast<float>(text.number()));
    };
    const RealText surface_decay = nuclide_record{}.surface_decay;
    for (const nuclide_record& nuclide : dataset.nuclides) {
        const std::string of = " of " + nuclide.nucname.trimmed();
        if (!same(nuclide.surface_decay, surface_decay)) {
            return BadField{
                NUCLIDES, "Surface decay constant" + of,
                "is " + value(nuclide.surface_decay) + ", but must be " + value(surface_decay) + "."};
        }
        std::vector<std::string> velocities;
        bool given = false;
        for (const ClearanceClass clearance_class : offered_classes(nuclide)) {
            const RealText velocity = deposition_velocity(nuclide, clearance_class);
            given = given || same(nuclide.vd, velocity);
            if (std::ranges::find(velocities, value(velocity)) == velocities.end()) {
                velocities.push_back(value(velocity));
            }
        }
        if (!given) {
            std::string fault = "is " + value(nuclide.vd) + ", but must be " + velocities.front();
            for (std::size_t k = 1; k < velocities.size(); ++k) {
                fault += " or " + velocities[k];
            }
            return BadField{NUCLIDES, "Deposition velocity" + of, fault + "."};
        }
        const RealText scavenging =
            scavenging_coefficient(nuclide.clearance_class, dataset.weather.precipitation.number());
        if (!same(nuclide.sc, scavenging)) {
            return BadField{NUCLIDES, "Scavenging coefficient" + of,
                            "is " + value(nuclide.sc) + ", but must be " + value(scavenging) + "."};
        }
    }
    return std::nullopt;
}

}  // namespace datasets
