// A concrete section needs f'c > 0 and f'c at least Fr, where 1 + Fr/f'c >= 0
// (the root of the tensile fracture strain); a strand section a strand modulus > 0; a confined
// section the confinement values of Confinement_Of.
#include "section/section_material_checks.h"

#include <cmath>
#include <string>

#include "control/run_data/run_data.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "section/confinement.h"
#include "section/section_errors.h"

namespace tavro {

namespace {

bool Prestressed(int type) {
  return type >= i_SectType_PrestressRound && type <= i_SectType_PrestressOctagonVoid;
}

}  // namespace

bool Section_Materials_Valid(const PileSection_t& ps) {
  if (EI_Vars.i_SectionMaterial != kConcreteSection) return true;
  const double fc = EI_Vars.rd_Fc;
  if (!(fc > 0.0)) {
    Section_Bad_Value("the concrete compressive strength", ps.ConcreteFc);
    return false;
  }
  const bool strands = Prestressed(ps.SectionType);
  if (strands && !(ps.RebarE > 0.0)) {
    Section_Bad_Value("the modulus of the strands", ps.RebarE);
    return false;
  }
  // f'c >= k^2 1000 psi for Fr = k sqrt(1000 f'c) ksi: 56.25 psi with bars, 16 with strands,
  // in SI converted as the concrete law converts f'c. The value as written is held to the
  // floor itself: at the double below it 1 + Fr/f'c rounds to 0 and would pass.
  const bool si = EI_Vars.i_SectionUnits == i_Units_SI;
  const double floor_psi = strands ? 16.0 : 56.25;
  const double floor = si ? floor_psi / kPsiPerKsi * kKiloPascalsPerKsi : floor_psi;
  const double fc_ksi = si ? fc / kKiloPascalsPerKsi : fc;
  const double fr = (strands ? -0.004 : -0.0075) * std::sqrt(kPsiPerKsi * fc_ksi);
  if (!(ps.ConcreteFc >= floor) || 1.0 + fr / fc_ksi < 0.0) {
    // The floor as printed lies inside: in SI rounded up to four decimals.
    const std::string text = si ? Format_Fixed(std::ceil(floor * 1e4) / 1e4, 0, 4) + " kPa"
                                : Format_Fixed(floor_psi, 0, 2) + " psi";
    Section_Bad_Value_As_Read("the concrete compressive strength (below its tensile strength, " +
                          std::string(strands ? "4" : "7.5") +
                          " sqrt(f'c) psi: f'c must be at least " + text +
                          (strands ? " with strands)" : " with bars)"),
                      ps.ConcreteFc);
    return false;
  }
  const bool confined = ps.b_Confined && (ps.SectionType == i_SectType_Rectangular ||
                                          ps.SectionType == i_SectType_DrilledShaft);
  if (confined) {
    double as = 0.0;
    for (int i = 1; i <= EI_Vars.NumBars; ++i) as += EI_Vars.SectBarArea(i);
    const ConfinementValues v = Confinement_Of(ps, as, RunOptions.IUNITS == i_Units_USCS);
    if (!v.bad_what.empty()) {
      Section_Bad_Value(v.bad_what, v.bad_value);
      return false;
    }
  }
  return true;
}

}  // namespace tavro
