#include "datasets/model/chains.h"

#include <algorithm>
#include <utility>

#include "datasets/model/nuclide_list.h"

namespace datasets {
namespace {

std::vector<Chain::Member> uranium_members() {
    return {
        {238},                                                      // 1 U-238
        {228},                                                      // 2 TH-234
        {131, {{2, 29610}}},                                        // 3 PA-234M
        {234},                                                      // 4 U-234
        {225},                                                      // 5 TH-230
        {167, {{5, 0.0149F}}},                                      // 6 RA-226
        {182},                                                      // 7 RN-222
        {152},                                                      // 8 PO-218
        {137, {{5, 6915}, {6, 463500}, {8, 0.1138F}}},              // 9 PB-214
        {27, {{5, 9313}, {6, 624000}, {8, 0.1532F}, {9, 1.347F}}},  // 10 BI-214
        {149},                                                      // 11 PO-214
        {134},                                                      // 12 PB-210
        {23},                                                       // 13 BI-210
        {145, {{12, 35.6F}, {13, 0.03621F}}},                       // 14 PO-210
    };
}

std::vector<Chain::Member> thorium_members() {
    return {
        {227},                                                 // 1 TH-232
        {168, {{1, 5.08F}}},                                   // 2 RA-228
        {2, {{1, 35800}, {2, 7050}}, 2},                       // 3 AC-228
        {223, {{1, 13}, {2, 2.58F}}},                          // 4 TH-228
        {165, {{1, 2340}, {2, 466}, {4, 181}}},                // 5 RA-224
        {181, {{1, 1.33E7F}, {2, 2.65E6F}, {4, 1.03E6F}}},     // 6 RN-220
        {151, {{1, 4.94E9F}, {2, 9.83E8F}, {4, 3.81E8F}}, 5},  // 7 PO-216
        {136, {{1, 19300}, {2, 3850}, {4, 1490}}, 5},          // 8 PB-212
        {25, {{1, 204000}, {2, 40600}, {4, 15700}}, 5},        // 9 BI-212
        {230, {{1, 1440000}, {2, 288000}, {4, 112000}}, 5},    // 10 TL-208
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
    for (std::size_t n = 0; n < member.parents.size(); ++n) {
        nuclide.i.at(n) = before + member.parents[n].member;
        nuclide.f.at(n) = member.parents[n].ingrowth_factor;
    }
    if (member.decays_as != NO_LINK) {
        nuclide.ian = before + member.decays_as;
    }
}

}  // namespace

std::span<const Chain> decay_chains() {
    static const std::array<Chain, 6> CHAINS = {{
        {"Cesium chain.", "CS-137", {{59}, {16, {{1, 3209000}}}}},
        {"Barium chain.", "BA-140", {{18}, {102, {{1, 7.63F}}}}},
        {"Molybdenum chain.", "MO-99", {{108}, {210, {{1, 11.16F}}}}},
        {"Lead chain.", "PB-210", {{134}, {145, {{1, 35.6F}}}}},
        {"Uranium chain.", "U-238", uranium_members()},
        {"Thorium chain.", "TH-232", thorium_members()},
    }};
    return CHAINS;
}

int chain_length(const Chain& chain) {
    return static_cast<int>(chain.members.size());
}

const Chain* chain_starting_with(int index) {
    for (const Chain& chain : decay_chains()) {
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
        if (inside_chain != (role == CHAIN_MEMBER || role == CHAIN_TAIL)) {
            return false;
        }
        inside_chain = role == CHAIN_HEAD || role == CHAIN_MEMBER;
    }
    return !inside_chain;
}

int chain_head_position(const NuclideList& nuclides, int position) {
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
    int tail = position;
    while (nuclides.at(tail).chaininfo != ChainRole::CHAIN_TAIL) {
        ++tail;
    }
    delete_nuclide(nuclides, head, tail - head + 1);
    return std::max(head - 1, 0);
}

}  // namespace datasets
