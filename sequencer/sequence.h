// The order in which the programs run: intro once, then KESTA again and again, each time followed by
// default, TRAVEX and TALMEK if it asks for a run. RUNINFO and OPTION tell what comes next.
#pragma once

#include <cstdint>
#include <ostream>

namespace sequencer {

/// Runs the suite on the toolkit's console until the user quits, and gives the exit status: 1 if it had
/// to give up instead. `free_memory` is in bytes.
int run_suite(std::uint32_t free_memory, std::ostream& messages);

}  // namespace sequencer
