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
// load of that stiffness state exactly when U is positive definite: the
// Rayleigh quotient of every shape is then above Q. A solution found past that
// load is not an equilibrium the pile can hold, however well the iteration
// converged on it.
//
// On a short stiff pile the bending terms EI/h^3 (to about 1E20) exceed the
// springs' and the thrust's terms by up to 30 orders, and what decides the
// sign is the energy of the shapes without curvature (a translation and a
// rotation), which the bending terms do not see. An LDL' of the energy matrix
// in nodal deflections carries those shapes' energy as the small difference of
// pivots of the size of EI/h^3, and loses it wherever the ratio of the two
// passes the digits of the arithmetic (in doubles, both ways: false refusals
// and passes past the critical load; in twice double precision at springs 30
// orders below the bending). The test therefore factors the energy in
// variables that keep the two apart: from the tip up, each step eliminates the
// curvature at one node, with the pivot EI/h^3 plus the weight the pile below
// adds to it, and carries to the next node the least energy of the pile below
// as a quadratic form in that node's deflection and its difference to the node
// above (three coefficients and the form's determinant, updated by closed
// formulas). That is a congruence of the energy matrix (Sylvester's law: the
// same count of positive pivots) in which no bending term is ever subtracted
// from a spring's or the thrust's, and every sum adds terms of one sign but
// the thrust's: the rigid shapes' energy is summed, not left over, and doubles
// decide it to the rounding of its own terms. The head's restraint and its
// held deflection (load types 4 and 5) close the last form.
//
// The energy is that of the rows the pass solved (PileRows): the bending
// stiffness of each node as the rows carry it, so a plastic node of a hinge,
// whose moment is a known term there, adds none, and the head's restraint as
// its rows keep it. The energy form matches the difference equations up to
// the head and tip stiffness averaging, so just at the critical load the two
// may disagree. The head's response is checked on its own as well: when the
// head carries a shear and nothing else loads the pile, a stable pile moves
// in the direction of that shear (the loads then do positive work,
// y'Ky > 0). A head that did not move beyond the digits of the answer shows
// no direction, and the energy alone decides.
#include <algorithm>
#include <array>
#include <cmath>

#include "control/pile/pile.h"
#include "control/pile/printed_digits.h"
#include "control/run_data/run_data.h"
#include "moment_curvature/moment_curvature.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

// The energy's terms by node, nodes 1 .. kMaxNodes: the bending weight of the
// curvature at node k, the spring on y_k and the weight of (y_{k+1} - y_k)^2.
// Each is set over the nodes of the pile before it is read (no more: the
// test is made on every solved case, and the tables hold every node slot).
struct EnergyTerms {
  std::array<double, kMaxNodes + 1> bending, spring, pair;
};

// How the head's rows hold node 1 against node 2 in the energy.
enum class HeadHold {
  kRestraint,   // a weight on (y_2 - y_1)^2, the restraint (0 where the head rotates freely)
  kDeflection,  // y_1 given (load types 4 and 5)
  kDifference,  // y_1 = y_2: a rotational stiffness of exactly -2 EI / h
};

struct HeadRestraint {
  HeadHold hold = HeadHold::kRestraint;
  double weight = 0;
};

// The rotational restraint of the head between nodes 1 and 2 that the rows
// keep, per load type. A fixed slope mirrors the curvature of node 1 about
// the head, a weight of 2 E_1 / h^3, none where node 1 is plastic (its moment
// a known term). A rotational stiffness R: the row E_1 kappa_1 = R (y_2 -
// y_0) / 2h leaves kappa_1 = 2r/(1+r) (y_2 - y_1) / h^2, r = h R / (2 E_1),
// and node 1's half bending with the spring's energy weighs R / (h^2 (1 + r))
// (negative between -2 E_1 / h and 0, positive below); a plastic head node
// with a rotational stiffness holds its slope where the spring carries the
// capacity, and its row adds no restraint.
HeadRestraint Head_Restraint(double h) {
  const PileAnalysisState_t& st = PileAnalysisState;
  const double e1 = PileRows.E(1);
  switch (st.i_BC_Type) {
    case 2:
      return {HeadHold::kRestraint, 2 * e1 / (h * h * h)};
    case 5:
      return {HeadHold::kDeflection, 2 * e1 / (h * h * h)};
    case 3: {
      if (e1 == 0 || st.BC_TopR == 0) return {};
      const double r = h * st.BC_TopR / (2 * PileRows.E(0));  // as the rows form it
      if (1 + r == 0) return {HeadHold::kDifference, 0.0};
      return {HeadHold::kRestraint, st.BC_TopR / (h * h * (1 + r))};
    }
    case 4:
      return {HeadHold::kDeflection, 0.0};
    default:
      return {};  // the head rotates freely
  }
}

// The least energy of the pile below a node as a quadratic form in the node's
// deflection b and the difference t to the node above,
//   a b^2 + 2 m b t + r t^2,
// and its determinant d = a r - m^2, carried on its own so that no step forms
// it as a difference.
struct Form {
  double a = 0, m = 0, r = 0, d = 0;
};

// True when the energy of the terms over nodes 1 .. n1 is positive definite,
// node 1 held as the head holds it: every pivot, the steps' P and the last form's, is
// positive. With springs and restraints of positive stiffness a stays
// positive and m negative, so every sum below adds terms of one sign but the
// thrust's: the pivots carry the rounding of their own terms only.
bool Positive_Definite(const EnergyTerms& e, int n1, HeadHold hold) {
  Form f;  // nothing below the tip
  for (int k = n1 - 1; k >= 2; --k) {
    // The form of node k+1 (b = y_{k+1}, t = y_k - y_{k+1}) with the spring s
    // of node k+1 and the pair p of nodes k, k+1, in node k's deflection
    // (y_{k+1} = y_k - t); t is eliminated against the curvature c (t' - t)^2
    // of node k, t' = y_{k-1} - y_k the difference of the new form.
    const double s = e.spring[k + 1], p = e.pair[k], c = e.bending[k];
    const double big_a = f.a + s;                  // A
    const double big_r = f.r + p;                  // R
    const double g = big_a - 2 * f.m + big_r;      // G: t's own weight
    const double det = f.d + f.a * p + s * big_r;  // A R - m^2
    const double pivot = c + g;
    if (!(pivot > 0)) return false;
    const double share = c / pivot;
    f = {(big_a * c + det) / pivot, share * (f.m - big_a), share * g, share * det};
  }
  // Node 2's form with the springs of nodes 1 and 2 and the pair 1, 2
  // (t = y_1 - y_2, y_1 = b + t).
  const double s1 = e.spring[1], s2 = e.spring[2], p1 = e.pair[1];
  const double a2 = f.a + s2, r2 = f.r + p1;
  if (hold == HeadHold::kDeflection) return a2 - 2 * f.m + r2 > 0;  // y_1 = 0: t = -b
  if (hold == HeadHold::kDifference) return a2 + s1 > 0;            // t = 0
  const double det = f.d + f.a * p1 + s2 * r2 + s1 * (a2 - 2 * f.m + r2);
  return a2 + s1 > 0 && det > 0;
}

}  // namespace

bool Rows_Past_Critical_Load() {
  const PileAnalysisState_t& st = PileAnalysisState;
  const NodeArrays_t& na = NodeArrays;
  const PileRows_t& pr = PileRows;
  const double q = st.AxialLoad;
  const int n1 = st.i_Number_of_Nodes;
  const double h = st.IncrementLength;
  if (!(q > 0) || n1 < 3 || n1 > kMaxNodes || !(h > 0)) return false;

  EnergyTerms e;
  const double h3 = h * h * h;
  for (int k = 2; k <= n1 - 1; ++k) e.bending[k] = pr.E(k) / h3;
  for (int k = 1; k <= n1; ++k) {
    const double w = (k == 1 || k == n1) ? 0.5 : 1.0;
    e.spring[k] = w * na.Es_at_Node(k) * h;
  }
  for (int k = 1; k <= n1 - 1; ++k) e.pair[k] = -q / h;
  const HeadRestraint head = Head_Restraint(h);
  e.pair[1] += head.weight;

  // The tip resistances act as their secant springs (only where they resist).
  const double y_tip = na.Y_at_Node(n1);
  if (OptionFlags.b_UseTipShear && y_tip != 0) {
    const double kv = st.TipShear / y_tip;
    if (kv > 0) e.spring[n1] += kv;
  }
  const double theta = (y_tip - na.Y_at_Node(n1 - 1)) / h;
  if (OptionFlags.b_UseTipMoment && theta != 0) {
    const double kr = -st.TipMoment / theta;
    if (kr > 0) e.pair[n1 - 1] += kr / (h * h);
  }

  return !Positive_Definite(e, n1, head.hold);
}

bool Thrust_Past_Critical_Load() {
  const PileAnalysisState_t& st = PileAnalysisState;
  const NodeArrays_t& na = NodeArrays;
  const int n1 = st.i_Number_of_Nodes;
  if (!(st.AxialLoad > 0) || n1 < 3 || n1 > kMaxNodes || !(st.IncrementLength > 0)) return false;
  if (Rows_Past_Critical_Load()) return true;

  // The head's response to a head shear acting alone.
  const int bc = st.i_BC_Type;
  const bool shear_alone = (bc == 1 && st.BC_TopM == 0) || (bc == 2 && st.BC_TopS == 0) || bc == 3;
  if (shear_alone && st.BC_TopV != 0) {
    for (int k = 1; k <= n1; ++k) {
      if (na.Load_at_Node(k) != 0) return false;
    }
    double largest = 0;
    for (int k = 1; k <= n1; ++k) largest = std::max(largest, std::fabs(na.Y_at_Node(k)));
    const double y1 = na.Y_at_Node(1);
    if (std::fabs(y1) > kPrintedDigits * largest && !(y1 * st.BC_TopV > 0)) return true;
  }
  return false;
}

namespace {

// The largest moment of the curve of section s at thrust t, in the case's
// units (the tables hold kips in US units).
double Largest_Curve_Moment(int s, int t) {
  const MPhiTables_t& mp = MPhiTables;
  const int points = std::min(mp.i_Num_MPhi_Points(s, t), kMaxCurvePoints);
  const double f = RunOptions.IUNITS == i_Units_USCS ? kPoundsPerKip : 1.0;
  double largest = -HUGE_VAL;
  for (int p = 1; p <= points; ++p) largest = std::max(largest, mp.rd_MPhi_Moment(s, t, p));
  return f * largest;
}

}  // namespace

bool Head_Moment_Past_Capacity(double& capacity) {
  const PileAnalysisState_t& st = PileAnalysisState;
  const MPhiTables_t& mp = MPhiTables;
  if (RunOptions.i_Analysis_Type < i_Type_Full_Analysis) return false;
  if (st.i_BC_Type != 1 && st.i_BC_Type != 4) return false;
  // Elastic sections carry any moment; an elastic-plastic head carries its
  // capacity as a hinge of the equations, which its own rules settle.
  const int own = SectionNodeMap.i_Section_of_Node(1);
  if (own < 1 || own > kMaxSections) return false;
  const int type = PileSection(own).SectionType;
  if (type == 11 || type == 12) return false;
  // The curves the head's stiffness is read from (Update_Nodal_EI): the
  // first section whose extent reaches the head, its thrusts bracketing the
  // case's, the two curves weighted as the stiffness is.
  const int sections = std::min(PileSections.i_Number_of_Sections, kMaxSections);
  int s = 1;
  for (int c = 1; c <= sections; ++c) {
    if (PilePropertyTable.PileProp_X(2 * c) >= NodeArrays.X_at_Node(1)) {
      s = c;
      break;
    }
  }
  const double z = LoadCaseState.Z_Axial_Table;
  const int nts = std::min(mp.i_Num_Section_Thrusts(s), kMaxThrusts);
  const int w = Section_Thrust_Interval(s, z);
  if (nts < 1 || w < 1 || w > nts || mp.i_Num_MPhi_Points(s, w) < 1) return false;
  capacity = Largest_Curve_Moment(s, w);
  if (w < nts && z > mp.rd_Section_Thrust(s, 1) && mp.i_Num_MPhi_Points(s, w + 1) >= 1) {
    const double c2 = Largest_Curve_Moment(s, w + 1);
    const double t_lo = mp.rd_Section_Thrust(s, w), t_hi = mp.rd_Section_Thrust(s, w + 1);
    capacity = c2 - (c2 - capacity) * (t_hi - z) / (t_hi - t_lo);
  }
  return std::fabs(st.BC_TopM) > capacity;
}

}  // namespace tavro
