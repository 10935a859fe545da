// Placeholder until this service is built (listed in docs/ARCHITECTURE.md
// under "not yet built"): it does nothing and produces no result.
#include "control/analysis.h"

namespace tavro {

void Compute_Pushover() {}

}  // namespace tavro
