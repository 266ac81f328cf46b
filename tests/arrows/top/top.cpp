// From top, whatever middle leads to is allowed too.
#include "top/top.h"

#include "low/low.h"
#include "middle/middle.h"

// A folder without a kesta_library is no arrow's end.
#include "tests/support/samples.h"
