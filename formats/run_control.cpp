/*
 * Turns the text of RUNINFO and OPTION into enum values, and writes such values back as one
 * decimal line. Both parsers rest on leading_integer and differ in what they return when it finds
 * no number. The batch programs report success through a record writer instead, and the 1 they
 * leave parses as RUN_STATUS_NEXT.
 */
#include "formats/run_control.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/files.h"
#include "records/writer.h"

namespace formats {
namespace {

using namespace records::literals;

constexpr std::string_view WHITE_SPACE = " \t\r\n";
constexpr int TRAVEX_UNIT = 52;
constexpr int TALMEK_UNIT = 8;

// Text behind the digits is ignored, so "1 x" gives 1. Empty text, text without a number and a
// number too large for int all give nullopt.
std::optional<int> leading_integer(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    // from_chars accepts a minus but no plus, so a plus is dropped first. "+-5" keeps its plus and
    // is refused; without the second test it would be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    int value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

void write_integer_file(std::string_view name, int value) {
    platform::replace_own_text_file(name, std::to_string(value) + "\n");
}

}  // namespace

bool holds_nothing(std::string_view text) {
    return text.find_first_not_of(WHITE_SPACE) == std::string_view::npos;
}

RunStatus parse_run_status(std::string_view text) {
    const std::optional<int> value = leading_integer(text);
    return value ? static_cast<RunStatus>(*value) : RUN_STATUS_UNREADABLE;
}

std::optional<OptionCode> parse_option_code(std::string_view text) {
    const std::optional<int> value = leading_integer(text);
    return value ? std::optional(static_cast<OptionCode>(*value)) : std::nullopt;
}

void write_run_status(RunStatus run_status) {
    write_integer_file(RUNINFO, static_cast<int>(run_status));
}

void write_option_code(OptionCode option_code) {
    write_integer_file(OPTION, static_cast<int>(option_code));
}

records::Failure missing_from_default(int unit, std::string_view name) {
    return {records::FailureKind::open,
            {.unit = unit, .file = std::string(name)},
            "there is no such file; ./default makes it"};
}

void check_travex_status_file() {
    if (!platform::exists(RUNINFO)) {
        throw missing_from_default(TRAVEX_UNIT, RUNINFO);
    }
}

void report_travex_success() {
    // Repeats the check made at the start, since the file may have gone in the meantime.
    check_travex_status_file();
    records::Writer file(TRAVEX_UNIT, RUNINFO,
                         {.status = records::Status::must_exist, .links = platform::LinkUse::replace});
    file.write("('1')"_layout);
    file.close();
}

void report_talmek_success() {
    records::Writer file(TALMEK_UNIT, RUNINFO, {.links = platform::LinkUse::replace});
    // 1X puts a blank before the 1, which leading_integer skips.
    file.write("(1X,'1')"_layout);
    file.close();
}

}  // namespace formats
