#pragma once

namespace sequencer {

/// Shows the title for a second, or until a key. That key is used up; those behind it stay for KESTA.
void show_title_screen();

}  // namespace sequencer
