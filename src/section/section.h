// Pile section model.
#pragma once

namespace tavro {

// Sets up, reports and computes the moment-curvature tables of the section
// RunState.i_Current_Section.
void Process_Pile_Section();

}  // namespace tavro
