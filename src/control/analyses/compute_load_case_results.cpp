// Results of one load case: node forces, maxima, the per-section maxima, the
// deflection envelope, the kept per-node and pile-head results, and the
// output verification (the equilibrium of every element of the solution).
#include <algorithm>
#include <cmath>
#include <string>

#include "control/analyses/analyses.h"
#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"

namespace tavro {

namespace {

struct Imbalance {
  double moment = 0, force = 0;
  int moment_node = 0, force_node = 0;
};

double Q(int j) {
  return NodeArrays.Load_at_Node(j) - NodeArrays.Es_at_Node(j) * NodeArrays.Y_at_Node(j);
}

// Checks the element between nodes n-2 and n-1 with the moment of node n just
// computed; node N+1 closes the check at the tip. Node 3 starts it.
void Verify_Force_Balance(int n, Imbalance& worst) {
  auto& st = ForceBalanceState;
  const auto& ps = PileAnalysisState;
  const auto& na = NodeArrays;
  const int last = ps.i_Number_of_Nodes;
  const double h = ps.IncrementLength, p = ps.AxialLoad;
  auto y = [&](int k) { return na.Y_at_Node(k); };
  if (n <= 3) {
    st.Ma = ps.BC_TopM;
    st.T = na.EI_at_Node(1) * (y(3) - 2 * y(2) + 2 * ps.Y_Ghost0 - ps.Y_GhostM1) / (2 * h * h * h);
    st.Theta = (y(2) - ps.Y_Ghost0) / (2 * h);
  }
  double theta_n = 0, g = 0;
  const bool closing = n == last + 1;
  if (closing) {
    theta_n = (y(last) - y(last - 1)) / h;
    g = -p * theta_n;
    st.Mb = 0;
  } else {
    theta_n = (y(n) - y(n - 2)) / (2 * h);
    g = (NodeResults.rd_Node_Moment - st.Ma) / (2 * h);
  }
  // The head element of a refined answer starts from its printed head shear:
  // the one of the doubles is a difference of the moments through the node
  // above the head, whose rounding would be measured in place of the figures.
  const bool refined_head = n <= 3 && PileRows.b_Answer_Refined && ps.i_BC_Type != 5;
  const double a = refined_head ? st.V_Head : st.T + p * st.Theta;
  const double moment = h * (a + h * Q(n - 2) / 2) + p * (y(n - 2) - y(n - 1)) + (st.Ma - st.Mb);
  double force = a - (p * theta_n + g) + h * (Q(n - 2) + Q(n - 1)) / 2;
  if (closing) force -= ps.TipShear;
  if (std::fabs(moment) > std::fabs(worst.moment)) {
    worst.moment = moment;
    worst.moment_node = n;
  }
  if (std::fabs(force) > std::fabs(worst.force)) {
    worst.force = force;
    worst.force_node = n;
  }
  st.Ma = st.Mb;
  st.Mb = closing ? 0.0 : NodeResults.rd_Node_Moment;
  st.T = g;
  st.Theta = theta_n;
}

// The one walk of the node results of the answer in NodeArrays, node by
// node: its forces (Compute_Node_Forces, in NodeResults), its soil reaction
// and the balance of the element above it; node N+1 closes the balance at
// the tip. before(n) sees node n before its forces are formed, at_node(n, p)
// after, with its soil reaction p; either returns false to end the walk
// there. True where the walk reached the tip.
template <typename Before, typename AtNode>
bool Walk_Node_Results(Imbalance& worst, Before before, AtNode at_node) {
  const auto& na = NodeArrays;
  const int last = PileAnalysisState.i_Number_of_Nodes;
  const bool soil_movement = OptionFlags.b_UseSoilMovement_ONE || OptionFlags.b_UseSoilMovement_ALL;
  for (int n = 1; n <= last; ++n) {
    if (!before(n)) return false;
    Compute_Node_Forces(n);
    const double y = na.Y_at_Node(n);
    double p = -na.Es_at_Node(n) * (y - (soil_movement ? SoilProfile.YSoil_at_Node(n) : 0.0));
    if (std::isnan(p) && y == 0) p = 0;  // a node that does not move has no reaction
    if (!at_node(n, p)) return false;
    if (n == 1) ForceBalanceState.V_Head = NodeResults.rd_Node_Shear;
    if (n == 2) ForceBalanceState.Mb = NodeResults.rd_Node_Moment;
    if (n >= 3) Verify_Force_Balance(n, worst);
  }
  if (last >= 3) Verify_Force_Balance(last + 1, worst);
  return true;
}

}  // namespace

const char* First_Value_Not_Finite(int& node) {
  const auto& na = NodeArrays;
  const auto& res = NodeResults;
  const auto& ps = PileAnalysisState;
  const int last = ps.i_Number_of_Nodes;
  // Every value below is a sum of a few products of the deflections with the
  // stiffnesses, the soil moduli, the thrust and powers of 1/h, times section
  // and length factors far inside 1E+100. Where a bound of those products
  // (sums of magnitudes, which carry a value that is not a number through)
  // lies below 1E+200 no value can overflow, and the values are not formed.
  // The screen only spares the walk, which finds nothing where every value
  // is finite: any screen below 1E+208 ends every answer alike, and no deck
  // shows it halved or doubled.
  const double* yk = &na.Y_at_Node(1);
  const double* eik = &na.EI_at_Node(1);
  const double* esk = &na.Es_at_Node(1);
  double y_sum = std::fabs(ps.Y_Ghost0) + std::fabs(ps.Y_GhostM1);
  double ei_sum = std::fabs(HingeSet.EI_Ghost0), es_sum = 0;
  for (int k = 0; k <= last; ++k) {
    y_sum += std::fabs(yk[k]);
    ei_sum += std::fabs(eik[k]);
    es_sum += std::fabs(esk[k]);
  }
  const double h = ps.IncrementLength, q = std::fabs(ps.AxialLoad);
  const double per_h = 1 / std::min(h, 1.0);
  const double scale = y_sum * (16 * ei_sum * per_h * per_h * per_h + q * per_h + es_sum + 1) +
                       q * std::fabs(ps.BC_TopS);
  if (scale <= 1e200) return nullptr;
  Imbalance worst;
  const char* name = nullptr;
  auto check = [&](double v, const char* what, int n) {
    if (name == nullptr && !std::isfinite(v)) name = what, node = n;
  };
  auto node_values = [&](int n) {
    check(na.Y_at_Node(n), "Deflection", n);
    check(na.EI_at_Node(n), "Bending stiffness", n);
    check(na.Es_at_Node(n), "Soil modulus", n);
    return name == nullptr;
  };
  const bool reached_tip = Walk_Node_Results(worst, node_values, [&](int n, double p) {
    check(res.rd_Node_Moment, "Bending moment", n);
    check(res.rd_Node_Shear, "Shear force", n);
    check(res.rd_Node_Slope, "Slope", n);
    check(res.rd_Node_Combined_Stress, "Total stress", n);
    check(p, "Soil reaction", n);
    if (n == 1) check(res.rd_Head_Slope, "Slope", n);
    return name == nullptr;
  });
  if (reached_tip && last >= 3) {
    check(worst.moment, "Moment imbalance", worst.moment_node);
    check(worst.force, "Force imbalance", worst.force_node);
  }
  return name;
}

void Compute_Load_Case_Results(int& load_case, bool converged) {
  const int c = load_case;
  auto& ps = PileAnalysisState;
  auto& na = NodeArrays;
  auto& res = NodeResults;
  auto& at = CaseNodeResults;
  auto& kept = LoadCaseResults;
  auto& head = CaseHeadResults;
  const int last = ps.i_Number_of_Nodes;
  if (c < 1 || c > kMaxLoadCaseInput) {
    Input_Error_Bad_Value("LOADING", "load case number", std::to_string(c));
    return;
  }
  // Per-node and per-section results are kept for the load cases of the input.
  const bool keep = c <= kMaxResultCases;

  head.b_Case_Solved(c) = converged;
  if (c == 1) kept.rd_Max_Deflection_Envelope.Fill(0.0);
  if (!converged) return;

  res.rd_Max_Moment = 0;
  res.rd_Max_Shear = 0;
  res.rd_Max_Combined_Stress = 0;
  res.rd_X_Max_Moment = 0;
  res.rd_X_Max_Shear = 0;
  ps.rd_Max_Moment_Imbalance = 0;
  ps.rd_Max_Force_Imbalance = 0;
  at.i_Node_Moment_Imbalance = 0;
  at.i_Node_Force_Imbalance = 0;
  if (keep) {
    // The per-section maxima of this case and their nodes start together from zero.
    for (int s = 1; s <= kMaxSections; ++s) {
      kept.rd_Max_Moment_Sect(s, c) = 0;
      kept.rd_Max_Shear_Sect(s, c) = 0;
      kept.i_Node_Max_Moment_Sect(s, c) = 0;
      kept.i_Node_Max_Shear_Sect(s, c) = 0;
    }
  }

  Imbalance worst;
  RunState.i_Verify_Node_1 = 3;
  RunState.i_Verify_Node_2 = last + 1;
  Walk_Node_Results(worst, [](int) { return true; }, [&](int n, double p) {
    const double m = res.rd_Node_Moment, v = res.rd_Node_Shear, s = res.rd_Node_Slope;
    const double x = na.X_at_Node(n), y = na.Y_at_Node(n);
    if (std::fabs(m) > std::fabs(res.rd_Max_Moment)) {
      res.rd_Max_Moment = m;
      res.rd_X_Max_Moment = x;
    }
    if (std::fabs(v) > std::fabs(res.rd_Max_Shear)) {
      res.rd_Max_Shear = v;
      res.rd_X_Max_Shear = x;
    }
    const int sect = SectionNodeMap.i_Section_of_Node(n);
    if (keep && sect >= 1 && sect <= kMaxSections) {
      if (std::fabs(m) > std::fabs(kept.rd_Max_Moment_Sect(sect, c))) {
        kept.rd_Max_Moment_Sect(sect, c) = m;
        kept.i_Node_Max_Moment_Sect(sect, c) = n;
      }
      if (std::fabs(v) > std::fabs(kept.rd_Max_Shear_Sect(sect, c))) {
        kept.rd_Max_Shear_Sect(sect, c) = v;
        kept.i_Node_Max_Shear_Sect(sect, c) = n;
      }
    }
    res.rd_Node_Soil_Reaction = p;
    at.Moment_at_Node(n) = m;
    at.Shear_at_Node(n) = v;
    at.Slope_at_Node(n) = s;
    at.Stress_at_Node(n) = res.rd_Node_Combined_Stress;
    at.SoilReaction_at_Node(n) = p;
    if (keep && n <= kNodeResultSlots) {
      kept.rd_Case_Deflection(n, c) = y;
      kept.rd_Case_Moment(n, c) = m;
      kept.rd_Case_Shear(n, c) = v;
      kept.rd_Case_Soil_Reaction(n, c) = p;
      kept.rd_Case_EI(n, c) = na.EI_at_Node(n);
    }
    kept.rd_Max_Deflection_Envelope(n) = std::max(kept.rd_Max_Deflection_Envelope(n), std::fabs(y));
    if (n == 1) {
      head.TopV_Case(c) = v;
      head.SHead_Case(c) = res.rd_Head_Slope;
      head.VHead_Case(c) = v;
      head.MHead_Case(c) = m;
      head.YHead_Case(c) = y;
    }
    return true;
  });
  if (last >= 3) {
    ps.rd_Max_Moment_Imbalance = worst.moment;
    ps.rd_Max_Force_Imbalance = worst.force;
    at.i_Node_Moment_Imbalance = worst.moment_node;
    at.i_Node_Force_Imbalance = worst.force_node;
  }

  head.TopY_Case(c) = na.Y_at_Node(1);
  head.TopRotation_Case(c) = head.SHead_Case(c);
  head.Mmax_Case(c) = res.rd_Max_Moment;
  head.Vmax_Case(c) = res.rd_Max_Shear;
  head.XMmax_Case(c) = res.rd_X_Max_Moment;
  head.XVmax_Case(c) = res.rd_X_Max_Shear;
}

}  // namespace tavro
