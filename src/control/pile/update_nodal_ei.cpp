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

// Stiffness of a yielded node of an elastic-plastic section for the next
// solution. The capacity's secant stiffness Mc / phi alone settles a perfectly
// plastic hinge only slowly: each solution closes a nearly constant fraction
// of the distance left, so the changes stay small long before the hinge has
// settled. From the node's second yielded update on, the step from the last
// solution's stiffness towards Mc / phi, taken in log E I, is stretched by the
// factor the node's last two steps show (a secant step on that distance),
// held to 1 ... kMaxHingeStep; the stiffness stays at or below the elastic one.
constexpr double kMaxHingeStep = 50;

double Yielded_EI(int n, double secant_ei, double used_ei, bool kept, double elastic_ei) {
  HingeIteration_t& hi = HingeIteration;
  if (!(used_ei > 0 && secant_ei > 0)) return secant_ei;
  const double x = std::log(used_ei);
  const double r = std::log(secant_ei) - x;
  double step = 1;
  if (kept) {
    const double dx = x - hi.LogEI_at_Node(n), dr = r - hi.Residual_at_Node(n);
    if (dx != 0 && dr != 0) step = std::clamp(-dx / dr, 1.0, kMaxHingeStep);
  }
  hi.LogEI_at_Node(n) = x;
  hi.Residual_at_Node(n) = r;
  hi.b_Kept_at_Node(n) = true;
  if (step == 1) return secant_ei;
  return std::min(std::exp(x + step * r), elastic_ei);
}

// Node 2 bends with the head's stiffness in the solution, so a yielded node 2
// is held to its own capacity through the head: the head takes the smaller of
// its own stiffness and the one node 2 needs, and the settling solves for it
// on node 2's moment where node 2 binds (in place of the head's entry).
void Hold_Node_2(double ei, double capacity, double elastic_ei, YieldedHinge* hinges, int& count) {
  NodeArrays_t& na = NodeArrays;
  const double head_ei = na.EI_at_Node(1);
  if (!(ei < head_ei)) return;
  na.EI_at_Node(1) = ei;
  const YieldedHinge h{2, capacity, std::min(elastic_ei, head_ei), 1};
  if (count >= 1 && hinges[0].i_Node == 1) {
    hinges[0] = h;
  } else if (count <= kMaxSettledHinges) {
    if (count < kMaxSettledHinges) hinges[count] = h;
    ++count;
  }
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
  auto curv = [&](int p) { return mp.rd_MPhi_Curvature(s, t, p); };
  auto mom = [&](int p) { return mp.rd_MPhi_Moment(s, t, p); };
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
  YieldedHinge hinges[kMaxSettledHinges];
  int hinge_count = 0;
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
    const double used_ei = na.EI_at_Node(b);  // the stiffness of the last solution
    Compute_Node_Forces(b);
    if (RunOptions.IUNITS == i_Units_USCS) na.M_EI_at_Node(b) /= kPoundsPerKip;
    if (own_type == 12) {
      if (w < 1 || w > kMaxThrusts) {
        Curve_Fault(s, w, "is not in the list of axial thrusts");
        return;
      }
      // Yield is decided on the curvature with the node's own E I, so a
      // yielded node stays yielded while its curvature does not fall below
      // the yield curvature.
      const double elastic_ei = PileAnalysisState.PileEI_at_X;
      const double phi = Node_Curvature(b);
      const double m = std::max(mp.rd_MPhi_Moment(s, w, 1), elastic_ei / f * phi);
      const double mc = na.Mcap_at_Node(b) / f;
      const bool kept = HingeIteration.b_Kept_at_Node(b);
      HingeIteration.b_Kept_at_Node(b) = false;
      if (mc > m) {
        na.EI_at_Node(b) = na.EIInitial_at_Node(b) = elastic_ei;
      } else {
        Flag_Yielded(b);
        if (phi != 0.0) {
          const double ei = Yielded_EI(b, std::fabs(mc / phi) * f, used_ei, kept, elastic_ei);
          na.EI_at_Node(b) = ei;
          if (b == 2) {
            Hold_Node_2(ei, mc * f, elastic_ei, hinges, hinge_count);
          } else if (hinge_count <= kMaxSettledHinges) {
            if (hinge_count < kMaxSettledHinges) hinges[hinge_count] = {b, mc * f, elastic_ei, b};
            ++hinge_count;
          }
        } else {
          na.EI_at_Node(b) = na.EIInitial_at_Node(b) = elastic_ei;
        }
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
  if (hinge_count >= 1 && hinge_count <= kMaxSettledHinges) {
    Settle_Yielded_Stiffnesses(hinges, hinge_count);
  }
}

double Largest_Capacity_Excess() {
  const NodeArrays_t& na = NodeArrays;
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  double largest = 0;
  for (int b = 1; b < n1; ++b) {
    const int own = SectionNodeMap.i_Section_of_Node(b);
    if (own < 1 || own > kMaxSections || PileSection(own).SectionType != i_SectType_ElasticPlastic) {
      continue;
    }
    // Node 2 bends with the head's stiffness in the solution.
    const double m = na.EI_at_Node(b == 2 ? 1 : b) * Node_Curvature(b);
    const double mc = na.Mcap_at_Node(b);
    if (mc > 0 && m > mc) largest = std::max(largest, m / mc - 1);
  }
  return largest;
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
