// Run data of the pile response: the node-to-section map, the nodal load terms
// and the fixed working arrays of the finite-difference solution and of the
// load-case iteration.
#pragma once

#include "control/run_data/run_data_registry.h"
#include "control/run_data/run_data_types.h"

namespace tavro {

// Pile section of every node and the node range of every section.
struct SectionNodeMap_t {
  Array1<int, kNodeResultSlots> i_Section_of_Node;    // pile section of node n
  Array1<int, kMaxSections> i_First_Node_of_Section;  // first node of section s (0: none)
  Array1<int, kMaxSections> i_Last_Node_of_Section;   // last node of section s (0: none)
};

// Terms of the nodal load; Load_at_Node is composed from them in one place
// (Compose_Node_Loads), so no pass replaces one term by another.
struct NodeLoadTerms_t {
  Array1<double, kNodeSlots> SoilMoveLoad_at_Node;  // soil-movement load YSoil * Es (force/length)
  Array1<double, kNodeSlots> SideRes2_at_Node;      // unused side-resistance formulations,
  Array1<double, kNodeSlots> SideRes3_at_Node;      //   cleared with formulation 1
  Array1<double, kNodeSlots> SideRes4_at_Node;
  Array1<double, kNodeSlots> SideRes4S_at_Node;
};

// Working storage of the finite-difference solution, rewritten by every solve.
struct SolverWork_t {
  // Recursion coefficients: y(n) = A(n) + T(n) + B(n) y(n-1) - C(n) y(n-2); D(n) the divisor.
  Array1<double, kNodeSlots> A, T, B, C, D;
  Array2<double, 5, 5> HeadMatrix;  // head system (row i = equation i)
  Array1<double, 5> HeadRhs;        // its right-hand side
  Array1<double, 5> HeadSolution;   // its solution (kept from the previous solve on failure)
};

// The difference equations of the last solve as it read them, and the
// working storage of their measure and refinement (refine_pile_solution.cpp). Row k of
// node k reads, with kappa(j) = y(j-1) - 2 y(j) + y(j+1),
//   E(k-1) kappa(k-1) - 2 E(k) kappa(k) + E(k+1) kappa(k+1) + Q h^2 kappa(k) + S(k) y(k) = L(k)
// (node N without E(N+1), the tip its own row); a node held at its limit reads y(k) = L(k).
// The coefficients are those of the deck's values (the stiffnesses, springs,
// loads, thrust, h and the head's values as doubles) formed in twice double
// precision: each is its double as the solve's recursion reads it (hi) plus
// what that double's rounding left (lo), so the measure and refinement hold
// an answer to the equations themselves, not to their rounding.
// The system is stored by position as a band: unknowns y(-1) .. y(N+1) at
// columns 0 .. N+2, rows the two head rows then the rows of nodes 1 .. N+1;
// position r keeps columns r-2 .. r+6, the room that row exchanges need.
inline constexpr int kBandRows = kMaxNodes + 2;  // the head rows and the node rows
inline constexpr int kBandWidth = 9;             // 2 below the diagonal, 6 above
inline constexpr int kKrylovVectors = 9;         // the refinement's minimal-residual basis
struct PileRows_t {
  Array1<double, kNodeSlots, 0> E;     // E(k): the bending stiffness of node k in its rows (k = 0: the node above the head)
  // What E(k) leaves of the product of the deck's E and I, formed for the
  // band (Form_Band_Low_Parts) with the springs' k b and the head rows'
  // stiffnesses.
  Array1<double, kNodeSlots, 0> E_Lo;
  bool b_Band_Low_Parts_Formed = false;
  Array1<double, kNodeSlots> S, S_Lo;  // S(k) = Es(k) h^4 (force length^3)
  Array1<double, kNodeSlots> L, L_Lo;  // L(k): the load side of row k (W h^4), or the held deflection
  bool b_Low_Parts_Formed = false;     // the low parts are those of the last solve (Form_Row_Low_Parts)
  Array1<bool, kNodeSlots> b_Held;     // row k reads y(k) = L(k)
  double QH2 = 0, QH2_Lo = 0;          // Q h^2
  // The tip terms of the rows of nodes N and N+1.
  double Tip_Load_N = 0, Tip_Load_N_Lo = 0, Tip_Load_N1 = 0, Tip_Load_N1_Lo = 0;
  // The two head rows, row i: the coefficients of kappa(2), kappa(1), kappa(0),
  // y(2) - y(0) and y(1), and its right-hand side, as the deck gives them
  // (a row that reads a moment or a shear times h^2, not divided by E I).
  Array2<double, 2, 6> HeadRow, HeadRow_Lo;
  // The recursion of the last solve (SolverWork's A, B, C, D) solves these
  // rows: its factors correct an answer unless a divisor vanished.
  bool b_Recursion_Factors = false;
  // The residual of the answer measured by row (the head rows at 0 and 1,
  // node k at k + 1) and the corrections the recursion's factors give for it
  // and for what the first leaves, by column (y(j) at j + 1).
  Array1<double, kBandRows - 1, 0> Residual, Correction_1, Correction_2;
  // Band LU with row exchanges in twice double precision (hi + lo): the
  // factors by position, the row taken at each column, the right-hand side
  // and the solution of one solve.
  Array2<double, kBandRows - 1, kBandWidth - 1, 0, 0> Band, Band_Lo;
  Array1<int, kBandRows - 1, 0> i_Pivot_Row;
  Array1<double, kBandRows - 1, 0> Row_Scale;  // a power of 2 that brings each row's largest entry to [1, 2)
  Array1<double, kBandRows - 1, 0> Rhs, Rhs_Lo;
  // The largest term of each row in the last residual of a solution: what
  // the rounding of that residual in twice double precision is a share of.
  Array1<double, kBandRows - 1, 0> Row_Terms;
  // The basis of a correction the refinement solves by minimal residuals
  // where the band's factors alone correct too slowly, by column.
  Array2<double, kKrylovVectors - 1, kBandRows - 1, 0, 0> Krylov;
  // y(-1) .. y(N+1): the solution being refined, hi + lo.
  Array1<double, kNodeSlots, -1> Y_Solve, Y_Solve_Lo;
  // The node arrays and the nodes above the head hold the high parts of the
  // refined solution in Y_Solve (its low parts in Y_Solve_Lo): the moments
  // and shears are formed from it in twice double precision.
  bool b_Answer_Refined = false;
  bool b_Answer_Taken = false;  // the answer is the refinement's or the measure's corrected one
  Array1<double, kNodeSlots, 0> Kappa_Hi, Kappa_Lo;  // kappa(j) of the solution measured, hi + lo
  Array1<double, kNodeSlots> Y_Before;  // the deflections before the solve (y(1) .. y(N+1))
  double dYmax_Prev_Before = 0;       // the largest change of the solve before
  // The largest distance of the solve's answer from the answer its measure
  // found (the cheap measure's correction or the refined answer), 0 where
  // the pass was not measured to it.
  double Rounding = 0;
  bool b_Digits_Lost = false;         // the last solve of the whole band did not reach its digits
  // Where it did not: the largest correction over the nodes that the answer
  // still needs (length; HUGE_VAL where none could be formed), the largest
  // deflection, the node of that correction or of the column without a pivot,
  // and whether that pivot was 0 (else not a number).
  double Lost_Correction = 0;
  double Lost_Largest = 0;
  // The head deflection y(1) of the answer measured last, and that head with
  // the correction it still needs (0 where no answer was formed).
  double Lost_Head = 0, Lost_Head_Corrected = 0;
  int i_Lost_Node = 0;
  bool b_Lost_Zero_Pivot = false;
};

// Signs the side-resistance rule gave each node pair (nodes 2j, 2j+1) at the two
// previous iterations of the case, and whether the pair's couple was dropped:
// a pair whose sign returns to that of two iterations before, after a
// reversal, carries no couple for the rest of the case. Cleared at
// iteration 1 of every case.
struct SideResPairHistory {
  signed char s_prev1 = 0;  // sign at the previous iteration
  signed char s_prev2 = 0;  // sign two iterations before
  bool b_Dropped = false;   // no couple from the reversal on
};
inline constexpr int kMaxSideResPairs = kMaxNodes / 2;
struct SideResPairSigns_t {
  Array1<SideResPairHistory, kMaxSideResPairs> Pair;
};

// The hinges of elastic-plastic (type 12) sections, solved in the difference
// equations: a plastic node carries its capacity as a known moment (its
// stiffness left out of the matrix, the moment moved to the load side), and
// the plastic set is found within each pass by changing one node at a time.
// A pass solves its plastic set at most this many times one change at a time,
// before the local step out of a cycle.
inline constexpr int kMaxHingeSolvesPerPass = 100;
struct HingeSet_t {
  bool b_Active = false;         // the case's pile has nodes of elastic-plastic sections
  bool b_Own_Node2_Law = false;  // node 1 or 2 is such a node: node 2 keeps its own moment law
  int i_Plastic_Nodes = 0;       // nodes in the plastic set
  Array1<signed char, kNodeSlots> i_Plastic_Sign_at_Node;  // 0 elastic, +1/-1 carries +/-Mc
  Array1<bool, kNodeSlots> b_Eligible_at_Node;  // may join the plastic set (type 12, not the tip)
  Array1<double, kNodeSlots> EIElastic_at_Node;  // elastic E I of such a node
  double EI_Ghost0 = 0;  // stiffness of the node above the head in the last solve
  // The solution a pass starts from, restored before each solve of the pass,
  // so every solve measures its change against the last pass.
  Array1<double, kNodeSlots> SavedY_at_Node;
  double Saved_Ghost0 = 0, Saved_GhostM1 = 0, Saved_dYmax_Prev = 0;
  SideResPairSigns_t SavedSideResSigns;
  // The last pass ended on a plastic set that no node violates; a pass that
  // did not (its bound reached, or a cycle the local step could not leave)
  // never counts towards convergence.
  bool b_Pass_Settled = true;
  // The iteration stands still on a set that does not settle: a pass ended
  // unsettled on the set it started from (the last such set is
  // i_Stand_Sign_at_Node). Since the last settled pass: the passes that
  // stood still and the unsettled passes that ended on the last stand set,
  // and those in a row that stood on one set with their change within the
  // tolerance.
  int i_Standstill_Passes = 0;
  int i_Standstill_Within = 0;
  Array1<signed char, kNodeSlots> i_Stand_Sign_at_Node;
  // The node of the largest violation of the last such pass and its elastic
  // moment (for the message of the case's end).
  int i_Unsettled_Node = 0;
  double Unsettled_Moment = 0;
  Array1<signed char, kNodeSlots> i_Start_Sign_at_Node;  // the set the pass started from
  // The changes of the pass's plastic set, one a solve, so a set that comes
  // back is seen: change j took node i_Move_Node(j) from i_Move_Prev_Sign(j).
  int i_Moves = 0;
  int i_First_Move = 1;  // first change a repeat is looked for from (after the soil's last)
  Array1<int, kMaxHingeSolvesPerPass> i_Move_Node;
  Array1<signed char, kMaxHingeSolvesPerPass> i_Move_Prev_Sign;
  // Scratch of the repeat search: the sign a node had before the changes
  // walked back over, valid where i_Walk_Stamp is the search's own stamp.
  Array1<signed char, kNodeSlots> i_Sign_Before;
  Array1<int, kNodeSlots> i_Walk_Stamp;
  int i_Walk = 0;
  // The last set of the pass (its change count) that the node violated.
  Array1<int, kNodeSlots> i_Violated_at_Set;
  Array1<signed char, kNodeSlots> i_Best_Sign_at_Node;  // set of the pass's least largest violation
  double Best_Violation = 0;                            // that violation (relative to Mc)
};

// Soft clay's small-deflection limit y* = 1e-5 y50: below it the curve is
// E_lim y, a third of the curve's resistance at y*, so at y* the resistance
// may lie anywhere between the two branches. The soil records each node's
// limit at every pass, and its side and two branch moduli only for a node
// found in a cycle; a node the iteration finds flipping across the limit in
// a cycle that repeats is held at the limit, its resistance read back from
// its row, until that resistance leaves the interval between the branches.
inline constexpr int kMaxJumpPeriod = 24;  // longest cycle of the iteration looked for
// A cycle at the limit: the solutions of two whole periods in a row each
// repeat the one a period before, and the changes of the last period are at
// least kJumpFall of those of the period before.
inline constexpr double kJumpFall = 0.999;
struct SmallDeflectionJump_t {
  // The node's deflection at the limit (length), 0 where its curve has none.
  Array1<double, kNodeSlots> Limit_Y_at_Node;
  // Nodes found in a cycle; from then on each pass keeps each of them on the
  // branch its deflection lies on, or at the limit. For them only the pass
  // records the side and the two branches.
  Array1<bool, kNodeSlots> b_Jump_at_Node;
  Array1<bool, kNodeSlots> b_Below_at_Node;    // the last pass found it below the limit
  Array1<double, kNodeSlots> Es_Low_at_Node;   // secant modulus of the lower branch there
  Array1<double, kNodeSlots> Es_High_at_Node;  // that of the curve at the limit
  int i_Jump_Nodes = 0;
  Array1<bool, kNodeSlots> b_Held_at_Node;       // held at the limit in the solution
  Array1<double, kNodeSlots> Y_Held_at_Node;     // its deflection there (signed)
  int i_Held_Nodes = 0;
  // The last solutions of the case, a ring of kMaxJumpPeriod + 1.
  Array2<double, kMaxJumpPeriod + 1, kNodeSlots> Y_History;  // (solution, node)
  int i_Solutions = 0;  // solutions recorded in the case
  // For each period, how many solutions in a row up to the last one repeat
  // the one that period before.
  Array1<int, kMaxJumpPeriod, 2> i_Repeats_at_Period;
  // The second attempt of a case that reached its iterations limit: the
  // first repeat of any period is a cycle.
  bool b_First_Repeat = false;
  // The largest changes of the last 2 kMaxJumpPeriod solutions, a ring.
  Array1<double, 2 * kMaxJumpPeriod> dYmax_History;
};

// State of the load case being iterated.
struct LoadCaseState_t {
  double PileLength0 = 0;         // L0: pile length kept before the load cases (length)
  int i_Iteration = 0;            // iteration number of the case
  int i_EI_Change_Counter = 0;    // k: stiffness-change counter of Damp_Nodal_EI
  int i_Thrust_Interval = 0;      // W: thrust interval of the case's axial load
  double Z_Axial_Table = 0;       // Z: axial load in table units (kips in US units)
  double Y1_Head = 0;             // pile-head deflection of the last solution (length)
  bool b_Case_Analysed = false;   // the case was set up and iterated
  bool b_Case_Converged = false;  // a solution was accepted
};

// What an entry of the LRFD thrust list holds (bits of i_LRFD_Thrust_Source):
// a combination's thrust, the pushover thrust, a buckling load.
inline constexpr int kLRFDThrustCombination = 1;
inline constexpr int kLRFDThrustPushover = 2;
inline constexpr int kLRFDThrustBuckling = 4;

// LRFD tables: the nodal load intensity per load type (rebuilt by
// Compute_LRFD_Distributed_Loads for every case) and what the LRFD part of the
// input echo computes (Prepare_LRFD_Loads): the factored pile-head loads of
// every combination and the sorted list of distinct axial thrusts (those of
// the combinations, with the pushover thrust and buckling loads merged in for
// their curves), and the combinations' own list.
struct LRFDTables_t {
  Array2<double, kNodeResultSlots, 13> LRFD_Nodal_Load;  // load type j at node n (force/length)
  Array1<double, kMaxResultCases> LRFD_Factored_H;  // head shear of combination i (lb or kN)
  Array1<double, kMaxResultCases> LRFD_Factored_M;  // head moment (in-lb or kN-m)
  Array1<double, kMaxResultCases> LRFD_Factored_P;  // axial load (lb or kN), after the batter
  Array1<double, kMaxThrusts> LRFD_Thrust_Sorted;   // distinct thrusts P/phiM, ascending (kips, kN)
  int i_Number_of_LRFD_Thrusts_All = 0;             // thrusts before duplicates were removed
  int i_Number_of_LRFD_Thrusts = 0;                 // distinct thrusts n
  Array1<int, kMaxResultCases> i_LRFD_Thrust_Index; // position of combination i's thrust
  Array1<int, kMaxThrusts> i_LRFD_Thrust_Source;    // what entry p holds (kLRFDThrust... bits)
  Array1<double, kMaxThrusts> LRFD_Combination_Thrust;  // the combinations' distinct thrusts
  int i_Number_of_LRFD_Combination_Thrusts = 0;          // how many (kips, kN), ascending
};

// Values at the nodes of the last solved case, computed by its results step
// and read by its report, and the largest imbalances of the output verification.
struct CaseNodeResults_t {
  Array1<double, kNodeSlots> Moment_at_Node;        // bending moment
  Array1<double, kNodeSlots> Shear_at_Node;         // shear force
  Array1<double, kNodeSlots> Slope_at_Node;         // slope as reported (radians)
  Array1<double, kNodeSlots> Stress_at_Node;        // combined axial and bending stress
  Array1<double, kNodeSlots> SoilReaction_at_Node;  // p = -Es (y - ysoil) (force/length)
  int i_Node_Moment_Imbalance = 0;                  // node of the largest moment imbalance
  int i_Node_Force_Imbalance = 0;                   // node of the largest force imbalance
};

TAVRO_RUN_RECORD(SectionNodeMap_t, SectionNodeMap)
TAVRO_RUN_RECORD(CaseNodeResults_t, CaseNodeResults)
TAVRO_RUN_RECORD(NodeLoadTerms_t, NodeLoadTerms)
TAVRO_RUN_RECORD(SolverWork_t, SolverWork)
TAVRO_RUN_RECORD(PileRows_t, PileRows)
TAVRO_RUN_RECORD(SideResPairSigns_t, SideResPairSigns)
TAVRO_RUN_RECORD(HingeSet_t, HingeSet)
TAVRO_RUN_RECORD(SmallDeflectionJump_t, SmallDeflectionJump)
TAVRO_RUN_RECORD(LoadCaseState_t, LoadCaseState)
TAVRO_RUN_RECORD(LRFDTables_t, LRFDTables)

}  // namespace tavro
