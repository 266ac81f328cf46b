#include "windconv/statistics.h"

#include <cmath>
#include <fstream>
#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "formats/wind_rules.h"
#include "tests/support/scratch_root.h"
#include "tests/windconv/star_text.h"

namespace windconv {
namespace {

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::ThrowsMessage;

formats::WindStatistics<double> convert(const std::string& text) {
    records::Reader file(STAR_UNIT, "SITE.STR", text);
    return wind_statistics(read_star_file(file));
}

TEST(Statistics, AgreeWithACaseWorkedByHand) {
    constexpr int A = 0, D = 3, G = 6, SOUTH = 8, WEST = 4;
    // From N: class A 1 at 1.5 kn and 3 at 5 kn; class D 1 at 8.5, 1 at 13.5 and 2 at 19 kn.
    // From E: class G 2 at 23 kn. Once as fractions, and once as counts with blanks for the zeros.
    for (const std::string& text : {star_text(112, {{1, "0.100000.30000"},
                                                    {49, "0.000000.000000.100000.100000.20000"},
                                                    {101, "0.000000.000000.000000.000000.000000.20000"}}),
                                    star_text(112, {{1, "     70    210"},
                                                    {49, "                   70     70    140"},
                                                    {101, "                                       140"}})}) {
        const auto wind = convert(text);
        EXPECT_NEAR(wind.DIRFRQ[SOUTH], 0.8, 1e-12);
        EXPECT_NEAR(wind.DIRFRQ[WEST], 0.2, 1e-12);
        EXPECT_NEAR(wind.STBFRQ[A][SOUTH], 0.5, 1e-12);
        EXPECT_NEAR(wind.STBFRQ[D][SOUTH], 0.5, 1e-12);
        EXPECT_NEAR(wind.STBFRQ[G][WEST], 1.0, 1e-12);

        constexpr double KNOT = 1852.0 / 3600;
        EXPECT_NEAR(wind.ARISPD[A][SOUTH], 4.125 * KNOT, 1e-5);
        EXPECT_NEAR(wind.HARSPD[A][SOUTH], 3.157895 * KNOT, 1e-5);  // 4 / (1/1.5 + 3/5)
        EXPECT_NEAR(wind.ARISPD[D][SOUTH], 15 * KNOT, 1e-5);
        EXPECT_NEAR(wind.HARSPD[D][SOUTH], 13.468726 * KNOT, 1e-5);  // 4 / (1/8.5 + 1/13.5 + 2/19)
        EXPECT_NEAR(wind.ARISPD[G][WEST], 23 * KNOT, 1e-5);
        EXPECT_NEAR(wind.HARSPD[G][WEST], 23 * KNOT, 1e-5);
        EXPECT_NEAR(wind.AVGSPD, 12.25 * KNOT, 1e-5);

        // What never occurs is 0, not undefined.
        EXPECT_EQ(wind.HARSPD[G][SOUTH], 0);
        EXPECT_EQ(wind.DIRFRQ[0], 0);
        EXPECT_EQ(wind.STBFRQ[A][0], 0);
    }
}

TEST(Statistics, TheWindBlowsTowardTheOppositeOfWhereItComesFrom) {
    // The records are of wind from N, NNE, NE and so on.
    const std::array toward = {"  S", "SSW", " SW", "WSW", "  W", "WNW", " NW", "NNW",
                               "  N", "NNE", " NE", "ENE", "  E", "ESE", " SE", "SSE"};
    for (int record = 1; record <= 16; ++record) {
        const auto wind = convert(star_text(16, {{record, "1.00000"}}));
        const auto sector = std::ranges::find(wind.DIRFRQ, 1.0) - wind.DIRFRQ.begin();
        EXPECT_EQ(formats::DIRECTION_LABELS.at(sector), toward.at(record - 1));
    }
}

TEST(Statistics, TakeWholeClassesFollowedByEmptyLines) {
    const auto five_classes = convert(star_text(80, {{80, "0.50000"}}) + "\n   \n");
    EXPECT_EQ(five_classes.DIRFRQ[9], 1);
    EXPECT_THAT(five_classes.STBFRQ[5], Each(0));
}

/// Where column `column` of record `record` (both from 1) stands in `text`.
std::size_t offset_of(const std::string& text, int record, int column) {
    std::size_t start = 0;
    for (int skipped = 1; skipped < record; ++skipped) {
        start = text.find('\n', start) + 1;
    }
    return start + column - 1;
}

std::string inserted(std::string text, int record, int column, std::string_view bytes) {
    return text.insert(offset_of(text, record, column), bytes);
}

/// `text` with the line end of `record` lost, so that the next record follows it on its line.
std::string joined(std::string text, int record) {
    return text.erase(offset_of(text, record + 1, 0), 1);
}

TEST(Statistics, BadInputIsRefusedWithItsFileAndRecord) {
    const std::string whole =
        star_text(112, {{1, "1.00000"}, {7, "0.000550.000020.000000.000000.000000.00000"}});
    const std::map<std::string, std::string> cases = {
        {"", "complete stability classes is 0"},
        {star_text(112), "sum of the frequencies is 0"},
        {star_text(16, {{1, "1.0E3081.0E308"}}), "must be finite"},
        {star_text(112, {{1, "1.00000"}, {20, "0.00000-.00010"}}), "record 20 is -0.0001"},
        {star_text(112, {{1, "1.00000"}, {33, "0.000000.0O100"}}), "record 33, columns 15-21"},
        // A byte inserted into a label moves every number of the record.
        {"\x1a" + star_text(16, {{1, "0.100000.30000"}}), "record 1, columns 1-7"},
        // Inserted among the numbers, it moves the last digit past the last field.
        {inserted(whole, 7, 8, "9"), "record 7, column 50: nothing may follow"},
        {inserted(whole, 7, 50, "  x"), "record 7, columns 50-52"},
        {joined(whole, 7), "record 7, columns 50-63"},
        // Lost, it moves them back, and the line ends inside its last field: 0.00055 was read as 0.0055.
        {star_text(112, {{1, "1.00000"}, {7, "0.00550.000020.000000.000000.000000.0000"}}),
         "record 7, columns 43-49: the line ends inside this frequency, so a byte was lost"},
        // A blank in place of a digit joins those around it.
        {star_text(112, {{1, "1.00000"}, {7, "0.000550.0 002"}}),
         "record 7, columns 15-21: \"0.0 002\" has a blank inside the number"},
        // A line split, added or lost moves every later record into another direction or class.
        {inserted(whole, 7, 15, "\n"), "record 113: the file goes on after the 112 records"},
        {star_text(113, {{1, "1.00000"}, {113, "remarks"}}), "record 113"},
        {star_text(90, GALE), "record 90: the file ends after 10 of the 16 records of class F"},
        {star_text(15, GALE), "record 15: the file ends after 15 of the 16 records of class A"},
    };
    for (const auto& [text, message] : cases) {
        const auto attempt = [&input = text] { convert(input); };
        EXPECT_THAT(attempt, ThrowsMessage<std::exception>(AllOf(HasSubstr("SITE.STR"), HasSubstr(message))));
    }
}

/// A STAR file of `classes` whole classes. Most values are 0, and the rest span eighteen orders of magnitude,
/// so that many directions and classes have shares far below the last decimal of a wind file.
std::string random_star_text(std::mt19937& random, int classes) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-9, 9);
    std::bernoulli_distribution is_zero(0.6);
    std::string text;
    for (int record = 0; record < classes * formats::NUM_DIRECTIONS; ++record) {
        text += " LABEL ";
        for (int speed = 0; speed < NSPD; ++speed) {
            const int power = exponent(random);
            text += is_zero(random)
                        ? std::string("0.00000")
                        : std::to_string(1 + digit(random) % 9) + "." + std::to_string(digit(random)) +
                              (power < 0 ? "E-" : "E+") + std::to_string(std::abs(power)) + " ";
        }
        text += '\n';
    }
    return text;
}

/// How far the fractions of the wind file read from adding up to 1, at worst.
struct SumErrors {
    double directions = 0;
    double classes = 0;
};

double class_sum(const formats::WindStatistics<float>& wind, int direction) {
    double sum = 0;
    for (const auto& of_class : wind.STBFRQ) {
        sum += of_class[direction];
    }
    return sum;
}

SumErrors sum_errors(const formats::WindStatistics<float>& wind, SumErrors errors) {
    errors.directions = std::max(errors.directions,
                                 std::abs(std::accumulate(wind.DIRFRQ.begin(), wind.DIRFRQ.end(), 0.0) - 1));
    for (int direction = 0; direction < formats::NUM_DIRECTIONS; ++direction) {
        const double sum = class_sum(wind, direction);
        errors.classes = std::max(errors.classes, sum > 0 ? std::abs(sum - 1) : 0.0);
    }
    return errors;
}

TEST(Statistics, EveryWindFileThatTheyGiveKeepsTheRulesOfWindFiles) {
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> classes(1, formats::NUM_STABILITY_CLASSES);
    std::ifstream starter(test_support::source_path("library/GREENSBO.STR"));
    std::vector<std::string> stars = {{std::istreambuf_iterator<char>(starter), {}}};
    ASSERT_THAT(stars.front(), HasSubstr("\n"));
    for (int file = 0; file < 3000; ++file) {
        stars.push_back(random_star_text(random, classes(random)));
    }
    SumErrors worst;
    int unseen_shares = 0;  // directions written as 0 whose classes add up to 1
    int equal_means = 0;    // classes whose harmonic and arithmetic means are written alike
    for (const std::string& star : stars) {
        const formats::WindStatistics<float> wind =
            formats::read_wind_file("SITE.WND", formats::wind_file_text(convert(star)));
        const std::optional<formats::BadWindValue> bad = formats::first_bad_wind_value(wind);
        ASSERT_FALSE(bad) << formats::wind_item_name(*bad) << " is " << bad->value << " from\n" << star;
        worst = sum_errors(wind, worst);
        for (int direction = 0; direction < formats::NUM_DIRECTIONS; ++direction) {
            unseen_shares += wind.DIRFRQ[direction] == 0 && class_sum(wind, direction) > 0;
            for (int stability = 0; stability < formats::NUM_STABILITY_CLASSES; ++stability) {
                equal_means += wind.STBFRQ[stability][direction] > 0 &&
                               wind.HARSPD[stability][direction] == wind.ARISPD[stability][direction];
            }
        }
    }
    // Their sums were off by several units of the last decimal: a bound of one unit would refuse them.
    constexpr double UNIT = 1e-4;
    EXPECT_GT(worst.directions, 3.5 * UNIT);
    EXPECT_GT(worst.classes, 1.5 * UNIT);
    EXPECT_GT(unseen_shares, 0);
    // A class at one speed, or nearly so, has both means alike: the rule between them allows them equal.
    EXPECT_GT(equal_means, 0);
}

}  // namespace
}  // namespace windconv
