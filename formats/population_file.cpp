#include "formats/population_file.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>

#include "formats/bad_input.h"
#include "records/reader.h"

namespace formats {
namespace {

using namespace records::literals;

/// 8F10.0: the rings, and then the people, run on from one record into the next.
constexpr int VALUES_PER_RECORD = 8;
constexpr std::size_t VALUE_WIDTH = 10;
constexpr int FIRST_RING_RECORD = 2;

/// The place of value `index` (from 0) of a sequence that begins in `first_record`.
records::Place value_place(std::string_view name, int first_record, int index) {
    const records::Place record{.file = std::string(name),
                                .record = first_record + index / VALUES_PER_RECORD};
    return record.columns(static_cast<std::size_t>(index % VALUES_PER_RECORD) * VALUE_WIDTH, VALUE_WIDTH);
}

/// Names value `index` (from 0) of a sequence, as the model does.
using ValueName = std::function<std::string(int index)>;

/// A value is read otherwise than it looks where a byte was added or lost: a byte added moves every value
/// after it across the edge of its field. The reader refuses a blank inside a number, such as
/// ".        3", which it would take as 0.3; so a value also keeps a blank between it and the one before
/// it, or the start of the record (a first value of ten characters, "9999999999", may have come from the
/// left), and the columns after the last value that the record gives stay blank.
void require_values_in_their_fields(const records::Reader& file, int first, std::size_t count,
                                    const ValueName& name_of) {
    const std::string_view line = file.record();
    for (std::size_t k = 0; k < count && k * VALUE_WIDTH < line.size(); ++k) {
        const std::size_t start = k * VALUE_WIDTH;
        const std::string_view text = line.substr(start, VALUE_WIDTH);
        if ((start == 0 || line[start - 1] != ' ') && text.front() != ' ') {
            throw BadInput(file.place().columns(start, text.size()).text(),
                           name_of(first + static_cast<int>(k)), text,
                           "be one number, with a blank before it");
        }
    }
    file.require_nothing_after(count * VALUE_WIDTH);
}

/// Reads `values` as 8F10.0, a record at a time, so that each record can be checked as it is read.
void read_values(records::Reader& file, std::span<float> values, const ValueName& name_of) {
    for (std::size_t first = 0; first < values.size(); first += VALUES_PER_RECORD) {
        const std::span<float> these =
            values.subspan(first, std::min<std::size_t>(VALUES_PER_RECORD, values.size() - first));
        file.read("(8F10.0)"_layout, these);
        require_values_in_their_fields(file, static_cast<int>(first), these.size(), name_of);
    }
}

void require_increasing_rings(std::string_view name, const std::vector<float>& POP_DIST) {
    for (std::size_t ring = 0; ring < POP_DIST.size(); ++ring) {
        if (POP_DIST[ring] <= (ring == 0 ? 0 : POP_DIST[ring - 1])) {
            throw BadInput(ring_place(name, static_cast<int>(ring)).text(),
                           "POP_DIST(" + std::to_string(ring + 1) + ")", POP_DIST[ring],
                           ring == 0 ? "be above 0" : "lie beyond the ring before it");
        }
    }
}

/// People live in the file's rings only. Each direction has 20 values, so a record swapped or moved among
/// them puts people into the rings beyond the last, where no program counts them, and takes them from a
/// ring that is counted.
void require_people_in_the_rings(std::string_view name, int rings, const PopulationGrid& POP_GRID) {
    const int first_record = FIRST_RING_RECORD + (rings + VALUES_PER_RECORD - 1) / VALUES_PER_RECORD;
    const std::string unused =
        "be 0: the file has " + std::to_string(rings) + " rings, and unused rings are 0";
    for (int direction = 0; direction < NUM_DIRECTIONS; ++direction) {
        for (int ring = 0; ring < MAX_DISTANCES; ++ring) {
            const float people = POP_GRID[direction][ring];
            if (people < 0 || (ring >= rings && people != 0)) {
                throw BadInput(
                    value_place(name, first_record, direction * MAX_DISTANCES + ring).text(),
                    "POP_GRID(" + std::to_string(direction + 1) + "," + std::to_string(ring + 1) + ")",
                    people, people < 0 ? "not be negative" : unused);
            }
        }
    }
}

Population read_records(records::Reader& file, std::string_view name, int NDIST) {
    int NUM_POP_DIST = 0;
    file.read_whole("(T68,I2)"_layout, NUM_POP_DIST);
    const std::string count_place = file.place().columns(67, 2).text();
    require_within(count_place, "NUM_POP_DIST", NUM_POP_DIST, 1, MAX_DISTANCES);
    if (NUM_POP_DIST < NDIST) {
        throw BadInput(count_place, "NUM_POP_DIST", NUM_POP_DIST,
                       "be at least NDIST, the run's " + std::to_string(NDIST) + " distances");
    }

    Population population{.POP_DIST = std::vector<float>(NUM_POP_DIST)};
    read_values(file, population.POP_DIST,
                [](int ring) { return "POP_DIST(" + std::to_string(ring + 1) + ")"; });
    require_increasing_rings(name, population.POP_DIST);
    std::array<float, NUM_DIRECTIONS * MAX_DISTANCES> people{};
    read_values(file, people, [](int index) {
        return "POP_GRID(" + std::to_string(index / MAX_DISTANCES + 1) + "," +
               std::to_string(index % MAX_DISTANCES + 1) + ")";
    });
    for (int direction = 0; direction < NUM_DIRECTIONS; ++direction) {
        std::copy_n(people.begin() + direction * MAX_DISTANCES, MAX_DISTANCES,
                    population.POP_GRID[direction].begin());
    }
    // A record added among the people moves those after it down, and the last one then follows the table.
    file.require_no_more_records("the people: a record was added");
    require_people_in_the_rings(name, NUM_POP_DIST, population.POP_GRID);
    return population;
}

}  // namespace

records::Place ring_place(std::string_view name, int ring) {
    return value_place(name, FIRST_RING_RECORD, ring);
}

Population read_population_file(int unit, std::string_view name, int NDIST) {
    records::Reader file(unit, name);
    return read_records(file, name, NDIST);
}

Population read_population_file(std::string_view name, std::string text, int NDIST) {
    records::Reader file(0, name, std::move(text));
    return read_records(file, name, NDIST);
}

}  // namespace formats
