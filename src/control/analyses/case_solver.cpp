// The case solver: set-up of a case and the iteration of solution, p-y pass
// and stiffness update until the deflections converge, each rule of the
// iteration a function of its own (docs/ARCHITECTURE.md, "The iteration's
// rules"). The digits' tests of a pass and the repeated attempts are
// case_attempts.cpp's; the report of a case without a solution is
// unsolved_ends.cpp's.
#include "control/analyses/case_solver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "control/analyses/analyses.h"
#include "control/analyses/case_attempts.h"
#include "control/analyses/unsolved_ends.h"
#include "control/pile/pile.h"
#include "control/pile/solve_pile_fd.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "moment_curvature/moment_curvature.h"
#include "report_io/report_io.h"
#include "soil/soil.h"

namespace tavro::case_iteration {

namespace {

constexpr double kStartSoilModulus =
    50000.0;  // soil modulus of a node below ground before the first pass
// A plastic set standing unsettled ends the case after this many passes in a
// row within the tolerance, or this many whatever their change.
constexpr int kStandstillWithin = 3;
constexpr int kStandstillPasses = 10;

// The two values of a case and the head values of its loading type.
struct HeadValues {
  double PileAnalysisState_t::*condition1;
  double PileAnalysisState_t::*condition2;
};
constexpr HeadValues kHeadValues[] = {
    {&PileAnalysisState_t::BC_TopV, &PileAnalysisState_t::BC_TopM},  // 1 shear and moment
    {&PileAnalysisState_t::BC_TopV, &PileAnalysisState_t::BC_TopS},  // 2 shear and slope
    {&PileAnalysisState_t::BC_TopV,
     &PileAnalysisState_t::BC_TopR},  // 3 shear and rotational stiffness
    {&PileAnalysisState_t::BC_TopY, &PileAnalysisState_t::BC_TopM},  // 4 deflection and moment
    {&PileAnalysisState_t::BC_TopY, &PileAnalysisState_t::BC_TopS},  // 5 deflection and slope
};

// ---- Soft clay's small-deflection jump -------------------------------------

void Start_Small_Deflection_Jump() {
  SmallDeflectionJump_t& j = SmallDeflectionJump;
  j.Limit_Y_at_Node.Fill(0.0);
  j.b_Below_at_Node.Fill(false);
  j.b_Held_at_Node.Fill(false);
  j.i_Held_Nodes = 0;
  j.b_Jump_at_Node.Fill(false);
  j.i_Jump_Nodes = 0;
  j.i_Solutions = 0;
  j.i_Repeats_at_Period.Fill(0);
  j.b_First_Repeat = false;
  j.dYmax_History.Fill(0.0);
}

// The solution just made joins the ring of the last ones, copied as one row.
void Record_Solution() {
  SmallDeflectionJump_t& j = SmallDeflectionJump;
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  const int slot = j.i_Solutions % (kMaxJumpPeriod + 1) + 1;
  const double* y = &NodeArrays.Y_at_Node(1);
  std::copy(y, y + n1, &j.Y_History(slot, 1));
  j.dYmax_History(j.i_Solutions % (2 * kMaxJumpPeriod) + 1) = std::fabs(PileAnalysisState.dYmax);
  ++j.i_Solutions;
}

// Whether the changes of the last p solutions fell against those of the p
// before: a case settling by itself through a cycle of decaying changes meets
// repeats now and then, a cycle at the limit keeps its changes.
bool Changes_Fall(int p) {
  const SmallDeflectionJump_t& j = SmallDeflectionJump;
  const int i = j.i_Solutions;
  double now = 0, before = 0;
  for (int q = 0; q < p; ++q) {
    now += j.dYmax_History((i - 1 - q) % (2 * kMaxJumpPeriod) + 1);
    before += j.dYmax_History((i - 1 - p - q) % (2 * kMaxJumpPeriod) + 1);
  }
  return now < kJumpFall * before;
}

// Every solution that is not accepted is checked for a cycle, within the
// tolerance or not (an elastic-plastic case has one such solution in every
// period of its cycle). A cycle of period p (2 to kMaxJumpPeriod): the
// solutions of two whole periods in a row each repeat, within the
// tolerance, the one p before them, and the changes of the last period have
// not fallen against those of the period before; in a second attempt the
// first repeat is one. The nodes that crossed their limit in that period are
// held at it, and from then on kept on their branches or at the limit by
// every pass. True when a node was taken.
bool Hold_Nodes_Of_A_Cycle(double tolerance) {
  SmallDeflectionJump_t& j = SmallDeflectionJump;
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  const int i = j.i_Solutions;
  const int last = (i - 1) % (kMaxJumpPeriod + 1) + 1;
  int period = 0;
  for (int p = 2; p <= kMaxJumpPeriod; ++p) {
    int& repeats = j.i_Repeats_at_Period(p);
    if (p >= i) {
      repeats = 0;
      continue;
    }
    const int then = (i - 1 - p) % (kMaxJumpPeriod + 1) + 1;
    const double* now = &j.Y_History(last, 1);
    const double* before = &j.Y_History(then, 1);
    double largest = 0;
    for (int k = 0; k < n1 && largest <= tolerance; ++k) {
      largest = std::max(largest, std::fabs(now[k] - before[k]));
    }
    repeats = largest <= tolerance ? repeats + 1 : 0;
    if (period != 0) continue;
    if (j.b_First_Repeat ? repeats >= 1 : repeats >= 2 * p && !Changes_Fall(p)) period = p;
  }
  if (period == 0) return false;
  // A node crossed when the solutions of the period before this one lie on
  // both sides of its limit.
  bool taken = false;
  for (int k = 3; k <= n1; ++k) {
    const double y_star = j.Limit_Y_at_Node(k);
    if (!(y_star > 0) || j.b_Held_at_Node(k)) continue;
    int below = 0;
    for (int q = 0; q < period; ++q) {
      if (std::fabs(j.Y_History((i - 2 - q) % (kMaxJumpPeriod + 1) + 1, k)) < y_star) ++below;
    }
    if (below == 0 || below == period) continue;  // stayed on one side
    const double y = NodeArrays.Y_at_Node(k);
    if (!j.b_Jump_at_Node(k)) {
      j.b_Jump_at_Node(k) = true;
      ++j.i_Jump_Nodes;
    }
    j.b_Held_at_Node(k) = true;
    j.Y_Held_at_Node(k) = y < 0 ? -y_star : y_star;
    ++j.i_Held_Nodes;
    taken = true;
  }
  return taken;
}

// ---- Set-up ------------------------------------------------------------------

// The layers whose criterion asks for a pre-pass, computed once per case
// before the first pass: those of every case (vuggy limestone), and those of
// the load cases only (massive rock) when the case asks for them.
void Rock_Pre_Pass(bool load_case_pre_pass) {
  const int layers = std::min(SoilProfile.i_Number_of_Layers, kMaxLayers);
  for (int L = 1; L <= layers; ++L) {
    if (SoilLayerIndex.i_TopNodeInLayer(L) == 0) continue;
    const PYCriterion_t* crit = Find_PY_Criterion(L);
    if (crit == nullptr || crit->pre_pass == PYPrePass::kNone) continue;
    if (crit->pre_pass != PYPrePass::kEveryCase && !load_case_pre_pass) continue;
    PileAnalysisState.i_Layer_Top_Node = SoilLayerIndex.i_TopNodeInLayer(L);
    PileAnalysisState.i_Layer_Bottom_Node = SoilLayerIndex.i_BottomNodeInLayer(L);
    PYDirection.i_PY_Direction = 0;  // one curve direction, as in every solver pass
    PYDirection.i_PY_Num_Directions = 1;
    int layer = L;
    crit->generator(layer, PYPassMode::kSolve);
    if (Failed()) return;
  }
}

}  // namespace

// Steps of the set-up of a case; false when an error ends the run.
bool Set_Up_Case(const CaseDefinition& def) {
  PileAnalysisState_t& st = PileAnalysisState;
  NodeArrays_t& na = NodeArrays;
  LoadCaseState_t& cs = LoadCaseState;
  const bool lrfd = def.b_LRFD_Run || def.i_LRFD_Combination > 0;
  const int n_incr = RunOptions.NumberPileIncrements;
  const int n1 = n_incr + 1;
  const double length = def.PileLength >= 0 ? def.PileLength : cs.PileLength0;

  PileSections.PileLength = length;
  st.IncrementLength = length / n_incr;
  st.i_Number_of_Nodes = n1;
  RunState.ErrorStatus = 0;
  cs.i_Iteration = 1;
  cs.i_EI_Change_Counter = 0;

  const bool dist_load = def.i_DistLoad_Profile != kNoProfile;
  if (dist_load) RunState.i_DistLoad_Profile = def.i_DistLoad_Profile;
  na.DistLoad_at_Node.Fill(1, kNodeResultSlots, 0.0);
  NodeLoadTerms.SoilMoveLoad_at_Node.Fill(0.0);
  // The couples depend only on the node spacing and the pile properties.
  if (def.b_Side_Resistance) {
    Compute_Side_Resistance_Moments();
  } else {
    na.SideRes1_at_Node.Fill(0.0);
    na.SideRes1S_at_Node.Fill(0.0);
  }

  // Nodes first, the tip exactly at the pile length, so the tip load sees x = L.
  const double cb = std::cos(SoilProfile.BatterAngle);
  Place_Node_Depths(n1, st.IncrementLength, PileSections.PileLength);
  for (int n = 1; n <= n1; ++n) {
    na.XV_at_Node(n) = Node_Vertical_Depth(na.X_at_Node(n), cb);
    if (!lrfd && dist_load) {
      na.DistLoad_at_Node(n) = fn_DistLoad_at_Node(na.X_at_Node(n), RunState.i_DistLoad_Profile);
    }
    Pile_Properties_at_Depth_X(na.X_at_Node(n));
    na.EI_at_Node(n) = na.EIInitial_at_Node(n) = st.PileEI_at_X;
  }

  Assign_Nodes_To_Sections(n1);
  Set_Elastic_Plastic_Node_Capacities();
  Start_Hinge_Set();
  Start_Small_Deflection_Jump();
  Assign_Nodes_To_Layers(n1);
  if (lrfd) Compute_LRFD_Distributed_Loads();

  const int move = def.i_SoilMove_Profile;
  if (move >= 0 && move <= kMaxSoilMoveProfiles && SoilLayerIndex.i_SoilMove_Num_Points(move) > 1) {
    Assign_Soil_Movement_To_Nodes(n1, move);
  }

  if (def.i_Announce_Load_Number > 0) {
    RunMsg().Line("Computing lateral response of pile for load number " +
                  Format_Int(def.i_Announce_Load_Number));
  }

  if (def.b_Reset_Warning_Counts) WarningRegistry.WarnCount.Clear_Used();
  na.Y_at_Node.Fill(1, kNodeResultSlots, 0.0);
  st.Y_Ghost0 = st.Y_GhostM1 = 0;

  if (def.i_LRFD_Combination > 0) {
    na.Load_at_Node.Fill(1, kNodeResultSlots, 0.0);
    na.DistLoad_at_Node.Fill(1, kNodeResultSlots, 0.0);
    for (int n = 1; n <= n1; ++n)
      na.DistLoad_at_Node(n) = fn_Factored_DistLoad(n, def.i_LRFD_Combination);
  }
  Compose_Node_Loads();

  for (int n = 1; n <= n1; ++n) {
    na.Es_at_Node(n) =
        PileAnalysisState.XGroundSurface > na.XV_at_Node(n) ? 0.0 : kStartSoilModulus;
  }

  Rock_Pre_Pass(def.b_Massive_Rock_Pre_Pass);
  if (Failed()) return false;
  int first = 1;
  if (def.Start_PY_Pass == StartPYPass::kBeforeHeadCondition) {
    Compute_PY_For_All_Layers(first);
    if (Failed()) return false;
  }

  st.TipShear = 0;
  st.AxialLoad = def.AxialLoad;
  st.i_BC_Type = def.i_BC_Type;
  if (st.i_BC_Type >= 1 && st.i_BC_Type <= 5) {
    const HeadValues& hv = kHeadValues[st.i_BC_Type - 1];
    st.*hv.condition1 = def.Condition1;
    st.*hv.condition2 = def.Condition2;
  }

  if (RunOptions.i_Analysis_Type >= i_Type_Full_Analysis) {
    cs.Z_Axial_Table = Axial_Load_In_Table_Units();
    cs.i_Thrust_Interval = Thrust_Interval(cs.Z_Axial_Table);
    if (RunOptions.i_IterationsLimit >= 1) {
      Update_Nodal_EI(cs.i_Thrust_Interval, cs.Z_Axial_Table);
      if (Failed()) return false;
    }
  }

  if (def.Start_PY_Pass == StartPYPass::kAfterStartStiffness) {
    Compute_PY_For_All_Layers(first);
  }
  // A generator's error ends the run with that error, before any solution.
  return !Failed();
}

namespace {

// ---- The iteration's rules ---------------------------------------------------

// The head deflection and the changes of the pass just made.
void Take_Pass(CaseOutcome& out) {
  const PileAnalysisState_t& st = PileAnalysisState;
  LoadCaseState.Y1_Head = NodeArrays.Y_at_Node(1);
  out.Y_Head = LoadCaseState.Y1_Head;
  out.dYmax = st.dYmax;
  out.Delta_dYmax = st.Delta_dYmax;
}

// Rule 3: a head deflection or largest change that is not a number (an
// infinite one counts too: neither can be iterated on).
bool Not_A_Number(CaseOutcome& out) {
  if (std::isfinite(out.Y_Head) && std::isfinite(out.dYmax)) return false;
  out.status = CaseStatus::kNotANumber;
  return true;
}

// The line of pass i: the answer the case holds after it and the change the
// iteration compares. A pass whose solve of the whole band formed no answer
// to its digits leaves the deflections where the pass before left them; the
// change it compares is that pass's, so that a pass without an answer never
// reads as one within the tolerance, and its line shows that change (its
// change of the change is 0). Each line's change of the change is formed
// against the line before, which the next pass's solve reads as its
// previous change.
IterationLine Line_Of_The_Pass(int i, const CaseOutcome& out, bool measured,
                               const PassMeasure& measure) {
  PileAnalysisState_t& st = PileAnalysisState;
  const PileRows_t& pr = PileRows;
  if (measure.b_Lost && !pr.b_Recursion_Factors && !measured) {
    st.Delta_dYmax = std::fabs(st.dYmax - pr.dYmax_Prev_Before);
  }
  const IterationLine line{i, out.Y_Head, st.dYmax, st.Delta_dYmax, st.i_Node_dYmax};
  st.dYmax_Prev = line.dYmax;
  return line;
}

// Rule 3 for an accepted answer: every value its results are printed from
// must be a number too (a head slope of 1E+300 rad under thrust solves to
// deflections whose moments overflow).
bool Answer_Not_A_Number(CaseOutcome& out) {
  if (out.status != CaseStatus::kSolved) return false;
  out.c_Not_Finite_Value = First_Value_Not_Finite(out.i_Not_Finite_Node);
  if (out.c_Not_Finite_Value == nullptr) return false;
  out.status = CaseStatus::kNotANumber;
  return true;
}

// Iteration i among the solutions of the cycle test, in the progress lines
// and among the last lines before the limit; `measured`: the pass ends the
// case with its measured answer.
void Record_Iteration(const CaseDefinition& def, int i, CaseOutcome& out, bool measured,
                      const PassMeasure& measure) {
  PileAnalysisState_t& st = PileAnalysisState;
  Record_Solution();
  const IterationLine line = Line_Of_The_Pass(i, out, measured, measure);
  if (def.b_Write_Iteration_Lines) Write_Iteration_Line(RunMsg(), line, "Y(top) =");
  st.dYmax_Min = (i == 1) ? st.dYmax : std::min(st.dYmax_Min, st.dYmax);
  if (i > RunOptions.i_IterationsLimit - 5 && out.i_Last_Iterations < kKeptIterationLines) {
    out.LastIterations(++out.i_Last_Iterations) = line;
  }
}

// Whether the head deflection of the pass reaches the deflection limit.
bool Past_Deflection_Limit(const CaseOutcome& out) {
  return std::fabs(out.Y_Head) >= RunOptions.rd_MaxDeflectionLimit;
}

// Rule 4: the pass of iteration i accepted. With hinges in the equations a
// pass that meets the change test is followed by one more that must meet it
// too; a pass that left its plastic set unsettled counts for nothing. In the
// attempt for elastic passes (rule 8) a pass whose plastic set and that of
// the pass before are empty is accepted alone, as without hinges.
bool Accepted(int i, PassesBefore& before, CaseOutcome& out) {
  const PileAnalysisState_t& st = PileAnalysisState;
  const bool within = std::fabs(st.dYmax) <= RunOptions.rd_ConvergenceTolerance;
  const bool settled = HingeSet.b_Pass_Settled;
  const bool elastic = HingeSet.i_Plastic_Nodes == 0;
  const bool both_elastic = elastic && before.b_Elastic;
  if (before.b_Within && both_elastic && !(within && settled)) {
    before.b_Elastic_Confirmation_Failed = true;
  }
  const bool alone = both_elastic && within && settled && i >= kFirstAcceptedIteration &&
                     LoadCaseState.i_EI_Change_Counter <= RunState.i_EI_Change_Limit;
  const bool confirmed =
      !HingeSet.b_Active || before.b_Within || (alone && i == before.i_Elastic_Alone);
  before.b_Within = within && settled;
  before.b_Elastic = elastic;
  if (!(within && settled && confirmed && i >= kFirstAcceptedIteration &&
        LoadCaseState.i_EI_Change_Counter <= RunState.i_EI_Change_Limit)) {
    if (HingeSet.b_Active && alone && before.i_Alone_Pending == 0 && before.i_Alone_Taken == 0) {
      before.i_Alone_Pending = i;
    }
    return false;
  }
  // A converged head deflection that the loads produced is held to the limit
  // too, so a case converging before the limit's first iteration is not
  // accepted past it. A head deflection the case prescribes (loading types 4
  // and 5) is the user's own value and is not.
  const bool past = !Head_Deflection_Prescribed(st.i_BC_Type) && Past_Deflection_Limit(out);
  out.status = past ? CaseStatus::kDeflectionLimit : CaseStatus::kSolved;
  return true;
}

}  // namespace

// ---- The measure of a pass ---------------------------------------------------

// An answer that holds its digits is kept as the solve gave it only where the
// correction the measure found is at most a share of the convergence
// tolerance; above it the pass's answer is the corrected (or refined) one,
// so that the changes the iteration compares between passes are those of
// the equations, not the solve's rounding (on a short stiff shaft at 1E-9 in
// that rounding is 2 to 70 tolerances, pass after pass). Under the limit, at
// 1E-5 in the correction stays below 0.14 of the tolerance, so ordinary
// tolerances keep their bytes. The plastic set of an elastic-plastic pile is
// decided from its answer's moments and its acceptance needs two passes in a
// row within the tolerance: a kept rounding of 0.72 tolerances held a 6 ft
// trial at 1E-7 in in a six-pass cycle at its tip, which its corrected
// answers leave at once, while one of 0.68 tolerances in a 9 ft trial at
// 1E-6 in is recorded as it stands. A pile without hinges accepts one pass
// alone: a slowly drifting 21 ft shaft at 1E-7 in, its passes 2E-7 in
// apart, meets the tolerance at a kept pass whose correction is 1.28
// tolerances, and its series keeps that trial only as it stands. Once a pass
// of a case is taken corrected, every later one is taken corrected too
// (kept_within 0): a change between a kept answer and a corrected one is the
// rounding again (hinged trials at 1E-7 in whose kept corrections of 0.12 to
// 0.58 tolerances fell between corrected passes ended at the limit).
constexpr double kToleranceShare = 1.5;
constexpr double kHingedToleranceShare = 0.7;
// A pass whose rounding may decide the changes the iteration compares: from
// the first iteration that may be accepted, a change above the tolerance but
// within kRoundingReach tolerances that has not fallen below kRoundingStall
// of the change before it (a change that falls faster is the equations'
// own). The first such pass of a case is measured, and where its correction
// exceeds kRoundingShare of the tolerance the pass and every later one are
// taken corrected: a pile whose solve rounds by about the tolerance or more
// changes by that rounding pass after pass, its changes never within the
// tolerance, or within it only by chance (a 12 ft trial at 1E-7 in rounds by
// some 1E-5 in at node 2: its changes wandered between 2E-7 and 3E-5 in for
// 300 passes; a 9 ft trial at 1E-7 in cycled at its tip at 1.6E-7 to
// 4.7E-7 in to the iterations limit). A change that falls steadily costs no
// measure: ordinary cases keep their cost and their bytes.
constexpr double kRoundingReach = 1000;
constexpr double kRoundingStall = 0.8;
constexpr double kRoundingShare = 0.25;
// A case whose smallest change has not fallen for kStalledPasses passes is
// measured for its rounding; where that rounding is at least
// kRoundingDecides of the smallest change, the rounding decides the
// changes and every later pass is taken refined.
constexpr int kStalledPasses = 25;
constexpr double kRoundingDecides = 0.1;

bool Measure_The_Pass(PassMeasure& measure, double tolerance, bool may_end, bool may_round) {
  const PileAnalysisState_t& st = PileAnalysisState;
  if (PileRows.b_Digits_Lost) {
    measure.b_Lost = true;
    return false;
  }
  const double y1 = NodeArrays.Y_at_Node(1);
  // An answer that is not finite is the iteration's own end.
  if (!std::isfinite(st.dYmax) || !std::isfinite(y1)) return true;
  if (measure.Refines_Every_Pass()) measure.b_Corrected = true;
  // Measured: a pass that may be accepted or end the case at the deflection
  // limit, the first pass whose change comes within reach of the tolerance
  // (its rounding may decide the changes from there on), and every pass of an
  // attempt that once needed correction.
  const double change = std::fabs(st.dYmax);
  const bool ends =
      may_end && (change <= tolerance || std::fabs(y1) >= RunOptions.rd_MaxDeflectionLimit);
  const bool probed = may_round && !measure.b_Corrected && !measure.b_Probed && !ends &&
                      change <= kRoundingReach * tolerance &&
                      change > kRoundingStall * PileRows.dYmax_Prev_Before;
  // The smallest change from the first pass that may be accepted, and how
  // long it has stood.
  if (may_round) {
    if (measure.Smallest_Change == 0 || change < measure.Smallest_Change) {
      measure.Smallest_Change = change;
      measure.i_Stalled_Passes = 0;
    } else {
      ++measure.i_Stalled_Passes;
    }
  }
  if (!measure.b_Corrected && !ends && !probed) {
    // A pass the solve of the whole band answered is refined already.
    if (!(may_round && measure.i_Stalled_Passes >= kStalledPasses && change > tolerance &&
          PileRows.b_Recursion_Factors)) {
      return true;
    }
    // A case whose smallest change has stood for kStalledPasses: its
    // rounding, as the cheap measure finds it (the answer kept), against
    // that change. Where the rounding is of the size of the changes it
    // decides them: the attempt takes this pass and every later one refined.
    measure.i_Stalled_Passes = 0;
    measure.b_Stall_Measured = true;
    const double rounding = Rounding_Of_The_Answer();
    if (!(rounding <= kRoundingShare * tolerance)) measure.b_Rounding_Shown = true;
    if (!(std::isfinite(rounding) && rounding >= kRoundingDecides * measure.Smallest_Change)) {
      return true;
    }
    measure.i_Refined_From = LoadCaseState.i_Iteration;
    measure.b_Refined_In_Place = measure.b_Corrected = true;
  }
  if (probed) measure.b_Probed = true;
  // The changes the iteration compares with the tolerance are those of
  // passes under the deflection limit: a pass past it ends the case. Once a
  // pass is taken corrected, every later one is too, so no change is the
  // difference of a corrected answer and a kept one.
  const bool compared = std::fabs(y1) < RunOptions.rd_MaxDeflectionLimit;
  double kept_within = HUGE_VAL;
  if (compared) {
    if (measure.b_Corrected) {
      kept_within = 0;
    } else if (ends) {
      kept_within = (HingeSet.b_Active ? kHingedToleranceShare : kToleranceShare) * tolerance;
    } else {
      kept_within = kRoundingShare * tolerance;
    }
  }
  const SolutionDigits digits =
      Refine_Pile_Solution(false, kept_within, !measure.Refines_Every_Pass());
  if (digits == SolutionDigits::kCorrected || digits == SolutionDigits::kRefined) {
    // The probe took this pass and every later one corrected, its rounding
    // far below its change: the passes before it, whose changes are larger,
    // are the equations' as well.
    if (probed && PileRows.Rounding < kRoundingDecides * change) {
      measure.i_Corrected_From = LoadCaseState.i_Iteration;
    }
    measure.b_Corrected = measure.b_Rounding_Shown = true;
    return true;
  }
  if (digits == SolutionDigits::kHeld) return true;
  measure.b_Lost = true;
  return false;
}

namespace {

// Rule 5: the deflection limit while iterating. Nor is a prescribed head
// deflection held to it here, so such a case ends the same way however many
// iterations it takes.
bool Deflection_Limit_Reached(const CaseDefinition& def, int i, CaseOutcome& out) {
  if (!(i >= def.i_First_Deflection_Limit_Iteration && Past_Deflection_Limit(out) &&
        !Head_Deflection_Prescribed(PileAnalysisState.i_BC_Type))) {
    return false;
  }
  out.status = CaseStatus::kDeflectionLimit;
  return true;
}

// Rule 6: a plastic set standing unsettled pass after pass (the passes
// counted by Count_Standstill of the hinges) has no solution the iteration
// can reach: the case ends at once (no second attempt), naming the node of
// the largest violation.
bool Plastic_Set_Unsettled(CaseOutcome& out) {
  const HingeSet_t& hs = HingeSet;
  if (hs.i_Standstill_Within < kStandstillWithin && hs.i_Standstill_Passes < kStandstillPasses) {
    return false;
  }
  out.status = CaseStatus::kPlasticSetUnsettled;
  out.i_Node = hs.i_Unsettled_Node;
  out.Moment = hs.Unsettled_Moment;
  out.Capacity = out.i_Node > 0 ? NodeArrays.Mcap_at_Node(out.i_Node) : 0;
  return true;
}

// The soil moduli and the stiffnesses of the next pass; false when an error
// ends the run.
bool Update_Soil_And_Stiffness(int i) {
  LoadCaseState_t& cs = LoadCaseState;
  int iteration = i;
  Compute_PY_For_All_Layers(iteration);
  if (Failed()) return false;
  if (RunOptions.i_Analysis_Type >= i_Type_Full_Analysis) {
    cs.Z_Axial_Table = Axial_Load_In_Table_Units();
    cs.i_Thrust_Interval = Thrust_Interval(cs.Z_Axial_Table);
    Save_Nodal_EI();
    Update_Nodal_EI(cs.i_Thrust_Interval, cs.Z_Axial_Table);
    if (Failed()) return false;
    Damp_Nodal_EI(i, cs.i_EI_Change_Counter, cs.Z_Axial_Table);
  }
  return true;
}

}  // namespace

// The iteration of a set-up case: a pass (rules 1 and 2), its tests in the
// order of the rules, then the soil and stiffnesses of the next pass; the
// iterations limit (rule 8) where no rule ends it first. `before` comes in
// with the attempt's mode and goes out with the record of its last passes.
void Iterate_Case(const CaseDefinition& def, CaseOutcome& out, PassesBefore& before,
                  PassMeasure& measure) {
  NodeResults_t& res = NodeResults;
  out.status = CaseStatus::kNoConvergence;
  measure.Start_Attempt();
  for (int i = 1; i <= RunOptions.i_IterationsLimit; ++i) {
    LoadCaseState.i_Iteration = i;
    out.i_Iterations = i;
    res.rd_Max_Moment = res.rd_Max_Combined_Stress = res.rd_Max_Shear = 0;
    Solve_Pile_With_Hinges(i);
    if (Failed()) {
      out.status = CaseStatus::kRunError;
      return;
    }
    const PassDigits digits = Digits_Of_The_Pass(def, i, before, measure);
    if (digits == PassDigits::kLost) {
      out.status = CaseStatus::kDigitsLost;
      return;
    }
    Take_Pass(out);
    if (Not_A_Number(out)) return;
    const bool measured = digits == PassDigits::kPastLimit && Take_Head_Past_Limit(out, before);
    Record_Iteration(def, i, out, measured, measure);
    if (digits == PassDigits::kPastLimit) {
      out.status = CaseStatus::kDeflectionLimit;
      return;
    }
    if (Accepted(i, before, out)) {
      Answer_Not_A_Number(out);
      return;
    }
    if (Deflection_Limit_Reached(def, i, out) || Plastic_Set_Unsettled(out)) return;
    Record_Elastic_Alone(i, before);
    Hold_Nodes_Of_A_Cycle(RunOptions.rd_ConvergenceTolerance);
    // The rows of the last five passes (those the block of the limit
    // shows), each judged before the soil and stiffnesses of the next pass
    // replace its springs: where every one lies past the buckling load, no
    // pass of them converges to an answer the pile can hold.
    const int lim = RunOptions.i_IterationsLimit;
    if (i > lim - kKeptIterationLines) {
      const bool first = i == std::max(1, lim - kKeptIterationLines + 1);
      out.b_Rows_Past_Critical = (first || out.b_Rows_Past_Critical) && Rows_Past_Critical_Load();
    }
    if (!Update_Soil_And_Stiffness(i)) {
      out.status = CaseStatus::kRunError;
      return;
    }
  }
}

}  // namespace tavro::case_iteration

namespace tavro {

using namespace case_iteration;

CaseOutcome Solve_Case(const CaseDefinition& def) {
  CaseOutcome out;
  LoadCaseState.b_Case_Converged = false;
  if (!Set_Up_Case(def)) {
    out.status = CaseStatus::kRunError;
  } else if (RunOptions.i_IterationsLimit < 1) {
    out.status = CaseStatus::kNoConvergence;
  } else {
    PassesBefore before;
    PassMeasure measure;
    Refine_Every_Pass_Of_An_Overloaded_Head(def, measure);
    Iterate_Case(def, out, before, measure);
    const int alone = before.i_Alone_Taken;  // the first attempt's, which the last replays
    Solve_Again_From_Start(def, out, before, measure);
    Solve_Again_For_Elastic_Passes(def, out, before, alone, measure);
    Solve_Again_Every_Pass_Refined(def, out, measure);
    Solve_Kink_Again(def, out, measure);
  }
  LoadCaseState.b_Case_Converged = out.status == CaseStatus::kSolved;
  out.i_Error_Status = out.status == CaseStatus::kRunError ? RunState.ErrorStatus : 0;
  return out;
}

bool Trial_Solved(const CaseOutcome& out) {
  // A head moment past the section's capacity is held, if at all, only by
  // the thrust's offset of a hinged head: no solution.
  double capacity = 0;
  return out.status == CaseStatus::kSolved && !Thrust_Past_Critical_Load() &&
         !Head_Moment_Past_Capacity(capacity);
}

bool Trial_Recordable(const CaseOutcome& out) {
  const bool within_limit = Head_Deflection_Prescribed(PileAnalysisState.i_BC_Type) ||
                            std::fabs(out.Y_Head) <= RunOptions.rd_MaxDeflectionLimit;
  return within_limit && std::fabs(out.dYmax) < RunOptions.rd_ConvergenceTolerance;
}

CaseDefinition Prepare_Special_Case(int bc_type, double condition1, double condition2,
                                    double axial_load) {
  CaseDefinition def;
  def.i_BC_Type = bc_type;
  def.Condition1 = condition1;
  def.Condition2 = condition2;
  def.AxialLoad = axial_load;
  def.i_DistLoad_Profile = kNoProfile;
  const OptionFlags_t& o = OptionFlags;
  def.i_SoilMove_Profile = (o.b_UseSoilMovement_ONE || o.b_UseSoilMovement_ALL) ? 0 : kNoProfile;
  def.i_LRFD_Combination = 0;
  def.b_LRFD_Run = o.b_UseLRFD;
  def.b_Side_Resistance = false;
  def.PileLength = PileSections.PileLength;
  def.i_Announce_Load_Number = 0;
  def.b_Write_Iteration_Lines = false;
  def.b_Reset_Warning_Counts = false;
  def.b_Massive_Rock_Pre_Pass = false;
  def.Start_PY_Pass = StartPYPass::kNone;
  def.i_First_Deflection_Limit_Iteration = 11;
  // The node terms persist from case to case; a special case starts with none
  // (the soil movement of the nodes is assigned again only from its profile).
  SoilProfile.YSoil_at_Node.Fill(0.0);
  NodeLoadTerms.SoilMoveLoad_at_Node.Fill(0.0);
  NodeArrays.Load_at_Node.Fill(0.0);
  NodeArrays.DistLoad_at_Node.Fill(0.0);
  NodeArrays.SideRes1_at_Node.Fill(0.0);
  NodeArrays.SideRes1S_at_Node.Fill(0.0);
  LoadCaseState.i_EI_Change_Counter = 0;
  return def;
}

CaseDefinition Load_Case_Definition(int j) {
  CaseDefinition def;
  const OptionFlags_t& o = OptionFlags;
  if (o.b_UseLRFD) {
    def.i_BC_Type = 1;
    def.AxialLoad = LRFDTables.LRFD_Factored_P(j);
    def.Condition1 = LRFDTables.LRFD_Factored_H(j);
    def.Condition2 = LRFDTables.LRFD_Factored_M(j);
    def.i_LRFD_Combination = j;
    def.b_LRFD_Run = true;
  } else {
    def.i_BC_Type = LoadCases.i_Load_Type(j);
    def.Condition1 = LoadCases.rd_Load_Condition1(j);
    def.Condition2 = LoadCases.rd_Load_Condition2(j);
    def.AxialLoad = LoadCases.rd_Load_Axial_Thrust(j);
  }
  def.i_DistLoad_Profile = o.b_UseDistributedLoading_ALL ? j : 0;
  if (o.b_UseSoilMovement_ONE) {
    def.i_SoilMove_Profile = 0;
  } else if (o.b_UseSoilMovement_ALL && j <= kMaxSoilMoveProfiles) {
    def.i_SoilMove_Profile = j;
  }
  def.i_Announce_Load_Number = j;
  def.b_Write_Iteration_Lines = true;
  return def;
}

}  // namespace tavro
