#include "transport/input/reference_tables.h"

#include <string>

#include "platform/ascii.h"
#include "records/direct_access.h"
#include "records/reader.h"
#include "records/text.h"
#include "transport/input/value_check.h"

namespace transport {
namespace {

using namespace records::literals;

constexpr int REFA_UNIT = 29;
constexpr int ALLRAD_UNIT = 30;
constexpr std::size_t ELEMENT_NAME_WIDTH = 20;
constexpr std::size_t NUCLIDE_NAME_WIDTH = 10;
/// 6E10.4
constexpr std::size_t REFA_VALUES_PER_RECORD = 6;
constexpr std::size_t REFA_VALUE_WIDTH = 10;
constexpr std::size_t REFA_VALUES = REFA_DISTANCES.size() * STABILITY_CLASSES.size() * REFA_HEIGHTS.size();

/// What stands before the first "-" of a name, which is the element of a nuclide's name.
std::string_view element_of(std::string_view name) {
    return platform::without_trailing_blanks(name.substr(0, name.find('-')));
}

/// The records are found by number alone: one added or lost before them would give each nuclide another's
/// figures, so each must say whose it is, in the columns before its figures: `holds` in the first
/// `columns`, and `wanted` there. The message ends in `of_whom`, which says who wants it.
void require_record_of(int record, std::size_t columns, std::string_view holds, std::string_view wanted,
                       std::string_view of_whom) {
    if (holds != wanted) {
        throw records::Failure(
            records::FailureKind::read,
            {.unit = ALLRAD_UNIT,
             .file = std::string(ALLRAD_FILE),
             .record = record,
             .first_column = 1,
             .last_column = columns},
            "it is of \"" + std::string(holds) + "\", not of " + std::string(wanted) + std::string(of_whom));
    }
}

NuclideConstants read_constants(records::DirectReader& file, const formats::Nuclide& nuclide) {
    const std::string of_nuclide = " of " + std::string(nuclide.NUC_NAME.trimmed());
    const ValueCheck pointers(formats::RUN_INPUT_FILE, of_nuclide);
    const auto record = [&](std::string_view item, int number) {
        pointers.require(number >= 1 && number <= file.record_count(), item, number,
                         "be one of the " + std::to_string(file.record_count()) + " records of " +
                             std::string(ALLRAD_FILE));
        return number;
    };
    NuclideConstants constants;
    records::Text<ELEMENT_NAME_WIDTH> element;
    file.read(record("ELEMENT", nuclide.ELEMENT), "(A20,4E10.2)"_layout, element, constants.FORAGE_UPTAKE,
              constants.EDIBLE_UPTAKE, constants.MILK_TRANSFER, constants.MEAT_TRANSFER);
    const std::string_view name_of_nuclide = nuclide.NUC_NAME.trimmed();
    require_record_of(nuclide.ELEMENT, ELEMENT_NAME_WIDTH, element_of(element), element_of(name_of_nuclide),
                      ", the element of " + std::string(name_of_nuclide));
    records::Text<NUCLIDE_NAME_WIDTH> name;
    file.read(record("NUC_RECORD_NUM", nuclide.NUC_RECORD_NUM), "(A10,E10.3)"_layout, name,
              constants.DECAY_CONSTANT);
    require_record_of(nuclide.NUC_RECORD_NUM, NUCLIDE_NAME_WIDTH, name.trimmed(), name_of_nuclide, "");

    const ValueCheck check(ALLRAD_FILE, of_nuclide);
    check.not_negative("FORAGE_UPTAKE", constants.FORAGE_UPTAKE);
    check.not_negative("EDIBLE_UPTAKE", constants.EDIBLE_UPTAKE);
    check.not_negative("MILK_TRANSFER", constants.MILK_TRANSFER);
    check.not_negative("MEAT_TRANSFER", constants.MEAT_TRANSFER);
    check.not_negative("DECAY_CONSTANT", constants.DECAY_CONSTANT);
    return constants;
}

}  // namespace

DepletionTable read_depletion_table() {
    DepletionTable table{};
    records::Reader file(REFA_UNIT, REFA_FILE);
    // A byte added or lost moves every value after it across the edge of its field, and the last one past
    // the record's end or back inside its field; a record added among those of the table moves the last
    // one after it.
    file.read_written("(6E10.4)"_layout, table);
    file.require_no_more_records("the " + std::to_string(REFA_VALUES) +
                                 " values of the table, so a record has been added to it");
    std::size_t index = 0;  // of the value in the file, from 0
    for (const auto& at_distance : table) {
        for (const auto& of_class : at_distance) {
            for (const float fraction : of_class) {
                const records::Place record{.file = std::string(REFA_FILE),
                                            .record = static_cast<int>(index / REFA_VALUES_PER_RECORD) + 1};
                const std::string place =
                    record.columns((index % REFA_VALUES_PER_RECORD) * REFA_VALUE_WIDTH, REFA_VALUE_WIDTH)
                        .text();
                ValueCheck(place, " " + std::to_string(++index))
                    .require(fraction >= 0 && fraction <= 1, "value", fraction,
                             "be 0 to 1: it is the part of a plume that is left in the air");
            }
        }
    }
    return table;
}

std::vector<NuclideConstants> read_nuclide_constants(const std::vector<formats::Nuclide>& nuclides) {
    records::DirectReader file(ALLRAD_UNIT, ALLRAD_FILE, ALLRAD_RECORD_LENGTH);
    std::vector<NuclideConstants> constants;
    constants.reserve(nuclides.size());
    for (const formats::Nuclide& nuclide : nuclides) {
        constants.push_back(read_constants(file, nuclide));
    }
    return constants;
}

}  // namespace transport
