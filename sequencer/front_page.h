// SYNOP.TMP, the text of the synopsis's front page. TALMEK drops its first line and puts the dose in
// place of the 31st.
#pragma once

#include <string>

#include "formats/run_input.h"

namespace sequencer {

/// `parameters` is the text of DEFAULT.DAT. The lines before its first group close the page, so that
/// every synopsis says what data it rests on. Throws records::Failure.
void write_front_page(const formats::RunInput& run, const std::string& parameters);

}  // namespace sequencer
