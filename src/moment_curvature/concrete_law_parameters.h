// Parameters of the section concrete's stress-strain law, derived from f'c.
#pragma once

namespace tavro {

// Ec, Fr, eps0 and eps_t of the working record for the concrete law code
// (1 no concrete, 2 standard concrete). The computation works in ksi; an SI
// section's strength is converted on local values, so the record keeps f'c,
// fy and Es as read.
void Compute_Concrete_Parameters(int law);

// The standard law's values from f'c > 0 (kPa where si, ksi otherwise): Ec
// and Fr in the units of f'c, eps0 and eps_t; Fr with the factor of bars or
// of strands.
struct StandardConcrete {
  double ec, fr, eps0, eps_tension;
};
StandardConcrete Standard_Concrete(double fc, bool si, bool bars);

}  // namespace tavro
