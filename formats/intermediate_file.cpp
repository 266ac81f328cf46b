#include "formats/intermediate_file.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "formats/bad_input.h"

namespace formats {

using namespace records::literals;

namespace {

constexpr std::size_t VALUE_WIDTH = 13;

/// TRAVEX writes no value below 0, so one is from a file that another program made or changed, and the
/// rest of it cannot be trusted either. `values` are the record's, in its order, with their names.
void refuse_negative(const records::Reader& file,
                     std::initializer_list<std::pair<std::string_view, float>> values) {
    std::size_t column = 0;
    for (const auto& [name, value] : values) {
        if (!(value >= 0)) {
            throw records::Failure(records::FailureKind::read, file.place().columns(column, VALUE_WIDTH),
                                   std::string(name) + " is " + number_text(value) +
                                       ", which TRAVEX never writes; run TRAVEX again");
        }
        column += VALUE_WIDTH;
    }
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
    refuse_negative(file, {{"AIR_CONC", record.AIR_CONC},
                           {"GROUND_CONC", record.GROUND_CONC},
                           {"INGESTION_INTAKE", record.INGESTION_INTAKE},
                           {"INHALATION_INTAKE", record.INHALATION_INTAKE}});
}

void read_record(records::Reader& file, TMP_RADON_REC& record) {
    file.read("(3E13.6)"_layout, record.EQUIL_FRACTION, record.WORKING_LEVEL, record.RADON_CONC);
    refuse_negative(file, {{"EQUIL_FRACTION", record.EQUIL_FRACTION},
                           {"WORKING_LEVEL", record.WORKING_LEVEL},
                           {"RADON_CONC", record.RADON_CONC}});
}

}  // namespace formats
