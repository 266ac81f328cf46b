#include "formats/intermediate_file.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "formats/bad_input.h"
#include "platform/ascii.h"

namespace formats {

using namespace records::literals;

namespace {

constexpr std::size_t VALUE_WIDTH = 13;

/// TRAVEX writes each value as " 0.ddddddE+dd", in all 13 columns. A byte added or lost moves the values
/// after it out of their fields, where the reader passes over blanks and the value of each but the first
/// stays as it was, so that only the damaged one changes; a byte changed can give another number that
/// the reader takes, "06277929E-11" for "0.277929E-11". So a field of any other shape is refused.
bool is_as_written(std::string_view field) {
    constexpr std::string_view SHAPE = " 0.ddddddE+dd";
    if (field.size() != SHAPE.size()) {
        return false;
    }
    for (std::size_t i = 0; i < SHAPE.size(); ++i) {
        const char c = field[i];
        const bool fits = SHAPE[i] == 'd'   ? platform::is_digit(c)
                          : SHAPE[i] == '+' ? c == '+' || c == '-'
                                            : c == SHAPE[i];
        if (!fits) {
            return false;
        }
    }
    return true;
}

/// TRAVEX writes no value below 0, nor one out of its columns, so one is from a file that another program
/// made or changed, and the rest of it cannot be trusted either. `values` are the record's, in its order,
/// with their names.
void refuse_unwritten(const records::Reader& file,
                      std::initializer_list<std::pair<std::string_view, float>> values) {
    std::size_t column = 0;
    for (const auto& [name, value] : values) {
        const std::string_view field =
            file.record().substr(std::min(column, file.record().size()), VALUE_WIDTH);
        if (!(value >= 0) || !is_as_written(field)) {
            const std::string found = value >= 0 ? "\"" + std::string(field) + "\"" : number_text(value);
            throw records::Failure(
                records::FailureKind::read, file.place().columns(column, VALUE_WIDTH),
                std::string(name) + " is " + found + ", which TRAVEX never writes; run TRAVEX again");
        }
        column += VALUE_WIDTH;
    }
    file.require_nothing_after(column);
}

}  // namespace

void write_record(records::Writer& file, const TMP_NUCLIDE_REC& record) {
    file.write("(A8)"_layout, record.NUC_NAME);
}

void write_record(records::Writer& file, const TMP_PATHWAY_REC& record) {
    file.write("(4E13.6)"_layout, record.AIR_CONC, record.GROUND_CONC, record.INGESTION_INTAKE,
               record.INHALATION_INTAKE);
}

void write_record(records::Writer& file, const TMP_RADON_REC& record) {
    file.write("(3E13.6)"_layout, record.EQUIL_FRACTION, record.WORKING_LEVEL, record.RADON_CONC);
}

void read_record(records::Reader& file, TMP_NUCLIDE_REC& record) {
    file.read("(A8)"_layout, record.NUC_NAME);
}

void read_record(records::Reader& file, TMP_PATHWAY_REC& record) {
    file.read("(4E13.6)"_layout, record.AIR_CONC, record.GROUND_CONC, record.INGESTION_INTAKE,
              record.INHALATION_INTAKE);
    refuse_unwritten(file, {{"AIR_CONC", record.AIR_CONC},
                            {"GROUND_CONC", record.GROUND_CONC},
                            {"INGESTION_INTAKE", record.INGESTION_INTAKE},
                            {"INHALATION_INTAKE", record.INHALATION_INTAKE}});
}

void read_record(records::Reader& file, TMP_RADON_REC& record) {
    file.read("(3E13.6)"_layout, record.EQUIL_FRACTION, record.WORKING_LEVEL, record.RADON_CONC);
    refuse_unwritten(file, {{"EQUIL_FRACTION", record.EQUIL_FRACTION},
                            {"WORKING_LEVEL", record.WORKING_LEVEL},
                            {"RADON_CONC", record.RADON_CONC}});
}

}  // namespace formats
