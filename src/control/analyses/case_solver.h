// The case solver: one case of the pile under lateral load, from its
// definition to the converged state, shared by every analysis.
//
// A case is defined by its head condition and values, its thrust, the node
// load terms it carries and a few flags. Solve_Case sets the case up (nodes,
// initial stiffness, node loads, starting soil moduli, the first p-y pass),
// iterates solution, p-y pass and stiffness update until the deflections
// converge, and returns the outcome. The converged state is left in the run
// data (NodeArrays, PileAnalysisState, LoadCaseState). The solver writes
// nothing to the report: the caller writes the blocks of a case that ends
// without a solution from the outcome (unsolved_ends.h).
// It does write its progress (the iteration lines) to the runtime message
// file when the definition asks for it.
//
// The case iteration sits with the analyses rather than in control/pile/
// because it drives the p-y pass of soil/, which itself uses the pile room.
//
// An analysis that repeats the iteration for a special case (pile-head
// stiffness, pushover, buckling, deflection against length) starts from
// Prepare_Special_Case, so that no term of the last ordinary case acts on it:
//
//   CaseDefinition def = Prepare_Special_Case(1, shear, moment, thrust);
//   const CaseOutcome out = Solve_Case(def);
//   if (out.status == CaseStatus::kRunError) return;      // the run ends
//   if (out.status == CaseStatus::kSolved) { ...read NodeArrays... }
#pragma once

#include "control/run_data/run_data_types.h"

namespace tavro {

// Where the node load terms of a case come from.
inline constexpr int kNoProfile = -1;              // no such load on the case
inline constexpr double kLoadCasePileLength = -1;  // the pile length kept before the load cases

// When the p-y pass at the start deflections is made, before the first solution.
enum class StartPYPass {
  kAfterStartStiffness,  // after the head condition and the start stiffness (a load case)
  kBeforeHeadCondition,  // after the rock pre-pass, before the head condition
  kNone,                 // none: the first solution uses the start moduli
};

// The kinds of special case whose attempt with every pass refined the
// message file names (a load case writes its iteration lines instead).
enum class SpecialCaseName { kNone, kLengthTrial, kBucklingTrial, kPushoverStep, kStiffnessCase };

struct CaseDefinition {
  // Head condition: loading type 1 shear and moment, 2 shear and slope,
  // 3 shear and rotational stiffness, 4 deflection and moment, 5 deflection and slope.
  int i_BC_Type = 1;
  double Condition1 = 0;  // first head value (shear or deflection)
  double Condition2 = 0;  // second head value (moment, slope or rotational stiffness)
  double AxialLoad = 0;   // thrust on the pile head (force)
  // Node load terms.
  int i_DistLoad_Profile = kNoProfile;  // distributed load: 0 the common profile, c that of case c
  int i_SoilMove_Profile = kNoProfile;  // soil movement: 0 the common profile, c that of case c
  int i_LRFD_Combination = 0;           // > 0: factored distributed loads of this combination
  // An LRFD run: the LRFD nodal loads are computed (with their report block) and
  // no distributed-load profile applies; set with every LRFD combination.
  bool b_LRFD_Run = false;
  bool b_Side_Resistance = true;  // side-resistance couples computed on the case's grid, else 0
  double PileLength = kLoadCasePileLength;  // the pile length of the case's grid
  // Flags.
  int i_Announce_Load_Number = 0;  // > 0: "Computing lateral response ..." line for this number
  bool b_Write_Iteration_Lines = true;  // progress lines in the runtime message file
  // The warning counts start again with the case (the summary keeps the kinds
  // of earlier cases).
  bool b_Reset_Warning_Counts = true;
  bool b_Massive_Rock_Pre_Pass =
      true;  // massive rock in the rock pre-pass (vuggy limestone always)
  StartPYPass Start_PY_Pass = StartPYPass::kAfterStartStiffness;
  // The deflection limit ends an unconverged case from this iteration on and
  // a converged one at any iteration, unless the case prescribes its head
  // deflection (Head_Deflection_Prescribed), which is held to no limit.
  int i_First_Deflection_Limit_Iteration = 11;
  // A special case as the message file names it in the line of its attempt
  // with every pass refined, the name of its "Computing ..." line: case
  // number i_Case_Number of its analysis (the load case of a length trial),
  // trial i_Trial of it; kNone writes no such line.
  SpecialCaseName Name = SpecialCaseName::kNone;
  int i_Case_Number = 0;
  int i_Trial = 0;
};

// Loading types 4 and 5 prescribe the head deflection: the deflection limit,
// a bound on the deflection the loads produce, does not apply to the head.
inline bool Head_Deflection_Prescribed(int bc_type) {
  return bc_type == 4 || bc_type == 5;
}

enum class CaseStatus {
  kSolved,  // the deflections converged
  // The head deflection or the largest change is not finite, or a value the
  // accepted answer's results are printed from (runtime error 28).
  kNotANumber,
  kDeflectionLimit,  // the head deflection reached the deflection limit (runtime error 9)
  kNoConvergence,    // no solution within the iterations limit (runtime error 10)
  // The plastic set of the elastic-plastic nodes stands unsettled pass after
  // pass (runtime error 10, its own lines): no set of the pass holds.
  kPlasticSetUnsettled,
  // The only answer found bends past small slopes (runtime error 10, its own
  // lines): a kink of the hinged pile under thrust, outside the equations.
  kOutsideSmallSlopes,
  // The difference equations of the grid cannot be solved to the printed
  // digits (runtime error 10, its own lines; Measure_The_Pass).
  kDigitsLost,
  kRunError,  // an error of the set-up, the solution or a p-y pass ends the run
};

// One iteration line: head deflection, largest change, its node, change of the largest change.
struct IterationLine {
  int i_Iteration = 0;
  double Y_Head = 0, dYmax = 0, Delta_dYmax = 0;
  int i_Node_dYmax = 0;
};

inline constexpr int kKeptIterationLines = 5;  // the last iterations before the limit

struct CaseOutcome {
  CaseStatus status = CaseStatus::kRunError;
  int i_Error_Status = 0;  // RunState.ErrorStatus of a run-ending error, 0 otherwise
  int i_Iterations = 0;    // iterations run (the accepted one for a solved case)
  double dYmax = 0;        // largest change of nodal deflection in the last iteration
  double Delta_dYmax = 0;  // its change from the iteration before
  double Y_Head = 0;       // head deflection of the last solution
  // The iterations among the last five before the iterations limit, in order.
  Array1<IterationLine, kKeptIterationLines> LastIterations;
  int i_Last_Iterations = 0;  // how many of LastIterations are filled
  // kPlasticSetUnsettled: the node of the largest violation, its elastic
  // moment and its capacity; kOutsideSmallSlopes: the largest slope found,
  // and whether only the thrust held the pile (no thrust-free solution).
  int i_Node = 0;
  double Moment = 0, Capacity = 0, Slope = 0;
  bool b_Held_By_Thrust_Alone = false;
  // kNotANumber of an accepted answer: the value that is not finite and its
  // node (First_Value_Not_Finite); nullptr where the iteration's own figures are.
  const char* c_Not_Finite_Value = nullptr;
  int i_Not_Finite_Node = 0;
  // kNoConvergence: the rows of each of the last five passes lie past the
  // buckling load (Rows_Past_Critical_Load, judged before the soil and
  // stiffnesses move on).
  bool b_Rows_Past_Critical = false;
};

// Sets the case up and iterates it to its outcome. Needs the pile model of
// the run (sections, layers, options, LoadCaseState.PileLength0) and, for a
// soil-movement profile, its profile points. Resets RunState.ErrorStatus at
// the start, as every case starts without an error.
CaseOutcome Solve_Case(const CaseDefinition& def);

// Whether a solved case has a solution: solved, and its thrust below the
// critical load of its own stiffness state (Thrust_Past_Critical_Load),
// however well the iteration converged. A load case without one ends as
// runtime error 10 naming the thrust; a trial of a series (buckling,
// deflection against length) without one ends its series.
bool Trial_Solved(const CaseOutcome& out);

// Whether a solved trial (Trial_Solved) is recorded: its head deflection
// within the deflection limit (a prescribed one is held to none) and its
// last change strictly below the tolerance. The acceptance of the iteration
// takes a change equal to the tolerance as met, so such a trial is solved
// but not recorded, and the next trial follows (a computed head past the
// limit the acceptance has refused already).
bool Trial_Recordable(const CaseOutcome& out);

// A special case of the repeated analyses from a clean state, on the current
// pile length: the given head condition and thrust; the node load terms, the
// side-resistance couples and the soil movement of the nodes cleared; no
// distributed load; the common soil-movement profile only under
// UseSoilMovement ONE or ALL; under LRFD the LRFD nodal loads computed but
// no combination applied; the stiffness-change counter at 0. Its set-up
// makes the rock pre-pass of vuggy limestone only and no start p-y pass, its
// iteration writes no progress lines and it keeps the warning counts of the
// run. An analysis changes the fields it needs before solving it.
CaseDefinition Prepare_Special_Case(int bc_type, double condition1, double condition2,
                                    double axial_load);

// The definition of load case j of the input (or LRFD combination j).
CaseDefinition Load_Case_Definition(int j);

}  // namespace tavro
