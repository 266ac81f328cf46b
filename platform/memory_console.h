// A console for tests: scripted keys, a clock that does not sleep, and a printer that keeps its jobs.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/console.h"

namespace platform {

class MemoryConsole : public Console {
public:
    /// Something a test does, such as looking at the screen, while the program waits for its next key.
    using Action = std::function<void()>;

    /// Adds to the script: keys, texts to type and actions, in any mixture. A scripted key is pressed
    /// only when the program waits for one, so a flush of the keyboard does not lose it.
    template <typename... Steps>
    void press(const Steps&... steps) {
        (add(steps), ...);
    }
    bool script_finished() const { return script_.empty(); }

    void show() override {}
    void delay(std::chrono::milliseconds time) override;
    /// Throws ConsoleError when the script has run out.
    Key read_key() override;
    bool key_waiting() override { return !typed_ahead.empty(); }
    void bell() override { ++bells; }
    bool printer_ready() override { return printer_is_ready; }
    bool print(std::string_view bytes) override;

    std::deque<Key> typed_ahead;  ///< keys that are waiting already; they come before the script
    int bells = 0;
    std::chrono::milliseconds time_waited{};
    Screen screen_at_last_delay;
    bool printer_is_ready = true;
    bool printer_takes_jobs = true;
    std::vector<std::string> print_jobs;

private:
    void add(Key key) { script_.emplace_back(key); }
    void add(std::string_view text);
    void add(const Action& action) { script_.emplace_back(action); }

    std::deque<std::variant<Key, Action>> script_;
};

}  // namespace platform
