/*
 * Draws the opening screen and turns the index picked in its menu into an OptionCode.
 */
#include "datasets/screens/main_menu.h"

#include "toolkit/menus.h"

namespace datasets {
namespace {

using toolkit::print_style;

/// In the order of OptionCode.
constexpr toolkit::menu_item ENTRIES[] = {
    {"Modify dataset"}, {"Create dataset"}, {"Delete file(s)"}, {"Execute"},
    {"Print results"},  {"Select colors"},  {"Quit"},
};

void write_centered(int row, print_style style, std::string_view text) {
    toolkit::write_centered_on_line(row, 1, style, text);
}

}  // namespace

std::optional<formats::OptionCode> main_menu(formats::OptionCode current) {
    toolkit::clear_screen();
    write_centered(3, print_style::title, "KESTA-PC Version 1.0");
    write_centered(5, print_style::title, "MAIN MENU");
    write_centered(22, print_style::plain, "KESTA Assessment Suite");
    write_centered(23, print_style::plain, "Dose and risk from airborne releases of radionuclides");
    write_centered(24, print_style::plain, "See README.md for help");
    // The code doubles as the menu index: `current` goes in as the start entry, and the index
    // chosen is cast straight back. An entry moved in ENTRIES but not in the enum would start
    // another action than the one its text shows.
    const std::optional<int> chosen = toolkit::point_menu(
        ENTRIES, {.top = 8, .left = 26, .frame_kind = toolkit::FrameKind::none}, static_cast<int>(current));
    return chosen ? std::optional(static_cast<formats::OptionCode>(*chosen)) : std::nullopt;
}

}  // namespace datasets
