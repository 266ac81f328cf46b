// Made-up data files and a dataset for the tests of the dataset manager.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datasets/model/catalogue.h"
#include "datasets/model/dataset.h"

namespace datasets::samples {

/// POINTER.DAT with all 265 records. The members of the six chains have their true names, and so have
/// AR-41 (a gas), C-14 (bit_flag 236), CO-60 (230), H-3 (a gas), I-131 and SR-90. The others are Z-<index>.
/// Record n has element n % 90 + 1 and nuc_record_num n + 100. Each nuclide has ingestion factors, and a set
/// for each lung class and size that its code offers, and one for a gas: those of the factor database below.
std::string catalogue_text();
const Catalogue& catalogue();

/// VALDRIX1.DAT and VALDRIX2.DAT for the catalogue, with one organ, one cancer site and no genetic organ,
/// as library/parameters.txt names them.
std::string factor_file(int number);

/// AGRIDATA.DEF, not in name order: Wyoming, North Carolina, Alabama.
std::string states_text();

/// A population file: the ring count `count`, the outer radius (km) of each ring in fields of 10 columns,
/// eight to a record, and 320 people of 0 in 40 records.
std::string population_text(std::string_view count, const std::vector<std::string>& rings);

/// A wind file: all of the wind toward N in class D, at 3 m/s.
std::string wind_text();

/// An individual run of H-3 from one stack, with the wind file SITE, ready to be executed.
Dataset runnable_dataset(std::string_view name = "Sample");

nuclide_record& add(Dataset& dataset, std::string_view nuclide);
void add_chain_of(Dataset& dataset, std::string_view start_nuclide);

/// `text` as it is on disk, with CR LF.
std::string dos_text(std::string_view text);

/// The moment at which typed_dataset() was saved and executed.
inline constexpr std::string_view NOON = "Jan  1, 2000  12:00 pm";

/// A population run from two stacks, of U-234 and the chain of CS-137, with every screen filled in: what
/// Workflow.FromANewNameToTheInputFile types. The nuclides are added with their catalogue values.
Dataset typed_dataset();

/// INPUT.DAT of typed_dataset() as the prefix a, with LF: the one picture of the whole file that the
/// tests hold, so that a change of the layout is made here alone.
std::string typed_input_file();

}  // namespace datasets::samples
