#include "formats/run_input.h"

#include <algorithm>
#include <string>
#include <utility>

#include "formats/bad_input.h"
#include "platform/ascii.h"
#include "records/reader.h"

namespace formats {
namespace {

using namespace records::literals;
using records::Reader;

constexpr int TRAVEX_UNIT = 26;
constexpr int TALMEK_UNIT = 21;

/// Every report is named by what follows OUTPUT\\, so it must stay there and be seen: without a stem the
/// reports would be GEN or the hidden .SYN, and without the dot TRAVEX would write abcGEN.
void require_report_base_name(std::string_view DATASET_FILE) {
    if (DATASET_FILE.size() < 2 || DATASET_FILE.front() == '.' || DATASET_FILE.back() != '.') {
        throw BadInput(RUN_INPUT_FILE, "DATASET_FILE", DATASET_FILE,
                       "be a prefix and its dot, such as \"a.\"");
    }
    const auto is_unsafe = [](char c) { return c == '\\' || c == '/' || platform::is_control(c); };
    if (std::ranges::any_of(DATASET_FILE, is_unsafe)) {
        throw BadInput(RUN_INPUT_FILE, "DATASET_FILE", DATASET_FILE,
                       "hold no path separator and no control character");
    }
}

RunTexts read_texts(Reader& file, ReadFor program) {
    RunTexts texts;
    file.read(program == ReadFor::TRAVEX ? "(A25,T31,A25)"_layout : "(A24,6X,A24)"_layout, texts.DATASET_DATE,
              texts.RUN_DATE);
    file.read("(A16,T31,A12)"_layout, texts.DATASET_NAME, texts.DATASET_FILE);
    require_report_base_name(texts.DATASET_FILE.trimmed());
    file.read("(A40)"_layout, texts.WIND_FILE, texts.POP_FILE);
    file.read("(A50)"_layout, texts.FACILITY, texts.ADDRESS);
    file.read("(A25,T29,A2,T41,A10)"_layout, texts.CITY, texts.STATE, texts.ZIP);
    file.read("(A40,T47,A4)"_layout, texts.SOURCE_CATEGORY, texts.EMISSION_YEAR);
    file.read("(A50)"_layout, texts.COMMENTS);
    return texts;
}

void read_switches_and_distances(Reader& file, ReadFor program, RunInput& run) {
    int run_type = 0;
    int source_type = 0;
    int plume_rise_type = 0;
    int NDIST = 0;
    if (program == ReadFor::TRAVEX) {
        std::array<int, 2> tables{};
        file.read("(5(9X,I1),8X,I2)"_layout, run_type, source_type, plume_rise_type, tables, NDIST);
        run.CONC_TABLE = tables[0] == 0;
        run.CHIQ_TABLE = tables[1] == 0;
    } else {
        file.read("(3(9X,I1),T59,I2)"_layout, run_type, source_type, plume_rise_type, NDIST);
    }
    require_within(RUN_INPUT_FILE, "RUN_TYPE", run_type, 0, 1);
    run.RUN_TYPE = static_cast<RunType>(run_type);
    run.SOURCE_TYPE = source_type == 0 ? SourceType::stack : SourceType::area;
    run.PLUME_RISE_TYPE = static_cast<PlumeRiseType>(plume_rise_type);
    require_within(RUN_INPUT_FILE, "NDIST", NDIST, 0, MAX_DISTANCES);

    run.DIST.resize(MAX_DISTANCES);
    file.read("(8(4X,I6))"_layout, run.DIST);
    run.DIST.resize(NDIST);
}

void read_sources(Reader& file, RunInput& run) {
    int NSRC = 0;
    file.read("(9X,I1)"_layout, NSRC);
    require_within(RUN_INPUT_FILE, "NSRC", NSRC, 1, MAX_SOURCES);
    run.sources.resize(NSRC);
    for (Source& source : run.sources) {
        float& size = run.SOURCE_TYPE == SourceType::stack ? source.DIAMETER : source.SOURCE_AREA;
        file.read("(4E10.3)"_layout, source.HEIGHT, size, source.EXIT_VELOCITY, source.HEAT_RELEASE);
    }
    file.read("(7E10.3)"_layout, run.FIXED_RISE);
}

Nuclide read_nuclide(Reader& file, ReadFor program, int NSRC) {
    Nuclide nuclide{.RELEASE_RATE = std::vector<float>(NSRC)};
    const auto& data_layout = "(A8,T20,A1,4E10.3)"_layout;
    const auto& release_layout = "(6E10.3)"_layout;
    if (program == ReadFor::TRAVEX) {
        file.read(data_layout, nuclide.NUC_NAME, nuclide.CLEARANCE_CLASS, nuclide.PARTICLE_SIZE,
                  nuclide.GI_INH, nuclide.GI_ING, nuclide.SURFACE_DECAY);
        file.read(release_layout, nuclide.RELEASE_RATE);
        file.read("(3E10.3)"_layout, nuclide.SC, nuclide.VD, nuclide.VG);
        file.skip_record();
    } else {
        file.read(data_layout, nuclide.NUC_NAME, nuclide.CLEARANCE_CLASS, nuclide.PARTICLE_SIZE,
                  nuclide.GI_INH);
        file.read(release_layout, nuclide.RELEASE_RATE);
        file.skip_record();
        FactorPointers& factors = nuclide.factors;
        file.read("(2(5X,I5),3(8X,I2))"_layout, factors.VALDRIX1, factors.VALDRIX2, factors.NR_INH_FCTRS,
                  factors.ING_RECORD, factors.NUM_RECORDS);
    }
    return nuclide;
}

void read_nuclides(Reader& file, ReadFor program, RunInput& run) {
    int NNUC = 0;
    int radon_run = 0;
    int chain_present = 0;
    file.read("(8X,I2,2(9X,I1))"_layout, NNUC, radon_run, chain_present);
    require_within(RUN_INPUT_FILE, "NNUC", NNUC, 1, MAX_NUCLIDES);
    if (program == ReadFor::TRAVEX) {
        run.RADON_RUN = radon_run == 1;
        run.has_other_radon_code = radon_run > 1;
    } else {
        run.RADON_RUN = radon_run != 0;
    }
    run.CHAIN_PRESENT = chain_present == 1;
    for (int n = 0; n < NNUC; ++n) {
        run.nuclides.push_back(read_nuclide(file, program, run.NSRC()));
    }
}

void read_food_and_effects(Reader& file, ReadFor program, RunInput& run) {
    FoodData& food = run.food;
    for (FoodFractions* fractions : {&food.vegetables, &food.milk, &food.meat}) {
        file.read("(3E10.3)"_layout, fractions->FRAC_HOME, fractions->FRAC_AREA, fractions->FRAC_IMPORTED);
    }
    if (program == ReadFor::TALMEK) {
        file.read("(L1,9X,L1)"_layout, run.GENETIC_EFFECTS, run.FACTOR_REPORT);
    } else {
        file.skip_record();
    }
    file.read("(3E10.3)"_layout, food.BEEF_DENSITY, food.MILK_DENSITY, food.VEG_FRACTION);
}

void read_chain_records(Reader& file, Nuclide& nuclide, int NNUC) {
    std::array<int, MAX_PARENTS> positions{};
    std::array<float, MAX_PARENTS> factors{};
    file.read("(18X,I2,7X,I3)"_layout, nuclide.ELEMENT, nuclide.NUC_RECORD_NUM);
    file.read("(6(8X,I2))"_layout, positions, nuclide.IAN);
    file.read("(5E10.3)"_layout, factors);

    const std::string of_nuclide = " of " + std::string(nuclide.NUC_NAME.trimmed());
    for (int i = 0; i < MAX_PARENTS; ++i) {
        require_within(RUN_INPUT_FILE, "I" + std::to_string(i + 1) + of_nuclide, positions[i], 0, NNUC);
        nuclide.parents[i] = {positions[i], factors[i]};
    }
    require_within(RUN_INPUT_FILE, "IAN" + of_nuclide, nuclide.IAN, 0, NNUC);
}

int unit_of(ReadFor program) {
    return program == ReadFor::TRAVEX ? TRAVEX_UNIT : TALMEK_UNIT;
}

RunInput read_all(Reader& file, ReadFor program) {
    RunInput run{.texts = read_texts(file, program)};
    read_switches_and_distances(file, program, run);
    file.read("(5X,I5,2E10.3)"_layout, run.LID_HEIGHT, run.TEMPERATURE, run.PRECIPITATION);
    read_sources(file, run);
    read_nuclides(file, program, run);
    read_food_and_effects(file, program, run);
    if (program == ReadFor::TRAVEX) {
        for (Nuclide& nuclide : run.nuclides) {
            read_chain_records(file, nuclide, run.NNUC());
        }
    }
    return run;
}

}  // namespace

RunInput read_run_input(ReadFor program) {
    Reader file(unit_of(program), RUN_INPUT_FILE);
    return read_all(file, program);
}

RunInput read_run_input(ReadFor program, std::string text) {
    Reader file(unit_of(program), RUN_INPUT_FILE, std::move(text));
    return read_all(file, program);
}

}  // namespace formats
