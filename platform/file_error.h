#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// The steps at which handling a file or a directory can fail. Listing is the search of a directory.
enum class FileStep { open, read, write, flush, close, rename, remove, change_directory, list };

/// A step that failed, with the name as the caller spelled it and the system's reason as `code()`.
class FileError : public std::system_error {
public:
    FileError(FileStep step, std::string_view name, int error_number);

    FileStep step() const { return step_; }
    const std::string& name() const { return name_; }

private:
    FileStep step_;
    std::string name_;
};

/// For tests: while it lives, `step` fails for every name that ends in `name` (in any case), with the
/// system's reason `error_number`, or EIO (ENOSPC for writing) when it is 0; at most `strikes` times when
/// that is given.
class FileFault {
public:
    explicit FileFault(FileStep step, std::string_view name = "", int error_number = 0,
                       std::optional<int> strikes = std::nullopt);
    ~FileFault();
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;

    /// The reason for which a living fault has ordered this step to fail for this name, if any.
    static std::optional<int> error_for(FileStep step, std::string_view name);

    /// Throws the FileError that a living fault has ordered for this step and name, if any.
    static void strike(FileStep step, std::string_view name);

private:
    FileStep step_;
    std::string name_;
    int error_number_;
    std::optional<int> strikes_;
};

}  // namespace platform
