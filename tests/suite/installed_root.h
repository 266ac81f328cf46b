#pragma once

#include <map>
#include <string>

#include "tests/support/starter_root.h"

namespace suite {

/// A root directory as `cmake --install` lays it out. It was moved afterwards, which must do it no harm.
class InstalledRoot : public test_support::ScratchRoot {
public:
    InstalledRoot() {
        const std::filesystem::path first_place = path().parent_path() / "first place";
        test_support::install_into(first_place);
        for (const std::string& name : names(first_place)) {
            std::filesystem::rename(first_place / name, path() / name);
        }
    }

    /// The bytes of every file in a directory, by name.
    std::map<std::string, std::string> files(const std::string& directory) const {
        std::map<std::string, std::string> found;
        for (const std::string& name : names(directory)) {
            found[name] = read(std::filesystem::path(directory) / name);
        }
        return found;
    }
};

}  // namespace suite
