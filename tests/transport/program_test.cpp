// The built TRAVEX on a worked case that is spoiled in one place at a time.
#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "tests/support/worked_case.h"

namespace transport {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string INPUT = "INPUT.DAT";
const std::string WIND = "WNDFILES/SITE.WND";
const std::string PEOPLE = "POPFILES/SITE.POP";

/// A population run with buoyant plumes from three sources. The second of its four nuclides is PU-101.
class Site : public test_support::WorkedCase {
public:
    Site() : WorkedCase("population-buoyant-chains", "TRAVEX") {
        root.write("OUTPUT/a.GEN", "old");
        root.write("OUTPUT/a.SYN", "old");
        root.write("TRAVEX.TMP", "old");
    }

    void expect_error_stop(const std::string& message) const {
        SCOPED_TRACE(message);
        EXPECT_EQ(run(), 1);
        EXPECT_THAT(root.read("said"), HasSubstr(message));
        EXPECT_EQ(root.read("RUNINFO"), "-1\r\n");
        EXPECT_THAT(root.names("OUTPUT"), ElementsAre("a.GEN", "a.SYN"));
        EXPECT_EQ(root.read("OUTPUT/a.GEN"), "old");
        EXPECT_FALSE(root.has("TRAVEX.TMP"));
    }
};

TEST(Travex, WritesTheReportsThatAreAskedForAndSaysNothing) {
    const Site site;
    EXPECT_EQ(site.run(), 0);
    EXPECT_EQ(site.root.read("said"), "");
    EXPECT_EQ(site.root.read("RUNINFO"), "1\r\n");
    EXPECT_THAT(site.root.names("OUTPUT"), ElementsAre("a.CHI", "a.GEN", "a.WEA"));
}

TEST(Travex, WritesItsStatusIntoAFileOfItsOwn) {
    const Site site;
    site.root.write("DATASETS/stack.SCR", "Example stack");
    std::filesystem::remove("RUNINFO");
    std::filesystem::create_symlink("DATASETS/stack.SCR", "RUNINFO");
    EXPECT_EQ(site.run(), 0);
    EXPECT_EQ(site.root.read("DATASETS/stack.SCR"), "Example stack");
    EXPECT_EQ(site.root.read("RUNINFO"), "1\r\n");
    EXPECT_FALSE(std::filesystem::is_symlink("RUNINFO"));
}

TEST(Travex, LeavesNoReportOfAnEarlierRunOfTheDataset) {
    const Site site;
    for (const char* name : {"a.CON", "a.CHI", "a.WEA", "a.FAC", "a.SUM", "b.SUM"}) {
        site.root.write(std::string("OUTPUT/") + name, "old");
    }
    EXPECT_EQ(site.run(), 0);
    EXPECT_THAT(site.root.names("OUTPUT"), ElementsAre("a.CHI", "a.GEN", "a.WEA", "b.SUM"));
    EXPECT_NE(site.root.read("OUTPUT/a.CHI"), "old");
}

TEST(Travex, AFailureAfterTheLastResultLeavesOnlyReportsOfThisRunAndNoResultsForTalmek) {
    const Site site;
    site.root.write("OUTPUT/a.SUM", "old");
    site.root.write("OUTPUT/a.CON", "old");
    // It is there at the start, but cannot take the status at the end.
    std::filesystem::remove("RUNINFO");
    site.root.make_directory("RUNINFO");
    EXPECT_EQ(site.run(), 1);
    EXPECT_THAT(site.root.read("said"), HasSubstr("RUNINFO"));
    EXPECT_THAT(site.root.names("OUTPUT"), ElementsAre("a.CHI", "a.GEN", "a.WEA"));
    EXPECT_NE(site.root.read("OUTPUT/a.GEN"), "old");
    EXPECT_FALSE(site.root.has("TRAVEX.TMP"));
}

TEST(Travex, AnOldTravexFileThatCannotBeRemovedStopsItBeforeItTouchesAnyReport) {
    const Site site;
    std::filesystem::remove("TRAVEX.TMP");
    site.root.make_directory("TRAVEX.TMP");
    EXPECT_EQ(site.run(), 1);
    EXPECT_THAT(site.root.read("said"), HasSubstr("TRAVEX.TMP"));
    EXPECT_EQ(site.root.read("RUNINFO"), "-1\r\n");
    EXPECT_THAT(site.root.names("OUTPUT"), ElementsAre("a.GEN", "a.SYN"));
}

/// A zero plume rise reads its rises where a fixed one has them, so only 0 there means no rise.
TEST(Travex, StopsOnARiseUnderAZeroPlumeRise) {
    const Site zero;
    zero.put(INPUT, 12, 30, "3");
    EXPECT_EQ(zero.run(), 0);
    const Site site;
    site.put(INPUT, 12, 30, "3");
    site.put(INPUT, 21, 1, "       99.");
    site.expect_error_stop(
        "record 21, columns 1-10: FIXED_RISE of class A is 99, but must be 0 under a zero "
        "plume rise");
}

TEST(Travex, AnIndividualRunNeedsNoPopulationFile) {
    const Site site;
    site.put(INPUT, 12, 10, "0");
    site.put(INPUT, 4, 1, "                 ");
    std::filesystem::remove(PEOPLE);
    EXPECT_EQ(site.run(), 0);
    // Four nuclides at 16 directions and 13 distances.
    EXPECT_EQ(std::ranges::count(site.root.read("TRAVEX.TMP"), '\n'), 4 * (1 + 16 * 13));

    // KESTA leaves the record empty; a name there is a record moved.
    const Site named;
    named.put(INPUT, 12, 10, "0");
    named.expect_error_stop(
        "INPUT.DAT, record 4, columns 1-40: POP_FILE is \"POPFILES\\SITE.POP\", but must be empty in an "
        "individual run");
}

TEST(Travex, StopsOnABadValueBeforeItTouchesAnyResult) {
    const struct {
        std::string file;
        int line, column;
        std::string text, message;
    } cases[] = {
        {INPUT, 2, 31, "\\.",
         "INPUT.DAT, record 2, columns 31-42: DATASET_FILE is \"\\.\", but must hold no path separator"},
        {INPUT, 2, 31, " .",
         "INPUT.DAT, record 2, columns 31-42: DATASET_FILE is \" .\", but must hold no blank"},
        {INPUT, 11, 1, "\a", "INPUT.DAT, record 11, column 1: COMMENTS is \"\\x07econd line\""},
        // What TALMEK alone reads, or would refuse: TRAVEX deletes its reports too.
        {INPUT, 12, 59, "00", "INPUT.DAT, record 12, columns 59-60: NDIST is 0, but must be at least 1"},
        {INPUT, 26, 6, "0000x", "INPUT.DAT, record 26, columns 6-10"},
        {INPUT, 42, 11, "7", "INPUT.DAT, record 42, column"},
        {INPUT, 13, 11, "         0",
         "INPUT.DAT, record 13, columns 15-20: DIST(2) is 0, but must be above 0"},
        {INPUT, 16, 1, "         0", "INPUT.DAT, record 16, columns 6-10: LID_HEIGHT is 0"},
        {INPUT, 16, 11, "     -1.5 ", "INPUT.DAT, record 16, columns 11-20: TEMPERATURE is -1.5"},
        {INPUT, 17, 10, "7", "INPUT.DAT: NSRC is 7"},
        {INPUT, 19, 1, "      -7.6",
         "record 19, columns 1-10: HEIGHT of source 2 is -7.6, but must not be negative"},
        {INPUT, 19, 11, "       -1.", "record 19, columns 11-20: SOURCE_AREA of source 2 is -1"},
        {INPUT, 20, 31, "       -1.", "record 20, columns 31-40: HEAT_RELEASE of source 3 is -1"},
        {INPUT, 21, 61, "       -1.", "record 21, columns 61-70: FIXED_RISE of class G is -1"},
        {INPUT, 22, 20, "1", "record 22, column 20: RADON_RUN is 1, but must be 0 unless"},
        // Its chain page would be left out of the reports, while its ingrowth is still counted.
        {INPUT, 22, 30, "0",
         "record 22, column 30: CHAIN_PRESENT is 0, but must be 1, for a nuclide of the list has a parent"},
        {INPUT, 22, 30, "2", "record 22, column 30: CHAIN_PRESENT is 2"},
        {INPUT, 27, 51, "       -1.", "record 27, columns 51-60: SURFACE_DECAY of PU-101 is -1"},
        {INPUT, 27, 20, "A",
         "record 27, column 20: CLEARANCE_CLASS of PU-101 is \"A\", but must be D, W or Y, * for a gas or "
         "blank for none"},
        {INPUT, 23, 28, "1.0",
         "record 23, columns 21-30: PARTICLE_SIZE of H-3 is 1, but must be 0 for a gas or no class"},
        {INPUT, 28, 21, "       -1.", "record 28, columns 21-30: RELEASE_RATE(3) of PU-101 is -1"},
        {INPUT, 29, 11, "       -1.", "record 29, columns 11-20: VD of PU-101 is -1"},
        {INPUT, 40, 11, "       -1.", "record 40, columns 11-20: FRAC_AREA of milk is -1"},
        {INPUT, 43, 1, "       -1.", "record 43, columns 1-10: BEEF_DENSITY is -1"},
        {INPUT, 47, 19, "00", "INPUT.DAT: ELEMENT of PU-101 is 0, but must be one of the"},
        {INPUT, 47, 28, "999", "NUC_RECORD_NUM of PU-101 is 999"},
        {INPUT, 48, 59, "05", "IAN of PU-101 is 5"},
        {INPUT, 49, 1, "       -1.", "record 49, columns 1-10: F1 of PU-101 is -1"},
        // A link lost, or the records of two nuclides exchanged: CS-102 would grow in from none.
        {INPUT, 51, 1, "        00",
         "record 52, columns 1-10: F1 of CS-102 is 18.46, but must be 0 where the nuclide has no such "
         "parent"},
        {WIND, 3, 7, "-.1000", "SITE.WND, record 3, columns 7-12: DIRFRQ toward NNW is -0.1"},
        {WIND, 3, 1, "0.0000",
         "SITE.WND, record 3: the sum of DIRFRQ is 0.9304, but must be within 0.0008 of 1"},
        {WIND, 7, 1, "0.000",
         "SITE.WND, record 7, columns 1-5: HARSPD of class D toward N is 0, but must be above 0"},
        // Below the arithmetic mean, as a harmonic mean is, but so far below it, as calms of less than
        // 1 m/s give, that the weights of the three speeds of travel turn negative: how far a plume gets
        // with them depends on its nuclide, not on the wind file alone.
        {WIND, 4, 1, "0.100",
         "SITE.WND, record 4, columns 1-5: HARSPD of class A toward N is 0.1, but must lie nearer ARISPD, "
         "3.031, "
         "for the decay and washout of PU-101: the deposition rate of it at 39900 m toward N is "
         "-7.582968e-13"},
        {WIND, 11, 1, "0.100",
         "SITE.WND, record 4, columns 1-5: HARSPD of class A toward N is 2.867, but must "
         "not be above the arithmetic mean, 0.1"},
        {WIND, 14, 11, "0.000", "record 14, columns 11-15: ARISPD of class D toward NW is 0"},
        {WIND, 18, 1, "   -0.1000", "record 18, columns 1-10: STBFRQ of class A toward N is -0.1"},
        {WIND, 18, 1, std::string(70, '9'), "record 18: the sum of STBFRQ toward N is 7"},
        {WIND, 19, 1, "    9.9999    9.9999    9.9999    9.9999    9.9999    9.9999    9.9999",
         "SITE.WND, record 19: the sum of STBFRQ toward NNW is 69.9993, but must be within 0.00035 of 1"},
        {PEOPLE, 1, 68, "12", "SITE.POP, record 1, columns 68-69: NUM_POP_DIST is 12"},
        {PEOPLE, 2, 11, "      0.01", "SITE.POP, record 2, columns 11-20: POP_DIST(2) is 0.01"},
        {"REFA.DAT", 2, 1, "       -1.", "REFA.DAT, record 2, columns 1-10: value 7 is -1"},
        {"ALLRAD.DAT", 1, 81, "       -1.", "ALLRAD.DAT: FORAGE_UPTAKE of H-3 is -1"},
        // TALMEK's factor database, by the pointers of PU-101, whose three sets begin at record 12 of 92.
        {INPUT, 30, 6, "00000",
         "INPUT.DAT, record 30, columns 6-10: VALDRIX1 of PU-101 is 0, but must be one of the 103 records "
         "of"},
        {INPUT, 30, 6, "-0001", "INPUT.DAT, record 30, columns 6-10: VALDRIX1 of PU-101 is -1"},
        {INPUT, 30, 16, "00093",
         "record 30, columns 16-20: VALDRIX2 of PU-101 is 93, but must be one of the 92 records of "
         "VALDRIX2.DAT"},
        {INPUT, 30, 40, "7",
         "record 30, columns 39-40: ING_RECORD of PU-101 is 7, but must be 1 if the nuclide has ingestion"},
        {INPUT, 30, 29, "99",
         "record 30, columns 29-30: NR_INH_FCTRS of PU-101 is 99, but must leave its last set within the 92"},
        {INPUT, 30, 29, "04", "NUC = CS-102   FROM THE VALDRIX2.DAT FILE DOES NOT MATCH"},
        {INPUT, 30, 49, "05", "record 30, columns 49-50: NUM_RECORDS of PU-101 is 5, but must be at least 6"},
        {"VALDRIX1.DAT", 1, 29 * 80 + 4, "2", "NUC = PU-201   FROM THE VALDRIX1.DAT FILE DOES NOT MATCH"},
        {"VALDRIX2.DAT", 1, 1, "\xF0", "VALDRIX2.DAT: this is not a formatted direct-access file"},
        {"VALDRIX2.DAT", 1, 2, "\x3C",
         "VALDRIX2.DAT: its records are 60 characters long, but its factors take 80"},
        // Legal by themselves, but the results are beyond 32 bits.
        {INPUT, 28, 1, "    3.0e38", "is out of range"},
        {INPUT, 43, 1, "    3.0e38", "a number of cattle comes to"},
    };
    for (const auto& c : cases) {
        const Site site;
        site.put(c.file, c.line, c.column, c.text);
        site.expect_error_stop(c.message);
    }
}

/// Without inhalation sets, no set is looked for, so the rule alone stops a class or size that none could
/// have.
TEST(Travex, StopsOnABadParameterBeforeItTouchesAnyResult) {
    const struct {
        std::string group, assignments, message;
    } cases[] = {
        {"METE", "TG(1)=-0.0098", "DEFAULT.DAT, group METE: TG(1) is -0.0098, but must be above -0.0098"},
        {"USAG", "UV=0 UL=0", "DEFAULT.DAT, group USAG: UV + UL is 0"},
        {"USAG", "BRTHRT=-1", "DEFAULT.DAT, group USAG: BRTHRT is -1"},
        {"AGDT", "P=0", "DEFAULT.DAT, group AGDT: P is 0"},
        {"AGDT", "YSUBV1=0", "DEFAULT.DAT, group AGDT: YSUBV1 is 0"},
        {"AGDT", "YSUBV2=0", "DEFAULT.DAT, group AGDT: YSUBV2 is 0"},
        {"AGDT", "TSUBB=-1", "DEFAULT.DAT, group AGDT: TSUBB is -1"},
        // A fraction above 1 would make more activity than there is.
        {"USAG", "DD1=1.5", "DEFAULT.DAT, group USAG: DD1 is 1.5, but must be 0 to 1: it is a fraction"},
        {"AGDT", "R1=1.01", "DEFAULT.DAT, group AGDT: R1 is 1.01, but must be 0 to 1"},
        {"AGDT", "FSUBP=2", "DEFAULT.DAT, group AGDT: FSUBP is 2"},
        // TALMEK would refuse these after TRAVEX had replaced the reports.
        {"INPUT", "ILOC=13 JLOC=14",
         "DEFAULT.DAT, group INPUT: JLOC is 14, but must be 1 to 13, this run's number of distances"},
        {"INPUT", "ILOC=17", "DEFAULT.DAT, group INPUT: ILOC is 17, but must be 1 to 16"},
        {"ORGAN", "NR_ORG_WTS=0", "DEFAULT.DAT, group ORGAN: ORG_WTS(1) is given, but NR_ORG_WTS is 0"},
        {"ORGAN", "PATH(2)=9", "DEFAULT.DAT, group ORGAN: PATH(2) is 9, but must be 1 to 5"},
        {"CANCER", "NR_CANCERS=8", "DEFAULT.DAT, group CANCER: NR_CANCERS is 8"},
        {"LOCTBLP", "NTLOC=11", "DEFAULT.DAT, group LOCTBLP: NTLOC is 11"},
        {"ORGAN", "ORGN(3)=#NR_ORG_WTS=1",
         "DEFAULT.DAT, record 42, columns 9-21: in group ORGAN, \"#NR_ORG_WTS=1\" stands among the values of "
         "ORGN(3)"},
    };
    for (const auto& c : cases) {
        const Site site;
        site.assign(c.group, c.assignments);
        site.expect_error_stop(c.message);
    }
}

// The database holds 3 organs, 11 cancer sites and 3 genetic organs. H-3, the first nuclide, begins at record
// 4 of VALDRIX1.DAT with its ingestion dose block, and has one set at record 3 of VALDRIX2.DAT; PU-101 has
// three from record 12, of classes W, D and Y, all of the size 3.
TEST(Travex, RefusesWhatTheFactorDatabaseDoesNotHold) {
    const struct {
        std::string group, assignments, file;
        int line, column;
        std::string text, message;
    } cases[] = {
        // A blank field would be read as the factor 0 of the organ or site that DEFAULT.DAT names.
        {"ORGAN", "NR_ORGNS=4 ORGN(4)='LUNG'", "", 0, 0, "",
         "DEFAULT.DAT, group ORGAN: ORGN(4), LUNG, has no factor, for the factor database holds 3 organs: "
         "VALDRIX1.DAT, record 5, columns 31-40, in the ingestion dose block of H-3, is blank"},
        {"ORGAN", "NR_ORGNS=2 ORGN(3)=''", "", 0, 0, "",
         "DEFAULT.DAT, group ORGAN: NR_ORGNS is 2, but the factor database holds 3 organs: VALDRIX1.DAT, "
         "record 5, columns 21-30, in the ingestion dose block of H-3, holds one more"},
        // Nine organs would take two records a block.
        {"ORGAN", "NR_ORGNS=9 ORGN(4)=6*'LUNG'", "", 0, 0, "",
         "group ORGAN: ORGN(4), LUNG, has no factor, for the factor database holds 3 organs"},
        {"CANCER", "NR_CANCERS=12 CANC(12)='SKIN'", "", 0, 0, "",
         "DEFAULT.DAT, group CANCER: CANC(12), SKIN, has no factor, for the factor database holds 11 cancer "
         "sites: VALDRIX1.DAT, record 9, columns 31-40, in the ingestion risk block of H-3, is blank"},
        // The pointers, the flag and the sets against the stretch of each nuclide.
        {"", "", INPUT, 30, 40, "0",
         "record 30, columns 39-40: ING_RECORD of PU-101 is 0, but must be 1: VALDRIX1.DAT holds ingestion "
         "factors for it"},
        {"", "", INPUT, 30, 29, "00",
         "record 30, columns 29-30: NR_INH_FCTRS of PU-101 is 0, but must be at least 1: VALDRIX2.DAT holds "
         "inhalation sets of it from record 12"},
        {"", "", INPUT, 30, 29, "02",
         "NR_INH_FCTRS of PU-101 is 2, but must count every set: VALDRIX2.DAT holds another of it at record "
         "30"},
        {"", "", INPUT, 26, 49, "10",
         "record 26, columns 49-50: NUM_RECORDS of H-3 is 10, but must be 9: a set is a header and its "
         "blocks"},
        // A genetic block of too few values: the last is the risk, not a dose.
        {"", "", "VALDRIX1.DAT", 1, 26 * 80 + 31, "          ",
         "DEFAULT.DAT, group GENTIC: NR_GENETICS is 3, but the factor database holds 2 genetic organs and "
         "then the genetic risk: VALDRIX1.DAT, record 26, columns 31-40, in the ingestion genetic block of "
         "H-3, is blank"},
        {"GENTIC", "NR_GENETICS=0", "VALDRIX1.DAT", 1, 26 * 80 + 11, "          ",
         "VALDRIX1.DAT, record 26, columns 21-30: a factor follows a blank field, in the ingestion genetic "
         "block of H-3"},
        // Classes and sizes that no set can have.
        {"", "", INPUT, 27, 20, "A",
         "record 27, column 20: CLEARANCE_CLASS of PU-101 is \"A\", but must be D, W or Y, * for a gas or "
         "blank for none"},
        // TALMEK would read on into the sets of the next nuclide.
        {"", "", INPUT, 27, 28, "1.0",
         "record 27, columns 21-30: PARTICLE_SIZE of PU-101 is 1, but must be the size of one of its class W "
         "sets in VALDRIX2.DAT: 3"},
    };
    for (const auto& c : cases) {
        const Site site;
        if (!c.group.empty()) {
            site.assign(c.group, c.assignments);
        }
        if (!c.file.empty()) {
            site.put(c.file, c.line, c.column, c.text);
        }
        site.expect_error_stop(c.message);
    }
}

TEST(Travex, RefusesALungClassOrASizeWithoutAnInhalationSet) {
    const struct {
        std::string class_and_size, message;
    } cases[] = {
        {"*       0.0", ""},
        {" ", ""},  // not inhaled, as KESTA writes it for a nuclide whose catalogue line offers no class
        {"9", "record 23, column 20: CLEARANCE_CLASS of H-3 is \"9\", but must be D, W or Y"},
        {"W       1.0", "record 23, column 20: CLEARANCE_CLASS of H-3 is \"W\", but must be * or blank"},
        {"*       0.3",
         "record 23, columns 21-30: PARTICLE_SIZE of H-3 is 0.3, but must be 0 for a gas or no class"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.class_and_size);
        // H-3 without sets, its pointer moved off them, as a gas without inhalation factors has it.
        const Site site;
        site.put(INPUT, 26, 16, "00012        00");
        site.put(INPUT, 23, 20, c.class_and_size);
        if (c.message.empty()) {
            EXPECT_EQ(site.run(), 0) << site.root.read("said");
        } else {
            site.expect_error_stop(c.message);
        }
    }
}

TEST(Travex, EveryGradientIsThatOfAStableClassWhereverItMatters) {
    const Site slightly_stable;
    // Slightly stable air still cools with height, more slowly than rising air.
    slightly_stable.assign("METE", "TG(1)=-0.005");
    EXPECT_EQ(slightly_stable.run(), 0);

    // What the weather report prints is a stable class's gradient too, with a plume that does not need it,
    const Site fixed_rise;
    fixed_rise.assign("METE", "TG=3*-9999.");
    fixed_rise.put(INPUT, 12, 30, "1");
    fixed_rise.expect_error_stop("DEFAULT.DAT, group METE: TG(1) is -9999, but must be above -0.0098");
    // or for a class that never occurs.
    const Site without_G;
    without_G.assign("METE", "TG(3)=-0.02");
    // The classes of each direction still add up to 1.
    for (int line = 18; line <= 33; ++line) {
        without_G.put(WIND, line, 1,
                      "    0.1500    0.1500    0.1500    0.1500    0.2000    0.2000    0.0000");
    }
    without_G.expect_error_stop("DEFAULT.DAT, group METE: TG(3) is -0.02, but must be above -0.0098");
}

TEST(Travex, APlumeRiseTypeAboveThreeIsAFixedRise) {
    const Site site;
    site.put(INPUT, 21, 31, "       50.");
    const auto results_with = [&](const std::string& type) {
        site.put(INPUT, 12, 30, type);
        EXPECT_EQ(site.run(), 0);
        return site.root.read("TRAVEX.TMP");
    };
    EXPECT_TRUE(results_with("7") == results_with("2"));
}

TEST(Travex, AnUnknownRadonCodeGivesNeitherRadonPagesNorFarmTables) {
    const Site site;
    site.put(INPUT, 22, 20, "2");
    EXPECT_EQ(site.run(), 0);
    const std::string report = site.root.read("OUTPUT/a.GEN");
    EXPECT_THAT(report, HasSubstr("Non-Radon Population Assessment"));
    EXPECT_THAT(report, Not(HasSubstr("PROGENY")));
    EXPECT_THAT(report, Not(HasSubstr("BEEF CATTLE")));
}

TEST(Travex, StopsOnAMissingFile) {
    for (const std::filesystem::path file :
         {"DEFAULT.DAT", "INPUT.DAT", "WNDFILES/SITE.WND", "POPFILES/SITE.POP", "REFA.DAT", "ALLRAD.DAT",
          "VALDRIX1.DAT", "VALDRIX2.DAT"}) {
        const Site site;
        std::filesystem::remove(file);
        site.expect_error_stop(file.filename());
    }
}

TEST(Travex, RunByHandWithoutRunInfoStopsBeforeItTouchesAnyResult) {
    const Site site;
    std::filesystem::remove("RUNINFO");
    EXPECT_EQ(site.run(), 1);
    EXPECT_EQ(site.root.read("said"),
              "TRAVEX: open failure on unit 52, file RUNINFO: there is no such file; ./default makes it\n");
    EXPECT_THAT(site.root.names("OUTPUT"), ElementsAre("a.GEN", "a.SYN"));
    EXPECT_EQ(site.root.read("OUTPUT/a.GEN"), "old");
    // INPUT.DAT may have changed since it was made, and TALMEK run by hand would take both as one run.
    EXPECT_FALSE(site.root.has("TRAVEX.TMP"));
}

TEST(Travex, AReportThatCannotBeWrittenIsNoSuccess) {
    const Site site;
    site.root.make_directory("OUTPUT/a.CHI");
    EXPECT_EQ(site.run(), 1);
    EXPECT_THAT(site.root.read("said"), HasSubstr("a.CHI"));
    EXPECT_EQ(site.root.read("RUNINFO"), "-1\r\n");
}

}  // namespace
}  // namespace transport
