// Cemented c-phi soil p-y curves (Reese and Van Impe 2001), static and cyclic.
// The ultimate resistance has a frictional part, the smaller of the wedge and
// the flow-around resistance of sand (corrected for sloping ground),
//   p_deep = (tan(phi) tan^4(beta) K0 + (tan^8(beta) - 1) Ka) gamma b z,
// and a cohesive part p_u,c = min(c b (3 + gamma z / c + J z / b), 9 c b).
// With p_m = 1.5 p_u,phi + p_u,c at y_m = b/60 and p_u = A p_u,phi at
// y_u = 3b/80 the curve is the line E y (E = k z), the parabola S y^(1/n),
// the line from m to u and the plateau p_u; where the initial line meets the
// other branches gives the three curve types.
#include <cmath>
#include <numbers>
#include <string>

#include "control/run_data/errors.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "soil/cemented_curve.h"
#include "soil/py_generator.h"
#include "soil/sand_resistance.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace soil {

namespace {

constexpr int kCode = 15;
constexpr int kPoints = 17;
constexpr double kPi = std::numbers::pi;
constexpr double kDeg = 180.0 / kPi;

// Calibration constants of the criterion.
constexpr double kYmDivisor = 60.0;     // y_m = b / 60
constexpr double kYuFactor = 3.0 / 80;  // y_u = 3 b / 80
constexpr double kDeepNp = 9.0;         // limit of the cohesive wedge factor
constexpr double kHalfSqrt2 = 0.7071067811865476;
constexpr double kSmallY = 1e-14;      // below this deflection the initial slope applies
constexpr double kBoundD = 1e-14;      // sign bound of the wedge factor D
constexpr double kBoundF = 1e-20;      // sign bound of the cohesion factor F; level ground
constexpr double kFlatKa = 1e-10;      // slope below which Ka is the level-ground value
constexpr double kMinStrength = 1e-10;
constexpr double kAboveHeadTol = 1e-8;

// A and B against z / b.
constexpr double kRatios[10] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
constexpr double kAStatic[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88};
constexpr double kBStatic[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.5, 0.5};
constexpr double kACyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88};
constexpr double kBCyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.7, 0.55, 0.55, 0.55};

// Default subgrade modulus: a cohesion part by class (upper bounds of classes
// 1-3) and a friction part by friction angle and unit weight.
struct CohesionClass {
  double c_us, c_si;  // upper bound, psi / kPa
  double static_us, static_si, cyclic_us, cyclic_si;
};
constexpr CohesionClass kCohesionClasses[4] = {
    {6.944444444444445, 47.8803, 250, 67861.8, 100, 27144.71},
    {13.88888888888889, 95.7606, 500, 135723.6, 200, 54289.4},
    {27.77777777777778, 191.5212, 1000, 271447.2, 400, 108578.9},
    {0, 0, 2000, 542894.4, 800, 217157.7},
};
struct FrictionClass {
  double phi_max;  // degrees (upper bound, inclusive)
  double heavy_us, heavy_si, light_us, light_si;
};
constexpr FrictionClass kFrictionClasses[3] = {
    {30, 25, 6786.18, 20, 5428.94},
    {36, 90, 24430.24, 60, 16286.83},
    {1e30, 225, 61075.6, 125, 33930.9},
};
// Unit-weight bound of the friction part, pci, and the same soil in kN/m^3.
constexpr double kHeavyUS = 0.04507112268518519;
constexpr double kHeavySI = kHeavyUS * kKiloNewtonsPerCubicMetrePerPci;

void Zero_Cohesion_Error(int L, double x, double c) {
  const char sep = Report().Sep();
  Raise_Input_Error(48, {Int_Min(L), Fixed_Min(x, 3, sep), Length_Unit(), Fixed_Min(c, 4, sep),
                         Unit(UnitLabels.c_Unit_Stress)});
}

void Zero_Friction_Error() {
  Raise_Input_Error(10);
}

void Slope_Above_Friction_Error(int L) {
  Raise_Runtime_Error(23, {Int_Min(L)});
}

void Cohesionless_Slope_Error(int L) {
  Raise_Input_Error(11, {Int_Min(L)});
}

// Beyond 45 degrees of effective slope the factor F of the cohesive wedge
// changes sign (it is infinite at 45 degrees).
bool Check_Slope(int L) {
  const double theta = SoilProfile.SlopeMinusBatter;
  if (std::fabs(theta) < kPi / 4.0) return true;
  Input_Error_Bad_Value("PILE BATTER AND SLOPE",
                        "effective slope angle (ground slope minus batter, degrees) for the "
                        "cemented c-phi p-y curves of soil layer " +
                            Int_Min(L) + ", which must lie within -45 and 45 degrees",
                        theta * kDeg);
  return false;
}

// k of the layer at the depth: linear between the layer's top and bottom
// values, or the default of the soil class when none is given.
bool Subgrade_Modulus(const PYStation& st, CementedCurve& cv) {
  const int L = st.L;
  double& top = SoilProfile.kpy_LayerTop(L);
  double& bottom = SoilProfile.kpy_LayerBottom(L);
  if (top > 0) {
    if (bottom == 0) bottom = top;  // a layer given only at its top keeps that value
    if (bottom < 0) {
      Input_Error_Bad_Value("SOIL LAYERS",
                            "the subgrade modulus k at the bottom of cemented c-phi layer " +
                                Int_Min(L) + " (it must not be negative)",
                            bottom);
      return false;
    }
    const double x1 = SoilProfile.XLayerTop(L), x2 = SoilProfile.XLayerBottom(L);
    cv.k = x2 > x1 ? top + (st.z - x1) * (bottom - top) / (x2 - x1) : top;
    return true;
  }
  const int units = RunOptions.IUNITS;
  if (units != i_Units_USCS && units != i_Units_SI) {
    // Without a default the layer would have no resistance at all.
    Input_Error_Bad_Value("SOIL LAYERS",
                          "the subgrade modulus k at the top of cemented c-phi layer " +
                              Int_Min(L) +
                              " (no default exists in these units; give a positive value)",
                          top);
    return false;
  }
  const bool us = units == i_Units_USCS;
  const bool cyclic = OptionFlags.b_Loading_Cyclic;
  const CohesionClass* cc = &kCohesionClasses[3];
  for (int i = 0; i < 3; ++i) {
    if (cv.c < (us ? kCohesionClasses[i].c_us : kCohesionClasses[i].c_si)) {
      cc = &kCohesionClasses[i];
      break;
    }
  }
  const FrictionClass* fc = &kFrictionClasses[2];
  for (int i = 0; i < 2; ++i) {
    if (cv.phi_deg <= kFrictionClasses[i].phi_max) {
      fc = &kFrictionClasses[i];
      break;
    }
  }
  const bool heavy = cv.gamma_x > (us ? kHeavyUS : kHeavySI);
  cv.k = (cyclic ? (us ? cc->cyclic_us : cc->cyclic_si) : (us ? cc->static_us : cc->static_si)) +
         (heavy ? (us ? fc->heavy_us : fc->heavy_si) : (us ? fc->light_us : fc->light_si));
  return true;
}

// Depth entering the resistance: the layering-corrected depth below the first
// layer, or the depth below the top of layer 1 when layer 1 or 2 ends above
// the pile head.
double Equivalent_Depth(const PYStation& st) {
  if (st.L == 1) return st.z0;
  double z_eq = st.z0;
  if (PYPassState.i_Rock_Layers_Above == 0) {
    z_eq = Equivalent_Top_Depth(st.L) + (st.z - SoilProfile.XLayerTop(st.L));
  }
  if (SoilProfile.XLayerBottom(1) < -kAboveHeadTol ||
      (SoilProfile.i_Number_of_Layers >= 2 && SoilProfile.XLayerBottom(2) < -kAboveHeadTol)) {
    z_eq = st.z - SoilProfile.XLayerTop(1);
  }
  return z_eq;
}

// Frictional resistance p_u,phi at the station for the side it moves to.
double Frictional_Resistance(const PYStation& st, const CementedCurve& cv, double Ka) {
  const SandAngles a = Sand_Angles(cv.phi);
  const double S = SoilProfile.SlopeMinusBatter, s = std::fabs(S);
  const double b = st.b, z = cv.z, ze = cv.z_eq, g = cv.gamma;
  const double p_deep = Sand_Flow_Resistance(a, g, z, b);
  WedgeSlopeFactors f;
  if (s > kBoundF) {
    const double v = Direction_Value(st), T = std::tan(a.beta) * std::tan(s);
    double D = 1.0;
    if (v != kBoundD && S != kBoundD) D = ((v > kBoundD) == (S > kBoundD)) ? 1.0 + T : 1.0 - T;
    // A wedge factor of zero or below leaves no wedge: the flow value alone holds.
    if (D <= 0) return p_deep;
    const double Tp = T / D;
    f.G = 1.0 + Tp * Tp * (4.0 * Tp - 3.0);
    f.D = 1.0 / D;
    f.E = 1.0 / (D * D);
  }
  // The wedge of this criterion takes the unit-weight term at the depth z and
  // its geometry at the equivalent depth z_eq: the sand wedge at z_eq with the
  // unit weight scaled by z / z_eq. At z_eq = 0 only the width terms remain.
  double p_shallow;
  if (ze != 0) {
    p_shallow = Sand_Wedge_Resistance(a, g * z / ze, ze, b, Ka, f);
  } else {
    f.G = f.E = 0.0;
    p_shallow = Sand_Wedge_Resistance(a, g * z, 1.0, b, Ka, f);
  }
  return std::fmin(p_shallow, p_deep);
}

double Cohesive_Resistance(const PYStation& st, const CementedCurve& cv) {
  if (cv.c <= 0) return 0.0;
  const double S = SoilProfile.SlopeMinusBatter, s = std::fabs(S);
  double Np = 3.0 + cv.gamma * cv.z / cv.c + SoilProfile.J_SoftClay * cv.z_eq / st.b;
  if (s > kBoundF) {
    const double v = Direction_Value(st);
    const bool same = (v > kBoundF) == (S > kBoundF);
    Np *= same ? 1.0 / (1.0 + std::tan(s)) : kHalfSqrt2 * std::cos(s) / std::cos(kPi / 4.0 + s);
  }
  return std::fmin(cv.c * st.b * Np, kDeepNp * cv.c * st.b);
}

void Curve_Type_Error(const PYStation& st, const CementedCurve& cv);

bool Build_Cemented_Curve(const PYStation& st, CementedCurve& cv) {
  const int L = st.L;
  const double x = st.z;
  cv.gamma = fn_Gavg_to_Depth_X(x);
  if (Failed()) return false;
  cv.gamma_x = fn_Gamma_at_Depth_X(x);
  if (Failed()) return false;
  cv.c = fn_c(x);
  if (Failed()) return false;
  if (Strength_Refused(cv.c, !(x > SoilProfile.XLayerTop(L)))) {
    Zero_Cohesion_Error(L, x, cv.c);
    return false;
  }
  cv.phi_deg = fn_Phi_at_Depth_X(x);
  if (Failed()) return false;
  cv.phi = cv.phi_deg * kPi / 180.0;  // as the reader turns the slope: equal angles compare equal
  if (cv.phi < kMinStrength) {
    Zero_Friction_Error();
    return false;
  }
  if (!Subgrade_Modulus(st, cv)) return false;
  cv.z = st.z0;
  const bool cyclic = OptionFlags.b_Loading_Cyclic;
  cv.A = fn_Coef_vs_XoverB(cv.z, st.b, cyclic ? kACyclic : kAStatic, kRatios);
  cv.B = fn_Coef_vs_XoverB(cv.z, st.b, cyclic ? kBCyclic : kBStatic, kRatios);

  const double s = std::fabs(SoilProfile.SlopeMinusBatter);
  if (s > cv.phi) {
    Slope_Above_Friction_Error(L);
    return false;
  }
  const double cs = std::cos(s), cp = std::cos(cv.phi);
  const double Q = cs * cs - cp * cp;
  // Q is 0 when the slope equals the friction angle (rounding may leave it a
  // little below), where the sloping-ground Ka is cos s.
  const double Ka = s <= kFlatKa ? Sand_Angles(cv.phi).Ka
                    : Q > 0      ? Sand_Ka_Slope(cv.phi, s)
                                 : cs;
  if (Q < 1e-10 && cv.c <= 0) {
    Cohesionless_Slope_Error(L);
    return false;
  }
  if (!Check_Slope(L)) return false;

  cv.z_eq = Equivalent_Depth(st);
  cv.E = cv.k * cv.z_eq;
  cv.y_m = st.b / kYmDivisor;
  cv.y_u = kYuFactor * st.b;
  cv.p_uphi = Frictional_Resistance(st, cv, Ka);
  cv.p_uc = Cohesive_Resistance(st, cv);
  if (!Shape_Cemented_Curve(cv, st.b)) {
    Curve_Type_Error(st, cv);
    return false;
  }
  return true;
}

void Write_Block_Values(const PYStation& st, const CementedCurve& cv, bool listing) {
  const std::string large = Unit(UnitLabels.c_Unit_Length_Large);
  const std::string len = Unit(UnitLabels.c_Unit_Length);
  const std::string fpl = Unit(UnitLabels.c_Unit_Force_per_Length);
  Write_Layer_Lines(st, 12);
  if (!listing) {
    const double eq = Equivalent_Top_Depth(st.L);
    Value_Fixed("Equiv. depth of top of Layer " + Int_Min(st.L) + " below pile head",
                Report_Length_Large(PileAnalysisState.XGroundSurface + eq), 3, large);
    Value_Fixed("Equiv. depth of top of Layer " + Int_Min(st.L) + " below ground surface",
                Report_Length_Large(eq), 3, large);
  }
  Value_Fixed("Equiv. depth of p-y curve below ground surface", Report_Length_Large(cv.z_eq), 3,
              large);
  Write_Diameter_Weight_Strength_Lines(st, "Avg. eff. unit weight to depth",
                                       "Average Effective Unit Weight", cv.gamma, "Cohesion", cv.c);
  Value_Fixed("Angle of friction, phi", cv.phi_deg, 3, "deg.");
  Value_Fixed("k (interp. from input)", cv.k, 3, Unit(UnitLabels.c_Unit_Subgrade_Modulus));
  if (!listing) {
    Value_Fixed("Ground slope angle", SoilProfile.GroundSlopeAngle * kDeg, 3, "degrees");
    Value_Fixed("Pile batter angle", SoilProfile.BatterAngle * kDeg, 3, "degrees");
    Value_Fixed("Effective slope angle", SoilProfile.SlopeMinusBatter * kDeg, 3, "degrees");
    if (st.num_directions == 2) {
      Report().Line(Tab("Direction of movement", kValueLabelColumns + 1) +
                    (st.d == 1 ? "=     Positive" : "=     Negative"));
    }
  }
  Value_Fixed("x/B ratio", cv.z_eq / st.b, 3);
  Value_Fixed("A parameter = fn(x/B)", cv.A, 5);
  Value_Fixed("B parameter = fn(x/B)", cv.B, 5);
  Value_Fixed("ym = b/60", cv.y_m, 5, len);
  Value_Fixed("yu = 3b/80", cv.y_u, 5, len);
  Value_Fixed("Pu,phi", cv.p_uphi, 3, fpl);
  Value_Fixed("Pu,c", cv.p_uc, 3, fpl);
  Value_Fixed("Pm = 1.5 Pu,phi + 1.0 Pu,c", cv.p_m, 3, fpl);
  Value_Fixed("Pu = A Pu,phi", cv.p_u, 3, fpl);
}

// Runtime error 46: the block in the report and the runtime message file,
// the node's values after it in the report.
void Curve_Type_Error(const PYStation& st, const CementedCurve& cv) {
  Raise_Runtime_Error(46);
  Write_Block_Values(st, cv, true);
}

void Print_Cemented_Silt(const PYStation& st, const CementedCurve& cv) {
  const std::string len = Unit(UnitLabels.c_Unit_Length);
  const std::string fpl = Unit(UnitLabels.c_Unit_Force_per_Length);
  Write_Block_Heading(OptionFlags.b_Loading_Cyclic
                          ? "p-y Curve Computed Using the Cyclic Criteria for Silt/Cemented Soil"
                          : "p-y Curve Computed Using the Static Criteria for Silt/Cemented Soil");
  Write_Block_Values(st, cv, false);
  double y[kPoints];
  switch (cv.type) {
    case CementedCurveType::kParabolic:
      Report().Line("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
      Value_Fixed("Slope m from point m to point u", cv.m, 5);
      Value_Fixed("Parabola exponent n", cv.n, 5);
      Value_Fixed("S", cv.S_p, 5);
      Value_Fixed("yk", cv.y_k, 5, len);
      Value_Fixed("Pk", cv.E * cv.y_k, 3, fpl);
      y[0] = 0;
      y[1] = cv.y_k;
      for (int k = 3; k <= 14; ++k) y[k - 1] = cv.y_k + (k - 2) * (cv.y_m - cv.y_k) / 13.0;
      y[14] = cv.y_m;
      y[15] = cv.y_u;
      y[16] = 1.05 * cv.y_u;
      break;
    case CementedCurveType::kTriLinear:
      Report().Line("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
      Value_Fixed("Ymu", cv.y_mu, 5, len);
      Value_Fixed("Pmu", cv.p_mu, 5, fpl);
      for (int k = 1; k <= 14; ++k) y[k - 1] = (k - 1) * cv.y_mu / 14.0;
      y[14] = cv.y_mu;
      y[15] = cv.y_u;
      y[16] = 1.05 * cv.y_u;
      break;
    case CementedCurveType::kBiLinear:
      Report().Line("This is a type 3 (bi-linear) curve with Yu < Yur.");
      Value_Fixed("Yur", cv.y_ur, 5, len);
      Value_Fixed("Pur", cv.zero ? 0.0 : cv.p_u, 5, fpl);
      for (int k = 1; k <= 16; ++k) y[k - 1] = (k - 1) * cv.y_ur / 15.0;
      y[16] = 1.05 * cv.y_ur;
      break;
  }
  Value_Fixed("p-multiplier", st.pm, 5);
  Value_Fixed("y-multiplier", st.ym, 5);
  const double stretch = Stretch_Factor(st, y[16]);
  double p[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    y[i] *= stretch;
    p[i] = cv.p(y[i]);
  }
  Write_PY_Curve(st, PY_Criterion(kCode), kPoints, y, p);
}

bool Build_Curve(PYStation& st, CementedCurve& cv) {
  if (!Read_Multipliers(st)) return false;
  return Build_Cemented_Curve(st, cv);
}

bool Modulus(const PYStation& st, const CementedCurve& cv) {
  const double y = Deflection_Entering(st);
  const double Es = y < kSmallY ? cv.E * st.pm / st.ym : st.pm * cv.p(y) / y / st.ym;
  if (Es < 0) {
    // A negative spring would pull the pile towards the load: refused.
    RunMsg().Line("An error ocurred");
    Curve_Type_Error(st, cv);
    return false;
  }
  Store_Modulus(st, PY_Criterion(kCode), Es);
  return true;
}

constexpr PYStationFn Cemented_Silt_Station =
    Curve_Station<CementedCurve, Build_Curve, Print_Cemented_Silt, Modulus>;

}  // namespace

}  // namespace soil

void Compute_PY_Cemented_Silt(int& L, PYPassMode mode) {
  soil::Run_PY_Generator(L, soil::PY_Criterion(15), soil::Cemented_Silt_Station, mode);
}

}  // namespace tavro
