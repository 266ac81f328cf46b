#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "records/statement.h"

namespace records {

/// What must be true of the file when it is opened.
enum class Status { any, must_exist, must_not_exist };

enum class Access { sequential, append };

enum class CarriageControl {
    plain,   ///< every record is followed by CR LF
    report,  ///< a record's first character is not written: it chooses the line movement before the rest
};

inline constexpr std::size_t UNLIMITED_RECORD_LENGTH = std::numeric_limits<std::size_t>::max();

struct WriteOptions {
    Status status = Status::any;
    Access access = Access::sequential;
    CarriageControl carriage_control = CarriageControl::plain;
    /// The longest line. What passes it goes on in a new one.
    std::size_t record_length = 80;
    platform::Durability durability = platform::Durability::program_failure;
    /// `replace` for a file that the program makes anew on its own, such as RUNINFO or TRAVEX.TMP.
    platform::LinkUse links = platform::LinkUse::follow;
};

/// A text file, written record after record. Every failure is a Failure.
///
/// The records reach the disk at `close`, all or none: a Writer that is not closed leaves the old file.
///
///     Writer report(51, "OUTPUT\\a.GEN", {.carriage_control = CarriageControl::report});
///     report.write("('1',A25,T74,'Page ',I2)"_layout, RUN_DATE, page);
///     report.close();
class Writer : private RecordSink {
public:
    Writer(int unit, std::string_view name, const WriteOptions& options = {});

    template <typename... Items>
    void write(const Layout& layout, const Items&... items) {
        WriteStatement::run(*this, layout, items...);
    }

    /// Does nothing when the file is closed already.
    void close();

private:
    void put_record(std::string_view record) override;
    const Place& place() const override { return place_; }

    Place place_;
    WriteOptions options_;
    std::string bytes_;
    bool line_is_open_ = false;
    bool is_closed_ = false;
};

/// The records that a write would give, for text that goes to no file.
template <typename... Items>
std::vector<std::string> format_records(const Layout& layout, const Items&... items) {
    struct Collector : RecordSink {
        void put_record(std::string_view record) override { records.emplace_back(record); }
        const Place& place() const override { return nowhere; }
        std::vector<std::string> records;
        Place nowhere;
    } collector;
    WriteStatement::run(collector, layout, items...);
    return collector.records;
}

}  // namespace records
