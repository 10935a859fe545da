// Placeholders until these services are built (listed in docs/ARCHITECTURE.md
// under "not yet built").
#include "control/analysis.h"
#include "control/end_of_run.h"

namespace tavro {

// LRFD distributed loads per load type: unreachable while the reader refuses LRFD input.
void Compute_LRFD_Distributed_Loads() {}

}  // namespace tavro
