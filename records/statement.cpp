#include "records/statement.h"

#include <algorithm>

#include "platform/ascii.h"
#include "records/fields.h"

namespace records {
namespace {

constexpr std::string_view WRONG_TYPE = "has a field that does not suit its item";

bool is_real(Edit edit) {
    return edit == Edit::fixed || edit == Edit::exponent;
}

bool suits(Edit edit, const InputItem& item) {
    if (std::holds_alternative<float*>(item) || std::holds_alternative<double*>(item)) {
        return is_real(edit);
    }
    if (std::holds_alternative<std::span<char>>(item)) {
        return edit == Edit::text;
    }
    return edit == (std::holds_alternative<bool*>(item) ? Edit::logical : Edit::integer);
}

bool suits(Edit edit, const OutputItem& item) {
    if (std::holds_alternative<double>(item)) {
        return is_real(edit);
    }
    return edit == (std::holds_alternative<std::string_view>(item) ? Edit::text : Edit::integer);
}

}  // namespace

void require_nothing_after(const Place& place, std::string_view record, std::size_t width) {
    if (record.size() > width && record.find_first_not_of(' ', width) != std::string_view::npos) {
        Place after = place.columns(width, record.size() - width);
        if (record.size() - width == 1) {
            after.last_column = 0;  // one column is named as one
        }
        throw Failure(FailureKind::read, after, "nothing may follow the last value that the record gives");
    }
}

const Descriptor& Statement::advance_to_field() {
    const std::vector<Descriptor>& descriptors = layout_.descriptors();
    advance();
    if (next_ == descriptors.size()) {
        change_record();
        column_ = 0;
        next_ = layout_.reuse_from();
        advance();
    }
    if (next_ == descriptors.size()) {
        refuse_layout("has no field for an item");
    }
    return descriptors[next_++];
}

void Statement::advance() {
    const std::vector<Descriptor>& descriptors = layout_.descriptors();
    for (; next_ < descriptors.size() && !descriptors[next_].takes_item(); ++next_) {
        const Descriptor& descriptor = descriptors[next_];
        switch (descriptor.edit) {
            case Edit::scale: scale_ = descriptor.number; break;
            case Edit::skip: column_ += descriptor.number; break;
            case Edit::tab: column_ = descriptor.number - 1; break;
            case Edit::next_record:
                change_record();
                column_ = 0;
                break;
            default: transfer_literal(descriptor.literal); break;
        }
    }
}

void Statement::refuse_layout(std::string_view reason) const {
    throw Failure(FailureKind::layout, place_, layout_.notation() + " " + std::string(reason));
}

void Statement::refuse_field(std::size_t width, std::string_view reason) const {
    refuse_columns(column_, width, reason);
}

void Statement::refuse_columns(std::size_t skipped, std::size_t width, std::string_view reason) const {
    throw Failure(FailureKind::conversion, place_.columns(skipped, width), reason);
}

void ReadStatement::transfer(const InputItem& item) {
    const Descriptor& descriptor = advance_to_field();
    if (!suits(descriptor.edit, item)) {
        refuse_layout(WRONG_TYPE);
    }
    check_passed_over();
    const std::size_t width =
        descriptor.number > 0 ? descriptor.number : std::get<std::span<char>>(item).size();
    std::string_view field = record_.substr(std::min(column_, record_.size()), width);
    std::string padded;
    if (field.size() < width) {
        check_cut(field, width);
        field = padded.append(field).append(width - field.size(), ' ');
    }
    try {
        read_item(field, item, descriptor.decimals);
    } catch (const FieldError& error) {
        refuse_field(width, error.what());
    }
    column_ += width;
    read_to_ = std::max(read_to_, column_);
}

void ReadStatement::check_passed_over() const {
    // A byte inserted before a field moves the field's digits out of the columns that are read, and what
    // takes their place is read as a number. A control byte where the layout passes over shows such damage:
    // no file that is read this way has one there.
    if (column_ <= read_to_ || read_to_ >= record_.size()) {
        return;
    }
    const std::string_view passed = record_.substr(read_to_, column_ - read_to_);
    if (std::ranges::any_of(passed, platform::is_control)) {
        refuse_columns(read_to_, passed.size(),
                       "\"" + std::string(passed) + "\" is passed over, but holds a control character");
    }
}

void ReadStatement::check_cut(std::string_view present, std::size_t width) const {
    // A byte lost before a right-aligned value moves it and every one after it a column left, and the
    // record then stops short of its last field's end. A wholly blank field may have lost its blanks to an
    // editor, and reads as 0. A file that stops inside a record was cut short, and the record after it is
    // named where it is read.
    if (rest_ == Rest::whole_fields && !source_.stops_inside_record() &&
        present.find_first_not_of(' ') != std::string_view::npos) {
        refuse_field(width, "the record ends inside this field: a byte was lost before it");
    }
}

void ReadStatement::check_rest() const {
    if (rest_ != Rest::anything) {
        require_nothing_after(source_.place(), record_, read_to_);
    }
}

void ReadStatement::transfer_literal(std::string_view /*text*/) {
    refuse_layout("has a literal text, which cannot be read");
}

WriteStatement::WriteStatement(RecordSink& sink, const Layout& layout)
    : Statement(layout, sink.place()), sink_(sink) {
    constexpr std::size_t USUAL_LONGEST_RECORD = 81;
    record_.reserve(USUAL_LONGEST_RECORD);
}

void WriteStatement::transfer(const OutputItem& item) {
    const Descriptor& descriptor = advance_to_field();
    if (!suits(descriptor.edit, item)) {
        refuse_layout(WRONG_TYPE);
    }
    const std::span<char> field =
        field_at_column(descriptor.number > 0 ? descriptor.number : std::get<std::string_view>(item).size());
    try {
        switch (descriptor.edit) {
            case Edit::integer: write_integer(field, std::get<std::int64_t>(item)); break;
            case Edit::fixed: write_fixed(field, std::get<double>(item), descriptor.decimals, scale_); break;
            case Edit::exponent:
                write_exponent(field, std::get<double>(item), descriptor.decimals, scale_);
                break;
            default: write_text(field, std::get<std::string_view>(item)); break;
        }
    } catch (const FieldError& error) {
        refuse_field(field.size(), error.what());
    }
    column_ += field.size();
}

void WriteStatement::change_record() {
    sink_.put_record(record_);
    record_.clear();
}

void WriteStatement::transfer_literal(std::string_view text) {
    write_text(field_at_column(text.size()), text);
    column_ += text.size();
}

std::span<char> WriteStatement::field_at_column(std::size_t width) {
    if (width == 0) {
        return {};  // and the record ends where it did, at its rightmost written character
    }
    record_.resize(std::max(record_.size(), column_ + width), ' ');
    return std::span(record_).subspan(column_, width);
}

}  // namespace records
