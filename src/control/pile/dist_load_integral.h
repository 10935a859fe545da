// Integral of a piecewise-linear distributed load over a node's tributary
// interval, shared by the distributed-load profiles and the LRFD loads.
#pragma once

#include <algorithm>

namespace tavro {

// The load is 0 above the first point and below the last, linear between
// consecutive points; two points at one depth make a step (a segment of zero
// length that adds nothing). depth(k) and value(k), k = 1..m, give the points
// with non-decreasing depths; [lo, hi] is the tributary interval.
template <typename Depth, typename Value>
double Load_Integral(double lo, double hi, int m, Depth depth, Value value) {
  if (m < 1 || depth(1) >= hi || lo > depth(m)) return 0.0;
  lo = std::max(lo, depth(1));
  hi = std::min(hi, depth(m));
  double f = 0.0;
  for (int k = 1; k < m; ++k) {
    const double d1 = depth(k), d2 = depth(k + 1);
    if (!(d2 > d1)) continue;
    const double a = std::max(lo, d1), b = std::min(hi, d2);
    if (!(b > a)) continue;
    const double slope = (value(k + 1) - value(k)) / (d2 - d1);
    const double wa = value(k) + slope * (a - d1);
    const double wb = value(k) + slope * (b - d1);
    f += 0.5 * (wa + wb) * (b - a);
  }
  return f;
}

}  // namespace tavro
