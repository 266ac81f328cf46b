// Record layouts in edit-descriptor notation, such as (A8,T20,A1,1P,4E10.3).
//
//   Iw  Fw.d  Ew.d  Aw  A  Lw   fields, each of which takes one item
//   0P  1P                      the scale factor of the F and E fields that follow
//   nX  Tc  /                   n columns to the right, to column c, to the next record
//   'text'                      a literal text; two apostrophes stand for one
//   n(...)  nE10.3              a group or a field, n times
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace records {

enum class Edit { integer, fixed, exponent, text, logical, scale, skip, tab, next_record, literal };

struct Descriptor {
    Edit edit;
    int number = 0;    ///< the w, k, n or c of the notation; 0 for A alone
    int decimals = 0;  ///< the d of F and E
    std::string literal;

    bool takes_item() const { return edit <= Edit::logical; }
};

class Layout {
public:
    /// Throws Failure when `notation` is not a layout. For a fixed text write "(A8)"_layout instead.
    explicit Layout(std::string_view notation);

    const std::string& notation() const { return notation_; }
    /// In order, with every repeat count spelled out.
    const std::vector<Descriptor>& descriptors() const { return descriptors_; }
    /// Where a new record resumes when items are left at the end: at the last outermost group.
    std::size_t reuse_from() const { return reuse_from_; }

private:
    std::string notation_;
    std::vector<Descriptor> descriptors_;
    std::size_t reuse_from_ = 0;
};

inline namespace literals {

template <std::size_t N>
struct Notation {
    constexpr Notation(const char (&text)[N]) { std::copy_n(text, N, characters); }
    char characters[N]{};
};

/// A layout that is parsed once, at its first use.
template <Notation notation>
const Layout& operator""_layout() {
    static const Layout layout(notation.characters);
    return layout;
}

}  // namespace literals
}  // namespace records
