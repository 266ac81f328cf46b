#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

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

std::optional<pid_t> start(std::vector<std::string> arguments, std::optional<int> input, Group group) {
    std::vector<std::string> environment = child_environment();
    const std::vector<char*> argv = pointers_to(arguments);
    const std::vector<char*> envp = pointers_to(environment);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (input) {
        ::posix_spawn_file_actions_adddup2(&actions, *input, STDIN_FILENO);
        ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    if (group != Group::same) {
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        ::posix_spawnattr_setpgroup(&attributes, 0);
    }
    if (group == Group::foreground) {
        // In the child, before anything can touch the terminal from the background.
        ::posix_spawn_file_actions_addtcsetpgrp_np(&actions, STDIN_FILENO);
    }
    std::fflush(stdout);  // what the program has printed comes first
    pid_t process = 0;
    const int error = ::posix_spawnp(&process, argv[0], &actions, &attributes, argv.data(), envp.data());
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(process) : std::nullopt;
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

bool write_all(int pipe, std::string_view bytes) {
    // A reader that has gone is a failed write, not the end of this process.
    struct sigaction ignore {};
    struct sigaction usual {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &usual);
    while (!bytes.empty()) {
        const ssize_t count = ::write(pipe, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(count);
        } else if (errno != EINTR) {
            break;
        }
    }
    ::sigaction(SIGPIPE, &usual, nullptr);
    return bytes.empty();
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
    if (child.is_job) {
        const std::optional<int> status = tty::run_job([&](bool in_foreground) {
            return start(child.arguments, std::nullopt, in_foreground ? Group::foreground : Group::own);
        });
        return !status        ? ChildResult::not_started
               : *status == 0 ? ChildResult::succeeded
                              : ChildResult::failed;
    }
    std::optional<pid_t> process;
    bool took_input = true;
    if (!child.input) {
        process = start(child.arguments, std::nullopt, Group::same);
    } else if (std::array<int, 2> ends{}; ::pipe2(ends.data(), O_CLOEXEC) == 0) {
        const auto [read_end, write_end] = ends;
        process = start(child.arguments, read_end, Group::same);
        ::close(read_end);
        took_input = write_all(write_end, *child.input);
        ::close(write_end);
    }
    if (!process) {
        return ChildResult::not_started;
    }
    return ends_well(*process) && took_input ? ChildResult::succeeded : ChildResult::failed;
}

}  // namespace platform
