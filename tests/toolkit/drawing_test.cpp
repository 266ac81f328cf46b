/*
 * Checks the drawing functions cell by cell: characters, foregrounds and backgrounds are compared
 * separately, so a call that should touch just one of them is caught if it changes another. Many
 * tests first fill the screen with dots, which makes untouched cells visible next to blanked ones.
 * Positions are given as row and column counted from 1, but areas and boxes as left, top, right,
 * bottom.
 */
#include "tests/support/screen_test.h"
#include "toolkit/backdrops.h"
#include "toolkit/frames.h"
#include "toolkit/lines.h"
#include "toolkit/text_items.h"

namespace toolkit {
namespace {

using namespace test_support;

class Drawing : public ScreenTest {};

TEST_F(Drawing, FlushingDoesNotChangeTheLastKey) {
    // A function key arrives with its scan code in the high byte, hence 0x3B00. Flushing discards
    // 'a' and 'b' without recording them as the last key.
    console.typed_ahead = {key::F1, 'a', 'b'};
    EXPECT_EQ(get_key(), 0x3B00);
    flush_keyboard();
    EXPECT_FALSE(console.key_waiting());
    EXPECT_EQ(last_key, 0x3B00);
}

TEST_F(Drawing, EveryStyleHasItsColoursInTheUsersScheme) {
    scheme = {Color::green, Color::brown, Color::light_magenta};
    for (int style = 0; style <= 24; ++style) {
        // Style n lands in column n + 1, so each digit string below is a table indexed by style
        // number. Renumbering the styles means reordering both strings. Screen colour 2, menu
        // colour 6 and field colour D come from the scheme set above.
        print_at(1, style + 1, static_cast<print_style>(style), "x");
    }
    //                                     style 0123456789012345678901234
    EXPECT_THAT(screen(), ShowsAt(1, 1, {/*  */ " xxxxxxxxxxxxxxxxxxxxxxxx"}));
    EXPECT_THAT(screen(), HasForegrounds(1, 1, {"7FEFEEFBFDFFCAEEFFEFF8FEF"}));
    EXPECT_THAT(screen(), HasBackgrounds(1, 1, {"022226622004A203426606442"}));
}

TEST_F(Drawing, ThreeStylesMarkSomeCharacters) {
    print_at(1, 1, print_style::first_marked, "abc");
    print_at(2, 1, print_style::second_marked, "abc");
    // In key help only the text between angle brackets is marked, not the brackets themselves; the
    // empty pair marks nothing.
    print_at(3, 1, print_style::key_help, "<Esc> a <><b>");
    EXPECT_THAT(screen(), HasForegrounds(1, 1, {"EFF", "FEF", "FEEEFFFFFFFEF"}));
}

TEST_F(Drawing, TextWrapsButAreasAreCutAtTheEdge) {
    print_at(1, 79, print_style::plain, "abcd");
    // Columns 81 and 82 do not exist. They are dropped, whereas the text above carries on in row
    // 2.
    fill_area_char({79, 3, 82, 3}, '#');
    EXPECT_THAT(screen(), ShowsAt(1, 78, {" ab", "   ", " ##"}));
    EXPECT_THAT(screen(), ShowsAt(2, 1, {"cd ", "   ", "   "}));
}

TEST_F(Drawing, CharactersAndAttributesChangeApart) {
    clear_screen();
    print_at(1, 1, print_style::plain, "abab");
    // The attribute set here has to survive the character replacement that follows, as the E in
    // the second column shows.
    set_cell_attribute(1, 2, 0x4E);
    replace_screen_char('b', 'c');
    put_char_on_page(0, 1, 3, Plane::attribute, 0x12);
    // Writing to page 1 must leave the 'a' in the same cell of page 0 alone.
    put_char_on_page(1, 1, 1, Plane::character, 'z');
    EXPECT_THAT(screen(), ShowsAt(1, 1, {"acac "}));
    EXPECT_THAT(screen(), HasForegrounds(1, 1, {"FE2F0"}));
    EXPECT_THAT(console.pages[1], ShowsAt(1, 1, {"z "}));
    EXPECT_FALSE(console.cursor.on_screen());
}

// The dots show how far each writer blanks its row: write_on_line covers columns 1 to 79, the
// other two only 2 to 78. The aligned lines blank nothing beyond their place, so three of them can
// share row 4.
TEST_F(Drawing, RowWritersKeepToTheirColumns) {
    fill_screen_char('.');
    write_on_line(1, print_style::plain, "left");
    clear_line(2);
    write_centered_on_line(3, 2, print_style::plain, "four");
    print_line_aligned(4, Align::left, LineKind::warning, "four");
    print_line_aligned(4, Align::centered, LineKind::yellow_on_cyan, "four");
    print_line_aligned(4, Align::right, LineKind::field, "four");
    EXPECT_THAT(screen(), ShowsAt(1, 1, {" left ", ".     ", ".     "}));
    EXPECT_THAT(screen(), ShowsAt(1, 78, {"  .", " ..", " .."}));
    EXPECT_THAT(screen(), ShowsAt(3, 39, {"four"}));
    EXPECT_THAT(screen(), ShowsInColors(4, 3, "four", 0x1C));
    EXPECT_THAT(screen(), ShowsInColors(4, 37, "four", 0x3E));
    EXPECT_THAT(screen(), ShowsInColors(4, 75, "four", 0x0A));
}

TEST_F(Drawing, TheKeyHelpLineIsRewrittenOnlyWhenItDiffers) {
    print_at(25, 5, print_style::alert_text, "<Esc> Quit");
    // The same text is already on the line, though at column 5, so nothing is redrawn and the
    // alert colour 0x4F stays. A change of case counts as a difference, and the new text then
    // starts at column 2.
    show_status_line("<Esc> Quit");
    EXPECT_THAT(screen(), ShowsInColors(25, 5, "<Esc> Quit", 0x4F));
    recolor_status_line();
    EXPECT_THAT(screen(), ShowsInColors(25, 5, "<Esc> Quit", 0x1E));
    show_status_line("<Esc> quit");
    EXPECT_THAT(screen(), ShowsAt(25, 1, {" <Esc> quit     "}));
}

TEST_F(Drawing, FramesLeaveTheirInside) {
    fill_screen_char('.');
    // FrameKind::none still draws a frame here: a double line around the screen and a single line
    // around the alert box.
    draw_screen_frame(FrameKind::none);
    draw_alert_box({3, 2, 7, 4}, FrameKind::none);
    draw_menu_box({9, 2, 10, 3}, FrameKind::double_line);
    // Only the inside is cleared, columns 12 and 13 of rows 2 and 3; the border cells of the area
    // keep what they had.
    clear_box_inside({11, 1, 14, 4});
    EXPECT_THAT(screen(), ShowsAt(1, 1,
                                  {
                                      "╔═════════════",
                                      "║.┌───┐.╔╗.  .",
                                      "║.│...│.╚╝.  .",
                                      "║.└───┘.......",
                                  }));
    // The boxes recolour their inside, background 4 for the alert, but leave the dots in it.
    EXPECT_THAT(screen(), HasBackgrounds(2, 1, {"10444440550110"}));
    EXPECT_THAT(screen(), ShowsAt(24, 79, {"═╝", ".."}));
}

TEST_F(Drawing, TextItemsAreShownBlankedOrLeftAlone) {
    fill_screen_char('.');
    // A blanked item clears just the three cells of its text, while clear_text_item_lines clears
    // from the item's column to the end of the row.
    draw_text_items({{1, 2, "one", print_style::title},
                     {2, 2, "two", print_style::title, DisplayState::blanked},
                     {3, 2, "six", print_style::title, DisplayState::left_alone}});
    clear_text_item_lines({{4, 3, "x"}});
    EXPECT_THAT(screen(), ShowsAt(1, 1, {".one.", ".   .", ".....", "..   "}));
    EXPECT_THAT(screen(), ShowsInColors(4, 80, " ", 0x1F));
}

TEST_F(Drawing, TheBlockBackdropShadesItsWindow) {
    draw_block_backdrop();
    // The window covers columns 18 to 62 of rows 4 to 21. Its shade is shifted two columns right
    // and one row down, so it appears in columns 63 and 64 from row 5 and in row 22 from column
    // 20.
    EXPECT_THAT(screen(), ShowsAt(3, 61, {"█████", "  ███", "  ▒▒█"}));
    EXPECT_THAT(screen(), ShowsAt(21, 17, {"█    ", "███▒▒", "█████"}));
    EXPECT_THAT(screen(), HasForegrounds(22, 63, {"77B"}));
    // The last cell of the screen stays blank.
    EXPECT_THAT(screen(), ShowsAt(25, 78, {"██ "}));
}

TEST_F(Drawing, TheGridBackdropHasTeesAroundItsWindow) {
    draw_grid_backdrop();
    // Vertical lines stand three columns apart from column 3. Where the window, columns 13 to 62
    // of rows 5 to 21, cuts one off, the crossing becomes a tee: ╩ above it, ╦ below it, ╣ and ╠
    // at its sides.
    EXPECT_THAT(screen(), ShowsAt(1, 1,
                                  {
                                      "  ╔══╦══╦══╦══╦═",
                                      "  ╠══╬══╬══╬══╬═",
                                      "  ╠══╬══╬══╬══╬═",
                                      "  ╠══╬══╬══╬══╩═",
                                      "  ╠══╬══╬══╣    ",
                                  }));
    EXPECT_THAT(screen(), ShowsAt(21, 59, {"    ╠═", "═╦══╬═"}));
    EXPECT_THAT(screen(), ShowsAt(24, 75, {"╬══╣ ", "╩══╝ "}));
}

}  // namespace
}  // namespace toolkit
