#include "formats/intermediate_file.h"

namespace formats {

using namespace records::literals;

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
}

void read_record(records::Reader& file, TMP_RADON_REC& record) {
    file.read("(3E13.6)"_layout, record.EQUIL_FRACTION, record.WORKING_LEVEL, record.RADON_CONC);
}

}  // namespace formats
