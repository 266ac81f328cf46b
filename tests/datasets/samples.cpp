#include "tests/datasets/samples.h"

#include <map>
#include <sstream>

#include "datasets/model/chains.h"
#include "datasets/model/nuclide_list.h"
#include "formats/wind_file.h"

namespace datasets::samples {
namespace {

struct Entry {
    std::string name;
    char class_letter = 'D';
    int bit_flag = 65;
};

const std::map<int, Entry> NAMED = {
    {2, {"AC-228"}},           {10, {"AR-41", '*', 8}},    {16, {"BA-137M", '-', 8}},
    {18, {"BA-140"}},          {23, {"BI-210"}},           {25, {"BI-212"}},
    {27, {"BI-214"}},          {33, {"C-14", 'Y', 236}},   {52, {"CO-60", 'Y', 230}},
    {59, {"CS-137"}},          {75, {"H-3", '*', 8}},      {85, {"I-131"}},
    {102, {"LA-140"}},         {108, {"MO-99", 'Y', 69}},  {131, {"PA-234M"}},
    {134, {"PB-210"}},         {136, {"PB-212"}},          {137, {"PB-214"}},
    {145, {"PO-210"}},         {149, {"PO-214"}},          {151, {"PO-216"}},
    {152, {"PO-218"}},         {165, {"RA-224"}},          {167, {"RA-226"}},
    {168, {"RA-228"}},         {181, {"RN-220", '*', 8}},  {182, {"RN-222", '*', 8}},
    {200, {"SR-90", 'D', 69}}, {210, {"TC-99M"}},          {223, {"TH-228"}},
    {225, {"TH-230"}},         {227, {"TH-232"}},          {228, {"TH-234"}},
    {230, {"TL-208"}},         {234, {"U-234", 'Y', 231}}, {238, {"U-238", 'Y', 231}},
};

}  // namespace

std::string catalogue_text() {
    std::string text;
    for (int n = 0; n < CATALOGUE_SIZE; ++n) {
        const Entry entry = NAMED.contains(n) ? NAMED.at(n) : Entry{"Z-" + std::to_string(n)};
        std::ostringstream line;
        line << left_justified(entry.name, 9) << entry.class_letter << ' ' << n % 90 + 1 << ' ' << n + 100
             << ' ' << entry.bit_flag << ' ' << n + 1000 << " 1 " << n + 2000 << " 9 3 "
             << (entry.bit_flag != 8) << " 5.0E-02 .95";
        text += left_justified(line.str(), 72) + '\n';
    }
    return text;
}

const Catalogue& catalogue() {
    static const Catalogue CATALOGUE(catalogue_text());
    return CATALOGUE;
}

std::string states_text() {
    return "Wyoming        WY 5.120E-02 5.790E-04 1.590E-03\n"
           "North_Carolina NC 1.020E-01 1.260E-02 6.320E-03\n"
           "Alabama        AL 12        7E-3      .0042    \n";
}

std::string population_text(std::string_view count, std::string_view boundaries) {
    return left_justified("A MADE-UP TOWN", 67) + right_justified(count, 2) + '\n' + std::string(boundaries) +
           '\n';
}

std::string wind_text() {
    constexpr int NORTH = 0, D = 3;
    formats::WindStatistics<double> wind{.AVGSPD = 3};
    wind.DIRFRQ[NORTH] = 1;
    wind.STBFRQ[D][NORTH] = 1;
    wind.HARSPD[D][NORTH] = wind.ARISPD[D][NORTH] = 3;
    return formats::wind_file_text(wind);
}

Dataset runnable_dataset(std::string_view name) {
    Dataset dataset{.name = name, .date = "Mar  4, 2025   9:07 am"};
    dataset.facility.state = "Wyoming";
    dataset.facility.state_code = "WY";
    dataset.run.type = RunType::individual;
    dataset.run.distances = {"500", "1000"};
    dataset.weather.wind_file = "SITE";
    add(dataset, "H-3").release_rate[0] = "100.";
    return dataset;
}

nuclide_record& add(Dataset& dataset, std::string_view nuclide) {
    return add_nuclide_to_list(dataset, catalogue(), catalogue().index_of(nuclide));
}

void add_chain_of(Dataset& dataset, std::string_view start_nuclide) {
    add_chain(dataset, catalogue(), *chain_starting_with(catalogue().index_of(start_nuclide)));
}

std::string dos_text(std::string_view text) {
    std::string bytes;
    for (const char c : text) {
        bytes += c == '\n' ? "\r\n" : std::string(1, c);
    }
    return bytes;
}

}  // namespace datasets::samples
