/*
 * Builds the one-line message that a Failure carries, such as "end of file on unit 5, file
 * INPUT.DAT, record 2: " and then the detail. Both constructors end in describe, which takes the
 * kind's name from name_of and the position from Place::text. A FileError first has its step
 * mapped to a kind by kind_of.
 */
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

// A failed flush counts as a write failure; a step without a case of its own becomes a close
// failure.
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
    if (const std::string where = place.text(); !where.empty()) {
        text.append(place.file.empty() ? ", " : ", file ").append(where);
    }
    // Cleaned as a whole, since the file name and the detail may both hold control bytes.
    return platform::printable(text.append(": ").append(detail));
}

}  // namespace

// Skipping 30 with a width of 12 gives columns 31 to 42, both included.
Place Place::columns(std::size_t skipped, std::size_t width) const {
    return {unit, file, record, skipped + 1, skipped + width};
}

std::string Place::text() const {
    std::string text = file;
    const auto add = [&](const std::string& part) { text.append(text.empty() ? "" : ", ").append(part); };
    if (record != 0) {
        add("record " + std::to_string(record));
    }
    if (first_column != 0 && last_column == 0) {
        add("column " + std::to_string(first_column));
    } else if (first_column != 0) {
        add("columns " + std::to_string(first_column) + "-" + std::to_string(last_column));
    }
    return text;
}

// The detail is cleaned again because detail() hands it out alone; place_ keeps the file name as
// given.
Failure::Failure(FailureKind kind, const Place& place, std::string_view detail)
    : std::runtime_error(describe(kind, place, detail)),
      kind_(kind),
      place_(place),
      detail_(platform::printable(detail)) {}

Failure::Failure(int unit, const platform::FileError& cause)
    : Failure(kind_of(cause.step()), {.unit = unit, .file = cause.name()}, cause.code().message()) {}

}  // namespace records
