// Massive rock p-y curves (Liang, Yang and Nusairat 2009): a hyperbola
//   p = y / (1 / K_i + y / p_u)
// with the initial slope
//   K_i = (b / b_ref) E_rm exp(-2 nu) (EI / (E_rm b^4))^0.284   (b_ref one foot)
// and p_u the smaller of the wedge resistance near the rock surface, p_us,
// and the flow resistance at depth,
//   p_ud = (pi/4 sigma_1 - P_active + 2 tau_max / 3) b,
// both from the Hoek-Brown strength of the rock mass (hoek_brown.h).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "soil/hoek_brown.h"
#include "soil/py_generator.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace soil {

namespace {

constexpr int kCode = 13;
constexpr int kPoints = 17;
constexpr double kPi = std::numbers::pi;

// Calibration constants of the criterion.
constexpr double kKiExponent = 0.284;
constexpr double kRefWidthUS = kInchesPerFoot;  // one foot, in
constexpr double kRefWidthSI = 0.3048;    // one foot, m
constexpr double kTauMaxUS = 5.4194;      // tau_max / sqrt(q_u), psi
constexpr double kTauMaxSI = 14.23025;    // the same in every other unit system
constexpr double kSmallY = 1e-14;         // below this deflection the initial slope applies
// Usual ranges of the modulus ratios (warnings 330 and 331).
constexpr double kErmRatioLow = 10.0, kErmRatioHigh = 350.0;
constexpr double kEiRatioLow = 75.0, kEiRatioHigh = 350.0;
// Response fractions p / p_u of printed points 1 to 16; point 17 at 1.2 times point 16.
constexpr double kFractions[16] = {0,   0.1, 0.2,  0.3,   0.4,  0.5,  0.6,  0.7,
                                   0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};

struct MassiveRockCurve {
  double EI = 0, gamma = 0, q_u = 0, nu = 0, E_i = 0, E_rm_in = 0, E_rm = 0;
  bool option2 = false;  // rock mass modulus from the input
  double mi = 0, GSI = 0;
  HoekBrownConstants hb;
  double H = 0, sigma_s = 0, sigma_m = 0;
  HoekBrownState shallow, deep;
  double theta = 0, beta = 0, Ka = 0, Ko = 0, Z_o = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0;
  double Ka_d = 0, P_active = 0, tau_max = 0;
  double p_us = 0, p_ud = 0, p_u = 0, K_i = 0;

  double p(double y) const { return y > 0 ? y / (1.0 / K_i + y / p_u) : 0.0; }
};

std::string Depth_Text(double x) {
  return Fixed_Min(x, 3) + " " + Length_Unit();
}

// Input errors 83 to 89 (the catalogue sets their status alone, with no
// code text): the layer, its depths and the node's depth or the value.
void Range_Error(int number, int L, double top, double bottom, double x) {
  Raise_Input_Error(number, {Int_Min(L), Depth_Text(top), Depth_Text(bottom), Depth_Text(x)});
}

void Value_Error(int number, int L, double v) {
  Raise_Input_Error(number, {Int_Min(L), Format_Sci(v, 10, 3, Report().Sep())});
}

// Linear value between the layer's two property points with the checks of
// one property (first_error: the depth range error; then the thickness).
bool Layer_Point_Value(int L, double x, const Array1<double, kMaxLayerPoints>& v, int first_error,
                       double& value) {
  const double top = SoilProfile.XSoil_Point(2 * L - 1), bottom = SoilProfile.XSoil_Point(2 * L);
  if (x < top || x > bottom) {
    Range_Error(first_error, L, top, bottom, x);
    return false;
  }
  if (bottom - top <= 0) {
    Range_Error(first_error + 1, L, top, bottom, x);
    return false;
  }
  value = v(2 * L - 1) + (x - top) * (v(2 * L) - v(2 * L - 1)) / (bottom - top);
  return true;
}

// Poisson's ratio and the input rock mass modulus of layer L at x, with their
// range checks (input errors 83 to 86 and 87 to 89); 0 after an error.
double fn_Poisson_at_Depth_X(int L, double x) {
  double nu = 0;
  if (!Layer_Point_Value(L, x, SoilProfile.Poisson_Point, 83, nu)) return 0.0;
  if (nu <= 0) {
    Value_Error(85, L, nu);
    return 0.0;
  }
  if (nu >= 0.5) {
    Value_Error(86, L, nu);
    return 0.0;
  }
  return nu;
}

double fn_Erm_at_Depth_X(int L, double x) {
  double E = 0;
  if (!Layer_Point_Value(L, x, SoilProfile.Erm_Point, 87, E)) return 0.0;
  if (E < 0) {
    Value_Error(89, L, E);
    return 0.0;
  }
  return E;
}

double Table_Units_Factor() {
  return RunOptions.IUNITS == i_Units_USCS ? kPoundsPerKip : 1.0;
}

bool Usable(double EI) {
  return std::isfinite(EI) && EI > 0;
}

// Solver mode: the node's initial bending stiffness; a node without a usable
// one takes the value of the node above in the layer, and the layer's first
// node the pile's E I at its depth (never 0, which would drop the resistance).
double Solver_EI(const PYStation& st) {
  for (int m = st.n; m >= PileAnalysisState.i_Layer_Top_Node && m >= 1; --m) {
    const double EI = NodeArrays.EIInitial_at_Node(m);
    if (Usable(EI)) return EI;
  }
  const int top = PileAnalysisState.i_Layer_Top_Node;
  if (top == st.n) return PileAnalysisState.PileEI_at_X;
  Pile_Properties_at_Depth_X(NodeArrays.X_at_Node(top));
  const double EI = PileAnalysisState.PileEI_at_X;
  Pile_Properties_at_Depth_X(st.x_along);
  return EI;
}

// Print mode: the initial bending stiffness at the first node of the first
// section whose bottom lies at or below the output depth (the last section
// when none does); when that is not positive, the stiffness of the section's
// first curve point at the first thrust, E I for the elastic sections. Reads
// no node array of the solver but EIInitial_at_Node, and writes none.
double Print_EI(const PYStation& st) {
  const int sections = std::min(PileSections.i_Number_of_Sections, kMaxSections);
  if (sections < 1) return PileAnalysisState.PileEI_at_X;
  int s = sections;
  for (int j = 1; j <= sections; ++j) {
    if (2 * j <= kMaxPropStations && PilePropertyTable.PileProp_X(2 * j) >= st.z) {
      s = j;
      break;
    }
  }
  const int first = SectionNodeMap.i_First_Node_of_Section(s);
  if (first >= 1 && first <= kNodeSlots) {
    const double EI = NodeArrays.EIInitial_at_Node(first);
    if (Usable(EI)) return EI;
  }
  const int type = PileSection(s).SectionType;
  if (type == 11 || type == 12) return PileAnalysisState.PileEI_at_X;
  if (MPhiTables.i_Num_MPhi_Points(s, 1) >= 1) {
    return Table_Units_Factor() * MPhiTables.rd_MPhi_EI(s, 1, 1);
  }
  return 0.0;
}

void Both_Moduli_Zero_Error() {
  Raise_Input_Error(82);
}

// The wedge resistance near the rock surface.
void Shallow_Resistance(const PYStation& st, MassiveRockCurve& cv) {
  const double top = SoilProfile.XLayerTop(st.L), G = PileAnalysisState.XGroundSurface;
  const double b = st.b, H = cv.H, g = cv.gamma;
  const double g_top = fn_Gavg_to_Depth_X(top);
  if (Failed()) return;
  cv.sigma_s = std::max(0.0, g_top * (top - G));
  const double x3 = top + H / 3.0;
  const double g3 = fn_Gavg_to_Depth_X(x3);
  if (Failed()) return;
  cv.shallow = Hoek_Brown_At(std::max(0.0, g3 * (x3 - G)), cv.q_u, cv.hb);
  const double phi = cv.shallow.phi, c = cv.shallow.c;
  cv.theta = phi / 2.0;
  cv.beta = kPi / 4.0 + phi / 2.0;
  cv.Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
  cv.Ko = 1.0 - std::sin(phi);
  cv.sigma_m = cv.sigma_s + 0.5 * H * g;
  const double tb = std::tan(cv.beta), tt = std::tan(cv.theta), tp = std::tan(phi);
  const double ct = std::cos(cv.theta), cb = std::cos(cv.beta), sb = std::sin(cv.beta);
  cv.C1 = (H * tb / ct) * (cv.sigma_m * cv.Ko * tp + c);
  const double T = (2.0 * H * tb * tt + b) * c;
  cv.C2 = (((cv.sigma_s + g * H) * b + (2.0 * cv.sigma_s + g * H) * H * tb * tt) * tb +
           2.0 * cv.C1 * ct * cb + T) /
          (sb - tp * cb);
  cv.C3 = T / cb + cv.C2 * tp;
  cv.C4 = H * tb * cv.Ko * cv.sigma_m / ct;
  // Without unit weight the tension depth Z_o is undefined and the term vanishes.
  if (g > 0) {
    cv.Z_o = 2.0 * c / (std::sqrt(cv.Ka) * g) - cv.sigma_s / g;
    cv.C5 = std::max(0.0, (H - cv.Z_o) * cv.Ko * b * g);
  } else {
    cv.Z_o = 0.0;
    cv.C5 = 0.0;
  }
  cv.p_us = (2.0 * cv.C1 * ct + cv.C3) * sb + cv.C2 * cb - 2.0 * cv.C4 * std::sin(cv.theta) - cv.C5;
}

// The flow resistance at depth.
void Deep_Resistance(const PYStation& st, MassiveRockCurve& cv) {
  cv.deep = Hoek_Brown_At(std::max(0.0, st.z0 * cv.gamma), cv.q_u, cv.hb);
  cv.Ka_d = std::pow(std::tan(kPi / 4.0 - cv.deep.phi / 2.0), 2);
  cv.P_active =
      std::max(cv.deep.sigma_3 * cv.Ka_d - 2.0 * std::sqrt(cv.Ka_d) * cv.deep.c, 0.0);
  cv.tau_max = (RunOptions.IUNITS == i_Units_USCS ? kTauMaxUS : kTauMaxSI) * std::sqrt(cv.q_u);
  cv.p_ud = (kPi / 4.0 * cv.deep.sigma_1 - cv.P_active + 2.0 * cv.tau_max / 3.0) * st.b;
}

bool Build_Massive_Rock_Curve(const PYStation& st, MassiveRockCurve& cv) {
  const int L = st.L;
  const double x = st.z;
  cv.EI = st.print ? Print_EI(st) : Solver_EI(st);
  cv.gamma = fn_Gavg_to_Depth_X(x);
  if (Failed()) return false;
  cv.q_u = fn_HB_qu_at_Depth_X(x);
  if (Failed()) return false;
  if (!(cv.q_u > 0)) {
    Input_Error_Bad_Value("SOIL LAYERS",
                          "the uniaxial compressive strength of massive rock layer " + Int_Min(L) +
                              " at depth " + Depth_Text(x) + " (it must be greater than zero)",
                          cv.q_u);
    return false;
  }
  cv.nu = fn_Poisson_at_Depth_X(L, x);
  if (Failed()) return false;
  cv.E_i = fn_Layer_Table_Value(L, x);
  if (Failed()) return false;
  cv.E_rm_in = fn_Erm_at_Depth_X(L, x);
  if (Failed()) return false;
  if (cv.E_rm_in > 0) {
    const double r = cv.E_rm_in / cv.q_u;
    if (r < kErmRatioLow || r > kErmRatioHigh) Record_Warning(-330);
    cv.option2 = true;
  } else {
    const double r = cv.E_i / cv.q_u;
    if (r < kEiRatioLow || r > kEiRatioHigh) Record_Warning(-331);
  }
  if (cv.E_i <= 0 && cv.E_rm_in <= 0) {
    Both_Moduli_Zero_Error();
    return false;
  }
  cv.mi = HoekBrownIndex.mi_Point(2 * L - 1);
  cv.GSI = SoilProfile.GSI_Point(2 * L - 1);
  cv.hb = Hoek_Brown_Constants(cv.mi, cv.GSI);
  cv.H = st.x_along - SoilProfile.XLayerTop(L);
  Shallow_Resistance(st, cv);
  if (Failed()) return false;
  Deep_Resistance(st, cv);
  cv.p_u = std::min(cv.p_ud, cv.p_us);
  cv.E_rm = cv.option2 ? cv.E_rm_in : Hoek_Brown_Rock_Mass_Modulus(cv.E_i, cv.GSI);
  const double b = st.b;
  const double b_ref = RunOptions.IUNITS == i_Units_SI ? kRefWidthSI : kRefWidthUS;
  cv.K_i = (b / b_ref) * cv.E_rm * std::exp(-2.0 * cv.nu) *
           std::pow(cv.EI / (cv.E_rm * std::pow(b, 4)), kKiExponent);
  return true;
}

void Print_Massive_Rock(const PYStation& st, const MassiveRockCurve& cv) {
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  const std::string len = Unit(UnitLabels.c_Unit_Length);
  const std::string stress = Unit(UnitLabels.c_Unit_Stress);
  const std::string fpl = Unit(UnitLabels.c_Unit_Force_per_Length);
  const char sep = Report().Sep();
  auto adaptive = [sep](std::string_view label, double v, std::string_view unit = "") {
    Value_Line(label, Format_Real_Field(v, 12, sep), unit);
  };
  constexpr double kDeg = 180.0 / kPi;
  Write_Block_Heading(
      "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
  Write_Layer_Lines(st, 10);
  if (us) {
    Value_Fixed("Pile diameter", st.b, 3, len);
  } else {
    Value_Fixed("Pile diameter", st.b * kMillimetresPerMetre, 3,
                Unit(UnitLabels.c_Unit_Length_Small));
  }
  adaptive("Bending Stiffness of pile (Initial)", cv.EI, us ? "lb-in^2" : "kN-m^2");
  Value_Fixed("Uniaxial compressive strength", cv.q_u, 3, stress);
  Value_Fixed("Average Effective Unit Weight", us ? cv.gamma * kCubicInchesPerCubicFoot : cv.gamma,
              3, Unit(UnitLabels.c_Unit_Unit_Weight));
  Value_Fixed("Poisson's Ratio", cv.nu, 4);
  Value_Int("Hoek-Brown Material Index, mi", static_cast<long long>(std::trunc(cv.mi)), 10);
  Value_Fixed("Geological Strength Index, GSI", cv.GSI, 3);
  adaptive("Intact Rock Modulus", cv.E_i, stress);
  Value_Fixed("Blast damage factor", 0.0, 3);
  Value_Fixed("m_b", cv.hb.m_b, 3);
  adaptive("a", cv.hb.a);
  adaptive("s", cv.hb.s);
  adaptive(cv.option2 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", cv.E_rm,
           stress);
  Value_Fixed("H_socket", cv.H, 3, len);
  Value_Fixed("Effective overburden stress at rock surface", cv.sigma_s, 3, stress);
  Value_Fixed("Sigma at H_socket/3 for p_us", cv.shallow.sigma_3, 3, stress);
  Value_Fixed("Sigma_1 for p_us", cv.shallow.sigma_1, 3, stress);
  Value_Fixed("Sigma_n for p_us", cv.shallow.sigma_n, 3, stress);
  Value_Fixed("Tau for p_us", cv.shallow.tau, 3, stress);
  Value_Fixed("Effective friction in radians for p_us", cv.shallow.phi, 3, "rad");
  Value_Fixed("Effective friction in degrees for p_us", cv.shallow.phi * kDeg, 3, "deg");
  Value_Fixed("Effective cohesion for p_us", cv.shallow.c, 3, stress);
  Value_Fixed("Theta in radians for p_us", cv.theta, 3, "rad");
  Value_Fixed("Beta in radians for p_us", cv.beta, 3, "rad");
  Value_Fixed("Ka for p_us", cv.Ka, 3);
  Value_Fixed("Ko for p_us", cv.Ko, 3);
  Value_Fixed("Zo for p_us", cv.Z_o, 3);
  adaptive("C1", cv.C1, fpl);
  adaptive("C2", cv.C2, fpl);
  adaptive("C3", cv.C3, fpl);
  adaptive("C4", cv.C4, fpl);
  adaptive("C5", cv.C5, fpl);
  Value_Fixed("Sigma_3 used for p_ud", cv.deep.sigma_3, 3, stress);
  Value_Fixed("Sigma_1 for p_ud", cv.deep.sigma_1, 3, stress);
  Value_Fixed("Effective friction angle in radians for p_ud", cv.deep.phi, 3, "rad");
  Value_Fixed("Effective friction angle in degrees for p_ud", cv.deep.phi * kDeg, 3, "deg");
  Value_Fixed("Effective cohesion for p_ud", cv.deep.c, 3, stress);
  Value_Fixed("Ka for p_ud", cv.Ka_d, 3);
  Value_Fixed("P_active", cv.P_active, 3, stress);
  Value_Fixed("Maximum interface shear stress, Tau_max", cv.tau_max, 3, stress);
  Value_Fixed("p_us", cv.p_us, 3, fpl);
  Value_Fixed("p_ud", cv.p_ud, 3, fpl);
  Value_Fixed(cv.p_ud > cv.p_us ? "p_u (shallow conditions control)"
                                : "p_u (deep conditions control)",
              cv.p_u, 3, fpl);
  Value_Fixed("K_i", cv.K_i, 3, stress);
  Value_Fixed("p-multiplier", st.pm, 5);
  Value_Fixed("y-multiplier", st.ym, 5);
  Report().Empty();
  Report().Line(cv.option2
                    ? "Computation Option 2: Input value for rock mass modulus used in computations."
                    : "Computation Option 1: Rock mass modulus value computed internally.");

  const double y_r = cv.p_u / cv.K_i;
  double y[kPoints], p[kPoints];
  for (int i = 0; i < 16; ++i) y[i] = y_r * kFractions[i] / (1.0 - kFractions[i]);
  y[16] = 1.2 * y[15];
  const double stretch = Stretch_Factor(st, y[16]);
  for (int i = 0; i < kPoints; ++i) {
    y[i] *= stretch;
    p[i] = cv.p(y[i]);
  }
  Write_PY_Curve(st, PY_Criterion(kCode), kPoints, y, p);
}

bool Massive_Rock_Station(PYStation& st) {
  if (!Read_Multipliers(st)) return false;
  MassiveRockCurve cv;
  if (!Build_Massive_Rock_Curve(st, cv)) return false;
  if (st.print) {
    Print_Massive_Rock(st, cv);
    return true;
  }
  // The deflection relative to the soil movement enters the curve; the
  // criterion writes no soil-movement load term.
  const double y = Deflection_Entering(st);
  const double Es = y < kSmallY ? cv.K_i * st.pm / st.ym : cv.p(y) * st.pm / (y * st.ym);
  Store_Modulus(st, PY_Criterion(kCode), Es);
  return true;
}

}  // namespace

}  // namespace soil

void Compute_PY_Massive_Rock(int& L, PYPassMode mode) {
  soil::Run_PY_Generator(L, soil::PY_Criterion(13), soil::Massive_Rock_Station, mode);
}

}  // namespace tavro
