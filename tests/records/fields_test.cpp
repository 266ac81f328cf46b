#include <array>
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "records/reader.h"
#include "records/writer.h"

namespace records {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

template <typename Item>
Item read_one(const char* layout, const std::string& record) {
    Item item{};
    Reader(5, "T.DAT", record + "\n").read(Layout(layout), item);
    return item;
}

TEST(FieldOutput, Reals) {
    const struct {
        double value;
        const char* layout;
        const char* text;
    } cases[] = {
        {1234.5678, "(E13.6)", " 0.123457E+04"},
        {-0.00123456789, "(E13.6)", "-0.123457E-02"},
        {0.000123456, "(1P,E10.3)", " 1.235E-04"},
        {12345, "(1PE8.2)", "1.23E+04"},
        {0, "(1P,E8.2)", "0.00E+00"},
        {0, "(E13.6)", " 0.000000E+00"},
        {4.372778, "(F10.5)", "   4.37278"},
        {1234, "(F6.0)", " 1234."},
        {0.25, "(1P,F6.2)", "  2.50"},
        // The 0 before the point needs a spare column.
        {0.25, "(F4.2)", "0.25"},
        {-0.25, "(F4.2)", "-.25"},
        {0.5, "(E8.3)", ".500E+00"},
        // Exact halves go away from zero.
        {2.5, "(F3.0)", " 3."},
        {-2.5, "(F3.0)", "-3."},
        {0.5, "(F3.0)", " 1."},
        {0.125, "(F5.2)", " 0.13"},
        {1250, "(1P,E7.1)", "1.3E+03"},
        // What only looks like a half is rounded by its exact value.
        {1.005, "(F5.2)", " 1.00"},
        {std::nextafter(0.125, 0), "(F5.2)", " 0.12"},
        {0.1, "(F22.20)", "0.10000000000000000555"},
        // A carry reaches the exponent, or the width.
        {9.96, "(1P,E7.1)", "1.0E+01"},
        {0.9996, "(F5.3)", "1.000"},
        {9.9996, "(F5.3)", "*****"},
        {-1.5, "(1P,E8.2)", "********"},
        {1.5e100, "(1P,E9.2)", " 1.50+100"},
        {1.5e-101, "(E9.2)", " 0.15-100"},
        // Zero has no sign.
        {-0.0, "(1P,E8.2)", "0.00E+00"},
        {-0.0004, "(F5.2)", " 0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(format_records(Layout(c.layout), c.value), ElementsAre(c.text)) << c.value << c.layout;
    }
}

TEST(FieldOutput, IntegersAndTexts) {
    EXPECT_THAT(format_records("(4(I2,'|'))"_layout, 7, -7, 123, -10), ElementsAre(" 7|-7|**|**|"));
    EXPECT_THAT(format_records("(A5,'|',A2,'|',A,'|',A)"_layout, "abc", "abc", Text<5>("abc"), 'x'),
                ElementsAre("  abc|ab|abc  |x"));
}

TEST(FieldOutput, WhatIsNoNumberIsAFailure) {
    EXPECT_THAT([] { format_records("(2X,E9.2)"_layout, std::nan("")); },
                ThrowsMessage<Failure>(HasSubstr("columns 3-11: the value is not a number")));
    EXPECT_THROW(format_records("(F9.2)"_layout, std::numeric_limits<float>::infinity()), Failure);
}

TEST(FieldInput, Reals) {
    const std::pair<const char*, float> cases[] = {
        {" 1.000e+00", 1}, {"     12345", 123.45F}, {"1.5   ", 1.5},     {"", 0},
        {"        0.", 0}, {"1.5D2", 150},          {"1.5-03", 0.0015F}, {"  1.0E-02", 0.01F},
        {"-.5", -0.5},     {"+15e2", 15},           {"1.0e-40", 1e-40F}, {"1.0e-999", 0},
        {"0.0e99999", 0},  {"3.4e38", 3.4e38F},     {" .5", 0.5F},       {"1.1d-3", 1.1e-3F},
    };
    for (const auto& [field, value] : cases) {
        EXPECT_EQ(read_one<float>("(E10.2)", field), value) << field;
    }
    EXPECT_EQ(read_one<double>("(F7.5)", "0.00102"), 0.00102);
    for (const char* field :
         {"1x", "*****", "1.2.3", "--1", ".", "-", "e5", "1e", "1e2.", "nan", "1,5", "3.5e38"}) {
        EXPECT_THROW(read_one<float>("(E10.2)", field), Failure) << field;
    }
}

TEST(FieldInput, IntegersMustFitTheirItem) {
    EXPECT_EQ(read_one<int>("(I5)", "   12"), 12);
    EXPECT_EQ(read_one<int>("(I5)", "     "), 0);
    EXPECT_EQ(read_one<std::int16_t>("(I6)", "-32768"), -32768);
    EXPECT_THROW(read_one<std::int16_t>("(I6)", "32768"), Failure);
    EXPECT_THROW(read_one<int>("(I30)", "18446744073709551617"), Failure);
    EXPECT_THROW(read_one<int>("(I5)", "12."), Failure);
}

TEST(FieldInput, ABlankInsideANumberOrAfterAWholeOneIsRefused) {
    // A byte lost to a blank would join the digits around it, or make the sign of an exponent a plus; a
    // whole number that a byte lost or added has moved off its field's end would be read as another.
    const struct {
        const char* layout;
        const char* record;
        const char* message;
    } cases[] = {
        {"(E10.3)", "1 2 . 5", "columns 1-10: \"1 2 . 5   \" has a blank inside the number"},
        {"(E10.3)", "2.000E 02", "\"2.000E 02 \" has a blank"},
        {"(E10.3)", "1.5 e +2", "\"1.5 e +2  \" has a blank"},
        {"(E10.3)", "4.8 66E-04", "\"4.8 66E-04\" has a blank"},
        {"(E10.3)", "- 1.5", "\"- 1.5     \" has a blank"},
        {"(I5)", "1 2  9", "columns 1-5: \"1 2  \" has a blank inside the number"},
        {"(I5)", "  12 ", "\"  12 \" does not end in the field's last column, as a whole number must"},
        {"(I5)", "  -1 ", "\"  -1 \" does not end in the field's last column"},
        // A line that ends before the field's last column is read as if blanks followed.
        {"(I5)", "  5", "\"  5  \" does not end in the field's last column"},
    };
    for (const auto& c : cases) {
        const auto read = [&] {
            return c.layout[1] == 'I' ? read_one<int>(c.layout, c.record)
                                      : read_one<float>(c.layout, c.record);
        };
        EXPECT_THAT(read, ThrowsMessage<Failure>(HasSubstr(c.message))) << c.record;
    }
}

TEST(FieldInput, TextsAndLogicals) {
    EXPECT_EQ(read_one<Text<3>>("(A5)", "abcde"), "cde");
    EXPECT_EQ(read_one<Text<3>>("(A5)", "abc"), "c");
    EXPECT_EQ(read_one<Text<3>>("(A2)", "abcde"), "ab");
    EXPECT_EQ(read_one<Text<3>>("(A)", "abcde"), "abc");
    EXPECT_TRUE(read_one<bool>("(L6)", ".true."));
    EXPECT_FALSE(read_one<bool>("(L1)", "F"));
    EXPECT_THROW(read_one<bool>("(L1)", ""), Failure);
}

TEST(FieldInput, AControlByteIsNeverReadAsNothing) {
    // Each of these bytes, in a field or in columns that the layout passes over to reach one, is damage
    // that would otherwise give another number, or the right one by luck.
    const std::pair<const char*, std::string> integers[] = {
        {"(I5)",
         " 1\x1a"
         "20"},
        {"(I3)", "12\t"},
        {"(I3)",
         "\x7f"
         "12"},
        {"(T5,I2)", "\x1a   12"},
        {"(4X,I2)", "  \r 12"},
    };
    for (const auto& [layout, record] : integers) {
        EXPECT_THROW(read_one<int>(layout, record), Failure) << layout << " " << record;
    }
    const std::pair<const char*, std::string> reals[] = {{"(F6.2)", "\a 1.50"},
                                                         {"(E10.3)",
                                                          "1.5E\0"
                                                          "03"s},
                                                         {"(1X,F3.1)",
                                                          "\0"
                                                          "1.5"s}};
    for (const auto& [layout, record] : reals) {
        EXPECT_THROW(read_one<float>(layout, record), Failure) << layout << " " << record;
    }
    EXPECT_THROW(read_one<bool>("(L3)", ".T\x1a"), Failure);

    // What the layout passes over may hold any other text; what lies beyond its last field is not read.
    EXPECT_EQ(read_one<int>("(T5,I2)", "a\xe9 b12"), 12);
    EXPECT_EQ(read_one<int>("(I2)", "12\x1a"), 12);
    std::array<int, 2> pair{};
    EXPECT_THAT([&] { Reader(5, "T.DAT", "1 \x1a  12\n").read(Layout("(I1,T6,I2)"), pair); },
                ThrowsMessage<Failure>("conversion failure on unit 5, file T.DAT, record 1, columns 2-5: "
                                       "\" \\x1A  \" is passed over, but holds a control character"));
}

TEST(FieldInput, AFailureNamesItsPlaceAndShowsTheTextHarmlessly) {
    Reader file(26, "INPUT.DAT", "1\n   12\x1b[2J \n");
    std::array<int, 3> items{};
    EXPECT_THAT(
        [&] { file.read("(I1/2I5)"_layout, items); },
        ThrowsMessage<Failure>("conversion failure on unit 26, file INPUT.DAT, record 2, columns 6-10: "
                               "\"\\x1B[2J \" is not a number"));
    // A NUL would end the text of the failure.
    EXPECT_THAT(
        [] {
            read_one<int>("(I3)",
                          "1\0"
                          "2"s);
        },
        ThrowsMessage<Failure>(HasSubstr("columns 1-3: \"1\\x002\" is not a number")));
    int N = 0;
    EXPECT_THAT(
        [&] {
            Reader(5, "DEFAULT.DAT", "&POOL N=1\0 &END"s).read_group({"POOL", {{"N", N}}});
        },
        ThrowsMessage<Failure>(HasSubstr("in group POOL, \"1\\x00\" is not a number")));
}

}  // namespace
}  // namespace records
