// The starter root with one file damaged at a time, through the built programs. Each damage is of a kind
// that once gave a figure under a status of success; now each run must stop, say where the damage is, and
// leave RUNINFO as it was, without the 1 of success.
#include <sys/wait.h>

#include <cstdlib>
#include <functional>

#include <gmock/gmock.h>

#include "datasets/storage/dataset_file.h"
#include "datasets/storage/input_file.h"
#include "datasets/storage/population_rings.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "tests/suite/installed_root.h"
#include "tests/suite/user.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/starter_root.h"

namespace suite {
namespace {

using namespace std::string_literals;
using namespace test_support;
using testing::HasSubstr;

/// What is done to the bytes of a file.
using Damage = std::function<void(std::string& bytes)>;

/// Where `column` of `record` (both from 1) of a text file stands.
std::size_t offset_of(const std::string& bytes, int record, int column) {
    std::size_t start = 0;
    for (int passed = 1; passed < record; ++passed) {
        start = bytes.find('\n', start) + 1;
    }
    return start + column - 1;
}

/// Puts `inserted` before `column` of `record`, and moves the rest of the line to the right.
Damage insert(int record, int column, const std::string& inserted) {
    return [=](std::string& bytes) { bytes.insert(offset_of(bytes, record, column), inserted); };
}

/// Takes `count` characters from `column` of `record` on out, and moves the rest of the line to the left.
Damage erase(int record, int column, std::size_t count) {
    return [=](std::string& bytes) { bytes.erase(offset_of(bytes, record, column), count); };
}

/// Puts `text` in the place of as many characters from `column` of `record` on.
Damage put(int record, int column, const std::string& text) {
    return [=](std::string& bytes) { bytes.replace(offset_of(bytes, record, column), text.size(), text); };
}

/// Puts `inserted` before the byte at `offset` (from 0) of a file without line ends.
Damage insert_at(std::size_t offset, const std::string& inserted) {
    return [=](std::string& bytes) { bytes.insert(offset, inserted); };
}

/// Puts `text` in the place of as many bytes from `offset` (from 0) on.
Damage put_at(std::size_t offset, const std::string& text) {
    return [=](std::string& bytes) { bytes.replace(offset, text.size(), text); };
}

/// The offset of `column` of `record` (both from 1) in a direct-access file of records of `length`
/// characters, after a header of as many.
constexpr std::size_t slot_offset(std::size_t length, std::size_t record, std::size_t column) {
    return record * length + column - 1;
}

/// Puts `text` in the place of the first `old` text of the file.
Damage replace(const std::string& old, const std::string& text) {
    return [=](std::string& bytes) { bytes.replace(bytes.find(old), old.size(), text); };
}

/// Cuts the last `count` bytes off.
Damage cut(std::size_t count) {
    return [=](std::string& bytes) { bytes.resize(bytes.size() - count); };
}

/// Keeps the first `count` records of a text file, and cuts the rest off.
Damage keep_records(int count) {
    return [=](std::string& bytes) { bytes.resize(offset_of(bytes, count + 1, 1)); };
}

/// Puts a copy of `record` after it.
Damage repeat_record(int record) {
    return [=](std::string& bytes) {
        const std::size_t start = offset_of(bytes, record, 1);
        bytes.insert(start, bytes.substr(start, offset_of(bytes, record + 1, 1) - start));
    };
}

/// Exchanges two records of a text file, `first` before `second`.
Damage swap_records(int first, int second) {
    return [=](std::string& bytes) {
        const std::size_t a = offset_of(bytes, first, 1), a_end = bytes.find('\n', a);
        const std::size_t b = offset_of(bytes, second, 1), b_end = bytes.find('\n', b);
        const std::string record_a = bytes.substr(a, a_end - a), record_b = bytes.substr(b, b_end - b);
        bytes.replace(b, b_end - b, record_a);
        bytes.replace(a, a_end - a, record_b);
    };
}

// What Execute refuses too, so that the user stays in the suite: the people of N in the first ring, and the
// mean speeds of class A, the harmonic ones then above the arithmetic ones. Kept together here for the
// table of Execute below.
const Damage NEGATIVE_PEOPLE = put(4, 1, "       -5.");
const Damage LETTER_FOR_PEOPLE = put(4, 9, "x");
const Damage ASTERISKS_FOR_PEOPLE = put(4, 1, "     *****");
const Damage PEOPLE_CUT_SHORT = keep_records(20);
const Damage ESCAPE_AMONG_PEOPLE = put(4, 8, "\x1b");
const Damage BLANK_AMONG_PEOPLE = put(4, 5, "4");
const Damage RECORD_AFTER_PEOPLE = insert(15, 11, "\r\n");
const Damage HARMONIC_ABOVE_ARITHMETIC = swap_records(4, 11);
const Damage PEOPLE_SWAPPED = swap_records(4, 5);

enum class Program { TRAVEX, TALMEK, HORVIK };

/// For HORVIK, which asks for the names: the STAR file that it converts.
const std::string STAR_FILE = "WNDFILES/SITE.STR";

struct Row {
    std::string file;
    Damage damage;
    Program program;
    /// A part of what the program says: the file, the record and the columns, as far as there are some.
    std::string message;
    /// "stack" or "town", the example that INPUT.DAT is written for. Only "town" reads a population file.
    std::string example = "stack";
};

class DamagedFile {
public:
    explicit DamagedFile(const Row& row) : row_(row) {
        write_input_file();
        EXPECT_EQ(run("default"), 0) << root.read("said");
        if (row.program == Program::TALMEK) {
            EXPECT_EQ(run("TRAVEX"), 0) << root.read("said");
        }
        if (row.program == Program::HORVIK) {
            std::filesystem::copy(source_path("library/GREENSBO.STR"), STAR_FILE);
        }
        std::string bytes = root.read(row.file);
        row.damage(bytes);
        root.write(row.file, bytes);
        root.write("RUNINFO", "-1\r\n");
    }

    /// Runs the program on the damaged file, and gives the exit status and what it said.
    std::pair<int, std::string> outcome() const {
        switch (row_.program) {
            case Program::TRAVEX: return {run("TRAVEX"), root.read("said")};
            case Program::TALMEK: return {run("TALMEK"), root.read("said")};
            case Program::HORVIK: return convert_star_file();
        }
        return {};
    }

    StarterRoot root;

private:
    void write_input_file() const {
        datasets::Dataset dataset = datasets::load_dataset("DATASETS/" + row_.example + ".SCR");
        if (dataset.run.type == datasets::RunType::population) {
            const std::string file = "POPFILES/" + dataset.run.population_file.trimmed() + ".POP";
            dataset.run.distances = datasets::read_population_distances(file, platform::read_text_file(file));
        }
        datasets::save_input_file(dataset, "a.SCR", "Jan  2, 2026   9:05 am");
    }

    /// Whatever the program says goes to the file "said".
    int run(const std::string& program) const {
        const int status = std::system(("'" + program_path(program).string() + "' >said 2>&1").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::pair<int, std::string> convert_star_file() const {
        PseudoTerminal horvik({.program = program_path("HORVIK"), .directory = "WNDFILES"});
        EXPECT_TRUE(horvik.shows("TO BE CONVERTED"));
        horvik.press("SITE.STR", platform::key::ENTER);
        EXPECT_TRUE(horvik.shows("WITH THE EXTENSION"));
        horvik.press("SITE.WND", platform::key::ENTER);
        const int status = horvik.exit_status();
        // A long message runs on into the next rows, as on the screen.
        std::string said;
        for (int row = 0; row < platform::SCREEN_ROWS; ++row) {
            said += horvik.screen().row(row);
            said.resize(static_cast<std::size_t>((row + 1) * platform::SCREEN_COLUMNS), ' ');
        }
        return {status, said};
    }

    const Row& row_;
};

TEST(DamagedFiles, StopTheRunWithTheFileTheRecordAndTheColumns) {
    const Row rows[] = {
        // Direct-access files: a byte gained or lost moves every record after it. ALLRAD.DAT has 364 records
        // of 60 characters, VALDRIX1.DAT 4088 and VALDRIX2.DAT 1404 of 80, each after a header of the same.
        {"ALLRAD.DAT", insert_at(8943, "\0"s), Program::TRAVEX,
         "ALLRAD.DAT, record 365: the file ends after 1"},
        {"ALLRAD.DAT", cut(30), Program::TRAVEX, "ALLRAD.DAT, record 364: the file ends after 30 of the 60"},
        {"VALDRIX1.DAT", cut(1), Program::TALMEK,
         "VALDRIX1.DAT, record 4088: the file ends after 79 of the 80"},
        {"VALDRIX2.DAT", insert_at(1000, "\x1a"), Program::TALMEK,
         "VALDRIX2.DAT, record 1405: the file ends"},
        // Record 1 is the element of H-3, whose name stands in the columns before the factors.
        {"ALLRAD.DAT", put_at(slot_offset(60, 1, 6), "\x1a"), Program::TRAVEX,
         "ALLRAD.DAT, record 1, columns 1-20"},
        // H-3's ingestion factor, and the 9X of its inhalation set's header.
        {"VALDRIX1.DAT", put_at(slot_offset(80, 1262, 4), "\a"), Program::TALMEK,
         "VALDRIX1.DAT, record 1262, columns 1-10"},
        {"VALDRIX2.DAT", put_at(slot_offset(80, 457, 15), "\x1a"), Program::TALMEK,
         "VALDRIX2.DAT, record 457, columns 12-20"},

        // The distance of 5000 m would become 500 m: its last digit is moved out of the columns read.
        {"INPUT.DAT", insert(13, 41, "\x1a"), Program::TRAVEX,
         "INPUT.DAT, record 13, columns 41-44: \"\\x1A   \" is passed over"},
        {"INPUT.DAT", put(16, 15, "\a"), Program::TRAVEX, "INPUT.DAT, record 16, columns 11-20"},
        {"INPUT.DAT", put(22, 8, "\0"s), Program::TRAVEX,
         "INPUT.DAT, record 22, columns 1-10: \"      1\\x000.\" is not a number"},
        // What a user may edit by hand: a bell in a comment line would ring when the synopsis is shown, a
        // prefix of blanks would give hidden reports, and without distances TALMEK would stop only after
        // TRAVEX had replaced the reports.
        {"INPUT.DAT", put(11, 4, "\a"), Program::TRAVEX, "INPUT.DAT, record 11, column 4: COMMENTS"},
        {"INPUT.DAT", put(2, 31, " ."), Program::TRAVEX, "DATASET_FILE is \" .\", but must hold no blank"},
        {"INPUT.DAT", put(12, 59, "00"), Program::TRAVEX, "NDIST is 0"},
        {"SYNOP.TMP", put(17, 11, "\x1b"), Program::TALMEK, "SYNOP.TMP, record 17, column 11"},
        // H-3's VALDRIX1 would point to record 126, of another nuclide.
        {"INPUT.DAT", insert(24, 3, "\x1a"), Program::TALMEK, "INPUT.DAT, record 24, columns 1-5"},
        // Between the two logicals, GENETIC_EFFECTS and FACTOR_REPORT.
        {"INPUT.DAT", put(44, 5, "\a"), Program::TALMEK, "INPUT.DAT, record 44, columns 2-10"},
        // The second TG of METE, and PLOC of INPUT.
        {"DEFAULT.DAT", insert(3, 19, "\x1a"), Program::TRAVEX, "DEFAULT.DAT, record 3, columns 16-22"},
        {"DEFAULT.DAT", put(10, 30, "\a"), Program::TALMEK, "DEFAULT.DAT, record 10, columns 29-32"},
        // ORGN, the organ's name that heads the summary's columns.
        {"DEFAULT.DAT", put(11, 28, "\a"), Program::TALMEK, "DEFAULT.DAT, record 11, columns 25-31"},
        // One byte before a name made NR_ORG_WTS an organ and every dose 0.00E+00, as did NR_ORG_WTS left out
        // or 0; a PATH beyond 5 was taken for all pathways, and a tab parted values in silence. TRAVEX
        // refuses
        // TALMEK's groups too, before it replaces the reports.
        {"DEFAULT.DAT", insert(11, 34, "#"), Program::TRAVEX,
         "DEFAULT.DAT, record 11, columns 34-46: in group ORGAN, \"#NR_ORG_WTS=1\" stands among the values "
         "of "
         "ORGN(2)"},
        {"DEFAULT.DAT", insert(11, 34, "#"), Program::TALMEK, "DEFAULT.DAT, record 11, columns 34-46"},
        {"DEFAULT.DAT", put(11, 34, "            "), Program::TRAVEX,
         "DEFAULT.DAT, group ORGAN: NR_ORG_WTS is missing"},
        {"DEFAULT.DAT", put(11, 45, "0"), Program::TALMEK,
         "DEFAULT.DAT, group ORGAN: ORG_WTS(1) is given, but NR_ORG_WTS is 0"},
        {"DEFAULT.DAT", put(11, 53, "9"), Program::TALMEK,
         "DEFAULT.DAT, group ORGAN: PATH(1) is 9, but must be 1 to 5"},
        {"DEFAULT.DAT", put(11, 19, "\t"), Program::TRAVEX,
         "DEFAULT.DAT, record 11, column 19: in group ORGAN, a tab stands"},
        {"DEFAULT.DAT", put(6, 13, "1"), Program::TRAVEX,
         "DEFAULT.DAT, group AGDT: FSUBG is 1.76, but must be 0 to 1"},
        // The example stack has five distances.
        {"DEFAULT.DAT", put(10, 8, "ILOC=9, JLOC=6"), Program::TRAVEX,
         "DEFAULT.DAT, group INPUT: JLOC is 6, but must be 1 to 5"},
        {"DEFAULT.DAT", put(10, 8, "ILOC=17,JLOC=1"), Program::TRAVEX,
         "DEFAULT.DAT, group INPUT: ILOC is 17, but must be 1 to 16"},
        // DIRFRQ toward NNW, and STBFRQ of class A toward N.
        {"WNDFILES/GREENSBO.WND", put(3, 9, "\a"), Program::TRAVEX, "GREENSBO.WND, record 3, columns 7-12"},
        {"WNDFILES/GREENSBO.WND", insert(18, 1, "\x1a"), Program::TRAVEX,
         "GREENSBO.WND, record 18, columns 1-10"},
        {"REFA.DAT", insert(2, 11, "\x1a"), Program::TRAVEX, "REFA.DAT, record 2, columns 11-20"},
        // Every class fraction toward NNW is 9.9999: the example's dose would be 3.67E+05 mrem/y.
        {"WNDFILES/GREENSBO.WND",
         put(19, 1, "    9.9999    9.9999    9.9999    9.9999    9.9999    9.9999    9.9999"),
         Program::TRAVEX, "GREENSBO.WND, record 19: the sum of STBFRQ toward NNW is 69.9993"},
        // The title: the number of rings after it would be read as 1. Then the people of N, from ring 1.
        {"POPFILES/MADEUP.POP", insert(1, 10, "\x1a"), Program::TRAVEX, "MADEUP.POP, record 1, columns 1-67",
         "town"},
        {"POPFILES/MADEUP.POP", put(4, 9, "\0"s), Program::TRAVEX, "MADEUP.POP, record 4, columns 1-10",
         "town"},
        {"POPFILES/MADEUP.POP", put(4, 9, "\0"s), Program::TALMEK, "MADEUP.POP, record 4, columns 1-10",
         "town"},
        // Each once went as far as TRAVEX, which named neither the record nor the columns of the first, and
        // the harmonic means above the arithmetic ones of the last gave a concentration below 0 in some runs.
        {"POPFILES/MADEUP.POP", NEGATIVE_PEOPLE, Program::TRAVEX,
         "MADEUP.POP, record 4, columns 1-10: POP_GRID(1,1) is -5, but must not be negative", "town"},
        {"POPFILES/MADEUP.POP", LETTER_FOR_PEOPLE, Program::TRAVEX,
         "MADEUP.POP, record 4, columns 1-10: \"        x.\" is not a number", "town"},
        {"POPFILES/MADEUP.POP", ASTERISKS_FOR_PEOPLE, Program::TRAVEX, "MADEUP.POP, record 4, columns 1-10",
         "town"},
        {"POPFILES/MADEUP.POP", PEOPLE_CUT_SHORT, Program::TRAVEX,
         "MADEUP.POP, record 21: the file ends before this record", "town"},
        {"POPFILES/MADEUP.POP", ESCAPE_AMONG_PEOPLE, Program::TRAVEX, "MADEUP.POP, record 4, columns 1-10",
         "town"},
        {"WNDFILES/GREENSBO.WND", HARMONIC_ABOVE_ARITHMETIC, Program::TRAVEX,
         "GREENSBO.WND, record 4, columns 1-5: HARSPD of class A toward N is 1.813, but must not be above "
         "the "
         "arithmetic mean, 1.297"},
        // The air concentration of the first nuclide at the first location.
        {"TRAVEX.TMP", insert(2, 1, "\x1a"), Program::TALMEK, "TRAVEX.TMP, record 2, columns 1-13"},
        // The label of the first record, and a frequency of the second.
        {STAR_FILE, insert(1, 1, "\x1a"), Program::HORVIK, "SITE.STR, record 1, columns 1-7"},
        {STAR_FILE, put(2, 10, "\0"s), Program::HORVIK, "SITE.STR, record 2, columns 8-14"},

        // The reference tables, the factor database and TRAVEX.TMP. A blank record after the header of
        // ALLRAD.DAT gave each nuclide the figures of the record before its own: a TOTAL of 1.27E+00 for
        // 4.33E-02, and for RN-222 a decay constant of 1.08E+03 per day for 1.81E-01.
        {"ALLRAD.DAT", insert_at(60, std::string(60, ' ')), Program::TRAVEX,
         "ALLRAD.DAT, record 1, columns 1-20: it is of \"\", not of H, the element of H-3"},
        {"ALLRAD.DAT", insert_at(60, std::string(60, ' ')), Program::TRAVEX,
         "ALLRAD.DAT, record 78, columns 1-20: it is of \"AT\", not of RN, the element of RN-222", "radon"},
        {"ALLRAD.DAT", put_at(slot_offset(60, 180, 3), "4"), Program::TRAVEX,
         "ALLRAD.DAT, record 180, columns 1-10: it is of \"H-4\", not of H-3"},
        // CO-60's ground factor (a TOTAL of 2.64E-02), and H-3's inhalation factor.
        {"VALDRIX1.DAT", put_at(slot_offset(80, 944, 1), "-"), Program::TALMEK,
         "VALDRIX1.DAT, record 944, columns 1-10: the factor is -2685000, but no dose or risk"},
        {"VALDRIX2.DAT", put_at(slot_offset(80, 458, 1), "-"), Program::TALMEK,
         "VALDRIX2.DAT, record 458, columns 1-10: the factor is -"},
        // What TALMEK refuses of its factor database, TRAVEX refuses before it deletes TALMEK's reports:
        // those negative factors, H-3's pointers, the name of CO-60 and the files' header and size.
        {"VALDRIX1.DAT", put_at(slot_offset(80, 944, 1), "-"), Program::TRAVEX,
         "VALDRIX1.DAT, record 944, columns 1-10: the factor is -2685000, but no dose or risk"},
        {"VALDRIX2.DAT", put_at(slot_offset(80, 458, 1), "-"), Program::TRAVEX,
         "VALDRIX2.DAT, record 458, columns 1-10: the factor is -"},
        {"INPUT.DAT", put(24, 6, "00000"), Program::TRAVEX,
         "VALDRIX1 of H-3 is 0, but must be one of the 4088"},
        {"INPUT.DAT", put(24, 6, "99999"), Program::TRAVEX, "VALDRIX1 of H-3 is 99999"},
        {"INPUT.DAT", put(24, 16, "-0001"), Program::TRAVEX, "VALDRIX2 of H-3 is -1"},
        {"INPUT.DAT", put(24, 40, "7"), Program::TRAVEX, "ING_RECORD of H-3 is 7"},
        {"INPUT.DAT", put(24, 29, "99"), Program::TRAVEX,
         "NUC = HF-181   FROM THE VALDRIX2.DAT FILE DOES NOT MATCH THE CURRENT NUCLIDE = H-3"},
        {"VALDRIX1.DAT", put_at(slot_offset(80, 941, 4), "58"), Program::TRAVEX,
         "NUC = CO-58    FROM THE VALDRIX1.DAT FILE DOES NOT MATCH THE CURRENT NUCLIDE =CO-60"},
        {"VALDRIX1.DAT", put_at(0, "\xF4"), Program::TRAVEX, "VALDRIX1.DAT: this is not a formatted"},
        {"VALDRIX2.DAT", cut(1), Program::TRAVEX,
         "VALDRIX2.DAT, record 1404: the file ends after 79 of the 80"},
        // A fraction of the depletion table above 1, and a record that is there twice, which moves the
        // values of every record after it and fills the last record with six: with both, a TOTAL of
        // 4.24E-02. The last record there twice is a record after the table.
        {"REFA.DAT", put(1, 1, "    1.5000"), Program::TRAVEX,
         "REFA.DAT, record 1, columns 1-10: value 1 is 1.5, but must be 0 to 1"},
        {"REFA.DAT", put(1, 1, "    1.E30 "), Program::TRAVEX,
         "REFA.DAT, record 1, columns 1-10: value 1 is 1e+30"},
        {"REFA.DAT", insert(3, 1, "9.8500E-019.8895E-019.9192E-019.9416E-019.9582E-019.9829E-01\r\n"),
         Program::TRAVEX, "REFA.DAT, record 794, columns 21-60: nothing may follow the last value"},
        {"REFA.DAT", repeat_record(794), Program::TRAVEX,
         "REFA.DAT, record 795: the file goes on after the 4760 values of the table"},
        // TRAVEX writes no value below 0, but TALMEK took one.
        {"TRAVEX.TMP", put(2, 1, "-"), Program::TALMEK,
         "TRAVEX.TMP, record 2, columns 1-13: AIR_CONC is -2.77929e-12, which TRAVEX never writes; run "
         "TRAVEX"},
        {"TRAVEX.TMP", put(2, 27, "-"), Program::TALMEK,
         "TRAVEX.TMP, record 2, columns 27-39: INGESTION_INTAKE is -164675"},
        {"TRAVEX.TMP", put(2, 27, "-"), Program::TALMEK,
         "TRAVEX.TMP, record 2, columns 27-39: RADON_CONC is -", "radon"},
        // INPUT.DAT edited by hand, as a typed value would never be: the vegetables of .5, .3 and .0 gave
        // 4.26E-02 for 4.33E-02, and H-3's gut uptake 1.00E+30 in the general report.
        {"INPUT.DAT", put(41, 1, "        .5        .3"), Program::TRAVEX,
         "FRAC_HOME + FRAC_AREA + FRAC_IMPORTED of vegetables is 0.8, but must add up to 1"},
        {"INPUT.DAT", put(21, 31, " 1.000e+30"), Program::TRAVEX,
         "GI_INH of H-3 is 1e+30, but must not be above 1"},
        {"INPUT.DAT", put(45, 21, "       5.0"), Program::TRAVEX,
         "VEG_FRACTION is 5, but must not be above 1"},
        {"INPUT.DAT", put(13, 11, "     90000"), Program::TRAVEX,
         "DIST(2) is 90000, but must not be above 80000"},
        // H-3's sets would be read as 00, and its inhalation dose would be 0; TRAVEX passes over the whole
        // record, but refuses it all the same.
        {"INPUT.DAT", put(24, 21, "     1e400"), Program::TRAVEX,
         "INPUT.DAT, record 24, columns 21-28: NR_INH_FCTRS"},
        {"INPUT.DAT", put(24, 21, "     1e400"), Program::TALMEK,
         "INPUT.DAT, record 24, columns 21-28: NR_INH_FCTRS"},
        {"INPUT.DAT", put(12, 57, "1"), Program::TRAVEX, "INPUT.DAT, record 12, columns 51-58: NDIST"},
        {"INPUT.DAT", put(23, 31, "x"), Program::TRAVEX, "INPUT.DAT, record 23, column 31: VG"},
        // A real typed without its point, whose last three digits are read as decimals: H-3 released at 100
        // Ci/y ran as 0.1, and the effective dose was 2.68E-02 for 4.33E-02.
        {"INPUT.DAT", put(22, 1, "       100"), Program::TRAVEX,
         "INPUT.DAT, record 22, columns 1-10: RELEASE_RATE is \"100\", but must have its decimal point"},
        {"INPUT.DAT", put(22, 1, "       100"), Program::TALMEK, "INPUT.DAT, record 22, columns 1-10"},
        {"INPUT.DAT", put(26, 1, "      1E-3"), Program::TRAVEX,
         "INPUT.DAT, record 26, columns 1-10: RELEASE_RATE is \"1E-3\""},
        // A population file whose values no longer stand in their fields, where blanks are passed over: a
        // byte added moved the values after it, and the 3 people after ".        0" became 0.3 (1.76E-02
        // for 1.75E-02); a digit among the blanks of a 0 read as 40 (collective 1.18E-01 for 1.17E-01); a
        // line end added among the people pushed the last record out of the table (1.60E-02).
        {"POPFILES/MADEUP.POP", insert(11, 6, "."), Program::TRAVEX,
         "MADEUP.POP, record 11, columns 1-10: \"     .   0\" has a blank inside the number", "town"},
        {"POPFILES/MADEUP.POP", BLANK_AMONG_PEOPLE, Program::TRAVEX,
         "MADEUP.POP, record 4, columns 1-10: \"    4   0.\" has a blank inside the number", "town"},
        {"POPFILES/MADEUP.POP", RECORD_AFTER_PEOPLE, Program::TRAVEX,
         "MADEUP.POP, record 44: the file goes on after the people", "town"},
        // A digit typed among the blanks of a number of INPUT.DAT, which the reader passes over: the stack's
        // diameter "  2    1.5" was read as 21.5, and the TOTAL was 1.40E-02.
        {"INPUT.DAT", put(18, 13, "2"), Program::TRAVEX,
         "INPUT.DAT, record 18, columns 11-20: \"  2    1.5\" has a blank inside the number"},
        {"INPUT.DAT", put(23, 6, "3"), Program::TRAVEX, "INPUT.DAT, record 23, columns 1-10"},
        // A digit added before the arithmetic mean speeds of class A moved each of them: 1.813 became 11.81,
        // and the TOTAL 4.42E-02 for 4.33E-02. The last one then stands in column 81, which is not read.
        {"WNDFILES/GREENSBO.WND", insert(11, 1, "1"), Program::TRAVEX,
         "GREENSBO.WND, record 11, column 81: nothing may follow the last value"},
        {"WNDFILES/GREENSBO.WND", insert(3, 1, "0"), Program::TRAVEX,
         "GREENSBO.WND, record 3, column 97: nothing may follow the last value"},
        {"WNDFILES/GREENSBO.WND", insert(20, 1, "  0.0001"), Program::TRAVEX,
         "GREENSBO.WND, record 20, columns 71-78: nothing may follow the last value"},
        // TRAVEX.TMP with a byte lost or changed, where TRAVEX writes each value as " 0.ddddddE+dd": the
        // first air concentration of the stack without the minus of its exponent, 0.277929E11, gave an
        // effective dose of 1.07E+15 for 4.33E-02, for the values after a lost byte are read as they were;
        // or a ground concentration of 70 for 0; or the point of the first one made a digit, which the reader
        // takes as 6.277929E-11.
        {"TRAVEX.TMP", [](std::string& bytes) { bytes.erase(offset_of(bytes, 2, 11), 1); }, Program::TALMEK,
         "TRAVEX.TMP, record 2, columns 1-13: AIR_CONC is \" 0.277929E11 \", which TRAVEX never writes"},
        {"TRAVEX.TMP", put(2, 14, "7"), Program::TALMEK,
         "TRAVEX.TMP, record 2, columns 14-26: GROUND_CONC is \"70.000000E+00\""},
        {"TRAVEX.TMP", put(2, 3, "6"), Program::TALMEK,
         "TRAVEX.TMP, record 2, columns 1-13: AIR_CONC is \" 06277929E-11\""},
        // Columns after the last field of a record of INPUT.DAT: I-131's release in 11 columns was read as
        // 1.0E-0, and the effective dose was 1.10E+00 for 4.33E-02; the records of the source and of the
        // plume rise exchanged gave 1.92E+00; a facility's name one column longer.
        {"INPUT.DAT", insert(30, 10, "0"), Program::TRAVEX,
         "INPUT.DAT, record 30, column 11: nothing may follow the last value"},
        {"INPUT.DAT", swap_records(18, 19), Program::TRAVEX,
         "INPUT.DAT, record 18, columns 41-70: nothing may follow the last value"},
        {"INPUT.DAT", insert(5, 51, "X"), Program::TALMEK,
         "INPUT.DAT, record 5, column 51: nothing may follow"},
        // A blank in the place of a byte: CO's uptake into forage, 2.000E-02, read as 200 (5.31E-02); H-3's
        // ingestion factor 6.660E-08 read as 6.66E+08 (1.44E+14); a harmonic mean speed of 0.930 as 0.030;
        // and a fraction of the depletion table.
        {"ALLRAD.DAT", put_at(slot_offset(60, 23, 28), " "), Program::TRAVEX,
         "ALLRAD.DAT, record 23, columns 21-30: \" 2.000E 02\" has a blank inside the number"},
        {"VALDRIX1.DAT", put_at(slot_offset(80, 1262, 8), " "), Program::TALMEK,
         "VALDRIX1.DAT, record 1262, columns 1-10: \" 6.660E 08\" has a blank inside the number"},
        {"WNDFILES/GREENSBO.WND", put(4, 8, " "), Program::TRAVEX,
         "GREENSBO.WND, record 4, columns 6-10: \"0. 30\" has a blank inside the number"},
        {"REFA.DAT", put(1, 4, " "), Program::TRAVEX,
         "REFA.DAT, record 1, columns 1-10: \"9.2 83E-01\" has a blank inside the number"},
        // A digit lost from distance 2, 500 m, gave 50 m, and each distance after it was read one column off,
        // with a blank at its end (7.27E-02).
        {"INPUT.DAT", erase(13, 20, 1), Program::TRAVEX,
         "INPUT.DAT, record 13, columns 15-20: \"   50 \" does not end in the field's last column"},
        // A byte lost from a record that a program wrote moves every value after it a column left, and the
        // record ends inside its last field: class D's harmonic mean speed toward SSE, 2.263, was read as
        // 0.2632, and the first fraction of the depletion table as 2.283E-20, under a status of 0.
        {"WNDFILES/GREENSBO.WND", erase(7, 46, 1), Program::TRAVEX,
         "GREENSBO.WND, record 7, columns 76-80: the record ends inside this field: a byte was lost"},
        {"REFA.DAT", erase(1, 1, 1), Program::TRAVEX,
         "REFA.DAT, record 1, columns 51-60: the record ends inside this field"},
        // Records past the end of the layout. The class fractions toward N twice moved those of every
        // direction after it, and dropped the last (5.19E-02); a line end in the last record of INPUT.DAT
        // made BA-137M's ingrowth factor 3.2 for 3.209E+06 (3.63E-02).
        {"WNDFILES/GREENSBO.WND", repeat_record(18), Program::TRAVEX,
         "GREENSBO.WND, record 34: the file goes on after its 33 records"},
        {"INPUT.DAT", insert(60, 5, "\r\n"), Program::TRAVEX,
         "INPUT.DAT, record 61: the file goes on after the chain records of its last nuclide"},
        // An eleventh ring that the count in the title leaves out.
        {"POPFILES/MADEUP.POP", insert(3, 21, "     100.0"), Program::TRAVEX,
         "MADEUP.POP, record 3, columns 21-30: nothing may follow the last value", "town"},
        // Two records of people swapped put people of N into rings beyond the tenth, which no program counts
        // (a collective dose of 5.95E-01 for 1.17E-01), and a first value that fills its field may have come
        // from the left: 1.10E+05.
        {"POPFILES/MADEUP.POP", PEOPLE_SWAPPED, Program::TRAVEX,
         "MADEUP.POP, record 5, columns 21-30: POP_GRID(1,11) is 24, but must be 0: the file has 10 "
         "rings, and unused rings are 0",
         "town"},
        {"POPFILES/MADEUP.POP", PEOPLE_SWAPPED, Program::TALMEK, "MADEUP.POP, record 5, columns 21-30",
         "town"},
        {"POPFILES/MADEUP.POP", put(4, 1, "9999999999"), Program::TRAVEX,
         "MADEUP.POP, record 4, columns 1-10: POP_GRID(1,1) is \"9999999999\", but must be one number, "
         "with a blank before it",
         "town"},
        // DEFAULT.DAT's own text. An assignment that has left its group kept its variable 0: 3.27E-02
        // for 4.33E-02, and pasture 0. A stray apostrophe labelled every report 0EFFEC'; a count or a
        // code that is none dropped location tables.
        {"DEFAULT.DAT", swap_records(6, 7), Program::TRAVEX,
         "DEFAULT.DAT, record 6, columns 3-12: after group POOL, \"QSUBF=12.5\" stands outside any group"},
        {"DEFAULT.DAT", swap_records(6, 7), Program::TALMEK, "DEFAULT.DAT, record 6, columns 3-12"},
        {"DEFAULT.DAT", put(11, 25, "0EFFEC'"), Program::TALMEK,
         "DEFAULT.DAT, record 11, columns 25-31: in group ORGAN, \"0EFFEC'\" holds an apostrophe"},
        {"DEFAULT.DAT", replace("OGLOC=4*", "OGLOC=-1.*"), Program::TALMEK,
         "in group LOCTBLP, \"-1.*'SUM'\" is not a value", "town"},
        {"DEFAULT.DAT", replace("OGLOC=2*", "O-GLOC=2*"), Program::TRAVEX,
         "in group LOCTBLI, \"O-GLOC=2*'SUM'\" stands among the values of RNLOC(3)"},
        {"DEFAULT.DAT", replace("PTLOC=4*7", "PTLOC=4*0"), Program::TALMEK,
         "DEFAULT.DAT, group LOCTBLP: PTLOC(1) is 0", "town"},
        // An individual run's record of the population file, which KESTA leaves empty: with the facility's
        // name in it, every report's "Facility:" was blank.
        {"INPUT.DAT", swap_records(4, 5), Program::TRAVEX,
         "INPUT.DAT, record 4, columns 1-40: POP_FILE is \"Example facility (made up)\", but must be empty"},
        {"INPUT.DAT", swap_records(4, 5), Program::TALMEK, "INPUT.DAT, record 4, columns 1-40: POP_FILE"},
        // The line end of the empty line in whose place the dose box stands, lost: the front page moved up.
        {"SYNOP.TMP", [](std::string& bytes) { bytes.erase(offset_of(bytes, 32, 1) - 1, 1); },
         Program::TALMEK, "SYNOP.TMP, record 31, column 1: the line is"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file + ": " + row.message);
        const DamagedFile damaged(row);
        const auto [status, said] = damaged.outcome();
        EXPECT_NE(status, 0);
        EXPECT_THAT(said, HasSubstr(row.message));
        EXPECT_EQ(damaged.root.read("RUNINFO"), "-1\r\n");
    }
}

TEST(DamagedFiles, WhatDosOrAnEditorWritesStillRuns) {
    const Damage copy_as_text = [](std::string& bytes) { bytes += '\x1a'; };
    const Damage empty_line = [](std::string& bytes) { bytes += "\r\n"; };
    const Damage no_last_line_end = cut(2);
    // TRAVEX reads the factor database before TALMEK does.
    const Row rows[] = {
        {"ALLRAD.DAT", copy_as_text, Program::TRAVEX, ""},
        {"VALDRIX1.DAT", copy_as_text, Program::TRAVEX, ""},
        {"VALDRIX1.DAT", copy_as_text, Program::TALMEK, ""},
        {"VALDRIX2.DAT", copy_as_text, Program::TRAVEX, ""},
        {"VALDRIX2.DAT", copy_as_text, Program::TALMEK, ""},
        {"REFA.DAT", copy_as_text, Program::TRAVEX, ""},
        {"REFA.DAT", empty_line, Program::TRAVEX, ""},
        {"POPFILES/MADEUP.POP", copy_as_text, Program::TRAVEX, "", "town"},
        {"WNDFILES/GREENSBO.WND", copy_as_text, Program::TRAVEX, ""},
        {"WNDFILES/GREENSBO.WND", empty_line, Program::TRAVEX, ""},
        {"WNDFILES/GREENSBO.WND", no_last_line_end, Program::TRAVEX, ""},
        {"INPUT.DAT", copy_as_text, Program::TRAVEX, ""},
        {"INPUT.DAT", empty_line, Program::TRAVEX, ""},
        {"INPUT.DAT", no_last_line_end, Program::TRAVEX, ""},
        {"INPUT.DAT", no_last_line_end, Program::TALMEK, ""},
        {"POPFILES/MADEUP.POP", empty_line, Program::TALMEK, "", "town"},
        // Values that stand at the left of their fields, apart from the ones before them.
        {"POPFILES/MADEUP.POP", put(4, 12, "3.        "), Program::TALMEK, "", "town"},
        // Fortran's spellings, in lower case, a value on the next line and a comma after the last.
        {"DEFAULT.DAT", copy_as_text, Program::TALMEK, ""},
        {"DEFAULT.DAT", replace("TG=0.005,0.0275,0.04", "tg=5.0D-3,\r\n 0.0275, 0.04,"), Program::TRAVEX, ""},
        {"DEFAULT.DAT", replace("ORGN='EFFEC'", "orgn=EFFEC"), Program::TALMEK, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const auto [status, said] = DamagedFile(row).outcome();
        EXPECT_EQ(status, 0) << said;
    }
}

/// The damage above that Execute finds as well, in the words of its box.
struct Refusal {
    std::string file;
    Damage damage;
    std::string dataset;
    std::vector<std::string> box;
};

TEST(DamagedFiles, ThatExecuteFindsAreRefusedThereAndTheUserStaysInTheSuite) {
    const std::string town = "Example town", stack = "Example stack", radon = "Example radon";
    const std::string nuclides = "On the RADIONUCLIDE LIST screen,";
    const std::string people = "In population file", place = "MADEUP.POP, record 4, columns 1-10,";
    const Refusal refusals[] = {
        {"POPFILES/MADEUP.POP",
         NEGATIVE_PEOPLE,
         town,
         {people, place, "POP_GRID(1,1) is -5,", "but must not be negative."}},
        {"POPFILES/MADEUP.POP", LETTER_FOR_PEOPLE, town, {people, place, "\"        x.\" is not a number."}},
        {"POPFILES/MADEUP.POP",
         ASTERISKS_FOR_PEOPLE,
         town,
         {people, place, "\"     *****\" is not a number."}},
        {"POPFILES/MADEUP.POP",
         PEOPLE_CUT_SHORT,
         town,
         {people, "MADEUP.POP, record 21,", "the file ends before this record."}},
        {"POPFILES/MADEUP.POP", ESCAPE_AMONG_PEOPLE, town, {people, place, "\\x1B0.\" is not a number."}},
        {"POPFILES/MADEUP.POP",
         PEOPLE_SWAPPED,
         town,
         {people, "MADEUP.POP, record 5, columns 21-30,", "POP_GRID(1,11) is 24,",
          "the file has 10 rings, and unused rings are"}},
        {"POPFILES/MADEUP.POP",
         BLANK_AMONG_PEOPLE,
         town,
         {people, place, "\"    4   0.\" has a blank inside the number."}},
        {"POPFILES/MADEUP.POP",
         RECORD_AFTER_PEOPLE,
         town,
         {people, "MADEUP.POP, record 44,", "the file goes on after the people: a record was added."}},
        {"WNDFILES/GREENSBO.WND",
         HARMONIC_ABOVE_ARITHMETIC,
         stack,
         {"In wind file", "GREENSBO.WND", "record 4, columns 1-5,",
          "the harmonic mean speed of class A toward N",
          "is 1.813, but must not be above the arithmetic mean, 1.297."}},
        {"WNDFILES/GREENSBO.WND",
         erase(7, 46, 1),
         stack,
         {"In wind file", "GREENSBO.WND", "record 7, columns 76-80,", "the record ends inside this field"}},
        // What no screen shows. I-131's settling velocity of 1 gave 7.68E-01 for 4.33E-02; a class A rise of
        // 99 under a zero rise gave 8.07E-05 for 8.09E-05; RN-222 from another line ran as no radon run.
        {"DATASETS/stack.SCR",
         put(174, 1, "1.000e+00"),
         stack,
         {nuclides, "Settling velocity of I-131", "is 1, but must be 0."}},
        {"DATASETS/radon.SCR",
         put(63, 1, "99.~~~~~~"),
         radon,
         {"On the SOURCE DATA screen,", "Plume rise of category A",
          "is 99, but must be 0 under a zero plume rise."}},
        {"DATASETS/radon.SCR",
         put(102, 1, "181"),
         radon,
         {nuclides, "RN-222", "is from line 182 of POINTER.DAT, the line of RN-220."}},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.box.back());
        const InstalledRoot root;
        std::string bytes = root.read(refusal.file);
        refusal.damage(bytes);
        root.write(refusal.file, bytes);

        User user;
        user.execute(refusal.dataset);
        user.see("Execution aborted.");
        for (const std::string& line : refusal.box) {
            user.see(line);
        }
        user.terminal.press(platform::key::SPACE);
        user.see_main_menu();
        EXPECT_EQ(user.quit(), 0);
        EXPECT_FALSE(root.has("INPUT.DAT"));
        EXPECT_THAT(root.names("OUTPUT"), testing::IsEmpty());
    }
}

/// What KESTA copies from its own files into a dataset: where it reads a figure that its screens would
/// refuse, its box names the file and the line, and the dataset keeps what it had.
TEST(DamagedFiles, GiveKestaNothingToCopyThatItsScreensWouldRefuse) {
    using platform::key::ENTER;
    const struct {
        std::string file;
        Damage damage;
        std::string_view screen;
        std::string_view choice;  ///< from the list of the field
        std::vector<std::string> box;
    } rows[] = {
        // Nebraska's land fraction for vegetables of 5.0 gave 1.88E+02 for 1.87E+02 in a population run.
        {"AGRIDATA.DEF",
         put(28, 40, "5.0     "),
         "Facility Information",
         "Nebraska",
         {"AGRIDATA.DEF, line 28:", "the land fraction for vegetables", "is 5, but must not be above 1."}},
        // Copied, it was taken for a damaged dataset file at Execute.
        {"AGRIDATA.DEF",
         put(28, 23, "x"),
         "Facility Information",
         "Nebraska",
         {"AGRIDATA.DEF, line 28:", "the beef cattle density", "is \"3.0xE-01\", but must be a number."}},
        // A word missing had a FILE ERROR box, and the state's name and code were taken all the same.
        {"AGRIDATA.DEF",
         put(28, 40, "        "),
         "Facility Information",
         "Nebraska",
         {"AGRIDATA.DEF, line 28:", "the state code and its figures", "are 3 words, but must be 4."}},
        // A name or code with a control character was saved in a dataset that could not be opened again.
        {"AGRIDATA.DEF",
         put(28, 5, "\a"),
         "Facility Information",
         "Nebr",
         {"AGRIDATA.DEF, line 28:", "the state's name", "holds a control character or a tilde."}},
        {"POINTER.DAT",
         put(208, 6, "\a"),
         "Radionuclide List",
         "SR-90",
         {"Error #2", "POINTER.DAT, line 208:", "holds a control character or a tilde."}},
        // SR-90's line, which offers class Y at 1 um: one inhalation set. A class that the line does not
        // offer was caught only by TALMEK, which found no factors for it.
        {"POINTER.DAT",
         put(208, 64, "5.000E+00"),
         "Radionuclide List",
         "SR-90",
         {"Error #16", "POINTER.DAT, line 208:", "has a GI_ING of 5, but it must be 0 to 1."}},
        {"POINTER.DAT",
         put(208, 48, "9"),
         "Radionuclide List",
         "SR-90",
         {"Error #12", "POINTER.DAT, line 208:", "has 9 inhalation sets, but at most 1."}},
        {"POINTER.DAT",
         put(208, 44, "0"),
         "Radionuclide List",
         "SR-90",
         {"Error #11", "POINTER.DAT, line 208:", "has no records in an inhalation set."}},
        {"POINTER.DAT",
         put(208, 10, "D"),
         "Radionuclide List",
         "SR-90",
         {"Error #4", "POINTER.DAT, line 208:", "has the class Day, which code 68 does not offer."}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file + ": " + row.box.back());
        InstalledRoot root;
        std::string bytes = root.read(row.file);
        row.damage(bytes);
        root.write(row.file, bytes);
        const datasets::Dataset before = datasets::load_dataset("DATASETS/stack.SCR");
        User user;
        user.modify("Example stack");
        if (row.screen != "Facility Information") {
            user.go_to_screen(row.screen);
        } else {
            // From the facility's name to the state.
            user.on("the dose to the most exposed person", ENTER, ENTER, ENTER, ENTER);
        }
        user.choose_from_list(row.choice);
        for (const std::string& line : row.box) {
            user.see(line);
        }
        user.terminal.press(ENTER);
        ASSERT_TRUE(user.terminal.no_longer_shows(row.box.front()));
        user.save();
        user.leave_datasets();
        const datasets::Dataset after = datasets::load_dataset("DATASETS/stack.SCR");
        EXPECT_EQ(after.facility, before.facility);
        EXPECT_EQ(after.agriculture, before.agriculture);
        EXPECT_EQ(after.nuclides, before.nuclides);
        EXPECT_EQ(user.quit(), 0);
    }
}

}  // namespace
}  // namespace suite
