// The names of the files that the dataset manager reads and writes.
#pragma once

#include <string>
#include <string_view>

namespace datasets {

/// Its text makes a Catalogue.
inline constexpr std::string_view CATALOGUE_FILE = "POINTER.DAT";
/// Its text is read by `parse_states`.
inline constexpr std::string_view STATES_FILE = "AGRIDATA.DEF";
inline constexpr std::string_view ROOT_FILE = "ROOTDIR.USR";
inline constexpr std::string_view DUMP_FILE = "NUCLIDE.DMP";
inline constexpr std::string_view PREFIXES_FILE = "PREFIXES.DAT";

inline constexpr std::string_view DATASET_EXTENSION = "SCR";
inline constexpr std::string_view WIND_EXTENSION = "WND";
inline constexpr std::string_view POPULATION_EXTENSION = "POP";

/// The name up to its first dot. A dataset shares this prefix with its reports.
constexpr std::string_view stem_of(std::string_view file) {
    return file.substr(0, file.find('.'));
}

inline std::string file_name(std::string_view stem, std::string_view extension) {
    return std::string(stem).append(".").append(extension);
}

}  // namespace datasets
