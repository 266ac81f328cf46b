/*
 * Words the errors of failed file steps and lets tests order such failures. A FileFault enters
 * itself in a shared list when it is made and leaves it when it is destroyed, and `error_for`
 * searches that list in order of creation. The list has no lock, so faults and the steps that ask
 * for them belong in one thread.
 */
#include "platform/file_error.h"

#include <cerrno>
#include <vector>

#include "platform/ascii.h"

namespace platform {
namespace {

std::string verb(FileStep step) {
    switch (step) {
        case FileStep::open: return "open";
        case FileStep::read: return "read";
        case FileStep::write:
        case FileStep::flush: return "write";
        case FileStep::close: return "close";
        case FileStep::rename: return "replace";
        case FileStep::remove: return "delete";
        case FileStep::change_directory: return "enter";
        case FileStep::list: return "list";
    }
    return "use";
}

std::vector<FileFault*>& living_faults() {
    static std::vector<FileFault*> faults;
    return faults;
}

}  // namespace

// The message spells the name so that a terminal can show it, while `name()` keeps the caller's
// bytes.
FileError::FileError(FileStep step, std::string_view name, int error_number)
    : std::system_error(error_number, std::generic_category(),
                        "cannot " + verb(step) + " " + printable(name)),
      step_(step),
      name_(name) {}

FileFault::FileFault(FileStep step, std::string_view name, int error_number, std::optional<int> strikes)
    : step_(step),
      name_(to_upper(name)),
      error_number_(error_number != 0         ? error_number
                    : step == FileStep::write ? ENOSPC
                                              : EIO),
      strikes_(strikes) {
    // The list holds this object's own address, which is why a fault must not be copied.
    living_faults().push_back(this);
}

FileFault::~FileFault() {
    std::erase(living_faults(), this);
}

std::optional<int> FileFault::error_for(FileStep step, std::string_view name) {
    for (FileFault* fault : living_faults()) {
        // Without a limit `strikes_` is empty, which also differs from 0, so the fault goes on
        // matching. A limit of 2 falls to 1 and then 0, after which the search passes on to later
        // faults.
        if (fault->step_ == step && to_upper(name).ends_with(fault->name_) && fault->strikes_ != 0) {
            if (fault->strikes_) {
                --*fault->strikes_;
            }
            return fault->error_number_;
        }
    }
    return std::nullopt;
}

void FileFault::strike(FileStep step, std::string_view name) {
    if (const std::optional<int> error_number = error_for(step, name)) {
        throw FileError(step, name, *error_number);
    }
}

}  // namespace platform
