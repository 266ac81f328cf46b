/*
 * Writes moments as texts and calculates with dates that are given as texts. Every calculation
 * starts in parse_date, which takes the numbers as they are written. From there the ways part:
 * compare_dates and day_of_year use the year as it stands, while days_between goes through
 * day_number, which first turns a year of two digits into a full one.
 */
#include "toolkit/dates.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <ostream>
#include <tuple>

#include "toolkit/text.h"

namespace toolkit {
namespace {

constexpr int MONTHS = 12;
constexpr int FEBRUARY = 2;
constexpr std::array<int, MONTHS> MONTH_DAYS{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array MONTH_NAMES{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array WEEKDAY_NAMES{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

constexpr int NOON_HOUR = 12;
constexpr int CENTURY_YEARS = 100;
/// The last of the hundred years that two digits can stand for.
constexpr int LAST_SHORT_YEAR = 2070;

std::string right_aligned(int number, int width, char filler = ' ') {
    const std::string digits = std::to_string(number);
    return filled_line(filler, width - length_of(digits)) + digits;
}

std::string two_digits(int number) {
    return right_aligned(number, 2, '0');
}

std::string month_and_day(const platform::DateTime& moment) {
    // The parentheses make a string of the blank and the day first; a name plus a bare character
    // would be pointer arithmetic. at() throws for a month outside 1 to 12.
    return MONTH_NAMES.at(moment.month - 1) + (' ' + right_aligned(moment.day, 2));
}

std::string_view after_slash(std::string_view text) {
    const std::size_t slash = text.find('/');
    return slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);
}

long day_in_year(const Date& date) {
    // A missing month, 0, counts as January, and one past 12 as all twelve months, so the sum
    // stays inside MONTH_DAYS. March 1, 1992 gives 1 + 31 + 28 + 1 = 61.
    const int whole_months = std::clamp(date.month, 1, MONTHS + 1) - 1;
    const long leap_day = date.month > FEBRUARY && is_leap_year(date.year) ? 1 : 0;
    return std::accumulate(MONTH_DAYS.begin(), MONTH_DAYS.begin() + whole_months, leap_day) + date.day;
}

/// Counted from the first of January of the year 1.
long day_number(std::string_view text) {
    Date date = parse_date(text);
    if (date.year >= 0 && date.year < CENTURY_YEARS) {
        // Finds the year from 1971 to 2070 that ends in these digits: 92 gives 2070 - 1978 % 100 =
        // 1992, 70 gives 2070, and 0, which also stands for a missing year, gives 2000.
        date.year = LAST_SHORT_YEAR - (LAST_SHORT_YEAR - date.year) % CENTURY_YEARS;
    }
    const long whole_years = date.year - 1L;
    const long leap_days = whole_years / 4 - whole_years / 100 + whole_years / 400;
    return 365 * whole_years + leap_days + day_in_year(date);
}

}  // namespace

std::string date_text(const platform::DateTime& moment) {
    return two_digits(moment.month) + '/' + two_digits(moment.day) + '/' +
           two_digits(moment.year % CENTURY_YEARS);
}

std::string time_text(const platform::DateTime& moment) {
    // Hours 0 and 12 both leave 0, which is shown as 12: 0 is 12 am, 12 is 12 pm, 13 is 1 pm.
    const int hour = moment.hour % NOON_HOUR;
    return right_aligned(hour == 0 ? NOON_HOUR : hour, 2) + ':' + two_digits(moment.minute) +
           (moment.hour < NOON_HOUR ? " am" : " pm");
}

std::string date_time_text(const platform::DateTime& moment) {
    return date_text(moment) + ' ' + time_text(moment);
}

std::string long_date_time_text(const platform::DateTime& moment) {
    return month_and_day(moment) + ", " + right_aligned(moment.year, 4) + "  " + time_text(moment);
}

std::string today_text(const platform::DateTime& moment) {
    return std::to_string(moment.month) + '/' + std::to_string(moment.day) + '/' +
           std::to_string(moment.year);
}

void print_time_stamp(std::ostream& out, const platform::DateTime& moment) {
    // c_encoding() counts from 0 for Sunday, which is why WEEKDAY_NAMES starts there.
    const std::chrono::weekday weekday{
        std::chrono::sys_days{std::chrono::year{moment.year} / moment.month / moment.day}};
    out << WEEKDAY_NAMES.at(weekday.c_encoding()) << ' ' << month_and_day(moment) << ' '
        << two_digits(moment.hour) << ':' << two_digits(moment.minute) << ':' << two_digits(moment.second)
        << ' ' << moment.year << "\n\n";
}

Date parse_date(std::string_view text) {
    const std::string_view from_day = after_slash(text);
    return {integer_value(text), integer_value(from_day), integer_value(after_slash(from_day))};
}

int compare_dates(std::string_view a, std::string_view b) {
    // Year first, then month and day, as tuples compare from the left. The year 92 comes before
    // 1992.
    const auto rank = [](const Date& date) { return std::tuple(date.year, date.month, date.day); };
    const auto first = rank(parse_date(a));
    const auto second = rank(parse_date(b));
    if (first == second) {
        return 0;
    }
    return first < second ? -1 : 1;
}

long day_of_year(std::string_view text) {
    // A year of two digits needs no completing here: its leap years agree with those of 1971 to
    // 2070, and 0 is one just as 2000 is.
    return day_in_year(parse_date(text));
}

long days_between(std::string_view a, std::string_view b) {
    return std::abs(day_number(a) - day_number(b));
}

}  // namespace toolkit
