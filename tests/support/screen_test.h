// The fixture of every test that draws or reads keys through the toolkit.
//
//     console.press(key::DOWN, sees(Shows("Quit")), key::ENTER);
//
// It is all in this header so that the tests of the batch programs need not link the toolkit.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/memory_console.h"
#include "tests/support/screen_picture.h"
#include "toolkit/colors.h"
#include "toolkit/console.h"
#include "toolkit/keyboard.h"

namespace test_support {

/// Gives the toolkit a fresh console in memory, the default colours and no last key. A test fails if
/// it leaves part of its script unplayed.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() {
        toolkit::last_key = 0;
        toolkit::reset_colors();
    }
    ~ScreenTest() override {
        EXPECT_TRUE(console.script_finished()) << "the script was not played to its end";
    }

    const platform::Screen& screen() const { return console.screen(); }

    /// A step of a script: checks the screen while the program waits for the next key, so a key must follow.
    platform::MemoryConsole::Action sees(const ScreenMatcher& matcher, const char* file = __builtin_FILE(),
                                         int line = __builtin_LINE()) const {
        return [this, matcher, file, line] {
            const ::testing::ScopedTrace trace(file, line, "the script looks at the screen");
            EXPECT_THAT(screen(), matcher);
        };
    }

    /// A step of a script: checks where the cursor stands, counting from 1.
    platform::MemoryConsole::Action sees_cursor_at(int row, int column) const {
        return [this, row, column] {
            EXPECT_EQ(console.cursor.row + 1, row);
            EXPECT_EQ(console.cursor.column + 1, column);
        };
    }

    platform::MemoryConsole console;

private:
    toolkit::ConsoleInUse in_use_{console};
};

}  // namespace test_support
