#include "platform/tty.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/console.h"

namespace platform::tty {
namespace {

/// Those that end or stop a process, and after them the two that only call for a fresh picture.
constexpr std::array SIGNALS = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGABRT, SIGBUS,
                                SIGFPE,  SIGSEGV, SIGPIPE, SIGALRM, SIGTERM, SIGUSR1,
                                SIGUSR2, SIGXCPU, SIGTSTP, SIGCONT, SIGWINCH};

/// Those with which a user or the system asks a program to end.
constexpr std::array REQUESTS_TO_END = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

constexpr std::size_t MAX_LAST_WORDS = 128;

/// A signal handler can reach only what is global. It is changed only while the signals are held.
struct {
    volatile std::sig_atomic_t taken = 0;
    volatile std::sig_atomic_t disturbed = 0;
    volatile std::sig_atomic_t signal_put_off = 0;
    volatile std::sig_atomic_t job = 0;  ///< the process group of the job waited for, while there is one
    termios usual_modes{};
    termios key_modes{};
    std::array<struct sigaction, SIGNALS.size()> usual_actions{};
    std::array<char, MAX_LAST_WORDS> last_words{};
    std::size_t last_words_length = 0;
} state;

sigset_t signal_set() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : SIGNALS) {
        sigaddset(&set, signal);
    }
    return set;
}

/// While it lives, the signals wait.
class HeldSignals {
public:
    HeldSignals() {
        const sigset_t held = signal_set();
        ::sigprocmask(SIG_BLOCK, &held, &usual_mask_);
    }
    ~HeldSignals() { ::sigprocmask(SIG_SETMASK, &usual_mask_, nullptr); }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

    const sigset_t& usual_mask() const { return usual_mask_; }

private:
    sigset_t usual_mask_{};
};

bool is_request_to_end(int signal) {
    return std::find(REQUESTS_TO_END.begin(), REQUESTS_TO_END.end(), signal) != REQUESTS_TO_END.end();
}

/// A request to end a program that leads its job ends the job, as the terminal's own requests do. What the
/// program started, such as a print, must not outlive it: the program that waited for the job, and would
/// have ended the rest of it, may be gone, and the request may be its parent-death signal.
void end_with(int signal) {
    if (is_request_to_end(signal) && ::getpgrp() == ::getpid()) {
        ::kill(0, signal);
    } else {
        ::raise(signal);
    }
}

/// Runs `change` with the signal that stops a job in the background for changing the terminal held. So the
/// change is made from the background too, also when the program's job has been orphaned, where the
/// terminal would refuse it.
template <typename Change>
void from_anywhere(const Change& change) {
    sigset_t stop_for_output;
    sigemptyset(&stop_for_output);
    sigaddset(&stop_for_output, SIGTTOU);
    sigset_t usual_mask;
    ::sigprocmask(SIG_BLOCK, &stop_for_output, &usual_mask);
    change();
    ::sigprocmask(SIG_SETMASK, &usual_mask, nullptr);
}

void on_signal(int signal) {
    const int interrupted_errno = errno;
    state.disturbed = 1;
    if (signal != SIGCONT && signal != SIGWINCH) {
        from_anywhere([] { write({state.last_words.data(), state.last_words_length}); });
        give_back();
        end_with(signal);  // takes its usual course when this handler returns
    }
    errno = interrupted_errno;
}

/// The handler while a job runs.
void pass_on_to_job(int signal) {
    if (state.signal_put_off == 0) {
        state.signal_put_off = signal;
        if (state.job != 0) {
            ::kill(-state.job, signal);
        }
    }
}

template <std::size_t COUNT>
using Actions = std::array<struct sigaction, COUNT>;

/// Gives the actions that were in force. A signal that is ignored stays so.
template <std::size_t COUNT>
Actions<COUNT> catch_signals(const std::array<int, COUNT>& signals, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_mask = signal_set();
    action.sa_flags = SA_RESTART;
    Actions<COUNT> usual{};
    for (std::size_t i = 0; i < COUNT; ++i) {
        ::sigaction(signals[i], nullptr, &usual[i]);
        if (usual[i].sa_handler != SIG_IGN) {
            ::sigaction(signals[i], &action, nullptr);
        }
    }
    return usual;
}

template <std::size_t COUNT>
void restore_signals(const std::array<int, COUNT>& signals, const Actions<COUNT>& usual) {
    for (std::size_t i = 0; i < COUNT; ++i) {
        ::sigaction(signals[i], &usual[i], nullptr);
    }
}

/// While it lives, a request to end goes to the job, and takes its course here only afterwards.
class PutOffEnd {
public:
    PutOffEnd() : usual_actions_(catch_signals(REQUESTS_TO_END, pass_on_to_job)) {}
    ~PutOffEnd() {
        restore_signals(REQUESTS_TO_END, usual_actions_);
        if (const int signal = state.signal_put_off; signal != 0) {
            state.signal_put_off = 0;
            ::raise(signal);
        }
    }
    PutOffEnd(const PutOffEnd&) = delete;
    PutOffEnd& operator=(const PutOffEnd&) = delete;

private:
    Actions<REQUESTS_TO_END.size()> usual_actions_;
};

void set_key_modes() {
    termios modes = state.usual_modes;
    modes.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
    modes.c_lflag &= ~(ICANON | ECHO | ECHONL | IEXTEN);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    // As signals, these two would reach the programs that wait for this one at the same moment, and the
    // shell could have its prompt up before the terminal was given back. Ctrl-\ stays, for emergencies.
    modes.c_cc[VINTR] = _POSIX_VDISABLE;
    modes.c_cc[VSUSP] = _POSIX_VDISABLE;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    state.key_modes = modes;
}

bool is_foreground_job() {
    return ::tcgetpgrp(STDIN_FILENO) == ::getpgrp();
}

void signal_job(int signal) {
    ::kill(is_foreground_job() ? 0 : ::getpid(), signal);
}

/// Tells the handler where to pass a request to end; 0 for nowhere. One that came before goes there now.
void watch_job(pid_t group) {
    const HeldSignals held;
    state.job = group;
    if (group != 0 && state.signal_put_off != 0) {
        ::kill(-group, state.signal_put_off);
    }
}

/// Makes the process group the terminal's foreground, from the background too.
void give_terminal_to(pid_t group) {
    from_anywhere([group] { ::tcsetpgrp(STDIN_FILENO, group); });
}

/// Whether the terminal is still in the modes in which this program reads keys. Once a shell has had it
/// again, it may have set modes of its own, which are then its to restore.
bool has_key_modes() {
    termios now{};
    return ::tcgetattr(STDIN_FILENO, &now) == 0 && now.c_iflag == state.key_modes.c_iflag &&
           now.c_lflag == state.key_modes.c_lflag &&
           std::equal(std::begin(now.c_cc), std::end(now.c_cc), std::begin(state.key_modes.c_cc));
}

/// Ends any sequence that a program was killed in the middle of.
constexpr std::string_view CANCEL = "\x18";

/// Whether a program of the job, killed, has left the terminal in the modes in which it reads keys.
bool was_left_taken(const termios& modes) {
    termios left{};
    return ::tcgetattr(STDIN_FILENO, &left) == 0 && ((left.c_lflag ^ modes.c_lflag) & (ICANON | ECHO)) != 0;
}

/// Waits until the leader has ended or stopped, and gives its status. Nothing of a job outlives its
/// leader: the rest is killed before the leader is laid to rest, so that its process group cannot be
/// another's by then.
int wait_for_leader(pid_t leader) {
    constexpr int FAILED = EXIT_FAILURE << 8;  // the status of an exit with EXIT_FAILURE
    siginfo_t info{};
    while (::waitid(P_PID, leader, &info, WEXITED | WSTOPPED | WNOWAIT) < 0) {
        if (errno != EINTR) {
            return FAILED;
        }
    }
    if (info.si_code != CLD_STOPPED) {
        ::kill(-leader, SIGKILL);
    }
    int status = 0;
    while (::waitpid(leader, &status, WUNTRACED) < 0) {
        if (errno != EINTR) {
            return FAILED;
        }
    }
    return status;
}

/// Gives the status with which the job's leader ended. When the job stops, this program's job stops too, as
/// if the user had stopped them together; when that is continued, so is the job, in the foreground if this
/// program is, which `in_foreground` then tells.
int wait_for_job(pid_t leader, bool& in_foreground) {
    for (;;) {
        const int status = wait_for_leader(leader);
        if (!WIFSTOPPED(status)) {
            return status;
        }
        if (in_foreground) {
            give_terminal_to(::getpgrp());
        }
        signal_job(SIGTSTP);
        in_foreground = is_foreground_job();
        if (in_foreground) {
            give_terminal_to(leader);
        }
        ::kill(-leader, SIGCONT);
    }
}

}  // namespace

bool is_present() {
    return ::isatty(STDIN_FILENO) != 0 && ::isatty(STDOUT_FILENO) != 0;
}

WindowSize window_size() {
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
        return {};  // a serial line does not know; it is taken to fit
    }
    return {size.ws_row, size.ws_col};
}

void take() {
    if (state.taken != 0) {
        return;
    }
    // A job in the background is stopped here, before it can mistake the shell's modes for the usual ones.
    ::tcdrain(STDIN_FILENO);
    const HeldSignals held;
    if (!is_present() || ::tcgetattr(STDIN_FILENO, &state.usual_modes) != 0) {
        throw ConsoleError("this program needs a terminal");
    }
    state.usual_actions = catch_signals(SIGNALS, on_signal);
    set_key_modes();
    state.taken = 1;
}

void set_last_words(std::string_view bytes) {
    const HeldSignals held;
    state.last_words_length = bytes.copy(state.last_words.data(), state.last_words.size());
}

void give_back() {
    const HeldSignals held;
    if (state.taken == 0) {
        return;
    }
    // A shell takes the terminal back when the program that it waited for ends, and that may be before a
    // signal has reached this one: the program that it waited for was the one that started this.
    if (is_foreground_job() || has_key_modes()) {
        from_anywhere([] { ::tcsetattr(STDIN_FILENO, TCSANOW, &state.usual_modes); });
    }
    restore_signals(SIGNALS, state.usual_actions);
    state.last_words_length = 0;
    state.taken = 0;
}

bool was_disturbed() {
    const HeldSignals held;
    if (state.disturbed == 0) {
        return false;
    }
    state.disturbed = 0;
    if (state.taken != 0) {
        set_key_modes();  // SIGSTOP cannot be caught, and the shell has had the terminal since
    }
    return true;
}

void write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(count);
        } else if (errno == EAGAIN) {
            pollfd output{STDOUT_FILENO, POLLOUT, 0};
            ::poll(&output, 1, -1);
        } else if (errno != EINTR) {
            return;
        }
    }
}

Wait wait_for_byte(std::optional<std::chrono::milliseconds> limit) {
    // Held until the wait has begun, so that no signal slips in between the test and the wait.
    const HeldSignals held;
    if (state.disturbed != 0) {
        return Wait::disturbed;
    }
    const std::chrono::nanoseconds time = limit.value_or(std::chrono::milliseconds::zero());
    const timespec timeout{time.count() / std::nano::den, time.count() % std::nano::den};
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = ::ppoll(&input, 1, limit ? &timeout : nullptr, &held.usual_mask());
    if (ready < 0 && errno == EINTR) {
        return Wait::disturbed;
    }
    return ready == 0 ? Wait::timed_out : Wait::byte_ready;
}

char read_byte() {
    char byte = 0;
    if (::read(STDIN_FILENO, &byte, 1) != 1) {
        throw ConsoleError("the terminal was closed");
    }
    return byte;
}

void interrupt_job() {
    signal_job(SIGINT);
}

void suspend_job() {
    signal_job(SIGTSTP);
}

std::optional<int> run_job(const std::function<std::optional<pid_t>(bool)>& start) {
    const PutOffEnd put_off_end;
    bool in_foreground = is_foreground_job();
    termios modes{};
    const bool has_modes = in_foreground && ::tcgetattr(STDIN_FILENO, &modes) == 0;
    const std::optional<pid_t> leader = start(in_foreground);
    if (!leader) {
        return std::nullopt;
    }
    watch_job(*leader);
    const int status = wait_for_job(*leader, in_foreground);
    watch_job(0);
    if (in_foreground) {
        give_terminal_to(::getpgrp());
    }
    if (has_modes && is_foreground_job()) {
        if (was_left_taken(modes)) {
            // What it would have written last: its picture stays, and the cursor goes below.
            write(std::string(CANCEL).append(END_FRAME).append(leave_at_foot()));
        }
        ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    }
    // The terminal's own keys for these would have reached this program's job as well.
    const bool was_interrupted =
        WIFSIGNALED(status) && (WTERMSIG(status) == SIGINT || WTERMSIG(status) == SIGQUIT);
    if (was_interrupted && state.signal_put_off == 0) {
        signal_job(WTERMSIG(status));
    }
    return status;
}

}  // namespace platform::tty
