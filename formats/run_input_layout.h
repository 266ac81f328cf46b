// The records of INPUT.DAT, field by field: the columns in which KESTA writes each value, and how TRAVEX
// and TALMEK read it. Both sides go through these tables, so a field is moved in one place.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "formats/run_input.h"

namespace formats::run_input {

/// The edit with which a field is read: Aw, Iw, E10.3 or Lw.
enum class Edit { text, integer, real, logical };

/// The d of the Ew.d with which both programs read every real: a real without its decimal point has its
/// last 3 digits taken for decimals.
inline constexpr int REAL_DECIMALS = 3;

/// How one program reads a field: `width` columns from `column`. A width of 0 is a field it passes over.
struct Reading {
    int width = 0;
    /// 0 is where the value stands: the field's first columns, or its last when it is right-justified.
    int column = 0;
};

struct Field {
    std::string_view item;
    int first = 0;  ///< the columns the field owns, from 1
    int last = 0;
    bool right_justified = true;
    Edit edit = Edit::real;
    Reading TRAVEX;
    Reading TALMEK;
    /// An integer that KESTA computes is written with exactly this many digits, leading zeros added.
    /// 0 for a field whose value is a text: a name, or a number as the user typed it.
    int digits = 0;

    constexpr const Reading& reading(ReadFor program) const {
        return program == ReadFor::TRAVEX ? TRAVEX : TALMEK;
    }
    /// The first column that `program` reads.
    constexpr int read_column(ReadFor program) const {
        const Reading& read = reading(program);
        return read.column != 0 ? read.column : right_justified ? last - read.width + 1 : first;
    }
};

/// A left-justified text of `first` to `last`, of which both programs read `width` characters.
constexpr Field text(std::string_view item, int first, int last, int width) {
    return {item, first, last, false, Edit::text, {width}, {width}};
}

/// A real in the 10 columns from `first`, which both programs read with E10.3.
constexpr Field real(std::string_view item, int first) {
    constexpr int WIDTH = 10;
    return {item, first, first + WIDTH - 1, true, Edit::real, {WIDTH}, {WIDTH}};
}

/// An integer that KESTA writes with `digits` digits at the end of its 10 columns, where both read them.
constexpr Field integer(std::string_view item, int first, int digits) {
    constexpr int WIDTH = 10;
    return {item, first, first + WIDTH - 1, true, Edit::integer, {digits}, {digits}, digits};
}

/// The field, read by one program alone.
constexpr Field only_for(ReadFor program, Field field) {
    (program == ReadFor::TRAVEX ? field.TALMEK : field.TRAVEX) = {};
    return field;
}

struct Record {
    std::string_view name;
    std::span<const Field> fields;
    /// The writer fills the record with blanks up to this column; 0 ends it after its last character.
    int length = 0;

    /// The record with its first `count` fields alone, for as many sources, distances or links as there are.
    Record first(std::size_t count) const { return {name, fields.first(count), length}; }
};

// ---- The records, in the order of the file. Where a record's count is not 1, it says so.

inline constexpr Field DATES_FIELDS[] = {
    {"DATASET_DATE", 1, 30, false, Edit::text, {25}, {24}},
    {"RUN_DATE", 31, 55, false, Edit::text, {25}, {24}},
};
inline constexpr Record DATES_REC{"DATES_REC", DATES_FIELDS};

inline constexpr Field NAMES_FIELDS[] = {text("DATASET_NAME", 1, 30, 16), text("DATASET_FILE", 31, 42, 12)};
inline constexpr Record NAMES_REC{"NAMES_REC", NAMES_FIELDS};

inline constexpr Field WIND_FILE_FIELDS[] = {text("WIND_FILE", 1, 40, 40)};
inline constexpr Record WIND_FILE_REC{"WIND_FILE_REC", WIND_FILE_FIELDS};

/// An empty line in individual runs.
inline constexpr Field POP_FILE_FIELDS[] = {text("POP_FILE", 1, 40, 40)};
inline constexpr Record POP_FILE_REC{"POP_FILE_REC", POP_FILE_FIELDS};

inline constexpr Field FACILITY_FIELDS[] = {text("FACILITY", 1, 50, 50)};
inline constexpr Record FACILITY_REC{"FACILITY_REC", FACILITY_FIELDS};

/// Two records: the address's lines 1 and 2.
inline constexpr Field ADDRESS_FIELDS[] = {text("ADDRESS", 1, 50, 50)};
inline constexpr Record ADDRESS_REC{"ADDRESS_REC", ADDRESS_FIELDS};

inline constexpr Field CITY_STATE_ZIP_FIELDS[] = {text("CITY", 1, 28, 25), text("STATE", 29, 40, 2),
                                                  text("ZIP", 41, 50, 10)};
inline constexpr Record CITY_STATE_ZIP_REC{"CITY_STATE_ZIP_REC", CITY_STATE_ZIP_FIELDS};

inline constexpr Field CATEGORY_YEAR_FIELDS[] = {text("SOURCE_CATEGORY", 1, 46, 40),
                                                 text("EMISSION_YEAR", 47, 50, 4)};
inline constexpr Record CATEGORY_YEAR_REC{"CATEGORY_YEAR_REC", CATEGORY_YEAR_FIELDS};

/// Two records: the comment's lines 1 and 2.
inline constexpr Field COMMENTS_FIELDS[] = {text("COMMENTS", 1, 50, 50)};
inline constexpr Record COMMENTS_REC{"COMMENTS_REC", COMMENTS_FIELDS};

/// Of the two tables, 0 asks for the report.
inline constexpr Field RUN_SWITCHES_FIELDS[] = {
    integer("RUN_TYPE", 1, 1),
    integer("SOURCE_TYPE", 11, 1),
    integer("PLUME_RISE_TYPE", 21, 1),
    only_for(ReadFor::TRAVEX, integer("CONC_TABLE", 31, 1)),
    only_for(ReadFor::TRAVEX, integer("CHIQ_TABLE", 41, 1)),
    integer("NDIST", 51, 2),
};
inline constexpr Record RUN_SWITCHES_REC{"RUN_SWITCHES_REC", RUN_SWITCHES_FIELDS};

/// Each distance as the user typed it, or 0; read with I6.
constexpr Field distance(int first) {
    return {"DIST", first, first + 9, true, Edit::integer, {6}, {6}};
}

/// Three records: distances 1 to 8, 9 to 16, and the last four.
inline constexpr Field DISTANCES_FIELDS[] = {distance(1),  distance(11), distance(21), distance(31),
                                             distance(41), distance(51), distance(61), distance(71)};
inline constexpr Record DISTANCES_REC{"DISTANCES_REC", DISTANCES_FIELDS};

/// The annual ambient temperature in kelvin.
inline constexpr Field TEMPERATURE_FIELD = real("TEMPERATURE", 11);

/// The lid height as typed, read with I5; the temperature.
inline constexpr Field WEATHER_FIELDS[] = {
    {"LID_HEIGHT", 1, 10, true, Edit::integer, {5}, {5}},
    TEMPERATURE_FIELD,
    real("PRECIPITATION", 21),
};
inline constexpr Record WEATHER_REC{"WEATHER_REC", WEATHER_FIELDS};

inline constexpr Field SOURCE_COUNT_FIELDS[] = {integer("NSRC", 1, 1)};
inline constexpr Record SOURCE_COUNT_REC{"SOURCE_COUNT_REC", SOURCE_COUNT_FIELDS};

/// One for each source. The second field is the area in area runs.
inline constexpr Field SOURCE_FIELDS[] = {real("HEIGHT", 1), real("DIAMETER", 11), real("EXIT_VELOCITY", 21),
                                          real("HEAT_RELEASE", 31)};
inline constexpr Record SOURCE_REC{"SOURCE_REC", SOURCE_FIELDS};

inline constexpr Field PLUME_RISE_FIELDS[] = {
    real("FIXED_RISE", 1),  real("FIXED_RISE", 11), real("FIXED_RISE", 21), real("FIXED_RISE", 31),
    real("FIXED_RISE", 41), real("FIXED_RISE", 51), real("FIXED_RISE", 61)};
inline constexpr Record PLUME_RISE_REC{"PLUME_RISE_REC", PLUME_RISE_FIELDS};

inline constexpr Field NUCLIDE_COUNT_FIELDS[] = {integer("NNUC", 1, 2), integer("RADON_RUN", 11, 1),
                                                 integer("CHAIN_PRESENT", 21, 1)};
inline constexpr Record NUCLIDE_COUNT_REC{"NUCLIDE_COUNT_REC", NUCLIDE_COUNT_FIELDS};

// ---- Four records for each nuclide, in the order of the list.

/// D, W or Y; * for a gas; a blank for none.
inline constexpr Field NUCLIDE_DATA_FIELDS[] = {
    text("NUC_NAME", 1, 8, 8),
    {"CLEARANCE_CLASS", 9, 20, true, Edit::text, {1}, {1}},
    real("PARTICLE_SIZE", 21),
    real("GI_INH", 31),
    only_for(ReadFor::TRAVEX, real("GI_ING", 41)),
    only_for(ReadFor::TRAVEX, real("SURFACE_DECAY", 51)),
};
inline constexpr Record NUCLIDE_DATA_REC{"NUCLIDE_DATA_REC", NUCLIDE_DATA_FIELDS};

/// A rate for each source.
inline constexpr Field RELEASE_FIELDS[] = {real("RELEASE_RATE", 1),  real("RELEASE_RATE", 11),
                                           real("RELEASE_RATE", 21), real("RELEASE_RATE", 31),
                                           real("RELEASE_RATE", 41), real("RELEASE_RATE", 51)};
inline constexpr Record RELEASE_REC{"RELEASE_REC", RELEASE_FIELDS};

/// VG stands one column in from where it is read, and a blank follows it.
inline constexpr Field DEPOSITION_FIELDS[] = {
    only_for(ReadFor::TRAVEX, real("SC", 1)),
    only_for(ReadFor::TRAVEX, real("VD", 11)),
    {"VG", 22, 30, false, Edit::real, {10, 21}, {}},
};
inline constexpr Record DEPOSITION_REC{"DEPOSITION_REC", DEPOSITION_FIELDS, 31};

/// TALMEK reads ING_RECORD with I2, one column to the left of its digit.
inline constexpr Field FACTOR_POINTER_FIELDS[] = {
    only_for(ReadFor::TALMEK, integer("VALDRIX1", 1, 5)),
    only_for(ReadFor::TALMEK, integer("VALDRIX2", 11, 5)),
    only_for(ReadFor::TALMEK, integer("NR_INH_FCTRS", 21, 2)),
    {"ING_RECORD", 31, 40, true, Edit::integer, {}, {2}, 1},
    only_for(ReadFor::TALMEK, integer("NUM_RECORDS", 41, 2)),
};
inline constexpr Record FACTOR_POINTER_REC{"FACTOR_POINTER_REC", FACTOR_POINTER_FIELDS};

// ---- Then for the whole run.

/// Three records: vegetables, milk and meat.
inline constexpr Field FOOD_FRACTION_FIELDS[] = {real("FRAC_HOME", 1), real("FRAC_AREA", 11),
                                                 real("FRAC_IMPORTED", 21)};
inline constexpr Record FOOD_FRACTION_REC{"FOOD_FRACTION_REC", FOOD_FRACTION_FIELDS};

/// T or F each.
inline constexpr Field EFFECTS_FIELDS[] = {
    {"GENETIC_EFFECTS", 1, 1, false, Edit::logical, {}, {1}},
    {"FACTOR_REPORT", 2, 11, true, Edit::logical, {}, {1}},
};
inline constexpr Record EFFECTS_REC{"EFFECTS_REC", EFFECTS_FIELDS};

/// The last record that TALMEK reads.
inline constexpr Field FOOD_DENSITY_FIELDS[] = {real("BEEF_DENSITY", 1), real("MILK_DENSITY", 11),
                                                real("VEG_FRACTION", 21)};
inline constexpr Record FOOD_DENSITY_REC{"FOOD_DENSITY_REC", FOOD_DENSITY_FIELDS};

// ---- Three records for each nuclide, in the order of the list, that TRAVEX alone reads.

/// The name is for whoever reads the file.
inline constexpr Field CHAIN_ID_FIELDS[] = {
    {"NUC_NAME", 1, 10, false, Edit::text},
    only_for(ReadFor::TRAVEX, integer("ELEMENT", 11, 2)),
    only_for(ReadFor::TRAVEX, integer("NUC_RECORD_NUM", 21, 3)),
};
inline constexpr Record CHAIN_ID_REC{"CHAIN_ID_REC", CHAIN_ID_FIELDS};

/// The list positions of the parents, then IAN.
inline constexpr Field CHAIN_LINK_FIELDS[] = {
    only_for(ReadFor::TRAVEX, integer("I1", 1, 2)),  only_for(ReadFor::TRAVEX, integer("I2", 11, 2)),
    only_for(ReadFor::TRAVEX, integer("I3", 21, 2)), only_for(ReadFor::TRAVEX, integer("I4", 31, 2)),
    only_for(ReadFor::TRAVEX, integer("I5", 41, 2)), only_for(ReadFor::TRAVEX, integer("IAN", 51, 2)),
};
inline constexpr Record CHAIN_LINK_REC{"CHAIN_LINK_REC", CHAIN_LINK_FIELDS};

/// The ingrowth factors of I1 to I5.
inline constexpr Field CHAIN_FACTOR_FIELDS[] = {
    only_for(ReadFor::TRAVEX, real("F1", 1)),  only_for(ReadFor::TRAVEX, real("F2", 11)),
    only_for(ReadFor::TRAVEX, real("F3", 21)), only_for(ReadFor::TRAVEX, real("F4", 31)),
    only_for(ReadFor::TRAVEX, real("F5", 41)),
};
inline constexpr Record CHAIN_FACTOR_REC{"CHAIN_FACTOR_REC", CHAIN_FACTOR_FIELDS};

// ---- The order of the records, for naming the place of a value.

/// The records of the texts, each as often as it stands.
inline constexpr std::array TEXT_RECORDS = {
    &DATES_REC,   &NAMES_REC,          &WIND_FILE_REC,     &POP_FILE_REC, &FACILITY_REC, &ADDRESS_REC,
    &ADDRESS_REC, &CITY_STATE_ZIP_REC, &CATEGORY_YEAR_REC, &COMMENTS_REC, &COMMENTS_REC};

/// The records of the distances: all of them, whatever NDIST says.
inline constexpr int DISTANCE_RECORDS = (MAX_DISTANCES + static_cast<int>(std::size(DISTANCES_FIELDS)) - 1) /
                                        static_cast<int>(std::size(DISTANCES_FIELDS));

/// The records of each nuclide, in their order.
inline constexpr std::array NUCLIDE_RECORDS = {&NUCLIDE_DATA_REC, &RELEASE_REC, &DEPOSITION_REC,
                                               &FACTOR_POINTER_REC};

/// The records of each nuclide's chain, in their order.
inline constexpr std::array CHAIN_RECORDS = {&CHAIN_ID_REC, &CHAIN_LINK_REC, &CHAIN_FACTOR_REC};

// ---- Writing and reading.

/// What the writer puts into a field: a text as it is to stand, or an integer for a field with digits.
using Value = std::variant<std::string_view, int>;

/// One line of the file, without its line end, holding a value for each field in turn.
/// Throws platform::FileError, as a failed write does, when a value is too wide for its columns.
std::string record_line(const Record& record, std::span<const Value> values);
std::string record_line(const Record& record, std::initializer_list<Value> values);

/// What `program` reads of the record, in the notation of layouts; () when it reads nothing.
std::string reading_layout(const Record& record, ReadFor program);

}  // namespace formats::run_input
