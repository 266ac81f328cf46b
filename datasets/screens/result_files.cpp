#include "datasets/screens/result_files.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "datasets/screens/boxes.h"
#include "datasets/screens/in_directory.h"
#include "datasets/screens/titled_menu.h"
#include "datasets/storage/file_names.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "toolkit/console.h"
#include "toolkit/error_boxes.h"
#include "toolkit/printing.h"
#include "toolkit/tag_file_menu.h"

namespace datasets {
namespace {

using Reports = std::span<const toolkit::output_file_item>;

constexpr std::array<toolkit::output_file_item, 7> PRINT_LIST = {{
    {"Synopsis Report                   ", ".SYN"},
    {"General Data                      ", ".GEN"},
    {"Weather Data                      ", ".WEA"},
    {"Dose and Risk Equivalent Summaries", ".SUM"},
    {"Dose and Risk Conversion Factors  ", ".FAC"},
    {"Concentration Tables              ", ".CON"},
    {"Chi/Q Tables                      ", ".CHI"},
}};

/// The synopsis goes only with its dataset.
constexpr Reports DELETE_LIST = Reports(PRINT_LIST).subspan(1);

/// The files in the current directory that the user tags; none after Esc.
std::vector<std::string> ask_for_reports(std::string_view file, Reports offered) {
    std::vector<toolkit::output_file_item> items(offered.begin(), offered.end());
    std::vector<std::string> tagged;
    if (toolkit::tagfilemenu(file, items, 11, 18, toolkit::FrameKind::double_line)) {
        for (const toolkit::output_file_item& item : items) {
            if (item.tagged) {
                tagged.push_back(toolkit::output_file_name(file, item));
            }
        }
    }
    return tagged;
}

/// One that cannot be deleted shows its box, and the others still go.
void delete_files(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        toolkit::guard_files([&] { platform::remove_file(file); });
    }
}

/// Tells whether the user tagged any.
bool delete_tagged_outputs(std::string_view file) {
    const std::vector<std::string> tagged = ask_for_reports(file, DELETE_LIST);
    delete_files(tagged);
    return !tagged.empty();
}

void print_tagged_outputs(std::string_view file) {
    const std::vector<std::string> tagged = ask_for_reports(file, PRINT_LIST);
    if (!tagged.empty()) {
        show_printing();
        toolkit::console().show();
        toolkit::print_files(tagged, toolkit::FormFeed::yes);
    }
}

void delete_output_files(const Root& root, std::string_view file) {
    in_directory(root, Directory::output, [&] {
        while (delete_tagged_outputs(file)) {
            // The menu comes again, with what is left.
        }
    });
}

/// The files in OUTPUT with the dataset's prefix, whatever their extension.
std::optional<std::vector<std::string>> reports_of(const Root& root, std::string_view file) {
    return look_in(root, Directory::output, [&] {
        std::vector<std::string> reports = platform::list_files("*.*");
        std::erase_if(reports, [&](const std::string& report) {
            return !platform::equal_ignoring_case(stem_of(report), stem_of(file));
        });
        return reports;
    });
}

/// The reports are listed first: a dataset that went without them would hand its prefix on to the next
/// new dataset together with reports that are not its own.
void delete_dataset_files(const Root& root, std::string_view file) {
    const std::optional<std::vector<std::string>> reports = reports_of(root, file);
    if (reports && in_directory(root, Directory::datasets, [&] { platform::remove_file(file); })) {
        in_directory(root, Directory::output, [&] { delete_files(*reports); });
    }
}

}  // namespace

void delete_menu(const Root& root, std::string_view file) {
    enum { DATASET_AND_REPORTS, SOME_REPORTS };
    const std::optional<int> chosen = titled_menu(
        "DELETE MENU", {" Delete dataset and output files ", " Delete individual output files  "});
    if (chosen == DATASET_AND_REPORTS) {
        delete_dataset_files(root, file);
    } else if (chosen == SOME_REPORTS) {
        delete_output_files(root, file);
    }
}

void print_output_files(const Root& root, std::string_view file) {
    in_directory(root, Directory::output, [&] { print_tagged_outputs(file); });
}

bool has_reports(std::string_view file) {
    return std::ranges::any_of(PRINT_LIST, [&](const toolkit::output_file_item& item) {
        return platform::exists(toolkit::output_file_name(file, item));
    });
}

}  // namespace datasets
