#include "library/factor_database.h"

#include <array>
#include <vector>

#include "formats/file_names.h"
#include "formats/intermediate_file.h"

namespace library {
namespace {

using namespace records::literals;
using records::DirectWriter;

constexpr int VALDRIX1_UNIT = 24;
constexpr int VALDRIX2_UNIT = 25;
constexpr std::size_t RECORD_LENGTH = 80;
constexpr std::size_t NR_GENETICS = 3;

constexpr double LIFETIME_YEARS = 70.7565;
constexpr double FATAL_CANCERS_PER_MREM = 5e-7;
constexpr double FATAL_CANCERS_PER_WORKING_LEVEL_MONTH = 2.8e-4;
/// A working month has 170 hours, and people at home are exposed all year.
constexpr double WORKING_LEVEL_MONTHS_PER_YEAR = 51.6;

/// From the units of nuclides.csv to those of the database.
struct Units {
    double dose;
    double risk;  ///< from the dose factor's unit of activity to the risk factor's 100,000 pCi
};
constexpr Units INTAKE{3700, 1e5};          // Sv/Bq to mrem/pCi
constexpr Units IMMERSION{1.1676e23, 0.1};  // Sv/s per Bq/m3 to mrem/y per microcurie/cm3
constexpr Units GROUND{1.1676e21, 0.1};     // Sv/s per Bq/m2 to mrem/y per microcurie/cm2

struct Factors {
    double dose;
    double risk;
};

Factors factors_of(double coefficient, const Units& units) {
    const double dose = coefficient * units.dose;
    return {dose, dose * LIFETIME_YEARS * FATAL_CANCERS_PER_MREM * units.risk};
}

template <typename... Values>
void write_block(DirectWriter& file, const Values&... values) {
    file.write(file.next_record(), "(1P,8E10.3)"_layout, values...);
}

/// A risk takes three blocks. No result depends on the second and the third, which is one value longer.
void write_risk_blocks(DirectWriter& file, double risk) {
    write_block(file, risk);
    write_block(file, 0.0);
    write_block(file, 0.0, 0.0);
}

/// What follows a name record, in either file: all doses, then all risks, then all genetic factors.
void write_factors(DirectWriter& file, const std::vector<Factors>& pathways, bool with_working_level) {
    for (const Factors& pathway : pathways) {
        write_block(file, pathway.dose);
    }
    for (const Factors& pathway : pathways) {
        write_risk_blocks(file, pathway.risk);
    }
    if (with_working_level) {
        const double RNRISK =
            FATAL_CANCERS_PER_WORKING_LEVEL_MONTH * WORKING_LEVEL_MONTHS_PER_YEAR * LIFETIME_YEARS;
        write_risk_blocks(file, RNRISK);
    }
    for (std::size_t pathway = 0; pathway < pathways.size(); ++pathway) {
        write_block(file, std::array<double, NR_GENETICS>{}, 0.0);
    }
}

}  // namespace

FactorDatabase::FactorDatabase()
    : VALDRIX1_(VALDRIX1_UNIT, formats::VALDRIX1_FILE, RECORD_LENGTH),
      VALDRIX2_(VALDRIX2_UNIT, formats::VALDRIX2_FILE, RECORD_LENGTH) {}

formats::FactorPointers FactorDatabase::add(const Row& nuclide, double particle_size) {
    const formats::NuclideName name(nuclide.text("nuclide"));
    formats::FactorPointers pointers{.VALDRIX1 = VALDRIX1_.next_record()};

    std::vector<Factors> pathways;
    if (const std::optional<double> ingestion = nuclide.optional_figure("ingestion")) {
        pointers.ING_RECORD = 1;
        pathways.push_back(factors_of(*ingestion, INTAKE));
    }
    pathways.push_back(factors_of(nuclide.figure("immersion"), IMMERSION));
    pathways.push_back(factors_of(nuclide.figure("ground"), GROUND));
    VALDRIX1_.write(pointers.VALDRIX1, "(A8)"_layout, name);
    write_factors(VALDRIX1_, pathways, name == formats::RADON);

    if (const std::optional<double> inhalation = nuclide.optional_figure("inhalation")) {
        pointers.VALDRIX2 = VALDRIX2_.next_record();
        pointers.NR_INH_FCTRS = 1;
        VALDRIX2_.write(pointers.VALDRIX2, "(A8,2X,A1,9X,1P,2E10.3)"_layout, name, nuclide.text("lung_class"),
                        particle_size, gut_uptake(nuclide));
        write_factors(VALDRIX2_, {factors_of(*inhalation, INTAKE)}, false);
        pointers.NUM_RECORDS = VALDRIX2_.next_record() - pointers.VALDRIX2;
    }
    return pointers;
}

void FactorDatabase::close() {
    VALDRIX1_.close();
    VALDRIX2_.close();
}

}  // namespace library
