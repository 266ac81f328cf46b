// The fixture of the tests that drive the whole of KESTA by scripted keys.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "datasets/screens/program.h"
#include "datasets/storage/dataset_file.h"
#include "platform/paths.h"
#include "tests/datasets/samples.h"
#include "tests/support/scratch_root.h"
#include "tests/support/screen_test.h"

namespace datasets {

/// A root directory with the sample tables, the wind file SITE, the population file TOWN and no dataset.
class ProgramTest : public test_support::ScreenTest {
protected:
    ProgramTest() {
        root.write("ROOTDIR.USR", "\\KESTAPC\r\n");
        root.write("COLORS.USR", "user_colors\r\n1\r\n5\r\n10\r\n");
        root.write("POINTER.DAT", samples::dos_text(samples::catalogue_text()));
        root.write("VALDRIX1.DAT", samples::factor_file(1));
        root.write("VALDRIX2.DAT", samples::factor_file(2));
        root.write("AGRIDATA.DEF", samples::dos_text(samples::states_text()));
        root.write("WNDFILES/SITE.WND", samples::dos_text(samples::wind_text()));
        root.write("POPFILES/TOWN.POP", samples::dos_text(samples::population_text("3", {"1.", "2.", "5."})));
        root.write("DEFAULT.DAT",
                   samples::dos_text(root.read(test_support::source_path("library/parameters.txt"))));
        root.make_directory("DATASETS");
        root.make_directory("OUTPUT");
    }

    /// One start of KESTA, which must use up the keys. Gives its exit status.
    template <typename... Steps>
    int run(std::string_view command_word, const Steps&... steps) {
        console.press(steps...);
        const int status = run_dataset_manager(command_word, standard_output);
        EXPECT_TRUE(console.script_finished());
        EXPECT_EQ(platform::current_directory(), "KESTAPC");
        return status;
    }

    void store(const std::string& prefix, const Dataset& dataset) const {
        root.write("DATASETS/" + prefix + ".SCR", samples::dos_text(dataset_text(dataset)));
    }

    /// Datasets "Set 100", "Set 101" and so on.
    void store_many(int count) const {
        for (int number = 100; number < 100 + count; ++number) {
            store("s" + std::to_string(number), {.name = "Set " + std::to_string(number)});
        }
    }

    /// What kestarun finds in RUNINFO and OPTION, with a blank between them.
    std::string run_control() const {
        const auto number_in = [&](const std::string& file) {
            return std::to_string(std::stoi(root.read(file)));
        };
        return number_in("RUNINFO") + " " + number_in("OPTION");
    }

    test_support::ScratchRoot root;
    std::ostringstream standard_output;
};

}  // namespace datasets
