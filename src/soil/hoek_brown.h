// Hoek-Brown strength of a rock mass (Hoek, Carranza-Torres and Corkum 2002)
// and the rock-mass modulus of Hoek and Diederichs' exponential fit, as the
// massive-rock p-y curves use them:
//   m_b = mi exp((GSI - 100) / 28),  s = exp((GSI - 100) / 9),
//   a = max(0.5, 0.65 - GSI / 200)   (blast damage factor 0),
//   sigma_1 = sigma_3 + q_u (m_b sigma_3 / q_u + s)^a,
// with the equivalent Mohr-Coulomb friction and cohesion at sigma_3:
//   sigma_n = (s1 - s3)^2 / (0.5 q_u m_b + 2 (s1 - s3)) + s3,
//   tau = (sigma_n - s3) sqrt(q_u m_b / (2 (s1 - s3)) + 1),
//   phi = pi/2 - asin(2 tau / (s1 - s3)),  c = tau - sigma_n tan(phi);
// and E_rm = (E_i / 100) exp(GSI / 21.7).
#pragma once

namespace tavro::soil {

struct HoekBrownConstants {
  double m_b = 0;  // reduced material constant
  double s = 0;    // rock-mass constant
  double a = 0;    // exponent
};

// The constants of a rock mass of material index mi and strength index GSI.
HoekBrownConstants Hoek_Brown_Constants(double mi, double GSI);

// Strength and equivalent Mohr-Coulomb parameters at one confining stress.
struct HoekBrownState {
  double sigma_3 = 0;  // confining stress
  double sigma_1 = 0;  // major principal stress at failure
  double sigma_n = 0;  // normal stress on the failure plane
  double tau = 0;      // shear stress on the failure plane
  double phi = 0;      // equivalent friction angle, radians
  double c = 0;        // equivalent cohesion
};

// The state at confining stress sigma_3 of rock with uniaxial strength q_u > 0.
// The argument of the arcsine is held to [-1, 1].
HoekBrownState Hoek_Brown_At(double sigma_3, double q_u, const HoekBrownConstants& hb);

// Rock-mass modulus from the intact modulus E_i.
double Hoek_Brown_Rock_Mass_Modulus(double E_i, double GSI);

}  // namespace tavro::soil
