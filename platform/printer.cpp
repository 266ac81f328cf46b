/*
 * Searches the command path for `lp` afresh on each call, so that a job runs the program found at
 * that moment, with the bytes as its standard input.
 */
#include "platform/printer.h"

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "platform/process.h"

namespace platform {
namespace {

std::optional<std::string> find_lp() {
    std::istringstream directories(command_search_path());
    for (std::string directory; std::getline(directories, directory, ':');) {
        // An empty entry gives ./lp, in the current directory, as PATH has it; an absolute entry
        // replaces the dot.
        const std::filesystem::path program = std::filesystem::path(".") / directory / "lp";
        std::error_code ignored;
        if (is_regular_file(program, ignored) && ::access(program.c_str(), X_OK) == 0) {
            return program.string();
        }
    }
    return std::nullopt;
}

}  // namespace

bool printer_exists() {
    return find_lp().has_value();
}

bool print_job(std::string_view bytes, const std::function<void()>& on_input) {
    const std::optional<std::string> lp = find_lp();
    return lp &&
           run_child({.arguments = {*lp}, .input = bytes, .on_input = on_input}) == ChildResult::succeeded;
}

}  // namespace platform
