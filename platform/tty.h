// The terminal device on standard input and output: its modes, its signals and its bytes.
// Programs use `Terminal`, not this.
#pragma once

#include <sys/types.h>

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
/// gives the terminal back before it ends or stops the process, also when a shell has taken the terminal
/// back in the meantime. A request to end (SIGHUP, SIGINT, SIGQUIT, SIGTERM) that ends a program leading its
/// own job ends the whole job. Keys that are waiting stay.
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

/// Runs a job of its own, as a shell with job control would, and gives the status with which its leader
/// ended; nothing when it could not be started. `start` starts the leader of a new process group, which is
/// to be the terminal's foreground when it is given true, and gives the leader's process id.
///
/// - Whatever this program's own process group, a request to end it (SIGHUP, SIGINT, SIGQUIT, SIGTERM) goes
///   to the whole job first, and takes its course here only when the job's leader has ended.
/// - When the job stops, this program's job stops too; when that goes on, so does the job.
/// - An interrupt or a quit that ends the job ends this program's job too, as the terminal's keys would.
/// - When the leader has ended, the rest of the job is killed.
/// - The terminal comes back, in the modes that it had, which a program that was killed could not restore;
///   such a program's picture stays, and the cursor goes to a line of its own below it, in usual colours.
std::optional<int> run_job(const std::function<std::optional<pid_t>(bool)>& start);

}  // namespace platform::tty
