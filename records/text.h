#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/ascii.h"

namespace records {

/// A text of exactly N characters: a shorter one is padded with blanks, a longer one cut.
/// The length matters to layouts, where A takes it as its width and Aw right-justifies a shorter text.
template <std::size_t N>
class Text {
public:
    constexpr Text() { characters_.fill(' '); }
    constexpr Text(const char* text) : Text(std::string_view(text)) {}
    constexpr explicit Text(std::string_view text) : Text() { text.copy(characters_.data(), N); }

    /// All N characters.
    constexpr operator std::string_view() const { return {characters_.data(), N}; }
    constexpr std::string_view trimmed() const { return platform::without_trailing_blanks(*this); }
    constexpr bool is_blank() const { return trimmed().empty(); }

    constexpr std::span<char> characters() { return characters_; }

    /// Trailing blanks do not count.
    constexpr bool operator==(const Text&) const = default;
    constexpr bool operator==(const char* other) const { return *this == std::string_view(other); }
    constexpr bool operator==(std::string_view other) const {
        return trimmed() == platform::without_trailing_blanks(other);
    }

private:
    std::array<char, N> characters_;
};

}  // namespace records
