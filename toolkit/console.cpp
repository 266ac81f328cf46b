/*
 * Keeps the one pointer behind console(); each ConsoleInUse swaps its own console in and puts the
 * previous one back, so nested ones must end in reverse order.
 */
#include "toolkit/console.h"

#include <utility>

namespace toolkit {
namespace {

platform::Console* console_in_use = nullptr;

}  // namespace

ConsoleInUse::ConsoleInUse(platform::Console& installed)
    : previous_(std::exchange(console_in_use, &installed)) {}

ConsoleInUse::~ConsoleInUse() {
    console_in_use = previous_;
}

platform::Console& console() {
    if (console_in_use == nullptr) {
        throw platform::ConsoleError("no console is in use");
    }
    return *console_in_use;
}

}  // namespace toolkit
