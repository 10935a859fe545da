// Strong rock (vuggy limestone) p-y curves (Reese and Nyman 1978), tri-linear
// in the strength s_u = q_u / 2:
//   p = 2000 s_u y                           for y < 0.0004 b,
//   p = 0.8 b s_u + 100 s_u (y - 0.0004 b)   up to y = 0.0024 b (p = b s_u),
//   p = 0.5 gamma b z                        beyond (the residual resistance).
#include <cmath>
#include <string>

#include "control/run_data/errors.h"
#include "report_io/unit_factors.h"
#include "soil/py_generator.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace soil {

namespace {

constexpr int kCode = 11;
constexpr int kPoints = 17;

// Calibration constants of the criterion.
constexpr double kKirFactor = 2000.0;     // K_ir / s_u
constexpr double kY1Factor = 0.0004;      // y1 / b
constexpr double kY2Factor = 0.0024;      // y2 / b, where the second line reaches b s_u
constexpr double kP1Factor = 0.8;         // p1 / (b s_u)
constexpr double kSecondSlope = 100.0;    // slope of the second line / s_u
constexpr double kResidualFactor = 0.5;   // residual p / (gamma b z)
constexpr double kSmallY = 1e-14;         // below this deflection the initial slope applies
// Field-test range of the strength: q_u of 1000 to 2500 psi, 6895 to 17237 kPa.
constexpr double kLowSuUS = 500.0, kHighQuUS = 2500.0;
constexpr double kLowSuSI = 3447.38, kHighQuSI = 17236.89;

struct VuggyCurve {
  double s_u = 0, gamma = 0, z = 0, b = 0;
  double K_ir = 0, y1 = 0, y2 = 0;

  double p(double y) const {
    if (y < y1) return K_ir * y;
    if (y <= y2) return kP1Factor * b * s_u + kSecondSlope * s_u * (y - y1);
    return kResidualFactor * gamma * b * z;
  }
};

void Strength_Warnings(const PYStation& st, double s_u) {
  if (!(st.z > SoilProfile.XLayerTop(st.L))) return;
  const double q_u = 2.0 * s_u;
  if (RunOptions.IUNITS == i_Units_USCS) {
    if (s_u < kLowSuUS) Record_Warning(-308);
    if (q_u > kHighQuUS) Record_Warning(-308);
  } else if (RunOptions.IUNITS == i_Units_SI) {
    if (s_u < kLowSuSI) Record_Warning(-308);
    if (q_u > kHighQuSI) Record_Warning(-308);
  }
}

void Print_Vuggy_Limestone(const PYStation& st, const VuggyCurve& cv) {
  Write_Block_Heading("p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
  Write_Layer_Lines(st, 12);
  if (RunOptions.IUNITS == i_Units_USCS) {
    Value_Fixed("Pile diameter", st.b, 3, Unit(UnitLabels.c_Unit_Length));
  } else {
    Value_Fixed("Pile diameter", st.b * kMillimetresPerMetre, 3,
                Unit(UnitLabels.c_Unit_Length_Small));
  }
  Value_Fixed("Uniaxial compressive strength", 2.0 * cv.s_u, 3, Unit(UnitLabels.c_Unit_Stress));
  Value_Fixed("p-multiplier", st.pm, 5);
  Value_Fixed("y-multiplier", st.ym, 5);

  double y[kPoints], p[kPoints];
  const double step = (cv.y2 - cv.y1) / 15.0;
  y[0] = 0.0;
  y[1] = cv.y1;
  for (int k = 3; k <= 16; ++k) y[k - 1] = cv.y1 + (k - 2) * step;
  y[16] = cv.y2;
  const double stretch = Stretch_Factor(st, cv.y2);
  for (int i = 0; i < kPoints; ++i) {
    y[i] *= stretch;
    p[i] = cv.p(y[i]);
  }
  Write_PY_Curve(st, PY_Criterion(kCode), kPoints, y, p);
}

bool Build_Curve(PYStation& st, VuggyCurve& cv) {
  if (!Read_Multipliers(st)) return false;
  const double q_u = fn_c(st.z);
  if (Failed()) return false;
  cv.s_u = 0.5 * q_u;
  cv.gamma = fn_Gavg_to_Depth_X(st.z);
  if (Failed()) return false;
  Strength_Warnings(st, cv.s_u);
  cv.z = st.z0;
  cv.b = st.b;
  cv.K_ir = kKirFactor * cv.s_u;
  cv.y1 = kY1Factor * st.b;
  // (b s_u - 0.8 b s_u) / (100 s_u) + y1 for every positive strength; the
  // closed value also holds at s_u = 0, where the quotient is 0/0.
  cv.y2 = kY2Factor * st.b;
  return true;
}

bool Modulus(const PYStation& st, const VuggyCurve& cv) {
  // The deflection itself enters the curve: soil movement plays no part.
  const double y = std::fabs(NodeArrays.Y_at_Node(st.n)) / st.ym;
  const double Es = y < kSmallY ? cv.K_ir * st.pm / st.ym : cv.p(y) * st.pm / (y * st.ym);
  Store_Modulus(st, PY_Criterion(kCode), Es);
  return true;
}

// A negative strength turns every spring negative, and a strength of 0 at both
// points of the layer leaves no resistance before the residual: both are
// refused. A zero at one point only keeps the second line ending at 0.0024 b.
bool Check_Strength(int L) {
  const double top = SoilProfile.Cu_Point(2 * L - 1), bottom = SoilProfile.Cu_Point(2 * L);
  if (top >= 0 && bottom >= 0 && (top > 0 || bottom > 0)) return true;
  const std::string layer = "the uniaxial compressive strength q_u of strong rock layer " +
                            Int_Min(L);
  if (top < 0 || bottom < 0) {
    Input_Error_Bad_Value("SOIL LAYERS",
                          layer + " (at its " + (top < 0 ? "top" : "bottom") +
                              "; it must not be negative)",
                          top < 0 ? top : bottom);
  } else {
    Input_Error_Bad_Value("SOIL LAYERS",
                          layer + " (at both points; it must be greater than zero at one of them)",
                          top);
  }
  return false;
}

constexpr PYStationFn Vuggy_Limestone_Station =
    Curve_Station<VuggyCurve, Build_Curve, Print_Vuggy_Limestone, Modulus>;

}  // namespace

}  // namespace soil

void Compute_PY_Vuggy_Limestone(int& L, PYPassMode mode) {
  if (!soil::Check_Strength(L)) return;
  soil::Run_PY_Generator(L, soil::PY_Criterion(11), soil::Vuggy_Limestone_Station, mode);
}

}  // namespace tavro
