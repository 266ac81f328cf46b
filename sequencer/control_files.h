// RUNINFO and OPTION as kestarun handles them. A failure shows its FILE ERROR box, which a key that is
// already waiting closes at once.
#pragma once

#include "formats/run_control.h"

namespace sequencer {

/// RUN_STATUS_UNREADABLE when the file is missing or holds no number.
formats::RunStatus read_runinfo();

/// When it fails the old status is removed, so that it cannot pass for that of the next program.
void write_runinfo(formats::RunStatus run_status);

/// Tells whether the file is gone. Shows no box.
bool remove_runinfo();

/// A file that cannot be opened counts as Modify. One that holds no number leaves the `previous` code.
formats::OptionCode read_option(formats::OptionCode previous);

}  // namespace sequencer
