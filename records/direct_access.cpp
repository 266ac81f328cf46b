#include "records/direct_access.h"

#include <algorithm>

#include "platform/files.h"

namespace records {
namespace {

// The header's first byte is the mark of a formatted file plus a code for the record length:
// the length itself when it is 1 or 2, else 3, and then the next two bytes hold it, low byte first.
constexpr unsigned FORMATTED_MARK = 0xF8;
constexpr unsigned LENGTH_FOLLOWS = 3;
constexpr unsigned BYTE_VALUES = 256;

/// The end of a text on DOS, which its copy command adds to what it copies as text.
constexpr char CTRL_Z = '\x1a';

/// 0 when `bytes` do not begin with the header of a formatted file.
std::size_t record_length_in_header(std::string_view bytes) {
    const auto byte = [&](std::size_t index) -> unsigned {
        return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
    };
    if ((byte(0) & ~LENGTH_FOLLOWS) != FORMATTED_MARK) {
        return 0;
    }
    const unsigned code = byte(0) & LENGTH_FOLLOWS;
    return code == LENGTH_FOLLOWS ? byte(1) + BYTE_VALUES * byte(2) : code;
}

std::string header(std::size_t record_length) {
    std::string slot = {
        static_cast<char>(FORMATTED_MARK + std::min<std::size_t>(record_length, LENGTH_FOLLOWS))};
    if (record_length >= LENGTH_FOLLOWS) {
        slot +=
            {static_cast<char>(record_length % BYTE_VALUES), static_cast<char>(record_length / BYTE_VALUES)};
    }
    slot.resize(record_length);
    return slot;
}

}  // namespace

DirectReader::DirectReader(int unit, std::string_view name, std::optional<std::size_t> record_length)
    : place_{.unit = unit, .file = std::string(name)},
      bytes_(on_unit(unit, [&] { return platform::read_file(name); })),
      record_length_(record_length_in_header(bytes_)) {
    if (record_length_ == 0) {
        throw Failure(FailureKind::open, place_, "this is not a formatted direct-access file");
    }
    if (record_length && *record_length != record_length_) {
        throw Failure(FailureKind::open, place_,
                      "its records are " + std::to_string(record_length_) + " characters long, not " +
                          std::to_string(*record_length));
    }
    refuse_part_of_a_record();
}

void DirectReader::refuse_part_of_a_record() {
    // A byte lost or gained anywhere moves every record after it, and each would still be read as numbers.
    // Only the size shows it: the records fill the file exactly. DOS's text copy ends what it copies with a
    // Ctrl-Z, which is no byte of the records; that one byte alone is let pass.
    std::size_t part = bytes_.size() % record_length_;
    if (part == 1 && bytes_.back() == CTRL_Z) {
        bytes_.pop_back();
        part = 0;
    }
    if (part == 0) {
        return;
    }
    const auto last = static_cast<int>(bytes_.size() / record_length_);
    const std::string_view cut_short = last == 0 ? "its header" : "this record";
    throw Failure(FailureKind::open, {.unit = place_.unit, .file = place_.file, .record = last},
                  "the file ends after " + std::to_string(part) + " of the " +
                      std::to_string(record_length_) + " characters of " + std::string(cut_short) +
                      ", so it has lost or gained bytes");
}

std::string_view DirectReader::next_record() {
    place_.record = next_;
    if (next_ < 1 || next_ > record_count()) {
        throw Failure(FailureKind::end_of_file, place_,
                      "there is no record " + std::to_string(next_) + " among its " +
                          std::to_string(std::max(record_count(), 0)));
    }
    return std::string_view(bytes_).substr(next_++ * record_length_, record_length_);
}

DirectWriter::DirectWriter(int unit, std::string_view name, std::size_t record_length)
    : place_{.unit = unit, .file = std::string(name), .record = 1},
      record_length_(record_length),
      bytes_(header(record_length)) {}

void DirectWriter::put_record(std::string_view record) {
    if (place_.record < 1 || record.size() > record_length_) {
        throw Failure(FailureKind::write, place_, "\"" + std::string(record) + "\" does not fit a record");
    }
    const std::size_t start = place_.record++ * record_length_;
    bytes_.resize(std::max(bytes_.size(), start + record_length_), ' ');
    bytes_.replace(start, record_length_, std::string(record).append(record_length_ - record.size(), ' '));
}

void DirectWriter::close() {
    on_unit(place_.unit, [&] { platform::replace_file(place_.file, bytes_); });
}

}  // namespace records
