// Formatted files of fixed-length records without line ends, addressed by record number (from 1).
// Slot 0 is a header that gives the length. Every failure is a Failure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/statement.h"

namespace records {

class DirectReader : private RecordSource {
public:
    /// A `record_length` that is given must be the header's, and the file a whole number of records.
    DirectReader(int unit, std::string_view name, std::optional<std::size_t> record_length = std::nullopt);

    /// Reads from `record` on, into the following ones when the layout needs more than one.
    template <typename... Items>
    void read(int record, const Layout& layout, Items&&... items) {
        next_ = record;
        ReadStatement::run(*this, layout, Rest::anything, items...);
    }

    /// The characters of `record` as they stand, for what no layout reads: whether a field is blank.
    std::string_view text_of(int record) {
        next_ = record;
        return next_record();
    }

    int record_count() const { return static_cast<int>(bytes_.size() / record_length_) - 1; }
    std::size_t record_length() const { return record_length_; }

private:
    std::string_view next_record() override;
    const Place& place() const override { return place_; }
    void refuse_part_of_a_record();

    Place place_;
    std::string bytes_;
    std::size_t record_length_;
    int next_ = 1;
};

/// Makes a new file. The records reach the disk at `close`; those never written are blank.
class DirectWriter : private RecordSink {
public:
    DirectWriter(int unit, std::string_view name, std::size_t record_length);

    template <typename... Items>
    void write(int record, const Layout& layout, const Items&... items) {
        place_.record = record;
        WriteStatement::run(*this, layout, items...);
    }

    /// The record after the one written last.
    int next_record() const { return place_.record; }

    void close();

private:
    void put_record(std::string_view record) override;
    const Place& place() const override { return place_; }

    Place place_;
    std::size_t record_length_;
    std::string bytes_;
};

}  // namespace records
