// Where the seven reports of a run lie, and how they make way for the next run's.
//
// TRAVEX and TALMEK name their reports by different rules, and on purpose: TRAVEX puts the report word
// behind DATASET_FILE as it stands, relative to the root; TALMEK goes through \KESTAPC\OUTPUT\, keeps no
// more than nine characters up to the first dot, and supplies a dot where there is none among them. For a
// DATASET_FILE such as "plant." both give OUTPUT\plant.GEN and \KESTAPC\OUTPUT\plant.SUM. The rules agree on
// every name that INPUT.DAT's reader lets through, a prefix of 1 to 8 letters, digits, _ or - and its dot;
// they part ways only for names that DOS could not use, which the reader refuses.
#pragma once

#include <string>
#include <string_view>

namespace formats {

/// TRAVEX's rule: "OUTPUT\" + DATASET_FILE without its trailing blanks + `extension` (GEN, WEA, CON, CHI).
std::string travex_report_name(std::string_view DATASET_FILE, std::string_view extension);

struct TalmekReportName {
    std::string text;         ///< the path as the rule leaves it, trailing blanks and all
    std::string file;         ///< the same without trailing blanks: the file that is written
    bool is_standard = true;  ///< false when the rule had to supply the dot, which ERROR.FIL then tells
};

/// TALMEK's rule: "\KESTAPC\OUTPUT\", the first nine characters of DATASET_FILE up to its first dot or
/// blank, a dot and `extension` (FAC, SUM, SYN); without either, the dot takes the ninth character's place.
TalmekReportName talmek_report_name(std::string_view DATASET_FILE, std::string_view extension);

/// Deletes every report of the dataset that TRAVEX or TALMEK writes, each found by its own program's rule,
/// so that whatever becomes of the run, no report that is left is older than it. Throws
/// platform::FileError.
void remove_all_reports(std::string_view DATASET_FILE);

/// The same for TALMEK's three reports (FAC, SUM and SYN) alone.
void remove_talmek_reports(std::string_view DATASET_FILE);

}  // namespace formats
