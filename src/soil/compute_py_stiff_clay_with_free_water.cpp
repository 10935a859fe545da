// Stiff clay below free water (Reese, Cox and Koop 1975), static and cyclic:
//   pct = 2 ca b + g' b z + 2.83 ca z,  pcd = 11 c b,  pc = min(pct, pcd),  y50 = eps50 b;
//   static:  p = 0.5 pc (y/y50)^0.5 up to As y50, less 0.055 pc (y/(As y50) - 1)^1.25
//            up to 6 As y50, then a straight line of slope -0.0625 pc/y50 to 18 As y50,
//            then the residual pc (0.5 (6 As)^0.5 - 0.411 - 0.75 As);
//   cyclic:  p = Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5) up to 0.6 yp, yp = 4.1 As y50,
//            then falling with slope -0.085 pc/y50 to 1.8 yp, then constant;
// every branch capped by the initial line k z0 y.
#include <cmath>
#include <numbers>
#include <string>

#include "control/run_data/errors.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "soil/soft_clay_curve.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"
#include "soil/stiff_clay.h"

namespace tavro {

namespace soil {

namespace {

constexpr int kCode = 3;
constexpr int kPoints = 17;
constexpr double kHalfSqrt2 = 0.7071067811865476;  // slope factor constant
constexpr double kSmallY = 1.0e-14;                // below it Es is the initial slope k z0

struct FreeWaterCurve {
  double c = 0, c_a = 0, gamma = 0, eps50 = 0, k = 0;
  double z = 0;  // depth for the ultimate resistance
  double As = 0, Ac = 0;
  double f = 1;  // sloping-ground factor applied to pct
  double pct = 0, pcd = 0, pc = 0, pr = 0, y50 = 0, yp = 0;
  double k_z0 = 0;  // initial slope k z0
  bool cyclic = false;

  // p at deflection y >= 0, before multipliers.
  double p(double y) const {
    double v;
    if (!cyclic) {
      const double as_y50 = As * y50;
      if (y <= as_y50) {
        v = 0.5 * pc * std::sqrt(y / y50);
      } else if (y <= 6.0 * as_y50) {
        v = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / as_y50 - 1.0, 1.25);
      } else if (y <= 18.0 * as_y50) {
        v = 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * as_y50) / y50;
      } else {
        v = pr;
      }
    } else if (y <= 0.6 * yp) {
      v = Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
    } else if (y <= 1.8 * yp) {
      v = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
    } else {
      v = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
    }
    return std::fmin(v, k_z0 * y);
  }
};

void Zero_Cohesion_Error() {
  Raise_Input_Error(14);
}

bool Build_Curve(PYStation& st, FreeWaterCurve& cv) {
  const int L = st.L;
  if (!Read_Multipliers(st)) return false;
  cv.c = fn_c(st.z);
  if (Failed()) return false;
  const bool at_interface = PYPassState.b_AtNode;
  cv.gamma = fn_Gavg_to_Depth_X(st.z);
  if (Failed()) return false;
  cv.eps50 = fn_E50_at_Depth_X(st.z);
  if (Failed()) return false;

  const bool first_node = st.n == PileAnalysisState.i_Layer_Top_Node;
  if (Strength_Refused(cv.c, first_node)) {
    Zero_Cohesion_Error();
    return false;
  }
  Stiff_Clay_Range_Warning(cv.c, at_interface, StiffClayKind::kFreeWater);

  // Average cohesion: from the ground surface in layer 1; below it the running
  // mean of this node's c and the last one's.
  if (L == 1) {
    cv.c_a = fn_Cavg_to_Depth_X(st.z);
    if (Failed()) return false;
  } else {
    cv.c_a = first_node && st.d == 1 ? cv.c : (PYCallState.c_prev + cv.c) / 2.0;
  }
  PYCallState.c_prev = cv.c;

  cv.k = Stiff_Clay_k(L, st.z, cv.c, StiffClayKind::kFreeWater);
  if (cv.eps50 <= 0) cv.eps50 = Stiff_Clay_Default_Eps50(cv.c, StiffClayKind::kFreeWater);
  cv.z = Stiff_Clay_Resistance_Depth(st);
  cv.As = Stiff_Clay_As(cv.z / st.b);
  cv.Ac = Stiff_Clay_Ac(cv.z / st.b);

  const double b = st.b;
  cv.pct = 2.0 * cv.c_a * b + cv.gamma * b * cv.z + 2.83 * cv.c_a * cv.z;
  cv.k_z0 = cv.k * st.z0;
  cv.f = Stiff_Clay_Slope_Factor(st, kHalfSqrt2);
  cv.pct *= cv.f;
  cv.pcd = 11.0 * cv.c * b;
  cv.pc = std::fmin(cv.pct, cv.pcd);
  cv.y50 = cv.eps50 * b;
  cv.yp = 4.1 * cv.As * cv.y50;
  cv.cyclic = OptionFlags.b_Loading_Cyclic;
  cv.pr = cv.cyclic ? cv.pc * (0.936 * cv.Ac - 0.4182 * cv.As)
                    : cv.pc * (0.5 * std::sqrt(6.0 * cv.As) - 0.411 - 0.75 * cv.As);
  return true;
}

// Cyclic rows: three blanks, y in a real field of 12, five blanks, p likewise.
void Cyclic_Row(double y, double p) {
  Write_Blanks(3);
  Write_Real_Field(y, 12);
  Write_Blanks(5);
  Write_Real_Field(p, 12);
  End_Report_Line();
}

void Print_Curve(const PYStation& st, const FreeWaterCurve& cv) {
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  const bool cyc = cv.cyclic;
  const std::string fpl = Unit(UnitLabels.c_Unit_Force_per_Length);
  const std::string len =
      us ? Unit(UnitLabels.c_Unit_Length_Large) : Unit(UnitLabels.c_Unit_Length);
  constexpr double kDeg = 180.0 / std::numbers::pi;
  Write_Block_Heading(
      cyc ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
          : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
  Value_Int("Soil Layer Number", st.L);
  Value_Fixed("Depth of top of Layer " + Int_Min(st.L) + " below pile head",
              Report_Length_Large(SoilProfile.XLayerTop(st.L)), 3,
              Unit(UnitLabels.c_Unit_Length_Large));
  Value_Fixed("Depth of p-y curve below pile head", Report_Length_Large(st.z), 3, len);
  Value_Fixed("Depth of p-y curve below ground surface", Report_Length_Large(st.z0), 3, len);
  Value_Fixed(cyc ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
              Report_Length_Large(cv.z), 3, len);
  if (us) {
    Value_Fixed("Pile diameter", st.b, 3, Unit(UnitLabels.c_Unit_Length));
  } else {
    Value_Fixed("Pile diameter", st.b * kMillimetresPerMetre, 3,
                Unit(UnitLabels.c_Unit_Length_Small));
  }
  const double sf = us ? kSquareInchesPerSquareFoot : 1.0;
  const std::string stress =
      us ? Unit(UnitLabels.c_Unit_Stress_Large) : Unit(UnitLabels.c_Unit_Stress);
  Value_Fixed(cyc ? "c (at curve depth)" : "Undrained cohesion at curve depth", cv.c * sf, 3,
              stress);
  Value_Fixed("Average cohesion between ground surface and depth", cv.c_a * sf, cyc && !us ? 3 : 5,
              stress);
  if (us) {
    Value_Fixed("Average Eff. Unit Weight", cv.gamma * kCubicInchesPerCubicFoot, 3,
                Unit(UnitLabels.c_Unit_Unit_Weight));
  } else {
    Value_Fixed("Average Eff. Unit Weight", cv.gamma, 5, Unit(UnitLabels.c_Unit_Subgrade_Modulus));
  }
  Value_Fixed("Ground slope angle", SoilProfile.GroundSlopeAngle * kDeg, 3, "degrees");
  Value_Fixed("Pile batter angle", SoilProfile.BatterAngle * kDeg, 3, "degrees");
  Value_Fixed("Effective slope angle", SoilProfile.SlopeMinusBatter * kDeg, 3, "degrees");
  if (st.num_directions == 2) {
    Report().Line(Tab("Direction of movement", kValueLabelColumns + 1) +
                  (st.d == 1 ? "=     Positive" : "=     Negative"));
  }
  Value_Fixed("k", cv.k, 3, Unit(UnitLabels.c_Unit_Subgrade_Modulus));
  Value_Fixed("Epsilon50", cv.eps50, 5);
  Value_Fixed("y50", cv.y50, 3, Unit(UnitLabels.c_Unit_Length));
  Value_Fixed("As", cv.As, cyc ? 3 : 5);
  Value_Fixed(cyc ? "Ac" : "Ac (not used)", cv.Ac, 5);
  Value_Fixed("pct", cv.pct, 3, fpl);
  Value_Fixed("pcd", cv.pcd, 3, fpl);
  Value_Fixed("pc", cv.pc, 3, fpl);
  Value_Fixed("pu", cv.pr, 3, fpl);
  Value_Fixed("p-multiplier", st.pm, 5);
  Value_Fixed("y-multiplier", st.ym, 5);
  Value_Fixed("Sloping Ground Factor", cv.f, 3);
  if (cyc) {
    Value_Fixed("Number of Cycles of Loading", std::trunc(PileAnalysisState.NumberOfCycles), 0,
                "cycles");
  }

  // Static points: 0 to 6 As y50 by 0.5 As y50, then 10, 14, 18 and 19 As y50,
  // stretched to the pile deflection; cyclic: 0 to 0.6 yp by 0.05 yp, then 1.0,
  // 1.4, 1.8 and 1.9 yp, never stretched.
  static constexpr double kTail[4] = {10.0, 14.0, 18.0, 19.0};
  static constexpr double kTailCyclic[4] = {1.0, 1.4, 1.8, 1.9};
  const double unit = cyc ? cv.yp : cv.As * cv.y50;
  const double step = cyc ? 0.05 : 0.5;
  const double stretch = cyc ? 1.0 : Stretch_Factor(st, 19.0 * unit);
  double y[kPoints], p[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    const double g = i < 13 ? i * step : (cyc ? kTailCyclic : kTail)[i - 13];
    y[i] = g * unit * stretch;
    p[i] = cv.p(y[i]);
  }
  Write_PY_Curve(st, PY_Criterion(kCode), kPoints, y, p,
                 cyc ? "): y(in), p(lb/in), for cyclic stiff clay w/free water" : nullptr,
                 cyc ? "): y(m),  p(kN/m),  for cyclic stiff clay w/free water" : nullptr,
                 cyc ? Cyclic_Row : nullptr);
}

bool Modulus(const PYStation& st, const FreeWaterCurve& cv) {
  const double y = Deflection_Entering(st);
  double Es;
  if (y < kSmallY) {
    Es = cv.k_z0 * st.pm / st.ym;
  } else {
    Es = cv.p(y) * st.pm / (y * st.ym);
  }
  // A not-a-number modulus is only noted here: the solver's check of the
  // deflections ends the load case.
  if (!cv.cyclic && std::isnan(Es))
    RunMsg().Line("Not-a-Number error in stiff clay with water at line 502");
  Store_Modulus(st, PY_Criterion(kCode), Es);
  return true;
}

constexpr PYStationFn Station = Curve_Station<FreeWaterCurve, Build_Curve, Print_Curve, Modulus>;

}  // namespace

}  // namespace soil

void Compute_PY_Stiff_Clay_With_Free_Water(int& L, PYPassMode mode) {
  if (!soil::Begin_Stiff_Clay_Layer(L, soil::StiffClayKind::kFreeWater)) return;
  soil::Run_PY_Generator(L, soil::PY_Criterion(soil::kCode), soil::Station, mode);
}

}  // namespace tavro
