/*
 * Prints the farm pages of the general report: beef cattle, milk cattle and crop area, by
 * direction and distance. One template lays out all three tables, and the caller supplies the
 * title, the row layout and the amounts.
 */
#include "transport/reports/general_pages.h"

namespace transport {
namespace {

template <typename Amount>
void write_farm_table(Report& report, const std::vector<int>& DIST, const records::Layout& title,
                      const records::Layout& row, const std::vector<Amount>& by_ring) {
    for (const DistanceGroup& group : distance_groups(static_cast<int>(DIST.size()))) {
        if (group.starts_page) {
            report.new_page();
            report.write(title);
        }
        report.blank();
        // 'Direction' ends in column 14, so the distances start in column 15, where the row
        // layouts place their first amount with T15. Change the widths of both together.
        report.column_heads("(T39,'Distance (meters)'/T19,A63//T6,'Direction',7I9)"_layout, RULE_LINE,
                            group.of(DIST));
        for (const std::string_view direction : formats::DIRECTION_LABELS) {
            // The amounts are given by ring only, so every direction shows the same figures.
            report.write(row, direction, group.of(by_ring));
        }
    }
    report.end_table();
}

}  // namespace

void write_farm_pages(Report& report, const std::vector<int>& DIST, const FoodDistributions& farms) {
    const records::Layout& cattle_row = "(T9,A3,T15,7I9)"_layout;
    write_farm_table(report, DIST, "(//T31,'NUMBER OF BEEF CATTLE')"_layout, cattle_row, farms.BEEF_CATTLE);
    write_farm_table(report, DIST, "(//T31,'NUMBER OF MILK CATTLE')"_layout, cattle_row, farms.MILK_CATTLE);
    write_farm_table(report, DIST, "(//T22,'AREA OF VEGETABLE CROP PRODUCTION (M**2)')"_layout,
                     "(T9,A3,T15,1P,7E9.1)"_layout, farms.VEG_CROP_AREA);
}

}  // namespace transport
