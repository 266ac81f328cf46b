// Namelist groups, the form of the default parameter file:
//
//     &ORGAN NR_ORGNS=2, ORGN='GONADS','BREAST', PATH(3)=2*5 &END
#pragma once

#include <string_view>
#include <vector>

#include "records/failure.h"
#include "records/items.h"

namespace records {

/// A variable of a group, and where its values go: a number, a Text, or an array of either.
struct Variable {
    template <typename Target>
    Variable(std::string_view upper_case_name, Target& target) : name(upper_case_name) {
        for_each_input_item(target, [this](const InputItem& item) { elements.push_back(item); });
    }

    std::string_view name;
    std::vector<InputItem> elements;
};

/// For example {"POOL", {{"DILFAC", DILFAC}, {"USEFAC", USEFAC}}}.
struct Group {
    std::string_view name;  ///< in upper case
    std::vector<Variable> variables;
};

/// Reads the first `group` that stands in the file's `text` at or after `position`, and gives the
/// position just after its &END. Programs call this through `Reader::read_group`.
std::size_t read_namelist_group(const Group& group, std::string_view text, std::size_t position,
                                const Place& file);

}  // namespace records
