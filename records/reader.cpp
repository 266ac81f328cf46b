/*
 * Keeps the file's whole text in memory and gives out records as views into it. Statements and
 * namelist groups move the same position_ forward, so they can alternate. place_ follows, for
 * failures to name the record.
 */
#include "records/reader.h"

#include <algorithm>
#include <utility>

#include "platform/files.h"

namespace records {

Reader::Reader(int unit, std::string_view name) : Reader(unit, name, "") {
    text_ = on_unit(unit, [&] { return platform::read_text_file(name); });
}

Reader::Reader(int unit, std::string_view name, std::string text)
    : place_{.unit = unit, .file = std::string(name)}, text_(std::move(text)) {}

void Reader::read_group(const Group& group) {
    // After a last record without LF, position_ is one past the text, hence the min.
    position_ = read_namelist_group(group, text_, std::min(position_, text_.size()), place_);
    // The rest of the line of &END is the next record.
    place_.record = static_cast<int>(std::ranges::count(std::string_view(text_).substr(0, position_), '\n'));
}

std::string_view Reader::next_record() {
    ++place_.record;
    if (at_end()) {
        throw Failure(FailureKind::end_of_file, place_, "the file ends before this record");
    }
    // In "AB\nCD" the second record ends at 5 and position_ becomes 6, past the size, by which
    // stops_inside_record knows that the LF is missing.
    const std::size_t end = std::min(text_.find('\n', position_), text_.size());
    record_start_ = std::exchange(position_, end + 1);
    record_size_ = end - record_start_;
    return record();
}

void Reader::require_no_more_records(std::string_view last) {
    while (!at_end()) {
        next_record();
        if (record().find_first_not_of(' ') != std::string_view::npos) {
            throw Failure(FailureKind::read, place_, "the file goes on after " + std::string(last));
        }
    }
}

void close_and_delete(const Reader& file) {
    on_unit(file.place().unit, [&] { platform::remove_file(file.place().file); });
}

}  // namespace records
