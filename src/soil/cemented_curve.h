// The cemented c-phi p-y curve (Reese and Van Impe 2001) from its two
// characteristic points, m (y_m = b/60, p_m = 1.5 p_u,phi + p_u,c) and
// u (y_u = 3b/80, p_u = A p_u,phi), and the initial slope E = k z:
//   type 1: E y to y_k, S y^(1/n) to y_m, the line m-u to y_u, then p_u;
//   type 2: E y to y_mu (where it meets the line m-u), that line to y_u, then p_u;
//   type 3: E y to y_ur = p_u / E, then p_u;
// with m the slope of the line m-u, n = p_m / (|m| y_m), S = p_m / y_m^(1/n)
// and y_k = (S / E)^(n / (n - 1)).
#pragma once

namespace tavro::soil {

enum class CementedCurveType { kParabolic = 1, kTriLinear = 2, kBiLinear = 3 };

struct CementedCurve {
  // Soil values of the station (report and default k).
  double gamma = 0;    // average effective unit weight to the depth
  double gamma_x = 0;  // effective unit weight at the depth
  double c = 0;        // cohesion
  double phi_deg = 0;  // friction angle, degrees
  double phi = 0;      // friction angle, radians
  double k = 0;        // subgrade modulus (input or default)
  double z = 0;        // depth below the ground surface
  double z_eq = 0;     // equivalent depth of the resistance
  double A = 0, B = 0;  // coefficients at z / b (B reported only)
  // Inputs of the shape.
  double E = 0;                 // initial slope k z_eq
  double y_m = 0, y_u = 0;      // deflections of the characteristic points
  double p_uphi = 0, p_uc = 0;  // frictional and cohesive resistance
  // The shape.
  double p_m = 0, p_u = 0;      // resistance at y_m and beyond y_u
  double m = 0;                 // slope from point m to point u
  double n = 0, S_p = 0;        // parabola exponent and coefficient
  double y_k = 0;               // where the initial line meets the parabola
  double p_0 = 0;               // intercept of the line m-u
  double y_mu = 0, p_mu = 0;    // where the initial line meets the line m-u
  double y_ur = 0;              // where the initial line reaches p_u
  CementedCurveType type = CementedCurveType::kBiLinear;
  bool zero = false;            // no resistance at all: p = 0 throughout

  // p at deflection y >= 0, before multipliers.
  double p(double y) const;
};

// Characteristic points and the curve type of cv (E, y_m, y_u, p_uphi, p_uc,
// A and z set); b the pile width. Without an initial slope or a resistance at
// y_m (the ground surface) the curve is p = 0. Where the parabola is undefined
// (n = 1, or m = 0 and n infinite) only types 2 and 3 are tried, then type 2.
// False when no type applies.
bool Shape_Cemented_Curve(CementedCurve& cv, double b);

}  // namespace tavro::soil
