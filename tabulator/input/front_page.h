// SYNOP.TMP, the text of the synopsis's front page. It is supplied afresh before every run.
#pragma once

#include <vector>

#include "records/text.h"

namespace tabulator {

struct FrontPage {
    using Line = records::Text<80>;

    std::vector<Line> above_box;  ///< never empty
    std::vector<Line> below_box;
};

/// Throws records::Failure, or formats::BadInput when the file is too short or a line that is printed holds
/// a control character.
FrontPage read_front_page();

/// Throws platform::FileError.
void delete_front_page();

}  // namespace tabulator
