// Every record of INPUT.DAT, written as KESTA writes it and read back by TRAVEX and TALMEK.
#include "formats/run_input_layout.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "formats/run_input.h"
#include "platform/file_error.h"
#include "tests/support/scratch_root.h"

namespace formats::run_input {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// A text as wide as the widest that a program reads of its field, so that a column lost shows.
std::string filled(char letter, std::size_t width) {
    return std::string(width, letter);
}

/// Two sources and two nuclides, with every value different from its neighbours and filling the columns
/// that are read.
std::string every_record() {
    // Records must agree with the counts before them: 2 sources bring two source records and two
    // release rates per nuclide, 2 nuclides bring two sets of nuclide records and two of chain
    // records. A count changed alone would put the reader out of step with all that follows.
    std::string file;
    const auto put = [&](const Record& record, std::initializer_list<Value> values) {
        file += record_line(record, values) + "\r\n";
    };
    // TRAVEX reads all 25 columns of a date and TALMEK 24, so the last letter comes back to TRAVEX
    // alone.
    put(DATES_REC, {filled('d', 25), filled('r', 25)});
    put(NAMES_REC, {"Sixteen letters!", "abcd_fg-."});
    put(WIND_FILE_REC, {filled('w', 40)});
    put(POP_FILE_REC, {filled('p', 40)});
    put(FACILITY_REC, {filled('f', 50)});
    put(ADDRESS_REC, {filled('a', 50)});
    put(ADDRESS_REC, {filled('b', 50)});
    put(CITY_STATE_ZIP_REC, {filled('c', 25), "NC", "27401-1234"});
    put(CATEGORY_YEAR_REC, {filled('s', 40), "2025"});
    put(COMMENTS_REC, {filled('x', 50)});
    put(COMMENTS_REC, {filled('y', 50)});
    put(RUN_SWITCHES_REC, {1, 1, 2, 0, 1, 19});
    put(DISTANCES_REC, {"100001", "100002", "100003", "100004", "100005", "100006", "100007", "100008"});
    put(DISTANCES_REC, {"100009", "100010", "100011", "100012", "100013", "100014", "100015", "100016"});
    // The third record holds the last four of 20 distances. The switches count only 19, so 100020
    // must not turn up in DIST.
    put(DISTANCES_REC.first(4), {"100017", "100018", "100019", "100020"});
    put(WEATHER_REC, {"12345", "-1.234e+05", "1.5e-3"});
    put(SOURCE_COUNT_REC, {2});
    put(SOURCE_REC, {"1.", "2.", "3.", "4."});
    put(SOURCE_REC, {"5.", "6.", "7.", "-8.765e+04"});
    put(PLUME_RISE_REC, {"11.", "12.", "13.", "14.", "15.", "16.", "17."});
    put(NUCLIDE_COUNT_REC, {2, 0, 1});
    // The pointer makes the nuclides differ: in the factor record CS-137 gets 12346 and 1, BA-137M
    // 12347 and 0, so a mix-up of the two shows.
    for (const auto& [name, pointer] : {std::pair{"CS-137", 1}, std::pair{"BA-137M", 2}}) {
        put(NUCLIDE_DATA_REC, {name, "W", "1.0", "1.000e-02", "2.000e-02", "5.48e-5"});
        put(RELEASE_REC.first(2), {"0.5", "2.5e+3"});
        put(DEPOSITION_REC, {"3.e-4", ".0018", "4.000e-03"});
        put(FACTOR_POINTER_REC, {12345 + pointer, 23456, 12, pointer % 2, 34});
    }
    put(FOOD_FRACTION_REC, {"0.1", "0.2", "0.7"});
    put(FOOD_FRACTION_REC, {"0.3", "0.4", "0.3"});
    put(FOOD_FRACTION_REC, {"0.5", "0.25", ".25"});
    put(EFFECTS_REC, {"F", "T"});
    put(FOOD_DENSITY_REC, {".102", "1.260E-02", ".00632"});
    // One pass for each nuclide. Both passes write CS-137, yet the second nuclide must keep the
    // name BA-137M from its own record, so chain records belong to nuclides by their order.
    for (const int links : {0, 1}) {
        put(CHAIN_ID_REC, {"CS-137", 10 + links, 100 + links});
        // For the second nuclide this is 1, 0, 0, 0, 2 and 1: five links and then IAN. Each link
        // pairs with the factor in the same place of the next record, so the fifth parent reads
        // back as 2 with -5.000e+06.
        put(CHAIN_LINK_REC, {links, 0, 0, 0, links * 2, links});
        put(CHAIN_FACTOR_REC, {"1.", "2.", "3.", "4.", "-5.000e+06"});
    }
    return file;
}

TEST(RunInputRecords, EveryValueComesBackToBothPrograms) {
    test_support::ScratchRoot root;
    root.write(std::string(RUN_INPUT_FILE), every_record());

    // One file is read twice, because each program takes the fields it needs, some in a width of
    // its own. Values that matter to one program alone are checked in its branch below.
    for (const ReadFor program : {ReadFor::TRAVEX, ReadFor::TALMEK}) {
        const bool travex = program == ReadFor::TRAVEX;
        const RunInput run = read_run_input(program);
        const RunTexts& texts = run.texts;
        EXPECT_EQ(texts.DATASET_DATE, filled('d', travex ? 25 : 24));
        EXPECT_EQ(texts.RUN_DATE, filled('r', travex ? 25 : 24));
        EXPECT_EQ(texts.DATASET_NAME, "Sixteen letters!");
        EXPECT_EQ(texts.DATASET_FILE, "abcd_fg-.");
        EXPECT_EQ(texts.WIND_FILE, filled('w', 40));
        EXPECT_EQ(texts.POP_FILE, filled('p', 40));
        EXPECT_EQ(texts.FACILITY, filled('f', 50));
        EXPECT_THAT(texts.ADDRESS, ElementsAre(filled('a', 50), filled('b', 50)));
        EXPECT_EQ(texts.CITY, filled('c', 25));
        EXPECT_EQ(texts.STATE, "NC");
        EXPECT_EQ(texts.ZIP, "27401-1234");
        EXPECT_EQ(texts.SOURCE_CATEGORY, filled('s', 40));
        EXPECT_EQ(texts.EMISSION_YEAR, "2025");
        EXPECT_THAT(texts.COMMENTS, ElementsAre(filled('x', 50), filled('y', 50)));

        EXPECT_EQ(run.RUN_TYPE, RunType::population);
        EXPECT_EQ(run.SOURCE_TYPE, SourceType::area);
        EXPECT_EQ(run.PLUME_RISE_TYPE, PlumeRiseType::fixed);
        EXPECT_EQ(run.CONC_TABLE, travex);
        EXPECT_FALSE(run.CHIQ_TABLE);
        ASSERT_EQ(run.NDIST(), 19);
        EXPECT_EQ(run.DIST.front(), 100001);
        // Indexes 8 and 16 are the first distances of the second and third records, where a slip
        // from one record to the next would show.
        EXPECT_EQ(run.DIST[8], 100009);
        EXPECT_EQ(run.DIST[16], 100017);
        EXPECT_EQ(run.DIST.back(), 100019);
        EXPECT_EQ(run.LID_HEIGHT, 12345);
        EXPECT_EQ(run.TEMPERATURE, -1.234e+05F);
        EXPECT_EQ(run.PRECIPITATION, 1.5e-3F);
        ASSERT_EQ(run.NSRC(), 2);
        // The record has four values for five members; the second member is not among them and
        // stays 0.
        EXPECT_THAT(run.sources[0], FieldsAre(1, 0, 2, 3, 4));
        EXPECT_THAT(run.sources[1], FieldsAre(5, 0, 6, 7, -8.765e+04F));
        EXPECT_THAT(run.FIXED_RISE, ElementsAre(11, 12, 13, 14, 15, 16, 17));
        EXPECT_FALSE(run.RADON_RUN);
        EXPECT_TRUE(run.CHAIN_PRESENT);

        ASSERT_EQ(run.NNUC(), 2);
        const Nuclide& daughter = run.nuclides[1];
        EXPECT_EQ(daughter.NUC_NAME, "BA-137M");
        EXPECT_EQ(daughter.CLEARANCE_CLASS, 'W');
        EXPECT_EQ(daughter.PARTICLE_SIZE, 1);
        EXPECT_EQ(daughter.GI_INH, 0.01F);
        EXPECT_THAT(daughter.RELEASE_RATE, ElementsAre(0.5F, 2500));
        if (travex) {
            EXPECT_EQ(daughter.GI_ING, 0.02F);
            EXPECT_EQ(daughter.SURFACE_DECAY, 5.48e-5F);
            EXPECT_EQ(daughter.SC, 3e-4F);
            EXPECT_EQ(daughter.VD, 0.0018F);
            EXPECT_EQ(daughter.VG, 0.004F);
            EXPECT_EQ(daughter.ELEMENT, 11);
            EXPECT_EQ(daughter.NUC_RECORD_NUM, 101);
            EXPECT_THAT(daughter.parents, ElementsAre(FieldsAre(1, 1), FieldsAre(0, 2), FieldsAre(0, 3),
                                                      FieldsAre(0, 4), FieldsAre(2, -5e6F)));
            EXPECT_EQ(daughter.IAN, 1);
            EXPECT_EQ(run.nuclides[0].IAN, 0);
        } else {
            EXPECT_THAT(run.nuclides[0].factors, FieldsAre(12346, 23456, 12, 1, 34));
            EXPECT_THAT(daughter.factors, FieldsAre(12347, 23456, 12, 0, 34));
            EXPECT_FALSE(run.GENETIC_EFFECTS);
            EXPECT_TRUE(run.FACTOR_REPORT);
        }
        EXPECT_THAT(run.food.vegetables, FieldsAre(0.1F, 0.2F, 0.7F));
        EXPECT_THAT(run.food.milk, FieldsAre(0.3F, 0.4F, 0.3F));
        EXPECT_THAT(run.food.meat, FieldsAre(0.5F, 0.25F, 0.25F));
        EXPECT_EQ(run.food.BEEF_DENSITY, 0.102F);
        EXPECT_EQ(run.food.MILK_DENSITY, 0.0126F);
        EXPECT_EQ(run.food.VEG_FRACTION, 0.00632F);
    }
}

// A date has 26 characters for 25 columns, a state 3 letters for 2, and -1.2345e+05 is one longer
// than the -1.234e+05 that fits. record_line must throw rather than cut, since a number that lost
// its end could still be read, as another number.
TEST(RunInputRecords, AValueIsRefusedWhereItWouldLeaveItsColumns) {
    const struct {
        const Record& record;
        std::vector<Value> values;
    } too_wide[] = {
        {NAMES_REC, {"Thirty-one characters, one too many", "a."}},
        // Into columns that neither program reads.
        {NAMES_REC, {"Seventeen letters", "a."}},
        {DATES_REC, {"Twenty-six characters long", "r"}},
        {CITY_STATE_ZIP_REC, {"c", "NCX", "z"}},
        {WEATHER_REC, {"1", "-1.2345e+05", "1."}},
        {RUN_SWITCHES_REC, {1, 1, 2, 0, 1, 100}},
        {FACTOR_POINTER_REC, {1, 1, 1, 10, 1}},
        {CHAIN_LINK_REC, {0, 0, 0, 0, -10, 0}},
        {DEPOSITION_REC, {"1.", "1.", "-4.000e-03"}},
    };
    for (const auto& [record, values] : too_wide) {
        EXPECT_THROW(record_line(record, values), platform::FileError) << record.name;
    }
    // Two values end at columns 10 and 20, but VG starts at column 22 and is padded on the right.
    // Ten characters, as in -4.000e-03 above, are too many for it; the nine of 4.000e-03 fit.
    EXPECT_EQ(record_line(DEPOSITION_REC, {"1.", "1.", "4.e-3"}), "        1.        1. 4.e-3     ");
    // Whole numbers are filled with zeros to the width of their field, here 5, 5, 2, 1 and 2
    // digits. A sign takes one of these places, so -1 becomes -0001.
    EXPECT_EQ(record_line(FACTOR_POINTER_REC, {-1, 2, 3, 1, 4}),
              "     -0001     00002        03         1        04");
}

TEST(RunInputRecords, FieldsFollowEachOtherWithinEightyColumns) {
    for (const Record& record :
         {DATES_REC,         NAMES_REC,          WIND_FILE_REC,     POP_FILE_REC,   FACILITY_REC,
          ADDRESS_REC,       CITY_STATE_ZIP_REC, CATEGORY_YEAR_REC, COMMENTS_REC,   RUN_SWITCHES_REC,
          DISTANCES_REC,     WEATHER_REC,        SOURCE_COUNT_REC,  SOURCE_REC,     PLUME_RISE_REC,
          NUCLIDE_COUNT_REC, NUCLIDE_DATA_REC,   RELEASE_REC,       DEPOSITION_REC, FACTOR_POINTER_REC,
          FOOD_FRACTION_REC, EFFECTS_REC,        FOOD_DENSITY_REC,  CHAIN_ID_REC,   CHAIN_LINK_REC,
          CHAIN_FACTOR_REC}) {
        int last = 0;
        for (const Field& field : record.fields) {
            // Strictly above, so that no two fields share a column; with last at 0, the first
            // field can begin at column 1 at the earliest.
            EXPECT_GT(field.first, last) << record.name << ' ' << field.item;
            EXPECT_GE(field.last, field.first) << record.name << ' ' << field.item;
            last = field.last;
            for (const ReadFor program : {ReadFor::TRAVEX, ReadFor::TALMEK}) {
                // A width of 0 marks a field that the program does not read, which leaves no
                // columns to check.
                const int width = field.reading(program).width;
                if (width > 0) {
                    // Only VG is read from the blank in front of it.
                    EXPECT_GE(field.read_column(program), field.first - (field.item == "VG" ? 1 : 0));
                    // The last column read is the start plus the width less one. Beyond the
                    // field's end, a program could take in part of the next value.
                    EXPECT_LE(field.read_column(program) + width - 1, field.last)
                        << record.name << ' ' << field.item;
                }
            }
        }
        // A record may be longer than the end of its last field, so the larger of the two is held
        // to 80.
        EXPECT_LE(std::max(last, record.length), 80) << record.name;
    }
}

}  // namespace
}  // namespace formats::run_input
