// Weak rock p-y curves (Reese 1997): with the depth into rock x_r and the
// strength reduction alpha_r = 1 - RQD / 150,
//   p_ur = alpha_r q_ur b (1 + 1.4 x_r / b)  for x_r <= 3b,  5.2 alpha_r q_ur b below;
//   M_ir = k_ir E_ir,  k_ir = 100 + 400 x_r / (3b)  for x_r <= 3b,  500 below;
//   y_rm = k_rm b,  y_A = (p_ur / (2 y_rm^0.25 M_ir))^1.333;
//   p = M_ir y  for y < y_A,  p = min(p_ur, 0.5 p_ur (y / y_rm)^0.25)  beyond.
#include <cmath>
#include <string>

#include "control/run_data/errors.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "soil/py_generator.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace soil {

namespace {

constexpr int kCode = 10;
constexpr int kPoints = 17;

// Calibration constants of the criterion.
constexpr double kAlphaPerRQD = 0.006666666667;  // alpha_r = 1 - kAlphaPerRQD RQD
constexpr double kDepthTerm = 1.4;               // p_ur growth with x_r / b
constexpr double kDeepFactor = 5.2;              // p_ur / (alpha_r q_ur b) below 3 b
constexpr double kShallowDepth = 3.0;            // x_r / b of the deep branch
constexpr double kKirTop = 100.0, kKirGrowth = 400.0, kKirDeep = 500.0;
constexpr double kExponentA = 1.333;  // exponent of y_A as the method gives it
constexpr double kPlateau = 16.0;     // y / y_rm where the power branch reaches p_ur
constexpr double kXrOffset = 1e-8;    // added to the depth into rock
constexpr double kMinStrength = 1e-10;
// Bounds of the strength warnings and of k_rm.
constexpr double kLowUS = 100.0, kHighUS = 500.0;     // psi
constexpr double kLowSI = 689.5, kHighSI = 3447.5;    // kPa
constexpr double kKrmMax = 0.01, kKrmLow = 5e-5, kKrmHigh = 5e-4;
// Fractions of the way from y_A to 16 y_rm of printed points 3 to 15.
constexpr double kFractions[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3,
                                   0.4,  0.5,  0.6,  0.7,  0.8, 0.9};

struct WeakRockCurve {
  double q_ur = 0, RQD = 0, E_ir = 0, alpha_r = 0, gamma = 0, k_rm = 0;
  double x_r = 0, p_ur = 0, k_ir = 0, M_ir = 0, y_rm = 0, y_A = 0;

  double p(double y) const {
    if (y < y_A) return M_ir * y;
    const double r = y / y_rm;
    if (r <= 0) RunMsg().Line(" ERROR 3");
    return std::fmin(p_ur, 0.5 * p_ur * std::pow(r, 0.25));
  }
};

bool Rock_Code(int code) {
  return code == SoilCriterion::kWeakRock || code == SoilCriterion::kVuggyLimestone ||
         code == SoilCriterion::kMassiveRock;
}

void Zero_Strength_Error(int L) {
  Raise_Input_Error(62, {Int_Min(L)});
}

void Strength_Below_Top_Error() {
  Raise_Input_Error(16);
}

// Input Data Error 63; the report lists the property points, one line each.
void Krm_Error(int L, double x) {
  const char sep = Report().Sep();
  std::string points;
  const int n = SoilLayerIndex.i_Number_of_Soil_Points;
  for (int k = 1; k <= n && k <= kMaxLayerPoints; ++k) {
    points += Format_Real_Field(SoilProfile.XSoil_Point(k), 10, sep) + "   " +
              Format_Real_Field(SoilProfile.krm_Point(k), 10, sep) + "\n";
  }
  Raise_Input_Error(63, {Fixed_Min(x, 3, sep), Length_Unit(), Int_Min(L), points});
}

void Krm_Runtime_Error(int L) {
  Raise_Runtime_Error(22, {Int_Min(L)});
}

// E_ir of zero gives an infinite y_A (no resistance at all), a negative one
// moduli that are not numbers: both are refused.
bool Check_Initial_Modulus(int L) {
  const double top = SoilProfile.kpy_LayerTop(L), bot = SoilProfile.kpy_LayerBottom(L);
  if (top > 0 && bot > 0) return true;
  Input_Error_Bad_Value("SOIL LAYERS",
                        "the initial rock modulus Eir of weak rock layer " + Int_Min(L) +
                            " (at its " + (top > 0 ? "bottom" : "top") +
                            "; it must be greater than zero at both points)",
                        top > 0 ? bot : top);
  return false;
}

void Strength_Warnings(double q) {
  if (RunOptions.IUNITS == i_Units_USCS) {
    if (q < kLowUS) Record_Warning(-3071);
    if (q > kHighUS) Record_Warning(-3072);
  } else if (RunOptions.IUNITS == i_Units_SI) {
    if (q < kLowSI) Record_Warning(-3073);
    if (q > kHighSI) Record_Warning(-3074);
  }
}

// Depth into rock: below the layer top, plus the rock layers directly above.
double Depth_Into_Rock(int L, double x) {
  double x_r = x - SoilProfile.XLayerTop(L) + kXrOffset;
  for (int j = L - 1; j >= 1; --j) {
    if (!Rock_Code(SoilLayerIndex.i_SoilLayer_py_Type(j))) break;
    x_r += SoilProfile.XLayerBottom(j) - SoilProfile.XLayerTop(j);
  }
  return x_r;
}

bool Build_Weak_Rock_Curve(const PYStation& st, WeakRockCurve& cv) {
  const int L = st.L;
  const double x = st.z;
  cv.q_ur = fn_c(x);
  if (Failed()) return false;
  const bool at_interface = PYPassState.b_AtNode;
  if (!at_interface) {
    if (RunOptions.IUNITS == i_Units_USCS) Strength_Warnings(cv.q_ur);
    if (cv.q_ur <= 0) {
      Zero_Strength_Error(L);
      return false;
    }
    if (RunOptions.IUNITS != i_Units_USCS) Strength_Warnings(cv.q_ur);
  }
  cv.RQD = fn_RQD_at_Depth_X(x);
  if (Failed()) return false;
  if (!Check_Initial_Modulus(L)) return false;
  cv.E_ir = fn_WeakRock_Layer_Value(L, x);
  if (Failed()) return false;
  cv.alpha_r = 1.0 - kAlphaPerRQD * cv.RQD;
  if (st.n != PileAnalysisState.i_Layer_Top_Node && cv.q_ur < kMinStrength) {
    Strength_Below_Top_Error();
    return false;
  }
  cv.gamma = fn_Gavg_to_Depth_X(x);
  if (Failed()) return false;
  cv.k_rm = fn_krm_at_Depth_X(x, L);
  if (Failed()) return false;
  if (cv.k_rm <= 0 || cv.k_rm > kKrmMax) {
    Krm_Error(L, x);
    return false;
  }
  if (cv.k_rm < kKrmLow) Record_Warning(-316);
  if (cv.k_rm > kKrmHigh) Record_Warning(-317);

  const double b = st.b;
  cv.x_r = Depth_Into_Rock(L, x);
  if (cv.x_r > kShallowDepth * b) {
    cv.p_ur = kDeepFactor * cv.alpha_r * cv.q_ur * b;
    cv.k_ir = kKirDeep;
  } else {
    cv.p_ur = cv.alpha_r * cv.q_ur * b * (1.0 + kDepthTerm * cv.x_r / b);
    cv.k_ir = kKirTop + kKirGrowth * cv.x_r / (kShallowDepth * b);
  }
  cv.M_ir = cv.k_ir * cv.E_ir;
  cv.y_rm = b * cv.k_rm;
  if (cv.y_rm <= 0) {
    Krm_Runtime_Error(L);
    return false;
  }
  const double quotient = cv.p_ur / (2.0 * std::pow(cv.y_rm, 0.25)) / cv.M_ir;
  if (quotient <= 0) RunMsg().Line(" ERROR 2 BEFORE EQN 11");
  cv.y_A = quotient > 0 ? std::pow(quotient, kExponentA) : 0.0;
  return true;
}

void Print_Weak_Rock(const PYStation& st, const WeakRockCurve& cv) {
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  const std::string len = Unit(UnitLabels.c_Unit_Length);
  const std::string stress = Unit(UnitLabels.c_Unit_Stress);
  const char sep = Report().Sep();
  Write_Block_Heading("p-y Curve Computed Using Weak Rock Criteria");
  Write_Layer_Lines(st, 12);
  if (us) {
    Value_Fixed("Pile diameter", st.b, 3, len);
    Value_Fixed("Average effective unit weight", cv.gamma * kCubicInchesPerCubicFoot, 3,
                Unit(UnitLabels.c_Unit_Unit_Weight));
  } else {
    Value_Fixed("Pile diameter", st.b * kMillimetresPerMetre, 3,
                Unit(UnitLabels.c_Unit_Length_Small));
    Value_Fixed("Average effective unit weight", cv.gamma, 5, Unit(UnitLabels.c_Unit_Unit_Weight));
  }
  Value_Fixed("Unconfined compressive strength", cv.q_ur, 3, stress);
  Value_Fixed("Eir", cv.E_ir, 0, stress);
  Value_Fixed("RQD", cv.RQD, 3, "%");
  Value_Fixed("k_rm", cv.k_rm, 5);
  Value_Fixed("Alpha_r", cv.alpha_r, 3);
  Value_Fixed("Xr", cv.x_r, 3, len);
  Value_Fixed("kir", cv.k_ir, 0);
  Value_Line("Mir", Format_Sci(cv.M_ir, 12, 5, sep), stress);
  Value_Fixed("Yu", 3.0 * st.b / 80.0, 5, len);
  Value_Fixed("Yrm", cv.y_rm, 5, len);
  Value_Line("Y_A", Format_Sci(cv.y_A, 12, 5, sep), len);
  Value_Fixed("Pu", cv.p_ur, 3, Unit(UnitLabels.c_Unit_Force_per_Length));
  Value_Fixed("p-multiplier", st.pm, 5);
  Value_Fixed("y-multiplier", st.ym, 5);

  const double y_plateau = kPlateau * cv.y_rm, y_last = 20.0 * cv.y_rm;
  double y[kPoints], p[kPoints];
  y[0] = 0.0;
  y[1] = cv.y_A;
  for (int k = 0; k < 13; ++k) y[k + 2] = cv.y_A + kFractions[k] * (y_plateau - cv.y_A);
  y[15] = y_plateau;
  y[16] = y_last;
  const double stretch = Stretch_Factor(st, y_last);
  for (int i = 0; i < kPoints; ++i) {
    y[i] *= stretch;
    p[i] = cv.p(y[i]);
  }
  Write_PY_Curve(st, PY_Criterion(kCode), kPoints, y, p);
  Report().Empty();
}

bool Weak_Rock_Station(PYStation& st) {
  if (PileAnalysisState.NumberOfCycles <= 0) PileAnalysisState.NumberOfCycles = 1;
  if (!Read_Multipliers(st)) return false;
  WeakRockCurve cv;
  if (!Build_Weak_Rock_Curve(st, cv)) return false;
  if (st.print) {
    Print_Weak_Rock(st, cv);
    return true;
  }
  const double y = Deflection_Entering(st);
  double Es;
  if (cv.p_ur <= 0) {
    Es = 0.0;  // the curve is p = 0 throughout
  } else if (y < cv.y_A) {
    Es = cv.M_ir * st.pm / st.ym;
  } else {
    Es = cv.p(y) * st.pm / (y * st.ym);
  }
  Store_Modulus(st, PY_Criterion(kCode), Es);
  return true;
}

}  // namespace

}  // namespace soil

void Compute_PY_Weak_Rock(int& L, PYPassMode mode) {
  soil::Run_PY_Generator(L, soil::PY_Criterion(10), soil::Weak_Rock_Station, mode);
}

}  // namespace tavro
