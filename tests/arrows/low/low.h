// Points back up, against the arrows.
#include "middle/middle.h"
// The same in angle brackets, which finds the header just as well.
#include <middle/middle.h>
// A header of the system lies in no folder of the checkout.
#include <sys/stat.h>
