/*
 * Builds the paths of both programs' reports from DATASET_FILE and deletes the reports an earlier
 * run left. The removers get their paths from the same two naming functions, so a change to a
 * naming rule carries over to the deletion. An exception from a deletion ends the loop and leaves
 * the later reports in place.
 */
#include "formats/report_files.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace formats {
namespace {

using platform::MAX_STEM_LENGTH;

constexpr std::array<std::string_view, 4> TRAVEX_EXTENSIONS = {"GEN", "WEA", "CON", "CHI"};
constexpr std::array<std::string_view, 3> TALMEK_EXTENSIONS = {"FAC", "SUM", "SYN"};

void remove_if_present(const std::string& name) {
    if (platform::exists(name)) {
        platform::remove_file(name);
    }
}

}  // namespace

std::string travex_report_name(std::string_view DATASET_FILE, std::string_view extension) {
    return std::string("OUTPUT\\").append(platform::without_trailing_blanks(DATASET_FILE)).append(extension);
}

TalmekReportName talmek_report_name(std::string_view DATASET_FILE, std::string_view extension) {
    std::string name(DATASET_FILE.substr(0, MAX_STEM_LENGTH + 1));
    // Padding makes index MAX_STEM_LENGTH exist, so name[dot] below is in range even for an empty
    // DATASET_FILE.
    name.resize(MAX_STEM_LENGTH + 1, ' ');
    const std::size_t dot = std::min(name.find_first_of(". "), MAX_STEM_LENGTH);
    const bool is_standard = name[dot] == '.';
    const std::string ending = "." + std::string(extension);
    // "plant" has its first blank at index 5 and becomes "plant.SUM"; "ab." becomes "ab.SUM" with
    // three blanks left over, which is why `file` is trimmed.
    name.replace(dot, ending.size(), ending);
    std::string text = std::string(R"(\KESTAPC\OUTPUT\)") + name;
    std::string file(platform::without_trailing_blanks(text));
    return {.text = std::move(text), .file = std::move(file), .is_standard = is_standard};
}

void remove_all_reports(std::string_view DATASET_FILE) {
    for (const std::string_view extension : TRAVEX_EXTENSIONS) {
        remove_if_present(travex_report_name(DATASET_FILE, extension));
    }
    remove_talmek_reports(DATASET_FILE);
}

void remove_talmek_reports(std::string_view DATASET_FILE) {
    for (const std::string_view extension : TALMEK_EXTENSIONS) {
        remove_if_present(talmek_report_name(DATASET_FILE, extension).file);
    }
}

}  // namespace formats
