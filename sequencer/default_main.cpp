// default, the first program of a run. TALMEK needs SYNOP.TMP and deletes it, so each run makes its own.
#include "formats/file_names.h"
#include "formats/run_control.h"
#include "platform/files.h"
#include "records/batch_program.h"
#include "sequencer/front_page.h"

int main() {
    return records::run_batch_program("default", [] {
        const formats::RunInput run = formats::read_run_input(formats::ReadFor::TALMEK);
        sequencer::write_front_page(run, platform::read_text_file(formats::DEFAULT_FILE));
        formats::write_run_status(formats::RUN_STATUS_NEXT);
    });
}
