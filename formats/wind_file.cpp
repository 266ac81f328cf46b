#include "formats/wind_file.h"

#include <string>

#include "records/reader.h"
#include "records/writer.h"

namespace formats {
namespace {

using namespace records::literals;

constexpr int READ_UNIT = 27;
constexpr int WRITE_UNIT = 12;

constexpr std::string_view WNDHDR = "\x01\x02\x03";

/// The header, the mean speed, the directions' fractions, the two speeds of each class, and the classes'
/// fractions of each direction.
constexpr int WIND_FILE_RECORDS = 3 + 2 * NUM_STABILITY_CLASSES + NUM_DIRECTIONS;

/// Where an item begins, and how wide each of its fields is: as the layouts below have them.
struct ItemColumns {
    int first_record = 0;
    std::size_t width = 0;
};

constexpr ItemColumns columns_of(WindItem item) {
    switch (item) {
        case WindItem::AVGSPD: return {2, 10};
        case WindItem::DIRFRQ: return {3, 6};
        case WindItem::HARSPD: return {4, 5};
        case WindItem::ARISPD: return {4 + NUM_STABILITY_CLASSES, 5};
        case WindItem::STBFRQ: return {4 + 2 * NUM_STABILITY_CLASSES, 10};
    }
    return {};
}

/// A speed that would round to 10 m/s or more gives up a decimal to stay within its five columns.
/// The point in the field overrides the layout on input, so readers need not know.
std::string speed_field(double speed) {
    const std::string usual = records::format_records("(F5.3)"_layout, speed).front();
    return usual.starts_with('*') ? records::format_records("(F5.2)"_layout, speed).front() : usual;
}

void add_records(std::string& text, const std::vector<std::string>& records) {
    for (const std::string& record : records) {
        text.append(record).append(1, '\n');
    }
}

void add_speeds(std::string& text, const PerClass<PerDirection<double>>& speeds) {
    for (const PerDirection<double>& of_class : speeds) {
        std::string record;
        for (const double speed : of_class) {
            record += speed_field(speed);
        }
        text.append(record).append(1, '\n');
    }
}

WindStatistics<float> read_records(records::Reader& file) {
    WindStatistics<float> wind;
    // No value has a separator: a byte added moves the values after it across the edges of their fields
    // and the last one beyond the columns read, one lost leaves the record ending inside its last field,
    // and a record added moves the last record past the end.
    file.skip_record();
    file.read_written("(F10.5)"_layout, wind.AVGSPD);
    file.read_written("(16F6.4)"_layout, wind.DIRFRQ);
    for (auto* speeds : {&wind.HARSPD, &wind.ARISPD}) {
        for (PerDirection<float>& of_class : *speeds) {
            file.read_written("(16F5.3)"_layout, of_class);
        }
    }
    for (int direction = 0; direction < NUM_DIRECTIONS; ++direction) {
        PerClass<float> frequencies{};
        file.read_written("(7F10.4)"_layout, frequencies);
        for (int stability = 0; stability < NUM_STABILITY_CLASSES; ++stability) {
            wind.STBFRQ[stability][direction] = frequencies[stability];
        }
    }
    file.require_no_more_records("its " + std::to_string(WIND_FILE_RECORDS) +
                                 " records: one was added, or is there twice");
    return wind;
}

}  // namespace

records::Place wind_place(std::string_view name, WindItem item, int stability, int direction) {
    const ItemColumns columns = columns_of(item);
    // The speeds have a record for each class, the class frequencies one for each direction.
    const bool is_speed = item == WindItem::HARSPD || item == WindItem::ARISPD;
    const int record = item == WindItem::STBFRQ ? direction : is_speed ? stability : 0;
    const int field = item == WindItem::STBFRQ ? stability : item == WindItem::AVGSPD ? 0 : direction;
    const records::Place place{
        .unit = READ_UNIT, .file = std::string(name), .record = columns.first_record + record};
    return place.columns(static_cast<std::size_t>(field) * columns.width, columns.width);
}

WindStatistics<float> read_wind_file(std::string_view name) {
    records::Reader file(READ_UNIT, name);
    return read_records(file);
}

WindStatistics<float> read_wind_file(std::string_view name, std::string text) {
    records::Reader file(READ_UNIT, name, std::move(text));
    return read_records(file);
}

std::string wind_file_text(const WindStatistics<double>& wind) {
    std::string text = std::string(WNDHDR) + '\n';
    add_records(text, records::format_records("(F10.5)"_layout, wind.AVGSPD));
    add_records(text, records::format_records("(16F6.4)"_layout, wind.DIRFRQ));
    add_speeds(text, wind.HARSPD);
    add_speeds(text, wind.ARISPD);
    for (int direction = 0; direction < NUM_DIRECTIONS; ++direction) {
        PerClass<double> frequencies{};
        for (int stability = 0; stability < NUM_STABILITY_CLASSES; ++stability) {
            frequencies[stability] = wind.STBFRQ[stability][direction];
        }
        add_records(text, records::format_records("(7F10.4)"_layout, frequencies));
    }
    return text;
}

void write_wind_file(std::string_view name, const WindStatistics<double>& wind) {
    records::Writer file(WRITE_UNIT, name,
                         {.record_length = records::UNLIMITED_RECORD_LENGTH,
                          .durability = platform::Durability::power_failure});
    const std::string text = wind_file_text(wind);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        file.write("(A)"_layout, std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    file.close();
}

}  // namespace formats
