// The root directory, and the four data directories that are entered for one operation at a time.
#pragma once

#include <string>
#include <string_view>

namespace datasets {

enum class Directory { root, datasets, wind_files, population_files, output };

/// Such as DATASETS. Empty for the root.
std::string_view directory_name(Directory directory);

class Root {
public:
    /// A relative `dos_path` is taken from the current directory, once and for all.
    explicit Root(std::string_view dos_path);

    /// Throws platform::FileError.
    void change_dir(Directory directory) const;

private:
    std::string path_;
};

}  // namespace datasets
