/*
 * Holds a dataset's nuclides against the catalogue and then against the factor database, and words
 * the first fault for the user. The first check compares each record with the line found by its
 * name. The second reads the INPUT.DAT text as TALMEK would and lets the database's own checks
 * throw, turning what they throw into a place, wrapped lines and advice. It looks names up without
 * handling one that is absent, so run it only after the first check has found nothing.
 */
#include "datasets/storage/nuclide_data.h"

#include <stdexcept>

#include "datasets/storage/file_names.h"
#include "formats/factor_database.h"
#include "formats/mismatch.h"
#include "records/failure.h"

namespace datasets {
namespace {

constexpr std::string_view NUCLIDES = "RADIONUCLIDE LIST";
constexpr std::string_view RESTORE = "Restore the nuclide data: these files belong together.";

std::string line_text(int index) {
    return std::string(CATALOGUE_FILE) + ", line " + std::to_string(index + 1);
}

/// The nuclide as the dataset keeps it against its line of the catalogue.
std::optional<BadField> against_its_line(const nuclide_record& nuclide, const Catalogue& catalogue) {
    const std::string name = nuclide.nucname.trimmed();
    int index = 0;
    try {
        // The lookup has a try of its own, so that an out_of_range from reading the line below is
        // not reported as a missing nuclide.
        index = catalogue.index_of(name);
    } catch (const std::out_of_range&) {
        return BadField{NUCLIDES, name, "is not in " + std::string(CATALOGUE_FILE) + ".",
                        "Delete the nuclide, and add one that is."};
    }
    try {
        const nuclide_record line = catalogue.read_catalogue_record(index);
        if (const std::optional<std::string_view> item = first_copied_difference(nuclide, line)) {
            return BadField{NUCLIDES, name, "differs from " + line_text(index) + ", in its",
                            std::string(*item) + ". " + std::string(ADD_NUCLIDE_AGAIN)};
        }
    } catch (const CatalogueError& error) {
        // An empty fault just ends the sentence, as in "error #5."; otherwise the text goes on
        // with ": the line" and the fault.
        const std::string fault = error.fault().empty() ? "." : ": the line " + error.fault();
        return BadField{
            NUCLIDES, name,
            "has " + line_text(index) + ", which gives error #" + std::to_string(error.code()) + fault,
            "Mend the line, or restore the file."};
    }
    return std::nullopt;
}

}  // namespace

std::optional<BadField> first_nuclide_unlike_its_line(const Dataset& dataset, const Catalogue& catalogue) {
    for (const nuclide_record& nuclide : dataset.nuclides) {
        if (std::optional<BadField> bad = against_its_line(nuclide, catalogue)) {
            return bad;
        }
    }
    return std::nullopt;
}

std::optional<NuclideDataFault> first_factor_fault(const Catalogue& catalogue,
                                                   const std::string& input_text) {
    // The dataset's figures are its lines': what the factor database cannot serve is the data's fault.
    const formats::RunInput run = formats::read_run_input(formats::ReadFor::TALMEK, input_text);
    // Declared outside the try because the handlers need it: it still holds the nuclide at which
    // the loop stopped, and the lambda reads it by reference.
    int n = 0;
    const auto of_the_nuclide = [&](const std::string& finding) {
        const std::string name(run.nuclides.at(n).NUC_NAME.trimmed());
        return BadParameter{line_text(catalogue.index_of(name)) + ", " + name, box_lines(finding),
                            std::string(RESTORE)};
    };
    // Judged before, with every rule on DEFAULT.DAT.
    const formats::BlockCounts counts =
        formats::block_counts(formats::read_tabulator_parameters(run.NDIST(), run.is_population_run()));
    try {
        formats::FactorDatabase database;
        for (; n < run.NNUC(); ++n) {
            database.check_before_run(run, n, counts);
        }
    } catch (const formats::BlocksDoNotFit& bad) {
        // This fault carries its own place and keeps the default advice, to correct DEFAULT.DAT;
        // the other handlers advise restoring the nuclide data.
        return BadParameter{bad.place(), box_lines(bad.finding())};
    } catch (const formats::BadInput& bad) {
        return of_the_nuclide(bad.finding());
    } catch (const formats::Mismatch& mismatch) {
        // Joined into one text, because box_lines breaks it anew to the width of a box.
        std::string lines;
        for (const std::string& line : mismatch.lines()) {
            lines += line + " ";
        }
        return of_the_nuclide(lines);
    } catch (const records::Failure& failure) {
        // Its unit says nothing to the user.
        records::Place place = failure.place();
        place.unit = 0;
        return BadParameter{place.text(), box_lines(failure.detail()), std::string(RESTORE)};
    }
    return std::nullopt;
}

}  // namespace datasets
