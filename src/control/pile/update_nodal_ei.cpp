// Bending stiffness of the nodes from the moment-curvature curves of their
// sections: curve lookup, thrust interval, update, saving and damping.
#include <algorithm>
#include <cmath>
#include <string>

#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "moment_curvature/moment_curvature.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

// Tables hold kips in US units: moments / 1000 before a lookup, stiffness * 1000 after.
double Table_Factor() {
  return RunOptions.IUNITS == i_Units_USCS ? kPoundsPerKip : 1.0;
}

void Flag_Yielded(int n) {
  PlasticHinges_t& ph = PlasticHinges;
  ph.b_Yielded_at_Node(n) = true;
  if (!ph.b_Plastic_Hinge) {
    ph.b_Plastic_Hinge = true;
    ph.i_Hinge1_Last_Node = n;
  } else if (n > ph.i_Hinge1_Last_Node + 1) {
    ph.b_Second_Hinge = true;
  } else {
    ph.i_Hinge1_Last_Node = n;
  }
}

// Internal error 999 for a curve the lookup cannot use.
double Curve_Fault(int s, int t, const char* what) {
  const std::string line = "**** Internal Error: the moment-curvature curve of section " +
                           Format_Int(s) + " at axial thrust " + Format_Int(t) + " " + what +
                           ". ****";
  for (TextOut* f : {&Report(), &RunMsg()}) {
    f->Empty(2);
    f->Line(line);
    f->Empty();
  }
  Raise_Error(kInternalErrorStatus);
  return 0.0;
}

}  // namespace

double Node_Curvature(int n) {
  const PileAnalysisState_t& st = PileAnalysisState;
  const NodeArrays_t& na = NodeArrays;
  const double h2 = st.IncrementLength * st.IncrementLength;
  if (n == 1) return std::fabs((na.Y_at_Node(2) - 2 * na.Y_at_Node(1) + st.Y_Ghost0) / h2);
  if (n < st.i_Number_of_Nodes) {
    return std::fabs((na.Y_at_Node(n + 1) - 2 * na.Y_at_Node(n) + na.Y_at_Node(n - 1)) / h2);
  }
  return 0.0;
}

double fn_EI_at_Node(int node, int s, int t) {
  const MPhiTables_t& mp = MPhiTables;
  if (s < 1 || s > kMaxSections) return Curve_Fault(s, t, "does not exist");
  // Each section's curves carry their own thrusts (a section with user curves
  // has its own list), so the curve index is checked against the section's count.
  const int section_thrusts = std::min(mp.i_Num_Section_Thrusts(s), kMaxThrusts);
  if (section_thrusts < 1 || t < 1 || t > section_thrusts) {
    return Curve_Fault(s, t, "is not in the list of axial thrusts");
  }
  const int points = mp.i_Num_MPhi_Points(s, t);
  if (points < 1 || points > kMaxCurvePoints) return Curve_Fault(s, t, "has no usable points");
  const double f = Table_Factor();
  // The curve's points 1 .. points, each within the table: read as rows.
  const double* curv_row = &mp.rd_MPhi_Curvature(s, t, 1);
  const double* mom_row = &mp.rd_MPhi_Moment(s, t, 1);
  auto curv = [curv_row](int p) { return curv_row[p - 1]; };
  auto mom = [mom_row](int p) { return mom_row[p - 1]; };
  NodeArrays.EIInitial_at_Node(node) = f * mp.rd_MPhi_EI(s, t, 1);
  const double first_ei = f * mp.rd_MPhi_EI(s, t, 1);
  if (std::fabs(NodeArrays.M_EI_at_Node(node)) <= mom(1)) return first_ei;
  const double phi = Node_Curvature(node);
  if (phi <= curv(1)) return first_ei;
  if (mp.ib_EP_Curve(s, t) > 0) {
    const int pp = mp.i_Plastic_Moment_Point(s, t);
    if (pp >= 1 && pp <= points && phi >= curv(pp)) Flag_Yielded(node);
  }
  if (phi >= curv(points)) return f * mom(points) / phi;
  int j = points - 1;
  for (int k = 1; k <= points - 1; ++k) {
    if (curv(k) < phi && phi <= curv(k + 1)) {
      j = k;
      break;
    }
  }
  if (j < 1) return Curve_Fault(s, t, "has a single point");
  double m_star = mom(j);
  if (mom(j) != mom(j + 1)) {
    const double step = curv(j + 1) - curv(j);
    if (step == 0.0) return Curve_Fault(s, t, "has a zero curvature step");
    m_star = mom(j) + (mom(j + 1) - mom(j)) * (phi - curv(j)) / step;
  }
  return f * m_star / phi;
}

int Thrust_Interval(double z) {
  const MPhiTables_t& mp = MPhiTables;
  const int nt = std::min(mp.i_Number_of_Thrusts, kMaxThrusts);
  if (nt < 1) return 0;
  if (z <= mp.rd_Axial_Thrust(1)) return 1;
  for (int k = 1; k < nt; ++k) {
    if (mp.rd_Axial_Thrust(k) <= z && z < mp.rd_Axial_Thrust(k + 1)) return k;
  }
  return nt;
}

void Update_Nodal_EI(int thrust_interval, double z) {
  PlasticHinges_t& ph = PlasticHinges;
  NodeArrays_t& na = NodeArrays;
  const MPhiTables_t& mp = MPhiTables;
  const int w = thrust_interval;
  const double f = Table_Factor();
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  const int sections = std::min(PileSections.i_Number_of_Sections, kMaxSections);
  ph.b_Plastic_Hinge = false;
  ph.b_Second_Hinge = false;
  int s = 1;
  for (int b = 1; b <= n1; ++b) {
    const int own = SectionNodeMap.i_Section_of_Node(b);
    const int own_type = (own >= 1 && own <= kMaxSections) ? PileSection(own).SectionType : 0;
    if (own_type == 11) continue;  // elastic: keeps E I of the case
    for (int c = 1; c <= sections; ++c) {
      if (PilePropertyTable.PileProp_X(2 * c) >= na.X_at_Node(b)) {
        s = c;
        break;
      }
    }
    ph.b_Yielded_at_Node(b) = false;
    Compute_Node_Forces(b);
    if (RunOptions.IUNITS == i_Units_USCS) na.M_EI_at_Node(b) /= kPoundsPerKip;
    if (own_type == 12) {
      if (w < 1 || w > kMaxThrusts) {
        Curve_Fault(s, w, "is not in the list of axial thrusts");
        return;
      }
      // The solution has carried the plastic set's capacities exactly (the
      // hinge set); a plastic node shows the stiffness that carries its
      // capacity at its curvature, Mc / phi. Any other node keeps E I, and is
      // flagged when its moment (at least that of the curve's first point,
      // so a tip node under a tiny capacity too) reaches the capacity.
      const double elastic_ei = PileAnalysisState.PileEI_at_X;
      const double phi = Node_Curvature(b);
      const double mc = na.Mcap_at_Node(b) / f;
      const bool plastic = HingeSet.b_Active && HingeSet.i_Plastic_Sign_at_Node(b) != 0;
      const double m = std::max(mp.rd_MPhi_Moment(s, w, 1), elastic_ei / f * phi);
      if (plastic && phi != 0.0) {
        Flag_Yielded(b);
        na.EI_at_Node(b) = std::fabs(mc / phi) * f;
      } else {
        if (!(mc > m)) Flag_Yielded(b);
        na.EI_at_Node(b) = na.EIInitial_at_Node(b) = elastic_ei;
      }
      continue;
    }
    // The axial load is bracketed by the thrusts of the node's own section.
    const int ws = Section_Thrust_Interval(s, z);
    const int nts = std::min(mp.i_Num_Section_Thrusts(s), kMaxThrusts);
    const double e1 = fn_EI_at_Node(b, s, ws);
    if (Failed()) return;
    na.EI_at_Node(b) = e1;
    if (ws < nts && z > mp.rd_Section_Thrust(s, 1)) {
      const double e2 = fn_EI_at_Node(b, s, ws + 1);
      if (Failed()) return;
      const double t_lo = mp.rd_Section_Thrust(s, ws), t_hi = mp.rd_Section_Thrust(s, ws + 1);
      na.EI_at_Node(b) = e2 - (e2 - e1) * (t_hi - z) / (t_hi - t_lo);
    }
  }
}

void Save_Nodal_EI() {
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  for (int n = 1; n <= n1; ++n) NodeArrays.EIPrev_at_Node(n) = NodeArrays.EI_at_Node(n);
}

void Damp_Nodal_EI(int iteration, int& counter, double z) {
  if (!(z < 0) || iteration <= 100) return;
  if (counter == 0) {
    const int n1 = PileAnalysisState.i_Number_of_Nodes;
    for (int n = 1; n <= n1; ++n) {
      NodeArrays.EI_at_Node(n) = (NodeArrays.EI_at_Node(n) + NodeArrays.EIPrev_at_Node(n)) / 2;
    }
    counter = 2 * RunState.i_EI_Change_Limit + 1;
  } else {
    --counter;
  }
}

}  // namespace tavro
