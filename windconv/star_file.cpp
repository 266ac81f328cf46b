#include "windconv/star_file.h"

#include <algorithm>
#include <string>

#include "formats/bad_input.h"
#include "platform/ascii.h"

namespace windconv {
namespace {

using namespace records::literals;

constexpr std::size_t LABEL_WIDTH = 7;

PerSpeed<double> read_sector(records::Reader& file) {
    records::Text<LABEL_WIDTH> label;
    PerSpeed<double> frequencies{};
    file.read("(A7,6F7.5)"_layout, label, frequencies);
    // The label is not used, but a byte inserted into it moves every number of the record.
    if (std::ranges::any_of(std::string_view(label), platform::is_control)) {
        throw records::Failure(records::FailureKind::conversion, file.place().columns(0, LABEL_WIDTH),
                               "the label \"" + std::string(label) + "\" holds a control character");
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

}  // namespace

StarData read_star_file(records::Reader& file) {
    StarData star{.file = file.place().file};
    while (star.NCLASS() < formats::NUM_STABILITY_CLASSES) {
        StarClass sectors{};
        for (PerSpeed<double>& sector : sectors) {
            if (file.at_end()) {
                return star;
            }
            sector = read_sector(file);
        }
        star.STARFRQ.push_back(sectors);
    }
    return star;
}

}  // namespace windconv
