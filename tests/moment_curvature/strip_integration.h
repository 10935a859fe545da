// An independent moment-curvature reference for the tests: the section cut
// into many thin strips, the same concrete and bar laws as the system's
// (written again here from their definitions), bars as points, and the
// neutral axis found by bisection. Slow and simple on purpose.
#pragma once

#include <cmath>
#include <algorithm>
#include <functional>
#include <vector>

namespace tavro::mc_test {

struct StripBar {
  double depth;  // below the compression edge
  double area;
};

struct StripSection {
  double h = 0;                                   // depth
  std::function<double(double, double)> area;     // gross area between two depths
  std::vector<StripBar> bars;
  double fc = 0, Es = 0, fy = 0;                  // ksi
  int strips = 2000;
  // Prestressed sections: the strand law of the total strand strain, the
  // strand prestrain added to the strain of the section, and the concrete
  // prestrain that enters the opposite-fibre crack test and the reported
  // compression strain. Without a strand law the bars are elastic-plastic.
  std::function<double(double)> strand_law;
  double strand_prestrain = 0, concrete_prestrain = 0;

  // Concrete law parameters: 7.5 sqrt(f'c) psi tensile strength with bars,
  // 4 sqrt(f'c) psi with strands.
  double Ec() const { return 57.0 * std::sqrt(1000.0 * fc); }
  double Fr() const { return (strand_law ? -0.004 : -0.0075) * std::sqrt(1000.0 * fc); }
  double Eps0() const { return 1.7 * fc / Ec(); }
  double EpsT() const { return -Eps0() * (1.0 - std::sqrt(1.0 + Fr() / fc)); }
};

struct StripState {
  double force = 0, moment = 0;  // compression positive; moment about mid-depth
  bool cracked = false;
};

inline double Compression_Stress(const StripSection& s, double eps) {
  const double e0 = s.Eps0();
  if (eps > 0.0038) return 0.001;
  const double x = eps / e0;
  if (x < 1) return s.fc * (2 * x - x * x);
  return s.fc - 0.15 * s.fc * (eps - e0) / (0.0038 - e0);
}

// Forces and moment at curvature phi and depth c. With crack_free the concrete
// keeps its tensile stress and cracked tells whether the state reached the
// tensile strength (at the opposite fibre or in any strip).
inline StripState Evaluate(const StripSection& s, double phi, double c, bool crack_free = false) {
  StripState st;
  const double dz = s.h / s.strips;
  bool cracked = (c - s.h) * phi + s.concrete_prestrain < s.EpsT();
  bool reached = cracked;
  if (crack_free) cracked = false;
  std::vector<double> sigma(static_cast<std::size_t>(s.strips));
  for (int i = 0; i < s.strips; ++i) {
    const double z = (i + 0.5) * dz;
    const double eps = phi * (c - z);
    double sg = 0;
    if (eps <= 0) {
      if (!cracked) {
        const double q = std::fabs(eps) / s.Eps0();
        sg = -s.fc * (2 * q - q * q);
        if (sg < s.Fr()) reached = true;
        if (sg < s.Fr() && !crack_free) {
          sg = 0;
          cracked = true;
        }
      }
      if (cracked) sg = 0;
    } else {
      sg = Compression_Stress(s, eps);
    }
    sigma[static_cast<std::size_t>(i)] = sg;
    const double f = sg * s.area(i * dz, (i + 1) * dz);
    st.force += f;
    st.moment += f * (s.h / 2 - z);
  }
  for (const StripBar& b : s.bars) {
    const double eps = phi * (c - b.depth);
    const double ss = s.strand_law ? s.strand_law(eps + s.strand_prestrain)
                                   : std::clamp(eps * s.Es, -s.fy, s.fy);
    int i = static_cast<int>(b.depth / dz);
    i = std::clamp(i, 0, s.strips - 1);
    const double f = (ss - sigma[static_cast<std::size_t>(i)]) * b.area;
    st.force += f;
    st.moment += f * (s.h / 2 - b.depth);
  }
  st.cracked = reached;
  return st;
}

// Depth of the neutral axis carrying the thrust at the curvature, below the
// depth at which the compression edge passes the crushing strain 0.0038; a
// crack-free state also above the depth at which the opposite fibre passes
// the tensile strain -eps0 (where the mirrored parabola turns back).
inline double Neutral_Axis(const StripSection& s, double phi, double thrust,
                           bool crack_free = false) {
  double lo = -1e3 * s.h, hi = std::min(1e5 * s.h, 0.0038 / phi);
  if (crack_free) lo = std::max(lo, s.h - s.Eps0() / phi);
  for (int k = 0; k < 300; ++k) {
    const double mid = 0.5 * (lo + hi);
    if (Evaluate(s, phi, mid, crack_free).force > thrust) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return 0.5 * (lo + hi);
}

// Whether the crack-free state carrying the thrust at phi reaches the tensile
// strength: the section cracks at this curvature or below.
inline bool Cracks_At(const StripSection& s, double phi, double thrust) {
  return Evaluate(s, phi, Neutral_Axis(s, phi, thrust, true), true).cracked;
}

inline StripState At_Curvature(const StripSection& s, double phi, double thrust, double* c = nullptr) {
  const double na = Neutral_Axis(s, phi, thrust);
  if (c != nullptr) *c = na;
  return Evaluate(s, phi, na);
}

// Moment at the extreme compression strain eps_c (with the concrete prestrain).
inline double Moment_At_Strain(const StripSection& s, double eps_c, double thrust) {
  double lo = 1e-8, hi = 0.01 / s.h * 10;
  for (int k = 0; k < 100; ++k) {
    const double mid = std::sqrt(lo * hi);
    double c = 0;
    At_Curvature(s, mid, thrust, &c);
    if (mid * c + s.concrete_prestrain > eps_c) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return At_Curvature(s, std::sqrt(lo * hi), thrust).moment;
}

// Gross area of a circle of diameter d between two depths from its top.
inline std::function<double(double, double)> Circle_Area(double d) {
  const double r = d / 2;
  auto F = [r](double z) {
    const double y = std::clamp(r - z, -r, r);
    return y * std::sqrt(r * r - y * y) + r * r * std::asin(y / r);
  };
  return [F](double z1, double z2) { return F(z1) - F(z2); };
}

inline std::function<double(double, double)> Rectangle_Area(double b) {
  return [b](double z1, double z2) { return b * (z2 - z1); };
}

// The power formula of 270 ksi seven-wire strand (ksi): linear with 28500 ksi
// to a strain of 0.0086, then 270 - 0.04 / (eps - 0.007), in tension and
// compression alike.
inline double PCI270_Strand(double eps) {
  const double a = std::fabs(eps);
  const double s = a <= 0.0086 ? 28500.0 * a : 270.0 - 0.04 / (a - 0.007);
  return eps < 0 ? -s : s;
}

}  // namespace tavro::mc_test
