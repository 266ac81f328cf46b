// ERROR.FIL: the run's warnings and, when it fails, the reason. kestarun sends the user there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "formats/mismatch.h"
#include "records/writer.h"

namespace tabulator {

class ErrorFile {
public:
    template <typename... Items>
    void write(const records::Layout& layout, const Items&... items) {
        add(records::format_records(layout, items...));
    }

    void add(const std::vector<std::string>& lines);

    /// The messages so far, each line ended by LF.
    const std::string& text() const { return text_; }

    /// Makes the file hold the messages so far. Throws platform::FileError.
    void save() const;

private:
    std::string text_;
};

/// ERROR.FIL gets its lines as laid out.
using formats::Mismatch;

/// Empties ERROR.FIL and runs `body`. Any exception that leaves it is put into the file, after the
/// messages so far, and then passed on.
void with_error_file(const std::function<void(ErrorFile&)>& body);

}  // namespace tabulator
