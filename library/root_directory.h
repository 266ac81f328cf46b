// Laying out a root directory. It is the current directory, for the build step and the install step alike.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "datasets/storage/directories.h"
#include "datasets/storage/file_names.h"

namespace library {

/// The starter wind file, and the STAR file from which it is made.
inline constexpr std::string_view WIND_STEM = "GREENSBO";

/// Such as WNDFILES\GREENSBO.WND.
std::string path_of(datasets::Directory directory, std::string_view stem, std::string_view extension);

/// Creates those of the four data directories that are missing.
void make_data_directories();

/// Copies in the data files and settings of `starter_root` that are missing, and touches none that is
/// there. The examples go only into a new root directory, so that one that was deleted stays away.
void install_starter_data(const std::filesystem::path& starter_root);

}  // namespace library
