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

    void PUTCUR(platform::Position position) { console_.cursor = position; }

    /// Writes the character `count` times from the cursor on, and leaves the cursor where it is.
    void PUTVCH(char character, platform::Attribute attribute, int count);

    /// Leaves the cursor one column past the column after the text.
    void PUTSTR(std::string_view text, platform::Position position, platform::Attribute attribute);

    /// Blanks the row from `position` to its end.
    void erase(platform::Position position);

    platform::Key GETKEY() { return console_.read_key(); }

    /// Shows the text and waits for a key. False for Esc, with which the user ends the program.
    [[nodiscard]] bool WAIT(std::string_view text, platform::Position position);

    /// A tone of so many ticks of the PC's clock. A terminal has only one pitch, its bell's.
    void SOUND(int ticks);
    void BELL();

    /// Shows one line at the cursor, and moves the cursor to the start of the next row.
    void write_message(std::string_view text);

    /// Reads a line, echoed from the cursor on in the colours that the cells have, as far as the row goes.
    /// Backspace takes back a character and Esc all of them. A key that it does not know rings the bell.
    std::string read_line();

private:
    void put_character(char character);

    platform::Console& console_;
};

}  // namespace windconv
