#pragma once

#include "transport/model/run.h"

namespace transport {

/// Reads and checks every input file of the run in the current directory.
/// Throws records::Failure or formats::BadInput.
Run read_run();

}  // namespace transport
