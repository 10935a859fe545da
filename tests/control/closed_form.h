// Closed-form solutions of a beam-column on an elastic foundation, used to
// verify the finite-difference solution in tests and benchmarks.
//
// Sign convention of the difference scheme: y deflection, slope S = y',
// moment M = EI y'', shear V = EI y''' + Q y', soil reaction Es y, with
// EI y'''' + Q y'' + Es y = w along the pile (Q compression positive).
#pragma once

#include <cmath>

namespace tavro::closed_form {

inline constexpr double kPi = 3.141592653589793;

inline double Beta(double es, double ei) {
  return std::pow(es / (4 * ei), 0.25);
}

// y(x) = e^{-a x} (c1 cos(w x) + c2 sin(w x)) with its derivatives: the
// decaying solution of a long pile on constant modulus under axial load q
// below 2 sqrt(EI Es).
struct LongPile {
  double ei, es, q;
  double a, w;  // decay and wave numbers
  double c1 = 0, c2 = 0;

  LongPile(double ei_, double es_, double q_ = 0) : ei(ei_), es(es_), q(q_) {
    const double lam2 = std::sqrt(es / ei), qq = q / ei;
    a = std::sqrt((lam2 - qq / 2) / 2);
    w = std::sqrt((lam2 + qq / 2) / 2);
  }
  // Coefficients (of cos, sin) of the k-th derivative of e^{-ax}(p cos + r sin).
  void Derive(int k, double p, double r, double& pk, double& rk) const {
    pk = p;
    rk = r;
    for (int i = 0; i < k; ++i) {
      const double np = -a * pk + w * rk, nr = -a * rk - w * pk;
      pk = np;
      rk = nr;
    }
  }
  // Value of the k-th derivative at x for coefficients (p, r).
  double D(int k, double x, double p, double r) const {
    double pk, rk;
    Derive(k, p, r, pk, rk);
    return std::exp(-a * x) * (pk * std::cos(w * x) + rk * std::sin(w * x));
  }
  double Y(double x) const { return D(0, x, c1, c2); }
  double Slope(double x) const { return D(1, x, c1, c2); }
  double Moment(double x) const { return ei * D(2, x, c1, c2); }
  double Shear(double x) const { return ei * D(3, x, c1, c2) + q * D(1, x, c1, c2); }

  // Head conditions as two linear rows in (c1, c2): f(c) = value.
  using Row = double (LongPile::*)(double, double) const;
  double RowY(double p, double r) const { return D(0, 0, p, r); }
  double RowS(double p, double r) const { return D(1, 0, p, r); }
  double RowM(double p, double r) const { return ei * D(2, 0, p, r); }
  double RowV(double p, double r) const { return ei * D(3, 0, p, r) + q * D(1, 0, p, r); }

  void Solve(Row r1, double v1, Row r2, double v2) {
    const double a11 = (this->*r1)(1, 0), a12 = (this->*r1)(0, 1);
    const double a21 = (this->*r2)(1, 0), a22 = (this->*r2)(0, 1);
    const double det = a11 * a22 - a12 * a21;
    c1 = (v1 * a22 - a12 * v2) / det;
    c2 = (a11 * v2 - a21 * v1) / det;
  }
  // The pile-head conditions of load types 1-5.
  void Shear_Moment(double v, double m) { Solve(&LongPile::RowV, v, &LongPile::RowM, m); }
  void Shear_Slope(double v, double s) { Solve(&LongPile::RowV, v, &LongPile::RowS, s); }
  void Shear_Rotational(double v, double r_stiff) {
    // M = R S at the head: (M - R S)(c) = 0.
    const double m1 = RowM(1, 0) - r_stiff * RowS(1, 0), m2 = RowM(0, 1) - r_stiff * RowS(0, 1);
    const double v1 = RowV(1, 0), v2 = RowV(0, 1);
    const double det = v1 * m2 - v2 * m1;
    c1 = v * m2 / det;
    c2 = -v * m1 / det;
  }
  void Deflection_Moment(double y, double m) { Solve(&LongPile::RowY, y, &LongPile::RowM, m); }
  void Deflection_Slope(double y, double s) { Solve(&LongPile::RowY, y, &LongPile::RowS, s); }
};

// Finite pile of length L on constant modulus, no axial load, free tip
// (M = V = 0), head shear V and moment M: the four-term solution.
struct FinitePile {
  double ei, es, length, beta;
  double c[4] = {0, 0, 0, 0};  // e^{bx}cos, e^{bx}sin, e^{-bx}cos, e^{-bx}sin

  FinitePile(double ei_, double es_, double length_)
      : ei(ei_), es(es_), length(length_), beta(Beta(es_, ei_)) {}

  // k-th derivative of basis function f at x.
  double Basis(int f, int k, double x) const {
    const double sgn = (f < 2) ? 1.0 : -1.0;
    double p = (f % 2 == 0) ? 1 : 0, r = (f % 2 == 0) ? 0 : 1;
    for (int i = 0; i < k; ++i) {
      const double np = beta * (sgn * p + r), nr = beta * (sgn * r - p);
      p = np;
      r = nr;
    }
    const double bx = beta * x;
    return std::exp(sgn * bx) * (p * std::cos(bx) + r * std::sin(bx));
  }
  double D(int k, double x) const {
    double s = 0;
    for (int f = 0; f < 4; ++f) s += c[f] * Basis(f, k, x);
    return s;
  }
  double Y(double x) const { return D(0, x); }

  void Shear_Moment(double v, double m) {
    double a[4][5];
    const int ks[4] = {3, 2, 2, 3};
    const double xs[4] = {0, 0, length, length};
    const double rhs[4] = {v / ei, m / ei, 0, 0};
    for (int i = 0; i < 4; ++i) {
      for (int f = 0; f < 4; ++f) a[i][f] = Basis(f, ks[i], xs[i]);
      a[i][4] = rhs[i];
    }
    for (int d = 0; d < 4; ++d) {  // partial pivoting
      int piv = d;
      for (int i = d + 1; i < 4; ++i)
        if (std::fabs(a[i][d]) > std::fabs(a[piv][d])) piv = i;
      for (int j = 0; j < 5; ++j) std::swap(a[d][j], a[piv][j]);
      for (int i = d + 1; i < 4; ++i) {
        const double f = a[i][d] / a[d][d];
        for (int j = d; j < 5; ++j) a[i][j] -= f * a[d][j];
      }
    }
    for (int i = 3; i >= 0; --i) {
      double s = a[i][4];
      for (int j = i + 1; j < 4; ++j) s -= a[i][j] * c[j];
      c[i] = s / a[i][i];
    }
  }
};

// Long free-head pile with modulus increasing linearly with depth, Es = nh x:
// head deflection 2.435 V T^3 / EI with T = (EI / nh)^(1/5).
inline double Linear_Modulus_Head_Deflection(double v, double ei, double nh) {
  const double t = std::pow(ei / nh, 0.2);
  return 2.435 * v * t * t * t / ei;
}

}  // namespace tavro::closed_form
