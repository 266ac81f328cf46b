#include "formats/intermediate_file.h"

#include "transport/reports/reports.h"

namespace transport {

void write_intermediate_file(const Run& run, const Exposures& exposures) {
    constexpr int UNIT = 25;
    records::Writer file(UNIT, formats::INTERMEDIATE_FILE);
    const auto write_locations = [&](const auto& records) {
        for (const Location at : locations(run.input.NDIST())) {
            formats::write_record(file, records[at]);
        }
    };
    for (int n = 0; n < run.input.NNUC(); ++n) {
        formats::write_record(file, formats::TMP_NUCLIDE_REC{run.input.nuclides[n].NUC_NAME});
        std::visit(write_locations, exposures.records[n]);
    }
    file.close();
}

}  // namespace transport
