// Input files that contradict each other, such as a record of one nuclide where another's was wanted.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace formats {

/// The lines are the message as TALMEK lays it out in ERROR.FIL; `what` joins them and spells every byte
/// that is not printable, a NUL in a name that was read among them, which would end it.
class Mismatch : public std::runtime_error {
public:
    explicit Mismatch(std::vector<std::string> lines);

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace formats
