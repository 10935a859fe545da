// Placeholder until the p-y dispatch is built (listed in docs/ARCHITECTURE.md
// under "not yet built"): it sets no modulus.
#include "soil/soil.h"

namespace tavro {

void Compute_PY_For_All_Layers(int& /*iteration*/) {}

}  // namespace tavro
