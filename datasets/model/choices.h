// Every choice of a dataset, each in one table: the code that the dataset file stores, the label that the
// screen shows for it, and the value that the dataset holds. The code is the row's place in its table, and a
// screen offers the rows in that order. A table may give each row more, such as the letters of a lung class.
//
// A new option is a new row, with its enumerator, and nothing more: the screen offers it, and the file stores
// it and reads it back. Append both, so that the files already written keep their codes. An enumerator
// without its row does not compile, nor does a switch that leaves it out.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <variant>

#include "datasets/model/dataset.h"

namespace datasets {

template <typename Value, typename Extra = std::monostate>
struct ChoiceRow {
    Value value;
    std::string_view label;
    Extra extra{};
};

/// Whether `VALUE` is a named enumerator of its enumeration. The compilers spell a template argument in the
/// function's name: an enumerator by its name, any other value as a cast, "(Type)5".
template <auto VALUE>
constexpr bool is_named_enumerator() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::string_view argument = "VALUE = ";
    const std::size_t at = signature.find(argument);
    return at != std::string_view::npos && signature.at(at + argument.size()) != '(';
}

template <typename Value, std::size_t COUNT, typename Extra = std::monostate>
class ChoiceTable {
public:
    using Row = ChoiceRow<Value, Extra>;

    /// Refuses two rows of one value, an enumerator that is not its own code, and one without a row:
    /// INPUT.DAT and other code count on those. A constant table that breaks any of them does not compile.
    constexpr explicit ChoiceTable(const Row (&rows)[COUNT]) {
        for (std::size_t code = 0; code < COUNT; ++code) {
            for (std::size_t earlier = 0; earlier < code; ++earlier) {
                if (rows[earlier].value == rows[code].value) {
                    throw std::logic_error("two choices of one value");
                }
            }
            if constexpr (std::is_enum_v<Value>) {
                if (static_cast<std::size_t>(rows[code].value) != code) {
                    throw std::logic_error("an enumerator that is not its code");
                }
            }
            rows_[code] = rows[code];
        }
        if constexpr (std::is_enum_v<Value>) {
            if (is_named_enumerator<static_cast<Value>(COUNT)>()) {
                throw std::logic_error("an enumerator without a row");
            }
        }
    }

    constexpr int count() const { return static_cast<int>(COUNT); }
    constexpr int last_code() const { return count() - 1; }
    constexpr const Row& row(int code) const { return rows_.at(static_cast<std::size_t>(code)); }
    constexpr Value value_of(int code) const { return row(code).value; }

    /// Throws std::out_of_range for a value that is no choice.
    constexpr int code_of(Value value) const {
        for (int code = 0; code < count(); ++code) {
            if (row(code).value == value) {
                return code;
            }
        }
        throw std::out_of_range("a value that is no choice");
    }

    constexpr std::string_view label_of(Value value) const { return row(code_of(value)).label; }
    constexpr const Extra& extra_of(Value value) const { return row(code_of(value)).extra; }

    /// In the order of the codes.
    constexpr std::array<std::string_view, COUNT> labels() const {
        std::array<std::string_view, COUNT> texts;
        for (std::size_t code = 0; code < COUNT; ++code) {
            texts[code] = rows_[code].label;
        }
        return texts;
    }

    constexpr bool labels_are_equally_wide() const {
        for (const Row& each : rows_) {
            if (each.label.size() != rows_.front().label.size()) {
                return false;
            }
        }
        return true;
    }

    constexpr const std::array<Row, COUNT>& rows() const { return rows_; }

    /// The row whose extra holds `wanted` in `member`, or none, such as the class of a letter in a file.
    template <typename Member>
    constexpr const Row* row_with(Member Extra::*member, const Member& wanted) const {
        for (const Row& each : rows_) {
            if (each.extra.*member == wanted) {
                return &each;
            }
        }
        return nullptr;
    }

private:
    std::array<Row, COUNT> rows_{};
};

/// The table of a choice field. Its labels take turns in one place of the screen, so they must be equally
/// wide, or one would leave letters of another behind.
template <typename Value, typename Extra = std::monostate, std::size_t COUNT>
constexpr ChoiceTable<Value, COUNT, Extra> choice_table(const ChoiceRow<Value, Extra> (&rows)[COUNT]) {
    const ChoiceTable<Value, COUNT, Extra> table(rows);
    if (!table.labels_are_equally_wide()) {
        throw std::logic_error("labels of different widths");
    }
    return table;
}

// ---- RUN INFORMATION

inline constexpr auto RUN_TYPES = choice_table<RunType>({
    {RunType::individual, "Individual"},
    {RunType::population, "Population"},
});

/// The four questions of the screen.
inline constexpr auto ANSWERS = choice_table<bool>({
    {true, "Yes"},
    {false, "No "},
});

// ---- SOURCE DATA

inline constexpr auto SOURCE_TYPES = choice_table<SourceType>({
    {SourceType::stack, "Stack"},
    {SourceType::area, "Area "},
});

/// Of the number of sources.
inline constexpr auto SOURCE_COUNTS = choice_table<int>({
    {1, " 1 "},
    {2, " 2 "},
    {3, " 3 "},
    {4, " 4 "},
    {5, " 5 "},
    {6, " 6 "},
});
static_assert(SOURCE_COUNTS.count() == MAX_SOURCES &&
                  SOURCE_COUNTS.value_of(SOURCE_COUNTS.last_code()) == MAX_SOURCES,
              "a dataset has room for the values of MAX_SOURCES sources");

inline constexpr auto PLUME_RISE_TYPES = choice_table<PlumeRiseType>({
    {PlumeRiseType::buoyant, "Buoyant "},
    {PlumeRiseType::momentum, "Momentum"},
    {PlumeRiseType::fixed, "Fixed   "},
    {PlumeRiseType::zero, "Zero    "},
});

// ---- AGRICULTURAL DATA

inline constexpr auto FOOD_SOURCES = choice_table<FoodSource>({
    {FoodSource::urban, "Urban   "},
    {FoodSource::rural, "Rural   "},
    {FoodSource::local, "Local   "},
    {FoodSource::regional, "Regional"},
    {FoodSource::imported, "Imported"},
    {FoodSource::entered, "Entered "},
});

// ---- SIZE & CLASS DATA, whose option fields offer of these only what the nuclide may take

inline constexpr auto PARTICLE_SIZES = choice_table<ParticleSize>({
    {ParticleSize::none, "0.0"},
    {ParticleSize::fine, "0.3"},
    {ParticleSize::medium, "1.0"},
    {ParticleSize::coarse, "3.0"},
});

/// How a lung class is written in a line of the nuclide catalogue and in INPUT.DAT.
struct ClassLetters {
    char catalogue = 0;
    char run_input = 0;
};

inline constexpr auto CLEARANCE_CLASSES = choice_table<ClearanceClass, ClassLetters>({
    {ClearanceClass::day, "Day ", {'D', 'D'}},
    {ClearanceClass::week, "Week", {'W', 'W'}},
    {ClearanceClass::year, "Year", {'Y', 'Y'}},
    {ClearanceClass::gas, "Gas ", {'*', '*'}},
    {ClearanceClass::none, "----", {'-', ' '}},
});

/// Each class has a letter of its own in each file, which reads it back by that letter.
constexpr bool letters_are_given_once(char ClassLetters::*letter) {
    for (int code = 0; code < CLEARANCE_CLASSES.count(); ++code) {
        const auto& row = CLEARANCE_CLASSES.row(code);
        if (row.extra.*letter == 0 || CLEARANCE_CLASSES.row_with(letter, row.extra.*letter) != &row) {
            return false;
        }
    }
    return true;
}
static_assert(letters_are_given_once(&ClassLetters::catalogue) &&
                  letters_are_given_once(&ClassLetters::run_input),
              "every lung class needs its own letter in the catalogue and in INPUT.DAT");
static_assert(std::ranges::all_of(CLEARANCE_CLASSES.rows(),
                                  [](const auto& row) {
                                      return formats::CLEARANCE_CLASS_LETTERS.find(row.extra.run_input) !=
                                             std::string_view::npos;
                                  }),
              "TRAVEX and TALMEK take each class's letter in INPUT.DAT");

// ---- Of a nuclide, shown on no screen: the names are those of NUCLIDE.DMP.

inline constexpr ChoiceTable<ChainRole, 4> CHAIN_ROLES({
    {ChainRole::INDIVIDUAL, "INDIVIDUAL"},
    {ChainRole::CHAIN_HEAD, "CHAIN_HEAD"},
    {ChainRole::CHAIN_MEMBER, "CHAIN_MEMBER"},
    {ChainRole::CHAIN_TAIL, "CHAIN_TAIL"},
});

}  // namespace datasets
