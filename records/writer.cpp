/*
 * Gathers the output in bytes_ and writes to the disk only in close, which replaces the whole
 * file. Plain records end with CR LF, while report records begin with the movement that their
 * first character chooses. A report's last line therefore stays open until close ends it.
 */
#include "records/writer.h"

#include <utility>

namespace records {
namespace {

constexpr std::string_view LINE_END = "\r\n";

// CR alone, for '+', lets the record overprint the line before; '&' goes on where that line
// stopped.
void append_line_movement(std::string& bytes, char control) {
    if (control == '&') {
        return;
    }
    bytes += '\r';
    if (control == '1') {
        bytes += "\n\f";
    } else if (control == '0') {
        bytes += "\n\n";
    } else if (platform::is_digit(control)) {
        // '2' gives three LFs; '0' and '1' never get here.
        bytes.append(control - '0' + 1, '\n');
    } else if (control != '+') {
        bytes += '\n';
    }
}

}  // namespace

Writer::Writer(int unit, std::string_view name, const WriteOptions& options)
    : place_{.unit = unit, .file = std::string(name)}, options_(options) {
    const bool exists = platform::exists(name);
    if (options.status == (exists ? Status::must_not_exist : Status::must_exist)) {
        throw Failure(FailureKind::open, place_,
                      exists ? "the file exists already" : "there is no such file");
    }
    // close replaces the file, so the old bytes must be loaded to be kept.
    if (exists && options.access == Access::append) {
        bytes_ = on_unit(unit, [&] { return platform::read_file(name); });
    }
    place_.record = 1;
}

void Writer::put_record(std::string_view record) {
    const bool is_report = options_.carriage_control == CarriageControl::report;
    if (is_report) {
        append_line_movement(bytes_, record.empty() ? ' ' : record.front());
        record.remove_prefix(record.empty() ? 0 : 1);
    }
    // With a length of 80, 170 characters give lines of 80, 80 and 10, while exactly 80 stay one
    // line. A report's control character is already gone and does not count.
    for (; record.size() > options_.record_length; record.remove_prefix(options_.record_length)) {
        bytes_.append(record.substr(0, options_.record_length)).append(LINE_END);
    }
    bytes_.append(record).append(is_report ? "" : LINE_END);
    line_is_open_ = is_report;
    ++place_.record;
}

void Writer::close() {
    if (std::exchange(is_closed_, true)) {
        return;
    }
    if (line_is_open_) {
        bytes_ += LINE_END;
    }
    on_unit(place_.unit,
            [&] { platform::replace_file(place_.file, bytes_, options_.durability, options_.links); });
}

}  // namespace records
