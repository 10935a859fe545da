// Liquefied sand p-y curves (Rollins et al. 2005): a concave-upward power curve
// with an upper limit of 15 kN/m, scaled by a pile-diameter factor,
//   p = Pd A (B y)^C  (kN/m, y in mm),
//   A = 3e-7 (z + 1)^6.05, B = 2.8 (z + 1)^0.11, C = 2.85 (z + 1)^-0.41,
//   Pd = 3.81 ln(b) + 5.6 above b = 0.3 m, b / 0.3 below (b in m),
// with z the depth in metres (below the first layer the initial vertical
// effective stress over 10 kN/m^3).
#include <algorithm>
#include <cmath>
#include <string>

#include "control/run_data/errors.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "soil/py_generator.h"
#include "soil/sand_resistance.h"
#include "soil/sand_station.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace soil {

namespace {

// The same code number stands as a literal 8 in Compute_PY_Liquefied_Sand, so the two must change
// together.
constexpr int kCode = 8;
constexpr int kPoints = 17;
constexpr double kM_per_in = 0.0254;
constexpr double kMm_per_in = 25.4;
constexpr double kLbin_per_kNm = 5.710147152;
constexpr double kTenKNm3_in_pci = 0.0368396;  // 10 kN/m^3 in pci
// Applies before the diameter factor: the cap on the finished curve is 15 Pd, not 15.
constexpr double kPLimit = 15.0;               // kN/m
constexpr double kY150 = 150.0;                // mm

// Printed deflections of a curve that does not reach the limit (in, m).
constexpr double kGridUS[kPoints] = {0,
                                     0.125,
                                     0.25,
                                     0.375,
                                     0.5,
                                     1.0,
                                     1.5,
                                     2.0,
                                     2.5,
                                     3.0,
                                     3.5,
                                     4.0,
                                     4.5,
                                     5.0,
                                     5.5,
                                     5.905511811023622,
                                     6.200787401574804};
// Rounded metric steps, not a conversion of the US table (0.125 in is 3.175 mm, here 3 mm). Both
// tables end at 150 mm and 157.5 mm, so the last two points show the flat top.
constexpr double kGridSI[kPoints] = {0,     0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045, 0.06,
                                     0.075, 0.09,  0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};

// Holds mixed units: b_m and z_n are in metres and Pd has no unit, while gbar, upper and Yu are in
// the run's units.
struct LiquefiedSandCurve {
  bool us = true;
  double gbar = 0, b_m = 0, z_n = 0, Pd = 0, upper = 0, Yu = 0;
  RollinsCoefficients r;
  // True when the power curve reaches 15 kN/m by 150 mm; it chooses how the printed points are
  // placed.
  bool limited = false;

  // p at y in the run's units (in or m), lb/in or kN/m.
  double p(double y) const {
    // The coefficients expect millimetres whatever the run's units. y must not be negative, since
    // B y is raised to a fractional power.
    const double y_mm = us ? kMm_per_in * y : kMillimetresPerMetre * y;
    const double v = Pd * r.A * std::pow(r.B * y_mm, r.C);
    // upper already contains Pd and the unit conversion, so v has to be converted before the two
    // are compared.
    return std::min(upper, us ? kLbin_per_kNm * v : v);
  }
};

// Fills cv for both the printed curve and the modulus. A false return means that an error has been
// raised and cv is incomplete.
bool Build_Liquefied_Sand_Curve(PYStation& st, LiquefiedSandCurve& cv) {
  if (!Read_Multipliers(st)) return false;
  cv.gbar = fn_Gavg_to_Depth_X(st.z);
  if (Failed()) return false;
  const int units = RunOptions.IUNITS;
  // Other unit systems are refused here because each later conversion only asks "US or not" and
  // would treat them as SI.
  if (units != i_Units_USCS && units != i_Units_SI) {
    Input_Error_Bad_Value("SOIL LAYERS",
                          "the unit system of liquefied sand layer " + Int_Min(st.L) +
                              " (Liq Sand needs US customary or SI units)",
                          static_cast<double>(units));
    return false;
  }
  cv.us = units == i_Units_USCS;
  cv.b_m = cv.us ? kM_per_in * st.b : st.b;
  cv.Pd = Liquefied_Diameter_Factor_Stepped(cv.b_m);
  if (st.L == 1) {
    cv.z_n = cv.us ? kM_per_in * st.z0 : st.z0;
  } else {
    // Stress over 10 kN/m^3 gives a length: 8 kN/m^3 over 5 m counts as 4 m. In US units the ratio
    // comes out in inches, hence the last factor to metres.
    cv.z_n = cv.us ? cv.gbar * st.z0 / kTenKNm3_in_pci * kM_per_in : cv.gbar * st.z0 / 10.0;
  }
  cv.r = Rollins_Coefficients(cv.z_n);
  const double P150 = Rollins_P150(cv.r);
  const double P_lim = std::min(P150, kPLimit);
  double yu = kY150;  // mm
  // Reaching the limit exactly at 150 mm counts as limited.
  cv.limited = !(P150 < kPLimit);
  // Solves A (B y)^C = P_lim for y in mm; Pd scales both sides and so drops out. At a normalised
  // depth of 3 m, A is about 0.00132, B 3.26 and C 1.61, which puts the limit near 100 mm.
  if (cv.limited) yu = std::exp(std::log(P_lim / cv.r.A) / cv.r.C - std::log(cv.r.B));
  cv.upper = cv.us ? cv.Pd * P_lim * kLbin_per_kNm : cv.Pd * P_lim;
  cv.Yu = cv.us ? yu / kMm_per_in : yu / kMillimetresPerMetre;
  return true;
}

void Print_Liquefied_Sand(const PYStation& st, const LiquefiedSandCurve& cv) {
  const std::string large = Unit(UnitLabels.c_Unit_Length_Large);
  Write_Block_Heading("p-y Curve Computed Using Liquefied Sand Criteria");
  Report().Empty();
  Value_Fixed("Depth of top of Layer " + Int_Min(st.L) + " below pile head",
              Report_Length_Large(SoilProfile.XLayerTop(st.L)), 3, large);
  Value_Fixed("Depth of p-y curve below pile head",
              Report_Length_Large(PileAnalysisState.XGroundSurface + st.z0), 3, large);
  Value_Fixed("Depth of p-y curve below ground surface", Report_Length_Large(st.z0), 3, large);
  if (st.L > 1) Value_Fixed("Normalized depth below ground surface in meters*", cv.z_n, 3, "m");
  Write_Pile_Diameter_Line("Pile diameter", st.b);
  Value_Fixed("Pile diameter in meters ", cv.b_m, 3, "m");
  if (cv.us) {
    Value_Fixed("Average effective unit weight ", cv.gbar * kCubicInchesPerCubicFoot, 3,
                Unit(UnitLabels.c_Unit_Unit_Weight));
  } else {
    Value_Fixed("Average effective unit weight", cv.gbar, 5, Unit(UnitLabels.c_Unit_Unit_Weight));
  }
  Value_Fixed("A ", cv.r.A, 5);
  Value_Fixed("B ", cv.r.B, 5);
  Value_Fixed("C ", cv.r.C, 5);
  Value_Fixed("Pd", cv.Pd, 5);
  Value_Fixed("Upper limit on P", cv.upper, 3, Unit(UnitLabels.c_Unit_Force_per_Length));
  Value_Fixed("Yu ", cv.Yu, 5, Unit(UnitLabels.c_Unit_Length));
  Value_Fixed("p-multiplier", st.pm, 5);
  Value_Fixed("y-multiplier", st.ym, 5);
  Report().Empty();
  if (st.L > 1) {
    Write_Lines(Report(),
                {"The depth of the p-y curve was equated to the initial vertical stress divided ",
                 "by 10 kN/m3, as recommended by Rollins, et al. (2005)"});
  }
  if (cv.z_n > 6.0) {
    Write_Lines(Report(),
                {"NOTE: The normalized depth of the p-y curve is deeper than the depth of ",
                 "6.0 meters recommended by Rollins, et al. (2005)"});
  }
  double y[kPoints], p[kPoints];
  double ref;
  // Sixteen even points run from 0 to Yu, and one more 5% beyond shows the plateau. With Yu = 0.09
  // m the step is 0.006 m and the last point 0.0945 m.
  if (cv.limited) {
    for (int j = 0; j < 16; ++j) y[j] = j * cv.Yu / 15.0;
    y[16] = 1.05 * cv.Yu;
    ref = 1.05 * cv.Yu;
  } else {
    const double* g = cv.us ? kGridUS : kGridSI;
    for (int j = 0; j < kPoints; ++j) y[j] = g[j];
    ref = g[kPoints - 1];
  }
  // Deflections are stretched before p is evaluated, so each printed pair still lies on the curve.
  // The p-multiplier and y-multiplier are not applied to these values here; st carries them to
  // Write_PY_Curve.
  const double stretch = Stretch_Factor(st, ref);
  for (int j = 0; j < kPoints; ++j) {
    y[j] *= stretch;
    p[j] = cv.p(y[j]);
  }
  Write_PY_Curve(st, PY_Criterion(kCode), kPoints, y, p);
  Report().Empty();
}

// Stores the secant modulus p/y, scaled by pm/ym. Zero deflection is handled apart to avoid 0/0;
// where C is above 1, zero is also the limit of p/y as y shrinks.
bool Liquefied_Sand_Modulus(const PYStation& st, const LiquefiedSandCurve& cv) {
  const double y = Deflection_Entering(st);
  const double Es = y != 0 ? st.pm / st.ym * cv.p(y) / y : 0.0;
  Store_Modulus(st, PY_Criterion(kCode), Es);
  return true;
}

constexpr PYStationFn Liquefied_Sand_Station =
    Curve_Station<LiquefiedSandCurve, Build_Liquefied_Sand_Curve, Print_Liquefied_Sand,
                  Liquefied_Sand_Modulus>;

}  // namespace

}  // namespace soil

// The cycle count is raised to 1 in the shared analysis state, so the change outlasts this call.
// The curve formula in this file does not depend on it.
void Compute_PY_Liquefied_Sand(int& L, PYPassMode mode) {
  if (PileAnalysisState.NumberOfCycles <= 0) PileAnalysisState.NumberOfCycles = 1;
  soil::Run_PY_Generator(L, soil::PY_Criterion(8), soil::Liquefied_Sand_Station, mode);
}

}  // namespace tavro
