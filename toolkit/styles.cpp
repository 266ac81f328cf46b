/*
 * Turns print styles into colour attributes and writes text to the screen with them. The colours
 * are looked up in the shared `scheme` at each call, so a new scheme affects what is printed
 * afterwards, not what already stands there. `print_at` goes character by character because some
 * styles single out part of the text. Apart from the styles, the console holds one current text
 * attribute, which the two setters replace and `print_in_text_colors` uses.
 */
#include "toolkit/styles.h"

#include "toolkit/console.h"
#include "toolkit/text.h"
#include "toolkit/video.h"

namespace toolkit {
namespace {

// The top bit of a text-mode attribute, which can be added to a colour pair without changing its
// foreground.
constexpr Attribute BLINK = 0x80;

void write(int row, int column, std::string_view text, Attribute attribute) {
    // Rows and columns count from 1 in this interface but from 0 on the screen: row 1, column 1
    // becomes {0, 0}.
    console().screen().write({row - 1, column - 1}, text, attribute);
}

/// Whether the style singles out character `index` of the text.
bool is_marked(print_style style, std::string_view text, std::size_t index) {
    switch (style) {
        case print_style::first_marked: return index == 0;
        case print_style::second_marked: return index == 1;
        case print_style::key_help: {
            // The nearest bracket before the character decides whether it is inside a key name. In
            // "<Esc> Exit" the letters of "Esc" follow a "<" and are marked, while "Exit" follows
            // a ">" and is not. The brackets stay unmarked: the search leaves out the character
            // itself, and ">" is excluded by name.
            const std::size_t bracket = text.substr(0, index).find_last_of("<>");
            return bracket != std::string_view::npos && text[bracket] == '<' && text[index] != '>';
        }
        default: return false;
    }
}

}  // namespace

Attribute attribute_of(print_style style) {
    const Color screen = scheme.screen_background;
    const Color menu = scheme.menu_background;
    switch (style) {
        case print_style::title: return attribute_of(Color::yellow, screen);
        case print_style::backdrop: return attribute_of(Color::light_cyan, screen);
        case print_style::blinking: return attribute_of(Color::light_red, screen) | BLINK;
        case print_style::tag_mark: return attribute_of(Color::light_green, screen);
        case print_style::active:
        case print_style::box_highlight: return attribute_of(Color::yellow, menu);
        case print_style::menu_text:
        case print_style::box_text: return attribute_of(Color::white, menu);
        case print_style::disabled: return attribute_of(Color::dark_grey, menu);
        case print_style::field: return attribute_of(scheme.field_foreground, Color::black);
        case print_style::choice:
        case print_style::selection_bar: return attribute_of(Color::white, Color::black);
        case print_style::list_field: return attribute_of(Color::yellow, Color::black);
        case print_style::yellow_on_cyan: return attribute_of(Color::yellow, Color::cyan);
        case print_style::white_on_red:
        case print_style::alert_margin:
        case print_style::alert_text: return attribute_of(Color::white, Color::red);
        case print_style::alert_highlight: return attribute_of(Color::yellow, Color::red);
        // `plain` ends here, as do the styles that mark single characters: this is the colour of
        // their unmarked text.
        default: return attribute_of(Color::white, screen);
    }
}

void print_at(int row, int column, print_style style, std::string_view text) {
    // `none` leaves the screen as it is, blanks included.
    if (style == print_style::none) {
        return;
    }
    for (int index = 0; index < length_of(text); ++index) {
        // Marked characters take the title's colours, which have the screen background, as does
        // the rest of the text in those styles.
        const print_style shown = is_marked(style, text, index) ? print_style::title : style;
        write(row, column + index, text.substr(index, 1), attribute_of(shown));
    }
}

void print_at(int row, int column, print_style style, char character) {
    print_at(row, column, style, std::string_view(&character, 1));
}

// Takes the colours as given, whatever the scheme says.
void print_at_colors(int row, int column, Color foreground, Color background, std::string_view text) {
    write(row, column, text, attribute_of(foreground, background));
}

// A count of zero or less prints nothing.
void print_blanks(int row, int column, print_style style, int count) {
    for (int index = 0; index < count; ++index) {
        print_at(row, column + index, style, ' ');
    }
}

void set_screen_text_colors() {
    console().text_attribute = attribute_of(print_style::plain);
}

void set_field_text_colors() {
    console().text_attribute = attribute_of(print_style::field);
}

// Unlike `print_at`, this moves the cursor, to the column behind the text, as if the text had been
// typed: 5 characters from column 10 leave it in column 15.
void print_in_text_colors(int row, int column, std::string_view text) {
    write(row, column, text, console().text_attribute);
    place_cursor(row, column + length_of(text));
}

}  // namespace toolkit
