#pragma once

#include "platform/console.h"

namespace windconv {

/// Asks for a STAR file and the name of a wind file, and makes the one from the other.
/// No file is touched unless the whole of the new one can be written; every failure is an exception.
void HORVIK(platform::Console& console);

}  // namespace windconv
