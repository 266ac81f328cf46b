/*
 * Runs the field editors through tables of keystrokes. Each entry starts from a text already
 * printed in the field, feeds the keys and compares the resulting text, the cells on the screen,
 * the bell count and the key that ended the edit. Small wrappers give the editors one common
 * signature so that a single check can drive them. On leaving, the number editors close up blanks
 * and validate, and they keep the user in the field until the text is acceptable.
 */
#include "toolkit/editors.h"

#include "tests/support/screen_test.h"
#include "toolkit/lines.h"
#include "toolkit/text.h"

namespace toolkit {
namespace {

using namespace key;
using namespace test_support;

/// A text, the keys that edit it to the end, and what they leave.
struct Edit {
    std::string before;
    // The last key must be the one that ends the edit, because the check expects the editor to
    // return it.
    std::vector<Key> keys;
    std::string after;
    int beeps = 0;
};

class Editors : public ScreenTest {
protected:
    static constexpr int ROW = 22;
    static constexpr int COLUMN = 3;

    // Runs the edits in turn on the same field; the caller passes anything that takes the text by
    // reference and returns a key.
    template <typename Editor>
    void check(Editor editor, const std::vector<Edit>& edits) {
        for (const Edit& edit : edits) {
            SCOPED_TRACE('"' + edit.before + "\" to \"" + edit.after + '"');
            std::string text = edit.before;
            // The field has to show the starting text, since the screen is compared with the whole
            // result, including characters the keys never touch.
            print_at(ROW, COLUMN, print_style::field, text);
            console.bells = 0;
            for (const Key pressed : edit.keys) {
                console.press(pressed);
            }
            EXPECT_EQ(editor(text), edit.keys.back());
            // This stops the test if keys are left over, as they would otherwise run into the next
            // edit.
            ASSERT_TRUE(console.script_finished());
            EXPECT_EQ(text, edit.after);
            EXPECT_THAT(screen(), ShowsInColors(ROW, COLUMN, edit.after, 0x0A));
            EXPECT_EQ(console.bells, edit.beeps);
        }
    }

    // Five columns wide, whatever the length of the text, so "ab" comes back padded as "abc  "
    // once 'c' is typed.
    static Key text_editor(std::string& text) { return read_field(ROW, COLUMN, 5, TEXT_CHARACTERS, text); }
    static Key integer_editor(std::string& text) { return read_integer(ROW, COLUMN, text, 5, Sign::allowed); }
    // The field is as wide as the text passed in, which lets one table mix widths of five and
    // seven.
    static Key real_editor(std::string& text) { return read_real(ROW, COLUMN, text, length_of(text)); }
    static Key dash_editor(std::string& text) { return read_dash(ROW, COLUMN, text, length_of(text)); }
    static Key date_editor(std::string& text) { return read_date(ROW, COLUMN, text); }
};

TEST_F(Editors, ATextFieldObeysEachEditingKey) {
    // These are the 95 printable ASCII characters without the underscore, the backquote and the
    // tilde, which the table below shows being refused.
    EXPECT_EQ(TEXT_CHARACTERS.size(), 92);
    // BACKSPACE and DELETE pull the rest of the text left: "abcde" with the second letter removed
    // is "acde ", and 'X' then overwrites the c. END goes just behind the text, or to the last
    // column of a full field, and stays put in a blank one. LEFT in the first column and RIGHT in
    // the last leave the field. While inserting, ENTER, ESC and LEFT only beep, and in the last
    // column each character replaces the one before, so 'X', 'Y' leaves "ABCDY".
    check(text_editor, {
                           {"abc  ", {'X', SPACE, ENTER}, "X c  "},
                           {"abcde", {RIGHT, RIGHT, BACKSPACE, 'X', ESC}, "aXde "},
                           {"abc  ", {BACKSPACE, UP}, "abc  ", 1},
                           {"abcde", {RIGHT, DELETE, 'X', DOWN}, "aXde "},
                           {"a c  ", {END, 'X', HOME, 'Y', F10}, "Y cX "},
                           {"abcde", {END, LEFT, 'X', PAGE_UP}, "abcXe"},
                           {"     ", {RIGHT, END, 'X', PAGE_DOWN}, " X   "},
                           {"abcde", {END, ALT_D, 'X', F1}, "X    "},
                           {"abc  ", {'_', '`', '~', TAB, UNKNOWN, 0xE1, ENTER}, "abc  ", 6},
                           {"abc  ", {RIGHT, LEFT, LEFT}, "abc  "},
                           {"abc  ", {END, RIGHT, RIGHT}, "abc  "},
                           {"ab", {END, 'c', ENTER}, "abc  "},
                           {"AB   ", {INSERT, 'X', INSERT, 'Y', ENTER}, "XYB  "},
                           {"ABCDE", {END, INSERT, 'X', 'Y', INSERT, ENTER}, "ABCDY"},
                           {"AB   ", {INSERT, ENTER, ESC, LEFT, INSERT, ENTER}, "AB   ", 3},
                       });
}

TEST_F(Editors, FillingTheLastColumnActsAsEnter) {
    const std::pair<Key (*)(std::string&), std::string> cases[] = {
        {text_editor, "abcde"}, {integer_editor, "12345"}, {dash_editor, "12345"}, {date_editor, "12/31/90"}};
    for (const auto& [editor, typed] : cases) {
        std::string text = "     ";
        console.press(typed);
        // The typed character is returned, but last_key reads ENTER, so callers that look at
        // last_key see an ordinary end of input.
        EXPECT_EQ(editor(text), typed.back());
        EXPECT_EQ(last_key, ENTER);
        EXPECT_EQ(text, typed);
    }
}

TEST_F(Editors, InsertModeBorrowsTheKeyHelpLine) {
    put_status_line("<Esc> Quit");
    std::string text;
    // The notice replaces the key help only while inserting, and the second INSERT has to bring
    // the former text back.
    console.press(sees_cursor_at(ROW, COLUMN), INSERT, 'a', sees_cursor_at(ROW, COLUMN + 1),
                  sees(ShowsAt(25, 2, {"Insert mode enabled - Press <Insert> to disable"})), INSERT,
                  sees(ShowsAt(25, 2, {"<Esc> Quit      "})), ENTER);
    text_editor(text);
}

TEST_F(Editors, WordsAndIntegersCloseUp) {
    check([](std::string& text) { return read_alphanumeric(ROW, COLUMN, 5, text); },
          {{"     ", {SPACE, 'a', '-', SPACE, '1', ENTER}, "a1   ", 1}});
    check([](std::string& text) { return read_integer(ROW, COLUMN, text, 5, Sign::refused); },
          {{"     ", {'-', '7', ENTER}, "7    ", 1}});
    // A blank field and a lone sign pass as they are. In insert mode SPACE is refused, which is
    // the single beep, while the sign still goes in front of 12.
    check(integer_editor, {
                              {" 1 2 ", {ENTER}, "12   "},
                              {"-    ", {ESC}, "-    "},
                              {"     ", {ENTER}, "     "},
                              {"12   ", {INSERT, SPACE, '-', INSERT, ENTER}, "-12  ", 1},
                          });
}

TEST_F(Editors, AnInvalidIntegerIsExplainedAndEditedAgain) {
    std::string text = "12-3 ";
    // ESC does not get past the validation either. After the explanation the cursor is back in the
    // first column, so typing "-12" over "12-3 " gives "-123 ".
    console.press(END, ESC, sees(ShowsAt(8, 18, {"The current field contains an invalid integer."})), F1,
                  sees(Shows("<sign>[digits]")), 'x', sees_cursor_at(ROW, COLUMN), "-12", DOWN);
    EXPECT_EQ(integer_editor(text), DOWN);
    EXPECT_EQ(text, "-123 ");
}

// A number without a point gets one at its end, after blanks are closed up: "- 1 2" becomes "-12.
// ". A blank field becomes "0.   ".
TEST_F(Editors, ARealGetsItsDecimalPoint) {
    check(real_editor, {
                           {"     ", {ENTER}, "0.   "},
                           {"5    ", {ESC}, "5.   "},
                           {"- 1 2", {ENTER}, "-12. "},
                           {".5   ", {'x', ENTER}, ".5   ", 1},
                           {"1.E5 ", {ENTER}, "1.E5 "},
                           {"+1.5e-3", {ENTER}, "+1.5e-3"},
                       });
}

TEST_F(Editors, AnInvalidRealIsRefusedEvenOnEsc) {
    // The mantissa needs a digit, an exponent needs both a point before it and digits after it,
    // and "12345" fails because five columns leave no room for the point.
    for (const char* invalid :
         {"1e3", "1.5e", "1.5e+", ".", "-", "12345", ".e5", "-.E1", "1.2.", "+-1", "1.e2."}) {
        SCOPED_TRACE(invalid);
        std::string text = padded(invalid, 5);
        // ALT_D empties the field after the notice, so ENTER then meets a blank text and the edit
        // ends with "0.   ".
        console.press(ESC, sees(Shows("floating point number.")), 'x', ALT_D, ENTER);
        real_editor(text);
        ASSERT_EQ(text, "0.   ");
    }
    std::string text = "-    ";
    console.press(ENTER, F1, sees(Shows("<'E' or 'e'>[sign]<exponent>")), 'x', '1', ENTER);
    real_editor(text);
    EXPECT_EQ(text, "1.   ");
}

TEST_F(Editors, DigitsGoAroundTheirDashes) {
    // The cursor steps over the dash, so four digits fill "12-34" and end the edit. BACKSPACE only
    // moves: from the last digit, two of them pass 3 and the dash and stop on the 2, which '9'
    // replaces. ALT_D blanks the digits but keeps the dash.
    check(dash_editor, {
                           {"  -  ", {'1', '2', '3', '4'}, "12-34"},
                           {"12-34", {END, BACKSPACE, BACKSPACE, '9', ENTER}, "19-34"},
                           {"12-34", {RIGHT, RIGHT, '9', LEFT, LEFT, '8', ENTER}, "18-94"},
                           {"1-234", {RIGHT, LEFT, '9', ENTER}, "1-934"},
                           {"12-34", {END, ALT_D, '9', ENTER}, "9 -  "},
                           {"  -  ", {END, '9', HOME, '8', ESC}, "8 -9 "},
                           {"12-34", {BACKSPACE, SPACE, DELETE, INSERT, '-', LEFT}, "12-34", 5},
                           {"12-34", {END, RIGHT}, "12-34"},
                       });
}

TEST_F(Editors, ADateIsTypedFromTheLeft) {
    // Here BACKSPACE does erase, leaving "0 /31/90", and DELETE empties the whole date, slashes
    // included, and starts over. HOME, END and INSERT are refused.
    check(date_editor, {
                           {"12/31/90", {'a', HOME, END, INSERT, BACKSPACE, RIGHT}, "12/31/90", 5},
                           {"12/31/90", {'0', '1', BACKSPACE, LEFT}, "0 /31/90"},
                           {"12/31/90", {'0', DELETE, '7', F2}, "7       "},
                       });
}

}  // namespace
}  // namespace toolkit
