#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

/// A temporary directory that is \KESTAPC, and the current directory, while it lives.
/// Its members take host paths relative to it and bypass the platform layer.
class ScratchRoot {
public:
    ScratchRoot();
    ~ScratchRoot();
    ScratchRoot(const ScratchRoot&) = delete;
    ScratchRoot& operator=(const ScratchRoot&) = delete;

    const std::filesystem::path& path() const { return root_; }

    /// Writes exactly `bytes`, creating the directories on the way.
    void write(const std::string& name, std::string_view bytes) const;
    /// Writes a shell script that can be started as a command.
    void write_script(const std::string& name, const std::string& commands) const;
    /// The file's bytes. Throws when there is no such file.
    std::string read(const std::string& name) const;
    bool has(const std::string& name) const;
    void make_directory(const std::string& name) const;
    /// Copies the content of a directory in.
    void copy_from(const std::filesystem::path& directory) const;
    /// Copies a file in, under `name`.
    void copy_in(const std::filesystem::path& file, const std::string& name) const;
    /// Every name in a directory, hidden ones too, in byte order.
    std::vector<std::string> names(const std::string& directory = ".") const;

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

/// A path in the checkout.
std::filesystem::path source_path(const std::string& name);

/// The built program of that name.
std::filesystem::path program_path(const std::string& name);

}  // namespace test_support
