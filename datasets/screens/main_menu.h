// The screen with which every start of KESTA begins.
#pragma once

#include <optional>

#include "formats/run_control.h"

namespace datasets {

/// The entry chosen, or nothing after Esc. `current` is highlighted first.
std::optional<formats::OptionCode> main_menu(formats::OptionCode current);

}  // namespace datasets
