/*
 * Exercises keyboard choosing at two levels: the bare index arithmetic of the navigation
 * functions, and the list box and tag menus run against a scripted console. In the screen tests
 * console.press queues keys and sees checks before the call that consumes them, so each check
 * looks at the screen as it stands between two keys. The menus record existing files and tags in
 * the caller's items, which the tests read once the menu has closed. A box that cannot be shown
 * answers nullopt, as do the list box and the file menu on ESC.
 */
#include "tests/support/scratch_root.h"
#include "tests/support/screen_test.h"
#include "toolkit/listbox.h"
#include "toolkit/navigation.h"
#include "toolkit/tag_file_menu.h"
#include "toolkit/tag_menu.h"

namespace toolkit {
namespace {

using namespace key;
using namespace test_support;

// The grid is filled column by column and described by its last index, 6, and its row count, 3. UP
// and DOWN follow the index order across columns, so 2 goes DOWN to 3. LEFT from 1 would reach
// cell 7 in the last column, which is past the last index, so it lands on 4, the last filled cell
// of that row.
TEST(Navigation, AGridWrapsIntoItsPartlyFilledColumn) {
    // 0 3 6
    // 1 4
    // 2 5
    const struct {
        int from;
        Key pressed;
        int to;
    } cases[] = {{0, UP, 6},    {6, DOWN, 0},  {2, DOWN, 3},  {0, LEFT, 6}, {1, LEFT, 4}, {3, LEFT, 0},
                 {3, RIGHT, 6}, {5, RIGHT, 2}, {6, RIGHT, 0}, {4, HOME, 0}, {1, END, 6},  {4, ENTER, 4}};
    for (const auto& [from, pressed, to] : cases) {
        EXPECT_EQ(move_in_grid(from, pressed, 6, 3), to) << from << " by " << pressed;
    }
}

// The second argument is a count here, not a last index as in the grid: with 3 entries, DOWN at
// index 2 has nowhere to go.
TEST(Navigation, APlainIndexStopsAtTheEnds) {
    EXPECT_EQ(move_index_by_key(0, 3, UP), 0);
    EXPECT_EQ(move_index_by_key(2, 3, DOWN), 2);
    EXPECT_EQ(move_index_by_key(2, 3, PAGE_DOWN), 0);
}

class Choosers : public ScreenTest {};

TEST_F(Choosers, AListBoxSortsItsViewAndAnswersInTheCallersOrder) {
    console.cursor = {9, 9};
    // The view is sorted by character code, A1, B1, a1, so DOWN reaches B1. No entry begins with
    // '1', which costs the one bell and leaves the highlight in place. The fourth visible row has
    // no entry and stays blank, and the highlighted entry is echoed at row 8, column 20.
    console.press(DOWN, '1',
                  sees(ShowsAt(1, 1,
                               {
                                   " ╔══╗ ",
                                   " ║A1║ ",
                                   " ║B1║ ",
                                   " ║a1║ ",
                                   " ║  ║ ",
                                   " ╚══╝ ",
                               })),
                  sees(HasBackgrounds(2, 1, {"555555", "550055"})), sees(ShowsInColors(8, 20, "B1", 0x5E)),
                  sees(Shows("<↑><↓><PgUp><PgDn> Move  <letter> Search")), ENTER);
    // B1 is second in the sorted view, but the answer is 2, its index in the vector that was
    // passed in.
    EXPECT_EQ(listbox({"a1", "A1", "B1"}, {1, 1, 4, {8, 20}}), 2);
    EXPECT_EQ(console.bells, 1);
    // The list box must give back both the screen and the cursor position it found.
    EXPECT_EQ(screen(), platform::Screen());
    EXPECT_EQ(console.cursor, (platform::Position{9, 9}));
    console.press(ESC);
    EXPECT_EQ(listbox({"A"}, {}), std::nullopt);
}

// Seven sorted letters in three rows show the scrolling rules. UP from A wraps to G with EFG in
// view, while paging moves the window by three and puts the highlight on its top row, so the
// window itself can wrap to GAB. HOME and END stay within the window. A search starts after the
// current entry, ignores case and brings its find to the top row; one that fails still brings the
// current entry there, hence BCD after DOWN and 'z'.
TEST_F(Choosers, AListBoxScrollsWrapsAndSearches) {
    const struct {
        std::string entries;  ///< a letter each
        std::vector<Key> keys;
        std::string window;
        char chosen;
    } cases[] = {
        {"GFEDCBA", {DOWN, DOWN, DOWN}, "BCD", 'D'},
        {"GFEDCBA", {UP}, "EFG", 'G'},
        {"GFEDCBA", {UP, DOWN}, "ABC", 'A'},
        {"GFEDCBA", {PAGE_DOWN, UP}, "CDE", 'C'},
        {"GFEDCBA", {DOWN, PAGE_DOWN, PAGE_DOWN}, "GAB", 'G'},
        {"GFEDCBA", {PAGE_UP}, "EFG", 'E'},
        {"GFEDCBA", {PAGE_DOWN, END}, "DEF", 'F'},
        {"GFEDCBA", {PAGE_DOWN, END, HOME}, "DEF", 'D'},
        {"GFEDCBA", {DOWN, 'z'}, "BCD", 'B'},
        {"mMZAb", {'m'}, "MZb", 'M'},
        {"mMZAb", {'m', 'M'}, "mAM", 'm'},
        {"mMZAb", {'m', 'm', 'm'}, "MZb", 'M'},
        {"CAB", {UP}, "ABC", 'C'},
        {"CAB", {END, PAGE_DOWN}, "ABC", 'A'},
        {"CAB", {'b', DOWN}, "BCA", 'C'},
        {"BA", {END, DOWN}, "AB ", 'A'},
    };
    for (const auto& [letters, keys, window, chosen] : cases) {
        SCOPED_TRACE(letters + " to " + window);
        std::vector<std::string> entries;
        for (const char letter : letters) {
            // The braces build a string of one character from the letter.
            entries.push_back({letter});
        }
        for (const Key pressed : keys) {
            console.press(pressed);
        }
        console.press(sees(ShowsAt(2, 3, {window.substr(0, 1), window.substr(1, 1), window.substr(2, 1)})),
                      ENTER);
        // The answer counts in the unsorted order, so it can index the original letters directly.
        EXPECT_EQ(letters.at(listbox(entries, {.visible = 3}).value()), chosen);
    }
}

TEST_F(Choosers, AListBoxThatDoesNotFitSaysSoOnTheKeyHelpLine) {
    console.press(ENTER);
    // Ten entries and two borders fill rows 13 to 24 and leave row 25 to the key help. One row
    // lower or one column further right is refused with a bell.
    EXPECT_EQ(listbox({"abc"}, {13, 76, 10}), 0);
    EXPECT_EQ(listbox({"abc"}, {14, 76, 10}), std::nullopt);
    EXPECT_EQ(listbox({"abc"}, {13, 77, 10}), std::nullopt);
    EXPECT_THAT(screen(), ShowsAt(25, 2, {"Error -- cannot display entire list box to the screen..."}));
    EXPECT_EQ(console.bells, 2);
}

class FileMenus : public ScreenTest {
protected:
    std::optional<int> run(int top = 1) {
        return tagfilemenu("a.SCR", items, top, 1, FrameKind::double_line);
    }

    ScratchRoot root;
    std::vector<output_file_item> items{{"Syn", ".SYN"}, {"Gen", ".GEN"}, {"Wea", ".WEA"}, {"Sum", ".SUM"}};
};

TEST_F(FileMenus, OnlyFilesThatExistCanBeTagged) {
    // The menu joins the base name of a.SCR to each extension. Upper or lower case does not
    // matter, so a.sum counts, but b.WEA has another base name and does not.
    root.write("a.GEN", "");
    root.write("a.sum", "");
    root.write("b.WEA", "");
    // 'G' is refused while nothing is tagged. SPACE then tags Gen, DOWN passes over Wea to Sum,
    // and two SPACEs tag and untag Sum. The last 'g' is accepted because Gen is still tagged, and
    // the answer 3 is the highlighted row, not the tagged one.
    console.press('G', SPACE, DOWN, SPACE, SPACE,
                  sees(ShowsAt(1, 1,
                               {
                                   " ╔═══════════╗ ",
                                   " ║      Syn  ║ ",
                                   " ║  *   Gen  ║ ",
                                   " ║      Wea  ║ ",
                                   " ║    ► Sum  ║ ",
                                   " ╚═══════════╝ ",
                               })),
                  sees(HasForegrounds(2, 9, {"8", "F", "8", "E"})), DOWN, UP, HOME, END, ENTER, 'g');
    EXPECT_EQ(run(), 3);
    EXPECT_EQ(console.bells, 2);
    EXPECT_EQ(count_existing(items), 2);
    EXPECT_EQ(count_tagged(items), 1);
    EXPECT_TRUE(items[1].tagged);
    EXPECT_EQ(screen(), platform::Screen());
}

TEST_F(FileMenus, WithoutFilesOnlyEscLeaves) {
    // With no file to highlight or tag, each of the four keys before ESC only rings the bell.
    console.press(SPACE, DOWN, HOME, 'G', sees(ShowsAt(25, 2, {"<Esc> Exit Menu    "})), ESC);
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(console.bells, 4);
}

TEST_F(FileMenus, OneThatDoesNotFitShowsItsNotice) {
    console.press(sees(ShowsAt(3, 4, {"  Error in 'tagfilemenu'", "Menu cannot fit on screen.  ║"})), 'x');
    // Four items and two borders starting at row 20 would need row 25, the key help line.
    EXPECT_EQ(run(20), std::nullopt);
}

TEST_F(Choosers, ATagMenuTagsUpToItsLimit) {
    std::vector<tag_item> items{{"aa"}, {"bb"}, {"cc"}};
    // With aa and cc tagged the limit of two is reached, so bb is refused. The first ESC closes
    // only the notice and the menu goes on; the last ESC closes the menu, and the answer is the
    // number of tags.
    console.press(SPACE, LEFT, SPACE, ENTER, ENTER, SPACE,
                  sees(Shows("Maximum number of items have been tagged.")), ESC,
                  sees(ShowsAt(1, 1,
                               {
                                   "╔══════════════════╗",
                                   "║                  ║",
                                   "║       Pick       ║",
                                   "║                  ║",
                                   "║   [*]aa  [*]cc   ║",
                                   "║   [ ]bb          ║",
                                   "║                  ║",
                                   "╚══════════════════╝",
                               })),
                  sees(ShowsInColors(6, 8, "bb", 0x5E)), sees(Shows("Cursor Keys - move")), HOME, ESC);
    EXPECT_EQ(do_tag_menu(items, {.title = "Pick", .columns = 2, .max_tagged = 2}), 2);
    EXPECT_EQ(console.bells, 2);
    EXPECT_EQ(screen(), platform::Screen());

    // The items still carry the tags of the first menu. After DELETE, UP wraps from the first item
    // to cc, and SPACE leaves that as the only tag.
    console.press(DELETE, UP, SPACE, ESC);
    EXPECT_EQ(do_tag_menu(items, {}), 1);
    EXPECT_TRUE(items[2].tagged);
}

TEST_F(Choosers, ATagMenuOfTooManyRowsWarns) {
    // Nineteen rows are more than the menu can show. The notice quotes the first item without its
    // trailing blanks, and a box frame stays on the screen after the refusal.
    std::vector<tag_item> items(19, {"first  "});
    console.press(sees(ShowsAt(5, 5, {"Cannot do tag menu with", "        \"first\"  "})), 'x');
    EXPECT_EQ(do_tag_menu(items, {}), std::nullopt);
    EXPECT_THAT(screen(), ShowsAt(1, 1, {"╔════════════════╗ "}));
}

}  // namespace
}  // namespace toolkit
