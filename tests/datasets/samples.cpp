/*
 * Builds the made-up input that the dataset tests share: a nuclide catalogue, two factor files,
 * tables of states, population and wind, and ready datasets. One list of named nuclides feeds both
 * catalogue_text and factor_file, and the catalogue's record pointers are added up from the
 * lengths of the blocks that factor_file writes, so the two must be changed together. The
 * functions that add nuclides take them from a single shared catalogue. typed_dataset and
 * typed_input_file are a pair as well: the second is the run input that belongs to the first.
 */
#include "tests/datasets/samples.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "datasets/model/chains.h"
#include "datasets/model/choices.h"
#include "datasets/model/nuclide_list.h"
#include "formats/wind_file.h"

namespace datasets::samples {
namespace {

// The defaults serve the many nuclides of which nothing special is asked, so most entries give
// just a name.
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

/// A nuclide's stretch of VALDRIX1.DAT: its name, a dose block for each of its three pathways, three risk
/// blocks for each, RN-222's three radon records, and a genetic block for each.
constexpr int VALDRIX1_STRETCH = 1 + 3 + 3 * 3 + 3;
// Makes the stretch of RN-222 19 records long instead of 16, so each nuclide after it starts 3
// records further on.
constexpr int RADON_RECORDS = 3;
/// A header, a dose block, three risk blocks and a genetic block.
constexpr int SET_RECORDS = 6;
constexpr std::size_t FACTOR_RECORD = 80;

/// The class letter and size of each set that the nuclide's code offers: lung classes first.
std::vector<std::string> set_labels(const Entry& entry) {
    nuclide_record nuclide{
        .clearance_class = CLEARANCE_CLASSES.row_with(&ClassLetters::catalogue, entry.class_letter)->value,
        .bit_flag = entry.bit_flag};
    // offered_classes would answer with the class none itself, which would count as a set. A
    // nuclide such as BA-137M has no sets at all.
    if (nuclide.clearance_class == ClearanceClass::none) {
        return {};
    }
    std::vector<std::string> labels;
    for (const ClearanceClass offered : offered_classes(nuclide)) {
        // The sizes depend on the class, since a gas has none, so the class is set before asking
        // for them.
        nuclide.clearance_class = offered;
        for (const ParticleSize size : offered_sizes(nuclide)) {
            labels.push_back(CLEARANCE_CLASSES.extra_of(offered).run_input +
                             std::string(PARTICLE_SIZES.label_of(size)));
        }
    }
    // Moves the gas label, marked by an asterisk, behind the others. The partition is stable, so
    // the classes and sizes otherwise stay in the order offered.
    std::stable_partition(labels.begin(), labels.end(),
                          [](const std::string& label) { return label[0] != '*'; });
    return labels;
}

Entry entry_of(int n) {
    return NAMED.contains(n) ? NAMED.at(n) : Entry{"Z-" + std::to_string(n)};
}

/// The records of a factor file, each padded to its length, after its header.
class FactorFile {
public:
    // The header takes up exactly one record, so record number r begins at byte r times 80 and the
    // first one after the header is number 1, where the catalogue's pointers start.
    FactorFile() : bytes_{'\xFB', static_cast<char>(FACTOR_RECORD), '\0'} {
        bytes_.resize(FACTOR_RECORD, '\0');
    }

    void record(std::string text) {
        // Fixes the length in both directions: shorter text is filled with blanks, and longer text
        // would be cut.
        text.resize(FACTOR_RECORD, ' ');
        bytes_ += text;
    }
    /// Blocks of `values` factors each.
    void blocks(std::initializer_list<int> values) {
        for (const int count : values) {
            std::string text;
            for (int v = 0; v < count; ++v) {
                text += " 1.000E-03";
            }
            record(text);
        }
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace

std::string catalogue_text() {
    std::string text;
    // Both pointers hold the record number at which the next nuclide starts. CS-137 has 59
    // nuclides of 16 records before it, so its pointer is 945. U-234 comes after RN-222 and its 3
    // extra records, so 234 times 16, plus 3, plus 1 gives 3748.
    int valdrix1 = 1;
    int valdrix2 = 1;
    for (int n = 0; n < CATALOGUE_SIZE; ++n) {
        const Entry entry = entry_of(n);
        const auto sets = static_cast<int>(set_labels(entry).size());
        std::ostringstream line;
        // The element runs from 1 to 90 and then begins again, and the next number is the index
        // plus 100: U-234, at index 234, gets 55 and 334.
        line << left_justified(entry.name, 9) << entry.class_letter << ' ' << n % 90 + 1 << ' ' << n + 100
             << ' ' << entry.bit_flag << ' ' << valdrix1 << " 1 " << (sets > 0 ? valdrix2 : 0) << ' '
             << (sets > 0 ? SET_RECORDS : 0) << ' ' << sets << ' ' << (entry.bit_flag != 8) << " 5.0E-02 .95";
        text += left_justified(line.str(), 72) + '\n';
        valdrix1 += VALDRIX1_STRETCH + (entry.name == "RN-222" ? RADON_RECORDS : 0);
        valdrix2 += sets * SET_RECORDS;
    }
    return text;
}

// Number 1 gives the first file's layout and any other number the second's. Nuclides come in
// catalogue order, as the pointers expect.
std::string factor_file(int number) {
    FactorFile file;
    for (int n = 0; n < CATALOGUE_SIZE; ++n) {
        const Entry entry = entry_of(n);
        const std::string name = left_justified(entry.name, 8);
        if (number == 1) {
            file.record(name);
            // Three dose blocks, then three risk blocks for each of three pathways, the last of
            // each three holding two factors. With the name record and the three genetic blocks at
            // the end that makes 16.
            file.blocks({1, 1, 1, 1, 1, 2, 1, 1, 2, 1, 1, 2});
            if (entry.name == "RN-222") {
                file.blocks({1, 1, 2});
            }
            file.blocks({1, 1, 1});
            continue;
        }
        for (const std::string& label : set_labels(entry)) {
            // The header of a set has the name in columns 1 to 8, the class letter in column 11,
            // the size ending in column 30 and a figure ending in column 40. The five blocks after
            // it complete the six records of a set.
            file.record(name + "  " + label[0] + std::string(9, ' ') + right_justified(label.substr(1), 10) +
                        " 5.000E-02");
            file.blocks({1, 1, 1, 2, 1});
        }
    }
    return file.bytes();
}

const Catalogue& catalogue() {
    // Built on the first call and kept until the program ends, so the reference stays good and the
    // text is not parsed again for each nuclide added.
    static const Catalogue CATALOGUE(catalogue_text());
    return CATALOGUE;
}

std::string states_text() {
    // The lines differ on purpose: one name has an underscore for its blank, and Alabama has
    // figures without a decimal point and blanks at the end.
    return "Wyoming        WY 5.120E-02 5.790E-04 1.590E-03\n"
           "North_Carolina NC 1.020E-01 1.260E-02 6.320E-03\n"
           "Alabama        AL 12        7E-3      .0042    \n";
}

std::string population_text(std::string_view count, const std::vector<std::string>& rings) {
    constexpr int PER_RECORD = 8, WIDTH = 10, PEOPLE = 320;
    const auto records = [&](const std::vector<std::string>& values) {
        std::string text;
        for (std::size_t k = 0; k < values.size(); ++k) {
            text += right_justified(values[k], WIDTH) + ((k + 1) % PER_RECORD == 0 ? "\n" : "");
        }
        // A full last record has already had its newline. Ten values give a record of eight and
        // one of two, which is closed here; no values give no record.
        return values.size() % PER_RECORD == 0 ? text : text + '\n';
    };
    return left_justified("A MADE-UP TOWN", 67) + right_justified(count, 2) + '\n' + records(rings) +
           records(std::vector<std::string>(PEOPLE, "0."));
}

// The wind blows from one direction, in one stability class and at one speed. Both frequencies are
// therefore 1, and the average and the two speeds of that class all agree on 3.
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
    // The reference is used at once, before anything else can change the list.
    add(dataset, "H-3").release_rate[0] = "100.";
    return dataset;
}

nuclide_record& add(Dataset& dataset, std::string_view nuclide) {
    return add_nuclide_to_list(dataset, catalogue(), catalogue().index_of(nuclide));
}

void add_chain_of(Dataset& dataset, std::string_view start_nuclide) {
    // The nuclide must be one that a chain starts with, because the result is dereferenced
    // unchecked.
    add_chain(dataset, catalogue(), *chain_starting_with(catalogue().index_of(start_nuclide)));
}

std::string dos_text(std::string_view text) {
    std::string bytes;
    for (const char c : text) {
        // Meant for text with bare newlines; a line that already ended in a carriage return would
        // get a second one.
        bytes += c == '\n' ? "\r\n" : std::string(1, c);
    }
    return bytes;
}

Dataset typed_dataset() {
    Dataset dataset{.name = "Mill 2", .date = NOON};
    dataset.facility = {.name = "Example Works",
                        .address = {"1 Stack Road", ""},
                        .city = "Greensboro",
                        .state = "North Carolina",
                        .state_code = "NC",
                        .zip = "27401-1234",
                        .emission_year = "2025",
                        .source_category = "Research",
                        .comments = {"First", "Second"}};
    dataset.run = {.type = RunType::population,
                   .distances = {"500", "1500", "3500"},
                   .genetic_effects = false,
                   .factor_report = true,
                   .concentration_report = true,
                   .chi_q_report = false,
                   .population_file = "TOWN"};
    // Set before any nuclide is added, because adding works out the scavenging text from the
    // precipitation: 50 gives the 5.000e-06 in typed_input_file.
    dataset.weather = {
        .wind_file = "SITE", .precipitation = "50.", .temperature = "25.", .lid_height = "800"};
    dataset.sources.count = 2;
    dataset.sources.height = {"30.", "12."};
    dataset.sources.diameter_or_area = {"1.5", "2."};
    dataset.sources.plume_rise = PlumeRiseType::momentum;
    dataset.sources.plume_value = {"5.", "7."};
    dataset.agriculture = {.food_source = FoodSource::rural,
                           .beef_density = "1.020E-01",
                           .milk_density = "1.260E-02",
                           .vegetable_land = "6.320E-03"};
    nuclide_record& uranium = add(dataset, "U-234");
    // Differs from the catalogue's class year, and with it comes the fixed gut uptake of uranium:
    // the run input has 0.2 where the catalogue has 0.05.
    uranium.clearance_class = ClearanceClass::day;
    uranium.size = ParticleSize::coarse;
    uranium.release_rate = {"1.e-3", "0."};
    add_chain_of(dataset, "CS-137");
    // CS-137 is at index 1 and its daughter at index 2. The list is indexed afresh here, since
    // adding the chain may have moved its elements.
    dataset.nuclides[1].release_rate = {"2.", "3."};
    return dataset;
}

std::string typed_input_file() {
    // Several figures are derived. The temperature of 25 is written as 298.160, and three
    // distances are filled up with zeros to twenty. The parent link 02 of BA-137M counts from 1
    // and means CS-137. The factor pointers follow from catalogue_text, so a change to the
    // nuclides there or to their order changes these lines as well.
    return
        // 3456789|123456789|123456789|123456789|123456789|123456789|123456789|123456789|
        "Jan  1, 2000  12:00 pm        Jan  1, 2000  12:00 pm\n"
        "Mill 2                        a.\n"
        "WNDFILES\\SITE.WND\n"
        "POPFILES\\TOWN.POP\n"
        "Example Works                                     \n"
        "1 Stack Road                                      \n"
        "                                                  \n"
        "Greensboro                  NC          27401-1234\n"
        "Research                                      2025\n"
        "First                                             \n"
        "Second                                            \n"
        "         1         0         1         0         1        03\n"
        "       500      1500      3500         0         0         0         0         0\n"
        "         0         0         0         0         0         0         0         0\n"
        "         0         0         0         0\n"
        "       800   298.160       50.\n"
        "         2\n"
        "       30.       1.5        5.        0.\n"
        "       12.        2.        7.        0.\n"
        "        0.        0.        0.        0.        0.        0.        0.\n"
        "        03         0         1\n"
        "U-234              D       3.0 2.000e-01 9.500e-01   5.48e-5\n"
        "     1.e-3        0.\n"
        " 5.000e-06    0.0018 0.000e+00 \n"
        "     03748     01459        09         1        06\n"
        "CS-137             D       1.0 5.000e-02 9.500e-01   5.48e-5\n"
        "        2.        3.\n"
        " 5.000e-06    0.0018 0.000e+00 \n"
        "     00945     00397        01         1        06\n"
        "BA-137M                    0.0 5.000e-02 9.500e-01   5.48e-5\n"
        "        0.        0.\n"
        " 5.000e-06    0.0018 0.000e+00 \n"
        "     00257     00000        00         1        00\n"
        "        .7        .3        .0\n"
        "      .399      .601        .0\n"
        "      .442      .558        .0\n"
        "F         T\n"
        " 1.020E-01 1.260E-02 6.320E-03\n"
        "U-234             55       334\n"
        "        00        00        00        00        00        00\n"
        " 0.000e+00 0.000e+00 0.000e+00 0.000e+00 0.000e+00\n"
        "CS-137            60       159\n"
        "        00        00        00        00        00        00\n"
        " 0.000e+00 0.000e+00 0.000e+00 0.000e+00 0.000e+00\n"
        "BA-137M           17       116\n"
        "        02        00        00        00        00        00\n"
        " 3.209e+06 0.000e+00 0.000e+00 0.000e+00 0.000e+00\n";
}

}  // namespace datasets::samples
