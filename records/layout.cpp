/*
 * Turns a layout's notation into a flat list of descriptors, in one pass from left to right and
 * without backtracking. The Layout constructor runs a Parser that lives only for that call. Each
 * parsing step consumes the front of one shared remainder, so the steps must run in the order of
 * the notation. Groups are parsed by recursion and their repeats copied out, so no nesting is left
 * in the result. The first thing that does not fit ends the parse with a Failure, and no Layout
 * comes into being.
 */
#include "records/layout.h"

#include <optional>

#include "platform/ascii.h"
#include "records/failure.h"

namespace records {
namespace {

/// No width, column or repeat count of any file comes near this.
constexpr int LARGEST_NUMBER = 999;

using Descriptors = std::vector<Descriptor>;

class Parser {
public:
    explicit Parser(std::string_view notation) : notation_(notation), rest_(notation) {}

    Descriptors parse_layout(std::size_t& reuse_from) {
        expect('(');
        Descriptors descriptors = parse_list(reuse_from);
        if (peek() != END) {
            refuse();
        }
        return descriptors;
    }

private:
    static constexpr char END = '\0';

    /// Parses up to the closing parenthesis, and notes where the list's last group begins.
    Descriptors parse_list(std::size_t& last_group) {
        Descriptors list;
        // At the end of the text no descriptor matches, so a missing parenthesis is refused and
        // the loop cannot run on.
        while (!accept(')')) {
            const std::optional<int> count = parse_number();
            if (accept('(')) {
                // Taken before the copies are appended: (A8,3(I5),F4.1) gives 1, the first of the
                // three I5. Without a group it stays 0, the whole layout. Positions inside a
                // nested group are dropped, as only the outermost count.
                last_group = list.size();
                std::size_t inner_group = 0;
                append(list, parse_list(inner_group), count.value_or(1));
            } else {
                parse_descriptor(list, count);
            }
            // The comma is optional, so 1P4E10.3 reads as 1P and then 4E10.3.
            accept(',');
        }
        return list;
    }

    void parse_descriptor(Descriptors& list, std::optional<int> count) {
        const int times = count.value_or(1);
        if (accept('I')) {
            append(list, {{Edit::integer, parse_positive()}}, times);
        } else if (accept('F')) {
            append(list, {parse_real_field(Edit::fixed)}, times);
        } else if (accept('E')) {
            append(list, {parse_real_field(Edit::exponent)}, times);
        } else if (accept('A')) {
            append(list, {{Edit::text, platform::is_digit(peek()) ? parse_positive() : 0}}, times);
        } else if (accept('L')) {
            // Here the count is the scale factor itself, so 0 is valid. 2P matches no branch and
            // is refused.
            append(list, {{Edit::logical, parse_positive()}}, times);
        } else if (count && *count <= 1 && accept('P')) {
            list.push_back({Edit::scale, *count});
        } else if (count && accept('X')) {
            list.push_back({Edit::skip, *count});
        } else if (!count && accept('T')) {
            list.push_back({Edit::tab, parse_positive()});
        } else if (!count && accept('/')) {
            list.push_back({Edit::next_record});
        } else if (!count && accept('\'')) {
            list.push_back({.edit = Edit::literal, .literal = parse_literal()});
        } else {
            refuse();
        }
    }

    Descriptor parse_real_field(Edit edit) {
        const int width = parse_positive();
        expect('.');
        const std::optional<int> decimals = parse_number();
        if (!decimals) {
            refuse();
        }
        return {edit, width, *decimals};
    }

    // Works on the remainder directly, since peek would drop blanks and change case. After the
    // opening apostrophe, IT''S' yields IT, then an apostrophe, then S.
    std::string parse_literal() {
        std::string text;
        while (true) {
            const std::size_t end = rest_.find('\'');
            if (end == std::string_view::npos) {
                refuse();
            }
            text += rest_.substr(0, end);
            rest_.remove_prefix(end + 1);
            if (!rest_.starts_with('\'')) {
                return text;
            }
            text += '\'';
            rest_.remove_prefix(1);
        }
    }

    std::optional<int> parse_number() {
        if (!platform::is_digit(peek())) {
            return std::nullopt;
        }
        int number = 0;
        // Because peek skips blanks, "1 2" reads as 12. Checking the limit at each digit keeps the
        // number from overflowing.
        for (; platform::is_digit(peek()); rest_.remove_prefix(1)) {
            number = 10 * number + (peek() - '0');
            if (number > LARGEST_NUMBER) {
                refuse();
            }
        }
        return number;
    }

    int parse_positive() {
        const int number = parse_number().value_or(0);
        if (number == 0) {
            refuse();
        }
        return number;
    }

    // `repeated` must not be `list` itself, as inserting may move its elements.
    void append(Descriptors& list, const Descriptors& repeated, int times) const {
        if (times == 0) {
            refuse();
        }
        for (int i = 0; i < times; ++i) {
            list.insert(list.end(), repeated.begin(), repeated.end());
        }
    }

    /// The next character that is not a blank, in upper case.
    char peek() {
        while (rest_.starts_with(' ')) {
            rest_.remove_prefix(1);
        }
        return rest_.empty() ? END : platform::to_upper(rest_.front());
    }

    // Skips blanks even when it fails. `wanted` must be in upper case and never END, which leaves
    // no character to remove.
    bool accept(char wanted) {
        const bool found = peek() == wanted;
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    void expect(char wanted) {
        if (!accept(wanted)) {
            refuse();
        }
    }

    [[noreturn]] void refuse() const {
        throw Failure(FailureKind::layout, {},
                      std::string(notation_) + " is not understood at \"" + std::string(rest_) + "\"");
    }

    // Both view the caller's characters, which must outlive the parser; `notation_` stays whole
    // for the message in refuse.
    std::string_view notation_;
    std::string_view rest_;
};

}  // namespace

Layout::Layout(std::string_view notation) : notation_(notation) {
    descriptors_ = Parser(notation).parse_layout(reuse_from_);
}

}  // namespace records
