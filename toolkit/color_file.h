// COLORS.USR in the current directory: the word "user_colors", then the scheme's screen background, menu
// background and field foreground as numbers from 0 to 15, each on a line of its own.
#pragma once

namespace toolkit {

/// Tells whether the file was a colour file. From a number that cannot be read on, the scheme stays as it
/// is. A failure shows its box; a wrong first word is reported on standard output, where the report waits
/// for a key.
bool load_colors();

/// A failure shows its box and leaves the old file.
void save_colors();

}  // namespace toolkit
