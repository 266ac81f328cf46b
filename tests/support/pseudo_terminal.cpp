/*
 * Runs a program in a child process on the far side of a pseudo terminal, and reads and types on
 * the near side. Every wait goes through one loop that tries a condition and then takes in new
 * output, which is kept as raw bytes and passed to the emulator frame by frame. The end is known
 * from two signs together: the terminal gives no more output, and nobody holds the write end of a
 * pipe any longer. The exit status is collected after that, and the restored state is then asked
 * for while the master is still open.
 */
#include "tests/support/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace test_support {
namespace {

namespace key = platform::key;

/// Only a test that fails waits this long, so it can allow for a very busy machine.
constexpr std::chrono::seconds PATIENCE{60};
/// How often a condition is tried that does not depend on output, such as one about a file.
constexpr int RETRY_MILLISECONDS = 10;
constexpr int CANNOT_EXECUTE = 127;

// A key without an entry, such as ENTER, is sent as the one byte of its own value. UNKNOWN is
// typed as F12, which has no other entry.
const std::map<platform::Key, std::string_view> XTERM_KEYS = {
    {key::UP, "\033[A"},         {key::DOWN, "\033[B"},      {key::RIGHT, "\033[C"},
    {key::LEFT, "\033[D"},       {key::HOME, "\033[H"},      {key::END, "\033[F"},
    {key::INSERT, "\033[2~"},    {key::DELETE, "\033[3~"},   {key::PAGE_UP, "\033[5~"},
    {key::PAGE_DOWN, "\033[6~"}, {key::F1, "\033OP"},        {key::F2, "\033OQ"},
    {key::F3, "\033OR"},         {key::F4, "\033OS"},        {key::F5, "\033[15~"},
    {key::F6, "\033[17~"},       {key::F7, "\033[18~"},      {key::F8, "\033[19~"},
    {key::F9, "\033[20~"},       {key::F10, "\033[21~"},     {key::ALT_D, "\033d"},
    {key::BACKSPACE, "\x7f"},    {key::UNKNOWN, "\033[24~"},
};

int checked(int result, const char* call) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), call);
    }
    return result;
}

void close_descriptor(int& descriptor) {
    if (descriptor >= 0) {
        ::close(std::exchange(descriptor, -1));
    }
}

std::string describe(const termios& modes) {
    std::string text;
    for (const tcflag_t flags : {modes.c_iflag, modes.c_oflag, modes.c_lflag}) {
        text += std::to_string(flags) + ' ';
    }
    for (const cc_t character : modes.c_cc) {
        text += std::to_string(character) + ':';
    }
    return text;
}

/// In the child: becomes the program, with `terminal` as its controlling terminal.
[[noreturn]] void become(const Launch& launch, int terminal, int lifeline) {
    ::setsid();
    ::ioctl(terminal, TIOCSCTTY, 0);
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        ::dup2(terminal, descriptor);
    }
    ::fcntl(lifeline, F_SETFD, 0);
    // However the tests were started, the program begins as it would from a shell's prompt.
    for (int signal = 1; signal < NSIG; ++signal) {
        std::signal(signal, SIG_DFL);
    }
    ::setenv("TERM", "xterm", 1);
    // Comes after TERM, so a launch can give TERM another value or remove it.
    for (const auto& [name, value] : launch.environment) {
        value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    std::vector<char*> argv = {const_cast<char*>(launch.program.c_str())};
    for (const std::string& argument : launch.arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    if (::chdir(launch.directory.c_str()) == 0) {
        ::execv(argv[0], argv.data());
    }
    // Standard error is the terminal by now, so the reason appears on the emulated screen.
    std::perror(argv[0]);
    ::_exit(CANNOT_EXECUTE);
}

}  // namespace

PseudoTerminal::PseudoTerminal(const Launch& launch) : emulator_(launch.size) {
    // Non-blocking, because send() and receive() rely on getting EAGAIN instead of waiting inside
    // a call.
    master_ = checked(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK), "posix_openpt");
    checked(::unlockpt(master_), "unlockpt");
    const int terminal = checked(::open(::ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC), "open");
    // Size and modes are settled before the fork: the program finds its size at once, and
    // first_modes_ cannot contain anything it changed.
    resize(launch.size);
    first_modes_ = describe(modes());

    std::array<int, 2> ends{};
    // Only the child's side may keep the write end: one left open here would hide the end of the
    // programs for good.
    checked(::pipe2(ends.data(), O_CLOEXEC), "pipe2");
    lifeline_ = ends[0];
    process_ = checked(::fork(), "fork");
    if (process_ == 0) {
        become(launch, terminal, ends[1]);
    }
    ::close(ends[1]);
    ::close(terminal);
}

PseudoTerminal::~PseudoTerminal() {
    if (!status_) {
        ::kill(-process_, SIGKILL);
        ::kill(process_, SIGKILL);  // it may not have its own group yet
        ::waitpid(process_, nullptr, 0);
    }
    close_descriptor(master_);
    close_descriptor(lifeline_);
}

testing::AssertionResult PseudoTerminal::shows(std::string_view text) {
    return wait_until([&] { return emulator_.contains(text); }) << "waited for: " << text;
}

testing::AssertionResult PseudoTerminal::no_longer_shows(std::string_view text) {
    return wait_until([&] { return !emulator_.contains(text); }) << "waited for the end of: " << text;
}

// The condition comes before the check for the end, so the last output is still judged, and a
// condition that already holds reads nothing.
testing::AssertionResult PseudoTerminal::wait_until(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!condition()) {
        if (has_ended() || std::chrono::steady_clock::now() > deadline) {
            return testing::AssertionFailure()
                   << (has_ended() ? "the program has ended" : "time is up") << ", and the screen shows:\n"
                   << emulator_.text();
        }
        receive();
    }
    return testing::AssertionSuccess();
}

void PseudoTerminal::resize(platform::WindowSize size) {
    // Both sizes must agree: the kernel tells the program by SIGWINCH, and what it redraws is
    // later fed to a screen of the same size.
    emulator_.resize(size);
    const winsize window{static_cast<unsigned short>(size.rows), static_cast<unsigned short>(size.columns)};
    checked(::ioctl(master_, TIOCSWINSZ, &window), "ioctl");
}

void PseudoTerminal::send_signal(int signal) const {
    checked(::kill(process_, signal), "kill");
}

void PseudoTerminal::close() {
    // Hangs up the terminal. From here on only the pipe tells when the programs end, and modes()
    // throws.
    close_descriptor(master_);
    output_open_ = false;
}

int PseudoTerminal::exit_status() {
    if (!status_) {
        // Waiting also drains the output, without which a program could block on a full terminal
        // and never exit.
        if (const auto ended = wait_until([this] { return has_ended(); }); !ended) {
            throw std::runtime_error(std::string("a program is still running: ") + ended.message());
        }
        int status = 0;
        checked(::waitpid(process_, &status, 0), "waitpid");
        // Kept, because a process can be waited for only once. A program ended by SIGTERM, which
        // is 15, gives 128 + 15 = 143.
        status_ = WIFSIGNALED(status) ? killed_by(WTERMSIG(status)) : WEXITSTATUS(status);
    }
    return *status_;
}

termios PseudoTerminal::modes() const {
    termios modes{};
    checked(::tcgetattr(master_, &modes), "tcgetattr");
    return modes;
}

testing::AssertionResult PseudoTerminal::is_restored() const {
    if (describe(modes()) != first_modes_) {
        return testing::AssertionFailure()
               << "the modes are " << describe(modes()) << ", not " << first_modes_;
    }
    if (emulator_.cursor_shape() != platform::CursorShape::block) {
        return testing::AssertionFailure() << "the cursor is hidden, or has another shape";
    }
    if (!emulator_.writes_in_default_colours()) {
        return testing::AssertionFailure() << "the program's colours are still selected";
    }
    return testing::AssertionSuccess();
}

void PseudoTerminal::send(std::string_view bytes) {
    // The terminal holds only so much; the program may have to be listened to before it reads on.
    EXPECT_TRUE(wait_until([&] {
        // A full terminal gives -1, which counts as nothing sent; after a partial write the next
        // try offers the rest.
        bytes.remove_prefix(std::max<ssize_t>(::write(master_, bytes.data(), bytes.size()), 0));
        return bytes.empty();
    }));
}

void PseudoTerminal::send(platform::Key key) {
    const auto found = XTERM_KEYS.find(key);
    send(found != XTERM_KEYS.end() ? std::string(found->second) : std::string{static_cast<char>(key)});
}

void PseudoTerminal::receive() {
    // poll skips a negative descriptor and reports nothing for it, so a closed one can stay in the
    // list.
    std::array<pollfd, 2> watched = {{{output_open_ ? master_ : CLOSED, POLLIN}, {lifeline_, POLLIN}}};
    ::poll(watched.data(), watched.size(), RETRY_MILLISECONDS);
    if (watched[0].revents != 0) {
        std::array<char, 4096> buffer{};
        const ssize_t count = ::read(master_, buffer.data(), buffer.size());
        // Linux reports EIO, not 0, once nobody holds the program's side any more; of the errors
        // only EAGAIN keeps the output open.
        output_open_ = count > 0 || (count < 0 && errno == EAGAIN);
        output_.append(buffer.data(), std::max<ssize_t>(count, 0));
        feed_whole_frames();
    }
    // Nothing is ever written to the pipe, so an event means that its last writer is gone.
    if (watched[1].revents != 0) {
        close_descriptor(lifeline_);
    }
}

// Holds back a frame that has begun but not ended; bytes_fed_ stops before it, so the next call
// starts there again. One that never ends stays off the screen, though output() has it.
void PseudoTerminal::feed_whole_frames() {
    std::string_view fresh = std::string_view(output_).substr(bytes_fed_);
    const std::size_t frame = fresh.rfind(platform::BEGIN_FRAME);
    if (frame != std::string_view::npos && fresh.find(platform::END_FRAME, frame) == std::string_view::npos) {
        fresh = fresh.substr(0, frame);
    } else if (const std::size_t escape = fresh.rfind('\033');
               escape != std::string_view::npos && platform::BEGIN_FRAME.starts_with(fresh.substr(escape))) {
        // It may be the start of a frame's first sequence, which then must be recognised whole.
        fresh = fresh.substr(0, escape);
    }
    emulator_.feed(fresh);
    bytes_fed_ += fresh.size();
}

}  // namespace test_support
