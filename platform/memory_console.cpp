/*
 * Stands in for a terminal under test: keys come first from those typed ahead, then from the
 * script, while delays and print jobs are merely recorded for a test to examine.
 */
#include "platform/memory_console.h"

namespace platform {
namespace {

template <typename T>
T take_front(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

void MemoryConsole::delay(std::chrono::milliseconds time) {
    time_waited += time;
    screen_at_last_delay = screen();
}

Key MemoryConsole::read_key() {
    if (!typed_ahead.empty()) {
        return take_front(typed_ahead);
    }
    // A step leaves the queue before it runs, so an action may itself press more keys.
    while (!script_.empty()) {
        const auto step = take_front(script_);
        if (const Key* key = std::get_if<Key>(&step)) {
            return *key;
        }
        std::get<Action>(step)();
    }
    throw ConsoleError("the script has no more keys");
}

bool MemoryConsole::print(std::string_view bytes) {
    if (!printer_is_ready || !printer_takes_jobs) {
        return false;
    }
    print_jobs.emplace_back(bytes);
    return true;
}

void MemoryConsole::add(std::string_view text) {
    for (const char character : text) {
        // The cast keeps a byte such as 0xE9 at 233 where char is signed.
        add(Key{static_cast<unsigned char>(character)});
    }
}

}  // namespace platform
