#include "datasets/storage/input_file.h"

#include <algorithm>
#include <cerrno>
#include <iomanip>
#include <sstream>

#include "datasets/model/catalogue.h"
#include "datasets/storage/directories.h"
#include "datasets/storage/file_names.h"
#include "platform/files.h"

namespace datasets {
namespace {

/// Columns of a number.
constexpr std::size_t FIELD = 10;
constexpr int DISTANCES_PER_RECORD = 8;
constexpr double KELVIN_AT_0_CELSIUS = 273.16;
/// In the order of ClearanceClass.
constexpr std::string_view CLASS_LETTERS = "DWY* ";

// ---- Fields. None may shift its neighbours, or have digits outside the columns that are read.

std::string_view fitting(std::string_view text, std::size_t width) {
    if (text.size() > width) {
        throw platform::FileError(platform::FileStep::write, formats::RUN_INPUT_FILE, EOVERFLOW);
    }
    return text;
}

std::string left(std::string_view text, std::size_t width) {
    return left_justified(fitting(text, width), width);
}

std::string right(std::string_view text, std::size_t width = FIELD) {
    return right_justified(fitting(text, width), width);
}

/// Exactly `count` digits, with leading zeros.
std::string digits(int value, int count) {
    std::ostringstream text;
    text << std::internal << std::setfill('0') << std::setw(count) << value;
    return std::string(fitting(text.str(), count));
}

template <typename Choice>
std::string choice(Choice value) {
    return right(digits(static_cast<int>(value), 1));
}

/// The entry screens give every real its point, but a dataset file may come from elsewhere.
template <std::size_t WIDTH>
std::string as_typed(const FieldText<WIDTH>& field) {
    return right(with_decimal_point(field.trimmed()));
}

/// Such as a height: "0." unless it has at least a digit and its point.
template <std::size_t WIDTH>
std::string real_or_zero(const FieldText<WIDTH>& field) {
    return field.trimmed().size() < 2 ? right("0.") : as_typed(field);
}

template <std::size_t WIDTH>
std::string integer_or_zero(const FieldText<WIDTH>& field) {
    const std::string text = field.trimmed();
    return right(text.empty() ? "0" : text);
}

std::string kelvin(const MeteorologicalData& weather) {
    std::ostringstream text;
    if (weather.temperature.trimmed().size() < 2) {
        text << KELVIN_AT_0_CELSIUS;
    } else {
        text << std::fixed << std::setprecision(3) << weather.temperature.number() + KELVIN_AT_0_CELSIUS;
    }
    return right(text.str());
}

/// Without its dash when nothing follows that.
std::string zip_code(const std::string& zip) {
    const std::size_t dash = zip.find('-');
    return dash != std::string::npos && zip[dash + 1] == ' ' ? zip.substr(0, dash) : zip;
}

std::string path_of(Directory directory, const FileStem& stem, std::string_view extension) {
    return std::string(directory_name(directory)) + '\\' + file_name(stem.trimmed(), extension);
}

// ---- Records, in the order of the file.

void write_names(std::ostream& out, const Dataset& dataset, std::string_view file,
                 std::string_view run_date) {
    out << left(dataset.date.padded(), 30) << fitting(run_date, 25) << '\n';
    out << left(dataset.name.padded(), 30) << fitting(stem_of(file), FileStem::width) << ".\n";
    out << path_of(Directory::wind_files, dataset.weather.wind_file, WIND_EXTENSION) << '\n';
    if (dataset.run.type == RunType::population) {
        out << path_of(Directory::population_files, dataset.run.population_file, POPULATION_EXTENSION);
    }
    out << '\n';
}

void write_facility(std::ostream& out, const FacilityInformation& facility) {
    out << facility.name.padded() << '\n';
    for (const LineText& line : facility.address) {
        out << line.padded() << '\n';
    }
    out << left(facility.city.padded(), 28) << left(facility.state_code.padded(), 12)
        << zip_code(facility.zip.padded()) << '\n';
    out << left(facility.source_category.padded(), 46) << facility.emission_year.padded() << '\n';
    for (const LineText& line : facility.comments) {
        out << line.padded() << '\n';
    }
}

void write_run(std::ostream& out, const RunInformation& run, const SourceData& sources) {
    // Of the two tables, 0 asks for the report.
    out << choice(run.type) << choice(sources.type) << choice(sources.plume_rise)
        << choice(!run.concentration_report) << choice(!run.chi_q_report)
        << right(digits(count_distances(run.distances), 2)) << '\n';
    for (int written = 1; written <= MAX_DISTANCES; ++written) {
        out << integer_or_zero(run.distances[written - 1]);
        if (written % DISTANCES_PER_RECORD == 0 || written == MAX_DISTANCES) {
            out << '\n';
        }
    }
}

void write_weather(std::ostream& out, const MeteorologicalData& weather) {
    out << integer_or_zero(weather.lid_height) << kelvin(weather) << real_or_zero(weather.precipitation)
        << '\n';
}

void write_sources(std::ostream& out, const SourceData& sources) {
    out << right(digits(sources.count, 1)) << '\n';
    for (int source = 0; source < sources.count; ++source) {
        const auto plume_value_for = [&](PlumeRiseType type) {
            return sources.plume_rise == type ? as_typed(sources.plume_value.at(source)) : right("0.");
        };
        out << real_or_zero(sources.height.at(source)) << real_or_zero(sources.diameter_or_area.at(source))
            << plume_value_for(PlumeRiseType::momentum) << plume_value_for(PlumeRiseType::buoyant) << '\n';
    }
    for (int category = 0; category < NUM_STABILITY_CLASSES; ++category) {
        out << (sources.plume_rise == PlumeRiseType::fixed ? real_or_zero(sources.fixed_rise[category])
                                                           : as_typed(sources.zero_rise[category]));
    }
    out << '\n';
}

void write_nuclide_count(std::ostream& out, const NuclideList& nuclides) {
    const bool radon_run = nuclides.size() == 1 && nuclides.front().index == RADON_222_INDEX;
    const bool chain_present = std::ranges::any_of(
        nuclides, [](const nuclide_record& nuclide) { return nuclide.chaininfo != ChainRole::INDIVIDUAL; });
    out << right(digits(count_of(nuclides), 2)) << choice(radon_run) << choice(chain_present) << '\n';
}

void write_nuclide(std::ostream& out, const nuclide_record& nuclide, int source_count) {
    out << left(nuclide.nucname.padded(), 19) << CLASS_LETTERS.at(static_cast<int>(nuclide.clearance_class))
        << right(size_text(nuclide.size)) << right(exponent_form(gi_inh_for_run(nuclide)))
        << right(exponent_form(nuclide.gi_ing)) << as_typed(nuclide.surface_decay) << '\n';
    for (int source = 0; source < source_count; ++source) {
        out << as_typed(nuclide.release_rate.at(source));
    }
    out << '\n';
    out << as_typed(nuclide.sc) << as_typed(nuclide.vd) << ' ' << left(exponent_form(nuclide.vg), 9) << " \n";
    out << right(digits(nuclide.valdrix1, 5)) << right(digits(nuclide.valdrix2, 5))
        << right(digits(nuclide.num_inh_factors, 2)) << right(digits(nuclide.ing_record, 1))
        << right(digits(nuclide.num_records, 2)) << '\n';
}

void write_food_and_effects(std::ostream& out, const AgriculturalData& agriculture,
                            const RunInformation& run) {
    for (const FoodColumn& food : food_fractions(agriculture)) {
        for (const FractionText& fraction : food) {
            out << as_typed(fraction);
        }
        out << '\n';
    }
    out << (run.genetic_effects ? "T" : "F") << right(run.factor_report ? "T" : "F") << '\n';
    out << as_typed(agriculture.beef_density) << as_typed(agriculture.milk_density)
        << as_typed(agriculture.vegetable_land) << '\n';
}

void write_chain_records(std::ostream& out, const nuclide_record& nuclide) {
    out << left(nuclide.nucname.padded(), FIELD) << right(digits(nuclide.element, 2))
        << right(digits(nuclide.nuc_record_num, 3)) << '\n';
    for (const int link : nuclide.i) {
        out << right(digits(link, 2));
    }
    out << right(digits(nuclide.ian, 2)) << '\n';
    for (const float factor : nuclide.f) {
        out << right(exponent_form(factor));
    }
    out << '\n';
}

}  // namespace

std::string input_file_text(const Dataset& dataset, std::string_view dataset_file,
                            std::string_view run_date) {
    std::ostringstream out;
    write_names(out, dataset, dataset_file, run_date);
    write_facility(out, dataset.facility);
    write_run(out, dataset.run, dataset.sources);
    write_weather(out, dataset.weather);
    write_sources(out, dataset.sources);
    write_nuclide_count(out, dataset.nuclides);
    for (const nuclide_record& nuclide : dataset.nuclides) {
        write_nuclide(out, nuclide, dataset.sources.count);
    }
    write_food_and_effects(out, dataset.agriculture, dataset.run);
    for (const nuclide_record& nuclide : dataset.nuclides) {
        write_chain_records(out, nuclide);
    }
    return out.str();
}

void save_input_file(const Dataset& dataset, std::string_view dataset_file, std::string_view run_date) {
    platform::replace_text_file(formats::RUN_INPUT_FILE, input_file_text(dataset, dataset_file, run_date),
                                platform::Durability::program_failure);
}

}  // namespace datasets
