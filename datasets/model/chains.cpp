/*
 * Puts decay chains into a dataset's nuclide list, removes them, and checks that a list and the
 * catalogue agree with them. The tables behind decay_chains are the common source: add_chain takes
 * a chain's members from the catalogue and set_links turns the table's member numbers into
 * positions in the list, while first_fault_against_chains works out the same links again and
 * compares. named_lines gathers the nuclides taken by index alone, for the checks in both
 * directions between index and name. The functions that look up a chain by position rely on the
 * list being whole, as chains_are_whole tests it.
 */
#include "datasets/model/chains.h"

#include <algorithm>
#include <utility>

#include "datasets/model/nuclide_list.h"
#include "formats/bad_input.h"
#include "formats/intermediate_file.h"

namespace datasets {
namespace {

// Parents are given by member number, not by catalogue index: {2, 29610} on PA-234M points to the
// second row, TH-234. The rows must therefore keep their order, and a row put in between would
// shift the numbers after it.
std::vector<Chain::Member> uranium_members() {
    return {
        {238, "U-238"},                                                       // 1
        {228, "TH-234"},                                                      // 2
        {131, "PA-234M", {{2, 29610}}},                                       // 3
        {234, "U-234"},                                                       // 4
        {225, "TH-230"},                                                      // 5
        {167, "RA-226", {{5, 0.0149F}}},                                      // 6
        {182, "RN-222"},                                                      // 7
        {152, "PO-218"},                                                      // 8
        {137, "PB-214", {{5, 6915}, {6, 463500}, {8, 0.1138F}}},              // 9
        {27, "BI-214", {{5, 9313}, {6, 624000}, {8, 0.1532F}, {9, 1.347F}}},  // 10
        {149, "PO-214"},                                                      // 11
        {134, "PB-210"},                                                      // 12
        {23, "BI-210"},                                                       // 13
        {145, "PO-210", {{12, 35.6F}, {13, 0.03621F}}},                       // 14
    };
}

// The last number of some rows is decays_as: AC-228 names member 2, RA-228, and the last four rows
// name member 5, RA-224.
std::vector<Chain::Member> thorium_members() {
    return {
        {227, "TH-232"},                                                 // 1
        {168, "RA-228", {{1, 5.08F}}},                                   // 2
        {2, "AC-228", {{1, 35800}, {2, 7050}}, 2},                       // 3
        {223, "TH-228", {{1, 13}, {2, 2.58F}}},                          // 4
        {165, "RA-224", {{1, 2340}, {2, 466}, {4, 181}}},                // 5
        {181, "RN-220", {{1, 1.33E7F}, {2, 2.65E6F}, {4, 1.03E6F}}},     // 6
        {151, "PO-216", {{1, 4.94E9F}, {2, 9.83E8F}, {4, 3.81E8F}}, 5},  // 7
        {136, "PB-212", {{1, 19300}, {2, 3850}, {4, 1490}}, 5},          // 8
        {25, "BI-212", {{1, 204000}, {2, 40600}, {4, 15700}}, 5},        // 9
        {230, "TL-208", {{1, 1440000}, {2, 288000}, {4, 112000}}, 5},    // 10
    };
}

ChainRole role_of(int member, int length) {
    if (member == 0) {
        return ChainRole::CHAIN_HEAD;
    }
    return member == length - 1 ? ChainRole::CHAIN_TAIL : ChainRole::CHAIN_MEMBER;
}

/// `before` nuclides stand in the list before the chain's head.
void set_links(nuclide_record& nuclide, const Chain::Member& member, int before) {
    // Links count from 1 over the whole list. With 3 nuclides before the head, PA-234M, whose
    // parent is member 2, gets link 3 + 2 = 5.
    for (std::size_t n = 0; n < member.parents.size(); ++n) {
        nuclide.i.at(n) = before + member.parents[n].member;
        nuclide.f.at(n) = member.parents[n].ingrowth_factor;
    }
    // Nothing is cleared here: places without a parent, and this link when the member names none,
    // keep what the record held.
    if (member.decays_as != NO_LINK) {
        nuclide.ian = before + member.decays_as;
    }
}

/// A line of the catalogue that is taken by its index alone, and who takes it.
struct NamedLine {
    int index;
    std::string_view name;
    std::string user;  ///< such as "the radon run"
};

/// Such as "the Uranium chain".
std::string user_of(const Chain& chain) {
    std::string_view name = chain.name;
    if (name.ends_with('.')) {
        name.remove_suffix(1);
    }
    return "the " + std::string(name);
}

const std::vector<NamedLine>& named_lines() {
    // Built once, on the first call, and not changed afterwards, so the pointers that line_at and
    // line_named return stay valid.
    static const std::vector<NamedLine> LINES = [] {
        std::vector<NamedLine> lines = {{RADON_222_INDEX, formats::RADON.trimmed(), "the radon run"}};
        for (const Chain& chain : decay_chains()) {
            for (const Chain::Member& member : chain.members) {
                // A nuclide may enter twice: PB-210 is in the Lead and the Uranium chain. Both
                // entries have the same index and name, and a search finds the earlier one, so
                // messages about it speak of the Lead chain.
                lines.push_back({member.index, member.name, user_of(chain)});
            }
        }
        return lines;
    }();
    return LINES;
}

const NamedLine* line_at(int index) {
    const auto found = std::ranges::find(named_lines(), index, &NamedLine::index);
    return found == named_lines().end() ? nullptr : &*found;
}

const NamedLine* line_named(std::string_view name) {
    const auto found = std::ranges::find(named_lines(), name, &NamedLine::name);
    return found == named_lines().end() ? nullptr : &*found;
}

/// Of POINTER.DAT, from 1.
std::string line_number(int index) {
    return std::to_string(index + 1);
}

std::string stands_where(const NamedLine& line) {
    return "stands where " + line.user + " needs " + std::string(line.name) + ".";
}

/// Whether the nuclide is the catalogue's nuclide of its name, where the radon run or a chain takes that.
std::optional<SourceFault> first_fault_of_line(const nuclide_record& nuclide) {
    const std::string name = nuclide.nucname.trimmed();
    const std::string is_from = "is from line " + line_number(nuclide.index) + " of POINTER.DAT, ";
    if (const NamedLine* here = line_at(nuclide.index); here != nullptr && name != here->name) {
        return SourceFault{name, is_from + "the line of " + std::string(here->name) + "."};
    }
    if (const NamedLine* named = line_named(name); named != nullptr && nuclide.index != named->index) {
        return SourceFault{name, is_from + "not from line " + line_number(named->index) + "."};
    }
    return std::nullopt;
}

/// `expected` holds the links and factors of the nuclide's source, which `source` ends the sentence with.
std::optional<SourceFault> first_fault_of_links(const nuclide_record& nuclide, const nuclide_record& expected,
                                                std::string_view source) {
    const std::string of = " of " + nuclide.nucname.trimmed();
    const auto differs = [&](const std::string& field, const std::string& is, const std::string& must) {
        return SourceFault{field + of, "is " + is + ", but must be " + must + std::string(source) + "."};
    };
    for (std::size_t n = 0; n < nuclide.i.size(); ++n) {
        const std::string number = std::to_string(n + 1);
        if (nuclide.i[n] != expected.i[n]) {
            return differs("Parent link " + number, std::to_string(nuclide.i[n]),
                           std::to_string(expected.i[n]));
        }
        // As the dataset file keeps them.
        if (exponent_form(nuclide.f[n]) != exponent_form(expected.f[n])) {
            return differs("Ingrowth factor " + number, formats::number_text(nuclide.f[n]),
                           formats::number_text(expected.f[n]));
        }
    }
    if (nuclide.ian != expected.ian) {
        return differs("Decay link", std::to_string(nuclide.ian), std::to_string(expected.ian));
    }
    return std::nullopt;
}

/// Of the chain whose head or member stands at `position`; the last position for a chain cut short.
int chain_tail_position(const NuclideList& nuclides, int position) {
    while (position + 1 < count_of(nuclides) && nuclides[position].chaininfo != ChainRole::CHAIN_TAIL) {
        ++position;
    }
    return position;
}

/// The chain whose head stands at `head`.
std::optional<SourceFault> first_fault_of_chain(const NuclideList& nuclides, int head) {
    const std::string head_name = nuclides[head].nucname.trimmed();
    const Chain* chain = chain_starting_with(nuclides[head].index);
    if (chain == nullptr) {
        return SourceFault{head_name, "heads a decay chain, but no chain begins with it."};
    }
    const std::string user = user_of(*chain);
    const int length = chain_tail_position(nuclides, head) - head + 1;
    // Must come before the loop, which uses the same number for the list and for chain->members.
    if (length != chain_length(*chain)) {
        return SourceFault{head_name, "heads " + std::to_string(length) + " nuclides, but " + user + " has " +
                                          std::to_string(chain_length(*chain)) + "."};
    }
    for (int m = 0; m < length; ++m) {
        const nuclide_record& nuclide = nuclides[head + m];
        const Chain::Member& member = chain->members[m];
        if (nuclide.index != member.index) {
            return SourceFault{nuclide.nucname.trimmed(), stands_where({member.index, member.name, user})};
        }
        // A fresh record for each member, as set_links would leave earlier links in place. Since
        // positions count from 0, `head` is also the number of nuclides before the chain.
        nuclide_record expected;
        set_links(expected, member, head);
        if (std::optional<SourceFault> fault = first_fault_of_links(nuclide, expected, ", as in " + user)) {
            return fault;
        }
    }
    return std::nullopt;
}

}  // namespace

std::span<const Chain> decay_chains() {
    // Lives until the program ends, so that pointers and references to its chains may be kept. It
    // is filled on the first call.
    static const std::array<Chain, 6> CHAINS = {{
        {"Cesium chain.", {{59, "CS-137"}, {16, "BA-137M", {{1, 3209000}}}}},
        {"Barium chain.", {{18, "BA-140"}, {102, "LA-140", {{1, 7.63F}}}}},
        {"Molybdenum chain.", {{108, "MO-99"}, {210, "TC-99M", {{1, 11.16F}}}}},
        {"Lead chain.", {{134, "PB-210"}, {145, "PO-210", {{1, 35.6F}}}}},
        {"Uranium chain.", uranium_members()},
        {"Thorium chain.", thorium_members()},
    }};
    return CHAINS;
}

int chain_length(const Chain& chain) {
    return static_cast<int>(chain.members.size());
}

const Chain* chain_starting_with(int index) {
    for (const Chain& chain : decay_chains()) {
        // Only the first member counts: PB-210 gives the Lead chain, though it is also a member of
        // the Uranium chain.
        if (chain.members.front().index == index) {
            return &chain;
        }
    }
    return nullptr;
}

bool chain_fits(const NuclideList& nuclides, const Chain& chain) {
    return count_of(nuclides) + chain_length(chain) <= MAX_NUCLIDES;
}

void add_chain(Dataset& dataset, const Catalogue& catalogue, const Chain& chain) {
    const int before = count_of(dataset.nuclides);
    // The work is done on a copy, since reading a catalogue line can throw halfway through the
    // chain. The caller's list is replaced only after the last member is in.
    Dataset extended = dataset;
    for (int n = 0; n < chain_length(chain); ++n) {
        nuclide_record& nuclide = add_nuclide_to_list(extended, catalogue, chain.members[n].index);
        nuclide.chaininfo = role_of(n, chain_length(chain));
        set_links(nuclide, chain.members[n], before);
    }
    dataset.nuclides = std::move(extended.nuclides);
}

bool chains_are_whole(const NuclideList& nuclides) {
    using enum ChainRole;
    bool inside_chain = false;
    for (const nuclide_record& nuclide : nuclides) {
        const ChainRole role = nuclide.chaininfo;
        // Inside a chain the next nuclide must be a member or tail, and outside it must be
        // neither. Head, tail, individual passes; head, individual fails at the second.
        if (inside_chain != (role == CHAIN_MEMBER || role == CHAIN_TAIL)) {
            return false;
        }
        inside_chain = role == CHAIN_HEAD || role == CHAIN_MEMBER;
    }
    // A list that ends before the tail has come is not whole. An empty list is.
    return !inside_chain;
}

int chain_head_position(const NuclideList& nuclides, int position) {
    // Walks back to the nearest head, so one must stand at or before `position`; a nuclide outside
    // a chain would lead to another chain's head or past the start.
    while (nuclides.at(position).chaininfo != ChainRole::CHAIN_HEAD) {
        --position;
    }
    return position;
}

const Chain& chain_of_position(const NuclideList& nuclides, int position) {
    static const Chain UNKNOWN = {"decay chain."};
    const Chain* chain = chain_starting_with(nuclides[chain_head_position(nuclides, position)].index);
    return chain != nullptr ? *chain : UNKNOWN;
}

int delete_chain(NuclideList& nuclides, int position) {
    const int head = chain_head_position(nuclides, position);
    // Head and length are worked out before the list changes. A chain at 3 to 5 is removed as 3
    // nuclides from 3, and 2 is returned; for one at the start the result is 0, even if the list
    // is then empty.
    delete_nuclide(nuclides, head, chain_tail_position(nuclides, position) - head + 1);
    return std::max(head - 1, 0);
}

void check_named_lines(const Catalogue& catalogue) {
    const std::vector<std::string> names = catalogue.names();
    for (int index = 0; index < std::ssize(names); ++index) {
        const std::string name = toolkit::trimmed(names[index]);
        if (const NamedLine* here = line_at(index); here != nullptr && name != here->name) {
            throw CatalogueError(index, CATALOGUE_NAME_ERROR, name, stands_where(*here));
        }
        if (const NamedLine* named = line_named(name); named != nullptr && index != named->index) {
            throw CatalogueError(
                index, CATALOGUE_NAME_ERROR, name,
                "belongs on line " + line_number(named->index) + ", for " + named->user + ".");
        }
    }
}

std::optional<SourceFault> first_fault_against_chains(const NuclideList& nuclides) {
    for (const nuclide_record& nuclide : nuclides) {
        if (std::optional<SourceFault> fault = first_fault_of_line(nuclide)) {
            return fault;
        }
    }
    for (int position = 0; position < count_of(nuclides);) {
        const nuclide_record& nuclide = nuclides[position];
        if (nuclide.chaininfo == ChainRole::INDIVIDUAL) {
            if (std::optional<SourceFault> fault = first_fault_of_links(nuclide, {}, " outside a chain")) {
                return fault;
            }
            ++position;
            continue;
        }
        if (std::optional<SourceFault> fault = first_fault_of_chain(nuclides, position)) {
            return fault;
        }
        // Jumps over the whole chain: a chain at positions 1 and 2 leads on to 3. Anything not
        // individual is taken for a head here, which is why the chains must be whole.
        position = chain_tail_position(nuclides, position) + 1;
    }
    return std::nullopt;
}

}  // namespace datasets
