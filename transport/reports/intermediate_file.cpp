/*
 * Writes the exposure records of all nuclides to the intermediate file, and removes that file on
 * request. Each nuclide's name record comes first, followed by its records for the locations in
 * the order of locations().
 */
#include "formats/intermediate_file.h"

#include "platform/files.h"
#include "transport/reports/reports.h"

namespace transport {
namespace {

constexpr int UNIT = 25;

}  // namespace

void write_intermediate_file(const Run& run, const Exposures& exposures) {
    records::Writer file(UNIT, formats::INTERMEDIATE_FILE, {.links = platform::LinkUse::replace});
    // The records of different nuclides can be of different types, so the lambda is generic and
    // std::visit picks the matching write_record.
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

void remove_intermediate_file() {
    records::on_unit(UNIT, [] {
        // With no file there, nothing is removed, so this can be called whether or not one was
        // written.
        if (platform::exists(formats::INTERMEDIATE_FILE)) {
            platform::remove_file(formats::INTERMEDIATE_FILE);
        }
    });
}

}  // namespace transport
