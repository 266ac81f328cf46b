/*
 * Turns the nuclide and element tables into three linked files. The elements go first, into the
 * low records of the direct-access file. Each nuclide then gets its decay constant in that file,
 * its factors in the database and a catalogue line that holds the record numbers of both. The
 * position of a row decides its record, so the order of both tables is part of the result. A row
 * that breaks a rule throws, which ends the work before the files are closed.
 */
#include "library/nuclide_files.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "datasets/storage/file_names.h"
#include "library/factor_database.h"
#include "records/writer.h"
#include "transport/input/reference_tables.h"

namespace library {
namespace {

using namespace records::literals;

constexpr int CATALOGUE_UNIT = 1;
constexpr int ALLRAD_UNIT = 30;
/// The records before it are left to the elements, for whose number INPUT.DAT has two digits.
constexpr int FIRST_DECAY_RECORD = 100;

// A unit in which a half-life may be given, with its length in days: 12 h is 12 / 24 = 0.5.
struct TimeUnit {
    std::string_view name;
    double days;
};
constexpr std::array<TimeUnit, 5> TIME_UNITS = {
    {{"s", 1.0 / 86400}, {"m", 1.0 / 1440}, {"h", 1.0 / 24}, {"d", 1}, {"y", 365.25}}};

struct LungClass {
    std::string_view name;
    int bit_flag;      ///< the code that offers this class and one size, and nothing else
    bool is_particle;  ///< then its size is 1 micrometre
};
constexpr std::array<LungClass, 5> LUNG_CLASSES = {
    {{"D", 65, true}, {"W", 66, true}, {"Y", 68, true}, {"*", 8, false}, {"-", 8, false}}};

/// The choice that the row names in `column`.
template <typename Choices>
const auto& choice_in(const Row& row, std::string_view column, const Choices& choices) {
    // The name must match exactly, case included. The result refers into `choices`, which must
    // therefore outlive it, as the constant tables above do.
    const auto found = std::ranges::find(choices, row.text(column), &Choices::value_type::name);
    if (found == choices.end()) {
        row.refuse("no such " + std::string(column) + ": " + row.text(column));
    }
    return *found;
}

/// Per day.
double decay_constant(const Row& nuclide) {
    const double half_life = nuclide.figure("half_life") * choice_in(nuclide, "unit", TIME_UNITS).days;
    // `figure` has refused negative values already, so zero is what remains to be kept out of the
    // division.
    if (half_life == 0) {
        nuclide.refuse("half_life must be above 0");
    }
    // A half-life of 12 h is 0.5 days and gives 0.693 / 0.5 = 1.386 per day.
    return std::numbers::ln2 / half_life;
}

void write_element_records(records::DirectWriter& allrad, const Table& elements) {
    for (const Row& element : elements) {
        // Checked before the write, because one more element would take the record in which the
        // first nuclide's decay constant belongs.
        if (allrad.next_record() == FIRST_DECAY_RECORD) {
            element.refuse("too many elements");
        }
        allrad.write(allrad.next_record(), "(A,T21,1P,4E10.3)"_layout, element.text("element"),
                     element.figure("forage_uptake"), element.figure("edible_uptake"),
                     element.figure("milk_transfer"), element.figure("meat_transfer"));
    }
}

// Counts from 1 in the order of `elements`, so it agrees with write_element_records only while
// both are given the same table: the third element is record 3.
int element_record(const Row& nuclide, const Table& elements) {
    const std::string& name = nuclide.text("nuclide");
    // The hyphen keeps a short symbol from matching a longer one: "C-" fits C-14 but not CS-137.
    const auto found = std::ranges::find_if(
        elements, [&](const Row& element) { return name.starts_with(element.text("element") + "-"); });
    if (found == elements.end()) {
        nuclide.refuse("the element of " + name + " is not listed");
    }
    return static_cast<int>(found - elements.begin()) + 1;
}

}  // namespace

void write_nuclide_files(const Table& nuclides, const Table& elements) {
    records::Writer catalogue(CATALOGUE_UNIT, datasets::CATALOGUE_FILE);
    records::DirectWriter allrad(ALLRAD_UNIT, transport::ALLRAD_FILE, transport::ALLRAD_RECORD_LENGTH);
    FactorDatabase database;

    write_element_records(allrad, elements);
    for (int index = 0; index < std::ssize(nuclides); ++index) {
        const Row& nuclide = nuclides[index];
        // The first row must say 0. A row that was inserted, dropped or moved without renumbering
        // is caught here, before its position becomes a record number.
        if (nuclide.figure("index") != index) {
            nuclide.refuse("index must be " + std::to_string(index) + ": the decay chains go by position");
        }
        const std::string& name = nuclide.text("nuclide");
        // Row 0 goes to record 100, row 7 to record 107.
        const int decay_record = FIRST_DECAY_RECORD + index;
        allrad.write(decay_record, "(A,T11,1P,E10.3)"_layout, name, decay_constant(nuclide));

        const LungClass& lung_class = choice_in(nuclide, "lung_class", LUNG_CLASSES);
        const int size_flag = lung_class.is_particle ? 1 : 0;
        // The database has to take the nuclide before the catalogue line is written, since that
        // line holds the pointers that come back from here.
        const formats::FactorPointers factors = database.add(nuclide, lung_class.is_particle ? 1.0 : 0.0);
        catalogue.write("(A,T10,A1,3I5,I6,I3,I6,3I4,1P,2E10.3)"_layout, name, lung_class.name,
                        element_record(nuclide, elements), decay_record, lung_class.bit_flag,
                        factors.VALDRIX1, factors.ING_RECORD, factors.VALDRIX2, factors.NUM_RECORDS,
                        factors.NR_INH_FCTRS, size_flag, gut_uptake(nuclide), gut_uptake(nuclide));
    }
    database.close();
    allrad.close();
    catalogue.close();
}

}  // namespace library
