#include "platform/files.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/paths.h"
#include "platform/program.h"
#include "tests/support/scratch_root.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Files : public testing::Test {
protected:
    test_support::ScratchRoot root;
};

TEST_F(Files, NamesAreFoundInAnyCaseExactMatchFirst) {
    root.write("wndfiles/Site.wnd", "mixed");
    root.write("wndfiles/SITE.WND", "upper");
    root.write("wndfiles/other.wnd", "other");
    EXPECT_EQ(read_file("WNDFILES\\Site.wnd"), "mixed");
    EXPECT_EQ(read_file("WNDFILES\\SITE.WND"), "upper");
    EXPECT_EQ(read_file("WNDFILES/OTHER.WND"), "other");
    EXPECT_FALSE(exists(std::string_view("wndfiles\0x", 10)));

    replace_file("WNDFILES\\OTHER.WND", "replaced");
    replace_file("WNDFILES\\New.WND", "created");
    EXPECT_THAT(root.names("wndfiles"), ElementsAre("New.WND", "SITE.WND", "Site.wnd", "other.wnd"));
}

TEST_F(Files, TheStartDirectoryIsKestapcAndOtherPathsLieBesideIt) {
    root.write("OUTPUT/a.SUM", "report");
    root.write("../ELSEWHERE/DATA/b.SUM", "beside");
    EXPECT_EQ(current_directory(), "KESTAPC");

    change_directory("C:\\elsewhere\\DATA");
    EXPECT_EQ(current_directory(), "ELSEWHERE\\DATA");
    EXPECT_EQ(read_file("\\KESTAPC\\OUTPUT\\a.SUM"), "report");
    change_directory("\\");
    EXPECT_EQ(current_directory(), "");
    change_directory("\\kestapc\\OUTPUT");
    EXPECT_THROW(change_directory("\\KESTAPC\\MISSING"), FileError);
    EXPECT_EQ(current_directory(), "KESTAPC\\OUTPUT");
}

TEST_F(Files, ListingsHoldWhatDosCouldNameInNameOrder) {
    for (const char* name : {"b.SCR", "A.scr", "c_-9.SCR", "ninechars.SCR", "a b.SCR", "a.b.SCR", ".SCR",
                             "d.SCRX", "a.SUM", "folder.SCR/x"}) {
        root.write(name, "");
    }
    EXPECT_THAT(list_files("*.SCR"), ElementsAre("A.scr", "b.SCR", "c_-9.SCR"));
    EXPECT_THAT(list_files("a.*"), ElementsAre("A.scr", "a.SUM"));
}

TEST_F(Files, AListingThatFailsIsNotAnEmptyOneButAnInterruptedOneIsTakenAgain) {
    root.write("DATASETS/a.SCR", "");
    change_directory("DATASETS");
    for (const int error_number : {EIO, EACCES}) {
        const FileFault fault(FileStep::list, "DATASETS", error_number);
        EXPECT_THAT([] { list_files("*.SCR"); },
                    testing::Throws<FileError>(testing::AllOf(
                        testing::Property(&FileError::step, FileStep::list),
                        testing::Property(&FileError::name, "DATASETS"),
                        testing::Property(&FileError::code,
                                          std::error_code(error_number, std::generic_category())))));
    }
    const FileFault interruptions(FileStep::list, "DATASETS", EINTR, 2);
    EXPECT_THAT(list_files("*.SCR"), ElementsAre("a.SCR"));
}

/// Root may read any directory, so the child that lists takes on the user who owns nothing.
TEST_F(Files, ADirectoryThatMayBeEnteredAndWrittenButNotReadCannotBeListed) {
    constexpr uid_t NOBODY = 65534;
    root.write("DATASETS/a.SCR", "");
    fs::permissions(root.path().parent_path(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions("DATASETS", fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                                    fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool as_nobody = ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(NOBODY) == 0 &&
                                                    ::setuid(NOBODY) == 0);
        int outcome = 1;
        try {
            change_directory("DATASETS");
            list_files("*.SCR");
        } catch (const FileError& error) {
            outcome = error.step() == FileStep::list && error.code() == std::errc::permission_denied ? 0 : 2;
        }
        ::_exit(as_nobody ? outcome : 3);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    fs::permissions("DATASETS", fs::perms::owner_all);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(Files, TextIsWrittenWithCrLfAndReadWithEitherUpToAClosingCtrlZ) {
    replace_text_file("T.TXT", "one\n\ntwo\n");
    EXPECT_EQ(root.read("T.TXT"), "one\r\n\r\ntwo\r\n");

    root.write("T.TXT", "one\r\nt\x1awo\nthree\r\n\x1a\x1a");
    EXPECT_EQ(read_text_file("T.TXT"), "one\nt\x1awo\nthree\n");
}

TEST_F(Files, AFailureAtAnyStepOfAReplacementLeavesTheOldFileAndNothingElse) {
    root.write("a.SCR", "old");
    for (const FileStep step :
         {FileStep::open, FileStep::write, FileStep::flush, FileStep::close, FileStep::rename}) {
        const FileFault fault(step, "a.SCR");
        EXPECT_THAT([] { replace_file("a.SCR", "new"); },
                    testing::Throws<FileError>(testing::Property(&FileError::step, step)));
        EXPECT_EQ(root.read("a.SCR"), "old");
        EXPECT_THAT(root.names(), ElementsAre("a.SCR"));
    }
}

TEST_F(Files, AReplacementKeepsLinksAndPermissions) {
    constexpr auto PRIVATE = fs::perms::owner_read | fs::perms::owner_write;
    root.write("kept/real", "old");
    fs::permissions("kept/real", PRIVATE);
    fs::create_symlink("kept/real", "a.SCR");

    replace_file("a.SCR", "new");

    EXPECT_EQ(root.read("kept/real"), "new");
    EXPECT_EQ(fs::status("kept/real").permissions(), PRIVATE);
    EXPECT_TRUE(same_file("A.SCR", "KEPT\\REAL"));
}

TEST_F(Files, WhatIsNotAnOrdinaryFileIsNeitherReadNorReplaced) {
    root.make_directory("FOLDER");
    fs::create_symlink("/dev/full", "FULL");
    EXPECT_THROW(read_file("FOLDER"), FileError);
    EXPECT_THROW(read_file("FULL"), FileError);
    EXPECT_THROW(replace_file("FOLDER", "x"), FileError);
}

/// The number of a process that has ended.
pid_t ended_process() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(Files, WhatKilledProcessesLeftBesideAFileGoesWithItsNextReplacementOrTheNextStart) {
    const std::string ended = std::to_string(ended_process());
    const std::string running = std::to_string(::getppid());
    const std::vector<std::string> left = {"OUTPUT/.a.GEN." + ended, "DATASETS/.b.SCR." + ended,
                                           ".RUNINFO." + ended, ".OPTION." + ended};
    const std::vector<std::string> kept = {
        "OUTPUT/.a.GEN." + running, "OUTPUT/.a.GEN.x" + ended,
        ".profile.20231231",        ".history.backup." + ended,
        ".c.SCR." + ended,  // only these three directories
    };
    for (const std::string& name : left) {
        root.write(name, "half");
    }
    for (const std::string& name : kept) {
        root.write(kept.back() == name ? "WNDFILES/" + name : name, "kept");
    }

    root.write("OUTPUT/a.GEN", "old");
    replace_file("OUTPUT\\A.GEN", "new");
    EXPECT_THAT(root.names("OUTPUT"), UnorderedElementsAre("a.GEN", ".a.GEN." + running, ".a.GEN.x" + ended));
    EXPECT_TRUE(root.has("DATASETS/.b.SCR." + ended));

    remove_leftovers();
    EXPECT_THAT(root.names("DATASETS"), IsEmpty());
    EXPECT_THAT(root.names(), testing::Not(testing::Contains(".RUNINFO." + ended)));
    for (const std::string& name : kept) {
        EXPECT_TRUE(root.has(kept.back() == name ? "WNDFILES/" + name : name)) << name;
    }
}

TEST_F(Files, EveryStartLooksForLeftoversExceptThatOfAProgramThatWritesAnywhere) {
    const std::string name = ".RUNINFO." + std::to_string(ended_process());
    root.write(name, "half");
    set_write_reach(WriteReach::anywhere);
    EXPECT_EQ(run_program("HORVIK", [] { return 0; }), 0);
    EXPECT_TRUE(root.has(name));
    set_write_reach(WriteReach::root);
    EXPECT_EQ(run_program("TRAVEX", [] { return 0; }), 0);
    EXPECT_FALSE(root.has(name));
}

struct PlantedLink {
    std::string name;      ///< what is replaced
    std::string leads_to;  ///< the link's own text
    std::string written;   ///< the host file, from the root, that holds the new bytes afterwards
    bool stays_link;
};

class Links : public Files {
protected:
    Links() {
        root.write("../outside/profile", "old");
        root.write("kept/real", "old");
        root.write("../elsewhere/out/y.SUM", "old");
        fs::create_directory_symlink("../elsewhere/out", "LINKED");
    }
    ~Links() override { set_write_reach(WriteReach::root); }

    static void plant(const PlantedLink& link) {
        fs::create_directories(fs::path("." / fs::path(link.name)).parent_path());
        fs::create_symlink(link.leads_to, link.name);
    }
};

TEST_F(Links, AreFollowedOnlyWhereTheSuiteWrites) {
    const std::vector<PlantedLink> links = {
        {"a.SCR", "kept/real", "kept/real", true},
        {"OUTPUT/b.GEN", "../kept/real", "kept/real", true},
        {"LINKED/z.SUM", "y.SUM", "../elsewhere/out/y.SUM", true},
        {"OUTPUT/x.GEN", "../../outside/profile", "OUTPUT/x.GEN", false},
        {"c.SCR", fs::absolute("../outside/profile").string(), "c.SCR", false},
        {"PREFIXES.DAT", "/dev/full", "PREFIXES.DAT", false},
        {"RUNINFO", "/dev/null", "RUNINFO", false},
    };
    for (const PlantedLink& link : links) {
        SCOPED_TRACE(link.name);
        plant(link);
        replace_file(link.name, "new");
        EXPECT_EQ(root.read(link.written), "new");
        EXPECT_EQ(fs::is_symlink(link.name), link.stays_link);
        root.write("kept/real", "old");
    }
    EXPECT_EQ(root.read("../outside/profile"), "old");

    replace_file("LINKED\\NEW.SUM", "new");
    EXPECT_EQ(root.read("../elsewhere/out/NEW.SUM"), "new");
    EXPECT_TRUE(fs::is_symlink("LINKED"));
}

TEST_F(Links, GiveWayToAFileThatTheSuiteMakesAnew) {
    root.write("DATASETS/stack.SCR", "Example stack");
    for (const std::string leads_to : {"DATASETS/stack.SCR", "DATASETS", "missing"}) {
        SCOPED_TRACE(leads_to);
        plant({"PREFIXES.DAT", leads_to, "", false});
        replace_own_text_file("PREFIXES.DAT", "table\n");
        EXPECT_EQ(root.read("PREFIXES.DAT"), "table\r\n");
        EXPECT_FALSE(fs::is_symlink("PREFIXES.DAT"));
        fs::remove("PREFIXES.DAT");
    }
    EXPECT_EQ(root.read("DATASETS/stack.SCR"), "Example stack");
    EXPECT_THAT(root.names("DATASETS"), ElementsAre("stack.SCR"));
}

TEST_F(Links, LeadAnywhereForAProgramWhoseUserNamesTheFile) {
    set_write_reach(WriteReach::anywhere);
    plant({"OUTPUT/x.GEN", "../../outside/profile", "", true});
    replace_file("OUTPUT/x.GEN", "new");
    EXPECT_EQ(root.read("../outside/profile"), "new");
    EXPECT_TRUE(fs::is_symlink("OUTPUT/x.GEN"));

    plant({"FULL", "/dev/full", "", true});
    EXPECT_THAT([] { replace_file("FULL", "x"); },
                testing::ThrowsMessage<FileError>("cannot write FULL: No space left on device"));
}

}  // namespace
}  // namespace platform
