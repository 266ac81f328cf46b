// What the user sits in front of: screen, keyboard, speaker and printer.
#pragma once

#include <array>
#include <chrono>
#include <stdexcept>
#include <string_view>

#include "platform/keys.h"
#include "platform/screen.h"

namespace platform {

inline constexpr int SCREEN_PAGES = 8;

/// The console cannot serve: there is no terminal, or no key will ever come. Only `main` catches it.
class ConsoleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What is drawn becomes visible at the next `read_key`, `delay` or `show`.
class Console {
public:
    virtual ~Console() = default;

    /// The page that programs draw on.
    Screen& screen() { return pages[0]; }
    const Screen& screen() const { return pages[0]; }

    virtual void show() = 0;
    virtual void delay(std::chrono::milliseconds time) = 0;

    /// Waits for a key. Throws ConsoleError when input has ended.
    virtual Key read_key() = 0;
    virtual bool key_waiting() = 0;

    /// Shows what is drawn and leaves it there. Standard output and other programs go on below it,
    /// until the console is used again.
    virtual void release() { show(); }
    /// Waits for a key without drawing, so that a message on standard output stays in view.
    virtual Key read_key_in_place() { return read_key(); }

    /// One chirp or tone of the speaker.
    virtual void bell() = 0;

    virtual bool printer_ready() = 0;
    /// Prints `bytes` as one job, and tells whether the printer took it.
    virtual bool print(std::string_view bytes) = 0;

    std::array<Screen, SCREEN_PAGES> pages;
    int shown_page = 0;
    Position cursor;  ///< invisible when it is not on the screen
    CursorShape cursor_shape = CursorShape::underline;
    Attribute text_attribute = LIGHT_GREY_ON_BLACK;  ///< for texts that are written without one of their own
};

}  // namespace platform
