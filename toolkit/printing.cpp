/*
 * Collects the bytes of the files in one string and sends it to the printer in a single call; a
 * file that cannot be added is left out and the rest go on.
 */
#include "toolkit/printing.h"

#include "toolkit/console.h"
#include "toolkit/error_boxes.h"
#include "toolkit/files.h"

namespace toolkit {

bool printer_not_ready() {
    return !console().printer_ready();
}

bool print_file(std::string_view name, FormFeed form_feed) {
    return print_files({std::string(name)}, form_feed);
}

bool print_files(Table<std::string> names, FormFeed form_feed) {
    std::string job;
    const std::string* first_in_job = nullptr;
    for (const std::string& name : names) {
        if (printer_not_ready()) {
            printer_error_box(name);
        } else if (const auto bytes = load_file(name).content) {
            job += *bytes;
            // Names the job if printing fails later. While it is null, nothing was read, and not
            // even a form feed is sent; an empty file that was read does count.
            first_in_job = first_in_job != nullptr ? first_in_job : &name;
        }
    }
    if (first_in_job == nullptr) {
        return false;
    }
    if (form_feed == FormFeed::yes) {
        job += '\f';
    }
    const bool printed = console().print(job);
    if (!printed) {
        printer_error_box(*first_in_job);
    }
    return printed;
}

}  // namespace toolkit
