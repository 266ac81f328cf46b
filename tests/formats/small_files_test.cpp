/*
 * Checks the smaller files that the programs share: wind statistics, population counts and the
 * status and option codes of a run. Files live in a scratch directory, written by the code under
 * test or built by the test as text, so that exact bytes and values read back are both pinned. The
 * wind rules are tried on statistics in memory, with values on either side of their bounds.
 * Refusals are told apart by their messages.
 */
#include <gmock/gmock.h>

#include "formats/bad_input.h"
#include "formats/population_file.h"
#include "formats/run_control.h"
#include "formats/wind_file.h"
#include "formats/wind_rules.h"
#include "records/failure.h"
#include "tests/support/scratch_root.h"

namespace formats {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class SharedFiles : public testing::Test {
protected:
    test_support::ScratchRoot root;
};

// The count is one record each for the opening bytes, the mean speed and DIRFRQ, seven each for
// HARSPD and ARISPD by class, and sixteen for STBFRQ by direction: 3 + 14 + 16 = 33.
TEST_F(SharedFiles, AWindFileHasThirtyThreeRecordsAndRoomForAGale) {
    WindStatistics<double> wind{.AVGSPD = 4.372778};
    wind.DIRFRQ[15] = 1;
    wind.HARSPD[0] = {9.9994, 9.9996, 11.83222};
    wind.ARISPD[6][15] = 2.5;
    wind.STBFRQ[6][15] = 1;
    write_wind_file("SITE.WND", wind);

    const std::string bytes = root.read("SITE.WND");
    EXPECT_EQ(std::ranges::count(bytes, '\n'), 33);
    EXPECT_THAT(bytes, StartsWith("\1\2\3\r\n   4.37278\r\n0.00000.0000"));
    // A speed has five columns. From ten on it gives up a decimal to fit, and this is settled
    // after rounding: 9.9994 becomes 9.999, but 9.9996 becomes 10.00, as 10.000 would take six
    // columns.
    EXPECT_THAT(bytes, HasSubstr("0.00001.0000\r\n9.99910.0011.830.000"));
    EXPECT_THAT(bytes, HasSubstr("0.0002.500\r\n    0.0000"));
    // STBFRQ is indexed by class and then direction, but a record holds one direction with its
    // seven classes, so element [6][15] is the last value of the file.
    EXPECT_THAT(bytes, testing::EndsWith("    0.0000    1.0000\r\n"));

    const WindStatistics<float> read = read_wind_file("SITE.WND");
    EXPECT_EQ(read.DIRFRQ[15], 1);
    EXPECT_EQ(read.HARSPD[0][2], 11.83F);
    EXPECT_EQ(read.ARISPD[6][15], 2.5);
    EXPECT_EQ(read.STBFRQ[6][15], 1);
}

TEST(WindRules, AHarmonicMeanSpeedMayEqualTheArithmeticOneButNotExceedIt) {
    constexpr int N = 0, NNW = 1, A = 0, D = 3;
    WindStatistics<float> wind{.AVGSPD = 3};
    wind.DIRFRQ[N] = 1;
    wind.STBFRQ[D][N] = 1;
    wind.HARSPD[D][N] = wind.ARISPD[D][N] = 3;         // all of class D at one speed
    wind.HARSPD[A][NNW] = 2, wind.ARISPD[A][NNW] = 1;  // class A never blows toward NNW
    // Toward NNW class A has a harmonic mean above its arithmetic one, 2 against 1. It passes
    // because its frequency there is 0.
    EXPECT_FALSE(first_bad_wind_value(wind));

    // As close as three decimals come.
    wind.HARSPD[D][N] = 3.001F;
    EXPECT_THAT(
        [&] { refuse_bad_wind("SITE.WND", wind); },
        ThrowsMessage<BadInput>(HasSubstr("SITE.WND, record 7, columns 1-5: HARSPD of class D toward N "
                                          "is 3.001, but must not be above the arithmetic mean, 3")));
}

/// Each fraction as near the bound as the rounding of the fields lets it be, on either side.
TEST(WindRules, SumsMayBeOffByTheRoundingOfTheirFieldsAndNoMore) {
    constexpr int N = 0, NNW = 1, D = 3;
    WindStatistics<float> wind;
    wind.HARSPD[D].fill(1);
    wind.ARISPD[D].fill(1);
    // The bound is 16 x 0.00005 = 0.0008, so 1.0008 passes and 1.0009 below does not. For seven
    // classes it is 0.00035, which lets 0.99965 pass but not 0.9996.
    wind.DIRFRQ[N] = 1.0008F;      // 16 fields, each off by up to 0.00005
    wind.STBFRQ[D][N] = 0.99965F;  // 7 fields
    wind.STBFRQ[D][NNW] = 1;       // a share of less than 0.00005 is written 0.0000
    EXPECT_FALSE(first_bad_wind_value(wind));

    const struct {
        int direction;
        float DIRFRQ, STBFRQ;
        std::string message;
    } cases[] = {
        {N, 1.0009F, 0.99965F,
         "SITE.WND, record 3: the sum of DIRFRQ is 1.0009, but must be within 0.0008 of 1"},
        {N, 1, 0.9996F,
         "SITE.WND, record 18: the sum of STBFRQ toward N is 0.9996, but must be within 0.00035 of 1, as "
         "DIRFRQ "
         "toward N is above 0"},
        {N, 1, 0, "record 18: the sum of STBFRQ toward N is 0, but must be within 0.00035 of 1, as DIRFRQ"},
        {NNW, 0, 0.5F,
         "record 19: the sum of STBFRQ toward NNW is 0.5, but must be 0 or within 0.00035 of 1"},
    };
    for (const auto& c : cases) {
        // Each case starts from the accepted statistics and changes one direction. Where DIRFRQ is
        // above 0 the classes must add up to about 1; where it is 0 they may also add up to 0, but
        // 0.5 is refused.
        WindStatistics<float> bad = wind;
        bad.DIRFRQ[c.direction] = c.DIRFRQ;
        bad.STBFRQ[D][c.direction] = c.STBFRQ;
        EXPECT_THAT([&] { refuse_bad_wind("SITE.WND", bad); }, ThrowsMessage<BadInput>(HasSubstr(c.message)));
    }
    wind.AVGSPD = -1;
    EXPECT_THAT([&] { refuse_bad_wind("SITE.WND", wind); },
                ThrowsMessage<BadInput>(HasSubstr("SITE.WND, record 2, columns 1-10: AVGSPD is -1")));
}

TEST_F(SharedFiles, APopulationFileRunsDirectionByDirectionAndIsChecked) {
    const auto read = [&](const std::string& count, const std::string& rings, const std::string& people) {
        // Record 1 has the count from column 68, record 2 the rings, and records 3 to 42 the
        // people: 16 directions of 20 rings, eight values to a record. The people given start at
        // column 51 of record 5, which is value 2 x 8 + 6 = 22, the second ring of the second
        // direction.
        root.write("P.POP", std::string(67, ' ') + count + "\n" + rings + "\n\n\n" + std::string(50, ' ') +
                                people + std::string(38, '\n'));
        return read_population_file(28, "P.POP", 2);
    };
    const std::string rings = "       0.5       1.2";
    const Population population = read(" 2", rings, "12");
    EXPECT_THAT(population.POP_DIST, testing::ElementsAre(0.5F, 1.2F));
    EXPECT_EQ(population.POP_GRID[1][1], 12);  // the 22nd value

    EXPECT_THAT([&] { read("21", rings, "12"); }, ThrowsMessage<BadInput>(HasSubstr("NUM_POP_DIST is 21")));
    EXPECT_THAT([&] { read(" 1", rings, "12"); }, ThrowsMessage<BadInput>(HasSubstr("at least NDIST")));
    // Radii must grow from ring to ring, so one equal to the ring before is refused too.
    EXPECT_THAT([&] { read(" 2", "       1.2       1.2", "12"); },
                ThrowsMessage<BadInput>(HasSubstr("POP_DIST(2) is 1.2,")));
    EXPECT_THAT([&] { read(" 2", rings, "-3"); }, ThrowsMessage<BadInput>(HasSubstr("POP_GRID(2,2) is -3,")));
    // Read as they stand, these would be two rings of 0.5 and 1.2 km and 12 people.
    EXPECT_THAT([&] { read(" 2", "       0.51.2       ", "12"); },
                ThrowsMessage<BadInput>(HasSubstr("record 2, columns 11-20: POP_DIST(2) is \"1.2       \"")));
    EXPECT_THAT([&] { read(" 2", rings, "1 2"); },
                ThrowsMessage<records::Failure>(
                    HasSubstr("record 5, columns 51-60: \"1 2       \" has a blank inside the number")));
    // The first value of a record has the record's start before it, where a byte may have been lost.
    EXPECT_THAT([&] { read(" 2", "9999999999       1.2", "12"); },
                ThrowsMessage<BadInput>(HasSubstr("record 2, columns 1-10: POP_DIST(1) is \"9999999999\"")));
    // People beyond the last ring would be counted by no program.
    EXPECT_THAT(
        [&] { read(" 2", rings, "          12"); },
        ThrowsMessage<BadInput>(HasSubstr("record 5, columns 61-70: POP_GRID(2,3) is 12, but must be 0: "
                                          "the file has 2 rings, and unused rings are 0")));
}

TEST(RunControl, TheFirstIntegerCounts) {
    // Blanks and line ends in front are skipped, and what follows the number is ignored. Without a
    // number, or with one too large for an int, the status is -99: 4294967297 is 2^32 + 1 and
    // would wrap round to 1 in 32 bits.
    const std::pair<const char*, int> cases[] = {{" 1\n", 1},  {"\n-1 7", -1},     {"+0x", 0},
                                                 {"7", 7},     {"", -99},          {"one", -99},
                                                 {"+-1", -99}, {"4294967297", -99}};
    for (const auto& [text, status] : cases) {
        EXPECT_EQ(static_cast<int>(parse_run_status(text)), status) << text;
    }
    EXPECT_EQ(parse_option_code("3\n"), OptionCode::execute);
    EXPECT_EQ(parse_option_code("x"), std::nullopt);
}

TEST_F(SharedFiles, EachProgramWritesRuninfoInItsOwnForm) {
    // The order matters: the scratch root starts without RUNINFO, so TRAVEX fails until TALMEK has
    // made it. The -1 in between proves that the last 1 comes from TRAVEX and is not left over.
    // TALMEK puts a blank before its 1, TRAVEX does not.
    EXPECT_THROW(report_travex_success(), records::Failure);  // it must be there already
    report_talmek_success();
    EXPECT_EQ(root.read("RUNINFO"), " 1\r\n");
    write_run_status(RUN_STATUS_END);
    EXPECT_EQ(root.read("RUNINFO"), "-1\r\n");
    report_travex_success();
    EXPECT_EQ(root.read("RUNINFO"), "1\r\n");
}

}  // namespace
}  // namespace formats
