#include "tests/fuzz/dataset_manager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "datasets/screens/program.h"
#include "datasets/storage/dataset_file.h"
#include "platform/paths.h"
#include "tests/fuzz/promise.h"
#include "toolkit/colors.h"
#include "toolkit/console.h"
#include "toolkit/keyboard.h"

namespace fuzz {
namespace {

/// A dataset file has one mark for a blank, other white space and the mark itself. None of the last two can
/// be typed, but a damaged table may bring them in.
template <typename... Texts>
void blank_out(Texts&... texts) {
    const auto becomes_blank = [](char c) { return c == '~' || datasets::is_white_space(c); };
    (std::ranges::replace_if(texts.buffer(), becomes_blank, ' '), ...);
}

/// What a file keeps: release rates of the sources in use, and four digits of a real.
datasets::Dataset as_kept(datasets::Dataset dataset) {
    const auto round = [](float& real) {
        real = std::strtof(datasets::exponent_form(real).c_str(), nullptr);
    };
    datasets::AgriculturalData& land = dataset.agriculture;
    blank_out(dataset.facility.state, dataset.facility.state_code, land.beef_density, land.milk_density,
              land.vegetable_land);
    for (datasets::nuclide_record& nuclide : dataset.nuclides) {
        blank_out(nuclide.nucname);
        std::fill(nuclide.release_rate.begin() + dataset.sources.count, nuclide.release_rate.end(), "0.");
        for (float* real : {&nuclide.gi_inh, &nuclide.gi_ing, &nuclide.vg}) {
            round(*real);
        }
        std::ranges::for_each(nuclide.f, round);
    }
    return dataset;
}

}  // namespace

bool run_kesta(platform::MemoryConsole& console, std::string_view command_word) {
    const toolkit::ConsoleInUse in_use(console);
    toolkit::last_key = 0;
    toolkit::reset_colors();
    std::ostringstream standard_output;
    try {
        promise(datasets::run_dataset_manager(command_word, standard_output) == EXIT_SUCCESS, "KESTA failed");
    } catch (const platform::ConsoleError&) {
        return false;
    }
    promise(platform::current_directory() == "KESTAPC", "KESTA ended outside the root directory");
    return true;
}

void check_round_trip(const datasets::Dataset& dataset) {
    std::filesystem::remove("again.SCR");
    try {
        datasets::save_dataset("again.SCR", dataset);
    } catch (const datasets::DatasetFormatError&) {
        // Refused, which a text that would not read back must be.
        promise(!std::filesystem::exists("again.SCR"), "again.SCR was refused, but written");
        return;
    }
    try {
        promise(datasets::load_dataset("again.SCR") == as_kept(dataset), "again.SCR is not what was saved");
    } catch (const datasets::DatasetFormatError& error) {
        promise(false, std::string("again.SCR was saved but cannot be read: ") + error.what());
    }
}

}  // namespace fuzz
