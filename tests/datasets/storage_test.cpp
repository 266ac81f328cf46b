// The files of the dataset manager, without any screen.
#include <gmock/gmock.h>

#include "datasets/model/choices.h"
#include "datasets/storage/dataset_file.h"
#include "datasets/storage/directories.h"
#include "datasets/storage/input_file.h"
#include "datasets/storage/nuclide_dump.h"
#include "datasets/storage/population_rings.h"
#include "datasets/storage/prefix_list.h"
#include "formats/run_input.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tests/datasets/samples.h"
#include "tests/support/scratch_root.h"

namespace datasets {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr std::string_view RUN_DATE = "Dec 26, 2026   1:05 pm";

/// Every value differs from its default and from its neighbours.
Dataset full_dataset() {
    Dataset dataset{.name = "Mill 2 east", .date = "Mar  4, 2025   9:07 am"};
    dataset.facility = {.name = "Example Works",
                        .address = {"1 Stack Road", "Building 7"},
                        .city = "ABC DEF",
                        .state = "North Carolina",
                        .state_code = "NC",
                        .zip = "27401-1234",
                        .emission_year = "2025",
                        .source_category = "Research",
                        .comments = {"First", " Second"}};
    dataset.run = {.type = RunType::population,
                   .distances = {"100", "65536", "", "400"},
                   .genetic_effects = false,
                   .factor_report = true,
                   .concentration_report = true,
                   .chi_q_report = false,
                   .population_file = "TOWN"};
    dataset.run.distances[19] = "80000";
    dataset.weather = {
        .wind_file = "ABCDEFGH", .precipitation = "110.", .temperature = "-2.5", .lid_height = "800"};
    dataset.sources.type = SourceType::area;
    dataset.sources.count = 2;
    dataset.sources.height = {"30.", "5", "3.", "4.", "5.", "6."};
    dataset.sources.diameter_or_area = {"1.5", "2.500e+03", "13.", "14.", "15.", "16."};
    dataset.sources.plume_rise = PlumeRiseType::momentum;
    dataset.sources.plume_value = {"5.", "7.", "23.", "24.", "25.", "26."};
    dataset.agriculture = {
        .food_source = FoodSource::entered,
        .entered_fractions = {{{"0.2", "0.3", "0.5"}, {".45", ".55", "0."}, {"0.1", "0.9", ".0"}}},
        .beef_density = ".102",
        .milk_density = "1.260E-02",
        .vegetable_land = ".00632"};
    nuclide_record& uranium = samples::add(dataset, "U-234");
    uranium.clearance_class = ClearanceClass::day;
    uranium.size = ParticleSize::fine;
    uranium.release_rate = {"1.e-3", "2.5", "0.", "0.", "0.", "0."};
    samples::add_chain_of(dataset, "CS-137");
    return dataset;
}

std::vector<std::string> lines_of(const std::string& text) {
    const std::vector<std::string_view> lines = split_lines(text);
    return {lines.begin(), lines.end()};
}

/// Lines `first` to `last`, counted from 1, with blanks between them.
std::string words(const std::string& text, int first, int last) {
    std::string joined;
    for (int number = first; number <= last; ++number) {
        joined += lines_of(text).at(number - 1) + (number < last ? " " : "");
    }
    return joined;
}

std::string with_line(const std::string& text, int number, const std::string& line) {
    std::vector<std::string> lines = lines_of(text);
    lines.at(number - 1) = line;
    std::string changed;
    for (const std::string& each : lines) {
        changed += each + '\n';
    }
    return changed;
}

TEST(DatasetFile, EveryValueStandsOnItsLine) {
    const std::string text = dataset_text(full_dataset());
    EXPECT_EQ(lines_of(text).size(), 84U + 3 * 37);
    EXPECT_EQ(words(text, 1, 2), "Mill~2~east~~~~~ NC");
    EXPECT_EQ(words(text, 6, 9), "ABC~DEF~~~~~~~~~~~~~~~~~~ North~Carolina 27401-1234 2025");
    EXPECT_EQ(words(text, 13, 19), "Mar~~4,~2025~~~9:07~am {} 1 100~~ 65536 ~~~~~ 400~~");
    EXPECT_EQ(words(text, 35, 50),
              "80000 1 0 0 1 TOWN~~~~~ {} ABCDEFGH~ 110.~ -2.5~ 800~~ {} 1 1 30.~~~~~~ 5~~~~~~~~");
    EXPECT_EQ(words(text, 60, 63), "16.~~~~~~ 1 {} 5.~~~~~~~");
    EXPECT_EQ(
        words(text, 69, 84),
        "{} 5 0.2~~ .45~~ 0.1~~ 0.3~~ .55~~ 0.9~~ 0.5~~ 0.~~~ .0~~~ .102~~~~~ 1.260E-02 .00632~~~ {} 3");
    EXPECT_EQ(
        words(text, 85, 103),
        "U-234 0 55 334 231 3748 1 1459 6 9 1 5.000e-02 9.500e-01 1.100e-05 0.0018~~~ 0.000e+00 234 0 0");
    EXPECT_EQ(words(text, 175, 190),
              "16 3 0 2 0 0 0 0 0 3.209e+06 0.000e+00 0.000e+00 0.000e+00 0.000e+00 5.48e-5~~ 0.~~~~~~~");
}

TEST(DatasetFile, WhatIsSavedComesBack) {
    const test_support::ScratchRoot root;
    Dataset fixed = full_dataset();
    fixed.sources = {.plume_rise = PlumeRiseType::fixed,
                     .fixed_rise = {"1.", "2.", "3.", "4.", "5.", "6.", "7."}};
    fixed.nuclides.clear();
    samples::add_chain_of(fixed, "TH-232");
    for (const Dataset& dataset : {Dataset{}, full_dataset(), fixed}) {
        save_dataset("a.SCR", dataset);
        EXPECT_EQ(load_dataset("a.SCR"), dataset);
    }
    EXPECT_EQ(lines_of(root.read("a.SCR")).size(), 85U + 10 * 37);
    EXPECT_THAT(root.read("a.SCR"), EndsWith("\r\n0.~~~~~~~\r\n"));
}

// Whatever brought it in, a text that the reader refuses would leave a file that can never be opened again,
// not even to mend it.
TEST(DatasetFile, WhatWouldNotReadBackIsNeverSaved) {
    const test_support::ScratchRoot root;
    save_dataset("a.SCR", full_dataset());
    const std::string saved = root.read("a.SCR");
    const std::vector<std::pair<std::string, void (*)(Dataset&)>> cases = {
        {"a nuclide's name with a bell", [](Dataset& dataset) { dataset.nuclides.at(1).nucname = "CS137"; }},
        {"a state's name with a NUL",
         [](Dataset& dataset) { dataset.facility.state = std::string("Ohio") + '\0'; }},
        {"a state code with an escape", [](Dataset& dataset) { dataset.facility.state_code = "\x1bO"; }},
    };
    for (const auto& [name, damage] : cases) {
        Dataset dataset = full_dataset();
        damage(dataset);
        EXPECT_THROW(save_dataset("a.SCR", dataset), DatasetFormatError) << name;
        EXPECT_EQ(root.read("a.SCR"), saved) << name;
    }
}

TEST(DatasetFile, WhatTheChoicesLeaveUnusedIsNotKept) {
    Dataset dataset = full_dataset();
    dataset.sources.count = 1;
    dataset.sources.plume_rise = PlumeRiseType::zero;
    dataset.agriculture.food_source = FoodSource::rural;
    const Dataset read = parse_dataset(dataset_text(dataset));
    EXPECT_EQ(read.nuclides[0].release_rate[0], "1.e-3");
    EXPECT_EQ(read.nuclides[0].release_rate[1], "0.");
    EXPECT_EQ(read.sources.plume_value[0], "0.");
    EXPECT_EQ(read.agriculture.entered_fractions, FoodFractions{});
}

TEST(DatasetFile, NamesOfFilesAreReadEightOrNineWide) {
    const Dataset read =
        parse_dataset(with_line(with_line(dataset_text(full_dataset()), 42, "SITE~~~~"), 40, "[~~~~~~~]"));
    EXPECT_EQ(read.weather.wind_file, "SITE");
    EXPECT_FALSE(is_chosen(read.run.population_file));
}

TEST(DatasetFile, ADamagedFileIsRefused) {
    const std::string good = dataset_text(full_dataset());
    const std::vector<std::pair<int, std::string>> damage = {
        {1, "Seventeen~letters"},
        {14, "x"},
        {15, "2"},
        {36, "-1"},
        {40, "..\\..\\x"},
        {42, "NINECHARS"},
        {42, "~~~~~~~~"},
        {48, "6"},
        {61, "4"},
        {70, "6"},
        {84, "37"},
        {84, "-1"},
        {84, "4"},
        {84, "2"},  // would drop the last nuclide
        {85, "TOO-LONG"},
        {86, "5"},
        {87, "1.5"},
        {95, "4"},
        {96, "1e39"},
        {102, "4"},
        {102, "2"},
        {176, "2"},
        {178, "4"},
        {183, "-1"},
    };
    for (const auto& [line, word] : damage) {
        EXPECT_THROW(parse_dataset(with_line(good, line, word)), DatasetFormatError) << line << ' ' << word;
    }
    // Nothing is read after the last nuclide, so nothing may stand there but empty lines.
    EXPECT_THROW(parse_dataset(good + "0.\n"), DatasetFormatError);
    EXPECT_EQ(parse_dataset(samples::dos_text(good + "\n\n")), parse_dataset(good));
    // Only the very last line end can be spared.
    for (std::size_t length = 0; length < good.size() - 1; ++length) {
        EXPECT_THROW(parse_dataset(good.substr(0, length)), DatasetFormatError) << length;
    }
}

/// Every code of the choice's table is stored on its line of the full dataset, and read back; the code after
/// the last is refused.
template <typename Value, std::size_t COUNT, typename Extra, typename Field>
void expect_every_code_kept(const ChoiceTable<Value, COUNT, Extra>& choices, int line, Field field) {
    for (int code = 0; code < choices.count(); ++code) {
        Dataset dataset = full_dataset();
        field(dataset) = choices.value_of(code);
        const std::string text = dataset_text(dataset);
        EXPECT_EQ(lines_of(text).at(line - 1), std::to_string(code)) << "line " << line;
        Dataset read = parse_dataset(text);
        EXPECT_EQ(field(read), choices.value_of(code)) << "line " << line << ", code " << code;
        EXPECT_THROW(parse_dataset(with_line(text, line, std::to_string(choices.count()))),
                     DatasetFormatError)
            << "line " << line;
    }
}

TEST(DatasetFile, EveryChoiceIsKeptByItsCode) {
    expect_every_code_kept(
        RUN_TYPES, 15, [](Dataset & dataset) -> auto& { return dataset.run.type; });
    expect_every_code_kept(
        ANSWERS, 36, [](Dataset & dataset) -> auto& { return dataset.run.genetic_effects; });
    expect_every_code_kept(
        ANSWERS, 37, [](Dataset & dataset) -> auto& { return dataset.run.factor_report; });
    expect_every_code_kept(
        ANSWERS, 38, [](Dataset & dataset) -> auto& { return dataset.run.concentration_report; });
    expect_every_code_kept(
        ANSWERS, 39, [](Dataset & dataset) -> auto& { return dataset.run.chi_q_report; });
    expect_every_code_kept(
        SOURCE_TYPES, 47, [](Dataset & dataset) -> auto& { return dataset.sources.type; });
    expect_every_code_kept(
        SOURCE_COUNTS, 48, [](Dataset & dataset) -> auto& { return dataset.sources.count; });
    expect_every_code_kept(
        PLUME_RISE_TYPES, 61, [](Dataset & dataset) -> auto& { return dataset.sources.plume_rise; });
    expect_every_code_kept(
        FOOD_SOURCES, 70, [](Dataset & dataset) -> auto& { return dataset.agriculture.food_source; });
    expect_every_code_kept(
        CLEARANCE_CLASSES, 86,
        [](Dataset & dataset) -> auto& { return dataset.nuclides[0].clearance_class; });
    expect_every_code_kept(
        PARTICLE_SIZES, 95, [](Dataset & dataset) -> auto& { return dataset.nuclides[0].size; });
}

/// Roles come with the chains, not from a screen.
TEST(DatasetFile, EveryRoleInTheListIsKept) {
    Dataset dataset = full_dataset();
    samples::add_chain_of(dataset, "TH-232");
    for (int code = 0; code < CHAIN_ROLES.count(); ++code) {
        EXPECT_TRUE(std::ranges::any_of(dataset.nuclides, [code](const nuclide_record& nuclide) {
            return nuclide.chaininfo == CHAIN_ROLES.value_of(code);
        })) << CHAIN_ROLES.row(code).label;
    }
    EXPECT_EQ(parse_dataset(dataset_text(dataset)), dataset);
}

TEST(DatasetFile, AControlCharacterInATextIsDamage) {
    const std::string good = dataset_text(full_dataset());
    // The name, the facility, the temperature, a nuclide's name, its scavenging and a release rate.
    const int lines[] = {1, 3, 44, 85, 98, 116};
    const std::string controls[] = {"\x1b", "\a", std::string(1, '\0'), "\x7f", "\x1f"};
    for (const std::string& control : controls) {
        for (const int line : lines) {
            EXPECT_THROW(parse_dataset(with_line(good, line, "1" + control + "2")), DatasetFormatError)
                << line;
        }
        const std::string named = with_line(good, 1, "Mill" + control + "[2J");
        EXPECT_EQ(read_dataset_name(named), std::nullopt);
        EXPECT_EQ(read_dataset_summary(named)->name, "Mill" + control + "[2J");
    }
    // Letters of code page 437 act on nothing, 80h to 9Fh among them.
    for (const char* const letters : {"Espa\xa4"
                                      "a",
                                      "Z\x81rich", "\x80\x9b\x9f"}) {
        EXPECT_NO_THROW(parse_dataset(with_line(good, 3, letters))) << letters;
        EXPECT_EQ(read_dataset_name(with_line(good, 1, letters)), letters);
    }
}

TEST(InputFile, EveryValueStandsInItsColumns) {
    EXPECT_EQ(input_file_text(samples::typed_dataset(), "a.SCR", samples::NOON), samples::typed_input_file());
}

TEST(InputFile, AreaSourcesAndWhatTheScreensGiveAsTyped) {
    const std::vector<std::string> lines = lines_of(input_file_text(full_dataset(), "ab.SCR", RUN_DATE));
    ASSERT_EQ(lines.size(), 47U);
    EXPECT_EQ(lines[0], "Mar  4, 2025   9:07 am        Dec 26, 2026   1:05 pm");
    EXPECT_EQ(lines[1], "Mill 2 east                   ab.");
    EXPECT_EQ(lines[2], "WNDFILES\\ABCDEFGH.WND");
    EXPECT_EQ(lines[6], "Building 7                                        ");
    EXPECT_EQ(lines[7], "ABC DEF                     NC          27401-1234");
    EXPECT_EQ(lines[10], " Second                                           ");
    // A distance after an empty one is written, but not counted.
    EXPECT_EQ(lines[11], "         1         1         1         0         1        02");
    EXPECT_EQ(lines[12], "       100     65536         0       400         0         0         0         0");
    EXPECT_EQ(lines[14], "         0         0         0     80000");
    EXPECT_EQ(lines[15], "       800   270.660      110.");
    // A height of one character is no number with its point.
    EXPECT_EQ(lines[17], "       30.       1.5        5.        0.");
    EXPECT_EQ(lines[18], "        0. 2.500e+03        7.        0.");
    EXPECT_EQ(lines[21], "U-234              D       0.3 2.000e-01 9.500e-01   5.48e-5");
    EXPECT_EQ(lines[22], "     1.e-3       2.5");
    // The scavenging of every nuclide comes from the precipitation of 110 cm/y.
    EXPECT_EQ(lines[23], " 1.100e-05    0.0018 0.000e+00 ");
    EXPECT_EQ(lines[24], "     03748     01459        09         1        06");
    EXPECT_EQ(lines[27], " 1.100e-05    0.0018 0.000e+00 ");
    EXPECT_EQ(lines[31], " 1.100e-05    0.0018 0.000e+00 ");
    EXPECT_EQ(lines[33], "       0.2       0.3       0.5");
    EXPECT_EQ(lines[34], "       .45       .55        0.");
    EXPECT_EQ(lines[35], "       0.1       0.9        .0");
    EXPECT_EQ(lines[37], "      .102 1.260E-02    .00632");
    // BA-137M grows in from CS-137, the second in the list.
    EXPECT_EQ(lines[44], "BA-137M           17       116");
    EXPECT_EQ(lines[45], "        02        00        00        00        00        00");
    EXPECT_EQ(lines[46], " 3.209e+06 0.000e+00 0.000e+00 0.000e+00 0.000e+00");
}

TEST(InputFile, BlankFieldsAndOtherChoices) {
    Dataset dataset = samples::runnable_dataset();
    dataset.facility.zip = "82501-";
    dataset.run.distances = {};
    dataset.weather = {.wind_file = "SITE", .precipitation = "", .temperature = "5", .lid_height = ""};
    dataset.sources.plume_rise = PlumeRiseType::fixed;
    dataset.sources.plume_value[0] = "9.";
    dataset.sources.fixed_rise = {"1.", "", "3.", "4.", "5.", "6.", "7.5"};
    dataset.nuclides.clear();
    samples::add(dataset, "RN-222");

    const std::vector<std::string> lines = lines_of(input_file_text(dataset, "a.SCR", RUN_DATE));
    ASSERT_EQ(lines.size(), 32U);
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[7], "                            WY          82501");
    EXPECT_EQ(lines[11], "         0         0         2         1         1        00");
    EXPECT_EQ(lines[15], "         0    273.16        0.");
    EXPECT_EQ(lines[17], "        1.        0.        0.        0.");
    EXPECT_EQ(lines[18], "        1.        0.        3.        4.        5.        6.       7.5");
    EXPECT_EQ(lines[19], "        01         1         0");
    EXPECT_EQ(lines[20], "RN-222             *       0.0 5.000e-02 9.500e-01   5.48e-5");
    EXPECT_EQ(lines[24], "      .076      .924        .0");
}

TEST(InputFile, TheBatchProgramsReadWhatWasMeant) {
    const test_support::ScratchRoot root;
    Dataset dataset = full_dataset();
    dataset.sources.plume_rise = PlumeRiseType::buoyant;
    samples::add(dataset, "RN-222");
    save_input_file(dataset, "ab.SCR", RUN_DATE);

    const formats::RunInput travex = formats::read_run_input(formats::ReadFor::TRAVEX);
    EXPECT_THAT(travex.DIST, ElementsAre(100, 65536));
    EXPECT_EQ(travex.sources[1].HEAT_RELEASE, 7);
    EXPECT_EQ(travex.sources[1].EXIT_VELOCITY, 0);
    EXPECT_TRUE(travex.CONC_TABLE);
    EXPECT_FALSE(travex.RADON_RUN);
    EXPECT_EQ(travex.nuclides[2].parents[0].list_position, 2);
    EXPECT_EQ(formats::read_run_input(formats::ReadFor::TALMEK).nuclides[2].factors.VALDRIX1, 257);
}

TEST(InputFile, ARealKeepsItsValueWithOrWithoutAPoint) {
    const test_support::ScratchRoot root;
    const std::vector<std::pair<std::string, float>> cases = {
        {"30", 30}, {"123456789", 123456789.F}, {"7E-3", 7e-3F}, {"1.e3", 1000}, {"+.25E+1", 2.5F}, {"", 0},
    };
    for (const auto& [text, meant] : cases) {
        Dataset dataset = samples::runnable_dataset();
        dataset.sources.height[0] = text;
        dataset.nuclides[0].release_rate[0] = text;
        save_input_file(dataset, "a.SCR", RUN_DATE);
        const formats::RunInput run = formats::read_run_input(formats::ReadFor::TRAVEX);
        EXPECT_EQ(run.sources[0].HEIGHT, meant) << text;
        EXPECT_EQ(run.nuclides[0].RELEASE_RATE[0], meant) << text;
    }
}

TEST(InputFile, AValueTooWideForItsColumnsIsRefused) {
    const std::vector<void (*)(Dataset&)> changes = {
        [](Dataset& dataset) { dataset.weather.temperature = "1.e7"; },
        [](Dataset& dataset) { dataset.nuclides[0].element = 100; },
        [](Dataset& dataset) { dataset.nuclides[0].valdrix1 = 100000; },
        [](Dataset& dataset) { dataset.nuclides[0].ing_record = 10; },
    };
    for (const auto change : changes) {
        Dataset dataset = samples::runnable_dataset();
        change(dataset);
        EXPECT_THROW(input_file_text(dataset, "a.SCR", RUN_DATE), platform::FileError);
    }
}

Distances population_distances_of(std::string_view count, const std::vector<std::string>& rings) {
    return read_population_distances("TOWN.POP", samples::population_text(count, rings));
}

TEST(PopulationRings, MidpointsLoseNoMetre) {
    EXPECT_EQ(population_distances_of("3", {"0.5", "1.2", "3.0"}), (Distances{"250", "850", "2100"}));
    // Every pair of neighbours in steps of 10 m, against whole-number arithmetic.
    const auto km = [](int metres) {
        const std::string thousandths = std::to_string(1000 + metres % 1000);
        return std::to_string(metres / 1000) + "." + thousandths.substr(1);
    };
    for (int metres = 10; metres < 20000; metres += 10) {
        ASSERT_EQ(population_distances_of("2", {km(metres), km(metres + 10)})[1], std::to_string(metres + 5))
            << km(metres);
    }
    EXPECT_EQ(population_distances_of("1", {"199.999"}), (Distances{"99999"}));
    EXPECT_EQ(population_distances_of("1", {"2"}), (Distances{"1000"}));  // F10.0 takes it as 2.
}

TEST(PopulationRings, AFileThatABatchProgramWouldStopOnIsRefusedWithItsPlace) {
    const std::vector<std::string> twenty_one = {"1",  "2",  "3",  "4",  "5",  "6",  "7",
                                                 "8",  "9",  "10", "11", "12", "13", "14",
                                                 "15", "16", "17", "18", "19", "20", "21"};
    const struct {
        std::string count;
        std::vector<std::string> rings;
        std::string place, fault;
    } cases[] = {
        {"", {}, "record 1, columns 68-69", "NUM_POP_DIST is 0, but must be 1 to 20"},
        {"21", twenty_one, "record 1, columns 68-69", "NUM_POP_DIST is 21"},
        {"x", {"1"}, "record 1, columns 68-69", "is not a number"},
        {"3", {"1", "2"}, "record 2, columns 21-30", "POP_DIST(3) is 0, but must lie beyond"},
        {"2", {"1", "x"}, "record 2, columns 11-20", "is not a number"},
        {"2", {"2", "2"}, "record 2, columns 11-20", "POP_DIST(2) is 2, but must lie beyond"},
        {"9", {"1", "2", "3", "4", "5", "6", "7", "8", "-9"}, "record 3, columns 1-10", "POP_DIST(9) is -9"},
        {"1", {"-1"}, "record 2, columns 1-10", "POP_DIST(1) is -1, but must be above 0"},
        // What only the five digits of a distance refuse: a midpoint of 0.5 m, and of 100000 m and more.
        {"1",
         {".001"},
         "record 2, columns 1-10",
         "POP_DIST(1) is 0.001, but must give a ring midpoint of 1 to 99999 m"},
        {"2", {"1", "200"}, "record 2, columns 11-20", "POP_DIST(2) is 200, but must give a ring midpoint"},
        {"1", {"1E38"}, "record 2, columns 1-10", "POP_DIST(1) is 1e+38"},
    };
    for (const auto& c : cases) {
        const PopulationDistances read =
            population_distances("TOWN.POP", samples::population_text(c.count, c.rings));
        ASSERT_TRUE(read.fault) << c.count << ": " << c.fault;
        EXPECT_EQ(read.fault->place, "TOWN.POP, " + c.place);
        EXPECT_THAT(read.fault->fault, HasSubstr(c.fault));
    }
}

TEST(PopulationRings, PeopleThatABatchProgramWouldStopOnAreRefusedWithTheirPlace) {
    const std::string sound = samples::population_text("9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // The people begin in record 4, after two records of rings; N's ring 12 is the fourth value of record 5.
    std::size_t record_5 = 0;
    for (int record = 1; record < 5; ++record) {
        record_5 = sound.find('\n', record_5) + 1;
    }
    const struct {
        std::size_t offset;
        std::string text, place, fault;
    } cases[] = {
        {record_5 + 30, "       -5.", "record 5, columns 31-40",
         "POP_GRID(1,12) is -5, but must not be negative"},
        {record_5 + 30, "        x.", "record 5, columns 31-40", "\"        x.\" is not a number"},
        {record_5 + 30, "     *****", "record 5, columns 31-40", "is not a number"},
        {record_5 + 30, "    \a   0.", "record 5, columns 31-40", "\\x07"},
    };
    for (const auto& c : cases) {
        std::string damaged = sound;
        damaged.replace(c.offset, c.text.size(), c.text);
        const PopulationDistances read = population_distances("TOWN.POP", damaged);
        ASSERT_TRUE(read.fault) << c.text;
        EXPECT_EQ(read.fault->place, "TOWN.POP, " + c.place);
        EXPECT_THAT(read.fault->fault, HasSubstr(c.fault));
    }
    // Cut short before the last record of the people.
    const PopulationDistances cut =
        population_distances("TOWN.POP", sound.substr(0, sound.rfind('\n', sound.size() - 2) + 1));
    ASSERT_TRUE(cut.fault);
    EXPECT_EQ(cut.fault->place, "TOWN.POP, record 43");
    EXPECT_EQ(cut.fault->fault, "the file ends before this record");
    EXPECT_FALSE(population_distances("TOWN.POP", sound).fault);
}

TEST(NuclideDump, ShowsEveryNuclideAsABlock) {
    EXPECT_EQ(nuclide_dump_text({}), "Total nuclides: 0\n\n");
    const std::string text = nuclide_dump_text(full_dataset().nuclides);
    EXPECT_EQ(lines_of(text).size(), 2U + 3 * 33);
    EXPECT_THAT(text, EndsWith(R"(

Nuclide number  = 3
nucname         = BA-137M
class           = 4 (----)
element         = 17
nuc_record_num  = 116
bit_flag        = 8
valdrix1        = 257
ing_record      = 1
valdrix2        = 0
num_records     = 0
num_inh_factors = 0
size            = 0 (0.0)
gi_inh          = 5.000e-02
gi_ing          = 9.500e-01
sc              = 1.100e-05
vd              = 0.0018
vg              = 0.000e+00
index (0-264)   = 16
chaininfo       = CHAIN_TAIL
nuc_type        = 0
i1              = 2
i2              = 0
i3              = 0
i4              = 0
i5              = 0
ian             = 0
f1              = 3.209e+06
f2              = 0.000e+00
f3              = 0.000e+00
f4              = 0.000e+00
f5              = 0.000e+00


)"));
}

TEST(PrefixList, BreaksPagesAfterThe51stAndThe105thDataset) {
    PrefixList list;
    EXPECT_EQ(list.table() + list.total(), "\nTotal datasets: 0\n");
    for (int n = 1; n <= 106; ++n) {
        list.add("Set " + std::to_string(n), "a.SCR");
    }
    const std::string text = list.table() + list.total();
    EXPECT_THAT(text, HasSubstr("Set 51           a.\n\f\n"));
    EXPECT_THAT(text,
                EndsWith("Set 105           a.\n\f\n         Set 106           a.\n\nTotal datasets: 106\n"));
    EXPECT_EQ(std::ranges::count(text, '\f'), 2);
}

TEST(Root, ARelativeRootDoesNotMoveWithTheCurrentDirectory) {
    const test_support::ScratchRoot scratch;
    scratch.make_directory("DATASETS");
    scratch.make_directory("OUTPUT");
    for (const char* path : {".", "\\KESTAPC", "C:\\kestapc\\"}) {
        const Root root(path);
        root.change_dir(Directory::datasets);
        root.change_dir(Directory::output);
        EXPECT_EQ(platform::current_directory(), "KESTAPC\\OUTPUT") << path;
        root.change_dir(Directory::root);
        EXPECT_EQ(platform::current_directory(), "KESTAPC") << path;
    }
}

}  // namespace
}  // namespace datasets
