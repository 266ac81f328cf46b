/*
 * Grows a printable table by one row for each dataset added, with the heading put in before the
 * first row and page breaks by row count.
 */
#include "datasets/storage/prefix_list.h"

#include "datasets/model/dataset.h"
#include "datasets/storage/file_names.h"

namespace datasets {
namespace {

constexpr std::string_view HEADING =
    "Dataset Name        DOS File Prefix     \n"
    "----------------    ---------------     \n"
    "\n";
// Must equal the line breaks in HEADING, or the pages break at the wrong row.
constexpr int HEADING_LINES = 3;
constexpr int LINES_PER_PAGE = 54;

}  // namespace

void PrefixList::add(std::string_view dataset_name, std::string_view dataset_file) {
    if (++datasets_ == 1) {
        table_ = HEADING;
    }
    table_ += right_justified(dataset_name, DatasetName::width) + "    " +
              right_justified(stem_of(dataset_file), FileStem::width) + ".\n";
    // The first break follows dataset 51 (3 + 51 = 54), the next dataset 105.
    if ((HEADING_LINES + datasets_) % LINES_PER_PAGE == 0) {
        table_ += "\f\n";
    }
}

std::string PrefixList::total() const {
    return "\nTotal datasets: " + std::to_string(datasets_) + "\n";
}

}  // namespace datasets
