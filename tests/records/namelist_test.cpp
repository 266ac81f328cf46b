#include <span>

#include <gmock/gmock.h>

#include "records/reader.h"

namespace records {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Namelist : public testing::Test {
protected:
    void read(const std::string& text) { Reader(5, "DEFAULT.DAT", text).read_group(group); }

    /// Each text read as a file, with a part of the message that it must fail with.
    void expect_failures(std::span<const std::pair<const char*, const char*>> cases) {
        for (const auto& c : cases) {
            EXPECT_THAT([&] { read(c.first); }, ThrowsMessage<Failure>(HasSubstr(c.second)));
        }
    }

    std::int16_t count = -1;
    std::array<float, 4> reals = {9, 9, 9, 9};
    std::array<Text<4>, 5> names;
    const Group group = {"POOL", {{"N", count}, {"TG", reals}, {"NAME", names}}};
};

TEST_F(Namelist, ValuesFillElementsAndTheRestKeepTheirs) {
    read(
        "R&D notes\n&POOLS N=1 &END\n &pool\n tg ( 2 ) = 2*5\n 1.5-1,\n name=N \"a\"\"b\",2*'x, &' "
        "toolong&end");
    EXPECT_EQ(count, -1);
    EXPECT_THAT(reals, ElementsAre(9, 5, 5, 0.15F));
    EXPECT_THAT(names, ElementsAre("N", "a\"b", "x, &", "x, &", "tool"));

    read("&POOL TG=1,,3, N=7,, &END");
    EXPECT_THAT(reals, ElementsAre(1, 5, 3, 0.15F));
    EXPECT_EQ(count, 7);
}

TEST_F(Namelist, TakesTheSpellingsOfFortranAndOfEditors) {
    read("A note\n&pool tg=1.1D-3,2*7,\n 1.5e+00, n = 3 ,name=ab 'c' ,\n&end\n&USAG X='&END' &END\n\n");
    EXPECT_THAT(reals, ElementsAre(1.1e-3F, 7, 7, 1.5F));
    EXPECT_EQ(count, 3);
    EXPECT_THAT(names, ElementsAre("ab", "c", "", "", ""));
}

TEST_F(Namelist, TextsMayHoldTheLettersOfCodePage437) {
    read("&POOL NAME='Z\x81ri',\x82t\x9b\x9f,\"\x80\" &END");
    EXPECT_THAT(names, ElementsAre("Z\x81ri", "\x82t\x9b\x9f", "\x80", "", ""));
}

TEST_F(Namelist, TheSearchNeverGoesBack) {
    Reader file(5, "DEFAULT.DAT", "&USAG &END\n&POOL N=1 &END &POOL N=2 &END\n");
    file.read_group(group);
    file.read_group(group);
    EXPECT_EQ(count, 2);
    EXPECT_THAT(
        [&] {
            file.read_group({"USAG", {}});
        },
        ThrowsMessage<Failure>(HasSubstr("end of file on unit 5, file DEFAULT.DAT: group USAG is missing")));
}

TEST_F(Namelist, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"&POOL\n N=1, TX=1 &END",
         "record 2, columns 7-10: in group POOL, \"TX=1\" is not one of its variables"},
        {"&POOL N 1 &END", "\"N\" is not followed by ="},
        {"&POOL N=1 &AGDT", "\"&AGDT\" stands where &END is expected"},
        {"&POOL N=1", "group POOL has no &END"},
        {"&POOL N=1.5 &END", "\"1.5\" is not a number"},
        {"&POOL N=40000 &END", "\"40000\" is too large"},
        {"&POOL N='1' &END", "is a text, not a number"},
        {"&POOL N=1,2 &END", "\"2\" passes the end of N"},
        {"&POOL TG(3)=3*1 &END", "\"3*1\" passes the end of TG"},
        {"&POOL TG(5)=1 &END", "\"TG(5)\" is not an element of TG"},
        {"&POOL TG(0)=1 &END", "\"TG(0)\" is not an element of TG"},
        {"&POOL TG=2* &END", "\"2*\" is not a value"},
        {"&POOL TG=99999999999999999999999*1 &END", "is not a value"},
        {"&POOL NAME='ab &END\n'", "is not closed"},
        // A carriage return that does not end a line is damage, not a blank between two values.
        {"&POOL TG=1.5\r2 &END", "\"1.5\\x0D2\" is not a number"},
        {"&POOL TG=1\x1a,2 &END", "\"1\\x1A\" is not a number"},
        // A text goes into the reports as it stands, where a control byte would act on the terminal.
        {"&POOL NAME='GON\a\x1b[2JS' &END",
         "conversion failure on unit 5, file DEFAULT.DAT, record 1, columns 12-22: in group POOL, "
         "\"GON\\x07\\x1B[2JS\" holds a control character"},
        {"&POOL NAME=2*a\x7f &END",
         "columns 12-15: in group POOL, \"a\\x7F\" holds a control character, for NAME(1)"},
        {"&POOL NAME=\"ab\tc\" &END", "\"ab\\x09c\" holds a control character"},
        // Each value names the element that it was for.
        {"&POOL N=1, TG=1,x &END", "\"x\" is not a number, for TG(2)"},
        {"&POOL TG=2*1,'2' &END", "\"'2'\" is a text, not a number, for TG(3)"},
        // A name that is damaged leaves its assignment looking like a text, which no name can be.
        {"&POOL NAME='ab', #N=1 &END",
         "record 1, columns 18-21: in group POOL, \"#N=1\" stands among the values of NAME(2), but holds =: "
         "an assignment whose name is damaged"},
        {"&POOL NAME=ab,2*N-=1 &END", "\"2*N-=1\" stands among the values of NAME(2)"},
        // Values are parted by blanks, commas and line ends only: a tab, which looks like blanks, is not one.
        {"&POOL TG=1.5\t2 &END",
         "namelist failure on unit 5, file DEFAULT.DAT, record 1, column 13: in group POOL, a tab stands "
         "between the values: part them with blanks or commas"},
        {"&POOL\n N=1,\tTG=2 &END", "record 2, column 6: in group POOL, a tab stands"},
        {"&POOL\tN=1 &END", "record 1, column 6: in group POOL, a tab stands"},
        {"&POOL TG\t=1 &END", "column 9: in group POOL, a tab stands"},
        {"&POOL NAME=ab\t &END", "column 14: in group POOL, a tab stands"},
        // An apostrophe too many or too few takes the text around it into a name.
        {"&POOL NAME=0EFFEC' &END",
         "record 1, columns 12-18: in group POOL, \"0EFFEC'\" holds an apostrophe that neither opens "
         "nor closes"},
        {"&POOL NAME='0E'F' &END", "\"'0E'F'\" goes on after the apostrophe that closes it"},
        {"&USAG X=A' &END\n&POOL N=1 &END", "in group USAG, \"A'\" holds an apostrophe"},
        // A repeat count is a whole number from 1, and a name a letter, then letters, digits and _.
        {"&POOL NAME=-1.*'SUM' &END",
         "\"-1.*'SUM'\" is not a value: a repeat count is a whole number from 1"},
        {"&POOL TG=0*5 &END", "\"0*5\" is not a value: a repeat count"},
        {"&POOL TG=2.*5 &END", "\"2.*5\" is not a value: a repeat count"},
        {"&POOL NAME='a', O-GLOC=2 &END", "\"O-GLOC=2\" stands among the values of NAME(2), but holds ="},
        {"&POOL TG=1, T-G=2 &END", "\"T-G=2\" stands among the values of TG(2), but holds ="},
    };
    expect_failures(cases);
}

/// Whatever group a program reads, the file holds groups and blanks from the first group on: an assignment
/// that has left its group would be passed over, and its variable keep its value.
TEST_F(Namelist, NothingStandsBetweenGroupsOrAfterTheLast) {
    const std::pair<const char*, const char*> cases[] = {
        {"&POOL N=1 &END\nQSUBF=12.5, R1=0.2\n&USAG &END",
         "record 2, columns 1-10: after group POOL, \"QSUBF=12.5\" stands outside any group, where "
         "only blanks and line ends may"},
        {"&USAG &END\n&POOL N=1 &END TG=2", "columns 16-19: after group POOL, \"TG=2\" stands outside"},
        {"&POOL N=1 &END &END", "after group POOL, \"&END\" is not the name of a group"},
        {"&POOL N=1 &END\n&USAG X='a &END", "\"'a &END\" is not closed"},
        {"&POOL N=1 &END\n&USAG X=1", "group USAG has no &END"},
    };
    expect_failures(cases);
}

}  // namespace
}  // namespace records
