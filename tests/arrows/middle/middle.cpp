#include "middle/middle.h"

#include "low/low.h"
