// Confinement of the concrete core of a confined section by its transverse
// reinforcement (Mander, Priestley and Park; ultimate strain
// 0.004 + 1.4 rho_s fyh eps_su / f'cc).
#pragma once

#include <string>

#include "control/run_data/run_data_pile_section.h"

namespace tavro {

// The confinement values of a section, stresses in ksi (US customary) or kPa.
struct ConfinementValues {
  double rho_s = 0, ke = 0, fl = 0, fcc = 0, eps_cc = 0, eps_cu = 0, r = 0;
  // The first value that has no confinement (empty when all are sound).
  std::string bad_what;
  double bad_value = 0;
};

// Confinement values of section ps with total bar area as, in the units of
// the run (us: psi input turned to ksi).
ConfinementValues Confinement_Of(const PileSection_t& ps, double as, bool us);

}  // namespace tavro
