// Placeholder until this analysis is built (listed in docs/ARCHITECTURE.md
// under "not yet built"). A run that asks for it ends with internal error 999
// and says so, rather than reporting an analysis that never ran.
#include "control/analyses/analyses.h"
#include "control/run_data/errors.h"

namespace tavro {

void Compute_Pushover() { Internal_Error("the pushover analysis is not available in this build"); }

}  // namespace tavro
