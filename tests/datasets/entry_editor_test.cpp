// The editor: its frame, the way from screen to screen, and its strength against any keys.
#include <array>
#include <random>
#include <string>

#include "datasets/model/chains.h"
#include "datasets/screens/entry/editor.h"
#include "tests/datasets/entry_fixture.h"

namespace datasets {
namespace {

using namespace platform::key;
using test_support::Shows;
using test_support::ShowsAt;
using testing::ElementsAre;

// Plays queued scripts of keys and checks through edit_dataset, with its two menus replaced by
// lambdas that read no key. A test queues its steps with console.press, and they are played when
// the editor runs. Escape leads to the first menu and F2 to the screen menu, which also notes the
// screen it was opened on. The dataset and the memory belong to the fixture, so they carry over
// when one test runs the editor repeatedly.
class Editor : public EntryTest {
protected:
    /// The menus read no key. They give `answers` in turn, and then end the editor.
    void edit(const std::vector<MenuOutcome>& answers = {}) {
        auto next = answers.begin();
        // Both menus share one iterator by reference, so the answers go out in the order in which
        // menus open, whichever menu it is.
        const auto answer = [&] {
            return next != answers.end() ? *next++ : MenuOutcome{.ends_editor = true};
        };
        const auto screen_menu = [&](EntryScreen current) {
            screen_menu_opened_on.push_back(current);
            return answer();
        };
        edit_dataset(dataset, root, {answer, screen_menu}, memory);
    }

    EditorMemory memory;
    std::vector<EntryScreen> screen_menu_opened_on;
};

TEST_F(Editor, PagesThroughEightScreensInsideOneFrame) {
    dataset.name = "Sixteen letters!";
    const auto frame = testing::AllOf(ShowsAt(1, 59,
                                              {"══╦══════════════════╗",  //
                                               "  ║ Sixteen letters! ║",  //
                                               "  ╚══════════════════╣",  //
                                               "                     ║"}),
                                      ShowsAt(23, 1, {"║ ", "╚═"}), ShowsAt(23, 79, {" ║", "═╝"}));
    for (const char* title :
         {"FACILITY INFORMATION", "RUN INFORMATION", "METEOROLOGICAL DATA", "SOURCE DATA",
          "AGRICULTURAL DATA", "RADIONUCLIDE LIST", "RELEASE DATA", "SIZE & CLASS DATA"}) {
        console.press(sees(Shows(std::string("   ") + title + "    ")), sees(frame), PAGE_DOWN);
    }
    console.press(sees(Shows("Facility:")), sees(testing::Not(Shows("cannot be"))), DOWN, PAGE_UP);
    // Down had moved on to the address, yet the screen opens on its first field when it is entered
    // again.
    console.press(sees(Shows("SIZE & CLASS DATA")), PAGE_DOWN, sees_cursor_at(8, 24), ESC);
    edit();
    EXPECT_EQ(dataset, Dataset{.name = "Sixteen letters!"});
}

TEST_F(Editor, EnterAloneLeadsThroughEveryFieldAndChangesNothing) {
    samples::add(dataset, "CO-60");
    const Dataset before = dataset;
    // The fields of the eight screens in their order. One Enter too few would make the next F2
    // note the same screen twice.
    for (const int fields : {10, 6, 4, 6, 4, 1, 1, 2}) {
        console.press(F2);
        press_times(fields, ENTER);
    }
    console.press(sees_cursor_at(8, 24), ESC);
    edit(std::vector<MenuOutcome>(8));
    using enum EntryScreen;
    EXPECT_THAT(screen_menu_opened_on,
                ElementsAre(facility, run, weather, source, agriculture, nuclide_list, release, size_class));
    EXPECT_EQ(dataset, before);
}

TEST_F(Editor, KeepsTheFieldUnlessAMenuChoosesAScreen) {
    const auto in_address = sees_cursor_at(10, 24);
    console.press(DOWN, F1, in_address, F10, in_address, ESC, in_address, F2, in_address);
    // The answers to the first Escape and F2 choose nothing. The third reopens this same screen at
    // its first field, the fourth goes to the source screen, and the last F2 finds the list used
    // up and ends the editor.
    console.press(F2, sees_cursor_at(8, 24), DOWN, F2, sees(Shows("SOURCE DATA")), sees_focus_at(6, 21), F2);
    edit({{}, {}, {.go_to = EntryScreen::facility}, {.go_to = EntryScreen::source}});
    // F1 and F10 open no menu; they account for the two bells.
    EXPECT_EQ(console.bells, 2);
}

TEST_F(Editor, RandomKeysLeaveASoundDataset) {
    constexpr std::array<platform::Key, 28> KEYS = {
        ENTER,     ENTER, ENTER,     ENTER, SPACE, SPACE,   SPACE, UP,  DOWN, LEFT, RIGHT, HOME, END, DELETE,
        BACKSPACE, ALT_D, PAGE_DOWN, F3,    ESC,   UNKNOWN, '0',   '1', '.',  '-',  'y',   'n',  'u', 't'};
    scratch.write("WNDFILES/A.WND", "");
    scratch.write("POPFILES/B.POP", "");
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        // Forty rounds begin five times on each of the eight screens, and the dataset carries over
        // from round to round.
        const auto start = static_cast<EntryScreen>(round % 8);
        const auto back_to_start = [&](auto...) { return MenuOutcome{.go_to = start}; };
        console.press(ESC);
        for (int n = 0; n < 400; ++n) {
            console.press(KEYS[random() % KEYS.size()]);
        }
        // Only the end of the keys ends it.
        EXPECT_THROW(edit_dataset(dataset, root, {back_to_start, back_to_start}, memory),
                     platform::ConsoleError);
        EXPECT_LE(std::ssize(dataset.nuclides), MAX_NUCLIDES);
        EXPECT_TRUE(chains_are_whole(dataset.nuclides));
        dataset.agriculture.food_source =
            FoodSource::urban;  // or wrong fractions would hold up the next round
    }
    // Had no nuclide been chosen, the checks in the loop would have passed on an empty list.
    EXPECT_FALSE(dataset.nuclides.empty());
}

}  // namespace
}  // namespace datasets
