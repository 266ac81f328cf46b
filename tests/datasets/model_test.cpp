// The rules of a dataset: nuclides from the catalogue, chains, classes, food and states.
#include <gmock/gmock.h>

#include "datasets/model/chains.h"
#include "datasets/model/nuclide_list.h"
#include "datasets/model/states.h"
#include "tests/datasets/samples.h"

namespace datasets {
namespace {

using samples::add;
using samples::add_chain_of;
using testing::ElementsAre;

TEST(Catalogue, ARecordGivesEveryItemItsPlace) {
    const nuclide_record nuclide =
        Catalogue("\nAG-108M  W 47 112 70 345 1 678 9 2 1 5.0E-02 +.25\n").read_catalogue_record(1);
    EXPECT_EQ(nuclide, (nuclide_record{.nucname = "AG-108M",
                                       .clearance_class = ClearanceClass::week,
                                       .element = 47,
                                       .nuc_record_num = 112,
                                       .bit_flag = 70,
                                       .valdrix1 = 345,
                                       .ing_record = 1,
                                       .valdrix2 = 678,
                                       .num_records = 9,
                                       .num_inh_factors = 2,
                                       .size = ParticleSize::medium,
                                       .gi_inh = 0.05F,
                                       .gi_ing = 0.25F,
                                       .index = 1}));
}

TEST(Catalogue, ADamagedRecordTellsWhichItemIsAtFault) {
    // The codes number the items in the order of a record: 2 is the name, 4 the class letter, 5
    // the element, and so on to 16 for the last figure. A name has seven places, with two blanks
    // before the class letter in column 10, so TOO-LONG and the stray x both count as faults of
    // the name. A missing size gives 13 but an unknown size gives 14. 1e39 is refused because it
    // is beyond the range of a float.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 2},
        {"TOO-LONG D 1 2 65 4 1 6 7 8 1 .1 .2", 2},
        // A blank name gave a nuclide called D; the others were copied into a dataset that could then not
        // be read, or read otherwise.
        {"         W 47 112 70 345 1 678 9 2 1 .05 .25", 2},
        {"AG\a108M  W 47 112 70 345 1 678 9 2 1 .05 .25", 2},
        {std::string("AG-108") + '\0' + "  W 47 112 70 345 1 678 9 2 1 .05 .25", 2},
        {"AG~108M  W 47 112 70 345 1 678 9 2 1 .05 .25", 2},
        {"AG 108M  W 47 112 70 345 1 678 9 2 1 .05 .25", 2},
        {"AG-108M xW 47 112 70 345 1 678 9 2 1 .05 .25", 2},
        {"H-3", 3},
        {"H-3      X 1 2 65 4 1 6 7 8 1 .1 .2", 4},
        {"H-3      D", 5},
        {"H-3      D 1 2 x 4 1 6 7 8 1 .1 .2", 7},
        {"H-3      D 1 2 65 4 1 6 7 99999999999 1 .1 .2", 12},
        {"H-3      D 1 2 65 4 1 6 7 8", 13},
        {"H-3      D 1 2 65 4 1 6 7 8 2 .1 .2", 14},
        {"H-3      D 1 2 65 4 1 6 7 8 1 1e39 .2", 15},
        {"H-3      D 1 2 65 4 1 6 7 8 1 .1 nan", 16},
    };
    for (const auto& [record, code] : cases) {
        // The line of sevens guards the end of the record: a reader that ran on into the next line
        // would find numbers there and report a later item, or none. Building the catalogue is
        // inside the lambda too, so the matcher takes the error from whichever step throws it.
        EXPECT_THAT([&text = record] { Catalogue(text + "\n7 7 7\n").read_catalogue_record(0); },
                    testing::Throws<CatalogueError>(testing::Property(&CatalogueError::code, code)))
            << record;
    }
}

TEST(Catalogue, OnlyTheFirst265RecordsCount) {
    const Catalogue catalogue(samples::catalogue_text() + samples::catalogue_text());
    EXPECT_EQ(catalogue.names().size(), 265U);
    EXPECT_EQ(catalogue.names()[182], "RN-222 ");
    EXPECT_THROW(catalogue.read_catalogue_record(265), CatalogueError);
}

/// The sample catalogue with its lines changed by `change`.
template <typename Change>
Catalogue catalogue_with(Change change) {
    // The loop takes the lines as views, so the text is kept in a named local that outlives it.
    // Each line is then copied, which lets `change` insert, erase or edit lines freely before they
    // are joined again.
    const std::string sound = samples::catalogue_text();
    std::vector<std::string> lines;
    for (const std::string_view line : split_lines(sound)) {
        lines.emplace_back(line);
    }
    change(lines);
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return Catalogue(text);
}

TEST(Catalogue, EveryLineThatTheRadonRunOrAChainTakesBearsItsName) {
    EXPECT_NO_THROW(check_named_lines(samples::catalogue()));
    using Lines = std::vector<std::string>;
    const struct {
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(Lines&);
        int line;
        std::string name, fault;
    } cases[] = {
        // Every line one further down: the first that a chain takes holds another nuclide.
        {[](Lines& l) { l.insert(l.begin(), l.front()); }, 3, "Z-1",
         "stands where the Thorium chain needs AC-228."},
        // One line up: a chain's nuclide comes before its line.
        {[](Lines& l) { l.erase(l.begin() + 1); }, 2, "AC-228", "belongs on line 3, for the Thorium chain."},
        // Too short to have a line 183, but with RN-222 on another.
        {[](Lines& l) { l.resize(100), l[50].replace(0, 6, "RN-222"); }, 51, "RN-222",
         "belongs on line 183, for the radon run."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        try {
            check_named_lines(catalogue_with(c.change));
            // Reached when nothing was thrown; without it a catalogue that passed the check would
            // pass the test as well.
            ADD_FAILURE() << "taken";
        } catch (const CatalogueError& error) {
            // The same code as for a damaged name in a single record, since here too the name is
            // the item at fault.
            EXPECT_EQ(error.code(), 2);
            EXPECT_EQ(error.line(), c.line);
            EXPECT_EQ(error.name(), c.name);
            EXPECT_EQ(error.fault(), c.fault);
        }
    }
}

TEST(Nuclides, IodineParticlesAndGasesDepositDifferently) {
    Dataset dataset;
    // Both texts are joined before the next nuclide is added, so the reference from `add` is not
    // kept while the list grows.
    const auto deposition = [&](std::string_view name) {
        const nuclide_record& nuclide = add(dataset, name);
        return nuclide.vd.trimmed() + " " + nuclide.sc.trimmed();
    };
    EXPECT_EQ(deposition("I-131"), "0.035 1.000e-05");
    EXPECT_EQ(deposition("H-3"), "0. 0.");
    // The new figure counts for nuclides added from here on. CO-60 gets 12.34 times 1e-7, which is
    // 1.234e-06.
    dataset.weather.precipitation = "12.34";
    EXPECT_EQ(deposition("CO-60"), "0.0018 1.234e-06");

    // Changing the weather leaves the nuclides already listed as they are until
    // set_scavenging_from_precipitation goes through them. I-131 then goes from 1.000e-05 to 50
    // times 1e-7, while the gas H-3 keeps its plain zero.
    dataset.weather.precipitation = "50.";
    set_scavenging_from_precipitation(dataset);
    EXPECT_EQ(dataset.nuclides[0].sc.padded(), "5.000e-06");
    EXPECT_EQ(dataset.nuclides[1].sc.padded(), "0.       ");
}

// The text has nine places. A minus sign or a three-digit exponent would need a tenth, as in
// -0.000e+00 or 1.000e-106, so negative, not-a-number and vanishing results all become 0.000e+00.
TEST(Nuclides, NoPrecipitationOverrunsTheScavengingText) {
    for (const char* precipitation : {"-5.", "-0.", "nan", "1e-99"}) {
        EXPECT_EQ(scavenging_text(std::stod(precipitation)).padded(), "0.000e+00") << precipitation;
    }
    // std::stod throws on 9e999, so this figure goes through RealText instead. The result is
    // 3.4e38 times 1e-7: an overflowing figure ends as a large finite one and not as "inf".
    EXPECT_EQ(scavenging_text(RealText("9e999").number()).padded(), "3.400e+31");
}

// What is on offer comes from the nuclide's code, with two exceptions. A nuclide of class none is
// offered nothing else, even with a code such as 231, and a code that tells nothing, here 7,
// leaves the nuclide with the class and size it already has.
TEST(Nuclides, ClassesAndSizesOnOffer) {
    using enum ClearanceClass;
    const nuclide_record cobalt{.clearance_class = year, .bit_flag = 230};
    EXPECT_THAT(offered_classes(cobalt), ElementsAre(week, year));
    EXPECT_THAT(offered_sizes(cobalt),
                ElementsAre(ParticleSize::fine, ParticleSize::medium, ParticleSize::coarse));

    const nuclide_record classless{.clearance_class = none, .bit_flag = 231};
    EXPECT_THAT(offered_classes(classless), ElementsAre(none));
    EXPECT_THAT(offered_sizes(classless), ElementsAre(ParticleSize::none));

    const nuclide_record unknown{.clearance_class = week, .bit_flag = 7, .size = ParticleSize::coarse};
    EXPECT_THAT(offered_classes(unknown), ElementsAre(week));
    EXPECT_THAT(offered_sizes(unknown), ElementsAre(ParticleSize::coarse));
}

TEST(Nuclides, AParticleTurnsIntoAGasAndBack) {
    Dataset dataset;
    nuclide_record& carbon = add(dataset, "C-14");
    // The last argument is the precipitation. Turning into a gas takes away the size and sets the
    // scavenging text to zero, but leaves the 0.0018 of a particle in place.
    set_clearance_class(carbon, ClearanceClass::gas, 80);
    EXPECT_THAT(offered_sizes(carbon), ElementsAre(ParticleSize::none));
    EXPECT_EQ(carbon.size, ParticleSize::none);
    EXPECT_EQ(carbon.sc.padded(), "0.000e+00");
    EXPECT_EQ(carbon.vd.trimmed(), "0.0018");

    // Going back has to restore what a particle needs: a size, which is medium, and a scavenging
    // text worked out anew as 80 times 1e-7.
    set_clearance_class(carbon, ClearanceClass::year, 80);
    EXPECT_EQ(carbon.size, ParticleSize::medium);
    EXPECT_EQ(carbon.sc.padded(), "8.000e-06");
}

// The nuclide's own figure of 0.5 equals none of the fixed ones, so the result shows which was
// taken. A fixed figure depends on element and class together: uranium gives 0.2 for day but its
// own figure for year. RU-106 keeps its own even for day. The records carry no element number, so
// the name has to decide.
TEST(Nuclides, SomeElementsHaveAFixedGutUptake) {
    using enum ClearanceClass;
    constexpr float OWN = 0.5F;
    const std::vector<std::tuple<const char*, ClearanceClass, float>> cases = {
        {"U-234", day, 0.2F},  {"U-234", year, OWN},  {"PU-239", week, 0.001F}, {"PU-239", year, OWN},
        {"SB-125", day, 0.1F}, {"SB-125", week, OWN}, {"SR-90", year, 0.01F},   {"SR-90", day, OWN},
        {"MO-99", day, 0.8F},  {"MO-99", week, OWN},  {"RU-106", day, OWN},
    };
    for (const auto& [name, clearance_class, expected] : cases) {
        EXPECT_EQ(gi_inh_for_run({.nucname = name, .clearance_class = clearance_class, .gi_inh = OWN}),
                  expected)
            << name;
    }
}

// Three single nuclides take indexes 0 to 2, the 14 of uranium 3 to 16 and the 10 of thorium 17 to
// 26. The chain table's links are relative to a chain, so adding one has to shift them by where it
// starts.
TEST(Chains, LinksBecomeListPositions) {
    Dataset dataset;
    for (const char* name : {"H-3", "CO-60", "I-131"}) {
        add(dataset, name);
    }
    add_chain_of(dataset, "U-238");
    add_chain_of(dataset, "TH-232");
    const NuclideList& list = dataset.nuclides;
    ASSERT_EQ(list.size(), 27U);

    EXPECT_EQ(list[3].chaininfo, ChainRole::CHAIN_HEAD);
    EXPECT_EQ(list[12].chaininfo, ChainRole::CHAIN_MEMBER);
    EXPECT_EQ(list[16].chaininfo, ChainRole::CHAIN_TAIL);
    EXPECT_EQ(list[12].nucname, "BI-214");
    // Links count from 1, and 0 means no link. BI-214 is at index 12, so its last link, 12, is the
    // nuclide at index 11, just before it. Links and factors go in pairs, and unused places at the
    // end hold 0.
    EXPECT_THAT(list[12].i, ElementsAre(8, 9, 11, 12, 0));
    EXPECT_THAT(list[12].f, ElementsAre(9313.F, 624000.F, 0.1532F, 1.347F, 0.F));
    EXPECT_EQ(list[12].ian, 0);
    EXPECT_EQ(list[23].nucname, "PO-216");
    EXPECT_THAT(list[23].i, ElementsAre(18, 19, 21, 0, 0));
    // Also counted from 1: 22 is the nuclide at index 21.
    EXPECT_EQ(list[23].ian, 22);
    // PB-210 starts a chain of its own, but here it is a member of uranium's.
    EXPECT_EQ(chain_of_position(list, 14).name, "Uranium chain.");
}

TEST(Chains, AfterADeletionTheListIsAsIfTheRestAloneHadBeenAdded) {
    Dataset dataset;
    add_chain_of(dataset, "CS-137");
    add(dataset, "H-3");
    add_chain_of(dataset, "U-238");
    add_chain_of(dataset, "TH-232");

    // Any position within a chain will do to delete it: 9 lies in the middle of uranium's 3 to 16.
    // The result, 2, is the index just before the gap, where H-3 stands.
    EXPECT_EQ(delete_chain(dataset.nuclides, 9), 2);
    delete_nuclide(dataset.nuclides, 2);
    Dataset expected;
    add_chain_of(expected, "CS-137");
    add_chain_of(expected, "TH-232");
    // Thorium has moved from index 17 to index 2, so each of its links must have dropped by 15.
    // Comparing whole datasets catches one that was not renumbered.
    EXPECT_EQ(dataset, expected);

    // This chain led the list, so there is no index before it and the result is 0.
    EXPECT_EQ(delete_chain(dataset.nuclides, 1), 0);
    expected = {};
    add_chain_of(expected, "TH-232");
    EXPECT_EQ(dataset, expected);
}

TEST(Chains, AChainIsAddedWholeOrNotAtAll) {
    const Chain& uranium = *chain_starting_with(238);
    // Uranium brings 14 nuclides, so 22 and 14 make 36, the most that the list takes, and 23 and
    // 14 are one too many.
    EXPECT_TRUE(chain_fits(NuclideList(22), uranium));
    EXPECT_FALSE(chain_fits(NuclideList(23), uranium));

    std::string text = samples::catalogue_text();
    // Names are padded to nine characters, so this overwrites the class letter. BI-210 comes late
    // in the chain, after many sound records; had those been added as they were read, the dataset
    // would differ afterwards.
    text[text.find("BI-210") + 9] = '?';
    Dataset dataset = samples::runnable_dataset();
    EXPECT_THROW(add_chain(dataset, Catalogue(text), uranium), CatalogueError);
    EXPECT_EQ(dataset, samples::runnable_dataset());
}

/// What no screen shows of a nuclide, and a dataset file from elsewhere may hold: it must be what the chain
/// table and the radon run give.
TEST(Chains, ANuclideIsWhatItsLineAndItsChainMakeOfIt) {
    Dataset sound;
    add(sound, "H-3");              // 0
    add_chain_of(sound, "U-238");   // 1 to 14
    add_chain_of(sound, "CS-137");  // 15 and 16
    EXPECT_FALSE(first_fault_against_chains(sound.nuclides).has_value());

    const struct {
        void (*change)(NuclideList&);
        std::string field, fault;
    } cases[] = {
        {[](NuclideList& n) { n[7].index = 100; }, "RN-222",
         "is from line 101 of POINTER.DAT, not from line 183."},
        {[](NuclideList& n) { n[7].nucname = "XE-133"; }, "XE-133",
         "is from line 183 of POINTER.DAT, the line of RN-222."},
        {[](NuclideList& n) { n[0].i[0] = 2; }, "Parent link 1 of H-3",
         "is 2, but must be 0 outside a chain."},
        {[](NuclideList& n) { n[0].f[4] = 1; }, "Ingrowth factor 5 of H-3",
         "is 1, but must be 0 outside a chain."},
        {[](NuclideList& n) { n[3].f[0] = 3; }, "Ingrowth factor 1 of PA-234M",
         "is 3, but must be 29610, as in the Uranium chain."},
        {[](NuclideList& n) { n[10].i[3] = 9; }, "Parent link 4 of BI-214",
         "is 9, but must be 10, as in the Uranium chain."},
        {[](NuclideList& n) { n[9].ian = 3; }, "Decay link of PB-214",
         "is 3, but must be 0, as in the Uranium chain."},
        {[](NuclideList& n) { n[16].index = 75, n[16].nucname = "H-3"; }, "H-3",
         "stands where the Cesium chain needs BA-137M."},
        {[](NuclideList& n) { n[15].index = 85, n[15].nucname = "I-131"; }, "I-131",
         "heads a decay chain, but no chain begins with it."},
        {[](NuclideList& n) { n.erase(n.begin() + 2, n.begin() + 14); }, "U-238",
         "heads 2 nuclides, but the Uranium chain has 14."},
    };
    for (const auto& c : cases) {
        // Each case works on a fresh copy, so that a fault cannot carry over into the next.
        NuclideList nuclides = sound.nuclides;
        c.change(nuclides);
        const std::optional<SourceFault> fault = first_fault_against_chains(nuclides);
        ASSERT_TRUE(fault.has_value()) << c.fault;
        EXPECT_EQ(fault->field, c.field);
        EXPECT_EQ(fault->fault, c.fault);
    }
}

// Rounding to four places decides: 1.00004 becomes 1.0000 and passes, but three times .3333 makes
// .9999 and fails. A blank fraction counts as zero.
TEST(Food, ColumnsMustSumToOneToFourPlaces) {
    EXPECT_TRUE(column_sums_to_one({"0.00", "0.31", "0.69"}));
    EXPECT_TRUE(column_sums_to_one({"1.", "", "4.e-5"}));
    EXPECT_FALSE(column_sums_to_one({".3333", ".3333", ".3333"}));
    EXPECT_FALSE(column_sums_to_one({"1.", "1.", "0."}));

    for (const FoodSource source : {FoodSource::urban, FoodSource::rural, FoodSource::local,
                                    FoodSource::regional, FoodSource::imported}) {
        EXPECT_TRUE(columns_sum_to_one({.food_source = source}));
    }
    // Fractions typed by the user can be wrong where the built-in ones cannot: two columns sum to
    // 1 here, and the third, at .9, is enough to refuse them.
    EXPECT_FALSE(columns_sum_to_one(
        {.food_source = FoodSource::entered, .entered_fractions = {{{"1."}, {"1."}, {".9"}}}}));
}

TEST(States, AStateBringsItsCodeAndFiguresWithDecimalPoints) {
    // A name is one word in the table, so North_Carolina has an underscore that parsing turns into
    // a blank.
    const std::vector<State> states = parse_states(samples::states_text());
    ASSERT_EQ(states.size(), 3U);
    EXPECT_EQ(states[1].name, "North Carolina");

    Dataset dataset;
    EXPECT_TRUE(read_state_defaults(states[2], dataset));
    EXPECT_EQ(dataset.facility.state, "Alabama");
    EXPECT_EQ(dataset.facility.state_code, "AL");
    // A figure without a decimal point gets one, placed before any exponent: 12 becomes 12. and
    // 7E-3 becomes 7.E-3. One that has a point stays as it is.
    EXPECT_EQ(dataset.agriculture.beef_density.padded(), "12.      ");
    EXPECT_EQ(dataset.agriculture.milk_density.padded(), "7.E-3    ");
    EXPECT_EQ(dataset.agriculture.vegetable_land.padded(), ".0042    ");
}

TEST(States, ADamagedTableOverrunsNothingAndGivesNothing) {
    Dataset dataset;
    // Some of these lines fail late, after a good code or good figures, so nothing may be stored
    // until the whole line has passed. The figure 123456789 fills its nine places and has no room
    // left for the point it needs.
    for (const char* defaults :
         {"", "OHIO .1 .2 .3", "OH .1 .2", "OH .1 123456789 .3", "OH .1 .2 1.2345E-03", "OH .1 .2 .3 .4"}) {
        EXPECT_FALSE(read_state_defaults({"Ohio", defaults}, dataset)) << defaults;
        EXPECT_EQ(dataset, Dataset{}) << defaults;
    }
    std::string many;
    for (int n = 0; n < 20; ++n) {
        many += samples::states_text();
    }
    // Twenty copies of three lines make 60, of which 51 are kept.
    EXPECT_EQ(parse_states(many).size(), 51U);
}

}  // namespace
}  // namespace datasets
