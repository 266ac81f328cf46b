// Datasets drawn at random from the shipped examples, with in their fields what a user can type there:
// whatever Execute lets through must run through default, TRAVEX and TALMEK to a status of 1, unless a
// result passes the range of a 32-bit real.
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>

#include <gmock/gmock.h>

#include "datasets/model/chains.h"
#include "datasets/model/choices.h"
#include "datasets/model/nuclide_list.h"
#include "datasets/storage/dataset_file.h"
#include "datasets/storage/input_file.h"
#include "datasets/storage/nuclide_data.h"
#include "datasets/storage/population_rings.h"
#include "datasets/storage/run_values.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "tests/support/starter_root.h"

namespace datasets {
namespace {

/// Fixed, so that a failure comes back at every run.
constexpr std::uint32_t SEED = 20261230;
constexpr int DATASETS = 100;
/// A field keeps the example's value unless this one in so many draws changes it.
constexpr int CHANGED_ONE_IN = 6;

using Texts = std::vector<std::string_view>;

/// A real field of nine characters, with no validator: what the real editor lets through.
const Texts REALS = {"",     "0.",    "-1.",  "-.5",  "-1.e-3", "1.",      "2.5",    "10.",
                     "100.", "1.e-3", "5.e4", "1000", "1.e30",  "-3.4e38", "3.4e38", "1.18e-38"};
const Texts PRECIPITATIONS = {"", "0.", "1.", "50.", "100.", "9999."};  // not negative
const Texts TEMPERATURES = {"", "-300.", "-273.", "-40.", "0.", "10.", "35.", "999."};
const Texts LID_HEIGHTS = {"", "0", "1", "10", "500", "1000", "99999"};
const Texts DISTANCES = {"", "1", "100", "250", "1000", "5000", "80000"};  // blank, or 1 to 80000
const Texts LAND_FRACTIONS = {"", "0.", ".3", "1."};                       // 0 to 1
/// Columns of entered fractions that sum to 1, as the screen asks.
const std::vector<FoodColumn> COLUMNS = {
    {".2", ".3", ".5"}, {"1.", "0.", "0."}, {"", "1.", ""}, {"-.5", "1.5", "0."}, {"0.", "2.", "-1."}};

class Draw {
public:
    int below(std::size_t count) { return static_cast<int>(engine_() % count); }
    bool changes() { return below(CHANGED_ONE_IN) == 0; }

    template <typename T>
    void maybe(T& field, const std::vector<T>& choices) {
        if (changes()) {
            field = choices[below(choices.size())];
        }
    }

    template <std::size_t WIDTH>
    void maybe(FieldText<WIDTH>& field, const Texts& choices) {
        if (changes()) {
            field = choices[below(choices.size())];
        }
    }

    /// Any of the table's options, so that a new one runs through the suite too.
    template <typename Value, std::size_t COUNT, typename Extra>
    void maybe_choice(Value& choice, const ChoiceTable<Value, COUNT, Extra>& choices) {
        if (changes()) {
            choice = choices.value_of(below(COUNT));
        }
    }

private:
    std::mt19937 engine_{SEED};
};

class GeneratedDatasets : public testing::Test {
protected:
    void change_run(Dataset& dataset) {
        RunInformation& run = dataset.run;
        draw.maybe_choice(run.type, RUN_TYPES);
        if (run.type == RunType::population) {
            run.population_file = "MADEUP";
        }
        for (auto& distance : run.distances) {
            draw.maybe(distance, DISTANCES);
        }
        // Execute refuses a gap among them, and a user mostly closes it by moving the later ones up.
        if (!draw.changes()) {
            std::stable_partition(run.distances.begin(), run.distances.end(),
                                  [](const auto& distance) { return !distance.trimmed().empty(); });
        }
        for (bool* answer :
             {&run.genetic_effects, &run.factor_report, &run.concentration_report, &run.chi_q_report}) {
            draw.maybe_choice(*answer, ANSWERS);
        }
        draw.maybe(dataset.weather.precipitation, PRECIPITATIONS);
        draw.maybe(dataset.weather.temperature, TEMPERATURES);
        draw.maybe(dataset.weather.lid_height, LID_HEIGHTS);
        set_scavenging_from_precipitation(dataset);
    }

    void change_sources(SourceData& sources) {
        draw.maybe_choice(sources.type, SOURCE_TYPES);
        draw.maybe_choice(sources.count, SOURCE_COUNTS);
        draw.maybe_choice(sources.plume_rise, PLUME_RISE_TYPES);
        for (auto* values : {&sources.height, &sources.diameter_or_area, &sources.plume_value}) {
            for (RealText& value : *values) {
                draw.maybe(value, REALS);
            }
        }
        for (RealText& rise : sources.fixed_rise) {
            draw.maybe(rise, REALS);
        }
    }

    void change_agriculture(AgriculturalData& agriculture) {
        draw.maybe_choice(agriculture.food_source, FOOD_SOURCES);
        for (FoodColumn& column : agriculture.entered_fractions) {
            column = COLUMNS[draw.below(COLUMNS.size())];
        }
        draw.maybe(agriculture.beef_density, REALS);
        draw.maybe(agriculture.milk_density, REALS);
        draw.maybe(agriculture.vegetable_land, LAND_FRACTIONS);
    }

    void change_nuclides(Dataset& dataset) {
        if (draw.changes() && count_of(dataset.nuclides) < MAX_NUCLIDES) {
            const int index = draw.below(CATALOGUE_SIZE);
            if (!is_listed(dataset.nuclides, index)) {
                add_nuclide_to_list(dataset, catalogue, index);
            }
        }
        for (nuclide_record& nuclide : dataset.nuclides) {
            if (draw.changes()) {
                const std::vector<ClearanceClass> classes = offered_classes(nuclide);
                set_clearance_class(nuclide, classes[draw.below(classes.size())],
                                    dataset.weather.precipitation.number());
            }
            draw.maybe(nuclide.size, offered_sizes(nuclide));
            for (RealText& rate : nuclide.release_rate) {
                draw.maybe(rate, REALS);
            }
        }
    }

    Dataset drawn() {
        const char* examples[] = {"stack", "town", "radon"};
        Dataset dataset = load_dataset("DATASETS/" + std::string(examples[draw.below(3)]) + ".SCR");
        change_run(dataset);
        change_sources(dataset.sources);
        change_agriculture(dataset.agriculture);
        change_nuclides(dataset);
        if (dataset.run.type == RunType::population) {
            dataset.run.distances =
                read_population_distances(POPULATION, platform::read_text_file(POPULATION));
        }
        return dataset;
    }

    /// The text of INPUT.DAT, unless Execute refuses the dataset.
    std::optional<std::string> executed(const Dataset& dataset) const {
        constexpr std::string_view RUN_DATE = "Dec 30, 2026   9:05 am";
        if (first_bad_field(dataset, "a.SCR", RUN_DATE) ||
            first_nuclide_unlike_its_line(dataset, catalogue)) {
            return std::nullopt;
        }
        std::string text = input_file_text(dataset, "a.SCR", RUN_DATE);
        if (first_factor_fault(catalogue, text)) {
            return std::nullopt;
        }
        return text;
    }

    enum class Outcome { succeeded, out_of_range, failed };

    /// As kestarun runs them.
    Outcome run_chain() const {
        for (const std::string program : {"default", "TRAVEX", "TALMEK"}) {
            root.write("RUNINFO", "-1\r\n");
            const std::string command = "./" + program + " >said 2>&1";
            const int status = std::system(command.c_str());
            if (!WIFEXITED(status) || root.read("RUNINFO").find('1') == std::string::npos ||
                root.read("RUNINFO").find('-') != std::string::npos) {
                if (root.read("said").find("out of range") != std::string::npos) {
                    return Outcome::out_of_range;
                }
                ADD_FAILURE() << program << ": " << root.read("said");
                return Outcome::failed;
            }
        }
        return Outcome::succeeded;
    }

    static constexpr std::string_view POPULATION = "POPFILES/MADEUP.POP";

    test_support::StarterRoot root{{"default", "TRAVEX", "TALMEK"}};
    Catalogue catalogue{platform::read_text_file("POINTER.DAT")};
    Draw draw;
};

TEST_F(GeneratedDatasets, WhatExecuteLetsThroughRunsToTheEnd) {
    int refused = 0;
    int succeeded = 0;
    int out_of_range = 0;
    for (int drawn_count = 0; drawn_count < DATASETS; ++drawn_count) {
        const std::optional<std::string> text = executed(drawn());
        if (!text) {
            ++refused;
            continue;
        }
        root.write("INPUT.DAT", *text);
        switch (run_chain()) {
            case Outcome::succeeded: ++succeeded; break;
            case Outcome::out_of_range: ++out_of_range; break;
            case Outcome::failed: ADD_FAILURE() << "with this INPUT.DAT:\n" << *text; break;
        }
    }
    // So that the draw keeps testing something.
    EXPECT_GE(succeeded, DATASETS / 4) << refused << " refused, " << out_of_range << " out of range";
    EXPECT_GE(refused, DATASETS / 10);
}

// Each nuclide of the starter catalogue, in each class that its line offers, added to the example stack
// as KESTA adds it: Execute takes it, and the run goes to the end.
TEST_F(GeneratedDatasets, EveryNuclideOfTheCatalogueRunsToTheEnd) {
    const Dataset stack = load_dataset("DATASETS/stack.SCR");
    for (int index = 0; index < CATALOGUE_SIZE; ++index) {
        Dataset dataset = stack;
        if (!is_listed(dataset.nuclides, index)) {
            add_nuclide_to_list(dataset, catalogue, index);
        }
        nuclide_record& added = dataset.nuclides.back();
        for (const ClearanceClass lung_class : offered_classes(added)) {
            set_clearance_class(added, lung_class, dataset.weather.precipitation.number());
            SCOPED_TRACE(catalogue.names()[index]);
            const std::optional<std::string> text = executed(dataset);
            ASSERT_TRUE(text) << "Execute refused it";
            root.write("INPUT.DAT", *text);
            EXPECT_EQ(run_chain(), Outcome::succeeded) << "with this INPUT.DAT:\n" << *text;
        }
    }
}

// The starter catalogue has each chain's nuclides on the lines that the chain takes, and each chain, added
// to the example stack, runs from Execute to the end.
TEST_F(GeneratedDatasets, EveryChainRunsToTheEnd) {
    EXPECT_NO_THROW(check_named_lines(catalogue));
    for (const Chain& chain : decay_chains()) {
        SCOPED_TRACE(chain.name);
        Dataset dataset = load_dataset("DATASETS/stack.SCR");
        add_chain(dataset, catalogue, chain);
        const std::optional<std::string> text = executed(dataset);
        ASSERT_TRUE(text) << "Execute refused it";
        root.write("INPUT.DAT", *text);
        EXPECT_EQ(run_chain(), Outcome::succeeded) << "with this INPUT.DAT:\n" << *text;
    }
}

}  // namespace
}  // namespace datasets
