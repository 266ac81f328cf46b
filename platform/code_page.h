#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The glyphs of code page 437 as UTF-8. Control codes have glyphs too, so none comes through.
std::string to_utf8(std::string_view characters);

}  // namespace platform
