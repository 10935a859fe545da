// Sand p-y curves (Reese, Cox and Koop 1974), static and cyclic, on level or
// sloping ground. The ultimate resistance is the lesser of the wedge and the
// flow resistance, Ps; pu = A Ps at yu = 3b/80, pm = B Ps at ym = b/60, and
// the curve is
//   p = k z y                       up to yk,
//   p = C y^(1/n)                   up to ym   (n = pm / (m ym), C = pm / ym^(1/n)),
//   p = pm + m (y - ym)             up to yu   (m = (pu - pm) / (yu - ym)),
//   p = pu                          beyond,
// never more than k z y; yk = (C / (k z))^(n / (n - 1)) where the parabola meets the line.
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

// Turns one station in a sand layer into either a printed 17-point table or a secant modulus for
// the solver. Build_Reese_Sand_Curve fills a ReeseSandCurve from the station and the shared soil
// profile; the print and modulus functions then only read it, so both take resistance from the
// same p(). The build has to succeed first, since p() relies on the slope, break points and
// resistances it leaves there. A false return ends the station after an error has been raised,
// whereas warnings let the computation go on with the given values.
constexpr int kCode = 6;
constexpr int kPoints = 17;
// Theta is in radians. Because the two limits differ, an angle between them gets the wedge factors
// but keeps the level-ground Ka.
constexpr double kSlopeKa = 1e-10;  // |theta| above: the sloping-ground active coefficient
constexpr double kSlopeQ = 1e-15;   // |theta| above: the sloping-ground wedge factors
constexpr double kSignZero = 1e-14;
// The wedge factors divide by Q, so they are formed only above this limit; at or below kQFlow the
// wedge result is dropped for the flow resistance.
constexpr double kQMin = 1e-20;
constexpr double kQFlow = 1e-10;

// Factors A and B against z_u/b (Reese et al. 1974).
constexpr double kRatios[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
// Entries pair by position with kRatios. A exceeds B at every ratio, which keeps pu above pm and
// the slope m positive, and 2.25 B exceeds A, which keeps n above 1.
constexpr double kAStatic[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
constexpr double kBStatic[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
constexpr double kACyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
constexpr double kBCyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

// Describes the order of yk, ym and yu for the report and its grid; p() does not consult it. Ties
// and NaN leave kNone.
enum class Shape { kNone, kNormal, kTriLinear, kBiLinear };

struct ReeseSandCurve {
  // phi is in degrees. z_g sets the initial slope kx and the flow resistance, while z_u sets the
  // wedge resistance and the factors A and B.
  double b = 0, gbar = 0, phi = 0, k = 0, kx = 0, z_g = 0, z_u = 0;
  SandAngles a;
  double Pst = 0, Psd = 0, Ps = 0, A = 0, B = 0;
  // pm and ym are the curve's point at b/60, not the p- and y-multipliers, which are st.pm and
  // st.ym.
  double pu = 0, pm = 0, yu = 0, ym = 0, m = 0, n = 0, C = 0, yk = 0, pk = 0;
  bool default_k = false;
  Shape shape = Shape::kNone;

  // p at y >= 0; limited is set when the segments gave more than k z y.
  double p(double y, bool& limited) const {
    double r;
    // When yk lies beyond ym, the line branch stops at ym and the later segments take over, held
    // down by the k z y limit below.
    if (y <= yk && y < ym) {
      r = kx * y;
    } else if (y <= ym) {
      // n stays 0 at zero depth, where 1/n could not be formed.
      r = n == 0 ? 0.0 : C * std::pow(y, 1.0 / n);
    } else if (y <= yu) {
      r = pm + m * (y - ym);
    } else {
      r = pu;
    }
    // Example: kx = 1000, ym = 0.2, pm = 400 and m = 400 give 440 at y = 0.3, which is cut to 300.
    // The flag is never cleared here, so a caller can collect it over many points.
    if (r > kx * y) {
      limited = true;
      r = kx * y;
    }
    return r;
  }
};

void Zero_Friction_Error() {
  Raise_Input_Error(8);
}

void Friction_Warning() {
  Write_Lines(RunMsg(),
              {"", "**** Warning ****", "",
               "An unreasonable value for friction angle was input for a Reese sand layer. ",
               "The input value is either smaller than 20 degrees or higher than 48 degrees.",
               "The input data should be checked for correctness.", "",
               "The input value for friction angle was used in computations.", ""});
  Record_Warning(-302);
}

// Input Data Error 9 and runtime errors 31 and 32 name the slope and friction
// angle when the ground slope alone is steeper than the sand.
constexpr int kSlopeAboveFriction = 1;

void Slope_Error(int L, double phi) {
  const double slope = SoilProfile.GroundSlopeAngle * 180.0 / std::numbers::pi;
  const char sep = Report().Sep();
  // The status depends on the ground slope alone, although the test that leads here uses
  // SlopeMinusBatter; the error can therefore be raised with status 0.
  Raise_Input_Error(9, {Int_Min(L), Fixed_Min(slope, 2, sep), Fixed_Min(phi, 2, sep)},
                    slope > phi ? kSlopeAboveFriction : 0);
}

void Modulus_Not_A_Number(const PYStation& st, const ReeseSandCurve& cv, bool small) {
  const char sep = Report().Sep();
  const double depth = Report_Length_Large(PileAnalysisState.XGroundSurface + cv.z_g);
  const double slope = SoilProfile.GroundSlopeAngle * 180.0 / std::numbers::pi;
  Raise_Runtime_Error(small ? 32 : 31,
                      {Int_Min(st.n), Fixed_Min(depth, 3, sep),
                       Unit(UnitLabels.c_Unit_Length_Large), Int_Min(st.L),
                       Fixed_Min(slope, 2, sep), Fixed_Min(cv.phi, 2, sep)},
                      slope > cv.phi ? kSlopeAboveFriction : 0);
}

bool Build_Reese_Sand_Curve(PYStation& st, ReeseSandCurve& cv) {
  const int L = st.L;
  double gamma = 0;
  if (!Read_Sand_Station_Values(st, cv.gbar, gamma, cv.phi)) return false;
  const double phi_r = cv.phi * std::numbers::pi / 180.0;

  // A value of zero or less at the layer top selects the default k for the whole layer, whatever
  // the bottom holds. Both are zeroed in the shared profile, so later stations of the layer take
  // this branch too.
  if (SoilProfile.kpy_LayerTop(L) <= 0) {
    SoilProfile.kpy_LayerTop(L) = 0.0;
    SoilProfile.kpy_LayerBottom(L) = 0.0;
    cv.default_k = true;
    cv.k = fn_Default_k_Sand(phi_r, gamma, RunOptions.IUNITS);
    if (Failed()) return false;
  } else if (!Sand_Layer_k(st, cv.k)) {
    return false;
  }

  // Must precede the slope test: on level ground zero friction would fail that one as well and be
  // reported as a slope error.
  if (phi_r < 1e-10) {
    Zero_Friction_Error();
    return false;
  }
  if (cv.phi < 20.0 || cv.phi > 48.0) Friction_Warning();
  // This narrower range matters only for the default k: 25 degrees then gives this warning alone,
  // 50 degrees gives both.
  if (cv.default_k && (cv.phi < 29.0 || cv.phi > 41.0)) Record_Warning(-3020);
  const double theta = SoilProfile.SlopeMinusBatter;
  const double ct = std::cos(theta), cp = std::cos(phi_r);
  // The difference equals sin^2(phi) - sin^2(theta), so it vanishes once theta is as steep as phi.
  // For phi = 30 degrees, theta = 20 leaves 0.133 and passes; theta = 35 gives -0.079 and is
  // refused.
  if (ct * ct - cp * cp < 1e-10) {
    Slope_Error(L, cv.phi);
    return false;
  }

  cv.a = Sand_Angles(phi_r);
  const SandAngles& a = cv.a;
  const double Ka_t = std::fabs(theta) > kSlopeKa ? Sand_Ka_Slope(phi_r, theta) : a.Ka;
  cv.z_g = st.z0;
  cv.z_u = Sand_Wedge_Depth(st);
  cv.kx = cv.k * cv.z_g;
  const double b = st.b, g = cv.gbar;
  cv.b = b;

  // Level-ground wedge factors apply here; the sloping branch below replaces this value.
  cv.Pst = Sand_Wedge_Resistance(a, g, cv.z_u, b, Ka_t);
  double Q = 1.0;
  if (std::fabs(theta) > kSlopeQ) {
    const double s = Direction_Value(st);
    const double t = std::tan(std::fabs(theta)) * std::tan(a.beta);
    // Q grows when the direction value and theta have the same sign and shrinks otherwise; a zero
    // direction counts as not positive. With theta = 0.1 and beta = 60 degrees, t = 0.174 and Q is
    // 1.174 or 0.826.
    Q = ((s > kSignZero) == (theta > kSignZero)) ? 1.0 + t : 1.0 - t;
    if (Q > kQMin) {
      WedgeSlopeFactors f;
      // Both branches tend to G = D = 1 as t goes to 0, which joins them to level ground. For t =
      // 0.174 the first gives G = 0.947 and D = 0.852, the second G = 1.538 and D = 1.421.
      if (Q > 1) {
        const double D1 = t / Q;
        f.G = 4 * D1 * D1 * D1 - 3 * D1 * D1 + 1;
        f.D = 1 / Q;
      } else {
        f.G = 1 + 3 * t / (Q * (1 + t));
        f.D = (1 + t) / Q;
      }
      f.E = f.D * f.D;
      cv.Pst = Sand_Wedge_Resistance(a, g, cv.z_u, b, Ka_t, f);
    }
  }
  cv.Psd = Sand_Flow_Resistance(a, g, cv.z_g, b);
  // Q reaches zero or below when t is 1 or more against the slope sign; equating the two
  // resistances then lets the flow value govern.
  if (Q <= kQFlow) cv.Pst = cv.Psd;
  cv.Ps = std::min(cv.Pst, cv.Psd);

  const bool cyclic = OptionFlags.b_Loading_Cyclic;
  cv.A = fn_Coef_vs_XoverB(cv.z_u, b, cyclic ? kACyclic : kAStatic, kRatios);
  cv.B = fn_Coef_vs_XoverB(cv.z_u, b, cyclic ? kBCyclic : kBStatic, kRatios);
  cv.pu = cv.A * cv.Ps;
  cv.pm = cv.B * cv.Ps;
  cv.yu = 3.0 * b / 80.0;
  cv.ym = b / 60.0;
  cv.m = (cv.pu - cv.pm) / (cv.yu - cv.ym);
  // At zero depth kx is 0 and yk would divide by it. n, C, yk and pk stay 0, and the k z y limit
  // makes p zero.
  if (cv.z_g != 0) {
    // Ps cancels, leaving n = 1.25 B / (A - B); the static factors at z_u/b = 2 give 1.25 * 1.05 /
    // 0.43 = 3.05.
    cv.n = cv.pm / (cv.m * cv.ym);
    cv.C = cv.pm / std::pow(cv.ym, 1.0 / cv.n);
    cv.yk = std::pow(cv.C / cv.kx, cv.n / (cv.n - 1.0));
    cv.pk = cv.C * std::pow(cv.yk, 1.0 / cv.n);
  }
  if (cv.yk < cv.ym && cv.ym < cv.yu) {
    cv.shape = Shape::kNormal;
  } else if (cv.ym < cv.yk && cv.yk < cv.yu) {
    cv.shape = Shape::kTriLinear;
  } else if (cv.ym < cv.yu && cv.yu < cv.yk) {
    cv.shape = Shape::kBiLinear;
  }
  return true;
}

// The 17 printed deflections by shape (before the stretch); returns the last
// grid value. A curve without a shape, without stiffness or with a grid that
// would not rise gets seventeen even steps to 1.4 max(yu, yL).
double Print_Grid(const ReeseSandCurve& cv, double (&y)[kPoints]) {
  // Deflection at which the initial line reaches pu; with kx = 0 it is not finite and the even
  // grid is used.
  const double yL = cv.pu / cv.kx;
  bool ok = cv.kx > 0 && std::isfinite(yL) && cv.shape != Shape::kNone;
  if (ok && cv.shape == Shape::kNormal) {
    y[0] = 0;
    y[1] = cv.yk;
    // j counts points from 1, so points 3 to 12 split yk to ym into eleven equal steps.
    for (int j = 3; j <= 12; ++j) y[j - 1] = cv.yk + (j - 2) * (cv.ym - cv.yk) / 11.0;
    y[12] = cv.ym;
    // Midway between ym and yu: for b = 24 it is 0.65, between 0.4 and 0.9.
    y[13] = 13.0 * cv.b / 480.0;
    y[14] = cv.yu;
    y[15] = 1.2 * cv.yu;
    y[16] = 1.4 * cv.yu;
    ok = cv.yk > 0;
  } else if (ok && cv.shape == Shape::kTriLinear) {
    const double m1 = (cv.pu - cv.pk) / (cv.yu - cv.yk);
    // Intersection of the initial line with the chord through (yk, pk) and (yu, pu), from kx yi =
    // pu - m1 (yu - yi).
    const double yi = (cv.pu - m1 * cv.yu) / (cv.kx - m1);
    y[0] = 0;
    y[1] = yi;
    for (int j = 3; j <= 14; ++j) y[j - 1] = yi + (j - 2) * (cv.yu - yi) / 13.0;
    y[14] = cv.yu;
    y[15] = 1.2 * cv.yu;
    y[16] = 1.4 * cv.yu;
    ok = yi > 0 && yi < cv.yu;
  } else if (ok && cv.shape == Shape::kBiLinear) {
    y[0] = 0;
    for (int j = 2; j <= 14; ++j) y[j - 1] = (j - 1) * yL / 14.0;
    y[14] = yL;
    y[15] = 1.2 * yL;
    y[16] = 1.4 * yL;
    ok = yL > 0;
  }
  if (!ok) {
    const double top = 1.4 * std::max(cv.yu, std::isfinite(yL) ? yL : 0.0);
    for (int j = 0; j < kPoints; ++j) y[j] = j * top / (kPoints - 1);
  }
  return y[kPoints - 1];
}

void Print_Reese_Sand(const PYStation& st, const ReeseSandCurve& cv) {
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  const bool cyclic = OptionFlags.b_Loading_Cyclic;
  const std::string large = Unit(UnitLabels.c_Unit_Length_Large);
  const std::string len = Unit(UnitLabels.c_Unit_Length);
  const std::string fpl = Unit(UnitLabels.c_Unit_Force_per_Length);
  Write_Block_Heading(
      cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
             : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
  Write_Layer_Lines(st, 12);
  Value_Fixed("Equiv. depth of p-y curve below ground surface", Report_Length_Large(cv.z_u), 3,
              large);
  Write_Sand_Angle_Lines(st);
  Write_Pile_Diameter_Line("Pile Diameter", st.b);
  Value_Fixed("Angle of Friction", cv.phi, 3, "degrees");
  Value_Fixed("Average Effective Unit Weight", us ? cv.gbar * kCubicInchesPerCubicFoot : cv.gbar, 3,
              Unit(UnitLabels.c_Unit_Unit_Weight));
  Value_Fixed("k_py", cv.k, 3, Unit(UnitLabels.c_Unit_Subgrade_Modulus));
  Value_Fixed("K active", cv.a.Ka, 3);
  Value_Fixed("K passive", cv.a.Kp, 3);
  Value_Fixed("K0", cv.a.K0, 3);
  Value_Fixed("Pst", cv.Pst, 3, fpl);
  Value_Fixed("Psd", cv.Psd, 3, fpl);
  // Equal resistances are labelled deep, which includes the case where Pst was set to Psd.
  Value_Fixed(cv.Psd > cv.Pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)", cv.Ps,
              3, fpl);
  Value_Fixed(cyclic ? "A (cyclic)" : "A (static)", cv.A, 4);
  Value_Fixed(cyclic ? "B (cyclic)" : "B (static)", cv.B, 4);
  Value_Fixed("C = Pm/(Ym^(1/n))", cv.C, 4);
  Value_Fixed("n = Pm/(m Ym)", cv.n, 4);
  Value_Fixed("m = (Pu-Pm)/(Yu-Ym)", cv.m, 4);
  Value_Fixed("Yk = [c/(kx)]^(n/(n-1))", cv.yk, 4, len);
  Value_Fixed("Pk", cv.pk, 3, fpl);
  Value_Fixed("Ym = b/60", cv.ym, 4, len);
  Value_Fixed("Pm = B ps", cv.pm, 3, fpl);
  Value_Fixed("Yu = 3b/80", cv.yu, 4, len);
  Value_Fixed("Pu = A Ps", cv.pu, 3, fpl);
  Value_Fixed("Maximum Es value", cv.kx, 3, fpl + "/" + len);
  Value_Fixed("p-multiplier", st.pm, 5);
  Value_Fixed("y-multiplier", st.ym, 5);
  Report().Empty();
  if (PYPassState.i_Rock_Layers_Above != 0) {
    Write_Lines(Report(),
                {"This layer is below one or more layers of rock. In this case, the layering ",
                 "correction is not used and the true depth below the ground surface is used ",
                 "when computing the p-y curve. "});
  } else {
    Report().Line("This p-y curve is computed using the equivalent depth.");
  }
  Report().Empty();
  switch (cv.shape) {
    case Shape::kNormal:
      Report().Line("This curve has the normal shape where Yk < Ym < Yu.");
      break;
    case Shape::kTriLinear:
      Report().Line("This curve has a tri-linear shape because Ym < Yk < Yu.");
      break;
    case Shape::kBiLinear:
      Report().Line("This curve has a bi-linear shape because Ym < Yu < Yk.");
      break;
    case Shape::kNone:
      break;
  }

  double y[kPoints], p[kPoints];
  const double last = Print_Grid(cv, y);
  const double stretch = Stretch_Factor(st, last);
  bool limited = false;
  for (int j = 0; j < kPoints; ++j) {
    y[j] *= stretch;
    // Evaluated after stretching, so the printed points still lie on the curve and only their
    // spacing changes.
    p[j] = cv.p(y[j], limited);
  }
  // Where k z y cut the curve, its last two points show where the line meets pu,
  // when they still rise.
  const double yL = cv.pu / cv.kx;
  // Compared with point 15, the last one kept, so that replacing points 16 and 17 cannot make the
  // deflections fall back.
  if (limited && std::isfinite(yL) && yL >= y[kPoints - 3]) {
    y[15] = yL;
    p[15] = cv.pu;
    y[16] = 1.025 * cv.yu + yL;
    p[16] = cv.pu;
  }
  Write_PY_Curve(st, PY_Criterion(kCode), kPoints, y, p);
  Report().Empty();
  if (cv.default_k) {
    Report().Line("The above p-y curve was computed using internal default values of k.");
    Report().Empty();
  }
}

bool Reese_Sand_Modulus(const PYStation& st, const ReeseSandCurve& cv) {
  const double y = Deflection_Entering(st);
  const bool small = y < 1e-14;
  bool limited = false;
  // p / y has no value at zero deflection, so its limit kx is used. Otherwise, p = 300 at y = 0.3
  // with multipliers 0.5 and 2 gives 300 * 0.5 / (0.3 * 2) = 250.
  const double Es = small ? cv.kx * st.pm / st.ym : cv.p(y, limited) * st.pm / (y * st.ym);
  // Tested before storing, so a NaN modulus stops the station instead of reaching the solver.
  if (std::isnan(Es)) {
    Modulus_Not_A_Number(st, cv, small);
    return false;
  }
  Store_Modulus(st, PY_Criterion(kCode), Es);
  return true;
}

constexpr PYStationFn Reese_Sand_Station =
    Curve_Station<ReeseSandCurve, Build_Reese_Sand_Curve, Print_Reese_Sand, Reese_Sand_Modulus>;

}  // namespace

}  // namespace soil

void Compute_PY_Reese_Sand(int& L, PYPassMode mode) {
  // The 6 repeats kCode, under which the curve is written and the modulus stored; the two must
  // change together.
  soil::Run_PY_Generator(L, soil::PY_Criterion(6), soil::Reese_Sand_Station, mode);
}

}  // namespace tavro
