// What the first page of every report calls a run.
#pragma once

#include <string_view>

#include "formats/run_input.h"

namespace formats {

/// Centred in 31 characters.
inline std::string_view ASSESSMENT_TITLE(const RunInput& run) {
    if (run.RADON_RUN) {
        return run.is_population_run() ? "  Radon Population Assessment  "
                                       : "  Radon Individual Assessment  ";
    }
    return run.is_population_run() ? "Non-Radon Population Assessment" : "Non-Radon Individual Assessment";
}

/// Padded to 5 characters.
inline std::string_view SOURCE_TYPE_WORD(const RunInput& run) {
    return run.SOURCE_TYPE == SourceType::stack ? "Stack" : "Area ";
}

}  // namespace formats
