/*
 * Prints the general report's pages on the nuclides: deposition, decay and transfer, uptake, and
 * the ingrowth in decay chains. The first three have one line for each nuclide in input order and
 * share a title. They draw on the input itself and on values held by the run, which are matched by
 * the nuclide's position in the list.
 */
#include <algorithm>

#include "transport/reports/general_pages.h"

namespace transport {
namespace {

using formats::Nuclide;
using formats::Parent;

void begin_page(Report& report) {
    report.new_page();
    report.write("(//T20,'VALUES FOR RADIONUCLIDE-DEPENDENT PARAMETERS')"_layout);
}

void write_deposition_page(Report& report, const Run& run) {
    begin_page(report);
    report.column_heads(
        "(T70,'Dry'/"
        "T32,'Particle',T48,'Scavenging',T67,'Deposition'/"
        "T19,'Clearance',T34,'Size',T47,'Coefficient',T68,'Velocity'/"
        "T7,'Nuclide',T21,'Class',T32,'(microns)',T47,'(per second)',T69,'(m/s)')"_layout);
    for (const Nuclide& nuclide : run.input.nuclides) {
        report.write("(T7,A8,T23,A,T34,F4.1,T49,1P,E8.2,T68,E8.2)"_layout, nuclide.NUC_NAME,
                     nuclide.CLEARANCE_CLASS, nuclide.PARTICLE_SIZE, nuclide.SC, nuclide.VD);
    }
    report.end_table();
}

void write_decay_page(Report& report, const Run& run) {
    begin_page(report);
    // RULE_LINE serves both groups of columns; the widths A34 and A21 set how much of it is drawn
    // over each.
    report.column_heads(
        "(T23,'DECAY CONSTANT (PER DAY)'/"
        "T18,A34,T59,'TRANSFER COEFFICIENT'/"
        "T59,A21/"
        "T19,'Radio-'/"
        "T4,'Nuclide',T17,'active (1)',T32,'Surface',T45,'Water',T59,'Milk (2)',T72,'Meat (3)')"_layout,
        RULE_LINE, RULE_LINE);
    for (int n = 0; n < run.input.NNUC(); ++n) {
        const Nuclide& nuclide = run.input.nuclides[n];
        // The Water column is the fixed text '0.00E+00' within the layout and takes no argument.
        // The four numbers passed after the name therefore fill the columns on either side of it.
        report.write("(T4,A8,T18,1P,E8.2,T31,E8.2,T44,'0.00E+00',T59,E8.2,T72,E8.2)"_layout, nuclide.NUC_NAME,
                     run.PLUME_LAMBDA[n], nuclide.SURFACE_DECAY, run.constants[n].MILK_TRANSFER,
                     run.constants[n].MEAT_TRANSFER);
    }
    // A doubled apostrophe inside the quoted text stands for a single one in print.
    report.write(
        "(/T4,'FOOTNOTES:',"
        "T16,'(1) Effective radioactive decay constant in plume;'/"
        "T20,'set to zero if less than 1.0E-2'//"
        "T16,'(2) Fraction of animal''s daily intake of nuclide'/"
        "T20,'which appears in each L of milk (days/L)'//"
        "T16,'(3) Fraction of animal''s daily intake of nuclide'/"
        "T20,'which appears in each kg of meat (days/kg)')"_layout);
    report.rule();
}

void write_uptake_page(Report& report, const Run& run) {
    begin_page(report);
    report.column_heads(
        "(T26,'CONCENTRATION'/"
        "T26,'UPTAKE FACTOR',T57,'GI UPTAKE FRACTION'/"
        "T20,A25,T53,A25//"
        "T5,'Nuclide',T20,'Forage (1)',T35,'Edible (2)',T53,'Inhalation',T69,'Ingestion')"_layout,
        RULE_LINE, RULE_LINE);
    for (int n = 0; n < run.input.NNUC(); ++n) {
        const Nuclide& nuclide = run.input.nuclides[n];
        // The two concentration factors come from the run's constants and the two GI fractions
        // from the input, so n must mean the same nuclide in both lists.
        report.write("(T5,A8,T21,1P,E8.2,T36,E8.2,T54,E8.2,T69,E8.2)"_layout, nuclide.NUC_NAME,
                     run.constants[n].FORAGE_UPTAKE, run.constants[n].EDIBLE_UPTAKE, nuclide.GI_INH,
                     nuclide.GI_ING);
    }
    report.write(
        "(/T3,'FOOTNOTES:',"
        "T15,'(1) Concentration factor for uptake of nuclide from soil for'/"
        "T19,'pasture and forage (in pCi/kg dry weight per pCi/kg dry soil)'//"
        "T15,'(2) Concentration factor for uptake of nuclide from soil by edible'/"
        "T19,'parts of crops (in pCi/kg wet weight per pCi/kg dry soil)'/)"_layout);
    report.rule();
    report.blank();
    // The factor is part of the printed text, not read from the run, so a change to the value used
    // elsewhere does not show here.
    if (run.H3_PRESENT()) {
        report.write(
            "(T5,'H-3 DOSE CONVERSION FACTOR FOR WATER INGESTION (rem-cc/pCi-y):   5.70E-02')"_layout);
    }
}

// Writes one line for each pair of nuclide and parent; a nuclide without parents gets no line.
void write_chain_page(Report& report, const std::vector<Nuclide>& nuclides) {
    report.new_page();
    report.write("(//T28,'DECAY CHAIN INGROWTH FACTORS')"_layout);
    report.column_heads("(T18,'Nuclide',T34,'Parent(s)',T48,'Ingrowth Factor(s)')"_layout);
    for (const Nuclide& nuclide : nuclides) {
        formats::NuclideName label = nuclide.NUC_NAME;  // on the line of its first parent only
        for (const Parent& parent : nuclide.parents) {
            // Positions count from 1, and 0 marks the end of the parents. With positions 3, 1, 0
            // two lines are written, naming nuclides[2] and nuclides[0]; an entry after the 0
            // would be ignored.
            if (parent.list_position == 0) {
                break;
            }
            report.write("(T18,A8,T35,A8,T52,1P,E9.3)"_layout, label,
                         nuclides[parent.list_position - 1].NUC_NAME, parent.ingrowth_factor);
            // From the second parent on, the name field is written from an empty label.
            label = {};
        }
    }
}

}  // namespace

void write_nuclide_pages(Report& report, const Run& run) {
    write_deposition_page(report, run);
    write_decay_page(report, run);
    write_uptake_page(report, run);
    // The flag alone does not bring the page: at least one nuclide must have a parent, or the page
    // would hold nothing but its headings.
    if (run.input.CHAIN_PRESENT == 1 && std::ranges::any_of(run.input.nuclides, formats::has_parent)) {
        write_chain_page(report, run.input.nuclides);
    }
}

}  // namespace transport
