// Hinges of elastic-plastic (type 12) sections solved in the difference
// equations. Within each pass, with the soil moduli of that pass, a plastic
// node carries its capacity exactly: its moment enters the equations as the
// known +/-Mc (Solve_Pile_Deflections leaves its stiffness out of the matrix
// and moves the moment to the load side). The plastic set is found by an
// active set: after each solve, a plastic node whose curvature no longer lies
// past its yield curvature in its sign leaves the set, else an elastic node
// whose elastic moment exceeds its capacity joins it; one node at a time,
// the largest violation first, drops before additions. The set carries over
// to the next pass, so the iteration is left with the soil alone.
#include <cmath>

#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"

namespace tavro {

namespace {

// A pass that has not settled its plastic set after this many solves keeps
// its last solution; one change at a time needed at most 52 on random decks.
constexpr int kMaxSolvesPerPass = 100;
// Relative margin of the capacity tests, far below any tolerance of the
// iteration and far above the rounding of a curvature.
constexpr double kYieldMargin = 1e-9;

bool Elastic_Plastic_Node(int n) {
  const int s = SectionNodeMap.i_Section_of_Node(n);
  return s >= 1 && s <= kMaxSections && PileSection(s).SectionType == i_SectType_ElasticPlastic;
}

// Curvature of node n with its sign, as the solver's moments read it
// (M = E I (y(n-1) - 2 y(n) + y(n+1)) / h^2).
double Signed_Curvature(int n) {
  const PileAnalysisState_t& st = PileAnalysisState;
  const NodeArrays_t& na = NodeArrays;
  const double h2 = st.IncrementLength * st.IncrementLength;
  const double above = n == 1 ? st.Y_Ghost0 : na.Y_at_Node(n - 1);
  return (above - 2 * na.Y_at_Node(n) + na.Y_at_Node(n + 1)) / h2;
}

void Save_Pass_Start(int n1) {
  HingeSet_t& hs = HingeSet;
  const PileAnalysisState_t& st = PileAnalysisState;
  for (int k = 1; k <= n1 + 1; ++k) hs.SavedY_at_Node(k) = NodeArrays.Y_at_Node(k);
  hs.Saved_Ghost0 = st.Y_Ghost0;
  hs.Saved_GhostM1 = st.Y_GhostM1;
  hs.Saved_dYmax_Prev = st.dYmax_Prev;
  hs.SavedSideResSigns = SideResPairSigns;
}

void Restore_Pass_Start(int n1) {
  const HingeSet_t& hs = HingeSet;
  PileAnalysisState_t& st = PileAnalysisState;
  for (int k = 1; k <= n1 + 1; ++k) NodeArrays.Y_at_Node(k) = hs.SavedY_at_Node(k);
  st.Y_Ghost0 = hs.Saved_Ghost0;
  st.Y_GhostM1 = hs.Saved_GhostM1;
  st.dYmax_Prev = hs.Saved_dYmax_Prev;
  SideResPairSigns = hs.SavedSideResSigns;
}

// The stiffness each elastic-plastic node shows for the solution just made:
// Mc / |phi| at a plastic node, so its moment reads its capacity, E I at any
// other.
void Show_Plastic_Stiffnesses(int n1) {
  const HingeSet_t& hs = HingeSet;
  NodeArrays_t& na = NodeArrays;
  for (int n = 1; n < n1; ++n) {
    if (!hs.b_Eligible_at_Node(n)) continue;
    const double phi = std::fabs(Signed_Curvature(n));
    if (hs.i_Plastic_Sign_at_Node(n) != 0 && phi != 0.0) {
      na.EI_at_Node(n) = na.Mcap_at_Node(n) / phi;
    } else {
      na.EI_at_Node(n) = hs.EIElastic_at_Node(n);
    }
  }
}

// One change of the nodes found at soft clay's small-deflection limit, the
// largest violation first, let-goes before holds: a held node whose
// resistance, read back from its row, lies outside the interval between the
// curve's two branches there goes onto the branch it points to; a node on the
// lower branch past the limit, or on the curve short of it, is held at it.
// False when every such node keeps its place.
bool Change_Jump_Nodes(int n1) {
  SmallDeflectionJump_t& jump = SmallDeflectionJump;
  NodeArrays_t& na = NodeArrays;
  if (jump.i_Jump_Nodes == 0) return false;
  int release = 0, hold = 0;
  double worst_release = kYieldMargin, worst_hold = kYieldMargin;
  for (int n = 3; n <= n1; ++n) {
    if (!jump.b_Jump_at_Node(n)) continue;
    const double lo = jump.Es_Low_at_Node(n), hi = jump.Es_High_at_Node(n);
    if (jump.b_Held_at_Node(n)) {
      const double es = na.Es_at_Node(n);
      const double v = es < lo ? (lo - es) / lo : (es > hi ? (es - hi) / hi : 0.0);
      if (v > worst_release || std::isnan(v)) worst_release = v, release = n;
    } else {
      const double r = std::fabs(na.Y_at_Node(n)) / jump.Limit_Y_at_Node(n);
      const double v = jump.b_Below_at_Node(n) ? r - 1 : 1 - r;
      if (v > worst_hold) worst_hold = v, hold = n;
    }
  }
  if (release != 0) {
    jump.b_Held_at_Node(release) = false;
    --jump.i_Held_Nodes;
    const bool below = !(na.Es_at_Node(release) > jump.Es_Low_at_Node(release));
    jump.b_Below_at_Node(release) = below;
    na.Es_at_Node(release) = below ? jump.Es_Low_at_Node(release) : jump.Es_High_at_Node(release);
    return true;
  }
  if (hold != 0) {
    jump.b_Held_at_Node(hold) = true;
    ++jump.i_Held_Nodes;
    const double y_star = jump.Limit_Y_at_Node(hold);
    jump.Y_Held_at_Node(hold) = na.Y_at_Node(hold) < 0 ? -y_star : y_star;
    return true;
  }
  return false;
}

}  // namespace

void Start_Hinge_Set() {
  HingeSet_t& hs = HingeSet;
  const NodeArrays_t& na = NodeArrays;
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  hs.b_Active = false;
  hs.b_Own_Node2_Law = false;
  hs.i_Plastic_Nodes = 0;
  hs.EI_Ghost0 = 0;
  hs.i_Plastic_Sign_at_Node.Fill(0);
  hs.b_Eligible_at_Node.Fill(false);
  hs.EIElastic_at_Node.Fill(0.0);
  // The tip carries no moment and keeps its stiffness.
  for (int n = 1; n < n1 && n <= kMaxNodes; ++n) {
    if (!Elastic_Plastic_Node(n)) continue;
    hs.b_Eligible_at_Node(n) = true;
    hs.EIElastic_at_Node(n) = na.EIInitial_at_Node(n);
    hs.b_Active = true;
  }
  hs.b_Own_Node2_Law = hs.b_Active && (Elastic_Plastic_Node(1) || Elastic_Plastic_Node(2));
}

void Solve_Pile_With_Hinges(int iteration) {
  HingeSet_t& hs = HingeSet;
  SmallDeflectionJump_t& jump = SmallDeflectionJump;
  if (!hs.b_Active && jump.i_Jump_Nodes == 0) {
    Solve_Pile_Deflections(iteration);
    return;
  }
  const PileAnalysisState_t& st = PileAnalysisState;
  const NodeArrays_t& na = NodeArrays;
  const int n1 = st.i_Number_of_Nodes;
  // A head moment the case prescribes fixes the head's curvature.
  const bool head_moment_given = st.i_BC_Type == 1 || st.i_BC_Type == 4;
  Save_Pass_Start(n1);
  for (int solve = 1;; ++solve) {
    if (solve > 1) Restore_Pass_Start(n1);
    Solve_Pile_Deflections(iteration);
    if (Failed()) return;
    if (!std::isfinite(na.Y_at_Node(1)) || !std::isfinite(st.dYmax)) return;
    if (solve >= kMaxSolvesPerPass) break;
    if (Change_Jump_Nodes(n1)) continue;
    if (!hs.b_Active) break;
    int drop = 0, add = 0;
    double worst_drop = kYieldMargin, worst_add = kYieldMargin;
    signed char add_sign = 0;
    for (int n = 1; n < n1; ++n) {
      if (!hs.b_Eligible_at_Node(n) || (n == 1 && head_moment_given)) continue;
      const double mc = na.Mcap_at_Node(n);
      if (!(mc > 0)) continue;
      const double m = hs.EIElastic_at_Node(n) * Signed_Curvature(n);  // elastic moment
      const signed char sign = hs.i_Plastic_Sign_at_Node(n);
      if (sign != 0) {
        const double v = 1 - sign * m / mc;  // short of the yield curvature in its sign
        if (v > worst_drop) worst_drop = v, drop = n;
      } else {
        const double v = std::fabs(m) / mc - 1;  // past the capacity
        if (v > worst_add) worst_add = v, add = n, add_sign = m > 0 ? 1 : -1;
      }
    }
    if (drop != 0) {
      hs.i_Plastic_Sign_at_Node(drop) = 0;
      --hs.i_Plastic_Nodes;
    } else if (add != 0) {
      hs.i_Plastic_Sign_at_Node(add) = add_sign;
      ++hs.i_Plastic_Nodes;
    } else {
      break;
    }
  }
  if (hs.b_Active) Show_Plastic_Stiffnesses(n1);
}

}  // namespace tavro
