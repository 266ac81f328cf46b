#pragma once

#include <filesystem>

namespace library {

/// Makes the current directory a root directory without programs, from the figures in `tables`.
void make_starter_data(const std::filesystem::path& tables);

}  // namespace library
