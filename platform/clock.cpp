/*
 * Splits the system's current time into the fields of local time.
 */
#include "platform/clock.h"

#include <ctime>

namespace platform {

DateTime now() {
    constexpr int TM_FIRST_YEAR = 1900;
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // The C library counts years from 1900 and months from 0: 95 and 0 mean January 1995.
    return {.year = local.tm_year + TM_FIRST_YEAR,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec};
}

}  // namespace platform
