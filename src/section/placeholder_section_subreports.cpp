// Placeholders until the confinement, capacity and strand reports are built
// (listed in docs/ARCHITECTURE.md under "not yet built"): they write nothing
// and leave the capacities at zero. Every section type that calls them goes
// on to the nonlinear moment-curvature analysis, whose placeholder ends the run.
#include "section/section_reports.h"

namespace tavro {

void Compute_Confinement_Properties() {}
void Report_Axial_Capacity() {}
void Report_Tensile_Capacity() {}
void Report_Strand_Details() {}

}  // namespace tavro
