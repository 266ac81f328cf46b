#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/ascii.h"
#include "platform/paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int NOT_OPEN = -1;
constexpr char CTRL_Z = '\x1a';
constexpr mode_t NEW_FILE_MODE = 0666;  // less the user's umask

/// Takes one step: `call` is a system call, which gives a negative result when it fails.
template <typename Call>
auto take_step(FileStep step, std::string_view name, Call call) {
    const auto attempt = [&] {
        if (const std::optional<int> fault = FileFault::error_for(step, name)) {
            errno = *fault;
            return static_cast<decltype(call())>(-1);
        }
        return call();
    };
    auto result = attempt();
    while (result < 0 && errno == EINTR && step != FileStep::close) {
        result = attempt();
    }
    if (result < 0) {
        throw FileError(step, name, errno);
    }
    return result;
}

void close_descriptor(int& descriptor, std::string_view name) {
    take_step(FileStep::close, name, [&] { return ::close(std::exchange(descriptor, NOT_OPEN)); });
}

void abandon_descriptor(int descriptor) {
    if (descriptor != NOT_OPEN) {
        ::close(descriptor);
    }
}

WriteReach& write_reach() {
    static WriteReach reach = WriteReach::root;
    return reach;
}

fs::path canonical_or_same(const fs::path& path) {
    std::error_code error;
    fs::path canonical = fs::canonical(path, error);
    return error ? path : canonical;
}

fs::path directory_of(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool lies_below(const fs::path& file, const fs::path& directory) {
    const fs::path relative = file.lexically_relative(directory);
    return !relative.empty() && *relative.begin() != "..";
}

/// Whether a link at `path` may be followed to `target`, which exists.
bool may_follow(const fs::path& path, const fs::path& target) {
    if (write_reach() == WriteReach::anywhere) {
        return true;
    }
    struct stat status {};
    const bool is_device =
        ::stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
    return !is_device && (lies_below(target, canonical_or_same(start_directory())) ||
                          lies_below(target, canonical_or_same(directory_of(path))));
}

/// The file that a replacement of `name` writes: the one that a link leads to, so that the link is kept,
/// unless the link may not be followed there. Then the link itself is replaced.
fs::path destination(std::string_view name) {
    const fs::path path = host_path(name);
    std::error_code error;
    fs::path target = fs::canonical(path, error);
    return !error && may_follow(path, target) ? target : path;
}

/// Linux gives no process a higher number.
constexpr long MAX_PROCESS_ID = 4194304;
constexpr std::size_t MAX_EXTENSION_LENGTH = 3;

/// The name under which a process writes a new file before it takes the old one's place. The leading dot
/// keeps it out of every listing.
std::string beside_name(const std::string& file_name, pid_t process) {
    return "." + file_name + "." + std::to_string(process);
}

/// Whether DOS could give a file that name: a stem and perhaps an extension.
bool is_dos_file_name(std::string_view name) {
    const std::size_t dot = name.find('.');
    const std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot + 1);
    return is_dos_stem(name.substr(0, dot)) &&
           (dot == std::string_view::npos ||
            (is_dos_stem(extension) && extension.size() <= MAX_EXTENSION_LENGTH));
}

/// The process that would have left a file of that name beside `file_name`, if the name has that form.
/// Any file name will do when none is given but the name is one that DOS could give.
std::optional<pid_t> leaver(std::string_view name, std::optional<std::string_view> file_name) {
    const std::size_t dot = name.rfind('.');
    if (!name.starts_with('.') || dot == 0 || dot + 1 == name.size() || name[dot + 1] == '0') {
        return std::nullopt;
    }
    long process = 0;
    for (const char digit : name.substr(dot + 1)) {
        if (!is_digit(digit) || (process = process * 10 + (digit - '0')) > MAX_PROCESS_ID) {
            return std::nullopt;
        }
    }
    const std::string_view left = name.substr(1, dot - 1);
    if (file_name ? left != *file_name : !is_dos_file_name(left)) {
        return std::nullopt;
    }
    return static_cast<pid_t>(process);
}

/// Removes from the directory what a replacement by a process that no longer runs has left: beside
/// `file_name`, or beside any file with a name that DOS could give.
void remove_leftovers_in(const fs::path& directory, std::optional<std::string_view> file_name) {
    std::error_code error;
    for (fs::directory_iterator entry(directory, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::optional<pid_t> process = leaver(entry->path().filename().string(), file_name);
        const bool is_file = entry->symlink_status(error).type() == fs::file_type::regular;
        if (process && is_file && ::kill(*process, 0) != 0 && errno == ESRCH) {
            ::unlink(entry->path().c_str());
        }
    }
}

/// A new file beside an old one. Unless it is committed it disappears, and the old one stays.
class Replacement {
public:
    Replacement(std::string_view name, LinkUse links)
        : name_(name), target_(links == LinkUse::follow ? destination(name) : fs::path(host_path(name))) {
        struct stat old {};
        const bool has_old = ::lstat(target_.c_str(), &old) == 0 && !S_ISLNK(old.st_mode);
        if (has_old && !S_ISREG(old.st_mode) &&
            (S_ISDIR(old.st_mode) || write_reach() == WriteReach::anywhere)) {
            // A device is written to, never replaced; a directory fails here.
            descriptor_ = open(target_, O_NONBLOCK);
            return;
        }
        const bool keeps_mode = has_old && S_ISREG(old.st_mode);
        if (keeps_mode) {
            // Renaming would override a write protection, which is the user's to lift.
            take_step(FileStep::open, name_, [&] { return ::access(target_.c_str(), W_OK); });
        }
        const std::string file_name = target_.filename().string();
        remove_leftovers_in(directory_of(target_), file_name);
        fs::path beside = target_;
        beside.replace_filename(beside_name(file_name, ::getpid()));
        ::unlink(beside.c_str());
        descriptor_ = open(beside, O_CREAT | O_EXCL);
        beside_ = std::move(beside);
        if (keeps_mode) {
            ::fchmod(descriptor_, old.st_mode & ACCESSPERMS);  // not every file system has modes
        }
    }

    ~Replacement() {
        abandon_descriptor(descriptor_);
        if (!beside_.empty()) {
            ::unlink(beside_.c_str());
        }
    }

    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    void write(std::string_view bytes) const {
        do {
            bytes.remove_prefix(take_step(FileStep::write, name_,
                                          [&] { return ::write(descriptor_, bytes.data(), bytes.size()); }));
        } while (!bytes.empty());
    }

    void commit(Durability durability) {
        if (!beside_.empty() && durability == Durability::power_failure) {
            take_step(FileStep::flush, name_, [&] { return ::fsync(descriptor_); });
        }
        close_descriptor(descriptor_, name_);
        if (!beside_.empty()) {
            take_step(FileStep::rename, name_, [&] { return ::rename(beside_.c_str(), target_.c_str()); });
            beside_.clear();
        }
    }

private:
    int open(const fs::path& path, int flags) const {
        return take_step(FileStep::open, name_,
                         [&] { return ::open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, NEW_FILE_MODE); });
    }

    std::string name_;
    fs::path target_;
    fs::path beside_;
    int descriptor_ = NOT_OPEN;
};

std::string with_cr_lf(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        result.append(text.substr(0, end)).append("\r\n");
        text.remove_prefix(end + 1);
    }
    result.append(text);
    return result;
}

/// Turns every CR LF into LF. In place, because fresh memory for a copy costs more than reading the file.
void drop_carriage_returns(std::string& text) {
    std::size_t kept = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        std::char_traits<char>::move(&text[kept], &text[start], end - start);
        kept += end - start;
        start = end + 1;
    }
    text.resize(kept);
}

}  // namespace

InputFile::InputFile(std::string_view name) : name_(name) {
    const std::string path = host_path(name);
    // A device or a pipe might never open, or never end.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        throw FileError(FileStep::open, name, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    }
    descriptor_ = take_step(FileStep::open, name, [&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); });
}

InputFile::~InputFile() {
    abandon_descriptor(descriptor_);
}

std::string InputFile::read_bytes() {
    struct stat status {};
    take_step(FileStep::read, name_, [&] { return ::fstat(descriptor_, &status); });
    std::string bytes(status.st_size, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const auto count = take_step(FileStep::read, name_, [&] {
            return ::read(descriptor_, bytes.data() + filled, bytes.size() - filled);
        });
        if (count == 0) {
            break;
        }
        filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

std::string InputFile::read_text() {
    std::string bytes = read_bytes();
    const std::size_t tail = bytes.find_last_not_of({'\r', '\n', CTRL_Z}) + 1;
    bytes.resize(std::min(bytes.find(CTRL_Z, tail), bytes.size()));
    drop_carriage_returns(bytes);
    return bytes;
}

void InputFile::close() {
    close_descriptor(descriptor_, name_);
}

void set_write_reach(WriteReach reach) {
    write_reach() = reach;
}

void remove_leftovers() {
    if (write_reach() == WriteReach::anywhere) {
        return;
    }
    for (const char* directory : {"\\KESTAPC", "\\KESTAPC\\DATASETS", "\\KESTAPC\\OUTPUT"}) {
        remove_leftovers_in(host_path(directory), std::nullopt);
    }
}

bool exists(std::string_view name) {
    struct stat status {};
    return ::lstat(host_path(name).c_str(), &status) == 0;
}

bool can_create(std::string_view name) {
    const fs::path path = fs::path(".") / host_path(name);
    return !exists(name) && path.has_filename() &&
           ::access((path.parent_path() / ".").c_str(), W_OK | X_OK) == 0;
}

std::string read_file(std::string_view name) {
    InputFile file(name);
    std::string bytes = file.read_bytes();
    file.close();
    return bytes;
}

std::string read_text_file(std::string_view name) {
    InputFile file(name);
    std::string text = file.read_text();
    file.close();
    return text;
}

void replace_file(std::string_view name, std::string_view bytes, Durability durability, LinkUse links) {
    Replacement file(name, links);
    file.write(bytes);
    file.commit(durability);
}

void replace_text_file(std::string_view name, std::string_view text, Durability durability) {
    replace_file(name, with_cr_lf(text), durability);
}

void replace_own_text_file(std::string_view name, std::string_view text) {
    replace_file(name, with_cr_lf(text), Durability::program_failure, LinkUse::replace);
}

void remove_file(std::string_view name) {
    const std::string path = host_path(name);
    take_step(FileStep::remove, name, [&] { return ::unlink(path.c_str()); });
}

bool same_file(std::string_view a, std::string_view b) {
    std::error_code ignored;
    return fs::equivalent(host_path(a), host_path(b), ignored);
}

}  // namespace platform
