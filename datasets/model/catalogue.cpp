/*
 * Turns the lines of POINTER.DAT into nuclide records and refuses those whose figures contradict
 * each other. The constructor only stores the lines; read_catalogue_record then checks one line
 * from left to right, first the name, then the class letter, then the numbers, and last passes the
 * filled record to first_catalogue_fault. The first failure is thrown as a CatalogueError, whose
 * number tells the item. A line's place in the text, counted from 0, is its index throughout.
 */
#include "datasets/model/catalogue.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <tuple>
#include <utility>

#include "datasets/model/choices.h"
#include "formats/bad_input.h"
#include "formats/run_input_rules.h"

namespace datasets {
namespace {

constexpr std::size_t CLASS_COLUMN = 9;

enum ErrorCode {
    BAD_NAME = CATALOGUE_NAME_ERROR,
    NO_CLASS = 3,
    BAD_CLASS = 4,
    BAD_ELEMENT = 5,  // the seven integers after it have the next seven numbers
    BAD_CODE = 7,
    BAD_RECORDS = 11,
    BAD_SETS = 12,
    NO_SIZE_FLAG = 13,
    BAD_SIZE_FLAG = 14,
    BAD_GI_INH = 15,
    BAD_GI_ING = 16,
};

std::string sets_text(int count) {
    return std::to_string(count) + (count == 1 ? " inhalation set" : " inhalation sets");
}

// Expects eleven words: eight integers, the size flag and the two gut uptakes. Words after these
// are ignored. The record's index must be set beforehand, since the errors carry it.
void read_numbers(std::string_view text, nuclide_record& nuclide) {
    const std::vector<std::string_view> words = split_words(text);
    std::size_t taken = 0;
    // A missing word fails with the same number as one that does not parse, so a line that ends
    // early is reported at the first item it lacks.
    const auto next = [&](auto parse, int code) {
        const auto number = taken < words.size() ? parse(words[taken++]) : std::nullopt;
        if (!number) {
            throw CatalogueError(nuclide.index, code);
        }
        return *number;
    };

    int code = BAD_ELEMENT;
    // The order of catalogue_integers is the order in the line and also that of the error numbers:
    // the third integer, for instance, fails with 5 + 2 = 7, which is BAD_CODE.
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

/// The name stands alone in the columns before the class. It is copied into every dataset that takes the
/// nuclide and into INPUT.DAT, so it must be a word that a dataset file can hold and give back.
std::optional<std::string> name_fault(std::string_view record, std::string_view name) {
    if (name.empty()) {
        return "is blank.";
    }
    if (name.size() > NuclideName::width) {
        return "is longer than " + std::to_string(NuclideName::width) + " characters.";
    }
    if (!is_storable(name)) {
        return "holds a control character or a tilde.";
    }
    // The length was checked above; a name longer than the class column would make this
    // subtraction wrap round. A record that ends sooner gives a shorter gap and passes here, and
    // read_catalogue_record reports the absent class.
    const std::string_view gap = record.substr(name.size(), CLASS_COLUMN - name.size());
    if (gap.find_first_not_of(' ') != std::string_view::npos) {
        return "must be followed by blanks up to column " + std::to_string(CLASS_COLUMN + 1) + ".";
    }
    return std::nullopt;
}

}  // namespace

std::optional<CatalogueFault> first_catalogue_fault(const nuclide_record& nuclide) {
    const std::string its_code = "code " + std::to_string(nuclide.bit_flag);
    // Comes first because the code decides which classes and sizes are on offer, so an unknown one
    // must be refused before they are compared.
    if (!has_known_code(nuclide)) {
        return CatalogueFault{BAD_CODE, "has the " + its_code + ", which is not among the codes."};
    }
    const std::vector<ClearanceClass> classes = offered_classes(nuclide);
    if (std::ranges::find(classes, nuclide.clearance_class) == classes.end()) {
        return CatalogueFault{BAD_CLASS,
                              "has the class " +
                                  toolkit::trimmed(CLEARANCE_CLASSES.label_of(nuclide.clearance_class)) +
                                  ", which code " + std::to_string(nuclide.bit_flag) + " does not offer."};
    }
    const std::vector<ParticleSize> sizes = offered_sizes(nuclide);
    if (std::ranges::find(sizes, nuclide.size) == sizes.end()) {
        return CatalogueFault{BAD_SIZE_FLAG, "has the size " +
                                                 std::string(PARTICLE_SIZES.label_of(nuclide.size)) +
                                                 ", which " + its_code + " does not offer."};
    }
    const int most_sets = most_inhalation_sets(nuclide);
    if (nuclide.num_inh_factors > most_sets) {
        return CatalogueFault{BAD_SETS, "has " + sets_text(nuclide.num_inh_factors) + ", but at most " +
                                            std::to_string(most_sets) + "."};
    }
    // A class or size that the code offers without a set would stop the run.
    const int least_sets = least_inhalation_sets(nuclide);
    if (nuclide.num_inh_factors < least_sets) {
        return CatalogueFault{BAD_SETS, "has " + sets_text(nuclide.num_inh_factors) + ", but needs " +
                                            std::to_string(least_sets) + " for " + its_code + "."};
    }
    if (nuclide.num_inh_factors > 0 && nuclide.num_records < 1) {
        return CatalogueFault{BAD_RECORDS, "has no records in an inhalation set."};
    }
    for (const auto& [gi, code, item] : {std::tuple{nuclide.gi_inh, BAD_GI_INH, "GI_INH"},
                                         std::tuple{nuclide.gi_ing, BAD_GI_ING, "GI_ING"}}) {
        if (!formats::is_fraction(gi)) {
            return CatalogueFault{code, "has a " + std::string(item) + " of " + formats::number_text(gi) +
                                            ", but it must be 0 to 1."};
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> first_copied_difference(const nuclide_record& nuclide,
                                                        const nuclide_record& line) {
    // In the order of catalogue_integers.
    constexpr std::array<std::string_view, 8> INTEGERS = {
        "ALLRAD.DAT element",  "ALLRAD.DAT record", "code",          "VALDRIX1.DAT record", "ingestion flag",
        "VALDRIX2.DAT record", "records per set",   "number of sets"};
    // catalogue_integers gives pointers for writing, as read_numbers uses them, so it is called on
    // copies of the two constant records.
    nuclide_record ours = nuclide;
    nuclide_record theirs = line;
    const auto our_integers = catalogue_integers(ours);
    const auto their_integers = catalogue_integers(theirs);
    for (std::size_t i = 0; i < INTEGERS.size(); ++i) {
        if (*our_integers[i] != *their_integers[i]) {
            return INTEGERS[i];
        }
    }
    // A class is chosen among those that the code offers, but none is the line's: a nuclide without
    // inhalation factors has no class, and one with them always has one.
    if ((nuclide.clearance_class == ClearanceClass::none) != (line.clearance_class == ClearanceClass::none)) {
        return "lung class";
    }
    // As far as the dataset file keeps them.
    if (exponent_form(nuclide.gi_inh) != exponent_form(line.gi_inh)) {
        return "GI_INH";
    }
    if (exponent_form(nuclide.gi_ing) != exponent_form(line.gi_ing)) {
        return "GI_ING";
    }
    return std::nullopt;
}

CatalogueError::CatalogueError(int index, int code, std::string name, std::string fault)
    : std::runtime_error("error #" + std::to_string(code) + " in line " + std::to_string(index + 1) +
                         " of the nuclide catalogue" + (fault.empty() ? "" : ": " + name + " " + fault)),
      index_(index),
      code_(code),
      name_(std::move(name)),
      fault_(std::move(fault)) {}

Catalogue::Catalogue(std::string_view text) {
    std::vector<std::string_view> lines = split_lines(text);
    lines.resize(std::min<std::size_t>(lines.size(), CATALOGUE_SIZE));
    // Blank lines go only from the end. One in the middle keeps its place, since removing it would
    // shift the index of every line after it.
    while (!lines.empty() && toolkit::only_spaces(lines.back())) {
        lines.pop_back();
    }
    records_.assign(lines.begin(), lines.end());
}

std::vector<std::string> Catalogue::names() const {
    std::vector<std::string> names;
    names.reserve(records_.size());
    for (const std::string& record : records_) {
        // Takes the columns as they are, without the checks of name_fault, so that a damaged line
        // still has an entry and the positions match the indexes.
        names.push_back(NuclideName(record.substr(0, NuclideName::width)).padded());
    }
    return names;
}

int Catalogue::index_of(std::string_view name) const {
    const std::vector<std::string> all = names();
    // The name is padded like the entries, or a short one would not match. Of two equal names the
    // first line is found.
    const auto found = std::ranges::find(all, left_justified(name, NuclideName::width));
    if (found == all.end()) {
        throw std::out_of_range("not in the nuclide catalogue: " + platform::printable(name));
    }
    return static_cast<int>(found - all.begin());
}

nuclide_record Catalogue::read_catalogue_record(int index) const {
    // An index outside the catalogue is treated as an empty line, and so ends in the error for a
    // blank name.
    const std::string_view record =
        index >= 0 && index < std::ssize(records_) ? records_[index] : std::string_view();
    const std::string_view name = record.substr(0, record.find(' '));
    if (const std::optional<std::string> fault = name_fault(record, name)) {
        throw CatalogueError(index, BAD_NAME, "the name in columns 1-7", *fault);
    }
    if (record.size() <= CLASS_COLUMN) {
        throw CatalogueError(index, NO_CLASS);
    }
    const auto* lung_class = CLEARANCE_CLASSES.row_with(&ClassLetters::catalogue, record[CLASS_COLUMN]);
    if (lung_class == nullptr) {
        throw CatalogueError(index, BAD_CLASS);
    }
    nuclide_record nuclide{.nucname = name, .clearance_class = lung_class->value, .index = index};
    // A line that ends with its class letter leaves an empty text here and fails on the first
    // integer, with error 5.
    read_numbers(record.substr(CLASS_COLUMN + 1), nuclide);
    if (const std::optional<CatalogueFault> fault = first_catalogue_fault(nuclide)) {
        throw CatalogueError(index, fault->code, nuclide.nucname.trimmed(), fault->fault);
    }
    return nuclide;
}

}  // namespace datasets
