/*
 * Reads and writes two small control files, turning failures into values that the caller can go on
 * with. Reading passes through read_control_file, which hands the parsers an empty text when none
 * was loaded. A failed write ends in remove_runinfo.
 */
#include "sequencer/control_files.h"

#include <string>

#include "platform/files.h"
#include "toolkit/error_boxes.h"
#include "toolkit/files.h"

namespace sequencer {
namespace {

using formats::OPTION;
using formats::RUNINFO;
using toolkit::WaitingKeys;

/// Empty, after a box, when there is nothing to be read.
std::string read_control_file(std::string_view name) {
    const std::optional<std::string> text = toolkit::load_text_file(name, WaitingKeys::keep).content;
    if (text && formats::holds_nothing(*text)) {
        toolkit::file_read_error_box(name, WaitingKeys::keep);
    }
    return text.value_or("");
}

}  // namespace

formats::RunStatus read_runinfo() {
    return formats::parse_run_status(read_control_file(RUNINFO));
}

void write_runinfo(formats::RunStatus run_status) {
    if (!toolkit::guard_files([&] { formats::write_run_status(run_status); }, WaitingKeys::keep)) {
        remove_runinfo();
    }
}

bool remove_runinfo() {
    try {
        platform::remove_file(RUNINFO);
        return true;
    } catch (const platform::FileError&) {
        // A removal that failed still counts as done when no file is there.
        return !platform::exists(RUNINFO);
    }
}

formats::OptionCode read_option(formats::OptionCode previous) {
    // Tested first, so that a missing file gives Modify without a call of read_control_file.
    if (!toolkit::file_exists(OPTION)) {
        return formats::OptionCode::modify;
    }
    return formats::parse_option_code(read_control_file(OPTION)).value_or(previous);
}

}  // namespace sequencer
