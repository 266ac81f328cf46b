#pragma once

namespace platform {

/// A moment of local time, as the calendar and the clock on the wall show it.
struct DateTime {
    int year = 1980;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;   ///< 0 to 23
    int minute = 0;
    int second = 0;
};

DateTime now();

}  // namespace platform
