// The six decay chains, which enter and leave the nuclide list as one block. Positions count from 0.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datasets/model/catalogue.h"
#include "datasets/model/dataset.h"

namespace datasets {

struct Chain {
    /// Members are numbered from 1, like the links that they become.
    struct Parent {
        int member;
        float ingrowth_factor;
    };
    struct Member {
        int index;              ///< in the catalogue
        std::string_view name;  ///< that the catalogue's line must bear
        std::vector<Parent> parents;
        int decays_as = NO_LINK;  ///< the member whose decay constant it has in the plume
    };

    std::string_view name;        ///< as it ends a sentence in the boxes
    std::vector<Member> members;  ///< the first is the start nuclide
};

std::span<const Chain> decay_chains();

int chain_length(const Chain& chain);

/// The chain whose start nuclide has this catalogue index, or null.
const Chain* chain_starting_with(int index);

bool chain_fits(const NuclideList& nuclides, const Chain& chain);

/// Appends the whole chain, which must fit. Throws CatalogueError, and has then added nothing.
void add_chain(Dataset& dataset, const Catalogue& catalogue, const Chain& chain);

/// Whether every head is followed by members and a tail, and no member or tail stands elsewhere.
bool chains_are_whole(const NuclideList& nuclides);

/// These three take the position of any member of a chain.
int chain_head_position(const NuclideList& nuclides, int position);
/// A chain that is none of ours, from a file made by hand, has a name and nothing else.
const Chain& chain_of_position(const NuclideList& nuclides, int position);
/// Removes the whole chain, and returns the position before it, or 0.
int delete_chain(NuclideList& nuclides, int position);

/// The radon run and the chains take their nuclides by catalogue index alone, so every line of the catalogue
/// that they take must bear the name that they expect, and that name stand on no other line. Throws
/// CatalogueError, naming the first line that breaks this.
void check_named_lines(const Catalogue& catalogue);

/// A nuclide of a dataset that is not what its source makes of it.
struct SourceFault {
    std::string field;  ///< such as "Ingrowth factor 1 of PA-234M", or a nuclide's name
    std::string fault;  ///< such as "is 3, but must be 29610, as in the Uranium chain."
};

/// The first nuclide of the list whose name is not that of its line of the catalogue where the radon run or a
/// chain takes that line, whose chain has other members than the chain table, or whose links and ingrowth
/// factors are not the chain table's (none outside a chain). No screen shows these, and a dataset file from
/// elsewhere may hold anything; a chain must be whole.
std::optional<SourceFault> first_fault_against_chains(const NuclideList& nuclides);

}  // namespace datasets
