// Placeholder until this analysis is built (listed in docs/ARCHITECTURE.md
// under "not yet built").
#include "control/analyses/analyses.h"
#include "control/run_data/errors.h"

namespace tavro {

// Pile-head deflection against embedment length: a case that asks for it ends
// the run with internal error 999 rather than leaving the request unanswered.
void Compute_Top_Deflection_vs_Pile_Length(int /*load_case*/) {
  Internal_Error("pile-head deflection against pile length is not available in this build");
}

}  // namespace tavro
