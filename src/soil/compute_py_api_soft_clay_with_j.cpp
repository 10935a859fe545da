// Soft clay p-y curves with the factor J taken from the input at every depth
// (the API recommended practice form of Matlock's curves), with a table of
// cyclic curve points of its own.
#include <cmath>
#include <string>

#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "soil/soft_clay_curve.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace soil {

namespace {

// Reports a curve that is already built: apart from unit scaling, only pu_s, pu_d and the table of
// points are worked out here.
void Print_API_Soft_Clay(const PYStation& st, const SoftClayCurve& cv) {
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  // Cyclic output depends on the cycle count, not on a loading flag; a count of 1 is reported as
  // static.
  const bool cycles = PileAnalysisState.NumberOfCycles >= 2;
  const std::string fpl = Unit(UnitLabels.c_Unit_Force_per_Length);
  Write_Block_Heading(
      cycles ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
             : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading");
  Write_Soft_Clay_Depth_Lines(st, cv);
  if (us) {
    Value_Fixed("Pile diameter", st.b, 3, Unit(UnitLabels.c_Unit_Length));
    // US values are scaled for print only, so 0.03 per cubic inch appears as 51.84 per cubic foot;
    // cv keeps its own units.
    Value_Fixed("Average effective unit weight", cv.gamma * kCubicInchesPerCubicFoot, 5,
                Unit(UnitLabels.c_Unit_Unit_Weight));
    Value_Fixed("Undrained cohesion", cv.c * kSquareInchesPerSquareFoot, 3,
                Unit(UnitLabels.c_Unit_Stress_Large));
  } else {
    Value_Fixed("Pile diameter", st.b * kMillimetresPerMetre, 3,
                Unit(UnitLabels.c_Unit_Length_Small));
    Value_Fixed("Average effective unit weight", cv.gamma, 5,
                Unit(UnitLabels.c_Unit_Subgrade_Modulus));
    Value_Fixed("Undrained cohesion", cv.c, 3, Unit(UnitLabels.c_Unit_Stress));
  }
  Value_Fixed("Epsilon_50", cv.eps50, 3);
  Value_Fixed("J parameter", cv.J, 3);
  // The two candidate resistances are rebuilt from c and b; with c = 5 and b = 20, pu_d is 9 * 5 *
  // 20 = 900.
  Value_Fixed("pu_s", cv.c * st.b * cv.Np_flat, 3, fpl);
  Value_Fixed("pu_d", 9.0 * cv.c * st.b, 3, fpl);
  Value_Fixed("y_50", cv.y50, 5, Unit(UnitLabels.c_Unit_Length));
  Value_Fixed("p-multiplier", st.pm, 3);
  Value_Fixed("y-multiplier", st.ym, 3);
  if (cycles) {
    // The count is cut to a whole number, so 2.9 prints as 2.
    Value_Int("Number of cycles of loading",
              static_cast<long long>(std::trunc(PileAnalysisState.NumberOfCycles)));
  }
  Write_Soft_Clay_Slope_Lines(cv);
  Value_Fixed("pu_static", cv.pu, 3, fpl);
  if (cycles) Value_Fixed("pu_cyclic", cv.p3, 3, fpl);

  // Both arrays must hold the 17 points that Write_PY_Curve is told to read.
  double y[17], p[17];
  Soft_Clay_Print_Points(st, SoftClayKind::kInputJ, cv, y, p);
  Write_PY_Curve(st, PY_Criterion(2), 17, y, p);
}

// Fixes the kind, giving Curve_Station a function without that argument; printing and modulus must
// use the same kind to describe one curve.
bool Build_Curve(PYStation& st, SoftClayCurve& cv) {
  return Build_Soft_Clay_Curve(st, SoftClayKind::kInputJ, cv);
}

bool Modulus(const PYStation& st, const SoftClayCurve& cv) {
  return Soft_Clay_Modulus(st, SoftClayKind::kInputJ, cv);
}

constexpr PYStationFn API_Soft_Clay_Station =
    Curve_Station<SoftClayCurve, Build_Curve, Print_API_Soft_Clay, Modulus>;

}  // namespace

}  // namespace soil

// Criterion 2 here must match the one given to Write_PY_Curve.
void Compute_PY_API_Soft_Clay_With_J(int& L, PYPassMode mode) {
  soil::Run_PY_Generator(L, soil::PY_Criterion(2), soil::API_Soft_Clay_Station, mode);
}

}  // namespace tavro
