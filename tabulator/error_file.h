// ERROR.FIL: the run's warnings and, when it fails, the reason. kestarun sends the user there.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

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

/// Input files that contradict each other. ERROR.FIL gets the lines as laid out; `what` joins them and
/// spells every byte that is not printable, a NUL in a name that was read among them, which would end it.
class Mismatch : public std::runtime_error {
public:
    explicit Mismatch(std::vector<std::string> lines);

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

/// Empties ERROR.FIL and runs `body`. Any exception that leaves it is put into the file, after the
/// messages so far, and then passed on.
void with_error_file(const std::function<void(ErrorFile&)>& body);

}  // namespace tabulator
