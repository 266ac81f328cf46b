/*
 * Turns the record tables into the two forms the program works with: lines of text in fixed
 * columns, and a layout string telling a reader which columns to take. For writing, each value is
 * first checked and formatted against its field, then placed by the field's columns and
 * justification. The layout is built from the same fields, but from the columns that the given
 * program reads, which can differ from those the field owns.
 */
#include "formats/run_input_layout.h"

#include <algorithm>
#include <cerrno>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "platform/file_error.h"

namespace formats::run_input {
namespace {

std::size_t width_of(const Field& field) {
    return static_cast<std::size_t>(field.last - field.first) + 1;
}

/// Exactly `count` digits, with leading zeros, unless the value needs more.
std::string digits_of(int value, int count) {
    std::ostringstream text;
    // The width is only a minimum: 7 with a count of 5 gives "00007", while 123 with a count of 2
    // stays "123", which text_of then refuses.
    text << std::internal << std::setfill('0') << std::setw(count) << value;
    return text.str();
}

/// The columns of a text that some program reads, counted from the side that it is justified to. A field
/// that neither reads is there for the eye, and has all its columns.
std::size_t text_room(const Field& field) {
    // Starts as an empty range, so that last < first afterwards means neither program reads the
    // field.
    int first = field.last + 1;
    int last = field.first - 1;
    for (const ReadFor program : {ReadFor::TRAVEX, ReadFor::TALMEK}) {
        if (field.reading(program).width > 0) {
            first = std::min(first, field.read_column(program));
            last = std::max(last, field.read_column(program) + field.reading(program).width - 1);
        }
    }
    if (last < first) {
        return width_of(field);
    }
    // VG owns columns 22 to 30 and is read from 21 to 30; being left-justified, it has room for 30
    // - 22 + 1 = 9 characters.
    return static_cast<std::size_t>(field.right_justified ? field.last - first + 1 : last - field.first + 1);
}

/// None may shift its neighbours, or stand in columns that are not read, where the readers take a blank.
std::string text_of(const Field& field, const Value& value) {
    const bool is_integer = std::holds_alternative<int>(value);
    if (is_integer != (field.digits > 0)) {
        throw std::logic_error(std::string(field.item) + " is given the wrong kind of value");
    }
    std::string text = is_integer ? digits_of(std::get<int>(value), field.digits)
                                  : std::string(std::get<std::string_view>(value));
    // An integer is held to its digits, not to the width read: ING_RECORD is read with 2 columns
    // but may have only 1 digit.
    const std::size_t room = is_integer ? static_cast<std::size_t>(field.digits) : text_room(field);
    if (text.size() > room) {
        throw platform::FileError(platform::FileStep::write, RUN_INPUT_FILE, EOVERFLOW);
    }
    return text;
}

char letter_of(Edit edit) {
    switch (edit) {
        case Edit::text: return 'A';
        case Edit::integer: return 'I';
        case Edit::real: return 'E';
        case Edit::logical: return 'L';
    }
    return 'A';
}

}  // namespace

std::string record_line(const Record& record, std::span<const Value> values) {
    if (values.size() != record.fields.size()) {
        throw std::logic_error(std::string(record.name) + " is given " + std::to_string(values.size()) +
                               " values");
    }
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Field& field = record.fields[i];
        const std::string text = text_of(field, values[i]);
        // Fills what the previous field left unused, so that this one starts in its own column
        // however short the earlier text was.
        line.resize(static_cast<std::size_t>(field.first - 1), ' ');
        if (field.right_justified) {
            line.append(width_of(field) - text.size(), ' ');
        }
        line += text;
    }
    // Only ever lengthens: a length of 0 leaves the line as it is.
    if (line.size() < static_cast<std::size_t>(record.length)) {
        line.resize(static_cast<std::size_t>(record.length), ' ');
    }
    return line;
}

std::string record_line(const Record& record, std::initializer_list<Value> values) {
    return record_line(record, std::span(values.begin(), values.size()));
}

// Each field gets an absolute column, so those passed over need no placeholder: DEPOSITION_REC
// gives "(T1,E10.3,T11,E10.3,T21,E10.3)" for TRAVEX and "()" for TALMEK.
std::string reading_layout(const Record& record, ReadFor program) {
    std::string notation;
    for (const Field& field : record.fields) {
        const Reading& read = field.reading(program);
        if (read.width == 0) {
            continue;
        }
        notation += notation.empty() ? "(" : ",";
        notation += 'T' + std::to_string(field.read_column(program)) + ',' + letter_of(field.edit) +
                    std::to_string(read.width);
        if (field.edit == Edit::real) {
            notation += '.' + std::to_string(REAL_DECIMALS);
        }
    }
    return notation.empty() ? "()" : notation + ')';
}

}  // namespace formats::run_input
