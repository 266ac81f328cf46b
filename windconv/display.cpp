/*
 * Puts text on the screen and reads keys through the console, whose cursor is the state that these
 * routines share. Writing to the screen does not move that cursor; a routine that should advance
 * it does so itself, and the next write at the cursor depends on where the last call left it.
 */
#include "windconv/display.h"

#include <chrono>

namespace windconv {
namespace {

namespace key = platform::key;

/// The PC's clock ticks 18.2 times a second.
constexpr std::chrono::milliseconds CLOCK_TICK{55};
constexpr int BELL_TICKS = 4;

bool is_printable(platform::Key key) {
    return key >= ' ' && key <= '~';
}

}  // namespace

void Display::CLRSCR() {
    PUTCUR({0, 0});
    // One write from the top left corner covers the whole screen, running on from row to row.
    PUTVCH(' ', PLAIN, platform::SCREEN_ROWS * platform::SCREEN_COLUMNS);
}

void Display::PUTVCH(char character, platform::Attribute attribute, int count) {
    console_.screen().write(console_.cursor, std::string(count, character), attribute);
}

void Display::PUTSTR(std::string_view text, platform::Position position, platform::Attribute attribute) {
    console_.screen().write(position, text, attribute);
    PUTCUR({position.row, position.column + static_cast<int>(text.size()) + 1});
}

void Display::erase(platform::Position position) {
    PUTCUR(position);
    PUTVCH(' ', PLAIN, platform::SCREEN_COLUMNS - position.column);
}

bool Display::WAIT(std::string_view text, platform::Position position) {
    PUTSTR(text, position, PLAIN);
    return GETKEY() != key::ESC;
}

void Display::SOUND(int ticks) {
    console_.bell();
    console_.delay(ticks * CLOCK_TICK);
}

void Display::BELL() {
    SOUND(BELL_TICKS);
}

void Display::write_message(std::string_view text) {
    console_.screen().write(console_.cursor, text, PLAIN);
    PUTCUR({console_.cursor.row + 1, 0});
    console_.show();
}

std::string Display::read_line() {
    std::string line;
    // A reference to the console's own cursor, so changing it moves the cursor. It stays at the
    // starting column plus line.size(), which is how take_back finds the last character.
    int& column = console_.cursor.column;
    const auto take_back = [&] {
        line.pop_back();
        // Stepping back first puts the blank on the character, not behind it.
        --column;
        put_character(' ');
    };
    for (platform::Key typed = GETKEY(); typed != key::ENTER; typed = GETKEY()) {
        // The last column is kept free for the cursor; characters typed there are ignored.
        if (is_printable(typed) && column + 1 < platform::SCREEN_COLUMNS) {
            line += static_cast<char>(typed);
            put_character(line.back());
            ++column;
        } else if (typed == key::BACKSPACE && !line.empty()) {
            take_back();
        } else if (typed == key::ESC) {
            while (!line.empty()) {
                take_back();
            }
        } else if (typed == key::UNKNOWN) {
            console_.bell();  // or an accented letter would drop out of a name unnoticed
        }
    }
    return line;
}

void Display::put_character(char character) {
    // Taking the cell's own attribute keeps an inverse field inverse, also when a character is
    // taken back.
    PUTVCH(character, console_.screen().at(console_.cursor).attribute, 1);
}

}  // namespace windconv
