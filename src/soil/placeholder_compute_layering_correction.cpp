// Placeholder until this service is built (listed in docs/ARCHITECTURE.md
// under "not yet built"): it does nothing and produces no result.
#include "soil/soil.h"

namespace tavro {

void Compute_Layering_Correction() {}

}  // namespace tavro
