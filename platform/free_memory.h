#pragma once

#include <cstdint>

namespace platform {

/// The bytes of memory that the system reports as free, or as many as 32 bits can count.
std::uint32_t free_memory();

}  // namespace platform
