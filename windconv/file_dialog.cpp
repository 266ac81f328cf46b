/*
 * Leads the user through two questions, the STAR file and then the wind file, repeating each until
 * the answer is usable or the user leaves with Esc at a complaint. The input is opened during its
 * own question and stays open, so the file handed on is the one that was checked. Its name is
 * needed again in the second question, to refuse writing over it. An empty optional means a blank
 * line when it comes from reading a name, but leaving when it comes from a whole question.
 */
#include "windconv/file_dialog.h"

#include <utility>

#include "platform/ascii.h"
#include "platform/files.h"
#include "windconv/star_file.h"

namespace windconv {
namespace {

using platform::Position;

/// Eight characters, a dot and three more.
constexpr std::size_t MAX_NAME_LENGTH = 12;

// Row and column. The prompt for this field runs from column 1 to 50; the blank that read_field
// writes at 50 leaves the cursor at 50 + 1 + 1 = 52.
constexpr Position INPUT_FIELD{10, 52};
constexpr Position OUTPUT_FIELD{12, 38};
constexpr Position ANSWER_FIELD{15, 56};

/// A message about a name, with the request for a key on the row below it.
struct Complaint {
    std::string_view text;
    Position position;
    int request_column;
};

constexpr std::string_view TOO_LONG = "FILE NAME CANNOT BE GREATER THAN 12 CHARACTERS ";
constexpr int OUTPUT_MESSAGE_ROW = 14;

constexpr Complaint INPUT_TOO_LONG{TOO_LONG, {12, 10}, 13};
constexpr Complaint INPUT_MISSING{"ERROR INPUT FILE DOES NOT EXIST ... ", {12, 20}, 23};
constexpr Complaint OUTPUT_TOO_LONG{TOO_LONG, {OUTPUT_MESSAGE_ROW, 10}, 15};
constexpr Complaint OUTPUT_IS_INPUT{"OUTPUT FILE CANNOT BE THE INPUT FILE ", {OUTPUT_MESSAGE_ROW, 10}, 15};

/// Tells whether the user goes on.
bool complain(Display& display, const Complaint& complaint) {
    display.BELL();
    display.PUTSTR(complaint.text, complaint.position, ALARM);
    return display.WAIT("PRESS ANY KEY TO CONTINUE ", {complaint.position.row + 1, complaint.request_column});
}

// width is only what is drawn. read_line takes more, which is how a name that is too long can be
// noticed.
std::string read_field(Display& display, Position field, std::size_t width) {
    display.PUTSTR(std::string(width, ' '), field, INVERSE);
    // This blank puts the cursor into the field. It also takes the last character off the prompt.
    display.PUTSTR(" ", {field.row, field.column - 2}, PLAIN);
    return display.read_line();
}

/// The length without the blanks at the end.
std::size_t LENSTR(std::string_view text) {
    return platform::without_trailing_blanks(text).size();
}

struct TypedName {
    std::string name;  ///< without the blanks around it
    bool too_long;     ///< blanks in front count
};

/// Nothing, after the bell, for a blank line.
std::optional<TypedName> read_name(Display& display, Position field) {
    // One character more than a name may have tells that it is too long.
    const std::string line = read_field(display, field, MAX_NAME_LENGTH).substr(0, MAX_NAME_LENGTH + 1);
    const std::size_t length = LENSTR(line);
    if (length == 0) {
        display.BELL();
        return std::nullopt;
    }
    // Sure to find a character, since length is not 0. For two blanks and "A.WND", length is 7 and
    // first is 2, which leaves the 5 characters of the name.
    const std::size_t first = line.find_first_not_of(' ');
    return TypedName{line.substr(first, length - first), length > MAX_NAME_LENGTH};
}

void draw_input_prompt(Display& display) {
    display.CLRSCR();
    display.write_message("             THIS PROGRAM CONVERTS STAR FORMAT WIND DATA ");
    display.write_message("                          TO TRAVEX-ZEB FORMAT ");
    display.write_message("");
    display.PUTSTR("FILE WHICH CONTAINS THE WIND DATA TO BE CONVERTED:", {10, 1}, PLAIN);
    display.PUTSTR(" <CNTRL> BREAK ", {24, 26}, INVERSE);
    display.PUTSTR(" TO ABORT", {24, 42}, PLAIN);
}

void draw_output_prompt(Display& display) {
    // What the last attempt has left.
    display.erase(OUTPUT_FIELD);
    // These two rows hold a complaint, or the overwrite question with its answer. Clearing rows
    // instead of the screen keeps the input name in view.
    display.erase({OUTPUT_MESSAGE_ROW, 0});
    display.erase({OUTPUT_MESSAGE_ROW + 1, 0});

    display.PUTSTR("FILE TO CONTAIN THE TRAVEX FORMATTED WIND DATA", {11, 1}, PLAIN);
    display.PUTSTR("PREFERABLY WITH THE EXTENSION  .WND:", {12, 1}, PLAIN);
}

std::optional<records::Reader> try_to_open(std::string_view name) {
    try {
        return records::Reader(STAR_UNIT, name);
    } catch (const records::Failure&) {
        // Any failure of the record library counts as a missing file for the caller, whatever its
        // cause.
        return std::nullopt;
    }
}

bool user_agrees_to_overwrite(Display& display) {
    display.BELL();
    display.PUTSTR("ERROR OUTPUT FILE ALREADY EXISTS  ", {OUTPUT_MESSAGE_ROW, 20}, ALARM);
    display.PUTSTR("DO YOU WANT TO OVERWRITE IT ? (Y/N): ", {OUTPUT_MESSAGE_ROW + 1, 18}, PLAIN);
    // Only an answer that begins with Y or y agrees. An empty line, or a blank before the Y, means
    // no and leads back to the question for a name.
    return platform::to_upper(read_field(display, ANSWER_FIELD, 1)).starts_with('Y');
}

std::optional<records::Reader> ask_for_input(Display& display) {
    for (;;) {
        draw_input_prompt(display);
        const std::optional<TypedName> typed = read_name(display, INPUT_FIELD);
        if (!typed) {
            continue;
        }
        // A name that is too long is not tried at all, so it gets its own message even if such a
        // file exists.
        if (auto file = typed->too_long ? std::nullopt : try_to_open(typed->name)) {
            return file;
        }
        if (!complain(display, typed->too_long ? INPUT_TOO_LONG : INPUT_MISSING)) {
            return std::nullopt;
        }
    }
}

std::optional<std::string> ask_for_output(Display& display, std::string_view input_name) {
    for (;;) {
        draw_output_prompt(display);
        const std::optional<TypedName> typed = read_name(display, OUTPUT_FIELD);
        if (!typed) {
            continue;
        }
        // Compared before can_create because the input exists: otherwise the user would be offered
        // to overwrite the file being read.
        if (typed->too_long || platform::same_file(typed->name, input_name)) {
            if (!complain(display, typed->too_long ? OUTPUT_TOO_LONG : OUTPUT_IS_INPUT)) {
                return std::nullopt;
            }
        } else if (platform::can_create(typed->name) || user_agrees_to_overwrite(display)) {
            // A new name gets here without a further question; a refusal to overwrite goes round
            // the loop again.
            return typed->name;
        }
    }
}

}  // namespace

std::optional<ChosenFiles> GETFILES(Display& display) {
    std::optional<records::Reader> input = ask_for_input(display);
    if (!input) {
        return std::nullopt;
    }
    std::optional<std::string> output = ask_for_output(display, input->place().file);
    if (!output) {
        return std::nullopt;
    }
    // Also puts the cursor in the top left corner, where the progress lines of the conversion then
    // begin.
    display.CLRSCR();
    return ChosenFiles{std::move(*input), std::move(*output)};
}

}  // namespace windconv
