#include "records/namelist.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/ascii.h"
#include "records/fields.h"

namespace records {
namespace {

/// Not a carriage return: reading turned every CR LF into LF, so one that is left ends no line, and as a
/// blank it would part the digits of a number into two numbers. Nor a tab, which the file's layout has no
/// place for: it is refused where it stands (see `skip_blanks`).
bool is_blank(char c) {
    return c == ' ' || c == '\n';
}

constexpr char TAB = '\t';

bool is_name_character(char c) {
    return platform::is_letter(c) || platform::is_digit(c) || c == '_';
}

bool is_value_character(char c) {
    return !is_blank(c) && c != ',' && c != '&' && c != TAB;
}

bool is_delimiter(char c) {
    return c == '\'' || c == '"';
}

/// A character of a value that stands outside apostrophes.
bool is_plain_character(char c) {
    return is_value_character(c) && !is_delimiter(c);
}

/// A value as the file spells it, and whether it stood in apostrophes (or quotation marks).
struct Value {
    std::string text;
    bool is_delimited = false;
};

/// "TG(3)" for the third element of TG, "N" for a variable of one element.
std::string element_name(const Variable& variable, std::size_t element) {
    std::string name(variable.name);
    return variable.elements.size() == 1 ? name : name + "(" + std::to_string(element + 1) + ")";
}

/// Where the groups begin: at the first line whose first character that is not a blank is &. What
/// stands before it is free text, such as a note on where the figures come from.
std::size_t first_group(std::string_view text) {
    for (std::size_t line = 0; line < text.size(); line = text.find('\n', line) + 1) {
        const std::size_t first = text.find_first_not_of(" \t", line);
        if (first == std::string_view::npos) {
            break;
        }
        if (text[first] == '&') {
            return first;
        }
        if (text.find('\n', line) == std::string_view::npos) {
            break;
        }
    }
    return text.size();
}

constexpr std::string_view BAD_REPEAT_COUNT = "is not a value: a repeat count is a whole number from 1";

class GroupReader {
public:
    GroupReader(std::string_view text, std::size_t position, const Place& file)
        : text_(text), next_(position == 0 ? first_group(text) : position), file_(file) {}

    /// Reads `wanted`, the first group with its name at or after the position, and gives the position
    /// just after its &END.
    std::size_t read(const Group& wanted) {
        while (!take_group_name(wanted.name)) {
            pass_over_group();
        }
        take_while([](char c) { return is_blank(c) || c == ','; });
        refuse_tab();
        while (!accept_end()) {
            read_assignment(wanted);
        }
        return next_;
    }

    /// Goes through every group to the end of the text, so that nothing stands between them or after
    /// the last but blanks and line ends.
    void check_layout() {
        while (!take_group_name({})) {
            pass_over_group();
        }
    }

private:
    /// Takes the & and the name of the next group, and tells whether it is `wanted`. Only blanks and line
    /// ends may stand before it: an assignment there has left its group and would be passed over.
    bool take_group_name(std::string_view wanted) {
        skip_blanks();
        if (at_end()) {
            if (wanted.empty()) {
                return true;
            }
            refuse_end_of_file("group " + std::string(wanted) +
                               " is missing, or stands before a group that is read earlier");
        }
        const std::size_t start = next_;
        const std::string after = group_.empty() ? "before the first group" : "after group " + group_;
        if (!accept('&')) {
            take_while(is_value_character);
            refuse_outside(start, after + ", \"" + taken(start) +
                                      "\" stands outside any group, where only blanks and line ends may");
        }
        group_ = take_name();
        if (group_.empty() || group_ == "END") {
            take_while(is_value_character);
            refuse_outside(start, after + ", \"" + taken(start) + "\" is not the name of a group");
        }
        return group_ == wanted;
    }

    /// Passes over a group that is not read, as far as its &END, minding the texts in apostrophes, which
    /// may hold & and blanks. Its values are taken as they would be read, and its names as names.
    void pass_over_group() {
        for (skip_blanks(); !accept_end(); skip_blanks()) {
            if (at_assignment()) {
                take_name();
                if (accept_after_blanks('(')) {
                    take_while([](char c) { return c != ')' && c != '\n' && c != '&'; });
                    accept(')');
                }
                accept_after_blanks('=');
            } else if (!accept(',')) {
                take_repeat_count();
                take_value();
            }
        }
    }

    bool accept_end() {
        const std::size_t start = next_;
        if (at_end()) {
            refuse_end_of_file("group " + group_ + " has no &END");
        }
        if (!accept('&')) {
            return false;
        }
        if (take_name() != "END") {
            refuse(start, "stands where &END is expected");
        }
        return true;
    }

    void read_assignment(const Group& group) {
        const std::size_t start = next_;
        const std::string name = take_name();
        const auto variable = std::ranges::find(group.variables, name, &Variable::name);
        if (variable == group.variables.end()) {
            take_while(is_value_character);
            refuse(start, "is not one of its variables");
        }
        std::size_t element = 0;
        if (accept_after_blanks('(')) {
            skip_blanks();
            element = take_count() - 1;
            if (!accept_after_blanks(')') || element >= variable->elements.size()) {
                refuse(start, "is not an element of " + name);
            }
        }
        if (!accept_after_blanks('=')) {
            refuse(start, "is not followed by =");
        }
        read_values(*variable, element);
    }

    /// Reads up to the next assignment or &. An empty place between commas passes over one element.
    void read_values(const Variable& variable, std::size_t element) {
        for (skip_blanks(); !at_end() && text_[next_] != '&' && !at_assignment(); skip_blanks()) {
            if (accept(',')) {
                ++element;
                continue;
            }
            const std::size_t start = next_;
            const std::size_t times = take_repeat_count();
            if (at_end() || !is_value_character(text_[next_])) {
                refuse(start, "is not a value");
            }
            const Value value = take_value();
            if (times == 0) {
                refuse(start, BAD_REPEAT_COUNT);
            }
            if (times > variable.elements.size() || element > variable.elements.size() - times) {
                refuse(start, "passes the end of " + std::string(variable.name));
            }
            for (std::size_t copy = 0; copy < times; ++copy, ++element) {
                assign(variable, element, value, start);
            }
            accept_after_blanks(',');
        }
    }

    void assign(const Variable& variable, std::size_t element, const Value& value, std::size_t start) const {
        const InputItem& item = variable.elements[element];
        // No name holds =, so an undelimited value that does is an assignment whose name was spoilt, such
        // as #NR_ORG_WTS=1 or O-GLOC=1: taken as a value, it would leave its variable as it was.
        if (!value.is_delimited && value.text.find('=') != std::string::npos) {
            refuse(start, "stands among the values of " + element_name(variable, element) +
                              ", but holds =: an assignment whose name is damaged");
        }
        std::string_view text = value.text;
        if (const auto* target = std::get_if<std::span<char>>(&item)) {
            // A text goes into the reports as it stands, where a control byte would act on the terminal
            // or the printer: it is damage, as it is in a number. The letters of code page 437 are not.
            if (std::ranges::any_of(text, platform::is_control)) {
                throw Failure(FailureKind::conversion, place_from(start),
                              in_group("\"" + value.text + "\" holds a control character, for " +
                                       element_name(variable, element)));
            }
            text = text.substr(0, target->size());
        } else if (value.is_delimited) {
            refuse(start, "is a text, not a number, for " + element_name(variable, element));
        }
        try {
            read_item(text, item);
        } catch (const FieldError& error) {
            throw Failure(FailureKind::conversion, place_from(start),
                          in_group(std::string(error.what()) + ", for " + element_name(variable, element)));
        }
    }

    bool at_assignment() const {
        GroupReader ahead = *this;
        return platform::is_letter(text_[next_]) && !ahead.take_name().empty() &&
               (ahead.accept_after_blanks('=') || ahead.accept_after_blanks('('));
    }

    /// The r of r*value, or 1 when the value stands alone.
    std::size_t take_repeat_count() {
        const std::size_t start = next_;
        const std::size_t times = take_count();
        if (next_ > start && accept('*')) {
            return times;
        }
        next_ = start;
        return 1;
    }

    /// 0 when no digits follow, or more than any count has.
    std::size_t take_count() {
        const std::string_view digits = take_while(platform::is_digit);
        std::size_t count = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), count);
        return count;
    }

    /// A value ends where a blank, a comma, a line end or & stands, and its repeat count has been taken.
    /// An apostrophe opens a text only at the start of a value, and closes it just before its end; anywhere
    /// else it is one too many or one too few, as in ORGN=0EFFEC', and would be taken into the text.
    Value take_value() {
        const std::size_t start = next_;
        if (!accept('\'') && !accept('"')) {
            Value value{std::string(take_while(is_plain_character))};
            const bool at_delimiter = !at_end() && is_delimiter(text_[next_]);
            // An assignment whose name is damaged, such as O-GLOC='SUM', is refused where it is assigned.
            if (value.text.find('=') != std::string::npos) {
                if (at_delimiter) {
                    take_value();
                }
                value.text = text_.substr(start, next_ - start);
                return value;
            }
            // What is left of a * follows a count that is none, such as -1.*'SUM'.
            if (value.text.find('*') != std::string::npos) {
                if (at_delimiter) {
                    take_value();
                }
                refuse(start, BAD_REPEAT_COUNT);
            }
            if (at_delimiter) {
                ++next_;
                refuse(start, "holds an apostrophe that neither opens nor closes a text");
            }
            return value;
        }
        const char delimiter = text_[start];
        Value value{.is_delimited = true};
        while (true) {
            value.text += take_while([&](char c) { return c != delimiter && c != '\n'; });
            if (!accept(delimiter)) {
                refuse(start, "is not closed");
            }
            if (!accept(delimiter)) {
                break;
            }
            value.text += delimiter;
        }
        if (!at_end() && is_value_character(text_[next_])) {
            take_while(is_value_character);
            refuse(start, "goes on after the apostrophe that closes it");
        }
        return value;
    }

    std::string take_name() { return platform::to_upper(take_while(is_name_character)); }

    template <typename Predicate>
    std::string_view take_while(Predicate wanted) {
        const std::size_t start = next_;
        while (!at_end() && wanted(text_[next_])) {
            ++next_;
        }
        return text_.substr(start, next_ - start);
    }

    bool accept(char wanted) {
        const bool found = !at_end() && text_[next_] == wanted;
        next_ += found ? 1 : 0;
        return found;
    }

    bool accept_after_blanks(char wanted) {
        const std::size_t start = next_;
        skip_blanks();
        const bool found = accept(wanted);
        next_ = found ? next_ : start;
        return found;
    }

    bool at_end() const { return next_ == text_.size(); }

    void skip_blanks() {
        take_while(is_blank);
        refuse_tab();
    }

    /// A tab looks like blanks in an editor, yet the file's values are parted by blanks, commas and line
    /// ends alone: refused, so that nobody is left guessing how a tab was read.
    void refuse_tab() const {
        if (!at_end() && text_[next_] == TAB) {
            Place at_tab = place_from(next_);
            at_tab.last_column = 0;  // the tab's column alone
            throw Failure(FailureKind::namelist, at_tab,
                          in_group("a tab stands between the values: part them with blanks or commas"));
        }
    }

    /// The place of what has been taken since `start`.
    Place place_from(std::size_t start) const {
        const std::string_view before = text_.substr(0, start);
        Place place = file_.columns(start - (before.rfind('\n') + 1), next_ - start);
        place.record = 1 + static_cast<int>(std::ranges::count(before, '\n'));
        return place;
    }

    std::string taken(std::size_t start) const { return std::string(text_.substr(start, next_ - start)); }

    std::string in_group(const std::string& detail) const {
        return group_.empty() ? detail : "in group " + group_ + ", " + detail;
    }

    [[noreturn]] void refuse(std::size_t start, std::string_view reason) const {
        refuse_outside(start, in_group("\"" + taken(start) + "\" " + std::string(reason)));
    }

    [[noreturn]] void refuse_outside(std::size_t start, const std::string& detail) const {
        throw Failure(FailureKind::namelist, place_from(start), detail);
    }

    [[noreturn]] void refuse_end_of_file(const std::string& detail) const {
        throw Failure(FailureKind::end_of_file, {.unit = file_.unit, .file = file_.file}, detail);
    }

    std::string_view text_;
    std::size_t next_;
    const Place& file_;
    std::string group_;  ///< the one that is read or passed over, in upper case
};

}  // namespace

std::size_t read_namelist_group(const Group& group, std::string_view text, std::size_t position,
                                const Place& file) {
    if (position == 0) {
        GroupReader(text, 0, file).check_layout();
    }
    return GroupReader(text, position, file).read(group);
}

}  // namespace records
