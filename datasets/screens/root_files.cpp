#include "datasets/screens/root_files.h"

#include "datasets/screens/dataset_directory.h"
#include "datasets/screens/in_directory.h"
#include "datasets/storage/file_names.h"
#include "datasets/storage/nuclide_dump.h"
#include "datasets/storage/prefix_list.h"
#include "platform/files.h"
#include "toolkit/error_boxes.h"
#include "toolkit/files.h"

namespace datasets {
namespace {

/// For files that are made anew all the time.
bool write_derived_file(std::string_view name, std::string_view text) {
    return toolkit::guard_files([&] { platform::replace_own_text_file(name, text); });
}

/// A dataset file that cannot be read, after its box, or that holds no name, is left out, so that one damaged
/// file does not cost the list the others.
std::string prefixes_text() {
    PrefixList list;
    for (const std::string& file : list_dataset_files()) {
        const std::optional<std::string> name =
            read_dataset_name(toolkit::load_text_file(file).content.value_or(""));
        if (name) {
            list.add(*name, file);
        }
    }
    return list.table() + list.total();
}

}  // namespace

std::optional<Root> read_root_dir() {
    const std::optional<std::string> text = toolkit::load_text_file(ROOT_FILE).content;
    if (!text) {
        return std::nullopt;
    }
    const std::vector<std::string_view> words = split_words(*text);
    if (words.empty()) {
        toolkit::file_read_error_box(ROOT_FILE);
        return std::nullopt;
    }
    return Root(words.front());
}

void set_run_status(formats::RunStatus run_status) {
    toolkit::guard_files([&] { formats::write_run_status(run_status); });
}

bool write_nuclide_dump(const NuclideList& nuclides) {
    try {
        // Better no dump than that of another run, and not even a write protection keeps one.
        platform::remove_file(DUMP_FILE);
    } catch (const platform::FileError&) {
        // There is none, or writing will tell what is wrong.
    }
    return write_derived_file(DUMP_FILE, nuclide_dump_text(nuclides));
}

void write_prefixes_file(const Root& root) {
    if (const std::optional<std::string> text = look_in(root, Directory::datasets, prefixes_text)) {
        write_derived_file(PREFIXES_FILE, *text);
    }
}

}  // namespace datasets
