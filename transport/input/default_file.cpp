/*
 * Reads the temperature gradients and the pathway parameters from the default file, group by
 * group. A group is described by a table that ties names in the file to variables, and read_group
 * fills the variables through it. The pathway values are checked for sign as each group is read,
 * and those that must be above 0 once all three groups are in.
 */
#include "transport/input/default_file.h"

#include "records/reader.h"
#include "transport/input/value_check.h"

namespace transport {
namespace {

constexpr int UNIT = 5;

/// Reads a group of single reals, none of which makes sense below 0.
void read_amounts(records::Reader& file, const records::Group& group) {
    file.read_group(group);
    for (const records::Variable& variable : group.variables) {
        // std::get throws if the element is not a float pointer, and only the first element is
        // looked at, so this serves groups of single floats and not arrays.
        ValueCheck(DEFAULT_FILE).not_negative(variable.name, *std::get<float*>(variable.elements.front()));
    }
}

}  // namespace

TemperatureGradients read_temperature_gradients() {
    TemperatureGradients TG{};
    records::Reader(UNIT, DEFAULT_FILE).read_group({"METE", {{"TG", TG}}});
    return TG;
}

PathwayParameters read_pathway_parameters() {
    PathwayParameters p;
    records::Reader file(UNIT, DEFAULT_FILE);
    read_amounts(
        file,
        {"USAG",
         {{"BRTHRT", p.BRTHRT}, {"DD1", p.DD1}, {"UF", p.UF}, {"UL", p.UL}, {"UM", p.UM}, {"UV", p.UV}}});
    read_amounts(file, {"POOL", {{"DILFAC", p.DILFAC}, {"USEFAC", p.USEFAC}}});
    read_amounts(
        file,
        {"AGDT", {{"FSUBG", p.FSUBG},   {"FSUBL", p.FSUBL},   {"FSUBP", p.FSUBP},   {"FSUBS", p.FSUBS},
                  {"LAMW", p.LAMW},     {"MSUBB", p.MSUBB},   {"P", p.P},           {"QSUBF", p.QSUBF},
                  {"R1", p.R1},         {"R2", p.R2},         {"TAUBEF", p.TAUBEF}, {"TSUBE1", p.TSUBE1},
                  {"TSUBE2", p.TSUBE2}, {"TSUBF", p.TSUBF},   {"TSUBH1", p.TSUBH1}, {"TSUBH2", p.TSUBH2},
                  {"TSUBH3", p.TSUBH3}, {"TSUBH4", p.TSUBH4}, {"TSUBS", p.TSUBS},   {"VSUBM", p.VSUBM},
                  {"YSUBV1", p.YSUBV1}, {"YSUBV2", p.YSUBV2}, {"TSUBB", p.TSUBB}}});

    const ValueCheck check(DEFAULT_FILE);
    // One of the two may be 0, but not both: UV 0 with UL 50 gives 50 and passes.
    check.positive("UV + UL", double{p.UV} + p.UL);
    check.positive("P", p.P);
    check.positive("YSUBV1", p.YSUBV1);
    check.positive("YSUBV2", p.YSUBV2);
    return p;
}

}  // namespace transport
