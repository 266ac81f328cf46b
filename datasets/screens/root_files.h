// The small files of the root directory that frame a start of KESTA. Every failure shows its box.
#pragma once

#include <optional>

#include "datasets/model/dataset.h"
#include "datasets/storage/directories.h"
#include "formats/run_control.h"

namespace datasets {

/// The root that the first word of ROOTDIR.USR names.
std::optional<Root> read_root_dir();

/// Replaces RUNINFO.
void set_run_status(formats::RunStatus run_status);

/// Replaces NUCLIDE.DMP, and tells whether that worked.
bool write_nuclide_dump(const NuclideList& nuclides);

/// Replaces PREFIXES.DAT, but not when DATASETS cannot be listed. A dataset whose name cannot be read ends
/// the list, which then has no total.
void write_prefixes_file(const Root& root);

}  // namespace datasets
