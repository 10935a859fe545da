/*
 * Derives rock-mass constants from mi and GSI, then uses them to find the failure state at one
 * confining stress; the modulus needs only E_i and GSI.
 */
#include "soil/hoek_brown.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavro::soil {

HoekBrownConstants Hoek_Brown_Constants(double mi, double GSI) {
  HoekBrownConstants hb;
  hb.m_b = mi * std::exp((GSI - 100.0) / 28.0);
  hb.s = std::exp((GSI - 100.0) / 9.0);
  // GSI 10 gives 0.6; from GSI 30 up the floor of 0.5 holds.
  hb.a = std::max(0.5, 0.65 - GSI / 200.0);
  return hb;
}

HoekBrownState Hoek_Brown_At(double sigma_3, double q_u, const HoekBrownConstants& hb) {
  HoekBrownState st;
  st.sigma_3 = sigma_3;
  st.sigma_1 = sigma_3 + q_u * std::pow(hb.m_b * sigma_3 / q_u + hb.s, hb.a);
  const double d = st.sigma_1 - sigma_3;
  st.sigma_n = d * d / (0.5 * q_u * hb.m_b + 2.0 * d) + sigma_3;
  st.tau = (st.sigma_n - sigma_3) * std::sqrt(q_u * hb.m_b / (2.0 * d) + 1.0);
  // With m_b = 0 the ratio is exactly 1, so rounding could push it past what asin accepts.
  const double arg = std::clamp(2.0 * st.tau / d, -1.0, 1.0);
  st.phi = std::numbers::pi / 2.0 - std::asin(arg);
  st.c = st.tau - st.sigma_n * std::tan(st.phi);
  return st;
}

double Hoek_Brown_Rock_Mass_Modulus(double E_i, double GSI) {
  return E_i / 100.0 * std::exp(GSI / 21.7);
}

}  // namespace tavro::soil
