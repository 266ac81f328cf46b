#include "transport/input/reference_tables.h"

#include <string>

#include "records/direct_access.h"
#include "records/reader.h"
#include "transport/input/value_check.h"

namespace transport {
namespace {

using namespace records::literals;

constexpr int REFA_UNIT = 29;
constexpr int ALLRAD_UNIT = 30;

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
    file.read(record("ELEMENT", nuclide.ELEMENT), "(20X,4E10.2)"_layout, constants.FORAGE_UPTAKE,
              constants.EDIBLE_UPTAKE, constants.MILK_TRANSFER, constants.MEAT_TRANSFER);
    file.read(record("NUC_RECORD_NUM", nuclide.NUC_RECORD_NUM), "(10X,E10.3)"_layout,
              constants.DECAY_CONSTANT);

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
    records::Reader(REFA_UNIT, REFA_FILE).read("(6E10.4)"_layout, table);
    int count = 0;
    for (const auto& at_distance : table) {
        for (const auto& of_class : at_distance) {
            for (const float fraction : of_class) {
                ValueCheck(REFA_FILE, " " + std::to_string(++count)).not_negative("value", fraction);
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
