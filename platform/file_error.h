#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// The steps at which handling a file or a directory can fail.
enum class FileStep { open, read, write, flush, close, rename, remove, change_directory };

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

/// For tests: while it lives, `step` fails for every name that ends in `name` (in any case).
class FileFault {
public:
    explicit FileFault(FileStep step, std::string_view name = "");
    ~FileFault();
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;

    /// Throws the FileError that a living fault has ordered for this step and name, if any.
    static void strike(FileStep step, std::string_view name);

private:
    FileStep step_;
    std::string name_;
};

}  // namespace platform
