// The SELECT COLORS screen, on which the user changes, loads, saves and resets the colour scheme.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/keyboard.h"
#include "toolkit/table.h"

namespace toolkit {

/// Runs until Esc, and gives that key. The caller draws its own screen again.
Key select_colors_screen();

/// Steps `value` through the list, round its end and past `other`. One that is not in the list becomes
/// the first usable entry.
void next_color(Color& value, Color other, Table<Color> list);

/// Boxes that stay for a moment.
void show_loading_colors();
void show_saving_colors();
void show_resetting_colors();

}  // namespace toolkit
