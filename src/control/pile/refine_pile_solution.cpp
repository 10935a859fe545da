// How good a solution of the difference equations is, and its refinement:
// the residual of every row formed in twice the precision of a double
// (compensated sums and products), the correction one more solve of it gives
// (a band LU of the whole system with row exchanges), and iterative
// refinement where that correction is not below the printed digits.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "control/pile/pile.h"
#include "control/pile/solve_pile_fd.h"
#include "control/run_data/run_data.h"

namespace tavro {

namespace {

// A correction below this share of the largest deflection leaves the eight
// printed digits as they are.
constexpr double kPrintedDigits = 2e-7;
// A refinement ends where its correction falls below this share, each step
// at most kContraction of the one before, in at most kRefinementSteps steps.
constexpr double kRefinedDigits = 1e-7;
constexpr double kContraction = 0.5;
constexpr int kRefinementSteps = 6;
// Springs whose sums pass this share of the largest bending stiffness hold
// the rigid motions clearly.
constexpr double kClearHold = 1e-6;

// A value in twice the precision of a double: hi + lo, |lo| below half an
// ulp of hi.
struct Twice {
  double hi = 0, lo = 0;
};

Twice Sum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

Twice Add(Twice x, double b) {
  const Twice s = Sum(x.hi, b);
  return Sum(s.hi, s.lo + x.lo);
}

Twice Add(Twice x, Twice y) {
  const Twice s = Sum(x.hi, y.hi);
  return Sum(s.hi, s.lo + x.lo + y.lo);
}

Twice Times(Twice x, double b) {
  const double p = x.hi * b;
  const double e = std::fma(x.hi, b, -p) + x.lo * b;
  return Sum(p, e);
}

// A solution being measured: y(-1) and y(0) above the head, then the nodes.
using Deflections = Array1<double, kNodeSlots, -1>;

// kappa(j) = y(j-1) - 2 y(j) + y(j+1), exact but for the last rounding of
// lo, for j = 0 .. N into PileRows.Kappa_Hi and Kappa_Lo.
void Form_Kappas(const Deflections& y, int n1) {
  PileRows_t& pr = PileRows;
  for (int j = 0; j < n1; ++j) {
    const Twice k = Add(Sum(y(j - 1), y(j + 1)), -2 * y(j));
    pr.Kappa_Hi(j) = k.hi;
    pr.Kappa_Lo(j) = k.lo;
  }
}

Twice Kappa(int j) {
  return {PileRows.Kappa_Hi(j), PileRows.Kappa_Lo(j)};
}

// The residual of head row i (1 or 2): its right-hand side less its terms.
double Head_Residual(const Deflections& y, int i) {
  const auto& c = PileRows.HeadRow;
  Twice r{c(i, 6), 0};
  if (c(i, 1) != 0) r = Add(r, Times(Kappa(2), -c(i, 1)));
  if (c(i, 2) != 0) r = Add(r, Times(Kappa(1), -c(i, 2)));
  if (c(i, 3) != 0) r = Add(r, Times(Kappa(0), -c(i, 3)));
  if (c(i, 4) != 0) r = Add(r, Times(Sum(y(2), -y(0)), -c(i, 4)));
  if (c(i, 5) != 0) r = Add(r, Times(Twice{y(1), 0}, -c(i, 5)));
  return r.hi + r.lo;
}

// The residuals of the rows of the nodes into PileRows.Rhs(k + 1): L(k) and
// the tip terms less the moments' differences, the thrust's and the spring's
// terms, in long double on the curvatures of Form_Kappas (each exact to
// twice double precision, so the differences of the deflections lose
// nothing and each product keeps 64 bits).
void Node_Residuals(const Deflections& y, int n1) {
  PileRows_t& pr = PileRows;
  const int n = n1 - 1;
  const long double q = pr.QH2;
  const double* e = &pr.E(0);
  const double* spring = &pr.S(1) - 1;
  const double* load = &pr.L(1) - 1;
  const bool* held = &pr.b_Held(1) - 1;
  const double* kh = &pr.Kappa_Hi(0);
  const double* kl = &pr.Kappa_Lo(0);
  const double* yk = &y(1) - 1;
  double* rhs = &pr.Rhs(1);
  auto kappa = [&](int j) { return static_cast<long double>(kh[j]) + kl[j]; };
  for (int k = 1; k <= n1; ++k) {
    if (held[k]) {
      rhs[k] = Sum(load[k], -yk[k]).hi;
      continue;
    }
    long double r = load[k];
    if (k == n1) {
      const long double kn = kappa(n);
      r += pr.Tip_Load_N1;
      r -= (static_cast<long double>(e[n1]) + e[n]) * kn;
      r -= 2 * q * (static_cast<long double>(yk[n]) - yk[n1]);
    } else {
      if (k == n) r += pr.Tip_Load_N;
      r -= e[k - 1] * kappa(k - 1);
      r += (2.0L * e[k] - q) * kappa(k);
      if (k < n) r -= e[k + 1] * kappa(k + 1);
    }
    r -= static_cast<long double>(spring[k]) * yk[k];
    rhs[k] = static_cast<double>(r);
  }
}

// The band by position r and column c (c - r from -2 to 6).
double& At(int r, int c) {
  return (&PileRows.Band(0, 0))[r * kBandWidth + (c - r + 2)];
}

// The band's storage for the eliminations' inner loops, whose indices stay
// within it by construction (position r keeps columns r-2 .. r+6).
double* Band_Data() {
  return &PileRows.Band(0, 0);
}
inline double& Entry(double* a, int r, int c) {
  return a[r * kBandWidth + (c - r + 2)];
}

// The coefficients of kappa(j) times f added to row r (columns of y(j-1), y(j), y(j+1)).
void Add_Kappa(int r, int j, double f) {
  At(r, j) += f;
  At(r, j + 1) -= 2 * f;
  At(r, j + 2) += f;
}

// 2^-e for a value of binary exponent e (a normal number), 1 for any other:
// a scale that brings it to [1, 2) exactly.
double Power_Of_2_Below(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  if (biased == 0 || biased == 0x7ff) return 1.0;
  const int scaled = 2046 - biased;  // the biased exponent of 2^-(biased - 1023)
  if (scaled < 1) return 1.0;
  return std::bit_cast<double>(static_cast<std::uint64_t>(scaled) << 52);
}

// Scales the row at `row` (entries 0 .. 6) by a power of 2 (exactly) to a
// largest entry of order 1, so that the pivots are chosen among comparable
// rows: the head rows and a row of a stiff spring differ by many orders of
// magnitude. Returns the scale.
double Scale_Row(double* row) {
  double largest = 0;
  for (int c = 0; c < 7; ++c) largest = std::max(largest, std::fabs(row[c]));
  const double scale = Power_Of_2_Below(largest);
  for (int c = 0; c < 7; ++c) row[c] *= scale;
  return scale;
}

// What holds the rigid motions: the largest bending stiffness, and the
// springs' sums, plain and weighted by the square of the depth (0 .. 1
// from the head to the tip), over the nodes that are not held.
struct SpringSums {
  double largest = 0, translation = 0, rotation = 0;
};

// The system of the recorded rows in the band, unfactored, each row scaled
// (Scale_Row), with the sums of its springs.
void Form_Band(int n1, SpringSums& sums) {
  PileRows_t& pr = PileRows;
  double* band = &PileRows.Band(0, 0);
  double* row_scale = &pr.Row_Scale(0);
  std::fill(band, band + 2 * kBandWidth, 0.0);  // the head rows; each node row below
  for (int i = 1; i <= 2; ++i) {
    const int r = i - 1;
    const auto& c = pr.HeadRow;
    Add_Kappa(r, 2, c(i, 1));
    Add_Kappa(r, 1, c(i, 2));
    Add_Kappa(r, 0, c(i, 3));
    At(r, 3) += c(i, 4);
    At(r, 1) -= c(i, 4);
    At(r, 2) += c(i, 5);
    row_scale[r] = Scale_Row(band + r * kBandWidth);
  }
  const int n = n1 - 1;
  const double* e = &pr.E(0);
  const double* spring = &pr.S(1) - 1;
  const bool* held = &pr.b_Held(1) - 1;
  const double q = pr.QH2;
  const double step = 1.0 / (n1 - 1);
  double largest_e = std::max(0.0, std::fabs(e[0])), translation = 0, rotation = 0;  // a NaN counts nowhere
  for (int k = 1; k <= n1; ++k) {
    // Row k at position k + 1 keeps y(k-2) .. y(k+2) at its entries 0 .. 4;
    // its largest entry is that of these five (the others are 0).
    const int r = k + 1;
    largest_e = std::max(largest_e, std::fabs(e[k]));
    double v[5] = {0, 0, 0, 0, 0};
    if (held[k]) {
      v[2] = 1;
    } else if (k == n1) {
      const double t = e[n1] + e[n];
      v[0] = t;  // the tip row keeps y(N-1) .. y(N+1)
      v[1] = -2 * t + 2 * q;
      v[2] = t - 2 * q;
      v[2] += spring[k];
    } else {
      const double above = e[k - 1], mid = q - 2 * e[k], below = k < n ? e[k + 1] : 0.0;
      v[0] = above;
      v[1] = -2 * above + mid;
      v[2] = above - 2 * mid + below;
      v[3] = mid - 2 * below;
      v[4] = below;
      v[2] += spring[k];
    }
    if (!held[k]) {
      const double x = (k - 1) * step;
      translation += spring[k];
      rotation += spring[k] * x * x;
    }
    double largest = 0;
    for (int c = 0; c < 5; ++c) largest = std::max(largest, std::fabs(v[c]));
    const double scale = Power_Of_2_Below(largest);
    row_scale[r] = scale;
    double* row = band + r * kBandWidth;
    for (int c = 0; c < 5; ++c) row[c] = v[c] * scale;
    for (int c = 5; c < kBandWidth; ++c) row[c] = 0;
  }
  sums = {largest_e, translation, rotation};
}

// The first column of the unfactored band without a coefficient, -1 where
// every column has one (a row reaches four columns right of its position).
int Empty_Column(int n1) {
  const int m = n1 + 2;
  for (int c = 0; c < m; ++c) {
    bool any = false;
    for (int r = std::max(0, c - 4); r <= std::min(m - 1, c + 2) && !any; ++r) any = At(r, c) != 0;
    if (!any) return c;
  }
  return -1;
}

// How the band's elimination ended.
enum class BandFactor { kFactored, kZeroPivot, kNotFinite };

// One column of the elimination with the largest pivot: d points at the
// diagonal entry, Entry(c + i, c + t) at d[8 i + t], below rows under it
// and right columns to its right. Returns the row of the pivot (0 .. below)
// in p, false where the pivot is 0 or not finite.
bool Eliminate_Column(double* d, int below, int right, int& p) {
  p = 0;
  for (int i = 1; i <= below; ++i) {
    if (std::fabs(d[8 * i]) > std::fabs(d[8 * p])) p = i;
  }
  const double pivot = d[8 * p];
  if (pivot == 0 || !std::isfinite(pivot)) return false;
  if (p != 0) {
    for (int t = 0; t <= right; ++t) std::swap(d[t], d[8 * p + t]);
  }
  for (int i = 1; i <= below; ++i) {
    double* row = d + 8 * i;
    const double f = row[0] / d[0];
    row[0] = f;
    if (f == 0) continue;
    for (int t = 1; t <= right; ++t) row[t] -= f * d[t];
  }
  return true;
}

// Eliminate_Column for a column with two rows below and six columns right,
// in the same arithmetic, the pivot row read once into a copy of its own
// (which the compiler may keep in registers: it aliases no row written).
bool Eliminate_Interior_Column(double* d, int& p) {
  p = std::fabs(d[8]) > std::fabs(d[0]) ? 1 : 0;
  if (std::fabs(d[16]) > std::fabs(d[8 * p])) p = 2;
  double* taken = d + 8 * p;
  double top[7];
  for (int t = 0; t < 7; ++t) top[t] = taken[t];
  if (top[0] == 0 || !std::isfinite(top[0])) return false;
  if (p != 0) {
    for (int t = 0; t < 7; ++t) taken[t] = d[t];
    for (int t = 0; t < 7; ++t) d[t] = top[t];
  }
  for (int i = 1; i <= 2; ++i) {
    double* row = d + 8 * i;
    const double f = row[0] / top[0];
    row[0] = f;
    if (f == 0) continue;
    for (int t = 1; t < 7; ++t) row[t] -= f * top[t];
  }
  return true;
}

// Gaussian elimination of the band with the largest pivot of each column,
// which stops at a column without one (its column in PileRows.i_Lost_Node).
BandFactor Factor_Band(int n1) {
  PileRows_t& pr = PileRows;
  double* a = Band_Data();
  const int m = n1 + 2;
  int* pivot_row = &pr.i_Pivot_Row(0);
  for (int c = 0; c < m; ++c) {
    double* d = &Entry(a, c, c);
    int p = 0;
    const bool taken = c + 6 < m ? Eliminate_Interior_Column(d, p)
                                 : Eliminate_Column(d, std::min(2, m - 1 - c), std::min(6, m - 1 - c), p);
    if (!taken) {
      pr.i_Lost_Node = c;
      return d[8 * p] == 0 ? BandFactor::kZeroPivot : BandFactor::kNotFinite;
    }
    pivot_row[c] = c + p;
  }
  return BandFactor::kFactored;
}

// Solves the factored band for PileRows.Rhs (by row, as the rows were
// formed), in place.
void Solve_Band(int n1) {
  PileRows_t& pr = PileRows;
  double* a = Band_Data();
  double* b = &pr.Rhs(0);
  const double* scale = &pr.Row_Scale(0);
  const int m = n1 + 2;
  const int* pivot_row = &pr.i_Pivot_Row(0);
  // Each row's scale is applied before column c first reaches it (row c + 2).
  b[0] *= scale[0];
  b[1] *= scale[1];
  for (int c = 0; c < m; ++c) {
    const double* d = &Entry(a, c, c);  // Entry(c + i, c + t) at d[8 i + t]
    if (c + 2 < m) b[c + 2] *= scale[c + 2];
    const int p = pivot_row[c];
    if (p != c) std::swap(b[c], b[p]);
    if (c + 2 < m) {
      b[c + 1] -= d[8] * b[c];
      b[c + 2] -= d[16] * b[c];
    } else if (c + 1 < m) {
      b[c + 1] -= d[8] * b[c];
    }
  }
  for (int c = m - 1; c >= 0; --c) {
    const double* d = &Entry(a, c, c);
    double sum = b[c];
    if (c + 6 < m) {
      for (int t = 1; t <= 6; ++t) sum -= d[t] * b[c + t];
    } else {
      for (int t = 1; t < m - c; ++t) sum -= d[t] * b[c + t];
    }
    b[c] = sum / d[0];
  }
}

// The correction of the solution y into PileRows.Rhs (by column: y(j) at
// j + 1); returns its largest value over the nodes and its node.
double Correction(const Deflections& y, int n1, int& node) {
  PileRows_t& pr = PileRows;
  Form_Kappas(y, n1);
  pr.Rhs(0) = Head_Residual(y, 1);
  pr.Rhs(1) = Head_Residual(y, 2);
  Node_Residuals(y, n1);
  Solve_Band(n1);
  double largest = 0;
  node = 1;
  for (int k = 1; k <= n1; ++k) {
    const double d = std::fabs(pr.Rhs(k + 1));
    if (!(d <= largest)) {
      largest = d;
      node = k;
    }
  }
  return largest;
}

void Apply_Correction(Deflections& y, int n1) {
  for (int k = -1; k <= n1; ++k) y(k) += PileRows.Rhs(k + 1);
}

double Largest_Deflection(const Deflections& y, int n1) {
  double largest = 0;
  for (int k = 1; k <= n1; ++k) largest = std::max(largest, std::fabs(y(k)));
  return largest;
}

// How far the band reproduces the two motions that only the springs, the
// tip, the head condition and the thrust resist (a translation and a
// rotation, which bend the pile nowhere): each is multiplied by the rows in
// twice double precision and solved again by the band; the largest relative
// error of the two. It is what one step of refinement leaves of an error in
// those motions: where the rounding of a row's bending terms swallows its
// spring, the band cannot tell them apart from rounding, and no correction
// it gives can be trusted.
double Rigid_Motion_Error(int n1) {
  PileRows_t& pr = PileRows;
  const auto& c = pr.HeadRow;
  double worst = 0;
  for (int motion = 0; motion <= 1; ++motion) {
    // The rows times the motion z (z = 1, or z(k) = k): its curvatures are 0,
    // so each row gives its spring, tip, head and thrust terms alone.
    auto z = [motion](int k) { return motion == 0 ? 1.0 : static_cast<double>(k); };
    for (int i = 1; i <= 2; ++i) pr.Rhs(i - 1) = c(i, 4) * (z(2) - z(0)) + c(i, 5) * z(1);
    for (int k = 1; k <= n1; ++k) {
      double az = pr.b_Held(k) ? z(k) : pr.S(k) * z(k);
      if (k == n1 && !pr.b_Held(k)) az += 2 * pr.QH2 * (z(n1 - 1) - z(n1));
      pr.Rhs(k + 1) = az;
    }
    Solve_Band(n1);
    double error = 0, size = 0;
    for (int k = -1; k <= n1; ++k) {
      error = std::max(error, std::fabs(pr.Rhs(k + 1) - z(k)));
      size = std::max(size, std::fabs(z(k)));
    }
    const double relative = error / size;
    if (!(relative <= worst)) worst = relative;
  }
  return worst;
}

// Whether the springs alone hold both rigid motions far above the rounding
// of the bending terms (their sums against 1E-6 of the largest stiffness)
// and there is no thrust: then the band reproduces them within about 1E-9
// and the test is spared.
bool Springs_Hold_Clearly(const SpringSums& sums) {
  return PileRows.QH2 == 0 && sums.translation >= kClearHold * sums.largest &&
         sums.rotation >= kClearHold * sums.largest;
}

// Refines y in place until its correction falls below kRefinedDigits of its
// largest deflection (applied too), each step shrinking it by kContraction;
// false where it does not within kRefinementSteps. correction is that of y
// on entry.
bool Refine(Deflections& y, int n1, double correction) {
  PileRows_t& pr = PileRows;
  double before = HUGE_VAL;
  int node = 0;
  for (int step = 1; step <= kRefinementSteps; ++step) {
    if (!std::isfinite(correction) || correction > kContraction * before) return false;
    Apply_Correction(y, n1);
    before = correction;
    correction = Correction(y, n1, node);
    const double largest = Largest_Deflection(y, n1);
    pr.Lost_Correction = correction;
    pr.Lost_Largest = largest;
    pr.i_Lost_Node = node;
    if (correction <= kRefinedDigits * largest) {
      Apply_Correction(y, n1);
      return true;
    }
  }
  return false;
}

// The refined solution into the node arrays, with the largest change against
// the deflections before the solve, as the back-substitution measures it.
void Take_Refined(const Deflections& y, int n1) {
  PileAnalysisState_t& st = PileAnalysisState;
  const PileRows_t& pr = PileRows;
  NodeArrays_t& na = NodeArrays;
  st.Y_GhostM1 = y(-1);
  st.Y_Ghost0 = y(0);
  double dymax = 0;
  int node = 2;
  for (int k = 1; k <= n1; ++k) {
    const double d = std::fabs(pr.Y_Before(k) - y(k));
    if (!(d <= dymax)) {
      dymax = d;
      node = std::max(k, 2);
    }
    na.Y_at_Node(k) = y(k);
  }
  st.dYmax = dymax;
  st.i_Node_dYmax = node;
  st.Delta_dYmax = std::fabs(dymax - pr.dYmax_Prev_Before);
  st.dYmax_Prev = dymax;
  na.Y_at_Node(n1 + 1) = 2 * y(n1) - y(n1 - 1);
}

}  // namespace

bool Pile_Held() {
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  if (OptionFlags.b_UseTipShear || OptionFlags.b_UseTipMoment) return true;
  const int bc = PileAnalysisState.i_BC_Type;
  if (bc == 5) return true;  // head deflection and slope both given
  // A head held in deflection: an axial thrust holds the rotation about it.
  if (bc == 4 && PileAnalysisState.AxialLoad != 0) return true;
  for (int k = 1; k <= n1; ++k) {
    if (NodeArrays.Es_at_Node(k) > 0 || PileRows.b_Held(k)) return true;
  }
  return false;
}

SolutionDigits Refine_Pile_Solution(bool from_zero) {
  PileRows_t& pr = PileRows;
  const PileAnalysisState_t& st = PileAnalysisState;
  const int n1 = st.i_Number_of_Nodes;
  SpringSums sums;
  Form_Band(n1, sums);
  pr.Lost_Correction = HUGE_VAL;
  pr.Lost_Largest = 0;
  pr.i_Lost_Node = 0;
  // An unknown that no row holds (a column of zeros) leaves the system
  // singular; a pivot that cancels to nothing in a pile that something holds
  // is a loss of digits, not a singular system. The node is that of the
  // column's unknown (the nodes above the head count as node 1).
  if (Factor_Band(n1) != BandFactor::kFactored) {
    pr.i_Lost_Node = std::max(pr.i_Lost_Node - 1, 1);
    Form_Band(n1, sums);
    const int empty = Empty_Column(n1);
    if (empty < 0) return SolutionDigits::kLost;
    pr.i_Lost_Node = std::max(empty - 1, 1);
    return SolutionDigits::kSingular;
  }
  // Where the band cannot reproduce the motions its springs alone resist,
  // neither the solve nor a correction holds any digit of them.
  if (!Springs_Hold_Clearly(sums) && !(Rigid_Motion_Error(n1) <= kContraction)) {
    return SolutionDigits::kLost;
  }
  Deflections& y = pr.Y_Solve;
  int node = 0;
  double largest = 0;  // of the deflections taken, as Largest_Deflection
  if (from_zero) {
    for (int k = -1; k <= n1; ++k) y(k) = 0;
  } else {
    y(-1) = st.Y_GhostM1;
    y(0) = st.Y_Ghost0;
    const double* from = &NodeArrays.Y_at_Node(1);
    double* to = &y(1);
    for (int k = 0; k < n1; ++k) {
      to[k] = from[k];
      largest = std::max(largest, std::fabs(from[k]));
    }
  }
  const double correction = Correction(y, n1, node);
  if (!from_zero && correction <= kPrintedDigits * largest) {
    return SolutionDigits::kHeld;
  }
  if (!Refine(y, n1, correction)) return SolutionDigits::kLost;
  Take_Refined(y, n1);
  return SolutionDigits::kRefined;
}

bool Pass_Reaches_Its_Digits(double tolerance, bool may_end) {
  PileRows_t& pr = PileRows;
  const PileAnalysisState_t& st = PileAnalysisState;
  if (pr.b_Digits_Lost) return false;
  const double y1 = NodeArrays.Y_at_Node(1);
  // An answer that is not finite is the iteration's own end.
  if (!std::isfinite(st.dYmax) || !std::isfinite(y1)) return true;
  // Measured: a pass that may be accepted or end the case at the deflection
  // limit, and every pass of a case that once needed refinement.
  if (!pr.b_Refine_Case && !(may_end && (std::fabs(st.dYmax) <= tolerance ||
                                           std::fabs(y1) >= RunOptions.rd_MaxDeflectionLimit))) {
    return true;
  }
  switch (Refine_Pile_Solution(false)) {
    case SolutionDigits::kHeld:
      return true;
    case SolutionDigits::kRefined:
      pr.b_Refine_Case = true;
      return true;
    case SolutionDigits::kLost:
    case SolutionDigits::kSingular:
      break;
  }
  pr.b_Digits_Lost = true;
  return false;
}

}  // namespace tavro
