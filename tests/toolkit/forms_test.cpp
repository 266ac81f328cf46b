/*
 * Drives the form code from a script: a test queues keys on the console, calls an edit function,
 * then checks the link it returns, the edited text, the hook calls and the screen. The keys must
 * be queued before the call, because the edit functions read them as they run. A sees step among
 * the keys checks the screen at that moment. Fields edit their strings in place, so a later edit
 * starts from what the earlier one left.
 */
#include "toolkit/forms.h"

#include "tests/support/screen_test.h"
#include "toolkit/video.h"

namespace toolkit {
namespace {

using namespace key;
using namespace test_support;
using ::testing::ElementsAre;

class Forms : public ScreenTest {
protected:
    /// A hook that notes its calls.
    FieldHook noting(const std::string& name) {
        // The flag is folded into the text, so a bare name in calls also proves that redraw was
        // true.
        return [this, name](bool redraw) { calls.push_back(redraw ? name : name + " without redraw"); };
    }

    /// A validator that notes its values and refuses 0.
    Validator refusing_zero() {
        return [this](double value) {
            // Noted before the verdict, so that refused values show up in the list too.
            values.push_back(value);
            return value != 0;
        };
    }

    std::string a = "a  ", b = "b  ", c = "c  ";
    int current = 0;
    std::vector<std::string> calls;
    std::vector<double> values;
};

TEST_F(Forms, EachKeyFollowsItsOwnLink) {
    // 'x' fills this field of width 1 and so counts as ENTER; F3 has no link and gives back the
    // field's own number, 7.
    const std::pair<Key, int> cases[] = {{UP, 11},    {DOWN, 12}, {LEFT, 13}, {RIGHT, 14},
                                         {ENTER, 15}, {'x', 15},  {F3, 7}};
    for (const auto& [pressed, link] : cases) {
        console.press(pressed);
        EXPECT_EQ(edit_field(text_field(a, 1, 1, 1, {11, 12, 13, 14, 15}), 7), link);
    }
}

TEST_F(Forms, AFormEndsOnALinkOutOfItOrAScreenKey) {
    const std::vector fields{text_field(a, 1, 1, 3, {9, 0, 0, 0, 2}), text_field(b, 2, 1, 3, {.enter = 3}),
                             text_field(c, 3, 1, 3, {})};
    // ENTER leads from field 1 to 2, the third letter fills field 2 and moves on to 3, and the
    // link of 0 there ends the form while current stays at 3.
    console.press(ENTER, "xyz", ENTER);
    EXPECT_EQ(edit_form(fields, 1, current), 0);
    EXPECT_EQ(current, 3);
    EXPECT_EQ(b, "xyz");
    console.press(UP);
    EXPECT_EQ(edit_form(fields, 1, current), 9);
    for (const Key pressed : {ESC, F1, F10, PAGE_UP, PAGE_DOWN}) {
        console.press(ENTER, pressed);
        EXPECT_EQ(edit_form(fields, 1, current), 2);
        EXPECT_EQ(last_key, pressed);
    }
}

TEST_F(Forms, FieldsAreDrawnByTypeAndState) {
    fill_screen_char('.');
    int answer = 1;
    option_table table{{{"one"}, {"two"}}, 1};
    std::vector fields{real_field(a, 1, 1, 3, {}),    date_field(a, 2, 1, {}),
                       list_field(a, 3, 1, {}, {}),   choice_field(answer, {"Yes", "No "}, 4, 1, {}),
                       option_field(table, 5, 1, {}), choice_field(answer, {"Yes", "No "}, 6, 1, {}),
                       dash_field(a, 7, 1, 3, {}),    field_descriptor{.row = 8}};
    // A blanked field still paints its width with spaces, while one that is left alone keeps the
    // dots beneath it.
    fields[5].state = DisplayState::blanked;
    fields[6].state = DisplayState::left_alone;
    draw_fields(fields);
    EXPECT_THAT(screen(), ShowsAt(1, 1, {"a  .", "a  .", "a  .", "No .", "two.", "   .", "....", "...."}));
    EXPECT_THAT(screen(), HasForegrounds(1, 1, {"A", "E", "E", "F", "F", "F"}));
    EXPECT_THAT(screen(), HasBackgrounds(1, 1, {"0", "1", "0", "0", "0", "1"}));
    // No key is queued: a field without a type must end the form without waiting for one.
    EXPECT_EQ(edit_form(fields, 8, current), 0);
}

TEST_F(Forms, TheKeyHelpFollowsTheFieldUnlessTheFormHasItsOwn) {
    int answer = 0;
    const std::vector fields{choice_field(answer, {"Yes"}, 1, 1, {.enter = 2}),
                             list_field(a, 2, 1, {.enter = 3}, {}), alphanumeric_field(b, 3, 1, 3, {})};
    const std::string common = " <Esc> Quit  <F2> Screen Menu  <PgUp/Dn> Prev/Next  ";
    console.press(sees(ShowsAt(25, 1, {common + "<Space> Change "})), ENTER,
                  sees(ShowsAt(25, 1, {common + "<Space> List Box "})), ENTER,
                  sees(ShowsAt(25, 1, {common + " "})), ENTER);
    edit_form(fields, 1, current);
    console.press(sees(ShowsAt(25, 1, {" Own help  "})), ESC);
    edit_form(fields, 1, current, "Own help");
}

TEST_F(Forms, AChoiceCyclesAndCallsItsHookAtEachChangeAndAtTheEnd) {
    enum class Size { small, medium, large };
    Size size = Size::small;
    std::vector<Size> seen;
    // Three changes and the final ENTER make four hook calls, the last two both with small, as the
    // choice wraps around. The 'x' rings the bell and calls nothing.
    console.press(SPACE, sees(ShowsInColors(1, 1, "M", 0x5E)), 'x', SPACE, SPACE, ENTER);
    edit_field(choice_field(size, {"S", "M", "L"}, 1, 1, {}, [&](bool) { seen.push_back(size); }), 1);
    EXPECT_THAT(seen, ElementsAre(Size::medium, Size::large, Size::small, Size::small));
    EXPECT_THAT(screen(), ShowsInColors(1, 1, "S", 0x0F));
    EXPECT_EQ(console.bells, 1);
}

TEST_F(Forms, OptionsThatAreDisabledArePassedOver) {
    option_table table{{{"one"}, {"two", false}, {"six"}}};
    console.press(SPACE, sees(ShowsInColors(1, 1, "six", 0x5E)), SPACE, UP);
    edit_field(option_field(table, 1, 1, {}, noting("before"), noting("after")), 1);
    EXPECT_EQ(table.current, 0);
    EXPECT_THAT(calls, ElementsAre("before", "after"));

    option_table none_enabled{{{"one", false}, {"two", false}}, 1};
    // With no enabled option to stop at, the search must still end, and leave the choice as it
    // was.
    next_option(none_enabled);
    EXPECT_EQ(none_enabled.current, 1);
}

TEST_F(Forms, AListFieldCallsItsHookOnSpaceOnly) {
    const auto open_list = [&](bool) {
        a[0]++;
        get_key();
    };
    // The hook itself reads the ESC, which must not end the field as well. One step from a to b
    // shows that DOWN did not call the hook again.
    console.press(SPACE, ESC, sees(ShowsInColors(1, 1, "b  ", 0x5E)), DOWN);
    EXPECT_EQ(edit_field(list_field(a, 1, 1, {.down = 4}, open_list), 1), 4);
    EXPECT_EQ(a, "b  ");
    EXPECT_THAT(screen(), ShowsInColors(1, 1, "b  ", 0x0E));
}

TEST_F(Forms, AHookMayReplaceItsOwnField) {
    std::vector<field_descriptor> fields(2);
    // The hook overwrites the descriptor that holds it, so the form must keep it alive until it
    // returns; the string of 40 characters makes a destroyed capture show. The second field is
    // reached only if the link is read after the hook, since the old one was 0.
    fields[0] = text_field(a, 1, 1, 3, {}, [&, owned = std::string(40, 'x')](bool) {
        fields[0] = text_field(a, 1, 1, 3, {.enter = 2});
        calls.push_back(owned);
    });
    fields[1] = text_field(b, 2, 1, 3, {}, noting("second"));
    console.press(ENTER, ENTER);
    edit_form(fields, 1, current);
    EXPECT_THAT(calls, ElementsAre(std::string(40, 'x'), "second"));
}

TEST_F(Forms, AnIntegerIsEditedUntilItsValidatorAgrees) {
    std::string text = "0  ";
    // The first edit refuses 0 at ESC and takes -5. In the second, ALT_D and ENTER give 1, where
    // the same keys give 0 in a real field. The unsigned field drops the minus and takes 80001.
    console.press(ESC, "-5", ENTER, ALT_D, ENTER, "-80001", ENTER);
    edit_field(signed_field(text, 1, 1, 3, {}, refusing_zero()), 1);
    edit_field(signed_field(text, 1, 1, 3, {}, refusing_zero()), 1);
    edit_field(unsigned_field(text, 1, 1, 6, {}, refusing_zero()), 1);
    EXPECT_THAT(values, ElementsAre(0, -5, 1, 80001));
}

TEST_F(Forms, ARealMustFitSinglePrecisionBeforeItIsValidated) {
    std::string text;
    // Each lies just or far outside the normal float range, 1.e999 even outside that of double.
    // None may reach the validator, so none appears in values.
    for (const char* beyond : {"1.e39", "-3.41e38", "1.e-40", "1.17e-38", "1.e999"}) {
        console.press(beyond, ENTER, sees(Shows("1.18e-38 to 3.40e+38")), 'x', ALT_D);
    }
    console.press(ENTER, "-3.4e38", ENTER, "1.18e-38", ENTER);
    edit_field(real_field(text, 1, 1, 9, {}, refusing_zero()), 1);
    edit_field(real_field(text, 1, 1, 9, {}, refusing_zero()), 1);
    EXPECT_THAT(values, ElementsAre(0, -3.4e38, 1.18e-38));
}

}  // namespace
}  // namespace toolkit
