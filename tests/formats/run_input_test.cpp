/*
 * Checks how read_run_input takes a complete INPUT.DAT and how it turns down a damaged one. The
 * fixture copies a stored case to a scratch directory and keeps the text of its INPUT.DAT; a test
 * changes a copy of that text, writes it back and reads it again. Good values are compared member
 * by member, while bad ones must raise an error whose message names the field, and in many rows
 * its record and column too.
 */
#include "formats/run_input.h"

#include <gmock/gmock.h>

#include "formats/bad_input.h"
#include "records/failure.h"
#include "tests/support/scratch_root.h"

namespace formats {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RunInputFile : public testing::Test {
protected:
    RunInputFile() {
        // read_run_input is given no path and finds INPUT.DAT in the scratch root, so the case
        // must be copied there before a test reads.
        root.copy_from(test_support::source_path("tests/cases/population-buoyant-chains/input"));
        text = root.read("INPUT.DAT");
    }

    test_support::ScratchRoot root;
    std::string text;
};

TEST_F(RunInputFile, TravexReadsItToTheEnd) {
    const RunInput run = read_run_input(ReadFor::TRAVEX);

    EXPECT_EQ(run.texts.RUN_DATE, "Dec 26, 2026   1:05 pm");
    EXPECT_EQ(run.texts.POP_FILE, "POPFILES\\SITE.POP");
    EXPECT_EQ(run.texts.ZIP, "82501-1234");
    EXPECT_THAT(run.texts.COMMENTS, ElementsAre("It's only a test", "second line"));
    EXPECT_EQ(run.PLUME_RISE_TYPE, PlumeRiseType::buoyant);
    EXPECT_FALSE(run.CONC_TABLE);
    EXPECT_TRUE(run.CHIQ_TABLE);
    ASSERT_EQ(run.NDIST(), 13);
    EXPECT_EQ(run.DIST.back(), 75450);
    ASSERT_EQ(run.NSRC(), 3);
    EXPECT_THAT(run.sources[0], FieldsAre(25.1F, 0, 16.7F, 0, 2320));
    ASSERT_EQ(run.NNUC(), 4);
    EXPECT_THAT(run.nuclides[3].RELEASE_RATE, ElementsAre(33.1F, 6.13e-3F, 0));
    EXPECT_EQ(run.nuclides[3].VD, 0.035F);
    EXPECT_THAT(run.nuclides[2].parents[1], FieldsAre(2, 1104));
    EXPECT_EQ(run.nuclides[2].IAN, 1);
    EXPECT_THAT(run.food.meat, FieldsAre(0.2F, 0.5F, 0.3F));
}

TEST_F(RunInputFile, TalmekStopsBeforeTheChainRecords) {
    // Cuts the file at the last mention of H-3, in the chain records. TALMEK still finds all it
    // needs, while TRAVEX, which reads on into the chains, must fail on the same file rather than
    // return a run without them.
    root.write("INPUT.DAT", text.substr(0, text.rfind("H-3")));
    const RunInput run = read_run_input(ReadFor::TALMEK);

    EXPECT_THAT(run.nuclides.at(1).factors, FieldsAre(29, 12, 3, 1, 9));
    EXPECT_TRUE(run.GENETIC_EFFECTS);
    EXPECT_FALSE(run.FACTOR_REPORT);
    EXPECT_EQ(run.food.VEG_FRACTION, 7.107e-3F);
    EXPECT_THROW(read_run_input(ReadFor::TRAVEX), records::Failure);
}

TEST_F(RunInputFile, APlumeRiseCodeOfNoKindIsReadAsAFixedRise) {
    // Column 30 of the switches holds the code; the case has 0, a buoyant rise.
    const std::size_t code = text.find("         1         1         0         1         0        13") + 29;
    // Guards the search above. Each number fills ten columns, so the last digit of the third one
    // stands 29 characters after the start; if the case changed, another character would be
    // replaced below.
    ASSERT_EQ(text.at(code), '0');
    for (const char higher : std::string_view("456789")) {
        root.write("INPUT.DAT", std::string(text).replace(code, 1, 1, higher));
        EXPECT_EQ(read_run_input(ReadFor::TRAVEX).PLUME_RISE_TYPE, PlumeRiseType::fixed) << higher;
    }
}

TEST_F(RunInputFile, CountsLinksAndTheReportNameAreChecked) {
    // Each row has a piece of the good file, its replacement and a part of the expected message.
    // The line ends in a piece tie it to its place in a record. Blanks count: the name begins
    // after the first two, so "   a.\r" is read as " a.".
    const struct {
        std::string_view good, bad, message;
    } cases[] = {
        {"  a.\r", "  ..\\a.\r", "DATASET_FILE is \"..\\a.\""},
        {"  a.\r", "  \x1b.\r", "record 2, column 31: DATASET_FILE is \"\\x1B.\""},
        // Reports named GEN, .SYN or aGEN.
        {"  a.\r", "    \r", "DATASET_FILE is \"\", but must be a prefix and its dot"},
        {"  a.\r", "  .\r", "DATASET_FILE is \".\""},
        {"  a.\r", "  a\r", "DATASET_FILE is \"a\""},
        // A blank gives the reports a name of blanks, or TALMEK the hidden .SYN of its first blank.
        {"  a.\r", "   .\r", "DATASET_FILE is \" .\", but must hold no blank"},
        {"  a.\r", "    .\r", "DATASET_FILE is \"  .\""},
        {"  a.\r", "   a.\r", "DATASET_FILE is \" a.\""},
        {"  a.\r", "  a b.\r", "INPUT.DAT, record 2, columns 31-42: DATASET_FILE is \"a b.\""},
        // TRAVEX would write a.b.GEN and TALMEK the a.SUM of the dataset a; TALMEK would cut the long prefix
        // to abcdefgh, and TRAVEX keep it whole.
        {"  a.\r", "  a.b.\r", "DATASET_FILE is \"a.b.\", but must be a prefix of 1 to 8 letters"},
        {"  a.\r", "  abcdefghij.\r", "DATASET_FILE is \"abcdefghij.\""},
        {"         1         1         0", "         2         1         0", "RUN_TYPE is 2"},
        {"        13\r", "        21\r", "bad input in INPUT.DAT: NDIST is 21, but must be 0 to 20"},
        {"\n         3\r", "\n         7\r", "NSRC is 7"},
        {"        04         0", "        37         0", "NNUC is 37"},
        {"        01        02", "        01        05", "I2 of CS-102 is 5"},
        {"        00        01\r", "        00        -1\r", "IAN of CS-102 is -1"},
    };
    for (const auto& c : cases) {
        // The first match is replaced in a fresh copy, so damage does not add up over the rows.
        // For a piece that is not in the case, find returns npos and replace throws, which fails
        // the test.
        root.write("INPUT.DAT", std::string(text).replace(text.find(c.good), c.good.size(), c.bad));
        EXPECT_THAT([] { read_run_input(ReadFor::TRAVEX); },
                    ThrowsMessage<BadInput>(HasSubstr(std::string(c.message))));
    }
}

TEST_F(RunInputFile, AControlCharacterInATextIsRefusedWhereItStands) {
    // The column in a message is where the field starts, not where the character stands: FACILITY
    // is reported at column 5, though four letters come before its escape character. Some literals
    // are split because a hex escape swallows the hex digits after it, so \x7f5 would count as one
    // character.
    const struct {
        std::string_view good, bad, message;
    } cases[] = {
        {"Made-up", "Made\aup", "INPUT.DAT, record 2, column 5: DATASET_NAME is \"Made\\x07up case\""},
        {"Example", "Exam\x1b[2J", "record 5, column 5: FACILITY is \"Exam\\x1B[2J Works\""},
        {"Riverton", "Rive\x1fton", "record 8, column 5: CITY"},
        {"2025\r",
         "20\x7f"
         "5\r",
         "record 9, column 49: EMISSION_YEAR is \"20\\x7F5\""},
        {"second line", "second \x0cline",
         "INPUT.DAT, record 11, column 8: COMMENTS is \"second \\x0Cline\", but "
         "must hold no control character"},
        {"PU-101 ", "PU-1\x01\x01 ", "record 27, column 5: NUC_NAME"},
        {"PU-101             W", "PU-101             \x08", "record 27, column 20: CLEARANCE_CLASS"},
    };
    for (const auto& c : cases) {
        root.write("INPUT.DAT", std::string(text).replace(text.find(c.good), c.good.size(), c.bad));
        for (const ReadFor program : {ReadFor::TRAVEX, ReadFor::TALMEK}) {
            EXPECT_THAT([&] { read_run_input(program); },
                        ThrowsMessage<BadInput>(HasSubstr(std::string(c.message))));
        }
    }
    // Letters of code page 437 act on nothing, 80h to 9Fh among them.
    root.write("INPUT.DAT", std::string(text).replace(text.find("Works"), 5,
                                                      "Espa\xa4"
                                                      "a"));
    EXPECT_EQ(read_run_input(ReadFor::TALMEK).texts.FACILITY,
              "Example Espa\xa4"
              "a");
    // The new city has eight bytes like Riverton, so the columns after it do not move; its last
    // blank is what trimmed takes off.
    root.write("INPUT.DAT", std::string(text).replace(text.find("Riverton"), 8, "Z\x81rich\x9b "));
    EXPECT_EQ(read_run_input(ReadFor::TRAVEX).texts.CITY.trimmed(), "Z\x81rich\x9b");
}

}  // namespace
}  // namespace formats
