// Placeholder until this service is built (listed in docs/ARCHITECTURE.md
// under "not yet built"): it does nothing and produces no result.
#include "soil/soil.h"

namespace tavro {

void Compute_PY_Curves_At_Output_Depths(int& /*mode*/) {}

}  // namespace tavro
