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

/// A speed that would round to 10 m/s or more gives up a decimal to stay within its five columns.
/// The point in the field overrides the layout on input, so readers need not know.
std::string speed_field(double speed) {
    const std::string usual = records::format_records("(F5.3)"_layout, speed).front();
    return usual.starts_with('*') ? records::format_records("(F5.2)"_layout, speed).front() : usual;
}

void write_speeds(records::Writer& file, const PerClass<PerDirection<double>>& speeds) {
    for (const PerDirection<double>& of_class : speeds) {
        std::string record;
        for (const double speed : of_class) {
            record += speed_field(speed);
        }
        file.write("(A)"_layout, record);
    }
}

}  // namespace

WindStatistics<float> read_wind_file(std::string_view name) {
    records::Reader file(READ_UNIT, name);
    WindStatistics<float> wind;
    file.skip_record();
    file.read("(F10.5)"_layout, wind.AVGSPD);
    file.read("(16F6.4)"_layout, wind.DIRFRQ);
    file.read("(16F5.3)"_layout, wind.HARSPD, wind.ARISPD);
    for (int direction = 0; direction < NUM_DIRECTIONS; ++direction) {
        PerClass<float> frequencies{};
        file.read("(7F10.4)"_layout, frequencies);
        for (int stability = 0; stability < NUM_STABILITY_CLASSES; ++stability) {
            wind.STBFRQ[stability][direction] = frequencies[stability];
        }
    }
    return wind;
}

void write_wind_file(std::string_view name, const WindStatistics<double>& wind) {
    records::Writer file(WRITE_UNIT, name,
                         {.record_length = records::UNLIMITED_RECORD_LENGTH,
                          .durability = platform::Durability::power_failure});
    file.write("(A)"_layout, WNDHDR);
    file.write("(F10.5)"_layout, wind.AVGSPD);
    file.write("(16F6.4)"_layout, wind.DIRFRQ);
    write_speeds(file, wind.HARSPD);
    write_speeds(file, wind.ARISPD);
    for (int direction = 0; direction < NUM_DIRECTIONS; ++direction) {
        PerClass<double> frequencies{};
        for (int stability = 0; stability < NUM_STABILITY_CLASSES; ++stability) {
            frequencies[stability] = wind.STBFRQ[stability][direction];
        }
        file.write("(7F10.4)"_layout, frequencies);
    }
    file.close();
}

}  // namespace formats
