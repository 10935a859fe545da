// Parameters of the section concrete's stress-strain law, derived from f'c.
#pragma once

namespace tavro {

// Ec, Fr, eps0 and eps_t of the working record for the concrete law code
// (1 no concrete, 2 standard concrete). The computation works in ksi; an SI
// section's strength is converted on local values, so the record keeps f'c,
// fy and Es as read.
void Compute_Concrete_Parameters(int law);

}  // namespace tavro
