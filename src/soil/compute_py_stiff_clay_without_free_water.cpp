// Stiff clay above the water table (Welch and Reese 1972):
//   pu = min(c (3 b + 0.5 z) + g' b z, 9 c b),  y50 = 2.5 eps50 b;
//   static:  p = 0.5 pu (y/y50)^0.25 up to 16 y50, pu beyond;
//   cyclic:  p = min(pu, 0.5 pu (y / (y50 (1 + 0.6 log10 N)))^0.25), N load cycles.
#include <cmath>
#include <numbers>
#include <string>

#include "control/run_data/errors.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"
#include "soil/stiff_clay.h"

namespace tavro {

namespace soil {

namespace {

constexpr int kCode = 4;
constexpr int kPoints = 17;
constexpr double kHalfSqrt2 = 0.70710678119;  // slope factor constant
// Below this deflection the modulus is held at E_lim, since the secant of a quarter-power curve
// grows without bound as y goes to zero.
constexpr double kSmallY = 2.0e-5;            // small-deflection limit, times b

struct NoFreeWaterCurve {
  double c = 0, gamma = 0, eps50 = 0;
  double z = 0;  // depth for the ultimate resistance
  double f = 1;  // sloping-ground factor applied to pct
  double pct = 0, pcd = 0, pu = 0, y50 = 0;
  double E_lim = 0;  // modulus below 2e-5 b, multipliers included
  double N = 1;      // load cycles
  bool cyclic = false;

  double p(double y) const {
    // The pieces meet at 16 y50, where the fourth root is 2.
    if (!cyclic) return y <= 16.0 * y50 ? 0.5 * pu * std::pow(y / y50, 0.25) : pu;
    // Cycles stretch y50 and leave pu alone. For N = 100 the factor is 1 + 0.6 * 2 = 2.2, so pu is
    // reached at 35.2 y50 instead of 16; N = 1 gives the static curve back. N must be positive for
    // the logarithm.
    return std::fmin(pu, 0.5 * pu * std::pow(y / (y50 * (1.0 + 0.6 * std::log10(N))), 0.25));
  }
};

void Zero_Cohesion_Error() {
  Raise_Input_Error(13);
}

// Fills the curve for one node and returns false as soon as a lookup or the strength check fails,
// leaving the later fields unset. The multipliers come first because E_lim needs pm and ym.
bool Build_Curve(PYStation& st, NoFreeWaterCurve& cv) {
  if (!Read_Multipliers(st)) return false;
  cv.c = fn_c(st.z);
  if (Failed()) return false;
  // Copied before further lookups run, for use by the range warning below.
  const bool at_interface = PYPassState.b_AtNode;
  if (st.L == 1) {
    fn_Cavg_to_Depth_X(st.z);  // its value is not used; its errors end the run
    if (Failed()) return false;
  }
  cv.gamma = fn_Gavg_to_Depth_X(st.z);
  if (Failed()) return false;
  cv.eps50 = fn_E50_at_Depth_X(st.z);
  if (Failed()) return false;

  if (Strength_Refused(cv.c, st.n == PileAnalysisState.i_Layer_Top_Node)) {
    Zero_Cohesion_Error();
    return false;
  }
  Stiff_Clay_Range_Warning(cv.c, at_interface, StiffClayKind::kNoFreeWater);
  // The default depends on c, so it is taken only after the strength check has passed.
  if (cv.eps50 <= 0) cv.eps50 = Stiff_Clay_Default_Eps50(cv.c, StiffClayKind::kNoFreeWater);
  cv.z = Stiff_Clay_Resistance_Depth(st);

  const double b = st.b, c = cv.c;
  cv.f = Stiff_Clay_Slope_Factor(st, kHalfSqrt2);
  // The slope factor acts on the wedge resistance alone, not on pcd. With c = 10 psi, b = 30 in, z
  // = 60 in, gamma = 0.06 pci and level ground, pct = 1200 + 108 = 1308 lb/in, which governs over
  // pcd = 2700.
  cv.pct = (c * (3.0 * b + 0.5 * cv.z) + cv.gamma * b * cv.z) * cv.f;
  cv.pcd = 9.0 * c * b;
  cv.pu = std::fmin(cv.pct, cv.pcd);
  cv.y50 = 2.5 * cv.eps50 * b;
  // Secant modulus of the static curve at y = 2e-5 b, so under static loading both branches of
  // Modulus agree there. With pu = 1308, b = 30 and eps50 = 0.005, y50 is 0.375 in and y50 / y is
  // 625; 625^0.75 = 125 gives 218000 psi at unit multipliers.
  cv.E_lim = std::pow(cv.y50 / (kSmallY * b), 0.75) * 0.5 * cv.pu / cv.y50 * (st.pm / st.ym);
  cv.N = PileAnalysisState.NumberOfCycles;
  cv.cyclic = OptionFlags.b_Loading_Cyclic;
  return true;
}

void Print_Curve(const PYStation& st, const NoFreeWaterCurve& cv) {
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  const std::string fpl = Unit(UnitLabels.c_Unit_Force_per_Length);
  const std::string large = Unit(UnitLabels.c_Unit_Length_Large);
  constexpr double kDeg = 180.0 / std::numbers::pi;
  Write_Block_Heading(
      cv.cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
  Value_Int("Soil Layer Number", st.L);
  Value_Fixed("Depth of p-y curve below pile head", Report_Length_Large(st.z), 3, large);
  Value_Fixed("Depth of p-y curve below ground surface", Report_Length_Large(st.z0), 3, large);
  Value_Fixed("Depth of top of layer " + Int_Min(st.L) + " below pile head",
              Report_Length_Large(SoilProfile.XLayerTop(st.L)), 3, large);
  // Where the deep resistance governs, the wedge depth plays no part.
  Value_Fixed("Equiv. depth of p-y curve below ground surface",
              Report_Length_Large(cv.pu == cv.pcd ? st.z0 : cv.z), 3, large);
  if (us) {
    Value_Fixed("Pile diameter", st.b, 3, Unit(UnitLabels.c_Unit_Length));
  } else {
    Value_Fixed("Pile diameter", st.b * kMillimetresPerMetre, 3,
                Unit(UnitLabels.c_Unit_Length_Small));
  }
  Value_Fixed("Ground slope angle", SoilProfile.GroundSlopeAngle * kDeg, 3, "degrees");
  Value_Fixed("Pile batter angle", SoilProfile.BatterAngle * kDeg, 3, "degrees");
  Value_Fixed("Effective slope angle", SoilProfile.SlopeMinusBatter * kDeg, 3, "degrees");
  if (st.num_directions == 2) {
    Report().Line(Tab("Direction of movement", kValueLabelColumns + 1) +
                  (st.d == 1 ? "=     Positive" : "=     Negative"));
  }
  Value_Fixed("Undrained cohesion", cv.c, 3, Unit(UnitLabels.c_Unit_Stress));
  // In US units the strength appears twice, per square inch and per square foot; the unit weight
  // below is handled the same way.
  if (us)
    Value_Fixed("Undrained cohesion", cv.c * kSquareInchesPerSquareFoot, 3,
                Unit(UnitLabels.c_Unit_Stress_Large));
  Value_Fixed("Average effective unit weight", cv.gamma, 5,
              Unit(UnitLabels.c_Unit_Subgrade_Modulus));
  if (us) {
    Value_Fixed("Average effective unit weight", cv.gamma * kCubicInchesPerCubicFoot, 3,
                Unit(UnitLabels.c_Unit_Unit_Weight));
  }
  Value_Fixed("Epsilon-50", cv.eps50, 5);
  Value_Fixed("Pct", cv.pct, 3, fpl);
  Value_Fixed("Pcd", cv.pcd, 3, fpl);
  Value_Fixed("Pu", cv.pu, 3, fpl);
  Value_Fixed("y50", cv.y50, 5, Unit(UnitLabels.c_Unit_Length));
  Value_Fixed("p-multiplier", st.pm, 5);
  Value_Fixed("y-multiplier", st.ym, 5);
  Value_Fixed("Sloping Ground Factor", cv.f, 3);
  if (cv.cyclic) Value_Fixed("Number of cycles of loading", cv.N, 0, "cycles");

  double y[kPoints], p[kPoints];
  // Fills only the deflections; the resistances come from cv.p, so the table and the modulus share
  // one curve.
  Stiff_Clay_Quarter_Power_Points(st, cv.y50, cv.N, y);
  for (int i = 0; i < kPoints; ++i) p[i] = cv.p(y[i]);
  Write_PY_Curve(st, PY_Criterion(kCode), kPoints, y, p);
}

bool Modulus(const PYStation& st, const NoFreeWaterCurve& cv) {
  const double y = Deflection_Entering(st);
  // E_lim already contains pm / ym, so only the second branch applies them. The first branch also
  // covers y = 0, where p / y has no value. With the numbers above, y = 6 in is 16 y50, so p =
  // 1308 and Es = 218 psi.
  const double Es = y < kSmallY * st.b ? cv.E_lim : cv.p(y) / y * (st.pm / st.ym);
  Store_Modulus(st, PY_Criterion(kCode), Es);
  return true;
}

constexpr PYStationFn Station = Curve_Station<NoFreeWaterCurve, Build_Curve, Print_Curve, Modulus>;

}  // namespace

}  // namespace soil

void Compute_PY_Stiff_Clay_Without_Free_Water(int& L, PYPassMode mode) {
  // The layer setup has to succeed before any node is run; if it returns false, no curve is
  // generated for this layer.
  if (!soil::Begin_Stiff_Clay_Layer(L, soil::StiffClayKind::kNoFreeWater)) return;
  soil::Run_PY_Generator(L, soil::PY_Criterion(soil::kCode), soil::Station, mode);
}

}  // namespace tavro
