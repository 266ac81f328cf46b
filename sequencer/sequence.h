// The order in which the programs run: intro once, then KESTA again and again, each time followed by
// default, TRAVEX and TALMEK if it asks for a run. RUNINFO and OPTION tell what comes next.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace sequencer {

/// Runs the suite on the toolkit's console until the user quits, and gives the exit status: 1 if it had
/// to give up instead. `free_memory` is in bytes.
int run_suite(std::uint32_t free_memory, std::ostream& messages);

/// What the user is told when a signal ended a program, such as "TRAVEX: Segmentation fault (signal 11).".
/// With the request for a key that follows it, it fits on one row of the screen, whatever the signal.
std::string signal_notice(const std::string& program, int signal);

}  // namespace sequencer
