// An include that is only a comment is no include: #include "top/top.h"
