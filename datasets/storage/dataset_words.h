// The words of a dataset file. Its writer and its reader have the same members, so that one walk over
// a dataset serves both. A word is a line; a tilde stands for a blank.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datasets/model/dataset.h"

namespace datasets {

/// `word` with its tildes turned into blanks.
std::string text_of_word(std::string_view word);

class WordWriter {
public:
    template <std::size_t WIDTH>
    void text(const FieldText<WIDTH>& field) {
        put(field.padded());
    }
    void name(const NuclideName& name) { put(name.trimmed()); }
    void file_stem(const FileStem& stem);
    void integer(int value, int /*least*/ = 0, int /*most*/ = 0) { put(std::to_string(value)); }
    void real(float value) { put(exponent_form(value)); }
    void end_group();

    const std::string& written() const { return written_; }

private:
    void put(std::string_view text);

    std::string written_;
};

/// Every member throws DatasetFormatError when the next word is missing or not of its kind.
class WordReader {
public:
    /// `text` must outlive the reader.
    explicit WordReader(std::string_view text);

    template <std::size_t WIDTH>
    void text(FieldText<WIDTH>& field) {
        field = next_text(WIDTH);
    }
    void name(NuclideName& name) { text(name); }
    void file_stem(FileStem& stem);
    void integer(int& value, int least = std::numeric_limits<int>::min(),
                 int most = std::numeric_limits<int>::max());
    void real(float& value);
    void end_group();
    /// Nothing may follow the last nuclide, as it would when the count is too small.
    void end_file() const;

private:
    std::string_view next_word();
    std::string next_text(std::size_t width);
    void require(bool condition, std::string_view otherwise) const;

    std::vector<std::string_view> words_;
    bool last_line_is_ended_;
    std::size_t taken_ = 0;
};

}  // namespace datasets
