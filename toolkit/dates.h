// Dates and times as texts. A date text is month/day/year. For the present, pass platform::now().
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace toolkit {

/// "03/07/92"
std::string date_text(const platform::DateTime& moment);
/// " 1:05 pm"
std::string time_text(const platform::DateTime& moment);
/// "03/07/92  1:05 pm"
std::string date_time_text(const platform::DateTime& moment);
/// "Mar  7, 1992   1:05 pm"
std::string long_date_time_text(const platform::DateTime& moment);
/// "3/7/1992"
std::string today_text(const platform::DateTime& moment);

/// Writes "Sat Mar  7 13:05:09 1992" and an empty line. `out` is the program's standard output.
void print_time_stamp(std::ostream& out, const platform::DateTime& moment);

/// The numbers of a date text as they are written; 0 for one that is missing.
struct Date {
    int month = 0;
    int day = 0;
    int year = 0;

    bool operator==(const Date&) const = default;
};

Date parse_date(std::string_view text);

/// -1, 0 or 1 for `a` before, equal to or after `b`, with the years as they are written.
int compare_dates(std::string_view a, std::string_view b);

constexpr bool is_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

/// 1 for the first of January.
long day_of_year(std::string_view text);

/// Never negative. A year of two digits lies between 1971 and 2070.
long days_between(std::string_view a, std::string_view b);

}  // namespace toolkit
