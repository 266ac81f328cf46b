#include "records/failure.h"

#include "platform/ascii.h"

namespace records {
namespace {

std::string name_of(FailureKind kind) {
    switch (kind) {
        case FailureKind::open: return "open failure";
        case FailureKind::read: return "read failure";
        case FailureKind::write: return "write failure";
        case FailureKind::close: return "close failure";
        case FailureKind::end_of_file: return "end of file";
        case FailureKind::conversion: return "conversion failure";
        case FailureKind::namelist: return "namelist failure";
        case FailureKind::layout: return "layout failure";
    }
    return "failure";
}

FailureKind kind_of(platform::FileStep step) {
    switch (step) {
        case platform::FileStep::open: return FailureKind::open;
        case platform::FileStep::read: return FailureKind::read;
        case platform::FileStep::write:
        case platform::FileStep::flush: return FailureKind::write;
        default: return FailureKind::close;
    }
}

std::string describe(FailureKind kind, const Place& place, std::string_view detail) {
    std::string text = name_of(kind);
    if (place.unit != 0) {
        text += " on unit " + std::to_string(place.unit);
    }
    if (!place.file.empty()) {
        text += ", file " + place.file;
    }
    if (place.record != 0) {
        text += ", record " + std::to_string(place.record);
    }
    if (place.first_column != 0) {
        text += ", columns " + std::to_string(place.first_column) + "-" + std::to_string(place.last_column);
    }
    return platform::printable(text.append(": ").append(detail));
}

}  // namespace

Place Place::columns(std::size_t skipped, std::size_t width) const {
    return {unit, file, record, skipped + 1, skipped + width};
}

Failure::Failure(FailureKind kind, const Place& place, std::string_view detail)
    : std::runtime_error(describe(kind, place, detail)), kind_(kind) {}

Failure::Failure(int unit, const platform::FileError& cause)
    : Failure(kind_of(cause.step()), {.unit = unit, .file = cause.name()}, cause.code().message()) {}

}  // namespace records
