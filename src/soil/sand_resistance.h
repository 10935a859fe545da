// Ultimate lateral resistance of cohesionless soil, shared by the two sand
// criteria and the layering correction:
//   wedge (Reese et al. 1974), with the sloping-ground factors G, D, E:
//     Pst = g z [K0 z tan(phi) sin(beta) / (tan(beta - phi) cos(alpha)) G
//                + tan(beta) / tan(beta - phi) (b D + z tan(beta) tan(alpha) E)
//                + K0 z tan(beta) (tan(phi) sin(beta) - tan(alpha)) G - Ka b]
//   flow around the pile:
//     Psd = b g z [Ka (tan^8(beta) - 1) + K0 tan(phi) tan^4(beta)]
//   the API form of the same two: pu = min((C1 z + C2 b) g z, C3 b g z);
// the polynomial fits of the sand factors A and B against z/b; the default
// initial subgrade modulus k of sand (the API chart of k against the friction
// angle, fitted); and the coefficients of the liquefied-sand curve of Rollins
// et al. (2005),
//   p = Pd A (B y)^C  (p in kN/m, y in mm).
#pragma once

namespace tavro {

namespace soil {

// Earth-pressure angles and coefficients of a friction angle (radians).
struct SandAngles {
  double phi = 0;    // friction angle, radians
  double alpha = 0;  // phi / 2
  double beta = 0;   // pi/4 + phi/2
  double K0 = 0.4;   // at-rest coefficient
  double Ka = 0;     // tan^2(pi/4 - phi/2)
  double Kp = 0;     // tan^2(beta)
};
SandAngles Sand_Angles(double phi_r);

// Active coefficient of the wedge on ground of effective slope theta (radians):
// cos|t| (cos|t| - sqrt(cos^2 t - cos^2 phi)) / (cos|t| + sqrt(cos^2 t - cos^2 phi)).
// The caller has checked cos^2 t - cos^2 phi >= 1e-10.
double Sand_Ka_Slope(double phi_r, double theta);

// Factors of the wedge on sloping ground; all 1 on level ground.
struct WedgeSlopeFactors {
  double G = 1;  // on the two K0 terms
  double D = 1;  // on the b term
  double E = 1;  // on the z tan(beta) tan(alpha) term
};

// Wedge resistance Pst at depth z (unit weight g, width b), active coefficient Ka_theta.
double Sand_Wedge_Resistance(const SandAngles& a, double g, double z, double b, double Ka_theta,
                             const WedgeSlopeFactors& f = {});
// Flow resistance Psd at depth z.
double Sand_Flow_Resistance(const SandAngles& a, double g, double z, double b);

// API coefficients; Ka_theta is Ka on level ground.
struct ApiSandCoefficients {
  double C1 = 0, C2 = 0, C3 = 0;
};
ApiSandCoefficients Api_Sand_Coefficients(const SandAngles& a, double Ka_theta);
// The API shallow and deep resistances at depths z_s and z_d.
double Api_Sand_Shallow(const ApiSandCoefficients& c, double g, double z_s, double b);
double Api_Sand_Deep(const ApiSandCoefficients& c, double g, double z_d, double b);

// Liquefied-sand curve coefficients at the normalised depth z_n (m):
// A = 3e-7 (1 + z)^6.05, B = 2.8 (1 + z)^0.11, C = 2.85 (1 + z)^-0.41.
struct RollinsCoefficients {
  double A = 0, B = 0, C = 0;
};
RollinsCoefficients Rollins_Coefficients(double z_n);
// Resistance of the curve at 150 mm (kN/m, before the diameter factor): A (150 B)^C.
double Rollins_P150(const RollinsCoefficients& r);
// Diameter factors of a pile of b_m metres: 3.81 ln(b_m) + 5.6 above 0.3 m;
// below, the stepped form b_m / 0.3 or the continuous form (b_m / 0.3) Pd(0.3).
double Liquefied_Diameter_Factor_Stepped(double b_m);
double Liquefied_Diameter_Factor_Continuous(double b_m);

}  // namespace soil

// Sand factors A and B at depth / b from their polynomial fits (static or cyclic).
void Sand_AB_Coefficients(double depth, double b, bool cyclic, double& A, double& B);

// Default initial subgrade modulus k of sand (pci, or kN/m^3 in SI) from the
// friction angle (radians) and the effective unit weight at the depth (submerged
// at or below 0.045 pci, in SI its exact conversion). Generic units: Runtime Error 13 and 0.
double fn_Default_k_Sand(double phi_r, double gamma, int units);

}  // namespace tavro
