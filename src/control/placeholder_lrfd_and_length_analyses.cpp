// Placeholders until these services are built: they do nothing and produce no result.
#include "control/analysis.h"

namespace tavro {

// LRFD distributed loads per load type (built with the LRFD loads).
void Compute_LRFD_Distributed_Loads() {}
// Pile-head deflection against embedment length (built with that analysis).
void Compute_Top_Deflection_vs_Pile_Length(int /*load_case*/) {}

}  // namespace tavro
