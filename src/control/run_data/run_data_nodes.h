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
  // A trial solution (the settling of hinges) reports a vanishing divisor
  // only here, and writes nothing.
  bool b_Trial = false;
  bool b_Trial_Failed = false;
  // A trial that changes only the stiffnesses of nodes above row R (> 0)
  // keeps the coefficients of the rows below R from the solve before it and
  // finds the deflections of nodes 1 ... R only. 0: a whole solve.
  int i_Trial_Rows = 0;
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

// What the stiffness update keeps from one iteration to the next at each
// yielded node of an elastic-plastic section, for the stretched step of its
// stiffness: the logarithm of the stiffness of the last solution and the
// distance, in logarithms, from it to the stiffness that carries the capacity.
struct HingeIteration_t {
  Array1<double, kNodeSlots> LogEI_at_Node;
  Array1<double, kNodeSlots> Residual_at_Node;
  Array1<bool, kNodeSlots> b_Kept_at_Node;  // yielded, with a curvature, at the last update
  // The solution the settling of the hinges starts each trial solution from,
  // restored when it is done.
  Array1<double, kNodeSlots> SavedY_at_Node;
  SideResPairSigns_t SavedSideResSigns;
};

// A yielded node of an elastic-plastic section whose stiffness the settling of
// the hinges solves for: its capacity and its elastic stiffness, solver units,
// and the node whose stiffness it bends with.
struct YieldedHinge {
  int i_Node = 0;
  double Capacity = 0;
  double Elastic_EI = 0;
  int i_EI_Node = 0;  // the node whose stiffness it bends with (node 2: the head); 0: its own
};
inline constexpr int kMaxSettledHinges = 16;  // more yielded nodes keep the stretched step alone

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
TAVRO_RUN_RECORD(SideResPairSigns_t, SideResPairSigns)
TAVRO_RUN_RECORD(HingeIteration_t, HingeIteration)
TAVRO_RUN_RECORD(LoadCaseState_t, LoadCaseState)
TAVRO_RUN_RECORD(LRFDTables_t, LRFDTables)

}  // namespace tavro
