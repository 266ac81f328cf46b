/*
 * Draws damage from the fuzzer's choices and writes it into files that were valid. Each round of
 * damage() picks a victim, reads it from the root, changes the text and writes it back, so later
 * rounds build on earlier ones. Most rounds look up the fields that hold a number and put one from
 * odd_number() there; the rest strike at bytes or lines. Choices are used up in order, so a change
 * to what is drawn changes what a stored input does.
 */
#include "tests/fuzz/damage.h"

#include <algorithm>
#include <vector>

namespace fuzz {
namespace {

/// With more, hardly any file would still be accepted.
constexpr std::size_t MOST_DAMAGES = 8;

// Kept as text, since spelling and length matter too. A number wider than a fixed field is skipped
// by put_number(): -2147483648 has 11 characters and does not fit a field of 10.
constexpr std::string_view NUMBERS[] = {
    "0",      "0.",     "-0.",    "1",      "1.",     "-1",    "-1.",   "2",           "3",      "5",
    "6",      "7",      "8",      "9",      "16",     "17",    "20",    "21",          "36",     "37",
    "99",     "999",    "32767",  "80000",  "99999",  "9999.", ".0001", "1.e38",       "3.4e38", "-1.e38",
    "1.e19",  "1.e-19", "1.e-38", "1.e-45", "1.e300", "nan",   "inf",   "1.e-320",     "",       "2147483647",
    "-99999", "0.5",    "1.e9",   "1.e-9",  "1e5",    ".",     "-",     "-2147483648",
};

/// The names and marks that the programs treat in a special way.
constexpr std::string_view WORDS[] = {
    "H-3     ", "C-14    ", "RN-222  ", "'SUM'", "'WLSUM'", "'WORKLEVL'", "'EFFEC'", "&END", "&INPUT ",
    "TG(2)=",   "3*",       "'",        ",",     "T",       "F",          "{}",      "[",    "~",
    "\r\n",     "\n",       "\x1a",     "\t",    "\f",      "\\",         " ",
};

struct Field {
    std::size_t start;
    std::size_t width;
};

/// The fields of `text` that hold a number.
std::vector<Field> number_fields(std::string_view text, std::size_t field_width) {
    const std::string_view separators = field_width == FREE_FORM ? " ,=*\r\n" : "\r\n";
    std::vector<Field> fields;
    for (std::size_t start = 0; start < text.size();) {
        std::string_view field = text.substr(start, field_width == FREE_FORM ? text.size() : field_width);
        field = field.substr(0, field.find_first_of(separators));
        if (field.find_first_of("0123456789") != std::string_view::npos &&
            field.find_first_not_of("0123456789+-.Ee ~") == std::string_view::npos) {
            fields.push_back({start, field.size()});
        }
        // A separator gives an empty field, and the step of 1 gets past it. Fixed columns thus
        // start afresh on each line: at a width of 10, a line of 25 characters gives fields at 0,
        // 10 and 20, the last 5 wide.
        start += std::max<std::size_t>(field.size(), 1);
    }
    return fields;
}

/// Puts one number into up to `count` fields that follow one another.
void put_number(std::string& text, std::size_t field_width, std::size_t count, Choices& choices) {
    const std::vector<Field> fields = number_fields(text, field_width);
    // Without fields, both ends of the loop are 0 and the text stays as it is.
    const std::size_t first = choices.place_among(fields.size());
    const std::string number = odd_number(choices);
    // From the last, so that a change of length moves none that is still to come.
    for (std::size_t index = std::min(first + count, fields.size()); index-- > first;) {
        const auto [start, width] = fields[index];
        if (field_width == FREE_FORM) {
            text.replace(start, width, number);
        } else if (number.size() <= width) {
            // Padded to the old width, so that the columns after it stay in place.
            text.replace(start, width, std::string(width - number.size(), ' ') + number);
        }
    }
}

void damage_bytes(std::string& text, Choices& choices) {
    enum Kind { OVERWRITE, INSERT, DROP_BYTES, CUT_SHORT, DROP_LINE, REPEAT_LINE, OVERWRITE_LINE, KINDS };
    const std::size_t kind = choices.below(KINDS);
    const std::size_t at = choices.place_among(text.size());
    const std::string bytes = choices.below(2) == 0 ? std::string(choices.one_of(WORDS))
                                                    : std::string(1, static_cast<char>(choices.byte()));
    // On the first line rfind() gives npos, and adding 1 wraps it to 0. A last line without a line
    // feed gets a length one too great, which erase() and substr() cut down.
    const std::size_t line = text.rfind('\n', at) + 1;
    const std::size_t line_length = std::min(text.find('\n', line), text.size()) + 1 - line;
    switch (kind) {
        case OVERWRITE: text.replace(at, bytes.size(), bytes); break;
        case INSERT: text.insert(at, bytes); break;
        case DROP_BYTES: text.erase(at, bytes.size()); break;
        case CUT_SHORT: text.erase(at); break;
        case DROP_LINE: text.erase(line, line_length); break;
        case REPEAT_LINE: text.insert(line, text.substr(line, line_length)); break;
        default: text.replace(line, bytes.size(), bytes); break;
    }
}

}  // namespace

std::string odd_number(Choices& choices) {
    constexpr int LARGEST_EXPONENT = 38;
    if (choices.below(4) != 0) {
        return std::string(choices.one_of(NUMBERS));
    }
    // Exponents run from -38 to 37. Once the choices are used up, each draw is 0 and the result is
    // 1.e-38.
    const std::string digit = std::to_string(1 + choices.below(9));
    return digit + ".e" +
           std::to_string(static_cast<int>(choices.below(2 * LARGEST_EXPONENT)) - LARGEST_EXPONENT);
}

void damage(const test_support::ScratchRoot& root, std::span<const Victim> victims, Choices& choices) {
    // `victims` must not be empty, for one_of() divides by their number.
    for (std::size_t left = 1 + choices.below(MOST_DAMAGES); left > 0 && !choices.used_up(); --left) {
        const Victim& victim = choices.one_of(victims);
        std::string text = root.read(victim.name);
        switch (choices.below(6)) {
            case 0: damage_bytes(text, choices); break;
            // A run of 2 to 1,024 fields, which put_number() ends at the last one.
            case 1: put_number(text, victim.field_width, std::size_t{2} << choices.below(10), choices); break;
            default: put_number(text, victim.field_width, 1, choices); break;
        }
        root.write(victim.name, text);
    }
}

}  // namespace fuzz
