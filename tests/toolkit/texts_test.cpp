/*
 * Checks the text and date helpers by plain input and expected output, with no state shared
 * between tests. Several text helpers change a string in place, so they are given a copy and the
 * copy is compared. The date helpers receive a fixed moment or a written date, which keeps the
 * results independent of the clock.
 */
#include <climits>
#include <sstream>

#include <gmock/gmock.h>

#include "toolkit/dates.h"
#include "toolkit/text.h"

namespace toolkit {
namespace {

TEST(Texts, ChangeInPlace) {
    // One signature lets all the in-place helpers share a table. Squeezing keeps the length, so "A
    // B  C" becomes three letters and three blanks; a file stem comes out eight wide. The case
    // changes must spare the characters next to the alphabet and the bytes above 0x7F.
    const struct {
        void (*change)(std::string&);
        std::string before, after;
    } cases[] = {
        {strip_leading_blanks, "  a b ", "a b "},  {strip_leading_blanks, "   ", ""},
        {strip_trailing_blanks, " a b  ", " a b"}, {strip_trailing_blanks, "   ", ""},
        {strip_trailing_blanks, "", ""},           {squeeze_blanks, "A B  C", "ABC   "},
        {squeeze_blanks, " 1 2 ", "12   "},        {separators_to_blanks, "New_York/NY", "New York NY"},
        {string_to_lower, "Az@[\x8E", "az@[\x8E"}, {string_to_upper, "aZ`{\x84", "AZ`{\x84"},
        {pad_file_stem, "ABC.SCR", "ABC     "},    {pad_file_stem, "ABCDEFGH.SCR", "ABCDEFGH"},
    };
    for (const auto& [change, before, after] : cases) {
        std::string text = before;
        change(text);
        EXPECT_EQ(text, after) << before;
    }
}

TEST(Texts, KeepTheirWidth) {
    std::string text = "abc";
    EXPECT_FALSE(delete_char_at(text, 3));
    EXPECT_FALSE(delete_char_at(text, -1));
    // The gap closes from the right and a blank fills the end; padding then treats that blank as
    // text.
    EXPECT_TRUE(delete_char_at(text, 1));
    EXPECT_EQ(text, "ac ");
    EXPECT_TRUE(pad_string(text, '.', 5));
    EXPECT_EQ(text, "ac ..");
    // False reports that the text had to be cut.
    EXPECT_FALSE(pad_string(text, '.', 2));
    EXPECT_EQ(text, "ac");
}

TEST(Texts, TakeADecimalPointWhereThereIsRoom) {
    const std::pair<std::string, std::string> cases[] = {
        {"    ", "0.  "}, {"12  ", "12. "}, {"1234", "1234"}, {"1234 ", "1234 "}, {" ", "0"}};
    // The pair is taken by value, so text can be changed while the table stays const.
    for (auto [text, expected] : cases) {
        // Only the first 4 characters count as room: the fifth of "1234 " is blank but gets no
        // point.
        insert_decimal_point(text, 4);
        EXPECT_EQ(text, expected);
    }
}

TEST(Texts, AreToldApart) {
    EXPECT_TRUE(has_inner_blank(" a"));
    EXPECT_FALSE(has_inner_blank("a  "));
    // The explicit length puts the null into the set; it must be refused all the same.
    EXPECT_FALSE(char_in_set('\0', std::string_view("a\0", 2)));
    EXPECT_EQ(mantissa_length("1.5E3"), 3);
    EXPECT_EQ(mantissa_length("1.5 "), 4);
    EXPECT_EQ(upper_ascii('g'), 'G');
    // The high byte is the code of 'a', but the whole value is not a letter and must pass
    // unchanged.
    EXPECT_EQ(upper_ascii(0x6100), 0x6100);
}

TEST(Texts, GiveTheirDecimalValueWithoutWrappingAround) {
    EXPECT_EQ(integer_value(" +012 "), 12);
    EXPECT_EQ(integer_value("-"), 0);
    // This is 2^32 + 1, which would wrap around to 1 in 32 bits.
    EXPECT_EQ(integer_value("4294967297"), INT_MAX);
    EXPECT_EQ(real_value("+1.5E-3  "), 1.5e-3);
    // The standard strtod would accept both this and the hexadecimal number below, as NaN and 16.
    EXPECT_EQ(real_value("nan"), 0);
    EXPECT_EQ(real_value("0x10"), 0);
}

TEST(Texts, AreBrokenIntoLinesOfWholeWordsWhereTheyCanBe) {
    using testing::ElementsAre;
    // The first line is exactly 12 wide; the blanks at the break and at both ends are dropped.
    EXPECT_THAT(word_lines("  the fraction   of class A  ", 12), ElementsAre("the fraction", "of class A"));
    // Quote marks included, the word has 28 characters and is cut into 10, 10 and 8. It starts on
    // a line of its own, and "here" no longer fits behind its tail.
    EXPECT_THAT(word_lines("is \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\" here", 10),
                ElementsAre("is", "\"ABCDEFGHI", "JKLMNOPQRS", "TUVWXYZ\"", "here"));
    EXPECT_THAT(word_lines("is ABCDEFGHIJ", 10), ElementsAre("is", "ABCDEFGHIJ"));
    EXPECT_THAT(word_lines("\"    1.O000\" is not a number.", 60),
                ElementsAre("\"    1.O000\" is not a number."));
    EXPECT_THAT(word_lines("", 10), ElementsAre(""));
}

TEST(Dates, AreWrittenInEachForm) {
    const platform::DateTime moment{2005, 3, 7, 13, 5, 9};
    EXPECT_EQ(date_time_text(moment), "03/07/05  1:05 pm");
    EXPECT_EQ(long_date_time_text(moment), "Mar  7, 2005   1:05 pm");
    EXPECT_EQ(today_text(moment), "3/7/2005");
    std::ostringstream out;
    print_time_stamp(out, moment);
    EXPECT_EQ(out.str(), "Mon Mar  7 13:05:09 2005\n\n");
}

TEST(Dates, NoonIsPmAndMidnightIsTwelve) {
    EXPECT_EQ(time_text({.hour = 0, .minute = 30}), "12:30 am");
    EXPECT_EQ(time_text({.hour = 9, .minute = 7}), " 9:07 am");
    EXPECT_EQ(time_text({.hour = 12, .minute = 30}), "12:30 pm");
    EXPECT_EQ(time_text({.hour = 23, .minute = 59}), "11:59 pm");
}

TEST(Dates, AreReadAndOrdered) {
    // A fourth part is ignored, and missing parts are 0.
    EXPECT_EQ(parse_date("1/02/1990/7"), (Date{1, 2, 1990}));
    EXPECT_EQ(parse_date("12"), (Date{12, 0, 0}));
    EXPECT_EQ(compare_dates("12/31/89", "01/01/90"), -1);
    EXPECT_EQ(compare_dates("02/01/90", "01/31/90"), 1);
    EXPECT_EQ(compare_dates("2/1/90", "02/01/90"), 0);
}

TEST(Dates, CountLeapDays) {
    EXPECT_EQ(day_of_year("03/01/92"), 61);
    EXPECT_EQ(day_of_year("03/01/91"), 60);
    // A century is a leap year only if 400 divides it.
    EXPECT_EQ(day_of_year("03/01/1900"), 60);
    EXPECT_EQ(day_of_year("03/01/2000"), 61);
    EXPECT_EQ(day_of_year("02/29/92"), 60);
    EXPECT_EQ(days_between("03/01/92", "02/28/92"), 2);
    // The order of the dates does not matter. Here 01 means 2001: one day to the end of 1999 and
    // 366 days of 2000.
    EXPECT_EQ(days_between("12/31/99", "01/01/01"), 367);
    // The two-digit years split here: 71 is 1971 but 70 is 2070, which makes 99 years with the 25
    // leap days from 1972 to 2068.
    EXPECT_EQ(days_between("01/01/71", "01/01/70"), 99 * 365 + 25);
}

}  // namespace
}  // namespace toolkit
