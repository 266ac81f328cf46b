/*
 * Builds and shows the boxes that tell of a failure. Each file or printer function picks a
 * Failure, the fixed words of its box, and show_failure adds the name and a directory, beeps and
 * waits for a key. file_error_box picks by the step that the error carries, which also decides the
 * directory. memory_error_box stands apart: it looks up no directory and goes to keypress_message
 * by itself.
 */
#include "toolkit/error_boxes.h"

#include <algorithm>
#include <string>

#include "platform/paths.h"
#include "toolkit/message_boxes.h"
#include "toolkit/text.h"

namespace toolkit {
namespace {

constexpr print_style TEXT = print_style::alert_text;
constexpr print_style HIGHLIGHT = print_style::alert_highlight;

constexpr int BOX_TOP = 5;
constexpr int BOX_LEFT = 21;
/// The widest line with which a box at BOX_LEFT still fits on the screen.
constexpr std::size_t MAX_LINE_LENGTH = 52;
constexpr std::string_view PROMPT = "Press any key to continue...";

// The defaults suit a file error, so those give their two lines alone; PRINTING replaces the
// heading and starts one row lower.
struct Failure {
    std::string_view first_line;
    std::string_view second_line;
    std::string_view heading = "FILE ERROR!";
    int top = BOX_TOP;
};

constexpr Failure OPENING{"Error encountered while", "attempting to open file"};
constexpr Failure CLOSING{"Error encountered while", "attempting to close file"};
constexpr Failure USING{"Error encountered attempting", "to use file"};
constexpr Failure READING{"Error encountered attempting", "to read from file"};
constexpr Failure WRITING{"Error encountered attempting", "to write to file"};
constexpr Failure PRINTING{"Error encountered while", "attempting to print file", "PRINTER ERROR!",
                           BOX_TOP + 1};

std::string_view tail(std::string_view text) {
    // min keeps the unsigned subtraction from wrapping below zero: a text of 60 characters is
    // shown from index 8, one of 30 from 0.
    return text.substr(text.size() - std::min(text.size(), MAX_LINE_LENGTH));
}

/// Empty when even the memory for it is lacking: the box must still appear.
std::string directory_to_show() {
    try {
        return platform::current_directory();
    } catch (const std::bad_alloc&) {
        return {};
    }
}

/// A directory that cannot be listed is the current one, and lies in the one above it.
std::string directory_to_show(platform::FileStep step) {
    if (step != platform::FileStep::list) {
        return directory_to_show();
    }
    try {
        return platform::current_directory_place().parent;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

// The default directory is looked up anew at each call that gives none. `directory` must outlive
// the box, as tail gives only a view into it.
Key show_failure(const Failure& failure, std::string_view name, WaitingKeys waiting_keys,
                 const std::string& directory = directory_to_show()) {
    const message_line lines[] = {
        {},
        {failure.heading, HIGHLIGHT},
        {},
        {failure.first_line, TEXT},
        {failure.second_line, TEXT},
        {},
        {tail(name), HIGHLIGHT},
        {},
        {"in directory", TEXT},
        {},
        {tail(directory), HIGHLIGHT},
        {},
        {PROMPT, TEXT},
        {},
    };
    beep();
    // A box that ends without giving a key counts as key::UNKNOWN.
    return keypress_message(lines, {failure.top, BOX_LEFT, BoxType::alert}, {.waiting_keys = waiting_keys})
        .value_or(key::UNKNOWN);
}

const Failure& failure_of(platform::FileStep step) {
    using platform::FileStep;
    // There is no default case, so that a compiler can warn when a new FileStep has none here; the
    // last two steps break out to USING.
    switch (step) {
        case FileStep::open: return OPENING;
        case FileStep::read:
        case FileStep::list: return READING;
        case FileStep::write:
        case FileStep::flush:
        case FileStep::rename: return WRITING;
        case FileStep::close: return CLOSING;
        case FileStep::remove:
        case FileStep::change_directory: break;
    }
    return USING;
}

}  // namespace

Key file_open_error_box(std::string_view name, WaitingKeys waiting_keys) {
    return show_failure(OPENING, name, waiting_keys);
}

Key file_close_error_box(std::string_view name, WaitingKeys waiting_keys) {
    return show_failure(CLOSING, name, waiting_keys);
}

Key file_use_error_box(std::string_view name, WaitingKeys waiting_keys) {
    return show_failure(USING, name, waiting_keys);
}

Key file_read_error_box(std::string_view name, WaitingKeys waiting_keys) {
    return show_failure(READING, name, waiting_keys);
}

Key file_write_error_box(std::string_view name, WaitingKeys waiting_keys) {
    return show_failure(WRITING, name, waiting_keys);
}

Key printer_error_box(std::string_view name) {
    return show_failure(PRINTING, name, WaitingKeys::discard);
}

Key file_error_box(const platform::FileError& error, WaitingKeys waiting_keys) {
    return show_failure(failure_of(error.step()), error.name(), waiting_keys,
                        directory_to_show(error.step()));
}

void memory_error_box(std::string_view text) {
    // A long text widens the box on both sides, so that it stays in the middle of the screen.
    const int excess = std::max(length_of(text) - length_of(PROMPT), 0);
    beep();
    // PROMPT has 28 characters, so a text of 38 gives an excess of 10 and moves the left edge from
    // 21 to 16. A shorter text has an excess of 0 and leaves the edge at BOX_LEFT.
    keypress_message({{}, {"MEMORY ALLOCATION ERROR!", HIGHLIGHT}, {}, {text, TEXT}, {}, {PROMPT, TEXT}, {}},
                     {BOX_TOP, BOX_LEFT - excess / 2, BoxType::alert});
}

}  // namespace toolkit
