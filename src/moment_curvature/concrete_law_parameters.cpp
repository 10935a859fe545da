// Parameters of the standard concrete law from f'c (ksi):
//   Ec   = 57 sqrt(1000 f'c)                 (57000 sqrt(f'c) psi)
//   Fr   = -0.0075 sqrt(1000 f'c) with bars  (7.5 sqrt(f'c) psi),
//          -0.004 sqrt(1000 f'c) otherwise   (4 sqrt(f'c) psi, strand sections)
//   eps0 = 1.7 f'c / Ec
//   eps_t = -eps0 (1 - sqrt(1 + Fr / f'c)), where the mirrored parabola
//          -f'c (2Q - Q^2), Q = |eps| / eps0, reaches Fr.
// An SI section's values are converted to ksi and back on local values.
#include "moment_curvature/concrete_law_parameters.h"

#include <cmath>

#include "control/run_data/run_data.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

constexpr double kModulusFactor = 57.0;
constexpr double kRuptureWithBars = -0.0075;
constexpr double kRuptureStrands = -0.004;
constexpr double kPeakStrainFactor = 1.7;

}  // namespace

StandardConcrete Standard_Concrete(double fc, bool si, bool bars) {
  const double to_ksi = si ? 1.0 / kKiloPascalsPerKsi : 1.0;
  const double from_ksi = si ? kKiloPascalsPerKsi : 1.0;
  const double fc_ksi = fc * to_ksi;
  const double root = std::sqrt(kPsiPerKsi * fc_ksi);
  const double ec = kModulusFactor * root;
  const double fr = (bars ? kRuptureWithBars : kRuptureStrands) * root;
  const double eps0 = kPeakStrainFactor * fc_ksi / ec;
  return {ec * from_ksi, fr * from_ksi, eps0, -eps0 * (1.0 - std::sqrt(1.0 + fr / fc_ksi))};
}

void Compute_Concrete_Parameters(int law) {
  if (law == kNoConcrete) {
    EI_Vars.rd_Ec = 0.0;
    return;
  }
  if (law != kStandardConcrete) return;
  if (!(EI_Vars.rd_Fc > 0.0)) {
    // A section without concrete strength has no concrete terms (the set-up
    // refuses a concrete section with f'c <= 0 before it gets here).
    EI_Vars.rd_Ec = EI_Vars.rd_Fr = EI_Vars.rd_Eps0 = EI_Vars.rd_EpsTension = 0.0;
    return;
  }
  const StandardConcrete c =
      Standard_Concrete(EI_Vars.rd_Fc, EI_Vars.i_SectionUnits == i_Units_SI,
                        EI_Vars.i_ReinforcementKind == kReinforcingBars);
  EI_Vars.rd_Ec = c.ec;
  EI_Vars.rd_Fr = c.fr;
  EI_Vars.rd_Eps0 = c.eps0;
  EI_Vars.rd_EpsTension = c.eps_tension;
}

}  // namespace tavro
