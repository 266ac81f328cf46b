// The built TALMEK on a worked case that is changed in one place at a time.
#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "tests/support/worked_case.h"

namespace tabulator {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Names the directory under tests/cases. Besides the fixture's input it supplies files of the
// case's expected output, so another case here would change the figures quoted throughout these
// tests.
const std::string CASE = "population-stack-given-location";
const std::string INPUT = "INPUT.DAT";

/// A population run of CS-100 and RN-222 at seven distances, with the factor report and no location tables.
class Site : public test_support::WorkedCase {
public:
    // The case's expected TRAVEX.TMP is an input here, so the tests run TALMEK without running
    // TRAVEX first.
    Site() : WorkedCase(CASE, "TALMEK") {
        root.write("TRAVEX.TMP",
                   root.read(test_support::source_path("tests/cases/" + CASE + "/expected/TRAVEX.TMP")));
        // The two "old" files are markers. After a run a test can tell whether a file was
        // replaced, removed or left alone: expect_failure wants a.FAC still to be "old", while a
        // good run must empty ERROR.FIL.
        root.write("OUTPUT/a.FAC", "old");
        root.write("ERROR.FIL", "old");
        assign("LOCTBLP", "NTLOC=0");
    }

    /// Cuts a file off before the first `text` in it.
    void cut(const std::string& file, const std::string& text) const {
        // The text itself goes too, with what follows it. If it is not in the file, find gives
        // npos and the file stays whole, so the refusal that the caller waits for does not come
        // and the test fails.
        const std::string bytes = root.read(file);
        root.write(file, bytes.substr(0, bytes.find(text)));
    }

    /// A file of a good run, without its carriage returns.
    std::string result(const std::string& file) const {
        // This is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        // After a failed run the reading below still goes ahead, and what the program said is in
        // the failure report.
        EXPECT_EQ(run(), 0) << root.read("said");
        std::string text = root.read(file);
        // The reports end their lines in CR LF. Without the CRs the expected texts can be written
        // with plain "\n".
        std::erase(text, '\r');
        return text;
    }

    /// Gives ERROR.FIL.
    std::string expect_failure(const std::string& message) const {
        // What a failed run must leave behind: exit status 1, the message among what was said, -1
        // in RUNINFO, and OUTPUT just as the fixture made it. A report begun before the failure
        // was found would show up as another name or as a changed a.FAC.
        EXPECT_EQ(run(), 1);
        EXPECT_THAT(root.read("said"), HasSubstr(message));
        EXPECT_EQ(root.read("RUNINFO"), "-1\r\n");
        EXPECT_THAT(root.names("OUTPUT"), ElementsAre("a.FAC"));
        EXPECT_EQ(root.read("OUTPUT/a.FAC"), "old");
        return root.read("ERROR.FIL");
    }

    // Stricter than expect_failure: ERROR.FIL must hold the same message, and on one line.
    // Failures that write several lines there, such as those of differing nuclides, have to use
    // expect_failure directly.
    void expect_refusal(const std::string& message) const {
        SCOPED_TRACE(message);
        const std::string reason = expect_failure(message);
        EXPECT_THAT(reason, HasSubstr(message));
        EXPECT_EQ(std::ranges::count(reason, '\n'), 1);
    }
};

/// SYNOP.TMP of the lines "1" to "count".
std::string numbered_lines(int count) {
    // A line's text is its own number, so a test can read from the synopsis which lines of the
    // front page were printed.
    std::string text;
    for (int line = 1; line <= count; ++line) {
        text += std::to_string(line) + "\r\n";
    }
    return text;
}

std::string full_line(std::string text) {
    // Pads a short text with blanks to column 80, and would cut a longer one there. The line ends
    // without a CR, to match what Site::result returns.
    text.resize(80, ' ');
    return text + "\n";
}

TEST(Talmek, AGoodRunSaysNothingEmptiesTheErrorFileAndUsesUpTheFrontPage) {
    const Site site;
    // ERROR.FIL starts as "old", so an empty one proves that the run rewrote it. This call makes
    // the run, and the checks below look at what it left.
    EXPECT_EQ(site.result("ERROR.FIL"), "");
    EXPECT_EQ(site.root.read("said"), "");
    // The blank stands where a failed run has its minus sign, so the status is two characters wide
    // either way.
    EXPECT_EQ(site.root.read("RUNINFO"), " 1\r\n");
    EXPECT_THAT(site.root.names("OUTPUT"), ElementsAre("a.FAC", "a.SUM", "a.SYN"));
    EXPECT_FALSE(site.root.has("SYNOP.TMP"));
}

// If the program wrote through the links, its status or its messages would land in the stack's
// dataset. It has to put files of its own in their place.
TEST(Talmek, WritesItsStatusAndItsErrorFileIntoFilesOfItsOwn) {
    const Site site;
    site.root.write("DATASETS/stack.SCR", "Example stack");
    for (const char* name : {"RUNINFO", "ERROR.FIL"}) {
        // The bare names count on the current directory being the case's root. The old file must
        // go first, since create_symlink throws where the name is taken; remove does not mind a
        // name that is not there.
        std::filesystem::remove(name);
        std::filesystem::create_symlink("DATASETS/stack.SCR", name);
    }
    EXPECT_EQ(site.run(), 0);
    EXPECT_EQ(site.root.read("DATASETS/stack.SCR"), "Example stack");
    EXPECT_EQ(site.root.read("RUNINFO"), " 1\r\n");
    EXPECT_FALSE(std::filesystem::is_symlink("ERROR.FIL"));
}

TEST(Talmek, ARunWithoutTheFactorReportLeavesNoOldOne) {
    const Site site;
    // The F switches the factor report off. The fixture's a.FAC must then disappear, or it would
    // pass for a report of this run.
    site.put(INPUT, 34, 11, "F");
    EXPECT_EQ(site.run(), 0);
    EXPECT_THAT(site.root.names("OUTPUT"), ElementsAre("a.SUM", "a.SYN"));
}

TEST(Talmek, RefusesBadParameters) {
    // ILOC and JLOC may be 0 only together: either alone is refused, while both at 0 get as far as
    // the check of PLOC. In "ORGN=,2*''" the empty first place keeps the first organ and the next
    // two are blanked, so that no name is left uncounted and the rule on NR_ORG_WTS is the one
    // that speaks.
    const struct {
        std::string group, assignments, message;
    } cases[] = {
        {"INPUT", "ILOC=17", "ILOC is 17"},
        {"INPUT", "JLOC=8", "JLOC is 8, but must be 1 to 7"},
        {"INPUT", "ILOC=0", "ILOC is 0"},
        {"INPUT", "JLOC=0", "JLOC is 0"},
        {"INPUT", "ILOC=0 JLOC=0 PLOC=100.5", "PLOC is 100.5, but must be 0 to 100"},
        {"INPUT", "ILOC=0 JLOC=0 PLOC=-1", "PLOC is -1, but must be 0 to 100"},
        {"ORGAN", "NR_ORGNS=17", "NR_ORGNS is 17"},
        {"ORGAN", "NR_ORGNS=-1", "NR_ORGNS is -1"},
        {"ORGAN", "NR_ORG_WTS=21", "NR_ORG_WTS is 21"},
        {"ORGAN", "PATH(2)=0", "PATH(2) is 0"},
        {"ORGAN", "NR_ORG_WTS=3 PATH(3)=0", "PATH(3) is 0"},
        {"ORGAN", "NR_ORG_WTS=3 ORG_WTS(3)=0.5", "PATH(3) is 0"},
        {"ORGAN", "PATH(2)=6", "DEFAULT.DAT, group ORGAN: PATH(2) is 6, but must be 1 to 5"},
        {"ORGAN", "ORG_WTS(2)=-0.1", "ORG_WTS(2) is -0.1, but must not be negative"},
        // Counts that leave values unused would make the figures of the rest 0.
        {"ORGAN", "NR_ORG_WTS=0",
         "ORGAN: ORG_WTS(1) is given, but NR_ORG_WTS is 0, so it would not be used: count it in NR_ORG_WTS"},
        {"ORGAN", "NR_ORG_WTS=1", "ORG_WTS(2) is given, but NR_ORG_WTS is 1"},
        {"ORGAN", "NR_ORGNS=0", "ORGN(1) is given, but NR_ORGNS is 0"},
        {"ORGAN", "NR_ORGNS=2", "ORGN(3) is given, but NR_ORGNS is 2"},
        {"ORGAN", "NR_ORGNS=1 ORGN=,2*''", "NR_ORG_WTS is 2, but must be 0 to NR_ORGNS, 1"},
        {"ORGAN", "NR_ORGNS=3 NR_ORG_WTS=4",
         "NR_ORG_WTS is 4, but must be 0 to NR_ORGNS, 3: a weight is an organ's"},
        {"CANCER", "NR_CANCERS=10", "CANCER: CANC(11) is given, but NR_CANCERS is 10"},
        {"INPUT", "GSCFAC=-1", "INPUT: GSCFAC is -1, but must not be negative"},
        {"INPUT", "PLOC=101", "INPUT: PLOC is 101, but must be 0 to 100"},
        {"CANCER", "NR_CANCERS=8", "NR_CANCERS is 8"},
        {"CANCER", "NR_CANCERS=16", "NR_CANCERS is 16"},
        {"GENTIC", "NR_GENETICS=4", "NR_GENETICS is 4"},
        {"LOCTBLP", "NTLOC=11", "NTLOC is 11"},
    };
    for (const auto& c : cases) {
        // A new Site for each case keeps one bad assignment from reaching the next, where the
        // program might stop at it instead.
        const Site site;
        site.assign(c.group, c.assignments);
        site.expect_refusal(c.message);
    }
}

TEST(Talmek, RefusesBadValuesInItsFiles) {
    const struct {
        std::string file;
        int line, column;
        std::string text, message;
    } cases[] = {
        {INPUT, 12, 59, "00", "NDIST is 0, but must be at least 1: the dataset has no distances"},
        {INPUT, 2, 31, "/.", "DATASET_FILE is \"/.\""},
        {INPUT, 26, 6, "99999", "VALDRIX1 of CS-100 is 99999, but must be one of the 4"},
        {INPUT, 26, 40, "7", "ING_RECORD of CS-100 is 7, but must be 1 if the nuclide has ingestion factors"},
        {INPUT, 26, 29, "99", "NR_INH_FCTRS of CS-100 is 99, but must leave its last set within the 38"},
        {"TRAVEX.TMP", 2, 1, "*************", "TRAVEX.TMP, record 2, columns 1-13"},
        // They would reach the synopsis as they are, and act on the terminal or the printer.
        {INPUT, 10, 5, "\a", "bad input in INPUT.DAT, record 10, column 5: COMMENTS is"},
        {"SYNOP.TMP", 7, 3, "\x1b[2J",
         "bad input in SYNOP.TMP, record 7, column 3: the line is \"  \\x1B[2J      "},
    };
    for (const auto& c : cases) {
        const Site site;
        // In the last case the escape sequence goes in at column 3, and the message quotes the
        // line from column 1: two blanks, then the ESC spelled out as \x1B, so that the message
        // itself cannot act on a terminal.
        site.put(c.file, c.line, c.column, c.text);
        site.expect_refusal(c.message);
    }
}

TEST(Talmek, JudgesOnlyWhatItPrintsOfTheFrontPage) {
    // substr(3) takes off "1\r\n", and the escape line stands in its place. Lines "2" to "30"
    // follow, box_line is the 31st, and the line of x's is the 32nd, with last_printed in column
    // 80 and a BEL in column 81.
    const auto front_page = [](const std::string& box_line, char last_printed) {
        // Line 1 and the 31st are dropped, and A80 reads no further than column 80.
        return "\x1b[2J\r\n" + numbered_lines(30).substr(3) + box_line + "\r\n" + std::string(79, 'x') +
               last_printed + "\a\r\n";
    };
    const Site site;
    site.root.write("SYNOP.TMP", front_page("dropped", 'x'));
    const std::string synopsis = site.result("OUTPUT/a.SYN");
    EXPECT_THAT(synopsis, HasSubstr(std::string(80, 'x') + "\n"));
    EXPECT_THAT(synopsis, Not(HasSubstr("dropped")));
    EXPECT_THAT(synopsis, Not(HasSubstr("\a")));
    EXPECT_THAT(synopsis, Not(HasSubstr("\x1b")));

    // The DEL is in column 80, the last that is printed, so the same page is now refused.
    const Site damaged;
    damaged.root.write("SYNOP.TMP", front_page("", '\x7f'));
    damaged.expect_refusal("SYNOP.TMP, record 32, column 80: the line is");
    // A line end lost after the empty line of the box leaves its CR there, and the page a line short.
    const Site joined;
    // Record 31 becomes a lone CR before its line end. Though the text of that line is not
    // printed, as "dropped" showed above, the CR must still be refused.
    joined.root.write("SYNOP.TMP", front_page("\r", 'x'));
    joined.expect_refusal("SYNOP.TMP, record 31, column 1: the line is");

    // Letters of code page 437, 80h to 9Fh among them, are printed as they are.
    const Site lettered;
    lettered.root.write("SYNOP.TMP", front_page("", '\x81'));
    EXPECT_THAT(lettered.result("OUTPUT/a.SYN"), HasSubstr(std::string(79, 'x') + "\x81\n"));
}

TEST(Talmek, RefusesToRunWithoutAnyOneOfItsFiles) {
    for (const std::filesystem::path file : {"INPUT.DAT", "DEFAULT.DAT", "SYNOP.TMP", "VALDRIX1.DAT",
                                             "VALDRIX2.DAT", "TRAVEX.TMP", "POPFILES/SITE.POP"}) {
        // The Site has to come before the removal, since it is what puts the files in place.
        const Site site;
        std::filesystem::remove(file);
        // The message is searched for the last part of the path, so SITE.POP is enough for the one
        // in POPFILES. The path turns into a std::string by itself where paths are made of char,
        // as on Linux.
        site.expect_refusal(file.filename());
    }
}

// These two files are made by other programs of the suite, so the message must also say which one
// to run.
TEST(Talmek, SaysWhatMakesAMissingFile) {
    const struct {
        std::string file, message;
    } cases[] = {
        {"SYNOP.TMP", "open failure on unit 40, file SYNOP.TMP: there is no such file; ./default makes it"},
        // A TRAVEX that stops leaves none.
        {"TRAVEX.TMP", "open failure on unit 26, file TRAVEX.TMP: there is no such file; run ./TRAVEX first"},
    };
    for (const auto& c : cases) {
        const Site site;
        std::filesystem::remove(c.file);
        site.expect_refusal(c.message);
    }
}

TEST(Talmek, RefusesFilesThatEndTooSoon) {
    const struct {
        std::string file, first_lost, message;
    } cases[] = {
        {"TRAVEX.TMP", "RN-222", "the file ends before nuclide RN-222"},
        {"SYNOP.TMP", "                    front page line 31", "SYNOP.TMP: the number of lines is 30"},
        {"DEFAULT.DAT", "&LOCTBLP", "group LOCTBLP is missing"},
    };
    for (const auto& c : cases) {
        const Site site;
        site.cut(c.file, c.first_lost);
        site.expect_refusal(c.message);
    }
}

TEST(Talmek, StopsOnATravexFileOfMoreLocationsThanTheRunHas) {
    const Site site;
    const std::string bytes = site.root.read("TRAVEX.TMP");
    // Appends a second copy of the last record. The search starts at size - 2 to step over the
    // final line end: in "a\nb\n" it starts at the b, finds the line end at 1, and so takes "b\n".
    site.root.write("TRAVEX.TMP", bytes + bytes.substr(bytes.rfind('\n', bytes.size() - 2) + 1));
    site.expect_refusal("the file goes on after the last location of INPUT.DAT; run TRAVEX again");
}

TEST(Talmek, TakesATravexFileThatAnEditorEndedWithEmptyLines) {
    const Site site;
    // Empty lines, blanks and the old end-of-file mark 1Ah hold no location, so unlike the extra
    // record of the test above they must not stop the run.
    site.root.write("TRAVEX.TMP", site.root.read("TRAVEX.TMP") + "\r\n   \r\n\x1a");
    EXPECT_EQ(site.run(), 0) << site.root.read("said");
}

TEST(Talmek, StopsWhenItsFilesAreOfDifferentNuclides) {
    const struct {
        std::string file;
        int line, column;
        // lines is the whole of ERROR.FIL, line ends and padding included, as it is compared for
        // equality.
        std::string text, lines;
    } cases[] = {
        {"TRAVEX.TMP", 114, 1, "RA-226",
         " TRAVEX NUCLIDE:  RA-226       DOES NOT MATCH INPUT NUCLIDES. SOMETHING IS WRONG\r\n"},
        {INPUT, 26, 6, "00029",
         " NUC = RN-222   FROM THE VALDRIX1.DAT FILE DOES NOT\r\n"
         " MATCH THE CURRENT NUCLIDE =CS-100  \r\n"},
        {INPUT, 23, 28, "3.0",  // a particle size for which there is no set
         " NUC = RN-222   FROM THE VALDRIX2.DAT FILE DOES\r\n"
         " NOT MATCH THE CURRENT NUCLIDE = CS-100  \r\n"
         " VALDRIX2 =     3   SKIP =    27\r\n"},
        {INPUT, 26, 29, "04",  // the first of four sets would do, but the fourth is RN-222's
         " NUC = RN-222   FROM THE VALDRIX2.DAT FILE DOES\r\n"
         " NOT MATCH THE CURRENT NUCLIDE = CS-100  \r\n"
         " VALDRIX2 =     3   SKIP =    27\r\n"},
        {INPUT, 26, 16, "00012        01",  // one set, and that of another class
         " TRYING TO READ PAST THE LAST VALDRIX2.DAT RECORD FOR NUCLIDE CS-100  \r\n"
         " NUC = CS-100    M =   2  NR_INH_FCTRS =   1\r\n"},
    };
    for (const auto& c : cases) {
        const Site site;
        site.put(c.file, c.line, c.column, c.text);
        // What is said lacks the leading blank of ERROR.FIL, so the message sought is the first
        // line from its second character up to the CR: " AB\r\n" has its CR at 3, and substr(1, 2)
        // gives "AB".
        EXPECT_EQ(site.expect_failure(c.lines.substr(1, c.lines.find('\r') - 1)), c.lines);
        // A good run uses up the front page, but a failed one must leave it, or the next run would
        // have none.
        EXPECT_TRUE(site.root.has("SYNOP.TMP"));
    }
}

TEST(Talmek, ANulInANameThatItQuotesDoesNotCutItsMessageShort) {
    const Site site;
    // The length is given because a string made from the literal alone would end at the NUL. The
    // three characters cover "RN-", and the rest of the name, "222", must still follow the NUL in
    // the message.
    site.put("TRAVEX.TMP", 114, 1, std::string("RN\0", 3));
    EXPECT_EQ(site.run(), 1);
    EXPECT_THAT(site.root.read("said"),
                testing::AllOf(testing::StartsWith("TALMEK: TRAVEX NUCLIDE:  RN\\x00222 "),
                               testing::EndsWith("SOMETHING IS WRONG\n")));
}

TEST(Talmek, AReportThatCannotBeWrittenIsToldAfterTheWarningsBeforeIt) {
    const Site site;
    // The value no longer agrees with that of the database, 0.2112. That draws a warning but does
    // not stop the run, so ERROR.FIL already has text when the report fails.
    site.put(INPUT, 23, 31, "       0.5");
    // A directory of the report's name makes the file impossible to open. It also stands in
    // OUTPUT, which is why expect_failure does not fit this test.
    site.root.make_directory("OUTPUT/a.SYN");
    EXPECT_EQ(site.run(), 1);
    EXPECT_THAT(
        site.root.read("ERROR.FIL"),
        testing::AllOf(testing::StartsWith(" NUC = CS-100   NUCLIDE = CS-100  \r\n  GI_INH_VAL2 =  2.112E-01"
                                           "  GI_INH(K) (FROM INPUT.DAT) =  5.000E-01 DON'T MATCH\r\n"),
                       HasSubstr("a.SYN")));
    EXPECT_EQ(site.root.read("RUNINFO"), "-1\r\n");
}

void give_prefix(const Site& site, const std::string& DATASET_FILE) {
    std::string input = site.root.read(INPUT);
    // The CR in the search ties the match to the end of a line, so an "a." inside other text is
    // passed over. Two characters are replaced, which keeps the CR. Were the prefix not found,
    // replace would throw.
    site.root.write(INPUT, input.replace(input.find("a.\r"), 2, DATASET_FILE));
}

// TALMEK's rule would cut a longer prefix to eight characters and so write the reports of another dataset
// than TRAVEX's; INPUT.DAT's reader refuses it before any report is touched.
TEST(Talmek, TakesAPrefixOfEightCharactersAndRefusesALongerOne) {
    const Site eight;
    // The old a.FAC stays in this run, as it belongs to another prefix.
    give_prefix(eight, "abcdefgh.");
    EXPECT_EQ(eight.result("ERROR.FIL"), "");
    EXPECT_THAT(eight.root.names("OUTPUT"),
                ElementsAre("a.FAC", "abcdefgh.FAC", "abcdefgh.SUM", "abcdefgh.SYN"));

    const Site eleven;
    // Eleven letters and the period fill columns 31 to 42, the range that the message names.
    give_prefix(eleven, "abcdefghijk.");
    eleven.expect_refusal(
        "bad input in INPUT.DAT, record 2, columns 31-42: DATASET_FILE is \"abcdefghijk.\"");
}

TEST(Talmek, APlumeRiseCodeOfNoKindShowsTheFixedRiseWithWhichTravexRanIt) {
    const Site site;
    site.put(INPUT, 12, 30, "7");
    // Seven fields of ten columns, one for each stability category from A to G. They differ so
    // that a value in the wrong place would show: 12. must come out under A and 1.e3 under G.
    site.put(INPUT, 21, 1, "       12.       2.5        0.     1.e-2       3.3      100.      1.e3");
    EXPECT_THAT(site.result("OUTPUT/a.SYN"),
                HasSubstr("    Plume Rise\n"
                          "  Pasquill Cat:      A       B       C       D       E       F       G\n"
                          "                  _______ _______ _______ _______ _______ _______ _______\n\n"
                          "     Fixed (m):   1.2E+01 2.5E+00 0.0E+00 1.0E-02 3.3E+00 1.0E+02 1.0E+03\n"
                          "  (Fixed Rise)\n"));
}

TEST(Talmek, TheShortestFrontPageEndsWithTheBoxWhichKeepsClearOfTextAboveIt) {
    const Site site;
    // This makes 31 lines, the fewest that are accepted: 29 numbers, the x as the 30th, and "31",
    // whose place the box takes. The empty lines after the x are what keeps the box clear of it.
    site.root.write("SYNOP.TMP", numbered_lines(29) + "               x\r\n31\r\n");
    const std::string synopsis = site.result("OUTPUT/a.SYN");
    EXPECT_THAT(synopsis,
                HasSubstr(full_line("               x") + "\n\n\n                      Effective Dose"));
    EXPECT_THAT(synopsis, HasSubstr("At This Location:  31150 Meters East           \n \f\n"));
}

TEST(Talmek, TheFrontPageEndsAtLine300) {
    const Site site;
    // One line more than is printed: the form feed must follow "300", with "301" left out and the
    // run still good.
    site.root.write("SYNOP.TMP", numbered_lines(301));
    EXPECT_THAT(site.result("OUTPUT/a.SYN"), HasSubstr(full_line("300") + " \f\n"));
}

TEST(Talmek, WithoutOrgansTheirTablesAreOnlyHeadings) {
    const Site site;
    // The names and weights have to be cleared along with the counts, since a value given beyond
    // its count is refused.
    site.assign("ORGAN", "NR_ORGNS=0 NR_ORG_WTS=0 ORGN=3*'' ORG_WTS=2*0");
    const std::string synopsis = site.result("OUTPUT/a.SYN");
    EXPECT_THAT(synopsis,
                HasSubstr("_________________________\n\n                               0.00E+00\n"));
    EXPECT_THAT(synopsis, HasSubstr("______________\n\n\n\n\n              FREQUENCY DISTRIBUTION"));
}

TEST(Talmek, AWeightCountsOnlyOnItsPathway) {
    const Site site;
    // Both weights go to pathway 2. Inhalation alone keeps a dose, and the other two rows must
    // fall to 0.
    site.assign("ORGAN", "PATH=2,2");
    const std::string summary = site.result("OUTPUT/a.SUM");
    EXPECT_THAT(summary, HasSubstr("INGESTION            0.00E+00             0.00E+00"));
    EXPECT_THAT(summary, HasSubstr("EXTERNAL             0.00E+00             0.00E+00"));
    EXPECT_THAT(summary, Not(HasSubstr("INHALATION           0.00E+00")));
}

TEST(Talmek, AWeightThatIsLeftOutWithItsPathwayCountsForNothing) {
    const auto summary = [](const std::string& weights) {
        const Site site;
        site.assign("ORGAN", weights);
        return site.result("OUTPUT/a.SUM");
    };
    // With the count at 3, the third weight and its pathway keep their default of 0. That is
    // accepted and changes nothing, whereas a weight of 0.5 without a pathway is refused in
    // RefusesBadParameters.
    EXPECT_EQ(summary("NR_ORG_WTS=3"), summary("NR_ORG_WTS=2"));
}

TEST(Talmek, HighPathwayCodesAreTheInternalOnes) {
    const auto summary = [](const std::string& requests) {
        const Site site;
        // Everything but PTLOC is the same in both runs, so the summaries can be compared whole,
        // with no expected text here. The location and organ codes are needed to ask for one
        // table.
        site.assign("LOCTBLP", "NTLOC=1 RNLOC='SUM' OGLOC='SUM' FALOC=1 LTABLE=1 " + requests);
        EXPECT_EQ(site.result("ERROR.FIL"), "");
        return site.root.read("OUTPUT/a.SUM");
    };
    EXPECT_EQ(summary("PTLOC=9"), summary("PTLOC=5"));
}

TEST(Talmek, RefusesTableCodesThatStandForNoTable) {
    // A null message marks settings that must be accepted. A name without an index sets the first
    // element, so LTABLE=2 is reported as LTABLE(1).
    const std::pair<const char*, const char*> cases[] = {
        {"NTLOC=7 PTLOC(2)=0", "PTLOC(2) is 0, but must be 1 or more: 1 to 7, or 8 and above for 5"},
        {"NTLOC=7 FALOC(3)=3", "FALOC(3) is 3, but must be 1 (dose) or 2 (risk)"},
        {"NTLOC=7 LTABLE=2", "LTABLE(1) is 2, but must be 1 (individual) or 3 (collective)"},
        {"NTLOC=7 LTABLE(7)=-3", "LTABLE(7) is -3"},
        // A code beyond the tables that NTLOC asks for is not read.
        {"NTLOC=3 FALOC(4)=0", nullptr},
    };
    for (const auto& [assignments, message] : cases) {
        const Site site;
        site.assign("LOCTBLP", assignments);
        if (message == nullptr) {
            EXPECT_EQ(site.result("ERROR.FIL"), "");
        } else {
            site.expect_refusal(std::string("DEFAULT.DAT, group LOCTBLP: ") + message);
        }
    }
}

TEST(Talmek, TheGeneticRiskLineKeepsTheThirdOrgansNameWhenFewerAreInUse) {
    const Site site;
    site.put(INPUT, 34, 1, "T");
    // The count is 2, yet the heading must still carry AVERAGE, the name in the third place.
    site.assign("GENTIC", "NR_GENETICS=2");
    const std::string factors = site.result("OUTPUT/a.FAC");
    EXPECT_THAT(factors, HasSubstr("GENETIC EFFECT RISK CONVERSION FACTORS\n\n       AVERAGE "));
}

TEST(Talmek, WithoutGeneticOrgansTheGeneticRiskOfTheDatabaseIsStillShown) {
    const Site site;
    site.put(INPUT, 34, 1, "T");
    site.assign("GENTIC", "NR_GENETICS=0");
    // Asks for one collective table, the kind under which the genetic summaries appear. With no
    // organ named the dose summary must go, but the risk summary must stay.
    site.assign("LOCTBLP", "NTLOC=1 RNLOC='SUM' OGLOC='SUM' PTLOC=7 FALOC=1 LTABLE=3");
    const std::string summary = site.result("OUTPUT/a.SUM");
    EXPECT_THAT(summary, testing::AllOf(HasSubstr("COLLECTIVE EFFECTIVE DOSE"),
                                        HasSubstr("GENETIC RISK SUMMARY"), Not(HasSubstr("GENETIC DOSE"))));
    EXPECT_THAT(site.root.read("OUTPUT/a.FAC"), HasSubstr("GENETIC EFFECT RISK CONVERSION FACTORS"));
    EXPECT_THAT(site.root.read("ERROR.FIL"), Not(HasSubstr("No genetic effects are shown")));
}

/// The lines of a summary from its genetic risk summary to the total.
std::string genetic_risk_summary(std::string summary) {
    // One text comes straight from the expected file with its CRs and the other from Site::result
    // without them, so they are taken out here to make the two comparable.
    std::erase(summary, '\r');
    const std::size_t from = summary.find("PATHWAY GENETIC RISK SUMMARY");
    // Ends with the first TOTAL line after the heading, without its line end. If the heading is
    // not there, substr throws; if there is no TOTAL, the rest of the summary is returned.
    return summary.substr(from, summary.find('\n', summary.find("TOTAL", from)) - from);
}

// The database holds three genetic organs. Naming fewer must not take one's dose for the risk that follows
// them all.
TEST(Talmek, TheGeneticRiskIsTheDatabasesWhateverTheNumberOfGeneticOrgansNamed) {
    const std::string expected = genetic_risk_summary(
        Site().root.read(test_support::source_path("tests/cases/" + CASE + "/expected/OUTPUT/a.SUM")));
    // Stops the test if the yardstick is not the whole table, as the comparisons below would then
    // prove little.
    ASSERT_THAT(expected, HasSubstr("TOTAL"));
    for (const char* count : {"NR_GENETICS=0", "NR_GENETICS=1", "NR_GENETICS=2"}) {
        const Site site;
        site.assign("GENTIC", count);
        EXPECT_EQ(genetic_risk_summary(site.result("OUTPUT/a.SUM")), expected) << count;
    }
}

TEST(Talmek, AbsurdValuesShowAsAsterisksOrAsTheNumbersThatTheyGive) {
    const Site site;
    // 3.0e38 lies just below the largest single-precision number, about 3.4e38. It can therefore
    // be read as a value, but it is too wide for its field in the report, and figures worked out
    // from it may overflow. The run must still end well.
    site.put(INPUT, 16, 11, "    3.0e38");
    site.put("POPFILES/SITE.POP", 3, 1, "    3.0e38");
    site.put("TRAVEX.TMP", 3, 14, " 0.300000E+39");  // as TRAVEX writes a value
    site.assign("INPUT", "GSCFAC=3.0e38");
    const std::string synopsis = site.result("OUTPUT/a.SYN");
    EXPECT_THAT(synopsis, HasSubstr("Temperature:    *** degrees C"));
    EXPECT_THAT(synopsis, HasSubstr("  N     *******       54"));
}

}  // namespace
}  // namespace tabulator
