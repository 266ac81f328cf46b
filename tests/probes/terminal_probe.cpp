// Uses the real terminal layer as its arguments say, one step each, for the tests on a pseudo-terminal.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/commands.h"
#include "platform/program.h"
#include "platform/terminal.h"

namespace {

using namespace platform;

constexpr Attribute YELLOW_ON_BLUE = 0x1E;
constexpr Attribute WHITE_ON_RED = 0x4F;

/// Until the file exists, requests to end wait, as they do for a program that a busy system has not yet given
/// its turn.
void hold_requests_to_end(const std::string& file) {
    sigset_t requests;
    sigemptyset(&requests);
    for (const int signal : {SIGHUP, SIGTERM}) {
        sigaddset(&requests, signal);
    }
    ::sigprocmask(SIG_BLOCK, &requests, nullptr);
    while (!std::filesystem::exists(file)) {
        ::usleep(10'000);
    }
    ::sigprocmask(SIG_UNBLOCK, &requests, nullptr);
}

/// A full screen of dots, with a title at the top and a box's corner in the last cell.
void fill(Console& console, const std::string& title) {
    console.screen().write({0, 0}, std::string(SCREEN_ROWS * SCREEN_COLUMNS - 1, '.') + '\xBC',
                           YELLOW_ON_BLUE);
    console.screen().write({0, 0}, title, YELLOW_ON_BLUE);
    console.cursor = {3, 5};
}

void take_step(Console& console, const std::string& step, const std::string& text, std::string& keys) {
    const auto note = [&](Key key) {
        keys += std::to_string(key) + ' ';
        return keys;
    };
    if (step == "fill") {
        fill(console, text);
    } else if (step == "box") {
        console.screen().write({10, 30}, text, WHITE_ON_RED);
    } else if (step == "key") {
        console.screen().write({1, 0}, "keys " + note(console.read_key()), YELLOW_ON_BLUE);
    } else if (step == "key_in_place") {
        std::printf("got %s\n", note(console.read_key_in_place()).c_str());
    } else if (step == "poll") {
        while (!console.key_waiting()) {
            console.delay(std::chrono::milliseconds(1));
        }
    } else if (step == "show") {
        console.show();
    } else if (step == "bell") {
        console.bell();
    } else if (step == "say") {
        std::fputs(text.c_str(), stdout);
    } else if (step == "pid") {
        std::ofstream(text) << ::getpid() << '\n';
    } else if (step == "wait") {
        while (!std::filesystem::exists(text)) {
            ::usleep(10'000);  // not the console's delay, which would need a terminal
        }
    } else if (step == "hold") {
        hold_requests_to_end(text);
    } else if (step == "corner") {
        console.cursor = {SCREEN_ROWS - 1, SCREEN_COLUMNS - 1};
    } else if (step == "run") {
        run_command(console, text);
    } else if (step == "print") {
        console.print(text);
    } else {
        throw std::runtime_error(step);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> steps(argv + 1, argv + argc);
    return run_program("probe", [&] {
        const bool is_overlay = steps.at(0) == "overlay";
        Terminal terminal(is_overlay ? Backdrop::kept : Backdrop::replaced);
        std::string keys;
        for (std::size_t i = is_overlay ? 1 : 0; i < steps.size(); ++i) {
            const std::size_t equals = steps[i].find('=');
            take_step(terminal, steps[i].substr(0, equals), steps[i].substr(equals + 1), keys);
        }
        return 0;
    });
}
