/*
 * Turns a sand's friction angle into resistance coefficients and modulus values. Sand_Angles does
 * the trigonometry once; its result feeds the wedge and flow formulas or, condensed into C1 to C3,
 * the API pair, and taking the smaller of shallow and deep is left to the caller. The
 * liquefied-sand coefficients, the A and B fits and the default k stand on their own. The
 * functions keep no state between calls, angles enter in radians, and only fn_Default_k_Sand can
 * raise an error.
 */
#include "soil/sand_resistance.h"

#include <cmath>
#include <numbers>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace soil {

namespace {

constexpr double kPi = std::numbers::pi;

double Square(double v) {
  return v * v;
}

}  // namespace

// K0 is not set here and keeps its default of 0.4. At 30 degrees alpha is 15 and beta 60 degrees,
// so Ka = 1/3 and Kp = 3.
SandAngles Sand_Angles(double phi_r) {
  SandAngles a;
  a.phi = phi_r;
  a.alpha = phi_r / 2.0;
  a.beta = kPi / 4.0 + phi_r / 2.0;
  a.Ka = Square(std::tan(kPi / 4.0 - phi_r / 2.0));
  a.Kp = Square(std::tan(a.beta));
  return a;
}

double Sand_Ka_Slope(double phi_r, double theta) {
  // On level ground r is sin(phi) and the result is the ordinary Ka. A slope steeper than phi
  // makes the root's argument negative and the result not a number, hence the caller's check.
  const double c = std::cos(std::fabs(theta));
  const double r = std::sqrt(Square(std::cos(theta)) - Square(std::cos(phi_r)));
  return c * (c - r) / (c + r);
}

double Sand_Wedge_Resistance(const SandAngles& a, double g, double z, double b, double Ka_theta,
                             const WedgeSlopeFactors& f) {
  const double tp = std::tan(a.phi), tb = std::tan(a.beta), ta = std::tan(a.alpha);
  // beta - phi equals pi/4 - phi/2, so tan(beta - phi) is 1 / tan(beta) and shrinks towards zero
  // as phi nears 90 degrees.
  const double tbp = std::tan(a.beta - a.phi), sb = std::sin(a.beta);
  const double t1 = a.K0 * z * tp * sb / (tbp * std::cos(a.alpha)) * f.G;
  const double t2 = tb / tbp * (b * f.D + z * tb * ta * f.E);
  const double t3 = a.K0 * z * tb * (tp * sb - ta) * f.G;
  return g * z * (t1 + t2 + t3 - Ka_theta * b);
}

double Sand_Flow_Resistance(const SandAngles& a, double g, double z, double b) {
  const double t4 = std::pow(std::tan(a.beta), 4);
  return b * g * z * (a.Ka * (t4 * t4 - 1.0) + a.K0 * std::tan(a.phi) * t4);
}

ApiSandCoefficients Api_Sand_Coefficients(const SandAngles& a, double Ka_theta) {
  const double tb = std::tan(a.beta), ta = std::tan(a.alpha), tp = std::tan(a.phi);
  const double tb2 = tb * tb;
  ApiSandCoefficients c;
  c.C1 = tb * (tb2 * ta + a.K0 * (tp * std::sin(a.beta) * (1.0 / std::cos(a.alpha) + 1.0) - ta));
  c.C2 = tb2 - Ka_theta;
  // With Ka_theta = Ka this equals the bracket of Sand_Flow_Resistance, because Ka tan^8(beta) is
  // tan^6(beta): both give about 28.75 at 30 degrees.
  c.C3 = tb2 * tb2 * (tb2 + a.K0 * tp) - Ka_theta;
  return c;
}

double Api_Sand_Shallow(const ApiSandCoefficients& c, double g, double z_s, double b) {
  return (c.C1 * z_s + c.C2 * b) * g * z_s;
}

double Api_Sand_Deep(const ApiSandCoefficients& c, double g, double z_d, double b) {
  return c.C3 * b * g * z_d;
}

RollinsCoefficients Rollins_Coefficients(double z_n) {
  const double d = 1.0 + z_n;
  RollinsCoefficients r;
  r.A = 3.0e-7 * std::pow(d, 6.05);
  r.B = 2.8 * std::pow(d, 0.11);
  r.C = 2.85 * std::pow(d, -0.41);
  return r;
}

double Rollins_P150(const RollinsCoefficients& r) {
  // The curve takes y in mm, so 150 enters unconverted; at z_n = 0 this is 3e-7 * 420^2.85, about
  // 9 kN/m.
  return r.A * std::pow(150.0 * r.B, r.C);
}

namespace {
constexpr double kPdAt03 = 1.0128636155181834;  // 3.81 ln(0.3) + 5.6
}

// The factor jumps at 0.3 m, from 1 to about 1.013.
double Liquefied_Diameter_Factor_Stepped(double b_m) {
  return b_m > 0.3 ? 3.81 * std::log(b_m) + 5.6 : b_m / 0.3;
}

double Liquefied_Diameter_Factor_Continuous(double b_m) {
  // Scaling the lower branch by the logarithm's value at 0.3 m makes the branches meet there; 0.15
  // m gives 0.506 instead of 0.5.
  return b_m >= 0.3 ? 3.81 * std::log(b_m) + 5.6 : (b_m / 0.3) * kPdAt03;
}

}  // namespace soil

void Sand_AB_Coefficients(double depth, double b, bool cyclic, double& A, double& B) {
  const double x = depth / b;
  if (!cyclic) {
    // The fits hold only up to 4.5 widths; beyond, constants take over, which the polynomials meet
    // within about 0.004.
    if (x > 4.5) {
      A = 0.88;
      B = 0.5;
      return;
    }
    A = ((0.0045936285796 * x + 0.074871794968) * x - 0.870099479427) * x + 2.8640755231;
    B = (((0.0025501165889 * x - 0.024445998838) * x + 0.15396620175) * x - 0.81524631159) * x +
        2.231503527;
    return;
  }
  if (x > 4.5) {
    A = 0.88;
    B = 0.55;
    return;
  }
  A = (((-0.006414918343 * x + 0.085777777176) * x - 0.39451281907) * x + 0.66530380578) * x +
      0.69106991751;
  B = (((-0.00022843825948 * x + 0.031137529453) * x - 0.25846270511) * x + 0.56156876456) * x +
      0.51513983583;
}

namespace {

// The chart of k (pci) against the friction angle, fitted in three pieces.
constexpr double kPhiLow = 27.6423;                    // degrees: below, k is linear from 0
constexpr double kPhiHigh = 45.0;                      // degrees: above, k is constant
constexpr double kLowSubmerged = 10.206825192482938;   // the submerged cubic at 27.6423
constexpr double kLowAbove = 10.206780684071944;       // the quadratic at 27.6423
constexpr double kHighSubmerged = 228.76571999999987;  // the submerged cubic at 45
constexpr double kHighAbove = 394.71299999999997;      // the quadratic at 45
constexpr double kWaterUS = 0.045;                     // pci: submerged at or below
constexpr double kWaterSI = kWaterUS * kKiloNewtonsPerCubicMetrePerPci;  // the same bound
// Applies to the returned k only; the unit-weight bound converts with the shared constant above.
constexpr double kSI_per_pci = 271.4471378;            // kN/m^3 per pci (the chart's factor)

}  // namespace

double fn_Default_k_Sand(double phi_r, double gamma, int units) {
  const double phi = phi_r * 180.0 / std::numbers::pi;
  // Generic units (no Units line, or the generic label code 3) have no chart of k:
  // refuse rather than analyse the layer with no resistance.
  if (units != i_Units_USCS && units != i_Units_SI) {
    Raise_Runtime_Error(13);
    return 0.0;
  }
  const bool submerged = units == i_Units_USCS ? gamma <= kWaterUS : gamma <= kWaterSI;
  double k;
  // The outer pieces use the fits' own end values, so k stays continuous at both limits.
  if (phi < kPhiLow) {
    k = (submerged ? kLowSubmerged : kLowAbove) * phi / kPhiLow;
  } else if (phi <= kPhiHigh) {
    // At 35 degrees this gives about 85.6 pci submerged and 142.5 pci above water; the former
    // returns as about 23240 kN/m^3 in SI.
    k = submerged ? ((0.0166 * phi - 1.55262) * phi + 58.42955) * phi - 769.18353
                  : (0.4168 * phi - 8.1254) * phi - 83.664;
  } else {
    k = submerged ? kHighSubmerged : kHighAbove;
  }
  return units == i_Units_SI ? k * kSI_per_pci : k;
}

}  // namespace tavro
