/*
 * Turns the fields of a dataset into lines of one word each, and those lines back into fields. The
 * writer's members send their text through `put`, which makes white space into BLANK_MARK and ends
 * the line; the reader splits the text and hands out the words in order through `next_word`. The
 * words carry no labels, so both sides must be called in the same order and with the same field
 * widths.
 */
#include "datasets/storage/dataset_words.h"

#include <algorithm>

#include "datasets/storage/dataset_file.h"
#include "platform/ascii.h"
#include "platform/paths.h"

namespace datasets {
namespace {

constexpr std::string_view GROUP_END = "{}";
/// One wider than the field.
constexpr std::size_t STORED_STEM_WIDTH = 9;

}  // namespace

std::string text_of_word(std::string_view word) {
    std::string text(word);
    std::ranges::replace(text, BLANK_MARK, ' ');
    return text;
}

void WordWriter::file_stem(const FileStem& stem) {
    put(left_justified(stem.padded(), STORED_STEM_WIDTH));
}

void WordWriter::end_group() {
    put(GROUP_END);
}

// An empty text goes out as one blank, hence as a lone mark. An empty line would vanish when the
// reader splits on white space, and all later words would move up one field.
void WordWriter::put(std::string_view text) {
    std::string word(text.empty() ? " " : text);
    std::ranges::replace_if(word, is_white_space, BLANK_MARK);
    written_.append(word).append("\n");
}

WordReader::WordReader(std::string_view text)
    : words_(split_words(text)), last_line_is_ended_(!text.empty() && is_white_space(text.back())) {}

void WordReader::file_stem(FileStem& stem) {
    const std::string text = next_text(STORED_STEM_WIDTH);
    // A word that starts with a bracket stands for no file, whatever follows the bracket.
    const std::string_view name = text.starts_with('[') ? NO_FILE : platform::without_trailing_blanks(text);
    require(name == NO_FILE || platform::is_dos_stem(name), "is no file name");
    stem = name;
}

void WordReader::integer(int& value, int least, int most) {
    const std::optional<int> number = parse_integer(next_word());
    require(number && *number >= least && *number <= most, "is no integer in its range");
    value = *number;
}

void WordReader::real(float& value) {
    const std::optional<double> number = parse_real(next_word());
    require(number.has_value(), "is no real number");
    value = static_cast<float>(*number);
}

void WordReader::end_group() {
    require(next_word() == GROUP_END, "does not end its group");
}

void WordReader::end_file() const {
    require(taken_ == words_.size(), "follows the last nuclide");
}

std::string_view WordReader::next_word() {
    // Counts before it checks, so that `taken_` numbers the word from 1 in the message of
    // `require`, even when that word is missing.
    require(taken_++ < words_.size(), "is missing");
    return words_[taken_ - 1];
}

std::string WordReader::next_text(std::size_t width) {
    const std::string_view word = next_word();
    require(word.size() <= width, "is too long");
    // It would reach INPUT.DAT, every report and PREFIXES.DAT as it is, and act on a terminal or printer.
    require(std::ranges::none_of(word, platform::is_control), "holds a control character");
    // What is left of a release rate would still look like a number.
    require(word.size() == width || taken_ < words_.size() || last_line_is_ended_, "is cut short");
    return text_of_word(word);
}

void WordReader::require(bool condition, std::string_view otherwise) const {
    if (!condition) {
        throw DatasetFormatError("word " + std::to_string(taken_) + " of the dataset file " +
                                 std::string(otherwise));
    }
}

}  // namespace datasets
