#include "tabulator/error_file.h"

#include "platform/ascii.h"
#include "platform/files.h"

namespace tabulator {
namespace {

constexpr std::string_view ERROR_FILE = "ERROR.FIL";

void record_failure(ErrorFile& messages, const std::vector<std::string>& lines) {
    messages.add(lines);
    try {
        messages.save();
    } catch (const platform::FileError&) {
        // The failure on its way to standard error is the one that the user needs to hear of.
    }
}

}  // namespace

void ErrorFile::add(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        text_.append(line).append("\n");
    }
}

void ErrorFile::save() const {
    platform::replace_own_text_file(ERROR_FILE, text_);
}

void with_error_file(const std::function<void(ErrorFile&)>& body) {
    ErrorFile messages;
    messages.save();
    try {
        body(messages);
    } catch (const Mismatch& mismatch) {
        record_failure(messages, mismatch.lines());
        throw;
    } catch (const std::exception& failure) {
        record_failure(messages, {platform::printable(failure.what())});
        throw;
    }
}

}  // namespace tabulator
