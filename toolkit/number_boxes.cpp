/*
 * Tells the user why a typed number was refused, by handing fixed tables of lines to
 * `keypress_message`. The functions for invalid syntax look at the key that closed the first box
 * and follow F1 with a second box; the one for the range has a single box.
 */
#include "toolkit/number_boxes.h"

#include "toolkit/message_boxes.h"

namespace toolkit {
namespace {

constexpr print_style HIGHLIGHT = print_style::box_highlight;

// In these tables an empty entry is a blank row; the ones at both ends keep the text off the
// frame.
constexpr message_line INVALID_REAL[] = {
    {}, {"The current field contains an invalid", HIGHLIGHT}, {"floating point number.", HIGHLIGHT},
    {}, {"Press <F1> to display the syntax for floating"},    {"point numbers, any other key to re-enter..."},
    {},
};

constexpr message_line REAL_SYNTAX[] = {
    {},
    {"For an IBM-PC, the syntax for a"},
    {"floating point number is:"},
    {},
    {"[sign]<integer_part><decimal_point><fraction_part>", HIGHLIGHT},
    {},
    {"Both <integer_part> and <fraction_part> are"},
    {"sequences of digits.  Either, but not"},
    {"both, may be omitted."},
    {},
    {"If the number is entered in exponential notation,"},
    {"the syntax is the same as above, followed by:"},
    {},
    {"<'E' or 'e'>[sign]<exponent>", HIGHLIGHT},
    {},
    {"Press a key to re-enter the number..."},
    {},
};

// The limits shown are those of normalised single-precision numbers, without regard to sign.
constexpr message_line REAL_OUT_OF_RANGE[] = {
    {},
    {"The current field contains a floating", HIGHLIGHT},
    {"point number that is out of range.", HIGHLIGHT},
    {},
    {"For an IBM-PC, the range for a"},
    {"floating point number is:"},
    {},
    {"1.18e-38 to 3.40e+38", HIGHLIGHT},
    {},
    {"Press any key to re-enter..."},
    {},
};

constexpr message_line INVALID_INTEGER[] = {
    {},
    {"The current field contains an invalid integer.", HIGHLIGHT},
    {},
    {"Press <F1> to display the syntax for integers,"},
    {"any other key to re-enter..."},
    {},
};

constexpr message_line INTEGER_SYNTAX[] = {
    {},
    {"For an IBM-PC, the syntax for"},
    {"an integer is:"},
    {},
    {"<sign>[digits]", HIGHLIGHT},
    {},
    {"<sign> is optional, and may be omitted."},
    {},
    {"Press a key to re-enter the number..."},
    {},
};

}  // namespace

void invalid_real_box() {
    beep();
    // The first box is gone from the screen by the time its key is compared. If it did not fit,
    // the result is empty, which is unequal to F1, and no syntax box follows.
    if (keypress_message(INVALID_REAL, {.top = 6, .left = 14}) == key::F1) {
        // At 17 lines this is the tallest of the tables, and its box starts higher than the
        // others.
        keypress_message(REAL_SYNTAX, {.top = 3, .left = 11});
    }
}

void invalid_integer_box() {
    beep();
    if (keypress_message(INVALID_INTEGER, {.top = 6, .left = 14}) == key::F1) {
        keypress_message(INTEGER_SYNTAX, {.top = 6, .left = 16});
    }
}

void real_out_of_range_box() {
    beep();
    // The range already stands in this box, so the key that closes it does not matter.
    keypress_message(REAL_OUT_OF_RANGE, {.top = 6, .left = 17});
}

}  // namespace toolkit
