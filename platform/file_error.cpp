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
    }
    return "use";
}

std::vector<const FileFault*>& living_faults() {
    static std::vector<const FileFault*> faults;
    return faults;
}

}  // namespace

FileError::FileError(FileStep step, std::string_view name, int error_number)
    : std::system_error(error_number, std::generic_category(),
                        "cannot " + verb(step) + " " + printable(name)),
      step_(step),
      name_(name) {}

FileFault::FileFault(FileStep step, std::string_view name) : step_(step), name_(to_upper(name)) {
    living_faults().push_back(this);
}

FileFault::~FileFault() {
    std::erase(living_faults(), this);
}

void FileFault::strike(FileStep step, std::string_view name) {
    for (const FileFault* fault : living_faults()) {
        if (fault->step_ == step && to_upper(name).ends_with(fault->name_)) {
            throw FileError(step, name, step == FileStep::write ? ENOSPC : EIO);
        }
    }
}

}  // namespace platform
