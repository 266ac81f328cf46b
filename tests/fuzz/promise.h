#pragma once

#include <string_view>

namespace fuzz {

/// Unless `kept`, ends the process so that the fuzzer saves the input. `breach` says what went wrong.
void promise(bool kept, std::string_view breach);

}  // namespace fuzz
