// Points back up, against the arrows.
#include "middle/middle.h"
