// The fixture of the tests of the entry screens.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "datasets/model/dataset.h"
#include "datasets/storage/directories.h"
#include "tests/datasets/samples.h"
#include "tests/support/scratch_root.h"
#include "tests/support/screen_test.h"

namespace datasets {

/// A new dataset, in a root directory with a catalogue, three states, and no wind or population file.
class EntryTest : public test_support::ScreenTest {
protected:
    static constexpr platform::Attribute WHITE_ON_BLUE = 0x1F;
    static constexpr platform::Attribute YELLOW_ON_BLUE = 0x1E;
    static constexpr platform::Attribute YELLOW_ON_MAGENTA = 0x5E;

    EntryTest() {
        scratch.write("POINTER.DAT", samples::dos_text(samples::catalogue_text()));
        scratch.write("AGRIDATA.DEF", samples::dos_text(samples::states_text()));
        scratch.make_directory("WNDFILES");
        scratch.make_directory("POPFILES");
    }

    void press_times(int times, platform::Key pressed) {
        for (int n = 0; n < times; ++n) {
            console.press(pressed);
        }
    }

    /// A step of a script: checks that the choice, option or list field with the focus begins there.
    platform::MemoryConsole::Action sees_focus_at(int row, int column) const {
        return [this, row, column] {
            EXPECT_EQ(screen().at({row - 1, column - 1}).attribute, YELLOW_ON_MAGENTA)
                << row << ", " << column;
            EXPECT_NE(screen().at({row - 1, column - 2}).attribute, YELLOW_ON_MAGENTA)
                << row << ", " << column;
        };
    }

    test_support::ScratchRoot scratch;
    Root root{"\\KESTAPC"};
    Dataset dataset;
};

}  // namespace datasets
