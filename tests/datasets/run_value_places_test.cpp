// The place that a refusal of INPUT.DAT names is where the value stands: a bad value written there, in an
// INPUT.DAT that KESTA wrote, is found as the very item, and the message names that record and those columns.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "datasets/storage/input_file.h"
#include "formats/bad_input.h"
#include "formats/run_input_rules.h"
#include "tests/datasets/samples.h"

namespace datasets {
namespace {

using formats::ReadFor;
using formats::RunItem;
using testing::HasSubstr;

/// Of no nuclide.
constexpr int NONE = -1;

// A newline at the end of the text adds no empty record, so with_text_at can put one after each
// record and give back a file with the same number of lines.
std::vector<std::string> records_of(const std::string& text) {
    std::vector<std::string> records;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        records.push_back(line);
    }
    return records;
}

/// The file with `text` at the place, right-justified in its columns.
std::string with_text_at(const std::string& file, const records::Place& place, std::string_view text) {
    // Record and columns count from 1, and both columns belong to the value. Columns 21 to 30 thus
    // give a width of 10 and a start at offset 20.
    std::vector<std::string> records = records_of(file);
    // A last column of 0 marks a value that is one column wide.
    const std::size_t last = place.last_column != 0 ? place.last_column : place.first_column;
    const std::size_t width = last - place.first_column + 1;
    EXPECT_LE(text.size(), width);
    std::string& record = records.at(static_cast<std::size_t>(place.record) - 1);
    // A record may end before the value's last column; it is filled with blanks first so that the
    // text lands in its proper columns.
    record.resize(std::max(record.size(), last), ' ');
    // The blanks in front wipe out what is left of a longer old value, which would otherwise be
    // read together with the new one.
    record.replace(place.first_column - 1, width, std::string(width - text.size(), ' ') + std::string(text));
    std::string joined;
    for (const std::string& line : records) {
        joined += line + "\n";
    }
    return joined;
}

/// Two stacks; U-234, CS-137 and its daughter BA-137M, which has a parent; a population run.
std::string written_file(SourceType type = SourceType::stack) {
    // The source type is open to choice because a source has either a diameter or an area, and the
    // case for SOURCE_AREA needs a file with the latter.
    Dataset dataset = samples::typed_dataset();
    dataset.sources.type = type;
    return input_file_text(dataset, "a.", samples::NOON);
}

// Each case goes round once: ask place_of where an item stands, write a bad value there, read the
// file again, and see that the check finds that item and that the refusal names the same place. A
// place that is one record or a few columns off makes the check find another item, or nothing.
TEST(RunValuePlaces, ABadValueWrittenWhereTheMessageSaysIsFoundAsThatItem) {
    const struct {
        RunItem item;
        int index = 0;
        // A nuclide's index counts from 0: 1 is CS-137 and 2 is BA-137M. NONE marks items that
        // belong to the whole run.
        int nuclide = NONE;
        std::string_view text;
        ReadFor program = ReadFor::TRAVEX;
        SourceType sources = SourceType::stack;
    } cases[] = {
        {RunItem::DIST, 2, NONE, "0"},
        {RunItem::NDIST, 0, NONE, "0", ReadFor::TALMEK},
        {RunItem::LID_HEIGHT, 0, NONE, "0"},
        {RunItem::TEMPERATURE, 0, NONE, "0."},
        {RunItem::PRECIPITATION, 0, NONE, "-1."},
        {RunItem::HEIGHT, 1, NONE, "-1."},
        {RunItem::DIAMETER, 1, NONE, "-1."},
        {RunItem::SOURCE_AREA, 1, NONE, "-1.", ReadFor::TRAVEX, SourceType::area},
        {RunItem::EXIT_VELOCITY, 1, NONE, "-1."},
        {RunItem::HEAT_RELEASE, 1, NONE, "-1."},
        {RunItem::FIXED_RISE, 4, NONE, "-1."},
        {RunItem::RADON_RUN, 0, NONE, "1"},
        {RunItem::CHAIN_PRESENT, 0, NONE, "0"},
        {RunItem::CLEARANCE_CLASS, 0, 1, "A"},
        {RunItem::PARTICLE_SIZE, 0, 2, "-1."},
        {RunItem::GI_INH, 0, 1, "2."},
        {RunItem::GI_ING, 0, 2, "2."},
        {RunItem::SURFACE_DECAY, 0, 1, "-1."},
        {RunItem::RELEASE_RATE, 1, 2, "-1."},
        {RunItem::SC, 0, 1, "-1."},
        {RunItem::VD, 0, 2, "-1."},
        {RunItem::VG, 0, 1, "-1."},
        {RunItem::F, 2, 2, "-1."},
        {RunItem::FRAC_HOME, 1, NONE, "2."},
        {RunItem::FRAC_AREA, 2, NONE, "-1."},
        {RunItem::FRAC_IMPORTED, 0, NONE, "2."},
        {RunItem::FOOD_FRACTIONS, 1, NONE, "        .1        .1        .1"},
        {RunItem::BEEF_DENSITY, 0, NONE, "-1."},
        {RunItem::MILK_DENSITY, 0, NONE, "-1."},
        {RunItem::VEG_FRACTION, 0, NONE, "2."},
    };
    // Collects the items tried, so that an item without a case makes the count at the end fall
    // short. This relies on RunItem counting up from 0 without gaps and on VEG_FRACTION being its
    // last.
    std::set<RunItem> items;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        items.insert(c.item);
        const std::string good = written_file(c.sources);
        const formats::BadRunValue where{.item = c.item,
                                         .index = c.index,
                                         .nuclide = c.nuclide == NONE ? 0 : c.nuclide,
                                         .program = c.program};
        const records::Place place = formats::place_of(where, formats::read_run_input(c.program, good));
        // A first column of 0 is no place at all, and with_text_at would wrap round when it
        // subtracts 1 from it.
        ASSERT_GT(place.first_column, 0U);

        // Reading must accept the bad value, since it is the check afterwards that has to find it.
        // The two programs have separate checks, so each case is read and checked for the same
        // program.
        const formats::RunInput bad_run =
            formats::read_run_input(c.program, with_text_at(good, place, c.text));
        const std::optional<formats::BadRunValue> bad = c.program == ReadFor::TRAVEX
                                                            ? formats::first_bad_transport_value(bad_run)
                                                            : formats::first_bad_tabulation_value(bad_run);
        ASSERT_TRUE(bad.has_value());
        EXPECT_EQ(bad->item, c.item);
        EXPECT_EQ(bad->index, c.index);
        if (c.nuclide != NONE) {
            EXPECT_EQ(bad->nuclide, c.nuclide);
        }
        try {
            formats::refuse_bad_value(bad, bad_run);
            ADD_FAILURE() << "no refusal";
        } catch (const formats::BadInput& refusal) {
            EXPECT_EQ(refusal.place(), place.text());
            EXPECT_THAT(refusal.finding(), HasSubstr(formats::item_name(*bad, bad_run) + " is "));
            EXPECT_EQ(std::string(refusal.what()), "bad input in " + place.text() + ": " + refusal.finding());
        }
    }
    // Every item of the list, up to its last.
    EXPECT_EQ(std::ssize(items), static_cast<int>(RunItem::VEG_FRACTION) + 1);
}

// A wrong pointer to a factor record has no range check to find it here, so the test compares what
// is read. It writes 7, which none of the pointers of CS-137 equals, and expects that one pointer
// to change.
TEST(RunValuePlaces, AFactorPointerWrittenWhereTheMessageSaysIsReadAsThatPointer) {
    const std::string good = written_file();
    const formats::RunInput run = formats::read_run_input(ReadFor::TALMEK, good);
    constexpr int NUCLIDE = 1;
    const struct {
        std::string_view item;
        int formats::FactorPointers::*pointer;
    } cases[] = {
        {"VALDRIX1", &formats::FactorPointers::VALDRIX1},
        {"VALDRIX2", &formats::FactorPointers::VALDRIX2},
        {"NR_INH_FCTRS", &formats::FactorPointers::NR_INH_FCTRS},
        {"ING_RECORD", &formats::FactorPointers::ING_RECORD},
        {"NUM_RECORDS", &formats::FactorPointers::NUM_RECORDS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const records::Place place = formats::factor_pointer_place(c.item, NUCLIDE, run);
        const formats::RunInput changed =
            formats::read_run_input(ReadFor::TALMEK, with_text_at(good, place, "7"));
        // All nuclides are compared, not just the changed one: a place that reached into a
        // neighbouring column or record would alter another pointer.
        for (int n = 0; n < run.NNUC(); ++n) {
            formats::FactorPointers expected = run.nuclides[n].factors;
            if (n == NUCLIDE) {
                expected.*c.pointer = 7;
            }
            // `at` throws if the changed file gave fewer nuclides than the good one.
            const formats::FactorPointers& read = changed.nuclides.at(n).factors;
            EXPECT_EQ(
                std::tie(read.VALDRIX1, read.VALDRIX2, read.NR_INH_FCTRS, read.ING_RECORD, read.NUM_RECORDS),
                std::tie(expected.VALDRIX1, expected.VALDRIX2, expected.NR_INH_FCTRS, expected.ING_RECORD,
                         expected.NUM_RECORDS));
        }
    }
}

}  // namespace
}  // namespace datasets
