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

constexpr double kKPaPerKsi = 6894.757291;
constexpr double kModulusFactor = 57.0;
constexpr double kRuptureWithBars = -0.0075;
constexpr double kRuptureStrands = -0.004;
constexpr double kPeakStrainFactor = 1.7;

}  // namespace

void Compute_Concrete_Parameters(int law) {
  const bool si = EI_Vars.i_SectionUnits == i_Units_SI;
  const double to_ksi = si ? 1.0 / kKPaPerKsi : 1.0;
  const double from_ksi = si ? kKPaPerKsi : 1.0;
  if (law == kNoConcrete) {
    EI_Vars.rd_Ec = 0.0;
    return;
  }
  if (law != kStandardConcrete) return;
  const double fc = EI_Vars.rd_Fc * to_ksi;
  if (!(fc > 0.0)) {
    // A section without concrete strength has no concrete terms (the set-up
    // refuses a concrete section with f'c <= 0 before it gets here).
    EI_Vars.rd_Ec = EI_Vars.rd_Fr = EI_Vars.rd_Eps0 = EI_Vars.rd_EpsTension = 0.0;
    return;
  }
  const double root = std::sqrt(kPsiPerKsi * fc);
  const double ec = kModulusFactor * root;
  const double fr =
      (EI_Vars.i_ReinforcementKind == kReinforcingBars ? kRuptureWithBars : kRuptureStrands) * root;
  const double eps0 = kPeakStrainFactor * fc / ec;
  EI_Vars.rd_Ec = ec * from_ksi;
  EI_Vars.rd_Fr = fr * from_ksi;
  EI_Vars.rd_Eps0 = eps0;
  EI_Vars.rd_EpsTension = -eps0 * (1.0 - std::sqrt(1.0 + fr / fc));
}

}  // namespace tavro
