// The printer is the command `lp`. Programs reach it through their Console.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// Whether there is an `lp` to be started.
bool printer_exists();

/// Hands `bytes` to `lp` as one job, and tells whether it took them all and reported success. While it
/// runs, `on_input` is called, when given, whenever a key can be read (platform::Child).
bool print_job(std::string_view bytes, const std::function<void()>& on_input = {});

}  // namespace platform
