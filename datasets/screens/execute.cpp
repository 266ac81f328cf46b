#include "datasets/screens/execute.h"

#include "datasets/screens/boxes.h"
#include "datasets/screens/dataset_directory.h"
#include "datasets/screens/in_directory.h"
#include "datasets/screens/result_files.h"
#include "datasets/storage/file_names.h"
#include "datasets/storage/input_file.h"
#include "datasets/storage/nuclide_data.h"
#include "datasets/storage/parameter_file.h"
#include "datasets/storage/population_rings.h"
#include "datasets/storage/run_values.h"
#include "formats/bad_input.h"
#include "platform/files.h"
#include "records/failure.h"
#include "toolkit/dates.h"
#include "toolkit/error_boxes.h"
#include "toolkit/files.h"
#include "toolkit/video.h"

namespace datasets {
namespace {

/// Whether `check` passes in that directory.
bool holds_in(const Root& root, Directory directory, const std::function<bool()>& check) {
    return look_in(root, directory, check).value_or(false);
}

/// Any report of the dataset, also those of a run that TALMEK did not finish, is replaced by the run.
bool may_write_reports(std::string_view file, std::string_view name) {
    if (has_reports(file) && !ask_overwrite_output(name)) {
        show_returning_to_main_menu();
        return false;
    }
    return true;
}

bool take_population_distances(RunInformation& run) {
    const std::string file = file_name(run.population_file.trimmed(), POPULATION_EXTENSION);
    if (!platform::exists(file)) {
        show_population_file_not_found(run.population_file.padded());
        return false;
    }
    const toolkit::LoadedFile loaded = toolkit::load_text_file(file);
    if (loaded.failure) {
        show_population_file_error(run.population_file.padded());
        return false;
    }
    // The whole file, as TRAVEX and TALMEK will read it.
    const PopulationDistances read = population_distances(file, *loaded.content);
    if (read.fault) {
        show_bad_population_file(*read.fault);
        return false;
    }
    run.distances = read.distances;
    return true;
}

/// Whether the wind file is there and holds what TRAVEX would take. Where TRAVEX could not read it, the box
/// names the record and the columns as TRAVEX would; a file that cannot be read at all gets the FILE ERROR
/// box.
bool wind_file_can_run(const FileStem& wind_file) {
    const std::string file = file_name(wind_file.trimmed(), WIND_EXTENSION);
    if (!toolkit::file_exists(file)) {
        show_wind_file_not_found(wind_file.padded());
        return false;
    }
    const toolkit::LoadedFile loaded = toolkit::load_text_file(file);
    if (loaded.failure) {
        return false;
    }
    std::optional<BadWindField> bad;
    try {
        bad = first_bad_wind_field(formats::read_wind_file(file, *loaded.content));
    } catch (const records::Failure& failure) {
        show_unreadable_wind_file(failure.place().text(), failure.detail());
        return false;
    }
    if (bad) {
        show_bad_wind_field(file, *bad);
    }
    return !bad;
}

/// Whether TRAVEX and TALMEK would take the values of INPUT.DAT, so that the run cannot stop on one.
bool values_can_run(const Dataset& dataset, std::string_view file, std::string_view run_date) {
    std::optional<BadField> bad;
    try {
        if (!toolkit::guard_files([&] { bad = first_bad_field(dataset, file, run_date); })) {
            return false;
        }
    } catch (const records::Failure&) {
        show_dataset_read_error();  // a text in a number's field, from a dataset file not made here
        return false;
    } catch (const formats::BadInput&) {
        show_dataset_read_error();
        return false;
    }
    if (bad) {
        show_bad_field(*bad);
    }
    return !bad;
}

/// Whether each nuclide is what its line of POINTER.DAT gives, and so are the figures that follow from it.
bool nuclides_are_their_lines(const Dataset& dataset, std::optional<Catalogue>& catalogue) {
    const toolkit::LoadedFile loaded = toolkit::load_text_file(CATALOGUE_FILE);
    if (loaded.failure) {
        return false;
    }
    catalogue.emplace(*loaded.content);
    std::optional<BadField> bad = first_nuclide_unlike_its_line(dataset, *catalogue);
    if (!bad) {
        bad = first_nuclide_figure_unlike_its_source(dataset);
    }
    if (bad) {
        show_bad_field(*bad);
    }
    return !bad;
}

/// Whether the factor database holds what the nuclides' lines and DEFAULT.DAT say, so that TALMEK takes the
/// factors of the organs and sites named, of this nuclide.
bool factors_can_run(const Dataset& dataset, const Catalogue& catalogue, std::string_view file,
                     std::string_view run_date) {
    std::optional<NuclideDataFault> fault;
    if (!toolkit::guard_files(
            [&] { fault = first_factor_fault(catalogue, input_file_text(dataset, file, run_date)); })) {
        return false;
    }
    if (fault) {
        if (const BadField* field = std::get_if<BadField>(&*fault)) {
            show_bad_field(*field);
        } else {
            show_bad_parameter(std::get<BadParameter>(*fault));
        }
    }
    return !fault;
}

bool write_input_file(const Root& root, std::string_view file, Dataset dataset) {
    if (!can_execute(dataset)) {
        show_cannot_execute(dataset.name.padded(), dataset.run.type);
        return false;
    }
    if (dataset.run.type == RunType::population && !holds_in(root, Directory::population_files, [&] {
            return take_population_distances(dataset.run);
        })) {
        return false;
    }
    if (!holds_in(root, Directory::wind_files,
                  [&] { return wind_file_can_run(dataset.weather.wind_file); })) {
        return false;
    }
    if (const std::optional<BadParameter> bad = first_bad_parameter(dataset)) {
        show_bad_parameter(*bad);
        return false;
    }
    const std::string run_date = toolkit::long_date_time_text(platform::now());
    std::optional<Catalogue> catalogue;
    if (!values_can_run(dataset, file, run_date) || !nuclides_are_their_lines(dataset, catalogue) ||
        !factors_can_run(dataset, *catalogue, file, run_date)) {
        return false;
    }
    return toolkit::guard_files([&] { save_input_file(dataset, file, run_date); });
}

}  // namespace

Execution execute_dataset(const Root& root, std::string_view file, const DatasetName& name) {
    toolkit::clear_screen();
    const std::string shown_name = toolkit::trimmed(name.padded());
    if (!holds_in(root, Directory::output, [&] { return may_write_reports(file, shown_name); })) {
        return {};
    }
    show_executing_dataset(shown_name);
    const std::optional<Dataset> dataset = read_dataset(root, file);
    if (!dataset) {
        return {};
    }
    Execution execution{write_input_file(root, file, *dataset), dataset->nuclides};
    if (execution.input_file_written) {
        // The dump shows what the run was told.
        for (nuclide_record& nuclide : execution.nuclides) {
            nuclide.gi_inh = gi_inh_for_run(nuclide);
        }
    }
    return execution;
}

}  // namespace datasets
