#include "tests/fuzz/batch_programs.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "formats/bad_input.h"
#include "formats/run_control.h"
#include "platform/ascii.h"
#include "platform/program.h"
#include "records/failure.h"
#include "tabulator/error_file.h"
#include "tests/fuzz/promise.h"
#include "transport/model/numerics.h"

// The programs' main functions, renamed by the build.
int default_main();
int TRAVEX_main();
int TALMEK_main();

/// The linker takes this in place of the real frame of `main`, which would not tell what it had caught.
int platform::run_program(std::string_view /*name*/, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& failure) {
        fuzz::check_failure(failure);
        return EXIT_FAILURE;
    }
}

namespace fuzz {
namespace {

using test_support::ScratchRoot;

template <typename... Kinds>
bool is_one_of(const std::exception& failure) {
    return (... || (dynamic_cast<const Kinds*>(&failure) != nullptr));
}

/// Whether NaN or infinity stands in `text` as a word of its own, in any of its spellings.
bool spells_no_number(const std::string& text) {
    const std::string capitals = " " + platform::to_upper(text) + " ";
    const auto is_letter = [&](std::size_t at) { return capitals[at] >= 'A' && capitals[at] <= 'Z'; };
    for (const std::string_view word : {"NAN", "INF", "INFINITY"}) {
        for (auto at = capitals.find(word); at != std::string::npos; at = capitals.find(word, at + 1)) {
            if (!is_letter(at - 1) && !is_letter(at + word.size())) {
                return true;
            }
        }
    }
    return false;
}

/// Of TRAVEX.TMP. A record as short as a nuclide's name may spell anything.
bool holds_negative_number(const std::string& text) {
    std::istringstream records(text);
    for (std::string record; std::getline(records, record);) {
        if (record.size() > sizeof("NUC_NAME\r") && record.find("-0.") != std::string::npos) {
            return true;
        }
    }
    return false;
}

/// A report repeats names and comments, whatever they spell.
bool texts_may_spell_no_number(const ScratchRoot& root) {
    return std::ranges::any_of(std::array{"INPUT.DAT", "DEFAULT.DAT", "SYNOP.TMP"}, [&](const char* name) {
        const std::string text = root.has(name) ? platform::to_upper(root.read(name)) : "";
        return text.find("NAN") != std::string::npos || spells_no_number(text);
    });
}

/// The files that the programs write for the user or for one another.
std::vector<std::string> results(const ScratchRoot& root) {
    std::vector<std::string> names;
    for (const std::string& report : root.names("OUTPUT")) {
        names.push_back("OUTPUT/" + report);
    }
    for (const char* name : {"TRAVEX.TMP", "SYNOP.TMP"}) {
        if (root.has(name)) {
            names.emplace_back(name);
        }
    }
    return names;
}

/// Every good run has a result with each of `words` in its name.
bool run(const ScratchRoot& root, int (*program)(), std::initializer_list<std::string_view> words) {
    root.make_directory("OUTPUT");
    root.write("RUNINFO", "-1\r\n");
    const bool is_excused = texts_may_spell_no_number(root);
    const std::vector<std::string> before = results(root);

    const bool succeeded = program() == EXIT_SUCCESS;

    const formats::RunStatus told = formats::parse_run_status(root.read("RUNINFO"));
    promise(told == (succeeded ? formats::RUN_STATUS_NEXT : formats::RUN_STATUS_END),
            "RUNINFO and the exit status disagree");
    std::vector<std::string> written = results(root);
    std::erase_if(written, [&](const std::string& name) { return std::ranges::count(before, name) > 0; });
    if (!succeeded) {
        promise(written.empty(), "a program that failed has left results");
        return false;
    }
    for (const std::string_view word : words) {
        promise(std::ranges::any_of(
                    written, [&](const std::string& name) { return name.find(word) != std::string::npos; }),
                "success without a result " + std::string(word));
    }
    for (const std::string& name : written) {
        promise(is_excused || !spells_no_number(root.read(name)), "NaN or infinity in " + name);
    }
    return true;
}

}  // namespace

std::filesystem::path copy_worked_case(const ScratchRoot& root, Choices& choices) {
    constexpr const char* CASES[] = {
        "individual-area-settling",        "individual-many-distances", "individual-radon-stack",
        "population-buoyant-chains",       "population-many-distances", "population-radon-six-areas",
        "population-stack-given-location",
    };
    std::filesystem::path folder = test_support::source_path("tests/cases") / choices.one_of(CASES);
    root.copy_from(folder / "input");
    return folder;
}

void check_failure(const std::exception& failure) {
    const std::string message = failure.what();
    promise(!message.empty(), "a failure without a message");
    if (const auto* of_records = dynamic_cast<const records::Failure*>(&failure)) {
        promise(of_records->kind() != records::FailureKind::layout, "a fault in a layout: " + message);
        // The last defence of the record writer. It cannot tell the user which input is to blame.
        promise(message.find(": the value is ") == std::string::npos,
                "a result that is no number: " + message);
    } else {
        promise(is_one_of<formats::BadInput, transport::ResultOutOfRange, tabulator::Mismatch>(failure),
                "a failure that nobody meant: " + message);
    }
}

bool run_default(const ScratchRoot& root) {
    std::filesystem::remove(root.path() / "SYNOP.TMP");
    return run(root, default_main, {"SYNOP.TMP"});
}

bool run_travex(const ScratchRoot& root) {
    const bool succeeded = run(root, TRAVEX_main, {"GEN", "WEA", "TRAVEX.TMP"});
    promise(!succeeded || !holds_negative_number(root.read("TRAVEX.TMP")), "a negative value in TRAVEX.TMP");
    return succeeded;
}

bool run_talmek(const ScratchRoot& root) {
    const bool succeeded = run(root, TALMEK_main, {"SUM", "SYN"});
    promise(succeeded || !root.read("ERROR.FIL").empty(), "TALMEK failed, and ERROR.FIL does not say why");
    return succeeded;
}

}  // namespace fuzz
