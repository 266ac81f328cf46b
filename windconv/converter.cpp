/*
 * Runs a conversion from start to end: file dialog, reading, statistics, writing, exit status. The
 * open STAR file passes from the dialog to the reader, and its statistics to the writer. Reading
 * and writing each announce themselves first, so an error message lands below the step that
 * failed.
 */
#include "windconv/converter.h"

#include <cstdlib>
#include <stdexcept>

#include "formats/wind_file.h"
#include "platform/ascii.h"
#include "records/writer.h"
#include "windconv/display.h"
#include "windconv/file_dialog.h"
#include "windconv/statistics.h"

namespace windconv {
namespace {

using namespace records::literals;

void announce(Display& display, std::string_view text) {
    display.write_message("");
    display.write_message(text);
    display.write_message("");
}

formats::WindStatistics<double> GETDAT(Display& display, records::Reader& star_file) {
    announce(display, "  *** READING STAR FORMAT WIND DATA *** ");
    const StarData star = read_star_file(star_file);
    // Fewer classes are accepted with a warning: 96 records, at 16 a class, give 6. Being below
    // seven, the number fits I1.
    if (star.NCLASS() < formats::NUM_STABILITY_CLASSES) {
        const records::Layout& warning =
            "(1X,'... WARNING ... STAR DATA CONTAIN ONLY ',I1,' CLASSES.')"_layout;
        display.write_message(records::format_records(warning, star.NCLASS()).front());
        announce(display, "  *** ALL DATA HAS BEEN READ *** ");
    }
    return wind_statistics(star);
}

void FILOUT(Display& display, std::string_view name, const formats::WindStatistics<double>& wind) {
    announce(display, " WRITING TRAVEX FORMAT WIND DATA ");
    formats::write_wind_file(name, wind);
}

}  // namespace

int HORVIK(platform::Console& console) {
    Display display(console);
    std::optional<ChosenFiles> files = GETFILES(display);
    if (!files) {
        return EXIT_SUCCESS;
    }
    try {
        const auto wind = GETDAT(display, files->star_file);
        // Runs only once the statistics are complete, so a STAR file that cannot be read leaves an
        // existing wind file as it was.
        FILOUT(display, files->wind_file_name, wind);
    } catch (const std::runtime_error& error) {
        // A failed console cannot show a message about itself, so that error goes on to the
        // caller. The others pass through printable, since a message may quote bytes of the STAR
        // file, such as a label with a control character.
        if (dynamic_cast<const platform::ConsoleError*>(&error) != nullptr) {
            throw;
        }
        // The record library's error stop: one more message, below those that the failed step has written.
        display.write_message("HORVIK: " + platform::printable(error.what()));
        return EXIT_FAILURE;
    }
    display.write_message(" *** ALL DONE *** ");
    return EXIT_SUCCESS;
}

}  // namespace windconv
