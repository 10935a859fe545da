// Nominal axial capacities of a bar-reinforced or steel section:
//   Pn = 0.85 f'c (concrete area) + fy (steel areas), Tn = -fy (steel areas),
//   Pcr = eps_t (Es As + Ec Ac + the moduli times the areas of casing and core),
// and the concrete parameters from f'c (7.5 sqrt(f'c) and 57000 sqrt(f'c) psi).
#include <cmath>
#include <string>
#include <string_view>

#include "control/run_data/run_data.h"
#include "moment_curvature/concrete_law_parameters.h"
#include "report_io/line_forms.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "section/section_reports.h"

namespace tavro {

namespace {

// Computes the compression capacity, the cracking load and the tension capacity of a section from
// the areas and strengths in EI_Vars, and prints them. The two report functions each choose a
// formula by section kind and share the helpers for bar, casing and enclosed area. Neither needs
// the other's results, but the dimensions of station 1, the bar table, the strengths and rd_Pi
// must be set beforehand. No units are converted here, so stress times area has to come out in the
// force unit of the record.
double Pi() {
  return EI_Vars.rd_Pi;
}

// Adds the areas of bars 1 to NumBars; without bars the sum is 0 and the bar terms drop out of the
// formulas.
double Bar_Area() {
  double as = 0.0;
  for (int i = 1; i <= EI_Vars.NumBars; ++i) as += EI_Vars.SectBarArea(i);
  return as;
}

// Steel area between the outer circle and the circle two wall thicknesses smaller: D = 36 and t =
// 0.5 give pi/4 (1296 - 1225) = 55.76.
double Casing_Ring() {
  const double D = EI_Vars.StationDepth(1), t = EI_Vars.rd_ShellThickness;
  return Pi() / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t));
}

// Area within the casing wall. Together with Casing_Ring it makes up the full circle: for D = 36
// and t = 0.5, 962.11 + 55.76 = 1017.88 after rounding.
double Inside_Casing() {
  const double di = EI_Vars.StationDepth(1) - 2.0 * EI_Vars.rd_ShellThickness;
  return Pi() / 4.0 * di * di;
}

void Force_Line(std::string_view label, double v) {
  Put_Value_Label(label);
  Report().Fixed(v, kValueWidth, 3);
  Report().Put(" ");
  Report().Put(EI_Vars.ch_ForceUnit.Trimmed());
  Report().EndLine();
}

bool Steel_Kind(int kind) {
  return kind == kSteelPipePile || kind == kSteelHStrongPile || kind == kSteelHWeakPile;
}

// The round bar formulas hold only for ordinary reinforcing bars. With another reinforcement kind
// the compression report stops after its heading, while the tension report goes on with zeros.
bool Bar_Round_Kind(int kind) {
  return (kind == kDrilledShaftOrRoundPile || kind == kDrilledShaftConfined) &&
         EI_Vars.i_ReinforcementKind == kReinforcingBars;
}

}  // namespace

void Report_Axial_Capacity() {
  EI_Vars.rd_TotalBarArea = 0.0;
  Report().Empty();
  Report().Line("Axial Structural Capacities:");
  Report().Line(std::string(28, '-'));
  Report().Empty();
  const double as = Bar_Area();
  if (EI_Vars.NumBars >= 1) EI_Vars.rd_TotalBarArea = as;
  const int kind = EI_Vars.i_PileSectionKind;
  const double fc = EI_Vars.rd_Fc, fy = EI_Vars.rd_Fy_Bar, fsh = EI_Vars.rd_Fy_Shell,
               fcore = EI_Vars.rd_Fy_Core;
  const double D = EI_Vars.StationDepth(1), B = EI_Vars.StationWidth(1);
  const double acore = EI_Vars.rd_SteelShapeArea;
  double pn = 0.0;
  switch (kind) {
    case kSquarePile:
    case kRectangularPileConfined:
      // Bars displace concrete, so their area is taken off before 0.85 f'c is applied. A 12 by 12
      // section with as = 4, fc = 5 and fy = 60 gives 0.85 * 5 * 140 + 240 = 835.
      pn = 0.85 * fc * (D * B - as) + fy * as;
      break;
    case kDrilledShaftOrRoundPile:
    case kDrilledShaftConfined:
      // Leaves rd_NomCompCapacity at its earlier value, as the default case does.
      if (!Bar_Round_Kind(kind)) return;
      pn = 0.85 * fc * (Pi() / 4.0 * D * D - as) + fy * as;
      break;
    case kDrilledShaftWithPermanentCasing:
      pn = fsh * Casing_Ring() + 0.85 * fc * (Inside_Casing() - as) + fy * as;
      break;
    case kDrilledShaftWithCasingAndCore: {
      const double dc = EI_Vars.StationCoreDiameter(1);
      // Area inside the casing that holds no concrete: only the core steel when the core is
      // filled, else the whole core circle with its void. For dc = 20 the empty core takes away
      // 314.16.
      const double x = EI_Vars.b_FillCoreWithConcrete ? acore : Pi() / 4.0 * dc * dc;
      pn = fsh * Casing_Ring() + fcore * acore + fy * as + 0.85 * fc * (Inside_Casing() - x - as);
      break;
    }
    case kDrilledShaftWithCasingAndHStrongCore:
    case kDrilledShaftWithCasingAndHWeakCore:
      // Concrete surrounds the H shape, so only its steel area is deducted and no core circle is
      // needed.
      pn = fsh * Casing_Ring() + fcore * acore + 0.85 * fc * (Inside_Casing() - acore - as) +
           fy * as;
      break;
    case kSteelPipePile:
    case kSteelHStrongPile:
    case kSteelHWeakPile:
      pn = EI_Vars.rd_SteelShapeArea * fsh;
      break;
    default:
      return;
  }
  EI_Vars.rd_NomCompCapacity = pn;
  Force_Line(Steel_Kind(kind) ? "Nom. Axial Structural Capacity = Fy As"
                              : "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As",
             pn);
}

void Report_Tensile_Capacity() {
  const double fc = EI_Vars.rd_Fc;
  if (fc > 0.0) {
    // The concrete law's values with bars, f'c converted as the law and its
    // floor convert it (f'c at the floor keeps 1 + Fr/f'c >= 0).
    const StandardConcrete c = Standard_Concrete(fc, EI_Vars.i_SectionUnits == i_Units_SI, true);
    EI_Vars.rd_Fr = c.fr;
    EI_Vars.rd_Ec = c.ec;
    EI_Vars.rd_Eps0 = c.eps0;
    EI_Vars.rd_EpsTension = c.eps_tension;
  } else {
    // No concrete (a steel section): no concrete terms.
    EI_Vars.rd_Fr = EI_Vars.rd_Ec = EI_Vars.rd_Eps0 = EI_Vars.rd_EpsTension = 0.0;
  }
  // Cleared before the switch, so a kind without a formula ends with a cracking load of 0.
  EI_Vars.rd_CrackingLoad = 0.0;
  const double as = Bar_Area();
  EI_Vars.rd_TotalBarArea = as;
  const int kind = EI_Vars.i_PileSectionKind;
  const double D = EI_Vars.StationDepth(1), B = EI_Vars.StationWidth(1);
  const double es = EI_Vars.rd_Es_Bar, fy = EI_Vars.rd_Fy_Bar, ec = EI_Vars.rd_Ec;
  const double esh = EI_Vars.rd_Es_Shell, fsh = EI_Vars.rd_Fy_Shell;
  const double ecore = EI_Vars.rd_Es_Core, fcore = EI_Vars.rd_Fy_Core;
  const double acore = EI_Vars.rd_SteelShapeArea, circle = Pi() / 4.0 * D * D;
  const double eps_t = EI_Vars.rd_EpsTension;
  double pcr = 0.0, tn = 0.0;
  bool concrete = true;
  switch (kind) {
    case kSquarePile:
    case kRectangularPileConfined:
      // Steel and concrete are taken at the same strain eps_t, so each adds modulus times area.
      // With eps_t = 0.0001, es = 29000, as = 4, ec = 4000 and 140 of concrete, the load is 0.0001
      // * 676000 = 67.6.
      pcr = eps_t * (es * as + ec * (D * B - as));
      // Tension is negative, and the concrete, taken as cracked, adds nothing.
      tn = -fy * as;
      break;
    case kDrilledShaftOrRoundPile:
    case kDrilledShaftConfined:
      if (Bar_Round_Kind(kind)) {
        pcr = eps_t * (es * as + ec * (circle - as));
        tn = -fy * as;
      }
      break;
    case kDrilledShaftWithPermanentCasing: {
      const double acas = Casing_Ring();
      EI_Vars.rd_CasingArea = acas;
      pcr = eps_t * (esh * acas + es * as + ec * (circle - acas - as));
      tn = -(fsh * acas + fy * as);
      break;
    }
    case kDrilledShaftWithCasingAndCore:
    case kDrilledShaftWithCasingAndHStrongCore:
    case kDrilledShaftWithCasingAndHWeakCore: {
      const double acas = Casing_Ring();
      EI_Vars.rd_CasingArea = acas;
      EI_Vars.rd_CoreArea = acore;
      double ac = circle - acore - acas - as;
      if (kind == kDrilledShaftWithCasingAndCore && !EI_Vars.b_FillCoreWithConcrete) {
        const double dc = EI_Vars.StationCoreDiameter(1);
        // With an empty core the whole core circle goes out, and the core steel with it, so acore
        // is not deducted again. D = 36, dc = 20, a casing of 55.76 and no bars leave 703.72 -
        // 55.76 = 647.95, the same concrete as in the compression formula.
        ac = Pi() / 4.0 * (D * D - dc * dc) - acas - as;
      }
      pcr = eps_t * (ecore * acore + esh * acas + es * as + ec * ac);
      tn = -(fcore * acore + fsh * acas + fy * as);
      break;
    }
    case kSteelPipePile:
    case kSteelHStrongPile:
    case kSteelHWeakPile:
      // Suppresses the cracking line for plain steel sections; the stored cracking load stays 0.
      concrete = false;
      tn = -EI_Vars.rd_SteelShapeArea * fsh;
      break;
    default:
      return;
  }
  EI_Vars.rd_CrackingLoad = pcr;
  EI_Vars.rd_NomTensCapacity = tn;
  if (concrete) Force_Line("Tensile Load for Cracking of Concrete", pcr);
  Force_Line("Nominal Axial Tensile Capacity", tn);
  Report().Empty(2);
}

}  // namespace tavro
