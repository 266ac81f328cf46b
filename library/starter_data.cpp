/*
 * Builds the starter data in the current directory from a directory of source tables. The steps
 * run in a fixed order, with the data directories first, because the wind file is written into one
 * of them. Sources are read by host path, and results are written under the names that the
 * programs use. No step catches an error, so the first one that fails keeps the later ones from
 * running.
 */
#include "library/starter_data.h"

#include <algorithm>

#include "datasets/model/dataset.h"
#include "formats/file_names.h"
#include "library/depletion_table.h"
#include "library/examples.h"
#include "library/nuclide_files.h"
#include "library/root_directory.h"
#include "platform/files.h"
#include "records/writer.h"
#include "toolkit/color_file.h"
#include "windconv/statistics.h"

namespace library {
namespace {

using namespace records::literals;

constexpr int STATES_UNIT = 1;

void write_states_file(const Table& states) {
    records::Writer file(STATES_UNIT, datasets::STATES_FILE);
    for (const Row& state : states) {
        std::string name = state.text("state");
        // Makes the name a single word: "North Carolina" is written as "North_Carolina".
        std::ranges::replace(name, ' ', '_');
        file.write("(A,1X,A2,1P,3E10.2)"_layout, datasets::StateName(name).padded(), state.text("code"),
                   state.figure("beef_cattle_per_ha"), state.figure("milk_cattle_per_ha"),
                   state.figure("vegetable_land_fraction"));
    }
    file.close();
}

void convert_star_file(const std::filesystem::path& tables) {
    const std::string name = datasets::file_name(WIND_STEM, "STR");
    // The reader works on bytes that were read beforehand; `name` both finds the file among the
    // tables and is the name that the reader is given.
    records::Reader star(windconv::STAR_UNIT, name, read_host_file(tables / name));
    formats::write_wind_file(path_of(datasets::Directory::wind_files, WIND_STEM, datasets::WIND_EXTENSION),
                             windconv::wind_statistics(windconv::read_star_file(star)));
}

void write_settings() {
    // To the programs this is wherever they were started, so the directory may be renamed and moved.
    platform::replace_text_file(datasets::ROOT_FILE, "\\KESTAPC\n");
    toolkit::save_colors();
}

}  // namespace

void make_starter_data(const std::filesystem::path& tables) {
    make_data_directories();
    write_settings();
    // replace_text_file puts a CR before every LF, so parameters.txt has to be kept with bare LF
    // line ends: a CR LF in it would come out as CR CR LF.
    platform::replace_text_file(formats::DEFAULT_FILE, read_host_file(tables / "parameters.txt"));
    write_states_file(read_table(tables / "states.csv"));
    write_nuclide_files(read_table(tables / "nuclides.csv"), read_table(tables / "elements.csv"));
    write_depletion_table();
    convert_star_file(tables);
    write_examples();
}

}  // namespace library
