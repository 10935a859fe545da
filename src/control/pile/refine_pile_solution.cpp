// How good a solution of the difference equations is, and its refinement:
// the residual of every row formed in twice the precision of a double
// (compensated sums and products); the correction the solve's own factors
// (the recursion's) give for it, twice, so that the second shows the first
// shrinking the error; and where that does not show the answer within the
// printed digits, iterative refinement with the rows formed and factored
// (a band LU with row exchanges) in twice double precision. The rows are
// the deck's, their coefficients in twice double precision (PileRows' hi
// and lo parts): the answer refined is the solution of the deck's
// equations, not of their rounding to doubles.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "control/pile/pile.h"
#include "control/pile/printed_digits.h"
#include "control/pile/solve_pile_fd.h"
#include "control/pile/twice.h"
#include "control/run_data/run_data.h"

namespace tavro {

namespace {

// A correction below kPrintedDigits of the largest deflection leaves the
// eight printed digits as they are; an answer is kept as the solve gave it
// only where it lies within kKeptDigits of its largest deflection of the
// equations' solution (printed_digits.h).
// A correction whose moments (E kappa) stay below this share of the larger
// of the largest moment and E ymax / L^2 leaves the printed moments as they
// are (a pile that only translates has moments of round-off: the scale of
// the bending a deflection of ymax gives is their floor).
constexpr double kPrintedMoments = 5e-7;
// The refinement in twice double precision goes on while each correction is
// at most kContraction of the one before, until one is at most
// kRefinedDigits of the largest deflection (the curvatures of the moments are
// second differences of the deflections: they need more digits than the
// deflections print); one that stops shrinking above kHeldDigits loses them.
// kRefinedDigits halved or doubled moves the refined answer by some 1E-15 of
// its largest deflection and its moments by some 1E-9 of E ymax / L^2 at
// 500 increments: within what a printed figure holds to, but a case whose
// every pass is refined from the one before carries it on (an overloaded
// 36 in shaft under thrust at 1E-6 in ends beyond the buckling load at
// iteration 57; with half of it at 71).
constexpr double kContraction = 0.5;
constexpr double kRefinedDigits = 1e-15;
constexpr double kHeldDigits = 1e-7;
constexpr int kRefinementSteps = 40;
// Where those corrections shrink too slowly, each minimal-residual correction
// is solved until the residual it leaves of the factors' correction is
// kKrylovResidual of it, or the basis is full; at most kMinimalResidualSteps.
constexpr double kKrylovResidual = 1e-10;
constexpr int kMinimalResidualSteps = 10;

// ---- The residual of a solution held in doubles -----------------------------
// y points at y(0) of a solution (y[-1] = y(-1) .. y[N+1]).

// kappa(j) = y(j-1) - 2 y(j) + y(j+1), exact but for the last rounding of
// lo, for j = 0 .. N into PileRows.Kappa_Hi and Kappa_Lo.
void Form_Kappas(const double* y, int n1) {
  PileRows_t& pr = PileRows;
  double* kh = &pr.Kappa_Hi(0);
  double* kl = &pr.Kappa_Lo(0);
  for (int j = 0; j < n1; ++j) {
    const Twice k = Add(Sum(y[j - 1], y[j + 1]), -2 * y[j]);
    kh[j] = k.hi;
    kl[j] = k.lo;
  }
}

Twice Kappa(int j) {
  return {PileRows.Kappa_Hi(j), PileRows.Kappa_Lo(j)};
}

// The coefficient (i, j) of the head rows, hi + lo.
Twice Head_Coefficient(int i, int j) {
  return {PileRows.HeadRow(i, j), PileRows.HeadRow_Lo(i, j)};
}

// The residual of head row i (1 or 2): rhs less its terms.
double Head_Residual(const double* y, int i, Twice rhs) {
  const auto& c = PileRows.HeadRow;
  Twice r = rhs;
  if (c(i, 1) != 0) r = Add(r, Times(Kappa(2), Negate(Head_Coefficient(i, 1))));
  if (c(i, 2) != 0) r = Add(r, Times(Kappa(1), Negate(Head_Coefficient(i, 2))));
  if (c(i, 3) != 0) r = Add(r, Times(Kappa(0), Negate(Head_Coefficient(i, 3))));
  if (c(i, 4) != 0) r = Add(r, Times(Sum(y[2], -y[0]), Negate(Head_Coefficient(i, 4))));
  if (c(i, 5) != 0) r = Add(r, Times(Twice{y[1], 0}, -c(i, 5)));
  return r.hi + r.lo;
}

// The residuals of the rows of the nodes into out[k] (k = 1 .. N+1): load[k]
// (its low part load_lo[k] where given, with the tip terms where tips) less
// the moments' differences, the thrust's and the spring's terms, in long
// double on the curvatures of Form_Kappas (each exact to twice double
// precision, so the differences of the deflections lose nothing and each
// product keeps 64 bits) and on the rows' coefficients hi + lo.
void Node_Residuals(const double* y, const double* load, const double* load_lo, bool tips,
                    int n1, double* out) {
  PileRows_t& pr = PileRows;
  const int n = n1 - 1;
  const long double q = static_cast<long double>(pr.QH2) + pr.QH2_Lo;
  const double* e = &pr.E(0);
  const double* spring = &pr.S(1) - 1;
  const double* spring_lo = &pr.S_Lo(1) - 1;
  const bool* held = &pr.b_Held(1) - 1;
  const double* kh = &pr.Kappa_Hi(0);
  const double* kl = &pr.Kappa_Lo(0);
  auto kappa = [&](int j) { return static_cast<long double>(kh[j]) + kl[j]; };
  for (int k = 1; k <= n1; ++k) {
    if (held[k]) {
      out[k] = Sum(load[k], -y[k]).hi;
      continue;
    }
    long double r = load[k];
    if (load_lo != nullptr) r += load_lo[k];
    if (k == n1) {
      const long double kn = kappa(n);
      if (tips) r += static_cast<long double>(pr.Tip_Load_N1) + pr.Tip_Load_N1_Lo;
      r -= (static_cast<long double>(e[n1]) + e[n]) * kn;
      r -= 2 * q * (static_cast<long double>(y[n]) - y[n1]);
    } else {
      if (k == n && tips) r += static_cast<long double>(pr.Tip_Load_N) + pr.Tip_Load_N_Lo;
      r -= e[k - 1] * kappa(k - 1);
      r += (2.0L * e[k] - q) * kappa(k);
      if (k < n) r -= e[k + 1] * kappa(k + 1);
    }
    r -= (static_cast<long double>(spring[k]) + spring_lo[k]) * y[k];
    out[k] = static_cast<double>(r);
  }
}

// The residual of the solution y of the rows' loads, by row into res (the
// head rows at 0 and 1, node k at k + 1).
void Residual_Of_Solution(const double* y, int n1, double* res) {
  Form_Kappas(y, n1);
  res[0] = Head_Residual(y, 1, Head_Coefficient(1, 6));
  res[1] = Head_Residual(y, 2, Head_Coefficient(2, 6));
  Node_Residuals(y, &PileRows.L(1) - 1, &PileRows.L_Lo(1) - 1, true, n1, res + 1);
}

// What the correction c leaves of the residual r: r less the rows times c,
// by row into out.
void Residual_After(const double* r, const double* c, int n1, double* out) {
  Form_Kappas(c, n1);
  out[0] = Head_Residual(c, 1, {r[0], 0});
  out[1] = Head_Residual(c, 2, {r[1], 0});
  Node_Residuals(c, r + 1, nullptr, false, n1, out + 1);
}

double Largest_Deflection(const double* y, int n1) {
  double largest = 0;
  for (int k = 1; k <= n1; ++k) largest = std::max(largest, std::fabs(y[k]));
  return largest;
}

// Deflections below this cannot be measured: the share kPrintedDigits of
// them is no longer a normal double, and their residuals and corrections
// keep only the few digits of subnormal numbers.
constexpr double kMeasuredDeflections = std::numeric_limits<double>::min() / kPrintedDigits;

// The answer in the node arrays lies wholly below kMeasuredDeflections (about
// 1E-301), as that of a load too small to print would.
bool Below_Measured_Deflections(int n1) {
  for (int k = 1; k <= n1; ++k) {
    if (!(std::fabs(NodeArrays.Y_at_Node(k)) < kMeasuredDeflections)) return false;
  }
  return true;
}

// The largest E(k) kappa(k) over the nodes 1 .. N of the curvatures in
// PileRows.Kappa_Hi (the moments times h^2), and into stiffest the largest
// E(k).
double Largest_Bending(double* stiffest = nullptr) {
  const PileRows_t& pr = PileRows;
  const int n = PileAnalysisState.i_Number_of_Nodes - 1;
  const double* e = &pr.E(0);
  const double* kh = &pr.Kappa_Hi(0);
  double largest = 0, e_largest = 0;
  for (int k = 1; k <= n; ++k) {
    largest = std::max(largest, std::fabs(e[k] * kh[k]));
    e_largest = std::max(e_largest, std::fabs(e[k]));
  }
  if (stiffest != nullptr) *stiffest = e_largest;
  return largest;
}

// The scale the moments are held to, times h^2: the larger of the largest
// moment of the solution whose curvatures PileRows.Kappa_Hi holds and
// E ymax / L^2 (ymax its largest deflection).
double Bending_Scale(double largest) {
  const int increments = PileAnalysisState.i_Number_of_Nodes - 1;
  double stiffest = 0;
  const double bending = Largest_Bending(&stiffest);
  return std::max(bending, stiffest * largest / (static_cast<double>(increments) * increments));
}

// ---- The correction by the recursion's factors ------------------------------

// Solves the rows for the residual r (by row) with the factors of the last
// solve's recursion (SolverWork's B, C, D, the A of the residual formed
// anew) and the head rows closing it, into c by column (y(j) at j + 1).
// False where a pivot of the head rows vanishes or a value is not finite.
bool Recursion_Correction(const double* r, int n1, double* c) {
  const PileRows_t& pr = PileRows;
  const SolverWork_t& w = SolverWork;
  const int n = n1 - 1;
  const double qh2 = pr.QH2;
  const double* b = &w.B(1) - 1;
  const double* cc = &w.C(1) - 1;
  const double* d = &w.D(1) - 1;
  const double* e = &pr.E(0);
  const bool* held = &pr.b_Held(1) - 1;
  const double* rk = r + 1;  // rk[k]: the residual of node k's row
  double* a = c + 1;         // a[k]: first the recursion's A(k), then y(k)
  // The recursion from the tip up, as step 7 of the solve forms A.
  a[n1] = held[n1] ? rk[n1] : rk[n1] / d[n1];
  if (held[n]) {
    a[n] = rk[n];
  } else {
    a[n] = (a[n1] * (2 * e[n] - qh2) + rk[n]) / d[n];
  }
  for (int k = n - 1; k >= 1; --k) {
    if (held[k]) {
      a[k] = rk[k];
      continue;
    }
    const double kk = 2 * e[k] + (2 - b[k + 2]) * e[k + 1] - qh2;
    a[k] = (rk[k] + a[k + 1] * kk - a[k + 2] * e[k + 1]) / d[k];
  }
  // The head: y(3), y(2), y(1), y(0), y(-1) from the two head rows and the
  // recursion's rows of nodes 3, 2 and 1, by elimination with row exchanges,
  // each row scaled to a largest entry of order 1.
  double m[5][6] = {};
  const auto& h = pr.HeadRow;
  for (int i = 0; i < 2; ++i) {
    const double k2 = h(i + 1, 1), k1 = h(i + 1, 2), k0 = h(i + 1, 3);
    const double slope = h(i + 1, 4), y1 = h(i + 1, 5);
    double* row = m[i];
    row[0] = k2;
    row[1] = -2 * k2 + k1 + slope;
    row[2] = k2 - 2 * k1 + k0 + y1;
    row[3] = k1 - 2 * k0 - slope;
    row[4] = k0;
    row[5] = r[i];
  }
  for (int k = 3; k >= 1; --k) {
    double* row = m[5 - k];
    const int col = 3 - k;  // y(k)
    row[col] = 1;
    if (k <= n1 && !held[k]) {
      row[col + 1] = -b[k];
      row[col + 2] = cc[k];
    }
    row[5] = a[k];
  }
  for (double* row : m) {
    double largest = 0;
    for (int j = 0; j < 5; ++j) largest = std::max(largest, std::fabs(row[j]));
    if (!(largest > 0) || !std::isfinite(largest)) return false;
    for (int j = 0; j < 6; ++j) row[j] /= largest;
  }
  for (int col = 0; col < 5; ++col) {
    int p = col;
    for (int i = col + 1; i < 5; ++i) {
      if (std::fabs(m[i][col]) > std::fabs(m[p][col])) p = i;
    }
    if (!(std::fabs(m[p][col]) > 1e-300)) return false;
    if (p != col) std::swap(m[p], m[col]);
    for (int i = col + 1; i < 5; ++i) {
      const double f = m[i][col] / m[col][col];
      if (f == 0) continue;
      for (int j = col; j < 6; ++j) m[i][j] -= f * m[col][j];
    }
  }
  double x[5];
  for (int i = 4; i >= 0; --i) {
    double sum = m[i][5];
    for (int j = i + 1; j < 5; ++j) sum -= m[i][j] * x[j];
    x[i] = sum / m[i][i];
  }
  c[0] = x[4];
  c[1] = x[3];
  a[1] = x[2];
  a[2] = x[1];
  a[3] = x[0];
  // The back-substitution below node 3.
  for (int k = 4; k <= n1; ++k) a[k] += b[k] * a[k - 1] - cc[k] * a[k - 2];
  return std::isfinite(a[n1]) && std::isfinite(c[0]);
}

// The largest value over the nodes of a correction by column, and its node.
double Largest_Over_Nodes(const double* c, int n1, int& node) {
  double largest = 0;
  node = 1;
  for (int k = 1; k <= n1; ++k) {
    const double v = std::fabs(c[k + 1]);
    if (!(v <= largest)) {
      largest = v;
      node = k;
    }
  }
  return largest;
}

// ---- The band in twice double precision -------------------------------------

// Entry (r, c) of a band stored by position (columns r-2 .. r+6 of row r).
inline double& Entry(double* a, int r, int c) {
  return a[r * kBandWidth + (c - r + 2)];
}

Twice Band_At(int r, int c) {
  return {Entry(&PileRows.Band(0, 0), r, c), Entry(&PileRows.Band_Lo(0, 0), r, c)};
}

void Band_Add(int r, int c, Twice v) {
  const Twice s = Add(Band_At(r, c), v);
  Entry(&PileRows.Band(0, 0), r, c) = s.hi;
  Entry(&PileRows.Band_Lo(0, 0), r, c) = s.lo;
}

// The coefficients of kappa(j) times f added to row r (columns of y(j-1), y(j), y(j+1)).
void Add_Kappa(int r, int j, Twice f) {
  Band_Add(r, j, f);
  Band_Add(r, j + 1, Times(f, -2));
  Band_Add(r, j + 2, f);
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

// Scales band row r (its entries 0 .. 8 by position) by a power of 2
// (exactly) to a largest entry of order 1, so that the pivots are chosen
// among comparable rows: the head rows and a row of a stiff spring differ by
// many orders of magnitude.
void Scale_Row(int r) {
  double* hi = &PileRows.Band(0, 0) + r * kBandWidth;
  double* lo = &PileRows.Band_Lo(0, 0) + r * kBandWidth;
  double largest = 0;
  for (int c = 0; c < kBandWidth; ++c) largest = std::max(largest, std::fabs(hi[c]));
  const double scale = Power_Of_2_Below(largest);
  for (int c = 0; c < kBandWidth; ++c) {
    hi[c] *= scale;
    lo[c] *= scale;
  }
  PileRows.Row_Scale(r) = scale;
}

// The system of the recorded rows in the band, unfactored, each entry formed
// exactly in twice double precision from the rows' doubles and each row
// scaled (Scale_Row).
void Form_Band(int n1) {
  Form_Band_Low_Parts();
  PileRows_t& pr = PileRows;
  const int m = n1 + 2;
  std::fill(&pr.Band(0, 0), &pr.Band(0, 0) + m * kBandWidth, 0.0);
  std::fill(&pr.Band_Lo(0, 0), &pr.Band_Lo(0, 0) + m * kBandWidth, 0.0);
  for (int i = 1; i <= 2; ++i) {
    const int r = i - 1;
    const auto& c = pr.HeadRow;
    Add_Kappa(r, 2, Head_Coefficient(i, 1));
    Add_Kappa(r, 1, Head_Coefficient(i, 2));
    Add_Kappa(r, 0, Head_Coefficient(i, 3));
    Band_Add(r, 3, Head_Coefficient(i, 4));
    Band_Add(r, 1, Negate(Head_Coefficient(i, 4)));
    Band_Add(r, 2, {c(i, 5), 0});
    Scale_Row(r);
  }
  const int n = n1 - 1;
  const double* eh = &pr.E(0);
  const double* el = &pr.E_Lo(0);
  auto e = [&](int j) { return Twice{eh[j], el[j]}; };
  const double* spring = &pr.S(1) - 1;
  const double* spring_lo = &pr.S_Lo(1) - 1;
  const bool* held = &pr.b_Held(1) - 1;
  const Twice q{pr.QH2, pr.QH2_Lo};
  for (int k = 1; k <= n1; ++k) {
    // Row k at position k + 1 keeps y(k-2) .. y(k+2) at columns k - 1 .. k + 3.
    const int r = k + 1;
    Twice v[5];
    const Twice s{spring[k], spring_lo[k]};
    if (held[k]) {
      v[2] = {1, 0};
    } else if (k == n1) {
      const Twice t = Add(e(n1), e(n));
      v[0] = t;  // the tip row keeps y(N-1) .. y(N+1)
      v[1] = Add(Times(t, -2), Times(q, 2));
      v[2] = Add(Add(t, Times(q, -2)), s);
    } else {
      const Twice above = e(k - 1), below = k < n ? e(k + 1) : Twice{};
      const Twice mid = Add(q, Times(e(k), -2));
      v[0] = above;
      v[1] = Add(mid, Times(above, -2));
      v[2] = Add(Add(Times(mid, -2), Add(above, below)), s);
      v[3] = Add(mid, Times(below, -2));
      v[4] = below;
    }
    for (int c = 0; c < 5; ++c) {
      Entry(&pr.Band(0, 0), r, k - 1 + c) = v[c].hi;
      Entry(&pr.Band_Lo(0, 0), r, k - 1 + c) = v[c].lo;
    }
    Scale_Row(r);
  }
}

// The first column of the unfactored band without a coefficient, -1 where
// every column has one (a row reaches four columns right of its position).
int Empty_Column(int n1) {
  const int m = n1 + 2;
  double* a = &PileRows.Band(0, 0);
  for (int c = 0; c < m; ++c) {
    bool any = false;
    for (int r = std::max(0, c - 4); r <= std::min(m - 1, c + 2) && !any; ++r) {
      any = Entry(a, r, c) != 0;
    }
    if (!any) return c;
  }
  return -1;
}

// How the band's elimination ended.
enum class BandFactor { kFactored, kZeroPivot, kNotFinite };

// Gaussian elimination of the band in twice double precision with the
// largest pivot of each column, which stops at a column without one (its
// column in PileRows.i_Lost_Node). Entry (c + i, c + t) lies at d[8 i + t]
// from the diagonal entry d of column c.
BandFactor Factor_Band(int n1) {
  PileRows_t& pr = PileRows;
  double* ah = &pr.Band(0, 0);
  double* al = &pr.Band_Lo(0, 0);
  const int m = n1 + 2;
  for (int c = 0; c < m; ++c) {
    double* dh = &Entry(ah, c, c);
    double* dl = &Entry(al, c, c);
    const int below = std::min(2, m - 1 - c), right = std::min(6, m - 1 - c);
    int p = 0;
    for (int i = 1; i <= below; ++i) {
      if (std::fabs(dh[8 * i]) > std::fabs(dh[8 * p])) p = i;
    }
    const double pivot = dh[8 * p];
    if (pivot == 0 || !std::isfinite(pivot)) {
      pr.i_Lost_Node = c;
      return pivot == 0 ? BandFactor::kZeroPivot : BandFactor::kNotFinite;
    }
    if (p != 0) {
      for (int t = 0; t <= right; ++t) {
        std::swap(dh[t], dh[8 * p + t]);
        std::swap(dl[t], dl[8 * p + t]);
      }
    }
    pr.i_Pivot_Row(c) = c + p;
    const Twice top{dh[0], dl[0]};
    for (int i = 1; i <= below; ++i) {
      double* rh = dh + 8 * i;
      double* rl = dl + 8 * i;
      if (rh[0] == 0 && rl[0] == 0) continue;
      const Twice f = Divide({rh[0], rl[0]}, top);
      rh[0] = f.hi;
      rl[0] = f.lo;
      const Twice minus_f = Negate(f);
      for (int t = 1; t <= right; ++t) {
        if (dh[t] == 0) continue;
        const Twice v = Add(Twice{rh[t], rl[t]}, Times(Twice{dh[t], dl[t]}, minus_f));
        rh[t] = v.hi;
        rl[t] = v.lo;
      }
    }
  }
  return BandFactor::kFactored;
}

// Solves the factored band for PileRows.Rhs + Rhs_Lo (by row, as the rows
// were formed), in place (by column).
void Solve_Band(int n1) {
  PileRows_t& pr = PileRows;
  double* ah = &pr.Band(0, 0);
  double* al = &pr.Band_Lo(0, 0);
  double* bh = &pr.Rhs(0);
  double* bl = &pr.Rhs_Lo(0);
  const int m = n1 + 2;
  auto b = [&](int i) { return Twice{bh[i], bl[i]}; };
  auto set = [&](int i, Twice v) {
    bh[i] = v.hi;
    bl[i] = v.lo;
  };
  for (int r = 0; r < m; ++r) set(r, Times(b(r), pr.Row_Scale(r)));
  for (int c = 0; c < m; ++c) {
    const int p = pr.i_Pivot_Row(c);
    if (p != c) {
      std::swap(bh[c], bh[p]);
      std::swap(bl[c], bl[p]);
    }
    const Twice minus_bc = Negate(b(c));
    for (int i = 1; i <= 2 && c + i < m; ++i) {
      const Twice f{Entry(ah, c + i, c), Entry(al, c + i, c)};
      if (f.hi != 0) set(c + i, Add(b(c + i), Times(f, minus_bc)));
    }
  }
  for (int c = m - 1; c >= 0; --c) {
    Twice sum = b(c);
    for (int t = 1; t <= 6 && c + t < m; ++t) {
      const Twice u{Entry(ah, c, c + t), Entry(al, c, c + t)};
      if (u.hi != 0) sum = Add(sum, Negate(Times(u, b(c + t))));
    }
    set(c, Divide(sum, {Entry(ah, c, c), Entry(al, c, c)}));
  }
}

// ---- The residual of a solution in twice double precision ------------------

// The loads of the rows less the rows times y = yh + yl (kLoads), or less
// the rows times yh alone (the rows' product, negated), into PileRows.Rhs +
// Rhs_Lo by row, every term in twice double precision on the curvatures of
// y: a straight line bends no row.
template <bool kLoads>
void Twice_Rows(int n1, const double* yh, const double* yl) {
  PileRows_t& pr = PileRows;
  const int n = n1 - 1;
  const Twice q{pr.QH2, pr.QH2_Lo};
  const double* eh = &pr.E(0);
  const double* el = &pr.E_Lo(0);
  auto e = [&](int j) { return Twice{eh[j], el[j]}; };
  auto y = [&](int k) { return Twice{yh[k], kLoads ? yl[k] : 0.0}; };
  double* kh = &pr.Kappa_Hi(0);
  double* kl = &pr.Kappa_Lo(0);
  for (int j = 0; j < n1; ++j) {
    const Twice k = Add(Add(y(j - 1), y(j + 1)), Times(y(j), -2));
    kh[j] = k.hi;
    kl[j] = k.lo;
  }
  // The largest term of the row being formed (kLoads only: the rounding
  // of the solution's residual).
  double terms = 0;
  auto term = [&](Twice t) {
    if constexpr (kLoads) terms = std::max(terms, std::fabs(t.hi));
    return t;
  };
  auto set = [&](int row, Twice v) {
    pr.Rhs(row) = v.hi;
    pr.Rhs_Lo(row) = v.lo;
    if constexpr (kLoads) pr.Row_Terms(row) = std::max(terms, std::fabs(v.hi));
    terms = 0;
  };
  const auto& c = pr.HeadRow;
  for (int i = 1; i <= 2; ++i) {
    Twice r = kLoads ? term(Head_Coefficient(i, 6)) : Twice{};
    if (c(i, 1) != 0) r = Add(r, term(Times(Kappa(2), Negate(Head_Coefficient(i, 1)))));
    if (c(i, 2) != 0) r = Add(r, term(Times(Kappa(1), Negate(Head_Coefficient(i, 2)))));
    if (c(i, 3) != 0) r = Add(r, term(Times(Kappa(0), Negate(Head_Coefficient(i, 3)))));
    if (c(i, 4) != 0) {
      r = Add(r, term(Times(Add(y(2), Negate(y(0))), Negate(Head_Coefficient(i, 4)))));
    }
    if (c(i, 5) != 0) r = Add(r, term(Times(y(1), -c(i, 5))));
    set(i - 1, r);
  }
  for (int k = 1; k <= n1; ++k) {
    if (pr.b_Held(k)) {
      set(k + 1, kLoads ? Add(term(Negate(y(k))), pr.L(k)) : Negate(y(k)));
      continue;
    }
    Twice r = kLoads ? term(Twice{pr.L(k), pr.L_Lo(k)}) : Twice{};
    if (k == n1) {
      if (kLoads) r = Add(r, term(Twice{pr.Tip_Load_N1, pr.Tip_Load_N1_Lo}));
      r = Add(r, term(Negate(Times(Kappa(n), Add(e(n1), e(n))))));
      r = Add(r, term(Times(Add(y(n), Negate(y(n1))), Times(q, -2))));
    } else {
      if (kLoads && k == n) r = Add(r, term(Twice{pr.Tip_Load_N, pr.Tip_Load_N_Lo}));
      r = Add(r, term(Times(Kappa(k - 1), Negate(e(k - 1)))));
      r = Add(r, term(Times(Kappa(k), Add(Times(e(k), 2), Negate(q)))));
      if (k < n) r = Add(r, term(Times(Kappa(k + 1), Negate(e(k + 1)))));
    }
    r = Add(r, term(Times(y(k), Negate(Twice{pr.S(k), pr.S_Lo(k)}))));
    set(k + 1, r);
  }
}

// The residual of the solution in PileRows.Y_Solve + Y_Solve_Lo into
// PileRows.Rhs + Rhs_Lo by row.
void Twice_Residual(int n1) {
  Twice_Rows<true>(n1, &PileRows.Y_Solve(0), &PileRows.Y_Solve_Lo(0));
}

// The record of a refinement that may lose its digits: the correction still
// needed, the largest deflection it is measured against and the node of the
// correction, the head before and after it. Record_Lost() clears it.
void Record_Lost(double correction, double largest, int node, double head, double corrected) {
  PileRows_t& pr = PileRows;
  pr.Lost_Correction = correction;
  pr.Lost_Largest = largest;
  pr.i_Lost_Node = node;
  pr.Lost_Head = head;
  pr.Lost_Head_Corrected = corrected;
}

void Record_Lost() {
  Record_Lost(HUGE_VAL, 0, 0, 0, 0);
}

// ---- The correction by minimal residuals ------------------------------------

// The 2-norm of the m values of v.
double Norm_2(const double* v, int m) {
  double sum = 0;
  for (int i = 0; i < m; ++i) sum += v[i] * v[i];
  return std::sqrt(sum);
}

// The band's solve of the rows times the m = N + 3 values of v (by column)
// into w: the identity where the factors are exact.
void Factors_Times_Rows(const double* v, int n1, double* w) {
  PileRows_t& pr = PileRows;
  Twice_Rows<false>(n1, v + 1, nullptr);
  Solve_Band(n1);
  const int m = n1 + 2;
  for (int i = 0; i < m; ++i) w[i] = -pr.Rhs(i);
}

// Adds to the solution in PileRows.Y_Solve + Y_Solve_Lo the correction whose
// band solve is the plain correction in PileRows.Rhs (the factors' solve of
// its residual): the solution c of F A c = F r, F the band's factors and A
// the rows, by minimal residuals (GMRES) over at most kKrylovVectors - 1
// products, the basis in PileRows.Krylov. Where the factors are those of
// rows that differ from A in a shape A hardly resists (a pile near its
// critical thrust on springs far below its bending), F A is the identity but
// in a few shapes, and the corrections of the factors alone shrink by a few
// per cent a step; a few products find them. The largest value of the
// correction over the nodes is its return, and its node into node; HUGE_VAL
// where a value is not finite.
double Add_Minimal_Residual_Correction(int n1, int& node) {
  PileRows_t& pr = PileRows;
  const int m = n1 + 2;
  constexpr int kDepth = kKrylovVectors - 1;
  double* v0 = &pr.Krylov(0, 0);
  auto basis = [&](int i) { return v0 + i * kBandRows; };
  for (int i = 0; i < m; ++i) v0[i] = pr.Rhs(i);
  const double beta = Norm_2(v0, m);
  if (!std::isfinite(beta)) return HUGE_VAL;
  double hess[kKrylovVectors][kDepth] = {};
  double cs[kDepth] = {}, sn[kDepth] = {}, g[kKrylovVectors] = {};
  int used = 0;
  if (beta > 0) {
    for (int i = 0; i < m; ++i) v0[i] /= beta;
    g[0] = beta;
    for (int j = 0; j < kDepth; ++j) {
      double* w = basis(j + 1);
      Factors_Times_Rows(basis(j), n1, w);
      for (int i = 0; i <= j; ++i) {
        const double* v = basis(i);
        double dot = 0;
        for (int t = 0; t < m; ++t) dot += w[t] * v[t];
        hess[i][j] = dot;
        for (int t = 0; t < m; ++t) w[t] -= dot * v[t];
      }
      const double norm = Norm_2(w, m);
      if (!std::isfinite(norm)) return HUGE_VAL;
      hess[j + 1][j] = norm;
      if (norm > 0) {
        for (int t = 0; t < m; ++t) w[t] /= norm;
      }
      for (int i = 0; i < j; ++i) {
        const double a = hess[i][j], b = hess[i + 1][j];
        hess[i][j] = cs[i] * a + sn[i] * b;
        hess[i + 1][j] = -sn[i] * a + cs[i] * b;
      }
      const double r = std::hypot(hess[j][j], hess[j + 1][j]);
      if (!(r > 0)) break;
      cs[j] = hess[j][j] / r;
      sn[j] = hess[j + 1][j] / r;
      hess[j][j] = r;
      hess[j + 1][j] = 0;
      g[j + 1] = -sn[j] * g[j];
      g[j] *= cs[j];
      used = j + 1;
      if (std::fabs(g[j + 1]) <= kKrylovResidual * beta || norm == 0) break;
    }
  }
  double x[kDepth] = {};
  for (int i = used - 1; i >= 0; --i) {
    double sum = g[i];
    for (int t = i + 1; t < used; ++t) sum -= hess[i][t] * x[t];
    x[i] = sum / hess[i][i];
  }
  double* yh = &pr.Y_Solve(0);
  double* yl = &pr.Y_Solve_Lo(0);
  double largest = 0;
  node = 1;
  for (int j = -1; j <= n1; ++j) {
    double c = 0;
    for (int i = 0; i < used; ++i) c += x[i] * basis(i)[j + 1];
    if (!std::isfinite(c)) return HUGE_VAL;
    if (j >= 1 && !(std::fabs(c) <= largest)) {
      largest = std::fabs(c);
      node = j;
    }
    const Twice v = Add(Twice{yh[j], yl[j]}, c);
    yh[j] = v.hi;
    yl[j] = v.lo;
  }
  return largest;
}

// Refines PileRows.Y_Solve + Y_Solve_Lo in place by minimal-residual
// corrections (Add_Minimal_Residual_Correction), PileRows.Rhs holding the
// factors' correction of its residual, while each is at most kContraction of
// the one before, until one falls to kRefinedDigits of the largest
// deflection; false where they stop shrinking above kHeldDigits of it.
bool Refine_By_Minimal_Residuals(int n1) {
  PileRows_t& pr = PileRows;
  double* yh = &pr.Y_Solve(0);
  double before = HUGE_VAL;
  for (int step = 1; step <= kMinimalResidualSteps; ++step) {
    const double largest = Largest_Deflection(yh, n1);
    const double head = yh[1];
    int node = 1;
    const double correction = Add_Minimal_Residual_Correction(n1, node);
    Record_Lost(correction, largest, node, head, yh[1]);
    if (!std::isfinite(correction)) return false;
    if (correction <= kRefinedDigits * Largest_Deflection(yh, n1)) return true;
    if (correction > kContraction * before) return correction <= kHeldDigits * largest;
    before = correction;
    Twice_Residual(n1);
    Solve_Band(n1);
  }
  return before <= kHeldDigits * Largest_Deflection(yh, n1);
}

// Refines PileRows.Y_Solve + Y_Solve_Lo in place on the factored band in
// twice double precision while each correction shrinks, until one falls to
// kRefinedDigits of the largest deflection. Where the corrections stop
// shrinking above kHeldDigits of it, or shrink so slowly that what they
// leave (their sum to come, the correction over 1 less its ratio to the one
// before) lies above it, the minimal-residual corrections go on; false where
// those too stop shrinking above kHeldDigits (the correction still needed
// recorded in PileRows.Lost_Correction, Lost_Largest and i_Lost_Node).
bool Refine_Steps(int n1) {
  PileRows_t& pr = PileRows;
  double* yh = &pr.Y_Solve(0);
  double* yl = &pr.Y_Solve_Lo(0);
  double before = HUGE_VAL;
  for (int step = 1; step <= kRefinementSteps; ++step) {
    Twice_Residual(n1);
    Solve_Band(n1);
    int node = 1;
    const double correction = Largest_Over_Nodes(&pr.Rhs(0), n1, node);
    const double largest = Largest_Deflection(yh, n1);
    Record_Lost(correction, largest, node, yh[1], yh[1] + pr.Rhs(2));
    if (!std::isfinite(correction)) return false;
    if (correction > kContraction * before) {
      const double ratio = correction / before;
      const double left = ratio < 1 ? correction / (1 - ratio) : correction;
      if (left <= kHeldDigits * largest) return true;
      return Refine_By_Minimal_Residuals(n1);
    }
    for (int j = -1; j <= n1; ++j) {
      const Twice v = Add(Twice{yh[j], yl[j]}, Twice{pr.Rhs(j + 1), pr.Rhs_Lo(j + 1)});
      yh[j] = v.hi;
      yl[j] = v.lo;
    }
    if (correction <= kRefinedDigits * Largest_Deflection(yh, n1)) return true;
    before = correction;
  }
  return before <= kHeldDigits * Largest_Deflection(yh, n1);
}

// A residual formed in twice double precision is exact but for the
// rounding of its terms, some 2^-104 of the largest in each row; the answer
// that residual refines to is the rows' solution only as far as that
// rounding lets it see. Where the nodes above the head bend hard (a head
// moment on a pile of almost no stiffness under thrust: 1E+49 in above the
// head, terms of 1E+35 in a row whose answer is carried by a spring term of
// 1E+10) the refinement settles, every start alike, on an answer 1.7E-6 of
// its largest deflection off the rows. The effect of that rounding, the
// band's solve of each row's share of its largest term, is held to the
// printed digits. The terms are those of the answer itself, not a bound on
// the rows: a pile whose rows cancel (a near-critical thrust, a rigid pile
// on a faint subgrade) has terms of its own small curvatures.
constexpr double kTwiceRounding = 0x1p-102;

bool Refine(int n1) {
  if (!Refine_Steps(n1)) return false;
  PileRows_t& pr = PileRows;
  const int m = n1 + 2;
  for (int r = 0; r < m; ++r) {
    pr.Rhs(r) = kTwiceRounding * pr.Row_Terms(r);
    pr.Rhs_Lo(r) = 0;
  }
  Solve_Band(n1);
  int node = 1;
  const double reach = Largest_Over_Nodes(&pr.Rhs(0), n1, node);
  const double largest = Largest_Deflection(&pr.Y_Solve(0), n1);
  if (reach <= kPrintedDigits * largest) return true;
  Record_Lost(reach, largest, node, pr.Y_Solve(1), pr.Y_Solve(1) + pr.Rhs(2));
  return false;
}

// The right-hand sides of the rows (the loads, the tip terms and the given
// head values) times 2^e, exactly; e is never negative, so no value that
// goes up loses a bit and one that comes back down is the value it was.
void Scale_Loads(int n1, int e) {
  PileRows_t& pr = PileRows;
  for (int i = 1; i <= 2; ++i) {
    pr.HeadRow(i, 6) = std::ldexp(pr.HeadRow(i, 6), e);
    pr.HeadRow_Lo(i, 6) = std::ldexp(pr.HeadRow_Lo(i, 6), e);
  }
  pr.Tip_Load_N = std::ldexp(pr.Tip_Load_N, e);
  pr.Tip_Load_N_Lo = std::ldexp(pr.Tip_Load_N_Lo, e);
  pr.Tip_Load_N1 = std::ldexp(pr.Tip_Load_N1, e);
  pr.Tip_Load_N1_Lo = std::ldexp(pr.Tip_Load_N1_Lo, e);
  for (int k = 1; k <= n1; ++k) {
    pr.L(k) = std::ldexp(pr.L(k), e);
    pr.L_Lo(k) = std::ldexp(pr.L_Lo(k), e);
  }
}

// A pass whose answer lies wholly below kMeasuredDeflections is that of loads
// too small to produce any deflection the report can show only where the
// rows' own answer to those loads lies below it too: the solve in doubles can
// return zeros for loads the springs turn into inches (a pile of almost no
// bending stiffness). The rows are linear in their loads, so their answer is
// found in twice double precision for the loads scaled by a power of 2 to
// order 1 (their digits are kept where they are subnormal) and scaled back.
// Unloaded rows answer 0. Rows that do not give an answer this way are left
// to the measure, which names how they end.
bool Too_Small_To_Measure(int n1) {
  if (!Below_Measured_Deflections(n1)) return false;
  Form_Row_Low_Parts();
  const PileRows_t& pr = PileRows;
  double loads = std::max({std::fabs(pr.HeadRow(1, 6)), std::fabs(pr.HeadRow(2, 6)),
                           std::fabs(pr.Tip_Load_N), std::fabs(pr.Tip_Load_N1)});
  for (int k = 1; k <= n1; ++k) loads = std::max(loads, std::fabs(pr.L(k)));
  if (loads == 0) return true;
  if (!std::isfinite(loads)) return false;
  const int e = std::max(0, -std::ilogb(loads));
  Scale_Loads(n1, e);
  bool small = false;
  Form_Band(n1);
  if (Factor_Band(n1) == BandFactor::kFactored) {
    std::fill(&PileRows.Y_Solve(-1), &PileRows.Y_Solve(n1) + 1, 0.0);
    std::fill(&PileRows.Y_Solve_Lo(-1), &PileRows.Y_Solve_Lo(n1) + 1, 0.0);
    small = Refine(n1) &&
            std::ldexp(Largest_Deflection(&PileRows.Y_Solve(0), n1), -e) < kMeasuredDeflections;
  }
  Scale_Loads(n1, -e);
  return small;
}

// The refined solution into the node arrays (its high parts: the moments'
// second differences of them are within 1E-10 of E ymax / L^2 even at 500
// increments), with the largest change against the deflections before the
// solve, as the back-substitution measures it.
void Take_Refined(int n1) {
  PileAnalysisState_t& st = PileAnalysisState;
  PileRows_t& pr = PileRows;
  NodeArrays_t& na = NodeArrays;
  st.Y_GhostM1 = pr.Y_Solve(-1);
  st.Y_Ghost0 = pr.Y_Solve(0);
  std::copy(&pr.Y_Solve(1), &pr.Y_Solve(1) + n1, &na.Y_at_Node(1));
  Take_Largest_Change(pr.Y_Solve(1));
  st.dYmax_Prev = st.dYmax;
  na.Y_at_Node(n1 + 1) = 2 * pr.Y_Solve(n1) - pr.Y_Solve(n1 - 1);
  pr.b_Answer_Refined = pr.b_Answer_Taken = true;
}

// The solve's answer with both corrections of the cheap measure added into
// the node arrays, as a refined answer is taken (the second correction at
// most half the first, what both leave lies far below the second).
void Take_Corrected(int n1) {
  PileRows_t& pr = PileRows;
  double* y = &pr.Y_Solve(0);
  const double* c1 = &pr.Correction_1(1);
  const double* c2 = &pr.Correction_2(1);
  for (int j = -1; j <= n1; ++j) y[j] += c1[j] + c2[j];
  Take_Refined(n1);
  pr.b_Answer_Refined = false;  // a double answer, its low parts not formed
}

// The cheap measure of a solve's answer (in PileRows.Y_Solve): its
// residual corrected with the recursion's factors, and what that correction
// leaves corrected again. The answer holds its digits where the two
// corrections together stay within them and the second is at most half the
// first (the factors shrink the error; where rounding has spoilt them, the
// second correction is as large as the first).
bool Holds_By_Recursion(int n1, double& first, double& second) {
  PileRows_t& pr = PileRows;
  const double* y = &pr.Y_Solve(0);
  double* r0 = &pr.Residual(0);
  double* c1 = &pr.Correction_1(0);
  double* c2 = &pr.Correction_2(0);
  const double largest = Largest_Deflection(y, n1);
  // Below the measured deflections the share of the answer its digits allow
  // is not a normal double: no correction can show it held.
  if (!(largest >= kMeasuredDeflections)) return false;
  Residual_Of_Solution(y, n1, r0);
  const double bending = Bending_Scale(largest);
  if (!Recursion_Correction(r0, n1, c1)) return false;
  Residual_After(r0, c1 + 1, n1, &pr.Rhs(0));  // the curvatures of c1 formed
  const double first_bending = Largest_Bending();
  if (!Recursion_Correction(&pr.Rhs(0), n1, c2)) return false;
  int node = 0;
  first = Largest_Over_Nodes(c1, n1, node);
  second = Largest_Over_Nodes(c2, n1, node);
  return second <= kContraction * first && first + 2 * second <= kKeptDigits * largest &&
         first_bending <= kPrintedMoments * bending;
}

}  // namespace

void Take_Largest_Change(double head) {
  PileAnalysisState_t& st = PileAnalysisState;
  const PileRows_t& pr = PileRows;
  const int n1 = st.i_Number_of_Nodes;
  double dymax = 0;
  int node = 2;
  for (int k = 1; k <= n1; ++k) {
    const double d = std::fabs(pr.Y_Before(k) - (k == 1 ? head : pr.Y_Solve(k)));
    if (!(d <= dymax)) {
      dymax = d;
      node = std::max(k, 2);
    }
  }
  st.dYmax = dymax;
  st.i_Node_dYmax = node;
  st.Delta_dYmax = std::fabs(dymax - pr.dYmax_Prev_Before);
}

bool Pile_Held() {
  // The tip curves enter a pass only as loads from the pass before: they
  // hold nothing in the rows a pass solves.
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  const int bc = PileAnalysisState.i_BC_Type;
  if (bc == 5) return true;  // head deflection and slope both given
  // A head held in deflection: an axial thrust holds the rotation about it.
  if (bc == 4 && PileAnalysisState.AxialLoad != 0) return true;
  for (int k = 1; k <= n1; ++k) {
    if (NodeArrays.Es_at_Node(k) > 0 || PileRows.b_Held(k)) return true;
  }
  return false;
}

SolutionDigits Refine_Pile_Solution(bool from_zero, double kept_within, bool corrected) {
  PileRows_t& pr = PileRows;
  const PileAnalysisState_t& st = PileAnalysisState;
  const int n1 = st.i_Number_of_Nodes;
  pr.Rounding = 0;
  if (!from_zero && Too_Small_To_Measure(n1)) return SolutionDigits::kHeld;
  Form_Row_Low_Parts();
  Record_Lost();
  pr.b_Lost_Zero_Pivot = false;
  double* yh = &pr.Y_Solve(0);
  double* yl = &pr.Y_Solve_Lo(0);
  if (from_zero) {
    std::fill(yh - 1, yh + n1 + 1, 0.0);
  } else {
    yh[-1] = st.Y_GhostM1;
    yh[0] = st.Y_Ghost0;
    std::copy(&NodeArrays.Y_at_Node(1), &NodeArrays.Y_at_Node(1) + n1, yh + 1);
    // An answer that holds its digits is left byte for byte, unless its
    // correction exceeds kept_within: then it is taken corrected.
    double first = 0, second = 0;
    if (pr.b_Recursion_Factors && Holds_By_Recursion(n1, first, second)) {
      pr.Rounding = first;
      if (first <= kept_within) return SolutionDigits::kHeld;
      if (corrected) {
        Take_Corrected(n1);
        Show_Hinge_Stiffnesses();
        return SolutionDigits::kCorrected;
      }
    }
  }
  std::fill(yl - 1, yl + n1 + 1, 0.0);
  Form_Band(n1);
  // An unknown that no row holds (a column of zeros) leaves the system
  // singular; a pivot that cancels to nothing in a pile that something holds
  // is a loss of digits, not a singular system. The node is that of the
  // column's unknown (the nodes above the head count as node 1).
  if (const BandFactor f = Factor_Band(n1); f != BandFactor::kFactored) {
    pr.b_Lost_Zero_Pivot = f == BandFactor::kZeroPivot;
    pr.i_Lost_Node = std::max(pr.i_Lost_Node - 1, 1);
    Form_Band(n1);
    const int empty = Empty_Column(n1);
    if (empty < 0) return SolutionDigits::kLost;
    pr.i_Lost_Node = std::max(empty - 1, 1);
    return SolutionDigits::kSingular;
  }
  // The solve's answer, its largest deflection and the scale of its moments.
  double start = 0, bending = 0;
  if (!from_zero) {
    start = Largest_Deflection(yh, n1);
    Form_Kappas(yh, n1);
    bending = Bending_Scale(start);
  }
  if (!Refine(n1)) return SolutionDigits::kLost;
  if (!from_zero) {
    // The solve's answer within its digits of the refined one, deflections
    // and moments, and within kept_within of it, is left as it is.
    double* moved = &pr.Correction_1(1);
    const double* before = &NodeArrays.Y_at_Node(1) - 1;
    moved[-1] = Add(Twice{yh[-1], yl[-1]}, -st.Y_GhostM1).hi;
    moved[0] = Add(Twice{yh[0], yl[0]}, -st.Y_Ghost0).hi;
    for (int k = 1; k <= n1; ++k) moved[k] = Add(Twice{yh[k], yl[k]}, -before[k]).hi;
    Form_Kappas(moved, n1);
    const double change = Largest_Deflection(moved, n1);
    pr.Rounding = change;
    if (change <= kKeptDigits * start && change <= kept_within &&
        Largest_Bending() <= kPrintedMoments * bending) {
      return SolutionDigits::kHeld;
    }
  }
  Take_Refined(n1);
  if (!from_zero) Show_Hinge_Stiffnesses();
  return SolutionDigits::kRefined;
}

double Rounding_Of_The_Answer() {
  PileRows_t& pr = PileRows;
  const PileAnalysisState_t& st = PileAnalysisState;
  const int n1 = st.i_Number_of_Nodes;
  if (!pr.b_Recursion_Factors) return 0;
  Form_Row_Low_Parts();
  double* yh = &pr.Y_Solve(0);
  yh[-1] = st.Y_GhostM1;
  yh[0] = st.Y_Ghost0;
  std::copy(&NodeArrays.Y_at_Node(1), &NodeArrays.Y_at_Node(1) + n1, yh + 1);
  double first = HUGE_VAL, second = 0;
  Holds_By_Recursion(n1, first, second);
  return first;
}

// The rows' answer is refined from 0 on the band, as a solve of the whole
// band is; the records of a loss are left clear for the measure that follows.
bool Head_Of_The_Rows_Under(double limit) {
  PileRows_t& pr = PileRows;
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  Form_Row_Low_Parts();
  Form_Band(n1);
  bool under = false;
  if (Factor_Band(n1) == BandFactor::kFactored) {
    std::fill(&pr.Y_Solve(-1), &pr.Y_Solve(n1) + 1, 0.0);
    std::fill(&pr.Y_Solve_Lo(-1), &pr.Y_Solve_Lo(n1) + 1, 0.0);
    under = Refine(n1) && std::fabs(pr.Y_Solve(1)) < limit;
  }
  Record_Lost();
  return under;
}

}  // namespace tavro
