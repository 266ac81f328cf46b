// An assessment from beginning to end, through the installed programs.
#include <algorithm>
#include <regex>

#include <gmock/gmock.h>

#include "tests/suite/installed_root.h"
#include "tests/suite/user.h"

namespace suite {
namespace {

using namespace platform::key;
using testing::ContainsRegex;
using testing::HasSubstr;

/// Every number with an exponent, which is how results are printed.
std::vector<double> figures_in(const std::string& report) {
    // A match is one digit, a point, digits and a signed two-digit exponent, so "4.33E-02" yields
    // 0.0433 while a plain number such as a distance or a zip code is passed over.
    static const std::regex FIGURE(R"(\d\.\d+E[-+]\d\d)");
    std::vector<double> figures;
    for (std::sregex_iterator match(report.begin(), report.end(), FIGURE), end; match != end; ++match) {
        figures.push_back(std::stod(match->str()));
    }
    return figures;
}

/// From the first `first` up to the `end` that follows it. Throws when there is no `first`.
std::string section(const std::string& report, const std::string& first, const std::string& end) {
    // Without `first`, find() gives npos, and substr() throws std::out_of_range for it.
    const std::string rest = report.substr(report.find(first));
    // When `end` does not follow, find() gives npos and the section runs to the end of the report.
    return rest.substr(0, rest.find(end));
}

// The fixture outlives the test body, so a User declared there is gone before the root under its
// programs is removed. Paths that do not go through `root` are relative and count on the root
// being the current directory.
class HappyRoad : public testing::Test {
protected:
    std::string report(const std::string& extension) const { return root.read("OUTPUT/a." + extension); }

    // ASSERT_ macros leave only the function they stand in. The test therefore calls this through
    // ASSERT_NO_FATAL_FAILURE, or it would go on without the wind file.
    void convert_star_file() const {
        std::filesystem::copy(test_support::source_path("library/GREENSBO.STR"), "WNDFILES/SITE.STR");
        test_support::PseudoTerminal horvik({.program = root.path() / "HORVIK", .directory = "WNDFILES"});
        ASSERT_TRUE(horvik.shows("TO BE CONVERTED"));
        horvik.press("SITE.STR", ENTER);
        ASSERT_TRUE(horvik.shows("WITH THE EXTENSION"));
        horvik.press("SITE.WND", ENTER);
        ASSERT_EQ(horvik.exit_status(), 0);
    }

    /// The case of "Example town", but with the converted wind file and every report.
    static void type_in_dataset(User& user) {
        // convert_star_file() must have run before this, because the wind file SITE is chosen from
        // a list further down.
        user.choose_from_main_menu("Create dataset");
        user.on("New dataset name:", "Riverside", ENTER);

        user.on("FACILITY INFORMATION", "Riverside Works", ENTER, "1 Stack Road", ENTER, ENTER, "Greensboro",
                ENTER);
        user.choose_from_list("North Carolina");
        user.terminal.press(ENTER, "274011234", "2025", "Research", ENTER, "Typed in", ENTER, ENTER);

        user.on("RUN INFORMATION", ENTER);
        user.choose_from_list("MADEUP");
        user.terminal.press(ENTER, SPACE, ENTER, ENTER, SPACE, ENTER, SPACE, ENTER);

        // choose_from_list() presses its first key at once, so the screen has to be there already.
        user.see("METEOROLOGICAL DATA");
        user.choose_from_list("SITE");
        // ALT_D empties the field, so that the figure typed next replaces the old one instead of
        // mixing with it.
        user.terminal.press(ENTER, ALT_D, "110", ENTER, ALT_D, "14", ENTER, ENTER);

        user.on("SOURCE DATA", ENTER, ENTER, "30", ENTER, "1.5", ENTER, SPACE, ENTER, "10", ENTER);
        user.on("AGRICULTURAL DATA", SPACE, PAGE_DOWN);

        user.see("RADIONUCLIDE LIST");
        for (const char* nuclide : {"H-3", "CO-60", "I-131", "CS-137"}) {
            user.choose_from_list(nuclide);
        }
        // The chain adds BA-137M to the four nuclides chosen, which makes the five that the next
        // step waits for before it leaves the screen.
        user.on("Add the chain (Y/N)?", "y");
        user.on("Number of nuclides:   5", PAGE_DOWN);

        // Four rates for five nuclides: BA-137M gets none, and the test later checks that it
        // appears in the results all the same.
        type_release_rates(user, {"100.", "1.e-3", "1.e-2", "1.e-3"});
        user.see("SIZE & CLASS DATA");
    }

    // Overwrites the rates from the first one down, then leaves the screen. It does not wait for
    // the next screen; the callers do, because save() sends its first key blindly.
    static void type_release_rates(User& user, const std::vector<std::string>& rates) {
        user.see("RELEASE DATA");
        for (const std::string& rate : rates) {
            user.terminal.press(ALT_D, rate, ENTER);
        }
        user.terminal.press(PAGE_DOWN);
    }

    void expect_seven_reports() const {
        for (const char* extension : {"SYN", "GEN", "WEA", "SUM", "FAC", "CON", "CHI"}) {
            EXPECT_THAT(report(extension), HasSubstr("Riverside Works")) << extension;
        }
        EXPECT_THAT(report("SYN"), HasSubstr("Non-Radon Population Assessment"));
        // The state chosen as "North Carolina" is printed as NC, and the digits 274011234 come out
        // as 27401-1234.
        EXPECT_THAT(report("SYN"), ContainsRegex("State: +NC +Zip: +27401-1234"));
        EXPECT_THAT(report("SYN"), HasSubstr("WNDFILES\\SITE.WND"));
        EXPECT_EQ(root.read("ERROR.FIL"), "");
    }

    void print_synopsis(User& user) const {
        // Stands in for the printer command and appends its input to "printed" beside the script.
        // Because it appends, a report printed twice would show up in the test's comparison.
        root.write_script("lp", "cat >>\"${0%/*}/printed\"");
        user.choose_from_main_menu("Print results");
        user.choose_dataset("Riverside");
        user.tag("Synopsis Report");
        user.terminal.press("g");
        // Both texts must be gone before the test reads "printed", or it could find the file half
        // written.
        ASSERT_TRUE(user.terminal.no_longer_shows("Synopsis Report"));
        ASSERT_TRUE(user.terminal.no_longer_shows("Printing..."));
        user.leave_datasets();
    }

    static void delete_dataset(User& user) {
        user.choose_from_main_menu("Delete file(s)");
        user.choose_dataset("Riverside");
        user.choose("Delete dataset and output files");
        // Wait for the menu to close, so that the ESC of leave_datasets() goes to the choice of a
        // dataset.
        ASSERT_TRUE(user.terminal.no_longer_shows("DELETE MENU"));
        user.leave_datasets();
    }

    /// Dose and risk are proportional to the release; the dilution of the plume does not depend on it.
    void expect_results_scaled(const std::map<std::string, std::string>& before, double factor) const {
        // The maps are keyed by file name; "a.SUM" is the earlier state of the file that
        // report("SUM") reads now.
        const std::vector<double> old_results = figures_in(before.at("a.SUM"));
        const std::vector<double> new_results = figures_in(report("SUM"));
        ASSERT_EQ(new_results.size(), old_results.size());
        // Reports that were empty or all zero would pass the comparison below, so a good number of
        // positive figures is required first.
        EXPECT_GT(std::ranges::count_if(old_results, [](double result) { return result > 0; }), 500);
        // Rounding decides the tolerance: with factor 3, an old 1.0 may stand for 1.04 and the new
        // figure be 3.1, which is 0.1 off and within 0.31. A zero must stay exactly zero, as its
        // tolerance is zero too.
        for (std::size_t i = 0; i < new_results.size(); ++i) {
            // The tables by location have two digits.
            ASSERT_NEAR(new_results[i], factor * old_results[i], 0.1 * new_results[i]) << "figure " << i;
        }
        const auto dose = [](const std::string& synopsis) {
            return figures_in(section(synopsis, "(mrem/year)", "At This Location")).at(0);
        };
        // A single dose figure with more digits allows a tighter bound: for factor 3 the ratio
        // must lie between 2.985 and 3.015.
        EXPECT_NEAR(dose(report("SYN")) / dose(before.at("a.SYN")), factor, 0.005 * factor);
        EXPECT_EQ(figures_in(report("CHI")), figures_in(before.at("a.CHI")));
    }

    InstalledRoot root;
};

// Snapshots of the two directories frame the test: whatever the new dataset adds must be gone
// after its deletion, and the example's files must be unchanged. execute() does not wait for a
// run, so see_main_menu() has to come before any report is read.
TEST_F(HappyRoad, FromAStarFileToAPrintedReportAndBack) {
    const auto examples = root.files("DATASETS");
    ASSERT_NO_FATAL_FAILURE(convert_star_file());

    User user;
    user.execute("Example town");
    user.see_main_menu();
    const auto example_reports = root.files("OUTPUT");

    type_in_dataset(user);
    user.save();
    user.execute("Riverside");
    user.see_main_menu();
    expect_seven_reports();
    // The example was made without HORVIK and the screens, so every value typed has reached the run.
    EXPECT_EQ(figures_in(report("SUM")), figures_in(example_reports.at("town.SUM")));
    EXPECT_THAT(report("SUM"), ContainsRegex("BA-137M +[1-9]")) << "it is not released, but grows in";

    ASSERT_NO_FATAL_FAILURE(print_synopsis(user));
    // The print job is the synopsis, byte for byte, and one form feed.
    EXPECT_EQ(root.read("printed"), report("SYN") + '\f');

    const auto first_reports = root.files("OUTPUT");
    user.modify("Riverside");
    user.go_to_screen("Release Data");
    // Each rate is three times the first one, 100. becoming 300. and 1.e-3 becoming 3.e-3. One
    // common factor is what lets every result be compared with three times its old value.
    type_release_rates(user, {"300.", "3.e-3", "3.e-2", "3.e-3"});
    user.see("SIZE & CLASS DATA");
    user.save();
    user.leave_datasets();
    user.execute_again("Riverside");
    user.see_main_menu();
    expect_results_scaled(first_reports, 3);

    ASSERT_NO_FATAL_FAILURE(delete_dataset(user));
    EXPECT_EQ(root.files("DATASETS"), examples);
    EXPECT_EQ(root.files("OUTPUT"), example_reports);

    // quit() returns when the programs have ended; only then are the last screen, the restored
    // terminal and the absence of RUNINFO final.
    EXPECT_EQ(user.quit(), 0);
    EXPECT_EQ(user.terminal.screen().row(0), "Exiting KESTA-PC...");
    EXPECT_TRUE(user.terminal.is_restored());
    EXPECT_FALSE(root.has("RUNINFO"));
    EXPECT_EQ(user.terminal.screen().bells(), 0) << "a key was refused";
}

}  // namespace
}  // namespace suite
