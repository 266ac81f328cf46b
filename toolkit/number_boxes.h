// The boxes that explain why a typed number is refused. Each beeps and waits for any key.
#pragma once

namespace toolkit {

/// In these two, F1 brings up the syntax.
void invalid_real_box();
void invalid_integer_box();

void real_out_of_range_box();

}  // namespace toolkit
