// A program on a terminal of its own, used as a person would use it: look, type, look again.
//
//     PseudoTerminal terminal({.program = program_path("HORVIK")});
//     ASSERT_TRUE(terminal.shows("TO BE CONVERTED"));
//     terminal.press("SITE.STR", key::ENTER);
//     ...
//     EXPECT_EQ(terminal.exit_status(), 0);
//     EXPECT_TRUE(terminal.is_restored());
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "tests/support/emulator.h"

struct termios;

namespace test_support {

struct Launch {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    /// Changes to the test's own environment; a name without a value is removed.
    std::map<std::string, std::optional<std::string>> environment;
    std::filesystem::path directory = ".";
    platform::WindowSize size;
};

/// The status of a program that the signal ended, as a shell reports it.
constexpr int killed_by(int signal) {
    return 128 + signal;
}

class PseudoTerminal {
public:
    explicit PseudoTerminal(const Launch& launch);
    /// Kills whatever still runs.
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    /// Types keys and texts, in any mixture, as xterm sends them. A character right after Esc is that
    /// character with Alt, as on any terminal: wait for what the Esc does first.
    template <typename... Steps>
    void press(const Steps&... steps) {
        (send(steps), ...);
    }

    /// These wait until it is so. They fail, with a picture of the screen, when the programs end first
    /// or take far too long. The screen is never looked at in the middle of a frame.
    [[nodiscard]] testing::AssertionResult shows(std::string_view text);
    [[nodiscard]] testing::AssertionResult no_longer_shows(std::string_view text);
    [[nodiscard]] testing::AssertionResult wait_until(const std::function<bool()>& condition);

    /// The screen as the last wait left it.
    const Emulator& screen() const { return emulator_; }
    /// Every byte that the programs have written so far.
    const std::string& output() const { return output_; }

    void resize(platform::WindowSize size);
    /// To the program that was launched, not to its children.
    void send_signal(int signal) const;
    /// As when the user closes the window.
    void close();

    /// Waits until the program and all that it started have ended. Throws when they do not.
    int exit_status();

    termios modes() const;
    /// Whether a shell would find the terminal as it was: modes, cursor and colours.
    testing::AssertionResult is_restored() const;

private:
    void send(std::string_view bytes);
    void send(platform::Key key);
    void receive();
    void feed_whole_frames();
    bool has_ended() const { return lifeline_ == CLOSED && !output_open_; }

    static constexpr int CLOSED = -1;

    Emulator emulator_;
    std::string output_;
    std::size_t bytes_fed_ = 0;
    std::string first_modes_;
    int master_ = CLOSED;
    bool output_open_ = true;
    int lifeline_ = CLOSED;  ///< a pipe that the program and its children hold open for as long as they live
    pid_t process_ = 0;
    std::optional<int> status_;
};

}  // namespace test_support
