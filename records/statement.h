// One read or write: the walk through a layout that pairs its fields with the items.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "records/failure.h"
#include "records/items.h"
#include "records/layout.h"

namespace records {

/// A file whose records can be read one after the other.
class RecordSource {
public:
    virtual ~RecordSource() = default;
    /// Throws Failure at the end of the file.
    virtual std::string_view next_record() = 0;
    /// The record that was given last.
    virtual const Place& place() const = 0;
    /// Whether the file stops inside the record that was given last, before its line end: it was cut short.
    virtual bool stops_inside_record() const { return false; }
};

/// A file to which records can be written one after the other.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    virtual void put_record(std::string_view record) = 0;
    /// The record that will be put next.
    virtual const Place& place() const = 0;
};

class Statement {
public:
    virtual ~Statement() = default;

protected:
    Statement(const Layout& layout, const Place& place) : layout_(layout), place_(place) {}

    /// Carries the layout out up to its next field, in a new record when it has to be reused.
    const Descriptor& advance_to_field();
    /// Carries the layout out up to its next field or its end.
    void advance();

    [[noreturn]] void refuse_layout(std::string_view reason) const;
    [[noreturn]] void refuse_field(std::size_t width, std::string_view reason) const;
    /// A conversion failure in the `width` columns that follow the first `skipped`.
    [[noreturn]] void refuse_columns(std::size_t skipped, std::size_t width, std::string_view reason) const;

    std::size_t column_ = 0;
    int scale_ = 0;

private:
    virtual void change_record() = 0;
    virtual void transfer_literal(std::string_view text) = 0;

    const Layout& layout_;
    const Place& place_;
    std::size_t next_ = 0;
};

/// Throws a Failure, naming the columns, where `record` holds more than blanks after its first `width`,
/// which its layout gives: a byte added before them moves the last value there. `place` is the record's.
void require_nothing_after(const Place& place, std::string_view record, std::size_t width);

/// What may follow, in each record that a read takes, the last column that its layout reads. With
/// `whole_fields`, blanks only, and a record may end inside a field only where the columns that it holds of
/// the field are blank: a program that writes every value at its field's right end leaves none cut.
enum class Rest { anything, blanks, whole_fields };

class ReadStatement final : public Statement {
public:
    template <typename... Items>
    static void run(RecordSource& source, const Layout& layout, Rest rest, Items&... items) {
        ReadStatement statement(source, layout, rest);
        (for_each_input_item(items, [&](const InputItem& item) { statement.transfer(item); }), ...);
        statement.finish();
    }

    /// For a list of items that is known only at run time.
    static void run(RecordSource& source, const Layout& layout, std::span<const InputItem> items) {
        ReadStatement statement(source, layout, Rest::anything);
        for (const InputItem& item : items) {
            statement.transfer(item);
        }
        statement.finish();
    }

private:
    ReadStatement(RecordSource& source, const Layout& layout, Rest rest)
        : Statement(layout, source.place()), source_(source), rest_(rest), record_(source.next_record()) {}

    void transfer(const InputItem& item);
    void change_record() override {
        check_rest();
        record_ = source_.next_record();
        read_to_ = 0;
    }
    void finish() {
        advance();
        check_rest();
    }
    void check_rest() const;
    /// Refuses a field that the record ends inside, of which `present` is the part that it holds.
    void check_cut(std::string_view present, std::size_t width) const;
    void transfer_literal(std::string_view text) override;
    /// Refuses a control byte in the columns that X or T passed over to reach the field at column_.
    void check_passed_over() const;

    RecordSource& source_;
    Rest rest_;
    std::string_view record_;
    /// The columns before this one have been read or checked.
    std::size_t read_to_ = 0;
};

class WriteStatement final : public Statement {
public:
    template <typename... Items>
    static void run(RecordSink& sink, const Layout& layout, const Items&... items) {
        WriteStatement statement(sink, layout);
        (for_each_output_item(items, [&](const OutputItem& item) { statement.transfer(item); }), ...);
        statement.advance();
        statement.change_record();
    }

private:
    WriteStatement(RecordSink& sink, const Layout& layout);

    void transfer(const OutputItem& item);
    void change_record() override;
    void transfer_literal(std::string_view text) override;
    std::span<char> field_at_column(std::size_t width);

    RecordSink& sink_;
    std::string record_;
};

}  // namespace records
