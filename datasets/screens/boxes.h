// The message boxes of the dataset manager. Unless it says otherwise, a `show_` waits for any key and
// restores the screen, and an `ask_` waits for Y or N and tells whether it was Y.
#pragma once

#include <string_view>

#include "datasets/model/chains.h"
#include "datasets/model/dataset.h"
#include "datasets/model/states.h"
#include "datasets/storage/parameter_file.h"
#include "datasets/storage/population_rings.h"
#include "datasets/storage/run_values.h"

namespace datasets {

// ---- Datasets and their names

void show_no_datasets();
void show_dataset_read_error();
/// `reason` tells what of the dataset's text would not read back.
void show_dataset_not_saved(std::string_view reason);
void show_dataset_exists(std::string_view name);
void show_name_too_short();
/// Stays on the screen, with room for the name.
void show_enter_new_name();
void show_cannot_create_dataset();
void show_cannot_save_new_name();
bool ask_modify_at_limit();

// ---- Entry screens

void show_columns_not_one();
void show_invalid_distance();
void show_invalid_fraction();
void show_no_wind_files();
void show_no_population_files();
void show_state_read_error(int error_number);
/// The same, naming the line of AGRIDATA.DEF (from 1) and its figure.
void show_bad_state_figure(int error_number, int line, const StateFault& fault);

// ---- Nuclides and chains

bool ask_add_duplicate_nuclide(std::string_view nuclide);
void show_nuclide_list_full();
/// Names the line of POINTER.DAT (from 1), and for a figure that is refused the nuclide and what is wrong.
void show_nuclide_read_error(int error_number, int line, std::string_view nuclide = {},
                             std::string_view fault = {});
bool ask_add_chain(const Chain& chain);
void show_chain_does_not_fit(const Chain& chain);
bool ask_delete_chain(const Chain& chain, std::string_view nuclide);
/// These two stay on the screen.
void show_release_needs_nuclide();
void show_size_class_needs_nuclide();

// ---- Executing and printing

bool ask_overwrite_output(std::string_view name);
/// These three stay on the screen.
void show_returning_to_main_menu();
void show_executing_dataset(std::string_view name);
void show_printing();
/// After the key these nine clear the screen and leave `show_returning_to_main_menu` on it.
void show_cannot_execute(std::string_view name, RunType run_type);
void show_bad_field(const BadField& bad);
/// `file` is the wind file's name in its directory.
void show_bad_wind_field(std::string_view file, const BadWindField& bad);
void show_bad_parameter(const BadParameter& bad);
/// These two name the file, the record and the columns, as TRAVEX would.
void show_bad_population_file(const PopulationFault& bad);
/// `place` is such as "SITE.WND, record 3, columns 97-98".
void show_unreadable_wind_file(std::string_view place, std::string_view finding);
void show_population_file_not_found(std::string_view file);
void show_population_file_error(std::string_view file);
void show_wind_file_not_found(std::string_view file);
void show_dump_write_error();

}  // namespace datasets
