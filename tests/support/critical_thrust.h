// The first critical thrust of a uniform pile on uniform springs as the
// difference equations of the solver state it: the smallest axial load at which
// the homogeneous equations (no loads, free tip, a head shear of zero and the
// head's second condition at zero) have a solution other than y = 0. It is found
// by bisection on the sign of their determinant, evaluated by a banded Gaussian
// elimination with row exchanges. Unlike the long-pile closed form, it holds for
// a pile of any length.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

namespace tavro::test {

// Head conditions of the homogeneous problem beside the zero shear.
enum class HeadCondition { kFreeMoment, kFixedSlope };

// The sign (+1, -1, 0) of the determinant of the difference equations at thrust q.
// Unknowns y(-1), y(0), y(1) .. y(n+1) of a pile of n increments of length h.
inline int Difference_Equations_Determinant_Sign(double ei, double es, double length,
                                                 int increments, HeadCondition head, double q) {
  const int n = increments, n1 = n + 1, size = n1 + 2;
  const double h = length / n, h2 = h * h, h4 = h2 * h2, qh2 = q * h2;
  std::vector<double> a(static_cast<std::size_t>(size) * size, 0.0);
  auto at = [&](int row, int node) -> double& {  // column of y(node)
    return a[static_cast<std::size_t>(row) * size + (node + 1)];
  };
  // Row 0: zero head shear; row 1: zero head moment or zero head slope.
  const double qq = q * h2 / ei;
  at(0, 3) = 1;
  at(0, 2) = -(2 - qq);
  at(0, 0) = 2 - qq;
  at(0, -1) = -1;
  if (head == HeadCondition::kFreeMoment) {
    at(1, 2) = 1;
    at(1, 1) = -2;
    at(1, 0) = 1;
  } else {
    at(1, 2) = 1;
    at(1, 0) = -1;
  }
  // Rows 2 .. n1 + 1: the equations of nodes 1 .. n1.
  for (int m = 1; m <= n - 1; ++m) {
    const int r = m + 1;
    at(r, m - 2) += ei;
    at(r, m - 1) += -4 * ei + qh2;
    at(r, m) += 6 * ei - 2 * qh2 + es * h4;
    at(r, m + 1) += -4 * ei + qh2;
    at(r, m + 2) += ei;
  }
  at(n + 1, n - 2) = ei;
  at(n + 1, n - 1) = -(4 * ei - qh2);
  at(n + 1, n) = 5 * ei - 2 * qh2 + es * h4;
  at(n + 1, n1) = -(2 * ei - qh2);
  const double e = 2 * ei;
  at(n1 + 1, n1) = e - 2 * qh2 + es * h4;
  at(n1 + 1, n) = -2 * (e - qh2);
  at(n1 + 1, n - 1) = e;

  // Every row spans at most 5 columns from two left of its diagonal, so row
  // exchanges reach 3 rows down and the fill 7 columns right.
  int sign = 1;
  for (int d = 0; d < size; ++d) {
    const int last_row = std::min(size - 1, d + 3), last_col = std::min(size - 1, d + 8);
    int p = d;
    for (int i = d + 1; i <= last_row; ++i) {
      if (std::fabs(a[static_cast<std::size_t>(i) * size + d]) >
          std::fabs(a[static_cast<std::size_t>(p) * size + d])) {
        p = i;
      }
    }
    if (p != d) {
      for (int j = d; j <= last_col; ++j) {
        std::swap(a[static_cast<std::size_t>(p) * size + j], a[static_cast<std::size_t>(d) * size + j]);
      }
      sign = -sign;
    }
    const double piv = a[static_cast<std::size_t>(d) * size + d];
    if (piv == 0) return 0;
    if (piv < 0) sign = -sign;
    for (int i = d + 1; i <= last_row; ++i) {
      const double f = a[static_cast<std::size_t>(i) * size + d] / piv;
      if (f == 0) continue;
      for (int j = d; j <= last_col; ++j) {
        a[static_cast<std::size_t>(i) * size + j] -= f * a[static_cast<std::size_t>(d) * size + j];
      }
    }
  }
  return sign;
}

// The smallest thrust in (0, q_max] where the determinant changes sign, to a
// relative 1e-9; 0 when it keeps its sign up to q_max. The scan's 400 steps
// must separate the first two critical loads.
inline double First_Critical_Thrust(double ei, double es, double length, int increments,
                                    HeadCondition head, double q_max) {
  auto sign = [&](double q) {
    return Difference_Equations_Determinant_Sign(ei, es, length, increments, head, q);
  };
  const int s0 = sign(0.0);
  constexpr int kSteps = 400;
  double lo = 0, hi = 0;
  for (int k = 1; k <= kSteps; ++k) {
    const double q = q_max * k / kSteps;
    if (sign(q) != s0) {
      hi = q;
      break;
    }
    lo = q;
  }
  if (hi == 0) return 0;
  while (hi - lo > 1e-9 * hi) {
    const double mid = 0.5 * (lo + hi);
    (sign(mid) == s0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

}  // namespace tavro::test
