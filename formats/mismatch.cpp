#include "formats/mismatch.h"

#include <numeric>
#include <utility>

#include "platform/ascii.h"

namespace formats {
namespace {

/// Every line of a message begins with a blank, which keeps the words apart.
std::string joined(const std::vector<std::string>& lines) {
    std::string text = std::accumulate(lines.begin(), lines.end(), std::string());
    return text.erase(0, text.find_first_not_of(' '));
}

}  // namespace

Mismatch::Mismatch(std::vector<std::string> lines)
    : std::runtime_error(platform::printable(joined(lines))), lines_(std::move(lines)) {}

}  // namespace formats
