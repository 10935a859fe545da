// Settling of the yielded nodes of elastic-plastic sections: the stiffnesses
// under which the next solution carries exactly the capacity at every such
// node, for the soil moduli of the pass just made.
//
// A perfectly plastic hinge barely changes the moments the soil leaves at it,
// so the secant stiffness Mc / phi moves its curvature by a nearly constant
// fraction of the distance left, and two yielded nodes side by side share
// their plastic curvature along a direction the solution hardly feels. A
// Newton iteration on the logarithms of their stiffnesses, with the
// derivatives taken by trial solutions, settles both at once. A node that
// needs more than its elastic stiffness to reach its capacity has not yielded
// and stays elastic for the rest of the settling.
#include <algorithm>
#include <cmath>

#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"

namespace tavro {

namespace {

constexpr int kMaxNewtonSteps = 8;
constexpr double kSettledResidual = 1e-10;  // relative moment error of a settled node
constexpr double kDerivativeStep = 1e-5;    // in log E I
constexpr double kMaxLogStep = 2.0;         // a step changes a stiffness by e^2 at most
constexpr double kLowestLogEI = 30.0;       // below the elastic stiffness, in log E I
constexpr int kHalvings = 4;

struct SavedState {
  double y_ghost0, y_ghostm1, dymax, delta_dymax, dymax_prev, tip_shear, tip_moment;
  int node_dymax;
};

SavedState Save_Solution(int n1) {
  const PileAnalysisState_t& st = PileAnalysisState;
  HingeIteration_t& hi = HingeIteration;
  for (int k = 1; k <= n1 + 1; ++k) hi.SavedY_at_Node(k) = NodeArrays.Y_at_Node(k);
  hi.SavedSideResSigns = SideResPairSigns;
  return {st.Y_Ghost0,   st.Y_GhostM1, st.dYmax,     st.Delta_dYmax,
          st.dYmax_Prev, st.TipShear,  st.TipMoment, st.i_Node_dYmax};
}

void Restore_Solution(int n1, const SavedState& s) {
  PileAnalysisState_t& st = PileAnalysisState;
  const HingeIteration_t& hi = HingeIteration;
  for (int k = 1; k <= n1 + 1; ++k) NodeArrays.Y_at_Node(k) = hi.SavedY_at_Node(k);
  SideResPairSigns = hi.SavedSideResSigns;
  st.Y_Ghost0 = s.y_ghost0;
  st.Y_GhostM1 = s.y_ghostm1;
  st.dYmax = s.dymax;
  st.Delta_dYmax = s.delta_dymax;
  st.dYmax_Prev = s.dymax_prev;
  st.TipShear = s.tip_shear;
  st.TipMoment = s.tip_moment;
  st.i_Node_dYmax = s.node_dymax;
}

// Gaussian elimination with partial pivoting of the m x m system a x = b.
bool Solve_Small(double (&a)[kMaxSettledHinges][kMaxSettledHinges], double (&b)[kMaxSettledHinges],
                 int m) {
  for (int d = 0; d < m; ++d) {
    int p = d;
    for (int i = d + 1; i < m; ++i) {
      if (std::fabs(a[i][d]) > std::fabs(a[p][d])) p = i;
    }
    if (!(std::fabs(a[p][d]) > 0) || !std::isfinite(a[p][d])) return false;
    if (p != d) {
      for (int j = 0; j < m; ++j) std::swap(a[d][j], a[p][j]);
      std::swap(b[d], b[p]);
    }
    for (int i = d + 1; i < m; ++i) {
      const double f = a[i][d] / a[d][d];
      for (int j = d; j < m; ++j) a[i][j] -= f * a[d][j];
      b[i] -= f * b[d];
    }
  }
  for (int i = m - 1; i >= 0; --i) {
    double sum = b[i];
    for (int j = i + 1; j < m; ++j) sum -= a[i][j] * b[j];
    b[i] = sum / a[i][i];
  }
  for (int i = 0; i < m; ++i) {
    if (!std::isfinite(b[i])) return false;
  }
  return true;
}

// The node whose stiffness carries a hinge (its own unless given).
int Stiffness_Node(const YieldedHinge& h) {
  return h.i_EI_Node > 0 ? h.i_EI_Node : h.i_Node;
}

}  // namespace

bool Settle_Yielded_Stiffnesses(const YieldedHinge* hinges, int count) {
  if (count < 1 || count > kMaxSettledHinges) return false;
  for (int j = 0; j < count; ++j) {
    const YieldedHinge& h = hinges[j];
    if (!(h.Capacity > 0 && h.Elastic_EI > 0 && std::isfinite(h.Capacity) &&
          std::isfinite(h.Elastic_EI) && NodeArrays.EI_at_Node(Stiffness_Node(h)) > 0)) {
      return false;
    }
  }
  NodeArrays_t& na = NodeArrays;
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  const SavedState saved = Save_Solution(n1);

  double x[kMaxSettledHinges], upper[kMaxSettledHinges], lower[kMaxSettledHinges];
  double given[kMaxSettledHinges];
  bool free[kMaxSettledHinges];
  for (int j = 0; j < count; ++j) {
    given[j] = na.EI_at_Node(Stiffness_Node(hinges[j]));
    upper[j] = std::log(hinges[j].Elastic_EI);
    lower[j] = upper[j] - kLowestLogEI;
    x[j] = std::clamp(std::log(given[j]), lower[j], upper[j]);
    free[j] = true;
  }

  // Residuals log(Mc) - log(E I phi) of the solution under stiffnesses v;
  // false when that solution has no curvature at a node or fails.
  auto residuals = [&](const double* v, double* r) {
    Restore_Solution(n1, saved);
    for (int j = 0; j < count; ++j) na.EI_at_Node(Stiffness_Node(hinges[j])) = std::exp(v[j]);
    SolverWork_t& w = SolverWork;
    w.b_Trial = true;
    w.b_Trial_Failed = false;
    Solve_Pile_Deflections(2);
    w.b_Trial = false;
    if (w.b_Trial_Failed || Failed()) return false;
    for (int j = 0; j < count; ++j) {
      const double phi = Node_Curvature(hinges[j].i_Node);
      if (!(phi > 0) || !std::isfinite(phi)) return false;
      r[j] = std::log(hinges[j].Capacity) - v[j] - std::log(phi);
    }
    return true;
  };
  // The largest residual of the free nodes; a node at its elastic stiffness
  // whose moment lies below its capacity (r > 0) has none.
  auto size = [&](const double* v, const double* r) {
    double m = 0;
    for (int j = 0; j < count; ++j) {
      if (free[j] && !(v[j] >= upper[j] && r[j] > 0)) m = std::max(m, std::fabs(r[j]));
    }
    return m;
  };

  // The first trial solves the whole pile under the soil moduli of the pass
  // just made; the later ones change only the hinges' stiffnesses, so the rows
  // below the deepest of them are kept and the deflections found down to it.
  int deepest = 0;
  for (int j = 0; j < count; ++j) {
    deepest = std::max({deepest, hinges[j].i_Node, Stiffness_Node(hinges[j])});
  }
  SolverWork.i_Trial_Rows = 0;
  double r[kMaxSettledHinges] = {};
  bool ok = residuals(x, r);
  SolverWork.i_Trial_Rows = deepest + 2;
  const double first = ok ? size(x, r) : 0;
  for (int step = 1; ok && step <= kMaxNewtonSteps; ++step) {
    // A node held at its elastic stiffness whose moment stays below its
    // capacity has not yielded.
    for (int j = 0; j < count; ++j) {
      if (free[j] && x[j] >= upper[j] && r[j] > 0) free[j] = false;
    }
    const double now = size(x, r);
    if (now <= kSettledResidual) break;
    int idx[kMaxSettledHinges];
    int m = 0;
    for (int j = 0; j < count; ++j) {
      if (free[j]) idx[m++] = j;
    }
    if (m == 0) break;
    double jac[kMaxSettledHinges][kMaxSettledHinges], dx[kMaxSettledHinges];
    double trial[kMaxSettledHinges], rt[kMaxSettledHinges];
    for (int c = 0; c < m && ok; ++c) {
      std::copy(x, x + count, trial);
      trial[idx[c]] -= kDerivativeStep;  // down, so the trial stays within the bounds
      ok = residuals(trial, rt);
      for (int i = 0; i < m && ok; ++i) jac[i][c] = (r[idx[i]] - rt[idx[i]]) / kDerivativeStep;
    }
    if (!ok) break;
    for (int i = 0; i < m; ++i) dx[i] = -r[idx[i]];
    if (!Solve_Small(jac, dx, m)) break;
    double longest = 0;
    for (int i = 0; i < m; ++i) longest = std::max(longest, std::fabs(dx[i]));
    const double scale = longest > kMaxLogStep ? kMaxLogStep / longest : 1.0;
    for (int i = 0; i < m; ++i) dx[i] *= scale;
    // The step, halved while it does not reduce the largest residual.
    bool better = false;
    for (int h = 0, t = 1; h <= kHalvings && !better && ok; ++h, t *= 2) {
      std::copy(x, x + count, trial);
      for (int i = 0; i < m; ++i) {
        const int j = idx[i];
        trial[j] = std::clamp(x[j] + dx[i] / t, lower[j], upper[j]);
      }
      ok = residuals(trial, rt);
      if (ok && size(trial, rt) < now) {
        better = true;
        std::copy(trial, trial + count, x);
        std::copy(rt, rt + count, r);
      }
    }
    if (!better) break;
  }
  SolverWork.i_Trial_Rows = 0;
  Restore_Solution(n1, saved);
  if (Failed()) return false;
  // x holds the best stiffnesses found and r their residuals.
  const bool improved = size(x, r) < first;
  for (int j = 0; j < count; ++j) {
    na.EI_at_Node(Stiffness_Node(hinges[j])) = improved ? std::exp(x[j]) : given[j];
  }
  return improved;
}

}  // namespace tavro
