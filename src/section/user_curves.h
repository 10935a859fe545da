// Sections whose bending behaviour the input gives as moment-EI curves (type 13).
#pragma once

namespace tavro {

// Turns the input curves of section s into its moment-curvature tables, with
// the section's own input thrusts as the thrusts of its curves; writes plot
// Lines 3b, 4b and 5b. The run's thrust list is left as it is.
void Store_User_Curves(int s);

}  // namespace tavro
