// RUNINFO and OPTION, the two files of one integer each by which the programs tell kestarun what is next.
#pragma once

#include <optional>
#include <string_view>

#include "records/failure.h"

namespace formats {

inline constexpr std::string_view RUNINFO = "RUNINFO";
inline constexpr std::string_view OPTION = "OPTION";

/// What RUNINFO holds. An outside program may leave any other integer there.
enum class RunStatus : int {
    RUN_STATUS_NEXT = 1,          ///< go on with the next program of the chain
    RUN_STATUS_EDIT = 0,          ///< skip the rest of the chain and start KESTA again
    RUN_STATUS_END = -1,          ///< end kestarun
    RUN_STATUS_UNREADABLE = -99,  ///< never written: RUNINFO is missing or holds no number
};
using enum RunStatus;

/// What OPTION holds: the main-menu choice with which KESTA ended. A damaged file may hold any integer.
enum class OptionCode : int { modify, create, remove, execute, print, select_colors, quit };

/// Whether the text of either file holds nothing but blanks and line ends.
bool holds_nothing(std::string_view text);

/// RUN_STATUS_UNREADABLE when the text does not begin with an integer.
RunStatus parse_run_status(std::string_view text);
std::optional<OptionCode> parse_option_code(std::string_view text);

// These replace the file in the current directory, and throw platform::FileError.
void write_run_status(RunStatus run_status);
void write_option_code(OptionCode option_code);

/// The error stop for a file that the program needs and that `./default` makes: RUNINFO or SYNOP.TMP.
/// Run by hand, the batch programs otherwise stop on a missing file that the user cannot know of.
records::Failure missing_from_default(int unit, std::string_view name);

/// TRAVEX writes its status into a RUNINFO that must exist. It checks that at its start, so that a run
/// that would fail at its end fails before it touches a report. Throws records::Failure.
void check_travex_status_file();

// The last act of a good run, each in its own form. They throw records::Failure.
void report_travex_success();
void report_talmek_success();

}  // namespace formats
