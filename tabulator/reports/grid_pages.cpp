/*
 * Lays out grids of sixteen directions by distance as blocks of up to seven distances, for the
 * dose and risk tables and for the population. Both writers cut the distances into blocks and let
 * `write_block` print the heading and the rows. They differ in what surrounds a block: titles,
 * blank lines, rules and page breaks depend on the block's place. `DIST` and the grid must agree
 * on the number of distances, since the headings come from one and the values from the other.
 */
#include "tabulator/reports/grid_pages.h"

#include <algorithm>
#include <vector>

#include "tabulator/model/whole_numbers.h"

namespace tabulator {
namespace {

constexpr int DISTANCES_PER_BLOCK = 7;

enum Block { FIRST_BLOCK, SECOND_BLOCK, THIRD_BLOCK };

int count_blocks(std::span<const int> DIST) {
    // Rounds up: 7 distances give 6 / 7 + 1 = 1 block, 8 give 2 and 20 give 3. An empty list still
    // gives one block, because -1 / 7 is 0 in C++.
    return (static_cast<int>(DIST.size()) - 1) / DISTANCES_PER_BLOCK + 1;
}

void write_rule(Report& report) {
    report.write("(T3,76('_')/)"_layout);
}

/// `line_layout` takes a direction's label, then what `shown` makes of each of its values.
template <typename Shown>
void write_block(Report& report, std::span<const int> DIST, int block, const Grid& grid,
                 const records::Layout& line_layout, Shown shown) {
    const int first = block * DISTANCES_PER_BLOCK;
    // The last block may be short: with 20 distances the third starts at index 14 and has min(7,
    // 20 - 14) = 6 columns.
    const int count = std::min(DISTANCES_PER_BLOCK, grid.NDIST() - first);
    report.write("(T3,76('_')//T38,'Distance (m)'/T16,63('_')//T5,'Direction',7(4X,I5))"_layout,
                 DIST.subspan(first, count));
    write_rule(report);
    // The element type follows what `shown` returns, so that it can suit the number fields of
    // `line_layout`. The one buffer is overwritten for each direction.
    std::vector<decltype(shown(0.0))> line(count);
    for (int direction = 0; direction < formats::NUM_DIRECTIONS; ++direction) {
        for (int column = 0; column < count; ++column) {
            line[column] = shown(grid[Location{direction, first + column}]);
        }
        report.write(line_layout, formats::DIRECTION_LABELS[direction], line);
    }
}

records::Text<52> table_title(const LocationTable& table) {
    const bool is_individual = table.scope == Scope::individual;
    switch (table.quantity) {
        case Quantity::dose:
            return is_individual ? " INDIVIDUAL EFFECTIVE DOSE EQUIVALENT RATE (mrem/y)"
                                 : "COLLECTIVE EFFECTIVE DOSE EQUIVALENT (person rem/y)";
        case Quantity::genetic_dose: return "    AVERAGE COLLECTIVE GENETIC DOSE EQUIVALENT";
        case Quantity::risk:
            return is_individual ? "         INDIVIDUAL LIFETIME RISK (deaths)"
                                 : "      COLLECTIVE FATAL CANCER RATE (deaths/y)";
    }
    return {};
}

/// The titles are fixed: they do not tell which nuclide, organ or pathways the request chose.
void begin_table_page(Report& report, const LocationTable& table) {
    report.new_page();
    report.write("(//T15,A52)"_layout, table_title(table));
    if (table.quantity == Quantity::genetic_dose) {
        report.write("(T35,'(person rem)')"_layout);
    }
    report.write("(T25,'(All Radionuclides and Pathways)')"_layout);
}

void close_table_block(Report& report, Scope scope, int block, bool is_last) {
    const bool is_individual = scope == Scope::individual;
    // The first block usually needs no closing, because the heading of the second opens with a
    // rule of its own. An individual table with a single block is closed here after all. A third
    // block of an individual table gets its rule without the blank line.
    if (block == FIRST_BLOCK && !(is_individual && is_last)) {
        return;
    }
    if (block != THIRD_BLOCK || !is_individual) {
        report.empty_line();
    }
    write_rule(report);
}

}  // namespace

void write_location_table(Report& report, std::span<const int> DIST, const LocationTable& table) {
    const int blocks = count_blocks(DIST);
    for (int block = FIRST_BLOCK; block < blocks; ++block) {
        // The second block continues the page of the first, so it gets neither a page nor a title.
        if (block != SECOND_BLOCK) {
            begin_table_page(report, table);
        }
        write_block(report, DIST, block, table.TBL, "(T8,A3,3X,7(2X,1P,E7.1))"_layout,
                    [](double value) { return value; });
        close_table_block(report, table.scope, block, block == blocks - 1);
    }
}

void WRITE_POP_ARRAY(Report& report, std::span<const int> DIST, const Grid& POP_GRID) {
    report.new_page();
    report.write("(//35X,'POPULATION DATA')"_layout);
    for (int block = FIRST_BLOCK; block < count_blocks(DIST); ++block) {
        if (block == SECOND_BLOCK) {
            report.empty_line();
        } else if (block == THIRD_BLOCK) {
            // The page of the third block has no title, only blank space above the heading.
            report.new_page();
            report.write("(/)"_layout);
        }
        write_block(report, DIST, block, POP_GRID, "(T8,A3,3X,7(2X,I7))"_layout, truncated);
        write_rule(report);
    }
}

}  // namespace tabulator
