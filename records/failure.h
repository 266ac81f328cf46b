#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/file_error.h"

namespace records {

enum class FailureKind { open, read, write, close, end_of_file, conversion, namelist, layout };

/// Where in which file a transfer stands. Records and columns count from 1; 0 is none in particular.
struct Place {
    int unit = 0;
    std::string file;
    int record = 0;
    std::size_t first_column = 0;
    std::size_t last_column = 0;

    /// This place, narrowed to the `width` columns that follow the first `skipped`.
    Place columns(std::size_t skipped, std::size_t width) const;

    /// As messages name it, leaving out what is none: "INPUT.DAT, record 2, columns 31-42". A first column
    /// without a last is a single one, such as the byte at fault in a text: "INPUT.DAT, record 2, column 31".
    std::string text() const;
};

/// A failed open, read or write. Its text is one harmless line with the kind, the place and the detail.
class Failure : public std::runtime_error {
public:
    Failure(FailureKind kind, const Place& place, std::string_view detail);
    Failure(int unit, const platform::FileError& cause);

    FailureKind kind() const { return kind_; }
    /// For a message that names the place on a line of its own.
    const Place& place() const { return place_; }
    /// What the text says after the place, such as "\"  x\" is not a number".
    const std::string& detail() const { return detail_; }

private:
    FailureKind kind_;
    Place place_;
    std::string detail_;
};

/// Does something to the file of `unit`, turning a FileError into that unit's Failure.
template <typename Action>
auto on_unit(int unit, Action action) {
    try {
        return action();
    } catch (const platform::FileError& error) {
        throw Failure(unit, error);
    }
}

}  // namespace records
