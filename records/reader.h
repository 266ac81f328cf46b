#pragma once

#include <span>
#include <string>
#include <string_view>

#include "records/namelist.h"
#include "records/statement.h"

namespace records {

/// A text file, read from its first record on. Every failure is a Failure.
///
///     Reader file(26, "INPUT.DAT");
///     file.read("(A16,T31,A12)"_layout, DATASET_NAME, DATASET_FILE);
class Reader : private RecordSource {
public:
    /// Takes in the whole of an existing file, so there is nothing to close.
    Reader(int unit, std::string_view name);
    /// Reads `text`, whose records end with LF, as if it were the file `name`.
    Reader(int unit, std::string_view name, std::string text);

    template <typename... Items>
    void read(const Layout& layout, Items&&... items) {
        ReadStatement::run(*this, layout, Rest::anything, items...);
    }

    /// Reads as `read` does, from a file whose layout gives the whole of each record: after the last column
    /// that the layout reads of a record, nothing but blanks may follow.
    template <typename... Items>
    void read_whole(const Layout& layout, Items&&... items) {
        ReadStatement::run(*this, layout, Rest::blanks, items...);
    }

    /// Reads as `read_whole` does, from a file that a program writes with every value at its field's right
    /// end: a record may end inside a field only where what it holds of the field is blank, or where the file
    /// stops before the record's line end.
    template <typename... Items>
    void read_written(const Layout& layout, Items&&... items) {
        ReadStatement::run(*this, layout, Rest::whole_fields, items...);
    }

    /// The same for items that are chosen at run time.
    void read_items(const Layout& layout, std::span<const InputItem> items) {
        ReadStatement::run(*this, layout, items);
    }

    void skip_record() { next_record(); }

    /// Searches forward, never back, for the group and reads it. What it leaves out keeps its value.
    void read_group(const Group& group);

    bool at_end() const { return position_ >= text_.size(); }

    /// The file and the record that was read last.
    const Place& place() const override { return place_; }
    /// The text of the record that was read last, without its line end.
    std::string_view record() const { return std::string_view(text_).substr(record_start_, record_size_); }

    /// Throws a Failure, naming the columns, where the record that was read last holds more than blanks
    /// after the first `width` columns, which its layout reads: a byte added before them moves one there.
    void require_nothing_after(std::size_t width) const {
        records::require_nothing_after(place_, record(), width);
    }

    /// Throws a Failure at the first record after this one that is not blank: the file's layout has ended,
    /// so it was added, or pushed there by one added before it. Empty lines may follow, as an editor leaves
    /// them. `last` says what ended the file, as in "the file goes on after `last`".
    void require_no_more_records(std::string_view last);

private:
    std::string_view next_record() override;
    bool stops_inside_record() const override { return position_ > text_.size(); }

    Place place_;
    std::string text_;
    std::size_t position_ = 0;
    std::size_t record_start_ = 0;
    std::size_t record_size_ = 0;
};

/// Removes a file that has been read and has served its purpose.
void close_and_delete(const Reader& file);

}  // namespace records
