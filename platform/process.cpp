#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

#include "platform/paths.h"
#include "platform/tty.h"

namespace platform {
namespace {

constexpr std::string_view USUAL_PATH = "/usr/local/bin:/usr/bin:/bin";

std::vector<std::string> child_environment() {
    std::vector<std::string> environment = {"PATH=" + command_search_path()};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!std::string_view(*entry).starts_with("PATH=")) {
            environment.emplace_back(*entry);
        }
    }
    return environment;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> pointers(texts.size() + 1, nullptr);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        pointers[i] = texts[i].data();
    }
    return pointers;
}

/// How a child is started as a job.
enum class Group {
    same,        ///< this program's
    own,         ///< a new one
    foreground,  ///< a new one, the terminal's foreground
};

/// What the child needs between fork and exec, made beforehand: there it may only make system calls.
struct Launch {
    std::vector<char*> argv;
    std::vector<char*> envp;
    std::optional<int> input;
    Group group = Group::same;
    pid_t parent = 0;
    sigset_t usual_mask{};
    int report = -1;  ///< where the child writes the errno of an exec that failed
};

constexpr int CANNOT_EXECUTE = 127;

/// As a program started now would find it.
bool is_ignored(int signal) {
    struct sigaction action {};
    ::sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_IGN;
}

/// A hangup, or else a request to terminate, lets the child give the terminal back before it ends. A child
/// that ignores both, as it may have inherited from here (nohup ignores hangups), is killed.
int parent_death_signal() {
    for (const int signal : {SIGHUP, SIGTERM}) {
        if (!is_ignored(signal)) {
            return signal;
        }
    }
    return SIGKILL;
}

/// A signal that comes before the exec ends the child as it would end the program, not in this
/// program's handlers.
void forget_handlers() {
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction action {};
        if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN &&
            action.sa_handler != SIG_DFL) {
            action.sa_handler = SIG_DFL;
            action.sa_flags = 0;
            ::sigaction(signal, &action, nullptr);
        }
    }
}

/// In the child, with every signal held: the terminal can be taken from the background.
[[noreturn]] void become(const Launch& launch) {
    forget_handlers();
    if (launch.group != Group::same) {
        ::setpgid(0, 0);
    }
    if (launch.group == Group::foreground) {
        ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
    }
    ::prctl(PR_SET_PDEATHSIG, parent_death_signal());
    if (::getppid() != launch.parent) {
        ::_exit(CANNOT_EXECUTE);  // this program is already gone
    }
    if (launch.input) {
        ::dup2(*launch.input, STDIN_FILENO);
        const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(nothing, STDOUT_FILENO);
        ::dup2(nothing, STDERR_FILENO);
    }
    ::sigprocmask(SIG_SETMASK, &launch.usual_mask, nullptr);
    ::execvpe(launch.argv[0], launch.argv.data(), launch.envp.data());
    const int error = errno;
    [[maybe_unused]] const ssize_t told = ::write(launch.report, &error, sizeof error);
    ::_exit(CANNOT_EXECUTE);
}

/// Whether the child has come as far as the exec; it tells no more than that on `report`.
bool has_executed(pid_t process, int report) {
    int error = 0;
    ssize_t count = 0;
    do {
        count = ::read(report, &error, sizeof error);
    } while (count < 0 && errno == EINTR);
    if (count != 0) {
        ::waitpid(process, nullptr, 0);
        return false;
    }
    return true;
}

std::optional<pid_t> start(std::vector<std::string> arguments, std::optional<int> input, Group group) {
    std::vector<std::string> environment = child_environment();
    Launch launch{.argv = pointers_to(arguments),
                  .envp = pointers_to(environment),
                  .input = input,
                  .group = group,
                  .parent = ::getpid()};
    std::array<int, 2> report{};
    if (::pipe2(report.data(), O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    launch.report = report[1];
    std::fflush(stdout);  // what the program has printed comes first
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_SETMASK, &all, &launch.usual_mask);
    const pid_t process = ::fork();
    if (process == 0) {
        become(launch);
    }
    ::sigprocmask(SIG_SETMASK, &launch.usual_mask, nullptr);
    ::close(report[1]);
    const bool started = process > 0 && has_executed(process, report[0]);
    ::close(report[0]);
    return started ? std::optional(process) : std::nullopt;
}

bool ends_well(pid_t process) {
    int status = 0;
    while (::waitpid(process, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return status == 0;
}

/// Closes the file when it goes.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() { close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int get() const { return descriptor_; }
    void close() {
        if (descriptor_ >= 0) {
            ::close(std::exchange(descriptor_, -1));
        }
    }

private:
    int descriptor_;
};

/// While it lives, a reader that has gone is a failed write, not the end of this process.
class IgnoredBrokenPipe {
public:
    IgnoredBrokenPipe() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &usual_);
    }
    ~IgnoredBrokenPipe() { ::sigaction(SIGPIPE, &usual_, nullptr); }
    IgnoredBrokenPipe(const IgnoredBrokenPipe&) = delete;
    IgnoredBrokenPipe& operator=(const IgnoredBrokenPipe&) = delete;

private:
    struct sigaction usual_ {};
};

/// Writes what the pipe takes now. Tells whether there is more to write, and may be.
bool write_some(int pipe, std::string_view& bytes) {
    const ssize_t count = ::write(pipe, bytes.data(), bytes.size());
    if (count >= 0) {
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return !bytes.empty() && (count >= 0 || errno == EAGAIN || errno == EINTR);
}

/// Feeds `bytes` to the child through `pipe`, which it then closes, and waits for the child to end.
/// Meanwhile `on_input`, when given, is called whenever standard input has something to read: the child
/// may take its time, and the user must not have to wait to end or stop the program. Tells whether the
/// child took all of its input and ended well.
bool feed_and_wait(pid_t process, OpenFile& pipe, std::string_view bytes,
                   const std::function<void()>& on_input) {
    const IgnoredBrokenPipe ignored;
    // Where the system cannot tell when the child ends, it is waited for once the input is written.
    const OpenFile ended(static_cast<int>(::syscall(SYS_pidfd_open, process, 0)));
    if (pipe.get() >= 0) {
        ::fcntl(pipe.get(), F_SETFL, O_NONBLOCK);
    }
    while (ended.get() >= 0 || pipe.get() >= 0) {
        std::array<pollfd, 3> files = {
            {{ended.get(), POLLIN, 0}, {pipe.get(), POLLOUT, 0}, {on_input ? STDIN_FILENO : -1, POLLIN, 0}}};
        if (::poll(files.data(), files.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (files[2].revents != 0) {
            on_input();
        }
        if (files[1].revents != 0 && !write_some(pipe.get(), bytes)) {
            pipe.close();
        }
        if (files[0].revents != 0) {
            break;
        }
    }
    return ends_well(process) && bytes.empty();
}

}  // namespace

std::string command_search_path() {
    std::string root = start_directory();
    if (root.find(':') != std::string::npos) {
        // PATH has no way to quote a colon, but the way there from the current directory holds none.
        std::error_code ignored;
        root = std::filesystem::relative(root, ignored).string();
    }
    const char* path = std::getenv("PATH");
    return root.append(":").append(path != nullptr ? path : USUAL_PATH);
}

ChildResult run_child(const Child& child) {
    std::optional<pid_t> process;
    std::array<int, 2> ends = {-1, -1};
    if (!child.input) {
        process = start(child.arguments, std::nullopt, Group::same);
    } else if (::pipe2(ends.data(), O_CLOEXEC) == 0) {
        process = start(child.arguments, ends[0], Group::same);
        ::close(ends[0]);
    }
    OpenFile pipe(ends[1]);
    if (!process) {
        return ChildResult::not_started;
    }
    return feed_and_wait(*process, pipe, child.input.value_or(""), child.on_input) ? ChildResult::succeeded
                                                                                   : ChildResult::failed;
}

std::optional<int> run_job(std::vector<std::string> arguments) {
    return tty::run_job([&](bool in_foreground) {
        return start(arguments, std::nullopt, in_foreground ? Group::foreground : Group::own);
    });
}

}  // namespace platform
