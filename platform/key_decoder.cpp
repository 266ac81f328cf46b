#include "platform/key_decoder.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>

#include "platform/ascii.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr char ESCAPE = '\033';
constexpr char RUBOUT = '\x7f';

/// Esc is a key as well as the start of a sequence, and must answer without a lag that can be felt.
constexpr auto PATIENCE_AFTER_ESCAPE = 40ms;
/// What has got further is no key yet, so a slow line may take its time.
constexpr auto PATIENCE_WITHIN_KEY = 500ms;

/// What follows the Esc, and the key it means.
constexpr std::pair<std::string_view, Key> SEQUENCES[] = {
    {"[A", key::UP},      {"OA", key::UP},      {"[B", key::DOWN},     {"OB", key::DOWN},
    {"[C", key::RIGHT},   {"OC", key::RIGHT},   {"[D", key::LEFT},     {"OD", key::LEFT},
    {"[H", key::HOME},    {"OH", key::HOME},    {"[1~", key::HOME},    {"[7~", key::HOME},
    {"[F", key::END},     {"OF", key::END},     {"[4~", key::END},     {"[8~", key::END},
    {"[2~", key::INSERT}, {"[3~", key::DELETE}, {"[5~", key::PAGE_UP}, {"[6~", key::PAGE_DOWN},
    {"OP", key::F1},      {"OQ", key::F2},      {"OR", key::F3},       {"OS", key::F4},
    {"[11~", key::F1},    {"[12~", key::F2},    {"[13~", key::F3},     {"[14~", key::F4},
    {"[[A", key::F1},     {"[[B", key::F2},     {"[[C", key::F3},      {"[[D", key::F4},
    {"[[E", key::F5},     {"[15~", key::F5},    {"[17~", key::F6},     {"[18~", key::F7},
    {"[19~", key::F8},    {"[20~", key::F9},    {"[21~", key::F10},    {"OM", key::ENTER},
    {"d", key::ALT_D},    {"D", key::ALT_D},
};

/// How many bytes belong together, or nothing while more must come.
using Length = std::optional<std::size_t>;

/// 0 for ASCII, 1 for a byte that continues a UTF-8 character, else the length of the one it begins.
std::size_t leading_ones(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

Length character_length(std::string_view bytes) {
    const std::size_t announced = leading_ones(bytes.front());
    std::size_t length = 1;
    for (; length < announced; ++length) {
        if (length == bytes.size()) {
            return std::nullopt;
        }
        if (leading_ones(bytes[length]) != 1) {
            break;
        }
    }
    return length;
}

/// The length of what follows an Esc and belongs to it.
Length sequence_length(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    if (bytes.front() == RUBOUT || bytes.front() == '\b') {
        return 1;  // Alt-Backspace, a habit from the shell, must not leave a screen as Esc would
    }
    if (is_control(bytes.front())) {
        return 0;  // Esc itself, with the next key typed ahead
    }
    if (bytes.front() != '[' && bytes.front() != 'O') {
        return character_length(bytes);  // typed with Alt
    }
    for (std::size_t i = bytes.starts_with("[[") ? 2 : 1; i < bytes.size(); ++i) {
        if (is_control(bytes[i]) || leading_ones(bytes[i]) > 0) {
            return i;  // broken off by another key
        }
        if (bytes[i] >= '@' || bytes[i] == '$') {  // rxvt ends its shifted keys with $
            return i + 1;
        }
    }
    return std::nullopt;
}

Length key_length(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    if (bytes.front() != ESCAPE) {
        return character_length(bytes);
    }
    const Length rest = sequence_length(bytes.substr(1));
    return rest ? Length(1 + *rest) : std::nullopt;
}

Key key_of(std::string_view bytes) {
    const char first = bytes.front();
    if (first == ESCAPE && bytes.size() > 1) {
        const auto* found = std::ranges::find(SEQUENCES, bytes.substr(1), [](auto row) { return row.first; });
        return found == std::end(SEQUENCES) ? key::UNKNOWN : found->second;
    }
    switch (first) {
        case '\0': return key::UNKNOWN;
        case '\n': return key::ENTER;  // typed ahead while the terminal was in its line mode
        case RUBOUT: return key::BACKSPACE;
        default: return leading_ones(first) == 0 ? static_cast<Key>(first) : key::UNKNOWN;
    }
}

}  // namespace

std::optional<Key> KeyDecoder::take_key() {
    const Length length = key_length(bytes_);
    if (!length) {
        return std::nullopt;
    }
    const Key key = key_of(std::string_view(bytes_).substr(0, *length));
    bytes_.erase(0, *length);
    return key;
}

std::optional<std::chrono::milliseconds> KeyDecoder::patience() const {
    if (bytes_.empty()) {
        return std::nullopt;
    }
    return bytes_ == std::string{ESCAPE} ? PATIENCE_AFTER_ESCAPE : PATIENCE_WITHIN_KEY;
}

Key KeyDecoder::give_up() {
    return std::exchange(bytes_, {}) == std::string{ESCAPE} ? key::ESC : key::UNKNOWN;
}

}  // namespace platform
