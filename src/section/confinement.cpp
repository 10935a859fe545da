// Confinement properties of a confined section:
//   h = (s - N db) / 2 (half the clear spacing, not below 0),
//   round core ds: rho_cc = As / (pi ds^2 / 4), ke = (1 - h/ds) / (1 - rho_cc),
//     squared term (1 - h/ds) once more for confinement code 1,
//     rho_s = 4 Ash N / (ds s);
//   rectangular core bc x dc: ke = (1 - 2 (nx + ny) / (6 nx ny)) (1 - h/bc)
//     (1 - h/dc) / (1 - rho_cc), rho_s = nx N Ash / (bc s) + ny N Ash / (dc s);
//   f'l = 0.5 fyh rho_s ke, x = f'l / f'c,
//   f'cc = f'c (2.254 sqrt(1 + 7.94 x) - 1.254 - 2 x),
//   eps_cu = 0.004 + 1.4 rho_s fyh eps_su / f'cc, eps_cc = 0.002 (1 + 5 (f'cc/f'c - 1)),
//   r = Ec / (Ec - f'cc / eps_cc).
#include "section/confinement.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "control/run_data/run_data.h"
#include "report_io/line_forms.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "section/section_reports.h"

namespace tavro {

namespace {

constexpr double kDefaultEpsSu = 0.09;
constexpr int kCircleConfinementCode = 1;  // the code with the squared factor

double Concrete_Modulus(double fc, bool us) {
  return us ? 57.0 * std::sqrt(kPsiPerKsi * fc) : 393001.165710576 * std::sqrt(0.145037738 * fc);
}

ConfinementValues Bad(ConfinementValues v, std::string_view what, double value) {
  v.bad_what = what;
  v.bad_value = value;
  return v;
}

// A spacing s whose half clear spacing (s - N db) / 2 reaches the confined
// core's diameter, width or depth c leaves no confinement: refused naming s as
// written, against its largest value 2 c + N db.
ConfinementValues Spacing_Too_Large(ConfinementValues v, const PileSection_t& ps, const char* side,
                                    double core, bool us) {
  const double f = us ? 1.0 : kMillimetresPerMetre;
  const double largest = 2.0 * core + ps.NumTransverseBars * ps.TransverseBarDiameter;
  const std::string unit = us ? " in" : " mm";
  return Bad(v,
             std::string("the spacing of the transverse bars (half the clear spacing, (s - N db) / "
                         "2, reaches the confined core ") +
                 side + ", " + Format_Fixed(core * f, 0, 3) + unit + ": s must be below " +
                 Format_Fixed(largest * f, 0, 3) + unit + ")",
             ps.TransverseBarSpacing * f);
}

}  // namespace

ConfinementValues Confinement_Of(const PileSection_t& ps, double as, bool us) {
  ConfinementValues v;
  const double f = us ? kPsiPerKsi : 1.0;
  const double fyh = ps.TransverseBarFy / f, fc = ps.ConcreteFc / f;
  const double s = ps.TransverseBarSpacing, db = ps.TransverseBarDiameter, c = ps.CoverThickness;
  const double ash = ps.TransverseBarArea;
  const int n = ps.NumTransverseBars;
  if (!(fc > 0)) return Bad(v, "the concrete strength of a confined section", ps.ConcreteFc);
  if (!(s > 0)) return Bad(v, "the spacing of the transverse bars", s);
  const double h = std::max(0.0, (s - n * db) / 2.0);
  double rho_cc = 0;
  if (ps.SectionType == i_SectType_DrilledShaft || ps.b_RebarInCircle) {
    const double ds = (ps.SectionType == i_SectType_DrilledShaft
                           ? ps.SectionDiameter
                           : std::min(ps.ShapeDepth, ps.SectionDiameter)) +
                      db - 2.0 * c;
    if (!(ds > 0)) return Bad(v, "the confined core diameter", ds);
    if (h >= ds) return Spacing_Too_Large(v, ps, "diameter", ds, us);
    rho_cc = as / (std::numbers::pi / 4.0 * ds * ds);
    if (rho_cc >= 1) return Bad(v, "the bar ratio of the confined core", rho_cc);
    v.ke = (1.0 - h / ds) / (1.0 - rho_cc);
    if (ps.ConfinementType == kCircleConfinementCode) v.ke *= 1.0 - h / ds;
    v.rho_s = 4.0 * ash * n / (ds * s);
  } else {
    const double bc = ps.ShapeWidth + db - 2.0 * c, dc = ps.ShapeDepth + db - 2.0 * c;
    const int nx = ps.TransverseBarsWidth, ny = ps.TransverseBarsDepth;
    if (!(bc > 0)) return Bad(v, "the confined core width", bc);
    if (!(dc > 0)) return Bad(v, "the confined core depth", dc);
    if (h >= bc) return Spacing_Too_Large(v, ps, "width", bc, us);
    if (h >= dc) return Spacing_Too_Large(v, ps, "depth", dc, us);
    if (nx <= 0) return Bad(v, "the transverse bars across the width", nx);
    if (ny <= 0) return Bad(v, "the transverse bars across the depth", ny);
    rho_cc = as / (bc * dc);
    if (rho_cc >= 1) return Bad(v, "the bar ratio of the confined core", rho_cc);
    v.ke = (1.0 - 2.0 * (nx + ny) / (6.0 * nx * ny)) * (1.0 - h / bc) * (1.0 - h / dc) /
           (1.0 - rho_cc);
    v.rho_s = nx * n * ash / (bc * s) + ny * n * ash / (dc * s);
  }
  v.fl = 0.5 * fyh * v.rho_s * v.ke;
  const double x = v.fl / fc;
  v.fcc = fc * (2.254 * std::sqrt(1.0 + 7.94 * x) - 1.254 - 2.0 * x);
  // Past x = 5.6 the relation gives no strength: the transverse steel, each
  // of its values within its own domain, confines more than it can describe.
  if (!(v.fcc > 0)) {
    return Bad(v,
               "the yield stress of the transverse bars (its confining pressure, f'l = 0.5 fyh "
               "rho_s ke, is too large for f'c: the confined strength relation gives none)",
               ps.TransverseBarFy);
  }
  const double eps_su = ps.b_StrainHardening ? ps.StrainHardening(3) : kDefaultEpsSu;
  v.eps_cu = 0.004 + 1.4 * v.rho_s * fyh * eps_su / v.fcc;
  v.eps_cc = 0.002 * (1.0 + 5.0 * (v.fcc / fc - 1.0));
  const double ec = Concrete_Modulus(fc, us);
  if (!(v.eps_cc > 0) || ec <= v.fcc / v.eps_cc)
    return Bad(v, "the concrete modulus (at or below f'cc / eps_cc)", ec);
  v.r = ec / (ec - v.fcc / v.eps_cc);
  return v;
}

void Compute_Confinement_Properties() {
  const PileSection_t& ps = PileSection(RunState.i_Current_Section);
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  double as = 0.0;
  for (int i = 1; i <= EI_Vars.NumBars; ++i) as += EI_Vars.SectBarArea(i);
  EI_Vars.rd_TotalBarArea = as;
  EI_Vars.StrainHardeningParams(1) = ps.StrainHardening(3);
  EI_Vars.StrainHardeningParams(2) = ps.StrainHardening(1);
  EI_Vars.StrainHardeningParams(3) = ps.StrainHardening(2);
  EI_Vars.b_StrainHardening = ps.b_StrainHardening;

  const ConfinementValues v = Confinement_Of(ps, as, us);
  if (!v.bad_what.empty()) return;  // refused when the section was classified
  EI_Vars.rd_Fcc = v.fcc;
  EI_Vars.rd_EpsCC = v.eps_cc;
  EI_Vars.rd_EpsCU = v.eps_cu;
  EI_Vars.rd_ConfinedR = v.r;

  const double f = us ? kPsiPerKsi : 1.0;
  const std::string stress =
      us ? UnitLabels.c_Unit_Stress.Str() : EI_Vars.ch_StressUnit.Str();
  const struct {
    const char* label;
    double value;
    bool unit;
  } lines[] = {
      {"rho_s", v.rho_s, false},     {"ke", v.ke, false},
      {"f'cc", f * v.fcc, true},     {"f'l", f * v.fl, true},
      {"Epsilon cc", v.eps_cc, false}, {"Epsilon cu", v.eps_cu, false},
      {"r", v.r, false},
  };
  for (const auto& l : lines) {
    Put_Value_Label(l.label);
    Write_Real_Field(l.value, kValueWidth);
    if (l.unit) Report().Put(" " + stress);
    Report().EndLine();
  }
}

}  // namespace tavro
