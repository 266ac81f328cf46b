#include "windconv/display.h"

#include <chrono>

namespace windconv {
namespace {

namespace key = platform::key;

/// Four ticks of the PC's clock, which ticks 18.2 times a second.
constexpr std::chrono::milliseconds BELL_DURATION{220};

bool is_printable(platform::Key key) {
    return key >= ' ' && key <= '~';
}

}  // namespace

void Display::CLRSCR() {
    console_.screen() = platform::Screen();
    console_.cursor = {0, 0};
}

void Display::PUTSTR(std::string_view text, platform::Position position, platform::Attribute attribute) {
    console_.screen().write(position, text, attribute);
    console_.cursor = {position.row, position.column + static_cast<int>(text.size()) + 1};
}

void Display::erase(platform::Position position) {
    console_.screen().write(position, std::string(platform::SCREEN_COLUMNS - position.column, ' '), PLAIN);
}

bool Display::WAIT(std::string_view text, platform::Position position) {
    PUTSTR(text, position, PLAIN);
    return console_.read_key() != key::ESC;
}

void Display::BELL() {
    console_.bell();
    console_.delay(BELL_DURATION);
}

void Display::write_message(std::string_view text) {
    console_.screen().write(console_.cursor, text, PLAIN);
    console_.cursor = {console_.cursor.row + 1, 0};
    console_.show();
}

std::string Display::read_line() {
    std::string line;
    int& column = console_.cursor.column;
    const auto take_back = [&] {
        line.pop_back();
        --column;
        put_character(' ');
    };
    for (platform::Key typed = console_.read_key(); typed != key::ENTER; typed = console_.read_key()) {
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
        }
    }
    return line;
}

void Display::put_character(char character) {
    platform::Screen& screen = console_.screen();
    screen.put(console_.cursor, {character, screen.at(console_.cursor).attribute});
}

}  // namespace windconv
