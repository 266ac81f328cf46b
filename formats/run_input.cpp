#include "formats/run_input.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "formats/bad_input.h"
#include "formats/run_input_layout.h"
#include "platform/paths.h"
#include "records/reader.h"

namespace formats {
namespace {

using namespace run_input;
using records::InputItem;
using records::Reader;

constexpr int TRAVEX_UNIT = 26;
constexpr int TALMEK_UNIT = 21;

/// The first column of the text that `item` receives of the field: an A field wider than its item gives
/// it the field's last characters.
std::size_t first_column_of(const Field& field, ReadFor program, const std::span<char>& item) {
    const auto width = static_cast<std::size_t>(field.reading(program).width);
    return static_cast<std::size_t>(field.read_column(program)) +
           (width > item.size() ? width - item.size() : 0);
}

/// A text of INPUT.DAT goes into every report, SYNOP.TMP and TRAVEX.TMP as it stands.
void refuse_control_bytes(const Reader& file, const Record& record, ReadFor program,
                          std::span<const InputItem> items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Field& field = record.fields[i];
        const auto* text = std::get_if<std::span<char>>(&items[i]);
        if (text != nullptr && field.reading(program).width > 0) {
            require_no_control_byte(file.place(), first_column_of(field, program, *text), field.item,
                                    std::string_view(text->data(), text->size()));
        }
    }
}

/// "100" as a release rate would be read as 0.100 Ci/y. The screens give every real its point and KESTA
/// writes it, so a real without one was typed into the file, and is refused rather than read otherwise than
/// it looks.
void refuse_reals_without_point(const Reader& file, const Record& record, ReadFor program) {
    const std::string_view line = file.record();
    for (const Field& field : record.fields) {
        const auto first = static_cast<std::size_t>(field.read_column(program) - 1);
        if (field.edit != Edit::real || field.reading(program).width == 0 || first >= line.size()) {
            continue;
        }
        const std::string_view text =
            line.substr(first, static_cast<std::size_t>(field.reading(program).width));
        const std::size_t from = text.find_first_not_of(' ');
        if (from != std::string_view::npos && text.find('.') == std::string_view::npos) {
            throw BadInput(file.place().columns(first, text.size()).text(), field.item,
                           text.substr(from, text.find_last_not_of(' ') + 1 - from),
                           "have its decimal point, without which its last " + std::to_string(REAL_DECIMALS) +
                               " digits are taken for decimals");
        }
    }
}

/// Whether a program reads `column` (from 1) of the field.
bool is_read(const Field& field, int column) {
    return std::ranges::any_of(std::array{ReadFor::TRAVEX, ReadFor::TALMEK}, [&](ReadFor program) {
        const int first = field.read_column(program);
        return field.reading(program).width > 0 && column >= first &&
               column < first + field.reading(program).width;
    });
}

/// What a column of a record is to the writer and the readers.
enum class Use { read, for_the_eye, blank };

/// A field that neither program reads, such as the name before a nuclide's chain records, is there for
/// whoever looks at the file. Every other column that neither reads is one that the writer leaves blank.
std::vector<Use> uses_of(const Record& record) {
    std::vector<Use> uses(static_cast<std::size_t>(std::max(record.fields.back().last, record.length)),
                          Use::blank);
    for (const Field& field : record.fields) {
        const bool is_for_the_eye = field.TRAVEX.width == 0 && field.TALMEK.width == 0;
        for (int column = field.first; column <= field.last; ++column) {
            uses[column - 1] = is_for_the_eye ? Use::for_the_eye : Use::blank;
        }
    }
    for (const Field& field : record.fields) {
        for (int column = 1; column <= std::ssize(uses); ++column) {
            if (is_read(field, column)) {
                uses[column - 1] = Use::read;
            }
        }
    }
    return uses;
}

/// The field whose columns hold `column`, or else the last one before it.
std::string_view item_at(const Record& record, int column) {
    std::string_view item = record.fields.front().item;
    for (const Field& field : record.fields) {
        if (field.first <= column) {
            item = field.item;
        }
    }
    return item;
}

/// A hand edit that stands partly in columns that no program reads would be read otherwise than it looks:
/// "     1e400" in a field whose last two columns are read gives 0. So where the writer leaves blanks,
/// nothing else may stand, nor after the record's last field: a release of "    1.0E-02" would be read as
/// "    1.0E-0", and a second release where there is one source would not be read at all.
void refuse_unread_text(const Reader& file, const Record& record) {
    const std::string_view line = file.record();
    const std::vector<Use> uses = uses_of(record);
    for (std::size_t column = 0; column < std::min(line.size(), uses.size()); ++column) {
        if (uses[column] != Use::blank || line[column] == ' ') {
            continue;
        }
        std::size_t first = column;
        while (first > 0 && uses[first - 1] == Use::blank) {
            --first;
        }
        std::size_t end = column;
        while (end < uses.size() && uses[end] == Use::blank) {
            ++end;
        }
        // One column is named as one.
        const records::Place place = end - first == 1 ? records::Place{.file = file.place().file,
                                                                       .record = file.place().record,
                                                                       .first_column = first + 1}
                                                      : file.place().columns(first, end - first);
        throw BadInput(place.text(), item_at(record, static_cast<int>(first) + 1),
                       line.substr(first, std::min(end, line.size()) - first),
                       "be blank there, for neither TRAVEX nor TALMEK reads those columns");
    }
    file.require_nothing_after(uses.size());
}

void read_fields(Reader& file, const Record& record, ReadFor program, std::span<const InputItem> items) {
    if (items.size() != record.fields.size()) {
        throw std::logic_error(std::string(record.name) + " is read with " + std::to_string(items.size()) +
                               " items");
    }
    std::vector<InputItem> read;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (record.fields[i].reading(program).width > 0) {
            read.push_back(items[i]);
        }
    }
    if (read.empty()) {
        file.skip_record();
    } else {
        file.read_items(records::Layout(reading_layout(record, program)), read);
        refuse_control_bytes(file, record, program, items);
        refuse_reals_without_point(file, record, program);
    }
    refuse_unread_text(file, record);
}

/// Reads the next record into one item for each of its fields, as record_line writes them. `program` fills
/// only the items of the fields that it reads; the others keep their values. Throws records::Failure, or
/// BadInput for a text that holds a control character.
template <typename... Items>
void read_record(Reader& file, const Record& record, ReadFor program, Items&&... items) {
    std::vector<InputItem> all;
    (records::for_each_input_item(items, [&](const InputItem& item) { all.push_back(item); }), ...);
    read_fields(file, record, program, all);
}

/// Every report is named by what follows OUTPUT\\, so it must stay there and be seen: without a stem the
/// reports would be GEN or the hidden .SYN, and without the dot TRAVEX would write abcGEN. `file` has just
/// read the record that holds it.
void require_report_base_name(const Reader& file, ReadFor program, std::string_view DATASET_FILE) {
    const Field& field = NAMES_FIELDS[1];  // after DATASET_NAME
    const std::string place = file.place()
                                  .columns(static_cast<std::size_t>(field.read_column(program) - 1),
                                           static_cast<std::size_t>(field.reading(program).width))
                                  .text();
    const auto refuse = [&](std::string_view rule) { throw BadInput(place, field.item, DATASET_FILE, rule); };
    if (DATASET_FILE.size() < 2 || DATASET_FILE.front() == '.' || DATASET_FILE.back() != '.') {
        refuse("be a prefix and its dot, such as \"a.\"");
    }
    if (DATASET_FILE.find_first_of("\\/") != std::string_view::npos) {
        refuse("hold no path separator");
    }
    // TRAVEX would write OUTPUT\ .GEN, which no listing shows, and TALMEK ends the name at its first blank:
    // a hidden .SYN, or for "a b." the reports of the dataset a.
    if (DATASET_FILE.find(' ') != std::string_view::npos) {
        refuse("hold no blank");
    }
    // Only a prefix that DOS could name gets one name by both programs' rules: TALMEK cuts a longer one to
    // eight and ends it at a second dot, which TRAVEX keeps, and so would write another dataset's reports.
    if (!platform::is_dos_stem(DATASET_FILE.substr(0, DATASET_FILE.size() - 1))) {
        refuse("be a prefix of 1 to 8 letters, digits, _ or -, and its dot");
    }
}

RunTexts read_texts(Reader& file, ReadFor program) {
    RunTexts texts;
    read_record(file, DATES_REC, program, texts.DATASET_DATE, texts.RUN_DATE);
    read_record(file, NAMES_REC, program, texts.DATASET_NAME, texts.DATASET_FILE);
    require_report_base_name(file, program, texts.DATASET_FILE.trimmed());
    read_record(file, WIND_FILE_REC, program, texts.WIND_FILE);
    read_record(file, POP_FILE_REC, program, texts.POP_FILE);
    read_record(file, FACILITY_REC, program, texts.FACILITY);
    for (auto& line : texts.ADDRESS) {
        read_record(file, ADDRESS_REC, program, line);
    }
    read_record(file, CITY_STATE_ZIP_REC, program, texts.CITY, texts.STATE, texts.ZIP);
    read_record(file, CATEGORY_YEAR_REC, program, texts.SOURCE_CATEGORY, texts.EMISSION_YEAR);
    for (auto& line : texts.COMMENTS) {
        read_record(file, COMMENTS_REC, program, line);
    }
    return texts;
}

/// Any code that names no kind rises as a fixed rise does, from the rise of each class.
PlumeRiseType plume_rise_of(int code) {
    const auto kind = static_cast<PlumeRiseType>(code);
    switch (kind) {
        case PlumeRiseType::buoyant:
        case PlumeRiseType::momentum:
        case PlumeRiseType::fixed:
        case PlumeRiseType::zero: return kind;
    }
    return PlumeRiseType::fixed;
}

void read_switches_and_distances(Reader& file, ReadFor program, RunInput& run) {
    int run_type = 0;
    int source_type = 0;
    int plume_rise_type = 0;
    int NDIST = 0;
    // TALMEK, which does not read them, asks for neither table.
    constexpr int NOT_WANTED = 1;
    std::array<int, 2> tables{NOT_WANTED, NOT_WANTED};
    read_record(file, RUN_SWITCHES_REC, program, run_type, source_type, plume_rise_type, tables, NDIST);
    run.CONC_TABLE = tables[0] == 0;
    run.CHIQ_TABLE = tables[1] == 0;
    require_within(RUN_INPUT_FILE, "RUN_TYPE", run_type, 0, 1);
    run.RUN_TYPE = static_cast<RunType>(run_type);
    run.SOURCE_TYPE = source_type == 0 ? SourceType::stack : SourceType::area;
    run.PLUME_RISE_TYPE = plume_rise_of(plume_rise_type);
    require_within(RUN_INPUT_FILE, "NDIST", NDIST, 0, MAX_DISTANCES);

    // Whatever NDIST says, all are read.
    std::array<int, MAX_DISTANCES> distances{};
    for (std::size_t first = 0; first < distances.size(); first += DISTANCES_REC.fields.size()) {
        const std::size_t count = std::min(DISTANCES_REC.fields.size(), distances.size() - first);
        read_record(file, DISTANCES_REC.first(count), program, std::span(distances).subspan(first, count));
    }
    run.DIST.assign(distances.begin(), distances.begin() + NDIST);
}

void read_sources(Reader& file, ReadFor program, RunInput& run) {
    int NSRC = 0;
    read_record(file, SOURCE_COUNT_REC, program, NSRC);
    require_within(RUN_INPUT_FILE, "NSRC", NSRC, 1, MAX_SOURCES);
    run.sources.resize(NSRC);
    for (Source& source : run.sources) {
        float& size = run.SOURCE_TYPE == SourceType::stack ? source.DIAMETER : source.SOURCE_AREA;
        read_record(file, SOURCE_REC, program, source.HEIGHT, size, source.EXIT_VELOCITY,
                    source.HEAT_RELEASE);
    }
    read_record(file, PLUME_RISE_REC, program, run.FIXED_RISE);
}

Nuclide read_nuclide(Reader& file, ReadFor program, int NSRC) {
    Nuclide nuclide{.RELEASE_RATE = std::vector<float>(NSRC)};
    read_record(file, NUCLIDE_DATA_REC, program, nuclide.NUC_NAME, nuclide.CLEARANCE_CLASS,
                nuclide.PARTICLE_SIZE, nuclide.GI_INH, nuclide.GI_ING, nuclide.SURFACE_DECAY);
    read_record(file, RELEASE_REC.first(NSRC), program, nuclide.RELEASE_RATE);
    read_record(file, DEPOSITION_REC, program, nuclide.SC, nuclide.VD, nuclide.VG);
    FactorPointers& factors = nuclide.factors;
    read_record(file, FACTOR_POINTER_REC, program, factors.VALDRIX1, factors.VALDRIX2, factors.NR_INH_FCTRS,
                factors.ING_RECORD, factors.NUM_RECORDS);
    return nuclide;
}

void read_nuclides(Reader& file, ReadFor program, RunInput& run) {
    int NNUC = 0;
    int radon_run = 0;
    read_record(file, NUCLIDE_COUNT_REC, program, NNUC, radon_run, run.CHAIN_PRESENT);
    require_within(RUN_INPUT_FILE, "NNUC", NNUC, 1, MAX_NUCLIDES);
    if (program == ReadFor::TRAVEX) {
        run.RADON_RUN = radon_run == 1;
        run.has_other_radon_code = radon_run > 1;
    } else {
        run.RADON_RUN = radon_run != 0;
    }
    for (int n = 0; n < NNUC; ++n) {
        run.nuclides.push_back(read_nuclide(file, program, run.NSRC()));
    }
}

void read_food_and_effects(Reader& file, ReadFor program, RunInput& run) {
    FoodData& food = run.food;
    for (FoodFractions* fractions : {&food.vegetables, &food.milk, &food.meat}) {
        read_record(file, FOOD_FRACTION_REC, program, fractions->FRAC_HOME, fractions->FRAC_AREA,
                    fractions->FRAC_IMPORTED);
    }
    read_record(file, EFFECTS_REC, program, run.GENETIC_EFFECTS, run.FACTOR_REPORT);
    read_record(file, FOOD_DENSITY_REC, program, food.BEEF_DENSITY, food.MILK_DENSITY, food.VEG_FRACTION);
}

void read_chain_records(Reader& file, Nuclide& nuclide, int NNUC) {
    std::array<int, MAX_PARENTS> positions{};
    std::array<float, MAX_PARENTS> factors{};
    // The name there is not read.
    read_record(file, CHAIN_ID_REC, ReadFor::TRAVEX, nuclide.NUC_NAME, nuclide.ELEMENT,
                nuclide.NUC_RECORD_NUM);
    read_record(file, CHAIN_LINK_REC, ReadFor::TRAVEX, positions, nuclide.IAN);
    read_record(file, CHAIN_FACTOR_REC, ReadFor::TRAVEX, factors);

    const std::string of_nuclide = " of " + std::string(nuclide.NUC_NAME.trimmed());
    for (int i = 0; i < MAX_PARENTS; ++i) {
        require_within(RUN_INPUT_FILE, "I" + std::to_string(i + 1) + of_nuclide, positions[i], 0, NNUC);
        nuclide.parents[i] = {positions[i], factors[i]};
    }
    require_within(RUN_INPUT_FILE, "IAN" + of_nuclide, nuclide.IAN, 0, NNUC);
}

/// An individual run has no population file, and KESTA leaves its record empty: a text there is a record
/// that was moved, such as the facility's name, which every report would then be without.
void require_no_population_file(const RunInput& run) {
    if (run.is_population_run() || run.texts.POP_FILE.is_blank()) {
        return;
    }
    const auto record = std::ranges::find(TEXT_RECORDS, &POP_FILE_REC) - TEXT_RECORDS.begin() + 1;
    const Field& field = POP_FILE_REC.fields.front();
    const records::Place place{.file = std::string(RUN_INPUT_FILE), .record = static_cast<int>(record)};
    throw BadInput(place.columns(0, static_cast<std::size_t>(field.last)).text(), field.item,
                   run.texts.POP_FILE.trimmed(), "be empty in an individual run");
}

int unit_of(ReadFor program) {
    return program == ReadFor::TRAVEX ? TRAVEX_UNIT : TALMEK_UNIT;
}

RunInput read_all(Reader& file, ReadFor program) {
    RunInput run{.texts = read_texts(file, program)};
    read_switches_and_distances(file, program, run);
    require_no_population_file(run);
    read_record(file, WEATHER_REC, program, run.LID_HEIGHT, run.TEMPERATURE, run.PRECIPITATION);
    read_sources(file, program, run);
    read_nuclides(file, program, run);
    read_food_and_effects(file, program, run);
    // TALMEK stops before the chain records, which hold nothing for it.
    if (program == ReadFor::TRAVEX) {
        for (Nuclide& nuclide : run.nuclides) {
            read_chain_records(file, nuclide, run.NNUC());
        }
        // A line end put into the last record splits it, and its second half would not be read.
        file.require_no_more_records("the chain records of its last nuclide");
    }
    return run;
}

}  // namespace

bool has_parent(const Nuclide& nuclide) {
    return nuclide.parents.front().list_position != 0;
}

RunInput read_run_input(ReadFor program) {
    Reader file(unit_of(program), RUN_INPUT_FILE);
    return read_all(file, program);
}

RunInput read_run_input(ReadFor program, std::string text) {
    Reader file(unit_of(program), RUN_INPUT_FILE, std::move(text));
    return read_all(file, program);
}

RunInputs read_run_input_as_both() {
    Reader as_travex(TRAVEX_UNIT, RUN_INPUT_FILE);
    Reader as_talmek = as_travex;
    return {.TRAVEX = read_all(as_travex, ReadFor::TRAVEX), .TALMEK = read_all(as_talmek, ReadFor::TALMEK)};
}

}  // namespace formats
