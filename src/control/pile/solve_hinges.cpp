// Hinges of elastic-plastic (type 12) sections solved in the difference
// equations. Within each pass, with the soil moduli of that pass, a plastic
// node carries its capacity exactly: its moment enters the equations as the
// known +/-Mc (Solve_Pile_Deflections leaves its stiffness out of the matrix
// and moves the moment to the load side). The plastic set is found by an
// active set: after each solve, a plastic node whose curvature no longer lies
// past its yield curvature in its sign leaves the set, else an elastic node
// whose elastic moment exceeds its capacity joins it; one node at a time,
// the largest violation first, drops before additions. Under a thrust such
// changes can come back to a set: a local step then tries the sets one or two
// changes away near the cycle. A pass that ends unsettled on the set it
// started from (a standstill) searches once more from the empty set. The set
// carries over to the next pass, so the iteration is left with the soil alone.
#include <cmath>
#include <utility>

#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"

namespace tavro {

namespace {

// A pass that has not settled its plastic set after this many solves, one
// change at a time, keeps the best solution it saw and is unsettled.
constexpr int kMaxSolvesPerPass = kMaxHingeSolvesPerPass;
// Nodes of a cycle's zone tried by the local step: at most this many sets
// differing in one node and their pairs (10 + 45 solves).
constexpr int kMaxZoneNodes = 10;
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
  hs.b_Pass_Settled = true;
  hs.i_Standstill_Passes = hs.i_Standstill_Within = 0;
  hs.i_Unsettled_Node = 0;
  hs.Unsettled_Moment = 0;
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

namespace {

// The violations of the plastic set by the solution just made.
struct HingeViolations {
  int drop = 0;              // plastic node furthest short of its yield curvature
  int add = 0;               // elastic node furthest past its capacity
  signed char add_sign = 0;  // the sign of that node's moment
  double largest = 0;        // the largest violation of any node, relative to Mc
};

// A node whose membership of the plastic set the active set may change.
bool May_Change(int n, bool head_moment_given) {
  return HingeSet.b_Eligible_at_Node(n) && !(n == 1 && head_moment_given) &&
         NodeArrays.Mcap_at_Node(n) > 0;
}

// Elastic moment of node n in the last solution.
double Elastic_Moment(int n) {
  return HingeSet.EIElastic_at_Node(n) * Signed_Curvature(n);
}

// The violation of node n's law by the last solution, relative to Mc: how
// far a plastic node falls short of its yield curvature, or an elastic node's
// moment m passes its capacity.
double Violation(int n, double m) {
  const double mc = NodeArrays.Mcap_at_Node(n);
  const signed char sign = HingeSet.i_Plastic_Sign_at_Node(n);
  return sign != 0 ? 1 - sign * m / mc : std::fabs(m) / mc - 1;
}

// A plastic node whose curvature no longer lies past its yield curvature in
// its sign violates the set, as does an elastic node whose elastic moment
// exceeds its capacity; both beyond a margin of kYieldMargin of Mc. Each
// violator is stamped with the set it violated (`set`, the pass's change count).
HingeViolations Find_Violations(int n1, bool head_moment_given, int set) {
  HingeSet_t& hs = HingeSet;
  HingeViolations v;
  double worst_drop = kYieldMargin, worst_add = kYieldMargin;
  for (int n = 1; n < n1; ++n) {
    if (!May_Change(n, head_moment_given)) continue;
    const double m = Elastic_Moment(n);
    const signed char sign = hs.i_Plastic_Sign_at_Node(n);
    const double e = Violation(n, m);
    if (e > kYieldMargin || std::isnan(e)) hs.i_Violated_at_Set(n) = set;
    if (e > v.largest || std::isnan(e)) v.largest = std::isnan(e) ? HUGE_VAL : e;
    if (sign != 0) {
      if (e > worst_drop) worst_drop = e, v.drop = n;
    } else if (e > worst_add) {
      worst_add = e, v.add = n, v.add_sign = m > 0 ? 1 : -1;
    }
  }
  return v;
}

void Set_Sign(int n, signed char sign) {
  HingeSet_t& hs = HingeSet;
  hs.i_Plastic_Nodes += (sign != 0) - (hs.i_Plastic_Sign_at_Node(n) != 0);
  hs.i_Plastic_Sign_at_Node(n) = sign;
}

// The earliest set of the pass, from its change i_First_Move - 1 on, that is
// the current one; -1 if none is. Walks the changes back, keeping the sign
// each node had before them and the number of nodes where that differs from
// its sign now.
int Earlier_Same_Set() {
  HingeSet_t& hs = HingeSet;
  const int stamp = ++hs.i_Walk;
  int differ = 0, same = -1;
  for (int j = hs.i_Moves; j >= hs.i_First_Move; --j) {
    const int n = hs.i_Move_Node(j);
    const signed char now = hs.i_Plastic_Sign_at_Node(n);
    if (hs.i_Walk_Stamp(n) == stamp) differ -= hs.i_Sign_Before(n) != now;
    hs.i_Walk_Stamp(n) = stamp;
    hs.i_Sign_Before(n) = hs.i_Move_Prev_Sign(j);
    differ += hs.i_Sign_Before(n) != now;
    if (differ == 0) same = j - 1;  // the set before change j
  }
  return same;
}

// The zone of a cycle that came back to the set of change count `since`: the
// nodes changed since then and the nodes that violated a set since then, each
// with its neighbours, in the order of the nodes, at most kMaxZoneNodes of
// them (those of the cycle itself first).
int Cycle_Zone(int n1, bool head_moment_given, int since, int (&zone)[kMaxZoneNodes]) {
  HingeSet_t& hs = HingeSet;
  const int stamp = ++hs.i_Walk;
  auto in_cycle = [&](int n) { return n >= 1 && n < n1 && hs.i_Walk_Stamp(n) == stamp; };
  for (int j = since + 1; j <= hs.i_Moves; ++j) hs.i_Walk_Stamp(hs.i_Move_Node(j)) = stamp;
  for (int n = 1; n < n1; ++n) {
    if (hs.i_Violated_at_Set(n) >= since) hs.i_Walk_Stamp(n) = stamp;
  }
  int count = 0;
  auto take = [&](int n) {
    if (count >= kMaxZoneNodes || !May_Change(n, head_moment_given)) return;
    for (int k = 0; k < count; ++k) {
      if (zone[k] == n) return;
    }
    zone[count++] = n;
  };
  for (int n = 1; n < n1; ++n) {
    if (in_cycle(n)) take(n);
  }
  for (int n = 1; n < n1; ++n) {
    if (in_cycle(n - 1) || in_cycle(n + 1)) take(n);
  }
  // The order of the nodes, so the first set that settles is the same
  // whatever order the nodes were found in.
  for (int a = 1; a < count; ++a) {
    for (int b = a; b > 0 && zone[b - 1] > zone[b]; --b) std::swap(zone[b - 1], zone[b]);
  }
  return count;
}

// Whether node n, with the sign it has in the set, sits next to a plastic
// node of the other sign: a segment bent both ways at capacity over one
// increment is no hinge.
bool Opposite_Neighbour(int n, int n1) {
  const HingeSet_t& hs = HingeSet;
  const signed char s = hs.i_Plastic_Sign_at_Node(n);
  if (s == 0) return false;
  for (int k : {n - 1, n + 1}) {
    if (k >= 1 && k < n1 && hs.i_Plastic_Sign_at_Node(k) == -s) return true;
  }
  return false;
}

void Keep_If_Best(int n1, double largest) {
  HingeSet_t& hs = HingeSet;
  if (!(largest < hs.Best_Violation)) return;
  hs.Best_Violation = largest;
  for (int n = 1; n < n1; ++n) hs.i_Best_Sign_at_Node(n) = hs.i_Plastic_Sign_at_Node(n);
}

// The search of a pass from the plastic set it holds, one change a solve: a
// set that comes back is a cycle, which no rule of one change a solve
// leaves, so the local step then tries the sets one or two changes away
// within the cycle's zone. A search that does not settle ends on the set of
// its least largest violation. False when a solve fails.
bool Search_Plastic_Set(int iteration, int n1, bool head_moment_given) {
  HingeSet_t& hs = HingeSet;
  const PileAnalysisState_t& st = PileAnalysisState;
  const NodeArrays_t& na = NodeArrays;
  auto solve = [&](bool restore) {
    if (restore) Restore_Pass_Start(n1);
    Solve_Pile_Deflections(iteration);
    return !Failed() && std::isfinite(na.Y_at_Node(1)) && std::isfinite(st.dYmax);
  };
  hs.b_Pass_Settled = true;
  for (int n = 1; n < n1; ++n) hs.i_Best_Sign_at_Node(n) = hs.i_Plastic_Sign_at_Node(n);
  hs.i_Moves = 0;
  hs.i_First_Move = 1;
  hs.i_Violated_at_Set.Fill(-1);
  hs.Best_Violation = HUGE_VAL;
  int cycle_since = -1;
  for (int count = 1;; ++count) {
    if (!solve(true)) return false;
    if (count >= kMaxSolvesPerPass) {
      if (hs.b_Active) hs.b_Pass_Settled = false;
      break;
    }
    if (Change_Jump_Nodes(n1)) {
      hs.i_First_Move = hs.i_Moves + 1;  // the soil changed: earlier sets are other problems
      continue;
    }
    if (!hs.b_Active) break;
    const HingeViolations v = Find_Violations(n1, head_moment_given, hs.i_Moves);
    Keep_If_Best(n1, v.largest);
    const int n = v.drop != 0 ? v.drop : v.add;
    if (n == 0) break;
    hs.i_Move_Node(++hs.i_Moves) = n;
    hs.i_Move_Prev_Sign(hs.i_Moves) = hs.i_Plastic_Sign_at_Node(n);
    Set_Sign(n, v.drop != 0 ? 0 : v.add_sign);
    cycle_since = Earlier_Same_Set();
    if (cycle_since >= 0) break;
  }
  if (cycle_since >= 0) {
    // The set that came back, solved again: the joining nodes take the signs
    // of its moments.
    if (!solve(true)) return false;
    int zone[kMaxZoneNodes];
    const int nz = Cycle_Zone(n1, head_moment_given, cycle_since, zone);
    signed char join[kMaxZoneNodes];
    for (int k = 0; k < nz; ++k) join[k] = Elastic_Moment(zone[k]) > 0 ? 1 : -1;
    bool settled = false;
    // Sets differing in one zone node (b == a), then in two.
    for (int pair = 0; pair <= 1 && !settled; ++pair) {
      for (int a = 0; a < nz && !settled; ++a) {
        for (int b = pair ? a + 1 : a; b < (pair ? nz : a + 1) && !settled; ++b) {
          const int za = zone[a], zb = zone[b];
          const signed char sa = hs.i_Plastic_Sign_at_Node(za), sb = hs.i_Plastic_Sign_at_Node(zb);
          Set_Sign(za, sa != 0 ? 0 : join[a]);
          if (pair) Set_Sign(zb, sb != 0 ? 0 : join[b]);
          if (!Opposite_Neighbour(za, n1) && !(pair && Opposite_Neighbour(zb, n1))) {
            if (!solve(true)) return false;
            const HingeViolations v = Find_Violations(n1, head_moment_given, hs.i_Moves);
            Keep_If_Best(n1, v.largest);
            settled = v.drop == 0 && v.add == 0;
          }
          if (!settled) {
            if (pair) Set_Sign(zb, sb);
            Set_Sign(za, sa);
          }
        }
      }
    }
    hs.b_Pass_Settled = settled;
  }
  if (!hs.b_Pass_Settled) {
    for (int n = 1; n < n1; ++n) Set_Sign(n, hs.i_Best_Sign_at_Node(n));
    if (!solve(true)) return false;
  }
  return true;
}

// Whether two plastic sets (signs of the nodes above the tip) are the same.
using PlasticSet = Array1<signed char, kNodeSlots>;
bool Same_Set(const PlasticSet& a, const PlasticSet& b, int n1) {
  for (int n = 1; n < n1; ++n) {
    if (a(n) != b(n)) return false;
  }
  return true;
}

// The node of the largest violation of the set in the last solution, for
// the message of a case whose set does not settle.
void Record_Worst_Violation(int n1, bool head_moment_given) {
  HingeSet_t& hs = HingeSet;
  double worst = -HUGE_VAL;
  for (int n = 1; n < n1; ++n) {
    if (!May_Change(n, head_moment_given)) continue;
    const double m = Elastic_Moment(n);
    const double e = Violation(n, m);
    if (e > worst) worst = e, hs.i_Unsettled_Node = n, hs.Unsettled_Moment = m;
  }
}

// Rule 2, a standstill: the pass ended unsettled on the set it started
// from. One more search starts from the empty set, kept when it settles (the
// set may stand far from the solution's). Else the pass ends on the start
// set, or at a first standstill on the set its first change went to:
// standing on the start set again would give the soil the same solution,
// where the other set of the cycle lets it move on (a trial can cross to its
// solution only that way). False when a solve fails.
bool Search_From_Empty_Set(int iteration, int n1, bool head_moment_given) {
  HingeSet_t& hs = HingeSet;
  // The set the search's first change went to, for a first standstill that
  // the second search does not settle either.
  const bool first_stand = hs.i_Standstill_Passes == 0 && hs.i_First_Move == 1 && hs.i_Moves >= 1;
  const int step_node = first_stand ? hs.i_Move_Node(1) : 0;
  const signed char step_sign = step_node == 0 || hs.i_Plastic_Sign_at_Node(step_node) != 0
                                    ? 0
                                    : (Elastic_Moment(step_node) > 0 ? 1 : -1);
  for (int n = 1; n < n1; ++n) Set_Sign(n, 0);
  if (!Search_Plastic_Set(iteration, n1, head_moment_given)) return false;
  if (hs.b_Pass_Settled) return true;
  for (int n = 1; n < n1; ++n) Set_Sign(n, hs.i_Start_Sign_at_Node(n));
  if (step_node != 0) Set_Sign(step_node, step_sign);
  Restore_Pass_Start(n1);
  Solve_Pile_Deflections(iteration);
  return !Failed();
}

// Rule 6, the count of a plastic set that does not settle (the case solver
// ends the case on it): standing passes are counted from the last settled
// pass, and so is every unsettled pass that ends on the set the last
// standstill stood on, also after passes through other unsettled sets: a
// collapse can go round a cycle of unsettled sets, standing on one or
// several of them. Standing passes within the tolerance are counted in a row.
void Count_Standstill(bool standing, int n1, bool head_moment_given) {
  HingeSet_t& hs = HingeSet;
  if (hs.b_Pass_Settled) {
    hs.i_Standstill_Passes = hs.i_Standstill_Within = 0;
    return;
  }
  const PlasticSet& set = standing ? hs.i_Start_Sign_at_Node : hs.i_Plastic_Sign_at_Node;
  const bool on_stand = hs.i_Standstill_Passes > 0 && Same_Set(hs.i_Stand_Sign_at_Node, set, n1);
  if (standing) {
    if (!on_stand) {
      hs.i_Standstill_Within = 0;
      for (int n = 1; n < n1; ++n) hs.i_Stand_Sign_at_Node(n) = hs.i_Start_Sign_at_Node(n);
    }
    ++hs.i_Standstill_Passes;
    const bool within = PileAnalysisState.dYmax <= RunOptions.rd_ConvergenceTolerance;
    hs.i_Standstill_Within = within ? hs.i_Standstill_Within + 1 : 0;
    Record_Worst_Violation(n1, head_moment_given);
  } else if (on_stand) {
    ++hs.i_Standstill_Passes;
    hs.i_Standstill_Within = 0;
    Record_Worst_Violation(n1, head_moment_given);
  } else {
    hs.i_Standstill_Within = 0;
  }
}

}  // namespace

void Solve_Pile_With_Hinges(int iteration) {
  HingeSet_t& hs = HingeSet;
  SmallDeflectionJump_t& jump = SmallDeflectionJump;
  hs.b_Pass_Settled = true;
  if (!hs.b_Active && jump.i_Jump_Nodes == 0) {
    Solve_Pile_Deflections(iteration);
    return;
  }
  const PileAnalysisState_t& st = PileAnalysisState;
  const int n1 = st.i_Number_of_Nodes;
  // A head moment the case prescribes fixes the head's curvature.
  const bool head_moment_given = st.i_BC_Type == 1 || st.i_BC_Type == 4;
  Save_Pass_Start(n1);
  for (int n = 1; n < n1; ++n) hs.i_Start_Sign_at_Node(n) = hs.i_Plastic_Sign_at_Node(n);
  if (!Search_Plastic_Set(iteration, n1, head_moment_given)) return;
  if (!hs.b_Active) return;
  const bool standing =
      !hs.b_Pass_Settled && Same_Set(hs.i_Start_Sign_at_Node, hs.i_Plastic_Sign_at_Node, n1);
  if (standing && !Search_From_Empty_Set(iteration, n1, head_moment_given)) return;
  Count_Standstill(standing, n1, head_moment_given);
  Show_Plastic_Stiffnesses(n1);
}

void Show_Hinge_Stiffnesses() {
  if (HingeSet.b_Active) Show_Plastic_Stiffnesses(PileAnalysisState.i_Number_of_Nodes);
}

}  // namespace tavro
