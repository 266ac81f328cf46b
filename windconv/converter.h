#pragma once

#include "platform/console.h"

namespace windconv {

/// Asks for a STAR file and the name of a wind file, makes the one from the other, and gives the exit status.
/// No file is touched unless the whole of the new one can be written. When a file cannot be read or written,
/// the error report is the next line on the screen, after the progress lines, and the status is EXIT_FAILURE.
int HORVIK(platform::Console& console);

}  // namespace windconv
