// Values in twice the precision of a double (hi + lo, |lo| at most half an
// ulp of hi), for the measure and refinement of a pile solution and the
// moments of a refined one. Error-free sums and products (std::fma).
#pragma once

#include <cmath>

namespace tavro {

struct Twice {
  double hi = 0, lo = 0;
};

// a + b exactly.
inline Twice Sum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly where |a| >= |b| or a is 0.
inline Twice Quick_Sum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

inline Twice Add(Twice x, double b) {
  const Twice s = Sum(x.hi, b);
  return Sum(s.hi, s.lo + x.lo);
}

// x + y to twice double precision even where they cancel.
inline Twice Add(Twice x, Twice y) {
  Twice s = Sum(x.hi, y.hi);
  const Twice t = Sum(x.lo, y.lo);
  s = Quick_Sum(s.hi, s.lo + t.hi);
  return Quick_Sum(s.hi, s.lo + t.lo);
}

inline Twice Negate(Twice x) {
  return {-x.hi, -x.lo};
}

inline Twice Times(Twice x, double b) {
  const double p = x.hi * b;
  const double e = std::fma(x.hi, b, -p) + x.lo * b;
  return Quick_Sum(p, e);
}

inline Twice Times(Twice x, Twice y) {
  const double p = x.hi * y.hi;
  const double e = std::fma(x.hi, y.hi, -p) + (x.hi * y.lo + x.lo * y.hi);
  return Quick_Sum(p, e);
}

inline Twice Divide(Twice x, Twice y) {
  const double q1 = x.hi / y.hi;
  const Twice r = Add(x, Negate(Times(y, q1)));
  const double q2 = r.hi / y.hi;
  const Twice r2 = Add(r, Negate(Times(y, q2)));
  const double q3 = r2.hi / y.hi;
  return Add(Quick_Sum(q1, q2), q3);
}

}  // namespace tavro
