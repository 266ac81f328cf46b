#include "tabulator/reports/banner.h"

#include "formats/run_titles.h"

namespace tabulator {

void BANNER_PAGE(Report& report, std::string_view title, const formats::RunInput& run) {
    const formats::RunTexts& texts = run.texts;
    report.write("('\f')"_layout);
    report.write(
        "(//////32X,'K E S T A - P C'//34X,'Version 1.00'//20X,'KESTA Assessment Suite'//////)"_layout);
    report.write("(T7,A67//24X,A32/28X,A24///)"_layout, title,
                 records::Text<32>(formats::ASSESSMENT_TITLE(run)), texts.RUN_DATE);
    report.write("(10X,'Facility:  ',A50)"_layout, texts.FACILITY);
    report.write("(10X,' Address:  ',A50/21X,A50)"_layout, texts.ADDRESS);
    report.write("(10X,'    City:  ',A25)"_layout, texts.CITY);
    report.write("(10X,'   State:  ',A2,10X,'Zip:  ',A10//)"_layout, texts.STATE, texts.ZIP);
    report.write("(10X,'Source Category:  ',A40)"_layout, texts.SOURCE_CATEGORY);
    report.write("(10X,'    Source Type:  ',A6)"_layout, records::Text<6>(formats::SOURCE_TYPE_WORD(run)));
    report.write("(10X,'  Emission Year:  ',A4//)"_layout, texts.EMISSION_YEAR);
    report.write("(10X,'Comments:  ',A50/21X,A50//)"_layout, texts.COMMENTS);
    report.write("(10X,'   Dataset Name:  ',A16)"_layout, texts.DATASET_NAME);
    report.write("(10X,'   Dataset Date:  ',A24)"_layout, texts.DATASET_DATE);
    report.write("(10X,'      Wind File:  ',A40)"_layout, texts.WIND_FILE);
    if (run.is_population_run()) {
        report.write("(10X,'Population File:  ',A40)"_layout, texts.POP_FILE);
    }
}

}  // namespace tabulator
