// A fuzzer's input, taken as a row of choices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

namespace fuzz {

class Choices {
public:
    explicit Choices(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool used_up() const { return bytes_.empty(); }

    /// 0 once the input is used up.
    std::uint8_t byte() {
        if (used_up()) {
            return 0;
        }
        const std::uint8_t first = bytes_.front();
        bytes_ = bytes_.subspan(1);
        return first;
    }

    /// One of 0 to `count` - 1, for up to 256 things.
    std::size_t below(std::size_t count) { return byte() % count; }

    /// The same for any number of things, to within a 65,536th of them.
    std::size_t place_among(std::size_t count) {
        const std::size_t high = byte();
        return (high * 256 + byte()) * count / 65536;
    }

    template <typename Things>
    const auto& one_of(const Things& things) {
        return things[below(std::size(things))];
    }

private:
    std::span<const std::uint8_t> bytes_;
};

/// What a target does with one input. Each file in targets/ defines it.
void try_input(Choices& choices);

}  // namespace fuzz
