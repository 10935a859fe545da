// Checks of a section's materials made when it is classified, before its
// report block, so that no block or law divides by zero or takes the root of
// a negative number.
#pragma once

#include "control/run_data/run_data_pile_section.h"

namespace tavro {

// False, with Input Data Error 93 naming the section and the value, when the
// concrete, strand or confinement values of section ps leave a law undefined.
// Reads the working record as the set-up has filled it (bars, f'c).
bool Section_Materials_Valid(const PileSection_t& ps);

}  // namespace tavro
