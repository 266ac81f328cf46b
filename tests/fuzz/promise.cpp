#include "tests/fuzz/promise.h"

#include <cstdlib>
#include <iostream>

#include "platform/paths.h"
#include "tests/fuzz/choices.h"

namespace fuzz {

void promise(bool kept, std::string_view breach) {
    if (!kept) {
        std::cerr << "Broken promise: " << breach << "\nRoot directory: " << platform::start_directory()
                  << '\n';
        std::abort();
    }
}

}  // namespace fuzz

/// An exception that leaves a target ends the process too, and so is a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Choices choices({data, size});
    fuzz::try_input(choices);
    return 0;
}
