#include "sequencer/front_page.h"

#include <sstream>

#include "formats/file_names.h"
#include "formats/run_titles.h"
#include "records/writer.h"
#include "toolkit/text.h"

namespace sequencer {
namespace {

using namespace records::literals;
using records::Writer;

constexpr int FRONT_PAGE_UNIT = 40;
/// What a line has room for behind the margin that the labels share.
constexpr std::size_t INDENTED_WIDTH = 70;

/// Lines 1 to 16.
void write_title(Writer& page, const formats::RunInput& run) {
    page.write("(///32X,'K E S T A - P C'//34X,'Version 1.00'//29X,'KESTA Assessment Suite'//)"_layout);
    page.write("(25X,'S Y N O P S I S   R E P O R T'//24X,A/28X,A//)"_layout, formats::ASSESSMENT_TITLE(run),
               run.texts.RUN_DATE);
}

/// Lines 17 to 31.
void write_facility(Writer& page, const formats::RunInput& run) {
    const formats::RunTexts& texts = run.texts;
    page.write("(10X,'Facility:  ',A)"_layout, texts.FACILITY);
    page.write("(10X,' Address:  ',A/21X,A)"_layout, texts.ADDRESS);
    page.write("(10X,'    City:  ',A)"_layout, texts.CITY);
    page.write("(10X,'   State:  ',A,10X,'Zip:  ',A/)"_layout, texts.STATE, texts.ZIP);
    page.write("(10X,'Source Category:  ',A)"_layout, texts.SOURCE_CATEGORY);
    page.write("(10X,'    Source Type:  ',A)"_layout, formats::SOURCE_TYPE_WORD(run));
    page.write("(10X,'  Emission Year:  ',A/)"_layout, texts.EMISSION_YEAR);
    page.write("(10X,'Comments:  ',A/21X,A///)"_layout, texts.COMMENTS);
}

void write_dataset(Writer& page, const formats::RunInput& run) {
    const formats::RunTexts& texts = run.texts;
    page.write("(//10X,'   Dataset Name:  ',A)"_layout, texts.DATASET_NAME);
    page.write("(10X,'   Dataset Date:  ',A)"_layout, texts.DATASET_DATE);
    page.write("(10X,'      Wind File:  ',A)"_layout, texts.WIND_FILE);
    if (run.is_population_run()) {
        page.write("(10X,'Population File:  ',A)"_layout, texts.POP_FILE);
    }
}

bool begins_group(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string::npos && line[first] == '&';
}

void write_note_on_data(Writer& page, const std::string& parameters) {
    page.write("(/)"_layout);
    std::istringstream lines(parameters);
    for (std::string line; std::getline(lines, line) && !begins_group(line);) {
        toolkit::strip_trailing_blanks(line);
        page.write(line.size() <= INDENTED_WIDTH ? "(10X,A)"_layout : "(A)"_layout, line);
    }
}

}  // namespace

void write_front_page(const formats::RunInput& run, const std::string& parameters) {
    Writer page(FRONT_PAGE_UNIT, formats::FRONT_PAGE_FILE);
    write_title(page, run);
    write_facility(page, run);
    write_dataset(page, run);
    write_note_on_data(page, parameters);
    page.close();
}

}  // namespace sequencer
