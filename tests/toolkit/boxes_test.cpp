/*
 * Draws the toolkit's message boxes and menus on a simulated console and compares characters,
 * colours, bells and waiting times. A test first queues keys with console.press, mixed with checks
 * that run when the box asks for its next key, and then calls the box, which works through that
 * queue. The queue must therefore be filled before the call, and it must end with a key that
 * closes the box. The fixture compares the screen before and after each test, so a box that does
 * not restore what it covered fails even where the test says nothing of it.
 */
#include "tests/support/screen_test.h"
#include "toolkit/menus.h"
#include "toolkit/message_boxes.h"

namespace toolkit {
namespace {

using namespace std::chrono_literals;
using namespace test_support;
using ::testing::Not;

/// Starts from a dotted screen, which every test must leave as it was.
class Boxes : public ScreenTest {
protected:
    // The snapshot must follow the fill. Attribute 0x23 is foreground 3 on background 2, which is
    // why untouched cells show as 3 and 2 in the colour patterns below.
    Boxes() {
        fill_area(WHOLE_SCREEN, {'.', 0x23});
        before = screen();
    }
    // An EXPECT, because an ASSERT cannot be used in a destructor. The base class is still whole
    // at this point, so its screen can be read.
    ~Boxes() override { EXPECT_EQ(screen(), before); }

    platform::Screen before;
};

TEST_F(Boxes, AMessageAlignsItsLinesAndStays) {
    EXPECT_TRUE(message({{"widest"},
                         {"odd", print_style::box_highlight},
                         {},
                         {"l", print_style::box_text, Align::left, 1},
                         {"r", print_style::box_text, Align::right}},
                        {.top = 2, .left = 2}));
    // The longest line, 6 wide, and two blanks on either side make 10 between the borders. "odd"
    // leaves three blanks over, and the odd one goes to its left. The 1 after Align::left moves
    // the l one column further in.
    EXPECT_THAT(screen(), ShowsAt(2, 1,
                                  {
                                      ". ╔══════════╗ ...",
                                      ". ║  widest  ║ ...",
                                      ". ║    odd   ║ ...",
                                      ". ║          ║ ...",
                                      ". ║   l      ║ ...",
                                      ". ║       r  ║ ...",
                                      ". ╚══════════╝ ...",
                                      "..................",
                                  }));
    EXPECT_THAT(screen(),
                HasForegrounds(2, 1, {"3FEEEEEEEEEEEEF333", "3FE00FFFFFF00EF773", "3FE0000EEE000EF773"}));
    // The shadow changes colours but not characters. It lies two columns to the right and one row
    // down: columns 16 and 17 beside the box, and columns 4 to 17 below it.
    EXPECT_THAT(screen(), HasBackgrounds(8, 1, {"255555555555555002", "222000000000000002"}));
    // message leaves its box standing, so the test itself has to put the screen back for the
    // fixture's check.
    console.screen() = before;
}

TEST_F(Boxes, AQuestionTakesOnlyItsKeysAndEchoesTheAnswer) {
    // The question starts at column 5 and is 4 wide, so the cursor waits at column 9. The x, Esc
    // and F1 are refused with a bell each, which makes the three counted below; y is taken as Y.
    console.press(sees_cursor_at(3, 9), 'x', key::ESC, key::F1, 'y');
    EXPECT_EQ(
        keypress_message({{}, {"Go? ", print_style::alert_text}, {}}, {1, 1, BoxType::alert}, {"yn", 500ms}),
        'Y');
    EXPECT_EQ(console.bells, 3);
    EXPECT_EQ(console.time_waited, 500ms);
    EXPECT_THAT(console.screen_at_last_delay, ShowsInColors(3, 5, "Go? Y", 0x4F));
    EXPECT_FALSE(console.cursor.on_screen());

    // Here the line before the last holds no text for the answer to follow, and the answer must be
    // taken all the same.
    console.press('N');
    EXPECT_EQ(keypress_message({{}, {"The line before the last is empty"}}, {}, {"yn"}), 'N');
}

TEST_F(Boxes, KeysTypedAheadAreDiscardedUnlessKept) {
    console.typed_ahead = {'x', 'y'};
    // The x is taken as the answer and the y stays in the queue, where the next call finds it.
    EXPECT_EQ(keypress_message({{"Any key"}}, {}, {.waiting_keys = WaitingKeys::keep}), 'X');
    EXPECT_TRUE(console.key_waiting());
    // The z arrives while the box is already waiting. The answer must still be the a, and nothing
    // may be left afterwards, so keys are discarded after the answer as well as before it.
    console.press([&] { console.typed_ahead = {'z'}; }, 'a');
    EXPECT_EQ(keypress_message({{"Any key"}}, {}), 'A');
    EXPECT_FALSE(console.key_waiting());
}

TEST_F(Boxes, OneThatPassesTheEdgeGivesWayToTheNotice) {
    const message_line lines[] = {{}, {"abc", print_style::box_text, Align::left, 1}, {}};
    // The largest position that fits: 5 rows from 21 end at 25, and 12 columns from 69 end at 80,
    // with the margin in the last. The shadow may fall off the screen.
    console.press(sees(ShowsAt(25, 70, {"╚════════╝ "})), 'k');
    EXPECT_EQ(keypress_message(lines, {21, 69}), 'K');

    // One row or one column further and the box no longer fits. The n only closes the notice, so
    // no answer is returned.
    for (const MessageBox box : {MessageBox{22, 69}, MessageBox{21, 70}}) {
        console.press(sees(Not(Shows("abc"))),
                      sees(ShowsAt(1, 1,
                                   {
                                       "╔═════════════════════════╗.",
                                       "║                         ║.",
                                       "║    Keypress message     ║.",
                                       "║    cannot be drawn!     ║.",
                                       "║                         ║.",
                                       "╚═════════════════════════╝.",
                                   })),
                      'n');
        EXPECT_EQ(keypress_message(lines, box), std::nullopt);
    }
    console.press(sees(ShowsAt(3, 10, {"Message"})), 'n', sees(ShowsAt(3, 8, {"Wait message"})), 'n',
                  sees(ShowsAt(3, 4, {"Box cannot be drawn", "Please press a key..."})), 'n');
    EXPECT_FALSE(message(lines, {22, 1}));
    EXPECT_FALSE(message_with_time_delay(lines, {22, 1}, 7ms));
    EXPECT_FALSE(box_message(lines, 21, 1, FrameKind::single_line, 100ms));
    // Just the delay of message_with_time_delay is counted. The 100 ms of box_message are not
    // waited for once its notice has been closed.
    EXPECT_EQ(console.time_waited, 7ms);
    // The k that answered the box that did fit is still recorded; the keys that closed the notices
    // must not replace it.
    EXPECT_EQ(last_key, 'k');
}

TEST_F(Boxes, ATimedBoxInScreenColoursHasNoMarginsOrShadow) {
    // No key is queued: the box goes away by itself after its delay. The pattern at that moment
    // shows the screen's own background right beside and below the frame.
    EXPECT_TRUE(box_message({{"Wait", print_style::plain}}, 1, 2, FrameKind::single_line, 9ms));
    EXPECT_THAT(console.screen_at_last_delay,
                ShowsAt(1, 1, {".┌────────┐.", ".│  Wait  │.", ".└────────┘."}));
    EXPECT_THAT(console.screen_at_last_delay, HasBackgrounds(3, 1, {"211111111112", "222222222222"}));
    EXPECT_EQ(console.time_waited, 9ms);
}

// The title cannot be selected, and the menus number their choices without it: "second " is the
// third element here but choice 1.
constexpr menu_item ITEMS[] = {
    {"TITLE", false, print_style::box_highlight}, {" first "}, {"second "}, {" third "}};

TEST_F(Boxes, AHighlightMenuShowsItsTitleBarAndEcho) {
    // This Esc must be thrown away before the menu reads a key, or the menu would be left at once
    // without a choice.
    console.typed_ahead = {key::ESC};
    console.press(
        key::DOWN,
        sees(ShowsAt(1, 1,
                     {
                         " ╔═══════╗ .",
                         " ║ TITLE ║ .",
                         " ╠═══════╣ .",
                         " ║ first ║ .",
                         " ║second ║ .",
                         " ║ third ║ .",
                         " ╚═══════╝ .",
                     })),
        sees(HasBackgrounds(4, 1, {"55555555555002", "55000000055002", "55555555555002"})),
        sees(ShowsInColors(10, 40, "second ", 0x5E)),
        sees(ShowsAt(25, 1, {" <Esc> Exit Menu  <↑><↓> Move  <Enter> Select" + std::string(35, ' ')})),
        key::ENTER);
    EXPECT_EQ(highlight_menu(ITEMS, {.title = true, .echo = {10, 40}}), 1);
}

TEST_F(Boxes, AllMenusMoveAmongTheSelectableItems) {
    // The three functions must keep the same signature, or this list does not compile.
    for (const auto menu : {highlight_menu, point_menu, highlight_message}) {
        const struct {
            int start;
            Key pressed;
            // Up from the first item and Down from the last wrap round. Left moves nothing and
            // rings, which is the single bell counted for each menu.
            int choice;
        } cases[] = {{0, key::UP, 2},   {2, key::UP, 1},  {2, key::DOWN, 0},
                     {1, key::HOME, 0}, {0, key::END, 2}, {1, key::LEFT, 1}};
        console.bells = 0;
        for (const auto& [start, pressed, choice] : cases) {
            console.press(pressed, key::ENTER);
            EXPECT_EQ(menu(std::span(ITEMS), {}, start), choice);
        }
        EXPECT_EQ(console.bells, 1);
        // Serves both calls below: Esc leaves the first without a choice, and k closes the notice
        // of the second, whose box does not fit from row 20.
        console.press(key::ESC, sees(Shows("Box cannot be drawn")), 'k');
        EXPECT_EQ(menu(std::span(ITEMS), {}, 0), std::nullopt);
        EXPECT_EQ(menu(std::span(ITEMS), {.top = 20}, 0), std::nullopt);
    }
}

TEST_F(Boxes, APointMenuMovesItsPointer) {
    // The chosen item is marked by the pointer and foreground E instead of a bar. Row 25 must keep
    // its dots, as this menu shows no help line there, unlike highlight_menu. A frame of kind none
    // still takes up its space, so the title stands in row 3.
    console.press(key::DOWN,
                  sees(ShowsAt(1, 1,
                               {
                                   "                  .",
                                   "                  .",
                                   "      TITLE       .",
                                   "       first      .",
                                   "    ► second      .",
                                   "       third      .",
                                   "                  .",
                                   "                  .",
                                   "...................",
                               })),
                  sees(HasForegrounds(4, 5, {"F0FFFFFFF", "E0EEEEEEE"})), sees(ShowsAt(25, 1, {"...."})),
                  key::ENTER);
    EXPECT_EQ(point_menu(ITEMS, {.frame_kind = FrameKind::none}), 1);
}

TEST_F(Boxes, AHighlightMessageKeepsKeysTypedAhead) {
    // The End key typed beforehand moves the bar to the last item, where highlight_menu would have
    // discarded it. Enter then gives 2.
    console.typed_ahead = {key::END};
    console.press(sees(ShowsAt(1, 1, {"╔═══════════╗.", "║   TITLE   ║."})),
                  sees(ShowsInColors(5, 4, " third ", 0x5E)), key::ENTER);
    EXPECT_EQ(highlight_message(ITEMS, {}), 2);
}

}  // namespace
}  // namespace toolkit
