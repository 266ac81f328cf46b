// The pages that the worked cases in tests/cases do not reach.
#include "transport/reports/reports.h"

#include "tests/support/scratch_root.h"
#include "tests/transport/simple_run.h"

namespace transport {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The search resumes one character after each find, so overlapping occurrences count too: "aa" is
// found twice in "aaa".
int count(std::string_view text, std::string_view part) {
    int found = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// Each helper works its results out afresh from run, writes one report into OUTPUT and returns the
// text of the file. A test can therefore change run between two calls and compare the pages.
class Reports : public testing::Test {
protected:
    Reports() {
        root.make_directory("OUTPUT");
        // The name ends in its dot because read() appends the bare extension, as in plant.GEN.
        run.input.texts.DATASET_FILE = "plant.";
        run.input.CONC_TABLE = run.input.CHIQ_TABLE = true;
        // TRAVEX refuses a 0 in each of these three. Parameters not named here keep their
        // defaults.
        run.parameters = {.P = 1, .YSUBV1 = 1, .YSUBV2 = 1};
    }

    std::string general_report() const {
        write_general_report(run, DOSEN(run, disperse(run)));
        return read("GEN");
    }

    std::string concentration_report() const {
        write_concentration_report(run, CONCEN(run).concentration_table);
        return read("CON");
    }

    std::string chiq_report() const {
        write_chiq_report(run, CONCEN(run).CHIQ_GRID);
        return read("CHI");
    }

    std::string read(const std::string& extension) const {
        std::string text = root.read("OUTPUT/plant." + extension);
        // Dropping the carriage returns lets the expected texts be written with \n alone.
        std::erase(text, '\r');
        return text;
    }

    test_support::ScratchRoot root;
    // The type is qualified because testing::Test has a member function Run, which a plain Run
    // would find first inside this class.
    transport::Run run = simple_run();
};

TEST_F(Reports, ARunWithoutDistancesHasTablesWithoutColumns) {
    run.input.DIST.clear();
    run.input.RUN_TYPE = formats::RunType::population;
    add_nuclide(run, "KR-85");
    EXPECT_EQ(count(concentration_report(), "\f"), 1);
    EXPECT_EQ(count(chiq_report(), "\f"), 2);
    EXPECT_THAT(chiq_report(), HasSubstr("\nDir\n____"));
    // Directions run counterclockwise from N, so NNW follows it and NNE comes last.
    EXPECT_THAT(chiq_report(), HasSubstr("\n  N\nNNW\n NW\n"));
    EXPECT_EQ(count(general_report(), "\n    Direction\n____"), 3);
}

TEST_F(Reports, PageNumbersGrowAThirdDigit) {
    run.input.DIST.assign(20, 1000);
    for (int n = 0; n < 15; ++n) {
        add_nuclide(run, "KR-85");
    }
    // 15 nuclides at 16 directions and 20 distances give the 4800 rows. 102 full pages hold 4794
    // of them, and the last 6 go to page 103.
    const std::string report = concentration_report();  // 4800 rows, 47 to a page
    EXPECT_THAT(report, HasSubstr(" Page  1\n"));
    EXPECT_THAT(report, HasSubstr(" Page 99\n"));
    EXPECT_THAT(report, HasSubstr(" Page 100\n"));
    EXPECT_THAT(report, HasSubstr(" Page 103\n"));
    EXPECT_THAT(report, Not(HasSubstr(" Page 104\n")));
}

TEST_F(Reports, TheChainPageListsParentsUpToTheFirstGap) {
    add_nuclide(run, "HEAD");
    // Links count the nuclides from 1. The first link of GAPPED is empty, so its link to HEAD is
    // not reached and it gets no entry. TAIL shows HEAD and GAPPED, then stops at its own third,
    // empty link.
    add_nuclide(run, "GAPPED").parents = {{{}, {1, 9}}};
    add_nuclide(run, "TAIL").parents = {{{1, 7.63F}, {2, 4.94e9F}, {}, {1, 9}}};
    EXPECT_THAT(general_report(), Not(HasSubstr("DECAY CHAIN")));

    run.input.CHAIN_PRESENT = true;
    EXPECT_THAT(general_report(), HasSubstr("____\n"
                                            "\n"
                                            "                TAIL             HEAD             7.630E+00\n"
                                            "                                 GAPPED           4.940E+09\n"
                                            "\n"
                                            "\f"));
    // CHAIN_PRESENT is still set here, so the flag alone makes no page: some nuclide must have a
    // parent.
    run.input.nuclides[1].parents = run.input.nuclides[2].parents = {};
    EXPECT_THAT(general_report(), Not(HasSubstr("DECAY CHAIN")));
}

TEST_F(Reports, TheRadonPagesEndWithTheCollectiveExposure) {
    run.input.DIST.assign(20, 1000);
    run.input.RADON_RUN = true;
    run.input.RUN_TYPE = formats::RunType::population;
    // The wind blows only toward the north, so these people are exposed, while the closing NNE row
    // shows zero beside a total above zero.
    run.population.POP_GRID[NORTH][0] = 1000;
    add_nuclide(run, "RN-222");
    const std::string report = general_report();
    EXPECT_EQ(count(report, "SHORT-LIFE PROGENY"), 8);
    EXPECT_THAT(report,
                EndsWith("   NNE          1000            0.000E+00            0.31           0.000E+00\n"
                         "\n"
                         "                     COLLECTIVE EXPOSURE LEVELS:  2.823E-03\n"));
}

}  // namespace
}  // namespace transport
