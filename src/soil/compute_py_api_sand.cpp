// API sand p-y curves (API RP 2A; O'Neill and Murchison 1983), static and cyclic,
// on level or sloping ground:
//   p = A pu tanh(k z y / (A pu)),
//   pu = min[(C1 z + C2 b) g z, C3 b g z]  (level ground; the wedge and flow
//        forms with the sloping-ground factors otherwise),
//   A = 0.9 cyclic, max(0.9, 3 - 0.8 z / b) static.
#include <algorithm>
#include <cmath>
#include <numbers>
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

constexpr int kCode = 7;
constexpr int kPoints = 17;
constexpr double kSlopeFlat = 1e-10;  // |theta| at or below: level ground
constexpr double kSignZero = 1e-14;   // direction or slope taken as zero
constexpr double kQMin = 1e-20;       // slope factor below which the level wedge stays
constexpr double kQFlow = 1e-10;      // slope factor below which the flow resistance governs
constexpr double kGridFactor = 0.39269908169872414;  // pi / 8: step of the printed points
constexpr double kStepUS = 0.05;                     // in: step where k z is 0
constexpr double kStepSI = 0.00127;                  // m

struct ApiSandCurve {
  double gbar = 0, phi = 0, k = 0, kx = 0, z_g = 0, z_u = 0;
  double A = 0, pu = 0, Pus = 0, Pud = 0;
  ApiSandCoefficients C;
  bool default_k = false;

  double p(double y) const {
    if (z_g < 1e-10 || !(pu > 0)) return 0.0;
    return A * pu * std::tanh(kx * y / (A * pu));
  }
};

void Zero_Friction_Error(int L) {
  Raise_Input_Error(1, {Int_Min(L)});
}

// Input Data Error 2, with the slope and friction angle when the ground slope
// alone is steeper than the sand.
constexpr int kSlopeAboveFriction = 1;

void Slope_Error(int L, double phi) {
  const double slope = SoilProfile.GroundSlopeAngle * 180.0 / std::numbers::pi;
  const char sep = Report().Sep();
  Raise_Input_Error(2, {Int_Min(L), Fixed_Min(slope, 2, sep), Fixed_Min(phi, 2, sep)},
                    slope > phi ? kSlopeAboveFriction : 0);
}

bool Default_k(ApiSandCurve& cv, double phi_r, double gamma) {
  cv.k = fn_Default_k_Sand(phi_r, gamma, RunOptions.IUNITS);
  cv.default_k = true;
  cv.kx = cv.k * cv.z_g;
  return !Failed();
}

// Slope factor Q of the wedge: 1 + t when the node moves down the slope's
// side given by the signs, 1 - t otherwise; a direction within 1e-14 of zero
// counts as zero.
double Slope_Factor(double s, double theta, double t) {
  if (std::fabs(s) <= kSignZero) return 1.0 + t;
  return ((s > kSignZero) == (theta > kSignZero)) ? 1.0 + t : 1.0 - t;
}

bool Build_Api_Sand_Curve(PYStation& st, ApiSandCurve& cv) {
  const int L = st.L;
  double gamma = 0;
  if (!Read_Sand_Station_Values(st, cv.gbar, gamma, cv.phi)) return false;
  const double phi_r = cv.phi * std::numbers::pi / 180.0;

  if (cv.phi < 20.0 || cv.phi > 48.0) Record_Warning(-303);
  if (SoilProfile.kpy_LayerTop(L) <= 0) {
    SoilProfile.kpy_LayerTop(L) = 0.0;
    SoilProfile.kpy_LayerBottom(L) = 0.0;
    if (cv.phi < 29.0 || cv.phi > 41.0) Record_Warning(-3030);
  }
  if (!Sand_Layer_k(st, cv.k)) return false;
  if (Strength_Refused(phi_r, !(st.n > PileAnalysisState.i_Layer_Top_Node))) {
    Zero_Friction_Error(L);
    return false;
  }

  const SandAngles a = Sand_Angles(phi_r);
  cv.z_g = st.z0;
  cv.z_u = Sand_Wedge_Depth(st);
  const double b = st.b, g = cv.gbar;
  const double theta = SoilProfile.SlopeMinusBatter;
  bool deep;
  if (std::fabs(theta) > kSlopeFlat) {
    const double ct = std::cos(theta), cp = std::cos(phi_r);
    if (ct * ct - cp * cp < 1e-10) {
      Slope_Error(L, cv.phi);
      return false;
    }
    const double Ka_t = Sand_Ka_Slope(phi_r, theta);
    cv.kx = cv.k * cv.z_g;
    if (cv.k == 0 && !Default_k(cv, phi_r, gamma)) return false;
    double Pst = Sand_Wedge_Resistance(a, g, cv.z_u, b, Ka_t);
    const double t = std::tan(std::fabs(theta)) * std::tan(a.beta);
    const double Q = Slope_Factor(Direction_Value(st), theta, t);
    if (Q > kQMin) {
      WedgeSlopeFactors f;
      const double D1 = t / Q;
      if (Q > 1) {
        f.G = 4 * D1 * D1 * D1 - 3 * D1 * D1 + 1;
        f.D = 1 / Q;
        f.E = 1 / (Q * Q);
      } else {
        f.G = 1 + 3 * t / (Q * (1 + t));
        f.D = (1 + t) / Q;
        f.E = 1;
      }
      Pst = Sand_Wedge_Resistance(a, g, cv.z_u, b, Ka_t, f);
    }
    const double Psd = Sand_Flow_Resistance(a, g, cv.z_g, b);
    if (Q <= kQFlow) Pst = Psd;
    cv.Pus = Pst;
    cv.Pud = Psd;
    cv.C = Api_Sand_Coefficients(a, Ka_t);
  } else {
    cv.kx = cv.k * cv.z_g;
    cv.C = Api_Sand_Coefficients(a, a.Ka);
    cv.Pus = Api_Sand_Shallow(cv.C, g, cv.z_u, b);
    cv.Pud = Api_Sand_Deep(cv.C, g, cv.z_g, b);
    if (cv.k == 0 && !Default_k(cv, phi_r, gamma)) return false;
  }
  cv.pu = std::min(cv.Pus, cv.Pud);
  deep = cv.Pud < cv.Pus;
  if (OptionFlags.b_Loading_Cyclic) {
    cv.A = 0.9;
  } else {
    cv.A = std::max(0.9, 3.0 - 0.8 * (deep ? cv.z_g : cv.z_u) / b);
  }
  return true;
}

// Step of the printed points; where the curve has no resistance or no
// stiffness, a fixed step in US customary and SI units, and a step of b/80
// (seventeen points to 1.4 * 3b/80) in generic units.
double Print_Step(const PYStation& st, const ApiSandCurve& cv) {
  double dy = cv.kx > 0 ? kGridFactor * cv.A * cv.pu / cv.kx : 0.0;
  if (dy > 0 && std::isfinite(dy)) return dy;
  if (RunOptions.IUNITS == i_Units_USCS) return kStepUS;
  if (RunOptions.IUNITS == i_Units_SI) return kStepSI;
  return 1.4 * (3.0 * st.b / 80.0) / (kPoints - 1);
}

void Print_Api_Sand(const PYStation& st, const ApiSandCurve& cv) {
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  const std::string large = Unit(UnitLabels.c_Unit_Length_Large);
  const std::string fpl = Unit(UnitLabels.c_Unit_Force_per_Length);
  Write_Block_Heading(OptionFlags.b_Loading_Cyclic
                          ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                          : "p-y Curve Computed Using API Sand Criteria for Static Loading");
  Write_Layer_Lines(st, 12);
  Value_Fixed(us ? "Equiv. depth of p-y curve below ground surface"
                 : "Equivalent depth of p-y curve below ground surface",
              Report_Length_Large(cv.z_u), 3, large);
  Write_Pile_Diameter_Line("Pile diameter", st.b);
  if (us) {
    Value_Fixed("Average effective unit weight", cv.gbar * kCubicInchesPerCubicFoot, 3,
                Unit(UnitLabels.c_Unit_Unit_Weight));
  } else {
    Value_Fixed("Average effective unit weight", cv.gbar, 5, Unit(UnitLabels.c_Unit_Unit_Weight));
  }
  Write_Sand_Angle_Lines(st);
  Value_Fixed("Angle of friction", cv.phi, 3, "degrees");
  Value_Fixed("A", cv.A, 5);
  Value_Fixed("k_py", cv.k, 3, Unit(UnitLabels.c_Unit_Subgrade_Modulus));
  Value_Fixed("C1", cv.C.C1, 5);
  Value_Fixed("C2", cv.C.C2, 5);
  Value_Fixed("C3", cv.C.C3, 5);
  Value_Fixed("Pus", cv.Pus, 3, fpl);
  Value_Fixed("Pud", cv.Pud, 3, fpl);
  Value_Fixed("Pu", cv.pu, 3, fpl);
  Value_Fixed("p-multiplier", st.pm, 5);
  Value_Fixed("y-multiplier", st.ym, 5);
  Report().Empty();
  if (PYPassState.i_Rock_Layers_Above != 0) {
    Write_Lines(Report(), {"This layer is below one or more layers of rock. In this case, the ",
                           "layering correction is not used and the true depth below the ground ",
                           "surface is used when computing the p-y curve. "});
  } else {
    Report().Line("This p-y curve is computed using the equivalent depth.");
  }
  const double dy = Print_Step(st, cv);
  const double stretch = Stretch_Factor(st, (kPoints - 1) * dy);
  double y[kPoints], p[kPoints];
  for (int j = 0; j < kPoints; ++j) {
    y[j] = j * dy * stretch;
    p[j] = cv.p(y[j]);
  }
  Write_PY_Curve(st, PY_Criterion(kCode), kPoints, y, p);
  if (cv.default_k) {
    Report().Empty();
    Report().Line("The above p-y curve was computed using the internal default value of k.");
    Report().Empty();
  }
}

bool Api_Sand_Modulus(const PYStation& st, const ApiSandCurve& cv) {
  const double y = Deflection_Entering(st);
  const double Es = y < 1e-14 ? cv.kx * st.pm / st.ym : cv.p(y) * st.pm / (y * st.ym);
  Store_Modulus(st, PY_Criterion(kCode), Es);
  return true;
}

constexpr PYStationFn Api_Sand_Station =
    Curve_Station<ApiSandCurve, Build_Api_Sand_Curve, Print_Api_Sand, Api_Sand_Modulus>;

}  // namespace

}  // namespace soil

void Compute_PY_API_Sand(int& L, PYPassMode mode) {
  soil::Run_PY_Generator(L, soil::PY_Criterion(7), soil::Api_Sand_Station, mode);
}

}  // namespace tavro
