// The console on a real terminal. A `main` constructs one inside `run_program`.
//
// The terminal is taken at first use and given back by `release`, by the destructor, or by a signal.
// What was drawn stays on the screen, and keys that were not asked for stay for the next program.
// Ctrl-C ends the program, and the programs that wait for it, when it next looks for a key or while it
// prints.
#pragma once

#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/painter.h"

namespace platform {

/// What becomes of the text that the terminal shows when a program begins to draw.
enum class Backdrop {
    replaced,
    kept,  ///< for a program without a screen of its own: its boxes appear over what others have left
};

class Terminal : public Console {
public:
    explicit Terminal(Backdrop backdrop = Backdrop::replaced) : backdrop_(backdrop) {}
    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    /// Whether there is a terminal. Without one, showing and reading throw ConsoleError.
    static bool is_present();

    void show() override;
    void delay(std::chrono::milliseconds time) override;
    Key read_key() override;
    bool key_waiting() override;
    void release() final;
    Key read_key_in_place() override;
    void bell() override;
    bool printer_ready() override;
    bool print(std::string_view bytes) override;

private:
    /// What the window shows.
    enum class View {
        not_taken,
        overlay,  ///< other programs' text, under the cells that we have changed
        picture,
        size_request,
        spoiled,  ///< by a resize or while the program was stopped
    };

    void take_keyboard();
    std::string paint();
    std::optional<Key> next_key(bool may_wait);
    bool acts_on_job(Key key);
    std::optional<Key> decode_key(bool may_wait);

    Backdrop backdrop_;
    View view_ = View::not_taken;
    Picture shown_;
    WindowSize window_;
    KeyDecoder decoder_;
    std::optional<Key> waiting_key_;
};

}  // namespace platform
