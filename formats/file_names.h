// Files of the root directory that one program reads and another, or the build, supplies.
#pragma once

#include <string_view>

namespace formats {

/// The model's parameters, as namelist groups.
inline constexpr std::string_view DEFAULT_FILE = "DEFAULT.DAT";
/// The text of the synopsis's front page.
inline constexpr std::string_view FRONT_PAGE_FILE = "SYNOP.TMP";
/// The factor database: all pathways but inhalation, and inhalation.
inline constexpr std::string_view VALDRIX1_FILE = "VALDRIX1.DAT";
inline constexpr std::string_view VALDRIX2_FILE = "VALDRIX2.DAT";

}  // namespace formats
