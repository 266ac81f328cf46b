#include "tabulator/error_file.h"

#include <numeric>
#include <utility>

#include "platform/ascii.h"
#include "platform/files.h"

namespace tabulator {
namespace {

constexpr std::string_view ERROR_FILE = "ERROR.FIL";

/// Every line of a message begins with a blank, which keeps the words apart.
std::string joined(const std::vector<std::string>& lines) {
    std::string text = std::accumulate(lines.begin(), lines.end(), std::string());
    return text.erase(0, text.find_first_not_of(' '));
}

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
    platform::replace_text_file(ERROR_FILE, text_, platform::Durability::program_failure);
}

Mismatch::Mismatch(std::vector<std::string> lines)
    : std::runtime_error(platform::printable(joined(lines))), lines_(std::move(lines)) {}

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
