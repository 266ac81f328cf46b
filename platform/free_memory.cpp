#include "platform/free_memory.h"

#include <unistd.h>

#include <algorithm>
#include <limits>

namespace platform {

std::uint32_t free_memory() {
    constexpr std::int64_t MOST = std::numeric_limits<std::uint32_t>::max();
    const std::int64_t pages = ::sysconf(_SC_AVPHYS_PAGES);
    // A system that will not tell is no reason to refuse to run.
    return pages < 0 ? MOST : std::min(pages * ::sysconf(_SC_PAGESIZE), MOST);
}

}  // namespace platform
