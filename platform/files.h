// Whole files by their DOS paths. Every failure is a FileError.
//
// A text is held in memory with LF alone. On disk it is written with CR LF, and read with CR LF or LF
// up to a closing Ctrl-Z.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_error.h"

namespace platform {

/// A file open for reading, for callers to whom a failed close is not a failed read.
class InputFile {
public:
    explicit InputFile(std::string_view name);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::string read_bytes();
    std::string read_text();
    void close();

private:
    std::string name_;
    int descriptor_;
};

/// What a replaced file must survive.
enum class Durability {
    power_failure,    ///< a user's work: on the disk before it takes the old file's place
    program_failure,  ///< what the next run makes anew: not worth the wait for the disk
};

/// What a replacement does with a symbolic link at the name.
enum class LinkUse {
    /// For a file that the user saves: the link is kept, and what it leads to replaced, as far as the write
    /// reach allows.
    follow,
    /// For a file that the suite makes anew on its own: the link gives way to a file of the suite's own. What
    /// the link leads to, a dataset perhaps, was never the suite's to rewrite.
    replace,
};

/// How far a replacement follows a symbolic link.
enum class WriteReach {
    /// The suite works in its root directory and never writes outside it. A link is followed into the root
    /// and into the directory that holds the name (which may itself be linked); a link that leads anywhere
    /// else, or to a device, is replaced as a link, and what it leads to stays as it was.
    root,
    /// For a program whose user names the file: links lead anywhere, and a device is written to.
    anywhere,
};

/// For the whole process; `root` unless a `main` says otherwise.
void set_write_reach(WriteReach reach);

/// A replacement writes the new file beside the old one first, as .NAME.PID for the process PID, and removes
/// it on any failure. A process that is killed cannot: the next replacement of that file removes what
/// processes that no longer run have left beside it, and this removes what they have left beside any file in
/// the root directory, DATASETS and OUTPUT. Not for a program that writes anywhere, which may start anywhere.
void remove_leftovers();

/// Whether anything has that name, readable or not.
bool exists(std::string_view name);

/// Whether the name is free, in a directory that may be written to. Nothing is created.
bool can_create(std::string_view name);

std::string read_file(std::string_view name);
std::string read_text_file(std::string_view name);

/// Creates or replaces the file. Whichever step fails, it is wholly old or wholly new.
void replace_file(std::string_view name, std::string_view bytes,
                  Durability durability = Durability::power_failure, LinkUse links = LinkUse::follow);
void replace_text_file(std::string_view name, std::string_view text,
                       Durability durability = Durability::power_failure);

/// For a text that the suite makes anew on its own, such as INPUT.DAT or RUNINFO, never for one that a user
/// saves: a link at the name is replaced, and the next run makes the file again if it is lost.
void replace_own_text_file(std::string_view name, std::string_view text);

void remove_file(std::string_view name);

/// Whether both names exist and lead to one file, through links too.
bool same_file(std::string_view a, std::string_view b);

}  // namespace platform
