/*
 * Shapes a p-y curve for cemented soil and evaluates it. Shape_Cemented_Curve derives the break
 * points and picks the curve type, and p() then walks the pieces of that type, so the shaping has
 * to succeed first.
 */
#include "soil/cemented_curve.h"

#include <cmath>

namespace tavro::soil {

namespace {

constexpr double kPmFriction = 1.5;  // p_m = 1.5 p_u,phi + p_u,c

// (s - q) / (p - r): the slope of the line through (r, q) and (p, s).
double Two_Point_Slope(double p, double q, double r, double s) {
  return (s - q) / (p - r);
}

}  // namespace

double CementedCurve::p(double y) const {
  if (zero) return 0.0;
  switch (type) {
    case CementedCurveType::kParabolic:
      if (y < y_k) return E * y;
      if (y <= y_m) return S_p * std::pow(y, 1.0 / n);
      if (y <= y_u) return m * (y - y_m) + p_m;
      return p_u;
    case CementedCurveType::kTriLinear:
      if (y < y_mu) return E * y;
      if (y < y_u) return m * (y - y_mu) + p_mu;
      return p_u;
    case CementedCurveType::kBiLinear:
      break;
  }
  return y < y_ur ? E * y : p_u;
}

bool Shape_Cemented_Curve(CementedCurve& cv, double b) {
  cv.p_m = kPmFriction * cv.p_uphi + cv.p_uc;
  cv.p_u = cv.A * cv.p_uphi;
  // Stops before the divisions by E and y_m below; p() then returns 0 at once.
  if (cv.E == 0 || cv.p_m == 0) {
    cv.zero = true;
    cv.type = CementedCurveType::kBiLinear;
    cv.y_ur = cv.y_u;
    return true;
  }
  bool parabola = true;
  if (cv.z >= 0) {
    cv.m = (cv.p_u - cv.p_m) / (cv.y_u - cv.y_m);
    cv.p_0 = cv.p_m - cv.m * cv.y_m;
    if (cv.m == 0) {
      parabola = false;
    } else {
      cv.n = cv.p_m / (std::fabs(cv.m) * cv.y_m);
      cv.S_p = cv.n == 0 ? 0.0 : cv.p_m / std::pow(cv.y_m, 1.0 / cv.n);
      if (cv.n == 1) {
        parabola = false;
      } else {
        // Where E y = S_p y^(1/n): S_p = 10, E = 1000 and n = 2 give 0.01^2 = 0.0001, and both
        // sides are 0.1. The exponent has no value at n = 1, hence the branch.
        cv.y_k = std::pow(cv.S_p / cv.E, cv.n / (cv.n - 1.0));
      }
    }
  } else {
    cv.m = 0;
    cv.n = 0;
    cv.p_0 = cv.p_m;
    cv.y_k = 2.0 * b;
  }
  // Used as an intersection: E y = m y + p_0 gives y = p_0 / (E - m).
  cv.y_mu = Two_Point_Slope(cv.E, 0.0, cv.m, cv.p_0);
  cv.p_mu = cv.E * cv.y_mu;
  cv.y_ur = Two_Point_Slope(cv.E, 0.0, 0.0, cv.p_u);
  // Tested before the parabola, so a crossing on the line m-u takes precedence.
  if (cv.y_m <= cv.y_mu && cv.y_mu < cv.y_u) {
    cv.type = cv.y_ur < cv.y_u ? CementedCurveType::kTriLinear : CementedCurveType::kBiLinear;
  } else if (cv.y_ur >= cv.y_u) {
    cv.type = CementedCurveType::kBiLinear;
  } else if (!parabola) {
    cv.type = CementedCurveType::kTriLinear;
  } else if (cv.y_k >= 0 && cv.y_k < cv.y_m) {
    cv.type = CementedCurveType::kParabolic;
  } else {
    return false;
  }
  return true;
}

}  // namespace tavro::soil
