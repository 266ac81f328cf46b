// The converter's few routines for screen, keyboard and speaker. Rows and columns count from 0.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

namespace windconv {

inline constexpr platform::Attribute PLAIN = platform::LIGHT_GREY_ON_BLACK;
inline constexpr platform::Attribute INVERSE = 112;  ///< black on light grey
inline constexpr platform::Attribute ALARM = 142;    ///< blinking yellow on black

class Display {
public:
    explicit Display(platform::Console& console) : console_(console) {}

    void CLRSCR();

    /// Leaves the cursor one column past the column after the text.
    void PUTSTR(std::string_view text, platform::Position position, platform::Attribute attribute);

    /// Blanks the row from `position` to its end.
    void erase(platform::Position position);

    /// Shows the text and waits for a key. False for Esc, with which the user ends the program.
    [[nodiscard]] bool WAIT(std::string_view text, platform::Position position);

    void BELL();

    /// Shows one line at the cursor, and moves the cursor to the start of the next row.
    void write_message(std::string_view text);

    /// Reads a line, echoed from the cursor on in the colours that the cells have, as far as the row goes.
    /// Backspace takes back a character and Esc all of them.
    std::string read_line();

private:
    void put_character(char character);

    platform::Console& console_;
};

}  // namespace windconv
