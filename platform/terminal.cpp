#include "platform/terminal.h"

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/printer.h"
#include "platform/tty.h"

namespace platform {
namespace {

constexpr Key CTRL_Z = 26;

/// Unless told otherwise, xterm sends Alt-D as an accented letter. The first sequence saves the user's
/// setting and the second restores it; other terminals need neither, and some would misread them.
constexpr std::string_view ALT_AS_ESCAPE = "\033[?1036s\033[?1036h";
constexpr std::string_view ALT_AS_BEFORE = "\033[?1036r";

std::string only_for_xterm(std::string_view sequence) {
    return std::string(std::getenv("XTERM_VERSION") != nullptr ? sequence : "");
}

void write_frame(const std::string& bytes) {
    if (!bytes.empty()) {
        tty::write(std::string(BEGIN_FRAME).append(bytes).append(END_FRAME));
    }
}

}  // namespace

Terminal::~Terminal() {
    try {
        release();
    } catch (const std::exception&) {
        tty::give_back();
    }
}

bool Terminal::is_present() {
    return tty::is_present();
}

void Terminal::show() {
    write_frame(paint());
}

void Terminal::delay(std::chrono::milliseconds time) {
    show();
    std::this_thread::sleep_for(time);
}

Key Terminal::read_key() {
    for (;;) {
        show();
        const std::optional<Key> key = next_key(true);
        // Nobody should edit a dataset that they cannot see.
        if (key && view_ != View::size_request) {
            return *key;
        }
    }
}

bool Terminal::key_waiting() {
    waiting_key_ = next_key(false);
    if (view_ == View::size_request) {
        waiting_key_.reset();
    }
    return waiting_key_.has_value();
}

void Terminal::release() {
    const bool has_drawn = view_ != View::not_taken || pages.at(shown_page) != shown_.screen;
    if (has_drawn && is_present()) {
        std::string bytes = paint();
        bytes += view_ == View::picture ? leave_below(shown_.screen, window_) : leave_at_foot();
        write_frame(bytes + only_for_xterm(ALT_AS_BEFORE));
    }
    view_ = View::not_taken;
    tty::give_back();
}

Key Terminal::read_key_in_place() {
    release();
    std::optional<Key> key;
    while (!key) {
        key = next_key(true);
    }
    release();
    return *key;
}

void Terminal::bell() {
    if (is_present()) {
        tty::write("\a");
    }
}

bool Terminal::printer_ready() {
    return printer_exists();
}

bool Terminal::print(std::string_view bytes) {
    if (view_ == View::not_taken) {
        return print_job(bytes);  // the terminal's own Ctrl-C and Ctrl-Z act meanwhile
    }
    // The printer may take its time. Meanwhile Ctrl-C and Ctrl-Z act at once, and other keys wait.
    return print_job(bytes, [this] {
        const auto byte = static_cast<Key>(static_cast<unsigned char>(tty::read_byte()));
        if (!acts_on_job(byte)) {
            decoder_.feed(static_cast<char>(byte));
        }
    });
}

void Terminal::take_keyboard() {
    if (tty::was_disturbed() && view_ != View::not_taken) {
        view_ = View::spoiled;
    }
    tty::take();
    std::fflush(stdout);  // what the program has printed comes first
}

/// The output that brings the window up to date.
std::string Terminal::paint() {
    take_keyboard();
    std::string bytes;
    if (view_ == View::not_taken || view_ == View::spoiled) {
        window_ = tty::window_size();
        tty::set_last_words(leave_at_foot() + only_for_xterm(ALT_AS_BEFORE).append(END_FRAME));
        bytes = only_for_xterm(view_ == View::spoiled ? ALT_AS_BEFORE : "") + only_for_xterm(ALT_AS_ESCAPE);
    }

    const Picture picture{pages.at(shown_page), cursor, cursor_shape};
    if (!window_.holds_screen()) {
        bytes += view_ == View::size_request ? "" : paint_size_request(window_);
        view_ = View::size_request;
    } else if (view_ == View::picture || view_ == View::overlay) {
        bytes += paint_changes(shown_, picture);
    } else if (view_ == View::not_taken && backdrop_ == Backdrop::kept) {
        bytes += paint_changes({}, picture);
        view_ = View::overlay;
    } else {
        bytes += paint_all(picture, window_);
        view_ = View::picture;
    }
    shown_ = picture;
    return bytes;
}

/// The next key for the program. Nothing when none is there, or when the window needs painting first.
std::optional<Key> Terminal::next_key(bool may_wait) {
    take_keyboard();
    if (may_wait && view_ == View::spoiled) {
        return std::nullopt;
    }
    const std::optional<Key> key = waiting_key_ ? std::exchange(waiting_key_, {}) : decode_key(may_wait);
    return key && acts_on_job(*key) ? std::nullopt : key;
}

/// Ctrl-C ends the program, and Ctrl-Z stops it, with the programs that wait for it and those it started.
/// Tells whether the key was one of them.
bool Terminal::acts_on_job(Key key) {
    if (key == key::CTRL_BREAK) {
        release();
        tty::interrupt_job();
        throw ConsoleError("interrupted");  // the program was started with the signal ignored
    }
    if (key == CTRL_Z) {
        release();
        tty::suspend_job();
        return true;
    }
    return false;
}

std::optional<Key> Terminal::decode_key(bool may_wait) {
    for (;;) {
        if (const std::optional<Key> key = decoder_.take_key()) {
            return key;
        }
        const auto patience = decoder_.patience();
        switch (tty::wait_for_byte(patience || may_wait ? patience : std::chrono::milliseconds::zero())) {
            case tty::Wait::byte_ready: decoder_.feed(tty::read_byte()); break;
            case tty::Wait::timed_out: return patience ? std::optional(decoder_.give_up()) : std::nullopt;
            case tty::Wait::disturbed: return std::nullopt;
        }
    }
}

}  // namespace platform
