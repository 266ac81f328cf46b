// Looking at a screen in tests. Rows and columns count from 1, as on the screens; texts are UTF-8.
//
//     EXPECT_THAT(console.screen(), Shows("FILE ERROR!"));
//     EXPECT_THAT(console.screen(), ShowsAt(5, 10, {"╔══╗",
//                                                   "╚══╝"}));
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/screen.h"

namespace platform {

/// Makes a failed expectation print the screen as the user would see it.
void PrintTo(const Screen& screen, std::ostream* out);

}  // namespace platform

namespace test_support {

using ScreenMatcher = ::testing::Matcher<const platform::Screen&>;

/// The characters of `width` cells.
std::string text_at(const platform::Screen& screen, int row, int column, int width);

/// The text stands somewhere, within one row.
ScreenMatcher Shows(const std::string& text);

/// The picture's rows stand below one another, the first from the given cell on.
ScreenMatcher ShowsAt(int row, int column, const std::vector<std::string>& picture);

/// The text stands from the given cell on, all of it with that attribute (0x1E is yellow on blue).
ScreenMatcher ShowsInColors(int row, int column, const std::string& text, platform::Attribute attribute);

/// Like ShowsAt, for a picture of the cells' foreground or background colours as hexadecimal digits.
ScreenMatcher HasForegrounds(int row, int column, const std::vector<std::string>& picture);
ScreenMatcher HasBackgrounds(int row, int column, const std::vector<std::string>& picture);

}  // namespace test_support
