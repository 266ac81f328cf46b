#include "datasets/model/catalogue.h"

#include <algorithm>
#include <iterator>

namespace datasets {
namespace {

constexpr std::size_t CLASS_COLUMN = 9;
/// In the order of ClearanceClass.
constexpr std::string_view CLASS_LETTERS = "DWY*-";

enum ErrorCode {
    BAD_NAME = 2,
    NO_CLASS = 3,
    BAD_CLASS = 4,
    BAD_ELEMENT = 5,  // the seven integers after it have the next seven numbers
    NO_SIZE_FLAG = 13,
    BAD_SIZE_FLAG = 14,
    BAD_GI_INH = 15,
    BAD_GI_ING = 16,
};

void read_numbers(std::string_view text, nuclide_record& nuclide) {
    const std::vector<std::string_view> words = split_words(text);
    std::size_t taken = 0;
    const auto next = [&](auto parse, int code) {
        const auto number = taken < words.size() ? parse(words[taken++]) : std::nullopt;
        if (!number) {
            throw CatalogueError(nuclide.index, code);
        }
        return *number;
    };

    int code = BAD_ELEMENT;
    for (int* item : catalogue_integers(nuclide)) {
        *item = next(parse_integer, code++);
    }
    const int size_flag = next(parse_integer, NO_SIZE_FLAG);
    if (size_flag != 0 && size_flag != 1) {
        throw CatalogueError(nuclide.index, BAD_SIZE_FLAG);
    }
    nuclide.size = size_flag == 1 ? ParticleSize::medium : ParticleSize::none;
    nuclide.gi_inh = static_cast<float>(next(parse_real, BAD_GI_INH));
    nuclide.gi_ing = static_cast<float>(next(parse_real, BAD_GI_ING));
}

}  // namespace

CatalogueError::CatalogueError(int index, int code)
    : std::runtime_error("error #" + std::to_string(code) + " in line " + std::to_string(index + 1) +
                         " of the nuclide catalogue"),
      code_(code) {}

Catalogue::Catalogue(std::string_view text) {
    std::vector<std::string_view> lines = split_lines(text);
    lines.resize(std::min<std::size_t>(lines.size(), CATALOGUE_SIZE));
    while (!lines.empty() && toolkit::only_spaces(lines.back())) {
        lines.pop_back();
    }
    records_.assign(lines.begin(), lines.end());
}

std::vector<std::string> Catalogue::names() const {
    std::vector<std::string> names;
    names.reserve(records_.size());
    for (const std::string& record : records_) {
        names.push_back(NuclideName(record.substr(0, NuclideName::width)).padded());
    }
    return names;
}

int Catalogue::index_of(std::string_view name) const {
    const std::vector<std::string> all = names();
    const auto found = std::ranges::find(all, left_justified(name, NuclideName::width));
    if (found == all.end()) {
        throw std::out_of_range("not in the nuclide catalogue: " + platform::printable(name));
    }
    return static_cast<int>(found - all.begin());
}

nuclide_record Catalogue::read_catalogue_record(int index) const {
    const std::string_view record =
        index >= 0 && index < std::ssize(records_) ? records_[index] : std::string_view();
    const std::vector<std::string_view> words = split_words(record);
    if (words.empty() || words.front().size() > NuclideName::width) {
        throw CatalogueError(index, BAD_NAME);
    }
    if (record.size() <= CLASS_COLUMN) {
        throw CatalogueError(index, NO_CLASS);
    }
    const std::size_t class_index = CLASS_LETTERS.find(record[CLASS_COLUMN]);
    if (class_index == std::string_view::npos) {
        throw CatalogueError(index, BAD_CLASS);
    }
    nuclide_record nuclide{.nucname = words.front(),
                           .clearance_class = static_cast<ClearanceClass>(class_index),
                           .index = index};
    read_numbers(record.substr(CLASS_COLUMN + 1), nuclide);
    return nuclide;
}

}  // namespace datasets
