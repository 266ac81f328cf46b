/*
 * Converts datasets to and from the words of their file. One set of templates describes the format
 * for both directions: given a WordReader they fill the dataset, given a WordWriter they take its
 * values, so the order of the calls is the order in the file. Saving makes the text, parses it on
 * trial and then replaces the file; loading reads the words and checks the decay chains. The
 * summary and the name are picked from the split words without a full parse, and so also work on
 * some files that loading refuses.
 */
#include "datasets/storage/dataset_file.h"

#include <algorithm>
#include <tuple>

#include "datasets/model/chains.h"
#include "datasets/model/choices.h"
#include "datasets/storage/dataset_words.h"
#include "platform/ascii.h"
#include "platform/files.h"

namespace datasets {
namespace {

// The summary's words, counted from 0.
constexpr std::size_t FIRST_COMMENT_WORD = 10;
// Word 0 is the dataset's name, 1 to 9 run from the state code to the source category, 10 and 11
// are the comments. A field added before the date in read_write_dataset shifts these constants.
constexpr std::size_t DATE_WORD = 12;

// In this file `Words` is a WordWriter or a WordReader.

template <typename Words, typename Texts>
void read_write_texts(Words& file, Texts& texts) {
    for (auto& text : texts) {
        file.text(text);
    }
}

/// As its code: its place in its table.
template <typename Words, typename Value, std::size_t COUNT, typename Extra>
void read_write_choice(Words& file, Value& value, const ChoiceTable<Value, COUNT, Extra>& choices) {
    // The writer puts out the code of the present value. The reader replaces `code`, with 0 and
    // the table's last code as its bounds, and value_of turns it back into a value.
    int code = choices.code_of(value);
    file.integer(code, 0, choices.last_code());
    value = choices.value_of(code);
}

// The date is a member of the dataset, but stands in the file as the last word of the facility's
// group.
template <typename Words>
void read_write_fields(Words& file, FacilityInformation& facility, DateText& date) {
    file.text(facility.state_code);
    file.text(facility.name);
    read_write_texts(file, facility.address);
    file.text(facility.city);
    file.text(facility.state);
    file.text(facility.zip);
    file.text(facility.emission_year);
    file.text(facility.source_category);
    read_write_texts(file, facility.comments);
    file.text(date);
    file.end_group();
}

template <typename Words>
void read_write_fields(Words& file, RunInformation& run) {
    read_write_choice(file, run.type, RUN_TYPES);
    read_write_texts(file, run.distances);
    read_write_choice(file, run.genetic_effects, ANSWERS);
    read_write_choice(file, run.factor_report, ANSWERS);
    read_write_choice(file, run.concentration_report, ANSWERS);
    read_write_choice(file, run.chi_q_report, ANSWERS);
    file.file_stem(run.population_file);
    file.end_group();
}

template <typename Words>
void read_write_fields(Words& file, MeteorologicalData& weather) {
    file.file_stem(weather.wind_file);
    file.text(weather.precipitation);
    file.text(weather.temperature);
    file.text(weather.lid_height);
    file.end_group();
}

template <typename Words>
void read_write_fields(Words& file, SourceData& sources) {
    read_write_choice(file, sources.type, SOURCE_TYPES);
    read_write_choice(file, sources.count, SOURCE_COUNTS);
    read_write_texts(file, sources.height);
    read_write_texts(file, sources.diameter_or_area);
    read_write_choice(file, sources.plume_rise, PLUME_RISE_TYPES);
    file.end_group();

    // The answer depends on fields of the group above, so these must be read first; a reader that
    // came here earlier would fill the wrong member.
    if (sources.rise_is_per_source()) {
        read_write_texts(file, sources.plume_value);
    } else {
        read_write_texts(file, sources.rise_per_category());
    }
    file.end_group();
}

template <typename Words>
void read_write_fields(Words& file, AgriculturalData& agriculture) {
    read_write_choice(file, agriculture.food_source, FOOD_SOURCES);
    // The file has the fractions whatever the food source is. Unless they were entered, the reader
    // drops them into `unused` and the writer puts out blank defaults, so the words after them
    // keep their places and entered_fractions is left alone.
    FoodFractions unused;
    FoodFractions& fractions =
        agriculture.food_source == FoodSource::entered ? agriculture.entered_fractions : unused;
    // Origin by origin, each across all the foods, although the data are held by food.
    for (int origin = 0; origin < FOOD_ORIGINS; ++origin) {
        for (FoodColumn& column : fractions) {
            file.text(column[origin]);
        }
    }
    file.text(agriculture.beef_density);
    file.text(agriculture.milk_density);
    file.text(agriculture.vegetable_land);
    file.end_group();
}

// `list_length` is the upper bound for the links, so that a link read from a file cannot point
// past the end of the list.
template <typename Words>
void read_write_nuclide(Words& file, nuclide_record& nuclide, int list_length) {
    file.name(nuclide.nucname);
    read_write_choice(file, nuclide.clearance_class, CLEARANCE_CLASSES);
    for (int* item : catalogue_integers(nuclide)) {
        file.integer(*item);
    }
    read_write_choice(file, nuclide.size, PARTICLE_SIZES);
    file.real(nuclide.gi_inh);
    file.real(nuclide.gi_ing);
    file.text(nuclide.sc);
    file.text(nuclide.vd);
    file.real(nuclide.vg);
    file.integer(nuclide.index);
    read_write_choice(file, nuclide.chaininfo, CHAIN_ROLES);
    file.integer(nuclide.nuc_type);
    for (int& link : nuclide.i) {
        file.integer(link, NO_LINK, list_length);
    }
    file.integer(nuclide.ian, NO_LINK, list_length);
    for (float& factor : nuclide.f) {
        file.real(factor);
    }
    file.text(nuclide.surface_decay);
    read_write_texts(file, nuclide.release_rate);
}

template <typename Words>
void read_or_write_nuclide_list(Words& file, NuclideList& nuclides) {
    // The writer takes the count from the list, and its resize changes nothing. The reader starts
    // from an empty list, gets the count within MAX_NUCLIDES, and only then makes room: a count of
    // 3 gives three records, whose links may go up to 3.
    int count = count_of(nuclides);
    file.integer(count, 0, MAX_NUCLIDES);
    nuclides.resize(count);
    for (nuclide_record& nuclide : nuclides) {
        read_write_nuclide(file, nuclide, count);
    }
}

template <typename Words>
void read_write_dataset(Words& file, Dataset& dataset) {
    file.text(dataset.name);
    read_write_fields(file, dataset.facility, dataset.date);
    read_write_fields(file, dataset.run);
    read_write_fields(file, dataset.weather);
    read_write_fields(file, dataset.sources);
    read_write_fields(file, dataset.agriculture);
    read_or_write_nuclide_list(file, dataset.nuclides);
}

// Cuts before it converts, so the width counts characters of the raw word. A word that is too long
// is shortened, not refused.
std::string cut_text(std::string_view word, std::size_t width) {
    return text_of_word(word.substr(0, width));
}

}  // namespace

// Works on its own copy, because it overwrites the release rates of sources that are not in use.
// With a count of 2, rates 0 and 1 are kept and those from 2 on become "0.". The count must not
// exceed the number of rates.
std::string dataset_text(Dataset dataset) {
    for (nuclide_record& nuclide : dataset.nuclides) {
        std::fill(nuclide.release_rate.begin() + dataset.sources.count, nuclide.release_rate.end(), "0.");
    }
    WordWriter file;
    read_write_dataset(file, dataset);
    return file.written();
}

// The chains are checked last, as links may point forward to nuclides not yet read. Throws instead
// of giving a partly filled dataset.
Dataset parse_dataset(std::string_view text) {
    WordReader file(text);
    Dataset dataset;
    read_write_dataset(file, dataset);
    file.end_file();
    if (!chains_are_whole(dataset.nuclides)) {
        throw DatasetFormatError("a decay chain of the dataset file lacks its head or its tail");
    }
    return dataset;
}

// If the trial parse throws, the file at `path` is still the old one.
void save_dataset(std::string_view path, const Dataset& dataset) {
    const std::string text = dataset_text(dataset);
    // A file that could not be opened again would lose the dataset, even to the user who only wants to
    // delete what is wrong with it; so it is read back before it replaces the old one.
    std::ignore = parse_dataset(text);
    platform::replace_text_file(path, text);
}

Dataset load_dataset(std::string_view path) {
    return parse_dataset(platform::read_text_file(path));
}

// Needs 13 words, up to and including the date; what follows is not looked at, so a file damaged
// further on can still be listed.
std::optional<DatasetSummary> read_dataset_summary(std::string_view text) {
    const std::vector<std::string_view> words = split_words(text);
    if (words.size() <= DATE_WORD) {
        return std::nullopt;
    }
    return DatasetSummary{.name = cut_text(words.front(), DatasetName::width),
                          .date = cut_text(words[DATE_WORD], DateText::width),
                          .comments = {cut_text(words[FIRST_COMMENT_WORD], LineText::width),
                                       cut_text(words[FIRST_COMMENT_WORD + 1], LineText::width)}};
}

// Needs the first word only, so it can name files too short for a summary. A control character in
// that word means that it is no name.
std::optional<std::string> read_dataset_name(std::string_view text) {
    const std::vector<std::string_view> words = split_words(text);
    if (words.empty() || std::ranges::any_of(words.front(), platform::is_control)) {
        return std::nullopt;
    }
    return cut_text(words.front(), DatasetName::width);
}

}  // namespace datasets
