/*
 * Checks formatted records in both directions: a Layout turns items into records and back, Reader
 * and Writer do so for sequential text, DirectReader and DirectWriter for numbered records of
 * equal length. The layout tests call format_records and touch no file. The Reading tests hand a
 * Reader its text directly, so a failure can be matched to a record and column of a literal. The
 * RecordFiles tests work on files in a scratch root and compare their bytes.
 */
#include <gmock/gmock.h>

#include "records/direct_access.h"
#include "records/reader.h"
#include "records/writer.h"
#include "tests/support/scratch_root.h"

namespace records {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Layouts, PositioningAndLiterals) {
    // T6 puts the text at column 6, T2 then goes back and I2 fills columns 2 and 3. 20X moves on
    // without writing, so no blanks trail the record.
    EXPECT_THAT(format_records("(T6,'it''s',T2,I2,20X)"_layout, 12), ElementsAre(" 12  it's"));
    EXPECT_THAT(format_records("(/'a'//)"_layout), ElementsAre("", "a", "", ""));
    EXPECT_THAT(format_records("()"_layout), ElementsAre(""));
    // When the items run out, the layout goes on up to its next field.
    EXPECT_THAT(format_records("(I1,' and'/I1,' never')"_layout, 1), ElementsAre("1 and", ""));
}

TEST(Layouts, AreReusedFromTheirLastOutermostGroup) {
    const std::vector items = {1, 2, 3, 4, 5, 6};
    EXPECT_THAT(format_records("('x',4I2)"_layout, items), ElementsAre("x 1 2 3 4", "x 5 6"));
    // Reuse starts at 2(...), the last group at the outer level, with its repeat count, so (I1) is
    // used once. After 6 the second round still writes its colon and stops at the I1 that has no
    // item.
    EXPECT_THAT(format_records("((I1),2(':',1(I1)),';')"_layout, items),
                ElementsAre("1:2:3;", ":4:5;", ":6:"));
    // The scale factor outlives the record.
    EXPECT_THAT(format_records("(1P,(E8.1))"_layout, 1.0, 2.0), ElementsAre(" 1.0E+00", " 2.0E+00"));
}

TEST(Layouts, ThatNoFileUsesOrThatDoNotSuitTheItemsAreRefused) {
    for (const char* notation : {"I5", "(I5", "(I5))", "(I)", "(F5)", "(0I5)", "('open)", "(G10.3)",
                                 "(D10.3)", "(TL2)", "(TR2)", "(BN)", "(SP)", "(I1,:)", "(2P)"}) {
        EXPECT_THROW(Layout{notation}, Failure) << notation;
    }
    EXPECT_THROW(format_records("(I5)"_layout, 1.0), Failure);
    // The first item takes I5. The second would send the layout back to a group without a field,
    // which could repeat for ever without using the item, so it must fail.
    EXPECT_THROW(format_records("(I5,('no field'))"_layout, 1, 2), Failure);
}

TEST(Reading, EachStatementStartsANewRecordAndTheEndOfTheFileIsAFailure) {
    Reader file(5, "T.DAT", "skipped\n 1 2 9\n 3\nno line end");
    std::array<int, 3> numbers{};
    Text<20> text;
    file.read("()"_layout);
    // Two fields fill from record 2 and a third from record 3. The 9 left over in record 2 is
    // passed by, as plain read allows.
    file.read("(2(1X,I1))"_layout, numbers);
    EXPECT_FALSE(file.at_end());
    file.read("(T4,A4)"_layout, text);

    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
    EXPECT_EQ(text, "line");
    EXPECT_TRUE(file.at_end());
    EXPECT_THAT([&] { file.skip_record(); },
                ThrowsMessage<Failure>(HasSubstr("end of file on unit 5, file T.DAT, record 5")));
}

TEST(Reading, AWholeLayoutLeavesNothingAfterTheLastValueOfEachRecord) {
    // Three values across two records, the second of which holds one.
    const std::pair<std::string, std::string> damaged[] = {
        {"  1.0  2.0 7\n  3.0\n", "record 1, columns 11-12: nothing may follow the last value"},
        {"  1.0  2.0\n  3.0x\n", "record 2, column 6: nothing may follow"},
        {"  1.0  2.0\n  3.0  4.0\n", "record 2, columns 6-10: nothing may follow"},
    };
    std::array<float, 3> values{};
    for (const auto& [text, message] : damaged) {
        const std::string& record = text;
        // read takes the same text that read_whole refuses. In the third text the 4.0 even lies in
        // a field of the layout, but no value is left to take it.
        EXPECT_NO_THROW(Reader(5, "T.DAT", record).read("(2F5.1)"_layout, values));
        EXPECT_THAT([&] { Reader(5, "T.DAT", record).read_whole("(2F5.1)"_layout, values); },
                    ThrowsMessage<Failure>(HasSubstr(message)))
            << record;
    }
    Reader(5, "T.DAT", "  1.0  2.0   \n  3.0\n").read_whole("(2F5.1)"_layout, values);
    EXPECT_THAT(values, ElementsAre(1, 2, 3));
}

TEST(Reading, AWrittenLayoutRefusesARecordThatEndsInsideAValue) {
    // A byte lost before a right-aligned value moves the rest of the record a column left.
    const std::pair<std::string, std::string> damaged[] = {
        {" 1.0  2.0\n  3.0\n", "record 1, columns 6-10: the record ends inside this field"},
        {"  1.0  2.0\n  3.\n", "record 2, columns 1-5: the record ends inside this field"},
    };
    std::array<float, 3> values{};
    for (const auto& [record, message] : damaged) {
        const std::string& text = record;
        // With one blank lost, F5.1 takes " 1.0 " and then columns 6-9 of a 9-character record.
        // read_whole accepts the short second field, read_written does not.
        EXPECT_NO_THROW(Reader(5, "T.DAT", text).read_whole("(2F5.1)"_layout, values));
        EXPECT_THAT([&] { Reader(5, "T.DAT", text).read_written("(2F5.1)"_layout, values); },
                    ThrowsMessage<Failure>(HasSubstr(message)))
            << text;
    }
    // A file cut short inside a record is named at the record that it lacks.
    EXPECT_THAT([&] { Reader(5, "T.DAT", "  1.0  2.").read_written("(2F5.1)"_layout, values); },
                ThrowsMessage<Failure>(HasSubstr("record 2: the file ends before this record")));
    // It may end where a field does, or inside blanks that an editor cut: what is missing is 0.
    for (const char* text : {"  1.0  2.0\n\n", "  1.0\n  3.0\n", "  1.0   \n  3.0", "  1.0  2.0\n  3.0\n"}) {
        EXPECT_NO_THROW(Reader(5, "T.DAT", text).read_written("(2F5.1)"_layout, values)) << text;
    }
    EXPECT_THAT(values, ElementsAre(1, 2, 3));
}

TEST(Reading, NoRecordButEmptyOnesMayFollowTheLastOfALayout) {
    const auto read_one_record = [](const std::string& text) {
        Reader file(5, "T.DAT", text);
        file.skip_record();
        file.require_no_more_records("its one record");
    };
    for (const std::string text : {"1", "1\n", "1\n\n   \n"}) {
        EXPECT_NO_THROW(read_one_record(text)) << text;
    }
    // The empty record 2 is passed over but still counted, so the failure names record 3.
    EXPECT_THAT([&] { read_one_record("1\n\n2\n"); },
                ThrowsMessage<Failure>("read failure on unit 5, file T.DAT, record 3: the file goes on after "
                                       "its one record"));
}

class RecordFiles : public testing::Test {
protected:
    // Each string becomes one record, since (A) is used again for each item. The function is
    // static, so a lambda without captures can call it.
    static void write_lines(const WriteOptions& options, const std::vector<std::string>& lines) {
        Writer file(51, "T.TXT", options);
        file.write("(A)"_layout, lines);
        file.close();
        // A second close must neither fail nor add bytes to the file.
        file.close();
    }

    test_support::ScratchRoot root;
};

TEST_F(RecordFiles, ReportModeTurnsTheFirstCharacterIntoALineMovement) {
    write_lines({.carriage_control = CarriageControl::report},
                {"1a", " b", "0c", "+d", "2e", "&f", "xg", ""});
    // 1 gives CR LF FF, a blank CR LF, 0 one more LF, + a bare CR, 2 two more LFs and & nothing at
    // all. The unknown x moves like a blank, an empty record does too, and close adds the final CR
    // LF.
    EXPECT_EQ(root.read("T.TXT"), "\r\n\fa\r\nb\r\n\nc\rd\r\n\n\nef\r\ng\r\n\r\n");
}

TEST_F(RecordFiles, WhatPassesTheRecordLengthGoesOnInANewLine) {
    write_lines({.record_length = 3}, {"abc", "1234567"});
    EXPECT_EQ(root.read("T.TXT"), "abc\r\n123\r\n456\r\n7\r\n");
    // The control character does not count towards the 3: abc fits after it, and the 1 goes on in
    // a plain new line.
    write_lines({.carriage_control = CarriageControl::report, .record_length = 3}, {" abc", "0abc1"});
    EXPECT_EQ(root.read("T.TXT"), "\r\nabc\r\n\nabc\r\n1\r\n");
}

TEST_F(RecordFiles, AreCreatedReplacedAppendedToAndDeleted) {
    EXPECT_THROW(Reader(5, "T.TXT"), Failure);
    EXPECT_THROW(write_lines({.status = Status::must_exist}, {"x"}), Failure);
    write_lines({.status = Status::must_not_exist}, {"a long old line"});
    EXPECT_THROW(write_lines({.status = Status::must_not_exist}, {"x"}), Failure);
    write_lines({.status = Status::must_exist}, {"new"});
    write_lines({.access = Access::append}, {"more"});
    EXPECT_EQ(root.read("T.TXT"), "new\r\nmore\r\n");

    close_and_delete(Reader(40, "T.TXT"));
    EXPECT_FALSE(root.has("T.TXT"));
}

TEST_F(RecordFiles, AFullDiskIsAFailureAndLeavesTheOldFile) {
    root.write("T.TXT", "old");
    for (const auto& [step, message] :
         {std::pair(platform::FileStep::write,
                    "write failure on unit 51, file T.TXT: No space left on device"),
          std::pair(platform::FileStep::close, "close failure on unit 51, file T.TXT: Input/output error")}) {
        const platform::FileFault fault(step);
        EXPECT_THAT([] { write_lines({}, {"new"}); }, ThrowsMessage<Failure>(message));
        EXPECT_EQ(root.read("T.TXT"), "old");
    }
}

TEST_F(RecordFiles, DirectAccessHasAHeaderAndNoLineEnds) {
    DirectWriter out(30, "D.DAT", 4);
    out.write(2, "(2I2)"_layout, 1, 2, 3);
    out.close();
    // Three values at two a record fill record 2 and half of record 3; record 1, never written, is
    // blanks. The s suffix keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(root.read("D.DAT"), "\xFB\x04\0\0     1 2 3  "s);

    DirectReader in(30, "D.DAT");
    std::array<int, 3> numbers{};
    in.read(2, "(2I2)"_layout, numbers);
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
    // Three values from record 3 on need record 4 as well, which is the one that the failure
    // names.
    EXPECT_THAT([&] { in.read(3, "(2I2)"_layout, numbers); },
                ThrowsMessage<Failure>(HasSubstr("end of file on unit 30, file D.DAT, record 4")));
    EXPECT_THROW(in.read(0, "()"_layout), Failure);
}

TEST_F(RecordFiles, ADirectFileThatHasLostOrGainedBytesIsRefused) {
    // Every record after the place of the damage has moved, so none of them can be trusted.
    const std::string whole = "\xFB\x04\0\0    1234 5 6"s;
    // whole has 16 bytes: a header and three records of 4. The 7 makes 17, so record 4 would have
    // 1 character; cut to 13, record 3 has 1.
    const std::pair<std::string, std::string> cases[] = {
        {whole + "7",
         "open failure on unit 30, file D.DAT, record 4: the file ends after 1 of the 4 "
         "characters of this record, so it has lost or gained bytes"},
        // A Ctrl-Z is the end of a text only where nothing follows it, and it is one byte.
        {whole + "\x1a\x1a", "record 4: the file ends after 2 of the 4 characters of this record"},
        {whole.substr(0, 15) + "\x1a" + whole.substr(15), "record 4: the file ends after 1 of the 4"},
        {whole.substr(0, 13), "record 3: the file ends after 1 of the 4 characters of this record"},
        {whole.substr(0, 3), "D.DAT: the file ends after 3 of the 4 characters of its header"},
    };
    for (const auto& [bytes, message] : cases) {
        root.write("D.DAT", bytes);
        EXPECT_THAT([] { DirectReader(30, "D.DAT"); }, ThrowsMessage<Failure>(HasSubstr(message)));
    }
}

TEST_F(RecordFiles, ADirectFileMayEndInTheCtrlZThatACopyAsTextAdds) {
    // These are 17 bytes, but a single Ctrl-Z at the very end is not counted: 16 remain, 4 of them
    // the header.
    root.write("D.DAT", "\xFB\x04\0\0    1234 5 6\x1a"s);
    DirectReader in(30, "D.DAT");
    EXPECT_EQ(in.record_count(), 3);
    std::array<int, 2> numbers{};
    in.read(3, "(2I2)"_layout, numbers);
    EXPECT_THAT(numbers, ElementsAre(5, 6));
}

TEST_F(RecordFiles, ADirectFileWithTheWrongHeaderIsRefused) {
    root.write("D.DAT", "\xFA-ab");
    // With a length of 2 the four bytes are a header and the one record ab.
    EXPECT_EQ(DirectReader(30, "D.DAT", 2).record_count(), 1);
    EXPECT_THROW(DirectReader(30, "D.DAT", 60), Failure);
    for (const std::string& bytes : {""s, "\xF7\x04\0\0abcd"s, "\xFB\0\0"s, "\xF8"s}) {
        root.write("D.DAT", bytes);
        EXPECT_THROW(DirectReader(30, "D.DAT"), Failure);
    }
}

}  // namespace
}  // namespace records
