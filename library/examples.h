// What a new user can run at once.
#pragma once

namespace library {

/// Writes a made-up population file and three datasets. POINTER.DAT and AGRIDATA.DEF must be there.
void write_examples();

}  // namespace library
