// The terminal device on standard input and output: its modes, its signals and its bytes.
// Programs use `Terminal`, not this.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/painter.h"

namespace platform::tty {

/// Whether standard input and output are both a terminal.
bool is_present();

WindowSize window_size();

/// Has every key delivered at once and without echo, Ctrl-C and Ctrl-Z too, and sees to it that a signal
/// gives the terminal back before it ends or stops the process. Keys that are waiting stay.
/// Throws ConsoleError when there is no terminal.
void take();

/// What must be written when the terminal is given back by a signal. Forgotten by `give_back`.
void set_last_words(std::string_view bytes);

/// Undoes `take`, if there is anything to undo.
void give_back();

/// Whether the window was resized, or the process stopped and continued, since the last call.
bool was_disturbed();

/// Failure goes unreported: a terminal that has gone is noticed at the next read.
void write(std::string_view bytes);

enum class Wait { byte_ready, timed_out, disturbed };

/// Without a limit it waits for as long as it takes.
Wait wait_for_byte(std::optional<std::chrono::milliseconds> limit);

/// Throws ConsoleError when input has ended.
char read_byte();

/// What the terminal does for Ctrl-C and Ctrl-Z: ends, or stops, this program and those that wait for it.
void interrupt_job();
void suspend_job();

/// Runs `action`, which waits for other programs, and then puts the modes back as they were, which a program
/// that was killed could not. A signal that would end this program meanwhile ends those first, if it leads
/// their job: left behind, they would fight the shell for the terminal.
void lend(const std::function<void()>& action);

}  // namespace platform::tty
