// Placeholder until the SECTIONS reader is built (listed in
// docs/ARCHITECTURE.md under "not yet built"): it reads nothing.
#include "input/input_sections.h"

namespace tavro {

void Read_Sections() {}

}  // namespace tavro
