// Placeholder until this service is built (listed in docs/ARCHITECTURE.md
// under "not yet built"): it does nothing and produces no result.
#include "input/input.h"

namespace tavro {

void Read_Input_Data() {}

}  // namespace tavro
