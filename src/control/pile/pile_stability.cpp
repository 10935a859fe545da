// Stability of a solved case: does the axial thrust lie past the critical
// (buckling) load of the pile under the stiffnesses of its solution?
//
// The difference equations are the stationarity conditions of the discrete
// energy of the pile on its springs,
//   U(y) = 1/2 sum EI_k kappa_k^2 h + 1/2 sum Es_k y_k^2 h - 1/2 Q sum (dy/dx)^2 h,
// with kappa_k = (y_{k-1} - 2 y_k + y_{k+1}) / h^2 at the inner nodes, half
// weights at the two end nodes, the head's rotational restraint (a fixed slope
// or a rotational stiffness) as a spring between nodes 1 and 2, and the tip
// resistances as their secant springs. The thrust Q lies below the critical
// load of that stiffness state exactly when U is positive definite, i.e. when
// every pivot of the LDL' factorisation of its (pentadiagonal) matrix is
// positive: the Rayleigh quotient of every shape is then above Q. A solution
// found past that load is not an equilibrium the pile can hold, however well
// the iteration converged on it.
//
// The energy form matches the difference equations up to the head and tip
// stiffness averaging, so just at the critical load the two may disagree.
// The head's response is checked on its own as well: when the head carries a
// shear and nothing else loads the pile, a stable pile moves in the direction
// of that shear (the loads then do positive work, y'Ky > 0).
#include <array>
#include <cmath>

#include "control/pile/pile.h"
#include "control/run_data/run_data.h"

namespace tavro {

namespace {

// Banded storage of the symmetric energy matrix, nodes 1 .. kMaxNodes.
struct Band {
  std::array<double, kMaxNodes + 3> diag{}, off1{}, off2{};  // H(k,k), H(k,k+1), H(k,k+2)
};

// Adds c * v v' for the stencil v on nodes k, k+1, (k+2).
void Add_Pair(Band& b, int k, double c) {  // v = (1, -1)
  b.diag[k] += c;
  b.diag[k + 1] += c;
  b.off1[k] -= c;
}

void Add_Curvature(Band& b, int k, double c) {  // v = (1, -2, 1) on k-1, k, k+1
  b.diag[k - 1] += c;
  b.diag[k] += 4 * c;
  b.diag[k + 1] += c;
  b.off1[k - 1] -= 2 * c;
  b.off1[k] -= 2 * c;
  b.off2[k - 1] += c;
}

// Rotational restraint of the head between nodes 1 and 2, per load type.
double Head_Restraint(double h) {
  const PileAnalysisState_t& st = PileAnalysisState;
  const double ei1 = NodeArrays.EI_at_Node(1);
  switch (st.i_BC_Type) {
    case 2:
    case 5:
      return 2 * ei1 / (h * h * h);  // a fixed slope: the mirrored curvature at the head
    case 3: {
      const double r = ei1 != 0 ? h * st.BC_TopR / (2 * ei1) : 0.0;
      return 1 + r > 0 ? st.BC_TopR / (h * h * (1 + r)) : 0.0;
    }
    default:
      return 0.0;  // the head rotates freely
  }
}

// True when every pivot of the LDL' factorisation over nodes first .. last is positive.
bool Positive_Definite(const Band& b, int first, int last) {
  double d1 = 0, d2 = 0;  // pivots of the two rows above
  double l1 = 0;          // L(k, k-1)
  double l2 = 0;          // L(k, k-2)
  double l1_next = 0;     // L(k+1, k-1), carried from the row above
  for (int k = first; k <= last; ++k) {
    const double d = b.diag[k] - l1 * l1 * d1 - l2 * l2 * d2;
    if (!(d > 0)) return false;
    // Column k of L: rows k+1 and k+2.
    const double lk1 = (b.off1[k] - l1_next * l1 * d1) / d;
    const double lk2 = b.off2[k] / d;
    // Shift to row k+1: its L(k+1,k) is lk1, its L(k+1,k-1) is l1_next.
    l2 = l1_next;
    l1 = lk1;
    l1_next = lk2;
    d2 = d1;
    d1 = d;
  }
  return true;
}

}  // namespace

bool Thrust_Past_Critical_Load() {
  const PileAnalysisState_t& st = PileAnalysisState;
  const NodeArrays_t& na = NodeArrays;
  const double q = st.AxialLoad;
  const int n1 = st.i_Number_of_Nodes;
  const double h = st.IncrementLength;
  if (!(q > 0) || n1 < 3 || n1 > kMaxNodes || !(h > 0)) return false;

  Band b;
  const double h3 = h * h * h;
  for (int k = 2; k <= n1 - 1; ++k) Add_Curvature(b, k, na.EI_at_Node(k) / h3);
  for (int k = 1; k <= n1; ++k) {
    const double w = (k == 1 || k == n1) ? 0.5 : 1.0;
    b.diag[k] += w * na.Es_at_Node(k) * h;
  }
  for (int k = 1; k <= n1 - 1; ++k) Add_Pair(b, k, -q / h);
  Add_Pair(b, 1, Head_Restraint(h));

  // The tip resistances act as their secant springs (only where they resist).
  const double y_tip = na.Y_at_Node(n1);
  if (OptionFlags.b_UseTipShear && y_tip != 0) {
    const double kv = st.TipShear / y_tip;
    if (kv > 0) b.diag[n1] += kv;
  }
  const double theta = (y_tip - na.Y_at_Node(n1 - 1)) / h;
  if (OptionFlags.b_UseTipMoment && theta != 0) {
    const double kr = -st.TipMoment / theta;
    if (kr > 0) Add_Pair(b, n1 - 1, kr / (h * h));
  }

  // A given head deflection (load types 4 and 5) holds node 1.
  const int first = st.i_BC_Type >= 4 ? 2 : 1;
  if (!Positive_Definite(b, first, n1)) return true;

  // The head's response to a head shear acting alone.
  const int bc = st.i_BC_Type;
  const bool shear_alone = (bc == 1 && st.BC_TopM == 0) || (bc == 2 && st.BC_TopS == 0) || bc == 3;
  if (shear_alone && st.BC_TopV != 0) {
    for (int k = 1; k <= n1; ++k) {
      if (na.Load_at_Node(k) != 0) return false;
    }
    if (!(na.Y_at_Node(1) * st.BC_TopV > 0)) return true;
  }
  return false;
}

}  // namespace tavro
