// The data files that the build has made, read as the programs read them.
#include <gmock/gmock.h>

#include "datasets/model/chains.h"
#include "datasets/model/states.h"
#include "library/nuclide_files.h"
#include "platform/files.h"
#include "tests/support/starter_root.h"
#include "transport/input/reference_tables.h"

namespace {

using namespace datasets;
using test_support::StarterRoot;
using testing::ElementsAre;

TEST(StarterData, CatalogueAndStatesHaveLinesOfFixedLength) {
    const StarterRoot root;
    for (const auto& [name, lines, length] : {std::tuple("POINTER.DAT", 265, 74), {"AGRIDATA.DEF", 51, 49}}) {
        const std::string bytes = root.read(name);
        ASSERT_EQ(std::ssize(bytes), lines * length) << name;
        for (int line = 1; line <= lines; ++line) {
            EXPECT_EQ(bytes.substr(line * length - 2, 2), "\r\n") << name << " line " << line;
        }
    }
}

TEST(StarterData, EachNuclideIsOfferedOnlyTheClassAndSizeThatItHasFactorsFor) {
    const StarterRoot root;
    const Catalogue catalogue(platform::read_text_file("POINTER.DAT"));
    for (int index = 0; index < CATALOGUE_SIZE; ++index) {
        const nuclide_record nuclide = catalogue.read_catalogue_record(index);
        EXPECT_THAT(offered_classes(nuclide), ElementsAre(nuclide.clearance_class)) << index;
        EXPECT_THAT(offered_sizes(nuclide), ElementsAre(nuclide.size)) << index;
    }
}

TEST(StarterData, TheChainsFindTheirMembers) {
    const StarterRoot root;
    const Catalogue catalogue(platform::read_text_file("POINTER.DAT"));
    std::vector<std::string> chains;
    for (const Chain& chain : decay_chains()) {
        chains.emplace_back();
        for (const Chain::Member& member : chain.members) {
            chains.back() += catalogue.read_catalogue_record(member.index).nucname.trimmed() + " ";
        }
    }
    EXPECT_THAT(chains,
                ElementsAre("CS-137 BA-137M ", "BA-140 LA-140 ", "MO-99 TC-99M ", "PB-210 PO-210 ",
                            "U-238 TH-234 PA-234M U-234 TH-230 RA-226 RN-222 PO-218 PB-214 BI-214 PO-214 "
                            "PB-210 BI-210 PO-210 ",
                            "TH-232 RA-228 AC-228 TH-228 RA-224 RN-220 PO-216 PB-212 BI-212 TL-208 "));
}

TEST(StarterData, TheCataloguePointsToDecayConstantsAndElements) {
    const StarterRoot root;
    const Catalogue catalogue(platform::read_text_file("POINTER.DAT"));
    struct Case {
        const char* name;
        double decay_per_day;
        float milk_transfer;
    };
    // One for each unit of time. S, SR and SI begin alike.
    for (const Case& test :
         {Case{"PO-216", 3.993e5, 3.5e-4}, Case{"SI-31", 6.345, 2.0e-5}, Case{"SR-91", 1.751, 1.5e-3},
          Case{"S-35", 7.927e-3, 1.5e-2}, Case{"CO-60", 3.600e-4, 2.0e-3}}) {
        const nuclide_record nuclide = catalogue.read_catalogue_record(catalogue.index_of(test.name));
        const auto constants = transport::read_nuclide_constants(
            {{.NUC_NAME = test.name, .ELEMENT = nuclide.element, .NUC_RECORD_NUM = nuclide.nuc_record_num}});
        EXPECT_NEAR(constants[0].DECAY_CONSTANT / test.decay_per_day, 1, 1e-4) << test.name;
        EXPECT_FLOAT_EQ(constants[0].MILK_TRANSFER, test.milk_transfer) << test.name;
    }
}

TEST(StarterData, AStateBringsItsFigures) {
    const StarterRoot root;
    const State state = parse_states(platform::read_text_file("AGRIDATA.DEF")).at(33);
    EXPECT_EQ(state.name, "North Carolina");
    EXPECT_THAT(split_words(state.defaults), ElementsAre("NC", "5.40E-02", "3.14E-03", "9.81E-04"));
}

// As it stands, and with its figures in lower case or without an exponent, as a user may write them.
TEST(StarterData, EveryStateIsTaken) {
    const StarterRoot root;
    const std::vector<State> states = parse_states(platform::read_text_file("AGRIDATA.DEF"));
    ASSERT_EQ(states.size(), 51U);
    for (const State& state : states) {
        SCOPED_TRACE(state.name.padded());
        const std::vector<std::string_view> words = split_words(state.defaults);
        ASSERT_EQ(words.size(), 4U);
        std::string lower_case = std::string(words[0]) + " ";
        std::string plain = lower_case;
        for (std::size_t i = 1; i < words.size(); ++i) {
            std::string word(words[i]);
            plain += std::to_string(std::stod(word)).substr(0, 9) + " ";
            std::ranges::replace(word, 'E', 'e');
            lower_case += word + " ";
        }
        for (const std::string& defaults : {state.defaults, lower_case, plain}) {
            const State written{state.name, defaults, state.line};
            EXPECT_EQ(first_state_fault(written), std::nullopt) << defaults;
            Dataset dataset;
            EXPECT_TRUE(read_state_defaults(written, dataset)) << defaults;
        }
    }
}

TEST(StarterData, DepletionAgreesWithASeparateIntegration) {
    using transport::Stability;
    const StarterRoot root;
    const transport::DepletionTable table = transport::read_depletion_table();
    const auto airborne = [&](double height, Stability stability, double distance) {
        return transport::QY(stability, 0.01, height, 1, distance, table);
    };
    EXPECT_NEAR(airborne(1, Stability::D, 1000), 0.509, 0.0005);
    EXPECT_NEAR(airborne(30, Stability::D, 10000), 0.422, 0.0005);
    EXPECT_NEAR(airborne(10, Stability::F, 4000), 0.274, 0.0005);
}

TEST(StarterTables, ASlipStopsTheBuildAndSaysWhere) {
    const test_support::ScratchRoot root;
    const library::Table elements = library::read_table(test_support::source_path("library/elements.csv"));
    const std::vector<std::pair<std::string, std::string>> slips = {
        {"0,CO-60,5.271,y,Y,0.1,3.4E-09,5.91E-08,1.26E-13", "there must be 10 cells"},
        {"1,CO-60,5.271,y,Y,0.1,3.4E-09,5.91E-08,1.26E-13,0", "index must be 0"},
        {"0,XX-60,5.271,y,Y,0.1,3.4E-09,5.91E-08,1.26E-13,0", "the element of XX-60"},
        {"0,CO-60,0,y,Y,0.1,3.4E-09,5.91E-08,1.26E-13,0", "half_life must be above 0"},
        {"0,CO-60,5.271,a,Y,0.1,3.4E-09,5.91E-08,1.26E-13,0", "no such unit"},
        {"0,CO-60,5.271,y,Y,0.1,3.4E-O9,5.91E-08,1.26E-13,0", "ingestion must be a number"},
        {"0,CO-60,5.271,y,Y,0.1,3.4E-09,5.91E-08,,0", "immersion must be a number"},
    };
    for (const auto& [row, reason] : slips) {
        root.write(
            "nuclides.csv",
            "index,nuclide,half_life,unit,lung_class,gut_uptake,ingestion,inhalation,immersion,ground\n" +
                row + "\n");
        EXPECT_THAT([&] { library::write_nuclide_files(library::read_table("nuclides.csv"), elements); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StartsWith("nuclides.csv, line 2: " + reason)));
    }
}

}  // namespace
