/*
 * Turns pictures into terminal output with paint_all, paint_changes and leave_below, feeds it to
 * an emulator, and checks mostly what that emulator then shows. Changes are relative to an earlier
 * picture, so the emulator must have been fed that picture in full before them. The same emulator
 * goes on through a test and carries its cells, cursor and colours from one step to the next.
 */
#include "platform/painter.h"

#include <gmock/gmock.h>

#include "tests/support/emulator.h"

namespace platform {
namespace {

using test_support::Emulator;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

Picture filled_with(char character) {
    Picture picture;
    picture.screen.write({0, 0}, std::string(SCREEN_ROWS * SCREEN_COLUMNS, character), 0x17);
    return picture;
}

// Each code is both character and attribute of one cell, 16 to a row: 0x1E lands in row 1, column
// 14. Code 7 must come out as • and ring no bell.
TEST(Painter, ShowsEveryAttributeAndLetsNoControlCodeThrough) {
    Picture picture;
    for (int code = 0; code < 256; ++code) {
        picture.screen.put({code / 16, code % 16}, {static_cast<char>(code), static_cast<Attribute>(code)});
    }
    Emulator terminal;
    terminal.feed(paint_all(picture, {}));
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(terminal.attribute({code / 16, code % 16}), code);
    }
    EXPECT_EQ(terminal.row(0), " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼");
    EXPECT_EQ(terminal.row(1), "►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
    EXPECT_EQ(terminal.row(12), "└┴┬├─┼╞╟╚╔╩╦╠═╬╧");
    EXPECT_EQ(terminal.bells(), 0);
}

TEST(Painter, SendsOnlyWhatChanged) {
    const Picture before = filled_with('x');
    Picture after = before;
    // Only "ab" fits in row 4, columns 78 and 79; "c" goes on at the start of row 5. Attribute
    // 0x14 is sent as foreground 31 and background 44.
    after.screen.write({4, 78}, "abc", 0x14);  // red on blue
    after.screen.put({24, 79}, {'z', 0x17});
    after.cursor = {24, 79};
    after.cursor_shape = CursorShape::underline;

    EXPECT_EQ(paint_changes(before, before), "");
    const std::string changes = paint_changes(before, after);
    EXPECT_THAT(changes, Not(HasSubstr("x")));
    EXPECT_THAT(changes, HasSubstr("31;44mab"));

    Emulator terminal;
    terminal.feed(paint_all(before, {}) + changes);
    EXPECT_THAT(terminal.row(4), EndsWith("xab"));
    EXPECT_THAT(terminal.row(5), StartsWith("cx"));
    EXPECT_EQ(terminal.row(24), std::string(79, 'x') + 'z');
    EXPECT_EQ(terminal.cursor(), (Position{24, 79}));
    EXPECT_EQ(terminal.cursor_shape(), CursorShape::underline);

    Picture parked = after;
    // A cursor one row below the last has no cell to stand in, which hides it.
    parked.cursor = {SCREEN_ROWS, 0};
    terminal.feed(paint_changes(after, parked));
    EXPECT_EQ(terminal.cursor_shape(), CursorShape::none);
}

TEST(Painter, AFullScreenStaysInPlaceUntilALineIsWrittenBelowIt) {
    const Picture picture = filled_with('x');
    const std::string full_row(SCREEN_COLUMNS, 'x');
    for (const WindowSize window : {WindowSize{25, 80}, {25, 100}, {30, 80}, {30, 100}}) {
        SCOPED_TRACE(testing::Message() << window.rows << " x " << window.columns);
        Emulator terminal(window);
        // Filling the window first makes any cell that paint_all fails to cover or clear show up
        // as #.
        terminal.feed(std::string(window.rows * window.columns, '#'));
        terminal.feed(paint_all(picture, window));
        EXPECT_FALSE(terminal.contains("#"));
        terminal.feed(leave_below(picture.screen, window));
        EXPECT_EQ(terminal.row(0), full_row);
        EXPECT_EQ(terminal.row(24), full_row);

        terminal.feed("message");
        // With 25 rows the message needs a scroll: it lands in row 24 and the picture's last row
        // moves to 23. With 30 rows it goes to row 25 and nothing moves.
        const int row = std::min(SCREEN_ROWS, window.rows - 1);
        EXPECT_EQ(terminal.row(row - 1), full_row);
        EXPECT_EQ(terminal.row(row), "message");
        EXPECT_EQ(terminal.attribute({row, 0}), std::nullopt);
    }
}

}  // namespace
}  // namespace platform
