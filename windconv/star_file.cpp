#include "windconv/star_file.h"

#include <algorithm>
#include <string>

#include "formats/bad_input.h"
#include "platform/ascii.h"

namespace windconv {
namespace {

using namespace records::literals;
using formats::NUM_DIRECTIONS;
using formats::NUM_STABILITY_CLASSES;

constexpr std::size_t LABEL_WIDTH = 7;
constexpr std::size_t FREQUENCY_WIDTH = 7;
constexpr std::size_t RECORD_WIDTH = LABEL_WIDTH + NSPD * FREQUENCY_WIDTH;
constexpr int MAX_RECORDS = NUM_STABILITY_CLASSES * NUM_DIRECTIONS;

PerSpeed<double> read_sector(records::Reader& file) {
    records::Text<LABEL_WIDTH> label;
    PerSpeed<double> frequencies{};
    file.read("(A7,6F7.5)"_layout, label, frequencies);
    // The label is not used, but a byte inserted into it moves every number of the record.
    if (std::ranges::any_of(std::string_view(label), platform::is_control)) {
        throw records::Failure(records::FailureKind::conversion, file.place().columns(0, LABEL_WIDTH),
                               "the label \"" + std::string(label) + "\" holds a control character");
    }
    // A byte inserted anywhere else moves the last digits past the record's last field. One lost moves them
    // back, so that the line ends inside a field; it may end early only where a field does, the frequencies
    // after it blank.
    file.require_nothing_after(RECORD_WIDTH);
    const std::size_t length = file.record().size();
    if (length > LABEL_WIDTH && length < RECORD_WIDTH && (length - LABEL_WIDTH) % FREQUENCY_WIDTH != 0) {
        const std::size_t field_start = length - (length - LABEL_WIDTH) % FREQUENCY_WIDTH;
        throw records::Failure(records::FailureKind::read, file.place().columns(field_start, FREQUENCY_WIDTH),
                               "the line ends inside this frequency, so a byte was lost");
    }
    for (const double frequency : frequencies) {
        if (frequency < 0) {
            throw formats::BadInput(file.place().file,
                                    "a frequency in record " + std::to_string(file.place().record), frequency,
                                    "not be negative");
        }
    }
    return frequencies;
}

/// The number of records up to the last that holds more than blanks: an editor may leave empty lines at
/// the end. The copy of the file is read ahead, not the file itself.
int records_with_text(records::Reader file) {
    const int before = file.place().record;
    int count = 0;
    while (!file.at_end()) {
        file.skip_record();
        if (file.record().find_first_not_of(' ') != std::string_view::npos) {
            count = file.place().record - before;
        }
    }
    return count;
}

/// A line that was split or joined, lost or added, would move every later record into another direction or
/// class, so a file of anything but whole classes is refused.
void require_whole_classes(records::Reader& file, int records) {
    if (records > MAX_RECORDS) {
        file.skip_record();
        throw formats::BadInput(
            file.place().text(),
            "the file goes on after the 112 records of the seven classes A to G: a line was "
            "added or split");
    }
    if (const int in_last_class = records % NUM_DIRECTIONS; in_last_class != 0) {
        const char stability_class = static_cast<char>('A' + records / NUM_DIRECTIONS);
        throw formats::BadInput(file.place().text(), "the file ends after " + std::to_string(in_last_class) +
                                                         " of the 16 records of class " + stability_class +
                                                         ": a line was lost, added, split or joined");
    }
}

}  // namespace

StarData read_star_file(records::Reader& file) {
    const int records = records_with_text(file);
    StarData star{.file = file.place().file};
    StarClass sectors{};
    for (int record = 0; record < std::min(records, MAX_RECORDS); ++record) {
        sectors[record % NUM_DIRECTIONS] = read_sector(file);
        if (record % NUM_DIRECTIONS == NUM_DIRECTIONS - 1) {
            star.STARFRQ.push_back(sectors);
        }
    }
    require_whole_classes(file, records);
    return star;
}

}  // namespace windconv
