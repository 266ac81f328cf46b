// The red boxes that report a failure. Each beeps, waits for any key and restores the screen.
#pragma once

#include <concepts>
#include <new>
#include <optional>
#include <string_view>

#include "platform/file_error.h"
#include "toolkit/keyboard.h"

namespace toolkit {

/// These name the file and the current directory, or the tail of one that is too long, and give the key
/// that closed them.
Key file_open_error_box(std::string_view name, WaitingKeys waiting_keys = WaitingKeys::discard);
Key file_close_error_box(std::string_view name, WaitingKeys waiting_keys = WaitingKeys::discard);
Key file_use_error_box(std::string_view name, WaitingKeys waiting_keys = WaitingKeys::discard);
Key file_read_error_box(std::string_view name, WaitingKeys waiting_keys = WaitingKeys::discard);
Key file_write_error_box(std::string_view name, WaitingKeys waiting_keys = WaitingKeys::discard);
Key printer_error_box(std::string_view name);

/// The box for the step that failed. Flushing and renaming are part of writing, listing a directory is
/// reading it; deleting and changing directory are uses.
Key file_error_box(const platform::FileError& error, WaitingKeys waiting_keys = WaitingKeys::discard);

/// `text` names the buffer and the function: "'copy' in 'listbox'".
void memory_error_box(std::string_view text);

/// Runs `operation` and tells whether it succeeded. A FileError that leaves it becomes its box.
template <std::invocable Operation>
bool guard_files(Operation operation, WaitingKeys waiting_keys = WaitingKeys::discard) {
    try {
        operation();
        return true;
    } catch (const platform::FileError& error) {
        file_error_box(error, waiting_keys);
        return false;
    }
}

/// Runs `operation` and tells whether it succeeded. Running out of memory becomes the box with `text`.
template <std::invocable Operation>
bool guard_memory(std::string_view text, Operation operation) {
    try {
        operation();
        return true;
    } catch (const std::bad_alloc&) {
        memory_error_box(text);
        return false;
    }
}

}  // namespace toolkit
