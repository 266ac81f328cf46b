// KESTA, run within the fuzzer's process, and the promise that it makes about datasets.
#pragma once

#include <string_view>

#include "datasets/model/dataset.h"
#include "platform/memory_console.h"

namespace fuzz {

/// One start of KESTA, with the keys of the console's script. False when it wanted more of them, as when
/// the terminal is closed.
bool run_kesta(platform::MemoryConsole& console, std::string_view command_word);

/// The dataset must come back the same from a file in the current directory, unless saving it is refused.
void check_round_trip(const datasets::Dataset& dataset);

}  // namespace fuzz
