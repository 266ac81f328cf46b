/*
 * Makes a temporary directory, starts the platform layer in a root inside it, and at the end goes
 * back and deletes it all. In between, the members reach the files by plain host paths below that
 * root. Copies are repeated when a signal interrupts them, and a failure to write, read or copy
 * throws, so that a test does not go on with half its files.
 */
#include "tests/support/scratch_root.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/paths.h"

namespace test_support {

namespace fs = std::filesystem;

namespace {

/// A signal, such as the fuzzer's timer, can interrupt a copy, which is then begun again.
void copy_retrying(const fs::path& from, const fs::path& to, fs::copy_options options) {
    std::error_code error;
    // A repeated copy meets the files of the attempt before, so existing ones must not count as an
    // error.
    do {
        fs::copy(from, to, options | fs::copy_options::overwrite_existing, error);
    } while (error == std::errc::interrupted);
    if (error) {
        throw fs::filesystem_error("cannot copy", from, to, error);
    }
}

}  // namespace

ScratchRoot::ScratchRoot() : previous_(fs::current_path()) {
    std::string top = fs::temp_directory_path() / "kesta-XXXXXX";
    // mkdtemp puts the name it made into `top` itself.
    if (::mkdtemp(top.data()) == nullptr) {
        throw std::runtime_error("cannot create " + top);
    }
    // Not named KESTAPC, and with a blank: a root directory works under any name.
    root_ = fs::canonical(top) / "any name";
    fs::create_directory(root_);
    platform::start_in(root_);
}

ScratchRoot::~ScratchRoot() {
    platform::start_in(previous_);
    // The parent is what mkdtemp made, the root being one level below it. A destructor must not
    // throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(root_.parent_path(), ignored);
}

void ScratchRoot::write(const std::string& name, std::string_view bytes) const {
    fs::create_directories((root_ / name).parent_path());
    // Flushed inside the condition, since an error met only when the stream closes would go
    // unseen.
    if (!(std::ofstream(root_ / name, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + name);
    }
}

void ScratchRoot::write_script(const std::string& name, const std::string& commands) const {
    write(name, "#!/bin/sh\n" + commands + "\n");
    fs::permissions(root_ / name, fs::perms::owner_all);
}

std::string ScratchRoot::read(const std::string& name) const {
    std::ifstream file(root_ / name, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + name);
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

bool ScratchRoot::has(const std::string& name) const {
    return fs::exists(root_ / name);
}

void ScratchRoot::make_directory(const std::string& name) const {
    fs::create_directories(root_ / name);
}

void ScratchRoot::copy_from(const fs::path& directory) const {
    copy_retrying(directory, root_, fs::copy_options::recursive);
}

// Unlike write(), this needs the directory of `name` to exist already.
void ScratchRoot::copy_in(const fs::path& file, const std::string& name) const {
    copy_retrying(file, root_ / name, fs::copy_options::none);
}

std::vector<std::string> ScratchRoot::names(const std::string& directory) const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(root_ / directory)) {
        found.push_back(entry.path().filename());
    }
    // The iterator promises no order.
    std::ranges::sort(found);
    return found;
}

fs::path source_path(const std::string& name) {
    return fs::path(KESTA_SOURCE_DIR) / name;
}

fs::path program_path(const std::string& name) {
    return fs::path(KESTA_BINARY_DIR) / "bin" / name;
}

}  // namespace test_support
