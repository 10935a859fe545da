// User-input p-y curves: linear interpolation along each of the layer's two
// curves (top and bottom), then linear in depth between them.
#include <string>

#include "control/run_data/errors.h"
#include "report_io/unit_factors.h"
#include "soil/py_generator.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace soil {

namespace {

constexpr int kPoints = 17;
// Printed deflections as fractions of the pile width.
constexpr double kFractions[kPoints] = {0,       0.0002, 0.00125, 0.0025, 0.00375, 0.005,
                                        0.00625, 0.0075, 0.00875, 0.01,   0.01125, 0.0125,
                                        0.01375, 0.015,  0.04,    0.075,  0.1};
constexpr double kZeroY = 1.0e-14;  // deflection taken as zero: the initial slope applies

// The two curves of the layer and where the station lies between their depths.
struct CurvePair {
  int top = 0, bot = 0;  // curve numbers 2L - 1 and 2L
  bool inside = false;   // the station lies between the two curve depths
  double t = 0;          // its fraction of the way from the top curve to the bottom curve
};

bool Locate(const PYStation& st, CurvePair& cp) {
  cp.top = 2 * st.L - 1;
  cp.bot = 2 * st.L;
  const double d_top = UserPYCurves.UserPY_P(cp.top, 0), d_bot = UserPYCurves.UserPY_P(cp.bot, 0);
  if (!(d_bot - d_top > 0)) {
    Input_Error_Bad_Value("SOIL LAYERS",
                          "thickness of user p-y curve layer " + Int_Min(st.L) +
                              " (its two curves lie at the same depth)",
                          d_bot - d_top);
    return false;
  }
  cp.inside = d_top <= st.x_along && st.x_along <= d_bot;
  cp.t = (st.x_along - d_top) / (d_bot - d_top);
  return true;
}

double p_Between(const CurvePair& cp, double y) {
  if (!cp.inside) return 0.0;
  const double p1 = fn_User_PY_p_at_y(y, cp.top), p2 = fn_User_PY_p_at_y(y, cp.bot);
  return p1 + (p2 - p1) * cp.t;
}

// Secant to the second point of curve k (0 for a curve of fewer points).
double Initial_Slope(int k) {
  if (UserPYCurves.i_UserPY_Num_Points(k) < 2 || UserPYCurves.UserPY_Y(k, 2) == 0) return 0.0;
  return UserPYCurves.UserPY_P(k, 2) / UserPYCurves.UserPY_Y(k, 2);
}

void Print_User_Curves(const PYStation& st, const CurvePair& cp) {
  Write_Block_Heading("p-y Curve Computed by Interpolation Between User-input Curves");
  Write_Layer_Lines(st, 12);
  if (RunOptions.IUNITS == i_Units_USCS) {
    Value_Fixed("Pile diameter", st.b, 3, Unit(UnitLabels.c_Unit_Length));
  } else {
    Value_Fixed("Pile diameter", st.b * kMillimetresPerMetre, 3,
                Unit(UnitLabels.c_Unit_Length_Small));
  }
  Value_Fixed("p-multiplier", st.pm, 3);
  Value_Fixed("y-multiplier", st.ym, 3);
  const double stretch = Stretch_Factor(st, kFractions[kPoints - 1] * st.b);
  double y[kPoints], p[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    y[i] = kFractions[i] * st.b * stretch;
    p[i] = p_Between(cp, y[i]);
  }
  Write_PY_Curve(st, PY_Criterion(17), kPoints, y, p);
}

bool Build_Curve(PYStation& st, CurvePair& cp) {
  if (!Read_Multipliers(st)) return false;
  return Locate(st, cp);
}

bool Modulus(const PYStation& st, const CurvePair& cp) {
  const double y = Deflection_Entering(st);
  double Es;
  if (y < kZeroY) {
    const double s_top = Initial_Slope(cp.top), s_bot = Initial_Slope(cp.bot);
    const double s = cp.inside ? s_top + (s_bot - s_top) * cp.t : 0.0;
    Es = st.pm * s / st.ym;
  } else {
    Es = st.pm * p_Between(cp, y) / (st.ym * y);
  }
  Store_Modulus(st, PY_Criterion(17), Es);
  return true;
}

constexpr PYStationFn User_Curves_Station =
    Curve_Station<CurvePair, Build_Curve, Print_User_Curves, Modulus>;

}  // namespace

}  // namespace soil

double fn_User_PY_p_at_y(double y, int k) {
  const int n = UserPYCurves.i_UserPY_Num_Points(k);
  if (n < 1) return 0.0;
  const auto& Y = UserPYCurves.UserPY_Y;
  const auto& P = UserPYCurves.UserPY_P;
  if (y == Y(k, 1)) return P(k, 1);
  if (y > Y(k, n)) return P(k, n);
  if (y < Y(k, 1)) return Y(k, 1) > 0 ? P(k, 1) * y / Y(k, 1) : P(k, 1);
  int j = 0;
  for (int i = 2; i <= n; ++i) {
    if (Y(k, i - 1) < y && y <= Y(k, i)) {
      j = i;
      break;
    }
  }
  if (j == 0) j = n;  // unsorted points: the last segment, extended
  if (j < 2) return P(k, 1);
  const double dy = Y(k, j) - Y(k, j - 1);
  if (dy == 0) return P(k, j);
  return P(k, j - 1) + (y - Y(k, j - 1)) * (P(k, j) - P(k, j - 1)) / dy;
}

void Compute_PY_User_Input_Curves(int& L, PYPassMode mode) {
  soil::Run_PY_Generator(L, soil::PY_Criterion(17), soil::User_Curves_Station, mode);
}

}  // namespace tavro
