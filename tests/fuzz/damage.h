// Damage to valid files. Arbitrary bytes would never get past the first record of a fixed-column file, so
// most damage puts an extreme number in the very columns of a number, and reaches the physics.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tests/fuzz/choices.h"
#include "tests/support/scratch_root.h"

namespace fuzz {

/// The field width of a file whose numbers stand between separators, not in fixed columns.
inline constexpr std::size_t FREE_FORM = 0;

/// A file that may be damaged. Named twice, it is damaged twice as often, or by two widths.
struct Victim {
    std::string name;
    std::size_t field_width = FREE_FORM;
};

/// A number as it could be typed or stand in a file, most often an extreme one.
std::string odd_number(Choices& choices);

/// Does a few kinds of damage, to one of the victims each.
void damage(const test_support::ScratchRoot& root, std::span<const Victim> victims, Choices& choices);

}  // namespace fuzz
