#include "tabulator/input/location_files.h"

#include <string>

#include "formats/intermediate_file.h"
#include "formats/population_file.h"
#include "platform/files.h"
#include "tabulator/error_file.h"

namespace tabulator {
namespace {

using namespace records::literals;
using records::Reader;

constexpr int POPULATION_UNIT = 20;
constexpr int INTERMEDIATE_UNIT = 26;

void read_people(const formats::RunInput& run, Grid& POP_GRID) {
    const formats::Population population =
        formats::read_population_file(POPULATION_UNIT, run.texts.POP_FILE.trimmed(), run.NDIST());
    for (int index = 0; index < POP_GRID.NLOC(); ++index) {
        const Location at = POP_GRID.location(index);
        POP_GRID[index] = population.POP_GRID[at.direction][at.ring];
    }
}

void read_name(Reader& file, const Name& expected) {
    if (file.at_end()) {
        // To go on without the nuclide would understate every dose.
        throw records::Failure(records::FailureKind::end_of_file, file.place(),
                               "the file ends before nuclide " + std::string(expected.trimmed()));
    }
    formats::TMP_NUCLIDE_REC record;
    read_record(file, record);
    if (record.NUC_NAME != expected) {
        throw Mismatch(records::format_records("(1X,A17,A8,2X,A52)"_layout,
                                               "TRAVEX NUCLIDE:  ", record.NUC_NAME,
                                               " DOES NOT MATCH INPUT NUCLIDES. SOMETHING IS WRONG"));
    }
}

template <typename Record>
void read_locations(Reader& file, int n, LocationValues& values) {
    for (int index = 0; index < values.WL.NLOC(); ++index) {
        Record record;
        read_record(file, record);
        values.store(n, index, record);
    }
}

}  // namespace

LocationValues read_location_values(const formats::RunInput& run) {
    if (!platform::exists(formats::INTERMEDIATE_FILE)) {
        // Run by hand, after no TRAVEX or one that stopped, which leaves none.
        throw records::Failure(records::FailureKind::open,
                               {.unit = INTERMEDIATE_UNIT, .file = std::string(formats::INTERMEDIATE_FILE)},
                               "there is no such file; run ./TRAVEX first");
    }
    Reader file(INTERMEDIATE_UNIT, formats::INTERMEDIATE_FILE);
    LocationValues values(run.NNUC(), run.NDIST());
    if (run.is_population_run()) {
        read_people(run, values.POP_GRID);
    }
    for (int n = 0; n < run.NNUC(); ++n) {
        const Name& name = run.nuclides[n].NUC_NAME;
        read_name(file, name);
        if (name == formats::RADON) {
            read_locations<formats::TMP_RADON_REC>(file, n, values);
        } else {
            read_locations<formats::TMP_PATHWAY_REC>(file, n, values);
        }
    }
    // The file holds no count of its own, so a file of more distances or nuclides, made for another
    // INPUT.DAT, would otherwise give this run the values of the wrong locations.
    file.require_no_more_records("the last location of INPUT.DAT; run TRAVEX again");
    return values;
}

}  // namespace tabulator
