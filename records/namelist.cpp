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

/// "TG(3)" for the third element of TG, "N" for a variable of one element.
std::string element_name(const Variable& variable, std::size_t element) {
    std::string name(variable.name);
    return variable.elements.size() == 1 ? name : name + "(" + std::to_string(element + 1) + ")";
}

class GroupReader {
public:
    GroupReader(const Group& group, std::string_view text, std::size_t position, const Place& file)
        : group_(group), text_(text), next_(position), file_(file) {}

    std::size_t read() {
        find_group();
        take_while([](char c) { return is_blank(c) || c == ','; });
        refuse_tab();
        while (!accept_end()) {
            read_assignment();
        }
        return next_;
    }

private:
    void find_group() {
        do {
            next_ = text_.find('&', next_);
            if (next_ == std::string_view::npos) {
                refuse_end_of_file("is missing, or stands before a group that is read earlier");
            }
            ++next_;
        } while (take_name() != group_.name);
    }

    bool accept_end() {
        const std::size_t start = next_;
        if (at_end()) {
            refuse_end_of_file("has no &END");
        }
        if (!accept('&')) {
            return false;
        }
        if (take_name() != "END") {
            refuse(start, "stands where &END is expected");
        }
        return true;
    }

    void read_assignment() {
        const std::size_t start = next_;
        const std::string name = take_name();
        const auto variable = std::ranges::find(group_.variables, name, &Variable::name);
        if (variable == group_.variables.end()) {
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
            if (times == 0 || at_end() || !is_value_character(text_[next_])) {
                refuse(start, "is not a value");
            }
            const std::string value = take_value();
            if (times > variable.elements.size() || element > variable.elements.size() - times) {
                refuse(start, "passes the end of " + std::string(variable.name));
            }
            for (std::size_t copy = 0; copy < times; ++copy, ++element) {
                assign(variable, element, value, start);
            }
            accept_after_blanks(',');
        }
    }

    void assign(const Variable& variable, std::size_t element, std::string_view value,
                std::size_t start) const {
        const InputItem& item = variable.elements[element];
        const bool is_delimited = text_[next_ - 1] == '\'' || text_[next_ - 1] == '"';
        if (const auto* text = std::get_if<std::span<char>>(&item)) {
            // No name holds =, so an undelimited one that does is an assignment whose name was spoilt,
            // such as #NR_ORG_WTS=1: taken as a name, it would leave its variable as it was.
            if (!is_delimited && value.find('=') != std::string_view::npos) {
                refuse(start, "stands among the values of " + element_name(variable, element) +
                                  ", but holds =: an assignment whose name is damaged");
            }
            // A text goes into the reports as it stands, where a control byte would act on the terminal
            // or the printer: it is damage, as it is in a number. The letters of code page 437 are not.
            if (std::ranges::any_of(value, platform::is_control)) {
                throw Failure(FailureKind::conversion, place_from(start),
                              in_group("\"" + std::string(value) + "\" holds a control character, for " +
                                       element_name(variable, element)));
            }
            value = value.substr(0, text->size());
        } else if (is_delimited) {
            refuse(start, "is a text, not a number, for " + element_name(variable, element));
        }
        try {
            read_item(value, item);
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

    std::string take_value() {
        const std::size_t start = next_;
        if (!accept('\'') && !accept('"')) {
            return std::string(take_while(is_value_character));
        }
        const char delimiter = text_[start];
        std::string value;
        while (true) {
            value += take_while([&](char c) { return c != delimiter && c != '\n'; });
            if (!accept(delimiter)) {
                refuse(start, "is not closed");
            }
            if (!accept(delimiter)) {
                return value;
            }
            value += delimiter;
        }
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

    std::string in_group(const std::string& detail) const {
        return "in group " + std::string(group_.name) + ", " + detail;
    }

    [[noreturn]] void refuse(std::size_t start, const std::string& reason) const {
        const std::string taken(text_.substr(start, next_ - start));
        throw Failure(FailureKind::namelist, place_from(start), in_group("\"" + taken + "\" " + reason));
    }

    [[noreturn]] void refuse_end_of_file(const std::string& reason) const {
        throw Failure(FailureKind::end_of_file, {.unit = file_.unit, .file = file_.file},
                      "group " + std::string(group_.name) + " " + reason);
    }

    const Group& group_;
    std::string_view text_;
    std::size_t next_;
    const Place& file_;
};

}  // namespace

std::size_t read_namelist_group(const Group& group, std::string_view text, std::size_t position,
                                const Place& file) {
    return GroupReader(group, text, position, file).read();
}

}  // namespace records
