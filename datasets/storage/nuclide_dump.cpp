/*
 * Builds a readable listing of a nuclide list: the total, then a block of "key = value" lines for
 * each nuclide in list order. Everything is collected in a string stream and returned as text, so
 * writing it to a file is left to the caller.
 */
#include "datasets/storage/nuclide_dump.h"

#include <sstream>

#include "datasets/model/catalogue.h"
#include "datasets/model/choices.h"

namespace datasets {
namespace {

// Leaves a space before the equals sign even after "num_inh_factors", which has 15 characters.
constexpr std::size_t KEY_WIDTH = 16;

/// The code, as the dataset file holds it, and the label.
template <typename Value, std::size_t COUNT, typename Extra>
std::string code_and_label(Value value, const ChoiceTable<Value, COUNT, Extra>& choices) {
    return std::to_string(choices.code_of(value)) + " (" + std::string(choices.label_of(value)) + ")";
}

// The generic lambda lets text, whole numbers and ready-formatted reals share one layout. Reals go
// through exponent_form first, so the stream's own precision never applies to them.
void write_block(std::ostream& out, const nuclide_record& nuclide, int number) {
    const auto line = [&](std::string_view key, const auto& value) {
        out << left_justified(key, KEY_WIDTH) << "= " << value << '\n';
    };
    line("Nuclide number", number);
    line("nucname", nuclide.nucname.trimmed());
    line("class", code_and_label(nuclide.clearance_class, CLEARANCE_CLASSES));
    line("element", nuclide.element);
    line("nuc_record_num", nuclide.nuc_record_num);
    line("bit_flag", nuclide.bit_flag);
    line("valdrix1", nuclide.valdrix1);
    line("ing_record", nuclide.ing_record);
    line("valdrix2", nuclide.valdrix2);
    line("num_records", nuclide.num_records);
    line("num_inh_factors", nuclide.num_inh_factors);
    line("size", code_and_label(nuclide.size, PARTICLE_SIZES));
    line("gi_inh", exponent_form(nuclide.gi_inh));
    line("gi_ing", exponent_form(nuclide.gi_ing));
    line("sc", nuclide.sc.trimmed());
    line("vd", nuclide.vd.trimmed());
    line("vg", exponent_form(nuclide.vg));
    // The key shows the range too: a catalogue of 100 lines would give "index (0-99)".
    line("index (0-" + std::to_string(CATALOGUE_SIZE - 1) + ")", nuclide.index);
    line("chaininfo", CHAIN_ROLES.label_of(nuclide.chaininfo));
    line("nuc_type", nuclide.nuc_type);
    // The keys count from 1 and the array from 0, so i[0] is listed as i1; the factors below
    // follow suit.
    for (int parent = 0; parent < MAX_PARENTS; ++parent) {
        line("i" + std::to_string(parent + 1), nuclide.i[parent]);
    }
    line("ian", nuclide.ian);
    for (int parent = 0; parent < MAX_PARENTS; ++parent) {
        line("f" + std::to_string(parent + 1), exponent_form(nuclide.f[parent]));
    }
    // The last line has already ended, so this leaves two blank lines between blocks.
    out << "\n\n";
}

}  // namespace

std::string nuclide_dump_text(const NuclideList& nuclides) {
    std::ostringstream out;
    out << "Total nuclides: " << nuclides.size() << "\n\n";
    int number = 0;
    for (const nuclide_record& nuclide : nuclides) {
        write_block(out, nuclide, ++number);
    }
    return out.str();
}

}  // namespace datasets
