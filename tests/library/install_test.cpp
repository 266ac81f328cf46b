// `cmake --install`, on the build tree that holds these tests.
#include <gmock/gmock.h>

#include "tests/support/starter_root.h"

namespace {

namespace fs = std::filesystem;
using test_support::install_into;
using test_support::ScratchRoot;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Install, LaysOutANewRootDirectory) {
    const ScratchRoot scratch;
    install_into(scratch.path() / "new [1]");

    EXPECT_THAT(scratch.names("new [1]"),
                testing::IsSupersetOf({"AGRIDATA.DEF", "ALLRAD.DAT", "DEFAULT.DAT", "POINTER.DAT", "REFA.DAT",
                                       "KESTA", "TALMEK", "TRAVEX", "VALDRIX1.DAT", "VALDRIX2.DAT", "HORVIK",
                                       "default", "intro", "kestarun"}));
    EXPECT_THAT(scratch.names("new [1]/DATASETS"), ElementsAre("radon.SCR", "stack.SCR", "town.SCR"));
    EXPECT_THAT(scratch.names("new [1]/WNDFILES"), ElementsAre("GREENSBO.WND"));
    EXPECT_THAT(scratch.names("new [1]/POPFILES"), ElementsAre("MADEUP.POP"));
    EXPECT_THAT(scratch.names("new [1]/OUTPUT"), IsEmpty());
    EXPECT_EQ(scratch.read("new [1]/ROOTDIR.USR"), "\\KESTAPC\r\n");
    EXPECT_EQ(scratch.read("new [1]/COLORS.USR"), "user_colors\r\n1\r\n5\r\n10\r\n");
}

TEST(Install, RefreshesProgramsAndLeavesTheUsersFilesAlone) {
    const ScratchRoot root;
    root.write("pointer.dat", "mine");
    root.write("wndfiles/greensbo.wnd", "mine");
    install_into(root.path());

    const std::vector<std::string> changed = {"DEFAULT.DAT", "COLORS.USR", "ROOTDIR.USR",
                                              "DATASETS/town.SCR"};
    for (const std::string& name : changed) {
        root.write(name, "mine");
    }
    for (const char* name : {"DATASETS/stack.SCR", "POPFILES", "ALLRAD.DAT"}) {
        fs::remove_all(name);
    }
    root.write("kestarun", "old");
    fs::last_write_time("kestarun", fs::last_write_time("kestarun") - std::chrono::hours(1'000));
    install_into(root.path());

    for (const std::string& name : changed) {
        EXPECT_EQ(root.read(name), "mine") << name;
    }
    EXPECT_FALSE(root.has("POINTER.DAT") || root.has("WNDFILES")) << "these would hide the user's own";
    EXPECT_THAT(root.names("wndfiles"), ElementsAre("greensbo.wnd"));
    EXPECT_THAT(root.names("DATASETS"), ElementsAre("radon.SCR", "town.SCR"));
    EXPECT_THAT(root.names("POPFILES"), IsEmpty());
    EXPECT_TRUE(root.has("ALLRAD.DAT"));
    EXPECT_EQ(fs::file_size("kestarun"), fs::file_size(test_support::program_path("kestarun")));
}

}  // namespace
