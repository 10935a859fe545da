// The case solver's digits' tests of a pass and its repeated attempts: a
// case that reaches its iterations limit or an answer outside small slopes
// is solved once more, from its start or from its thrust-free solution
// (docs/ARCHITECTURE.md, "The iteration's rules").
#include "control/analyses/case_attempts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "control/analyses/unsolved_ends.h"
#include "control/pile/pile.h"
#include "control/pile/solve_pile_fd.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "moment_curvature/moment_curvature.h"
#include "report_io/report_io.h"

namespace tavro::case_iteration {

namespace {

// A case that reaches its limit is solved a second time only when its last
// change lies within this many times the largest soft-clay limit deflection.
constexpr double kSecondAttemptChange = 10;
// A pass past the deflection limit by this factor lies past it by orders
// that no loss of digits in its answer bridges.
constexpr double kOrdersPast = 10;
// Slopes past this (radians) lie far outside the small slopes the difference
// equations assume.
constexpr double kSmallSlope = 0.5;
// A pass the attempt for elastic passes may take alone: the passes of this
// many iterations after it lie within kElasticCycle tolerances of its
// deflections (a cycle of the rounding that narrow leaves it as good as an
// ordinary end; a wider one has passes dipping under the tolerance by chance).
constexpr int kElasticWindow = 12;
constexpr double kElasticCycle = 5;
static_assert(kElasticWindow < kMaxJumpPeriod + 1, "the window lies in the ring of solutions");

// The largest deflection at soft clay's small-deflection limit among the
// case's nodes, 0 where its soil has none.
double Largest_Soft_Clay_Limit() {
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  double largest = 0;
  for (int k = 1; k <= n1; ++k) largest = std::max(largest, SmallDeflectionJump.Limit_Y_at_Node(k));
  return largest;
}

// The largest distance, over the nodes, of the solutions of the window of
// passes after pass `centre` from it, all of them in the ring of the cycle
// test (pass j in slot (j - 1) mod (kMaxJumpPeriod + 1) + 1).
double Window_Spread(int centre) {
  const SmallDeflectionJump_t& j = SmallDeflectionJump;
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  auto slot = [](int pass) { return (pass - 1) % (kMaxJumpPeriod + 1) + 1; };
  const double* y = &j.Y_History(slot(centre), 1);
  double spread = 0;
  for (int pass = centre + 1; pass <= centre + kElasticWindow; ++pass) {
    const double* other = &j.Y_History(slot(pass), 1);
    for (int k = 0; k < n1; ++k) spread = std::max(spread, std::fabs(other[k] - y[k]));
  }
  return spread;
}

// A special case as its "Computing ..." line names it.
std::string Special_Case_Name(const CaseDefinition& def) {
  const std::string number = Format_Int(def.i_Case_Number);
  switch (def.Name) {
    case SpecialCaseName::kLengthTrial:
      return "load case number " + number + ", trial length " + Format_Int(def.i_Trial) + ",";
    case SpecialCaseName::kBucklingTrial:
      return "pile buckling trial " + number;
    case SpecialCaseName::kPushoverStep:
      return "pushover case " + number;
    case SpecialCaseName::kStiffnessCase:
      return "pile-head stiffness matrix case " + number;
    case SpecialCaseName::kNone:
      break;
  }
  return "the case";
}

// A line of the message file about the case: `load_case` for a load case
// (whose iteration lines the file carries), `before` + the special case's
// name + `after` for a special case, nothing for another.
void Say_Of_The_Case(const CaseDefinition& def, const std::string& load_case,
                     const std::string& before, const std::string& after) {
  if (def.b_Write_Iteration_Lines) {
    RunMsg().Line(load_case);
  } else if (def.Name != SpecialCaseName::kNone) {
    RunMsg().Line(before + Special_Case_Name(def) + after);
  }
}

// The message-file line of an attempt whose rounding decides its changes
// from pass i on.
void Say_Refined_From(const CaseDefinition& def, int i) {
  const std::string from = "from iteration " + Format_Int(i) + ": every later pass is refined.";
  const std::string decides = "The rounding of the solve decides the changes ";
  Say_Of_The_Case(def, decides + from, decides + "of ", " " + from);
}

// The message-file line of a case at its limit whose every attempt took its
// passes corrected from pass i on: solved again with every pass refined it
// would repeat them.
void Say_Corrected_From(const CaseDefinition& def, int i) {
  const std::string from = " took every pass corrected from iteration " + Format_Int(i) +
                           " and is not solved again, every pass refined.";
  const std::string reached = "The iterations limit was reached: ";
  Say_Of_The_Case(def, reached + "the case" + from, reached, from);
}

// A fresh outcome for a case solved again.
void Clear_Outcome(CaseOutcome& out) {
  static const CaseOutcome fresh;
  out = fresh;
}

// The largest slope of the solution between neighbouring nodes (radians).
double Largest_Slope() {
  const int n1 = PileAnalysisState.i_Number_of_Nodes;
  const double h = PileAnalysisState.IncrementLength;
  double largest = 0;
  for (int k = 1; k < n1; ++k) {
    largest =
        std::max(largest, std::fabs(NodeArrays.Y_at_Node(k + 1) - NodeArrays.Y_at_Node(k)) / h);
  }
  return largest;
}

// Whether something but the thrust holds the pile: where only the thrust
// does (a head held in deflection alone, in no soil), the pile without it has
// no solution, and solving it would end the run with a singular system.
bool Held_Without_Thrust() {
  const double thrust = PileAnalysisState.AxialLoad;
  PileAnalysisState.AxialLoad = 0;
  const bool held = Pile_Held();
  PileAnalysisState.AxialLoad = thrust;
  return held;
}

// The case solved without its thrust, and from that solution (deflections,
// soil moduli, plastic set) under its thrust again. Where that gives no
// answer within small slopes, or nothing but the thrust holds the pile, the
// case ends with the kink's slope.
void Solve_From_Thrust_Free_Solution(const CaseDefinition& def, CaseOutcome& out,
                                     PassMeasure& measure) {
  const double kink = Largest_Slope();
  if (!Held_Without_Thrust()) {
    out.status = CaseStatus::kOutsideSmallSlopes;
    out.Slope = kink;
    out.b_Held_By_Thrust_Alone = true;
    return;
  }
  if (def.b_Write_Iteration_Lines) {
    RunMsg().Line("The answer bends through a slope of " + Prose_Sci(RunMsg(), kink) +
                  " radians, outside small slopes: the case is solved again from its "
                  "solution without axial thrust.");
  }
  CaseDefinition free = def;
  free.AxialLoad = 0;
  free.i_Announce_Load_Number = 0;
  Clear_Outcome(out);
  if (!Set_Up_Case(free)) {
    out.status = CaseStatus::kRunError;
    return;
  }
  PassesBefore free_passes;
  Iterate_Case(free, out, free_passes, measure);
  if (out.status == CaseStatus::kRunError) return;
  if (out.status == CaseStatus::kSolved) {
    PileAnalysisState.AxialLoad = def.AxialLoad;
    LoadCaseState_t& cs = LoadCaseState;
    cs.i_EI_Change_Counter = 0;
    HingeSet.i_Standstill_Passes = HingeSet.i_Standstill_Within = 0;
    if (RunOptions.i_Analysis_Type >= i_Type_Full_Analysis) {
      cs.Z_Axial_Table = Axial_Load_In_Table_Units();
      cs.i_Thrust_Interval = Thrust_Interval(cs.Z_Axial_Table);
      Update_Nodal_EI(cs.i_Thrust_Interval, cs.Z_Axial_Table);
      if (Failed()) {
        out.status = CaseStatus::kRunError;
        return;
      }
    }
    Clear_Outcome(out);
    PassesBefore passes;
    Iterate_Case(def, out, passes, measure);
    if (out.status == CaseStatus::kRunError) return;
    if (out.status == CaseStatus::kSolved && !(Largest_Slope() > kSmallSlope)) return;
  }
  out.status = CaseStatus::kOutsideSmallSlopes;
  out.Slope = kink;
}

// A case set up once more from its start, without its announcement line, for
// another attempt; false when an error ends the run.
bool Set_Up_Again(const CaseDefinition& def, CaseOutcome& out) {
  CaseDefinition again = def;
  again.i_Announce_Load_Number = 0;
  Clear_Outcome(out);
  if (Set_Up_Case(again)) return true;
  out.status = CaseStatus::kRunError;
  return false;
}

// Whether a pass whose digits are lost lies past the deflection limit in
// its equations too, by what the measure and the passes before show: the
// head y1 of the solve and the largest deflection of the measured answer
// past the limit by more than the correction still needed; or the measured
// answer's head past the limit, and that head with its correction too; or
// every pass of the case from its first past the limit past it by
// kOrdersPast at least (the passes of an overload run away by orders: the
// soil's moduli only fall as its deflections grow), the measured answer's
// head, where one was formed, past it as well.
// Where the measured answer decides, its head is the one the end reports
// (before.b_Measured_Head).
bool Past_Limit_Whatever_The_Digits(double y1, PassesBefore& before) {
  const PileRows_t& pr = PileRows;
  const double limit = RunOptions.rd_MaxDeflectionLimit;
  const double bridged = limit + pr.Lost_Correction;
  if (y1 >= bridged && pr.Lost_Largest >= bridged) return true;
  const bool answer = std::isfinite(pr.Lost_Correction);
  const bool answer_past = answer && std::fabs(pr.Lost_Head) >= limit;
  before.b_Measured_Head = answer_past;
  if (answer_past && std::fabs(pr.Lost_Head_Corrected) >= limit) return true;
  return before.i_Passes_Past_Limit > 0 && before.Smallest_Past_Head >= kOrdersPast * limit &&
         (!answer || answer_past);
}

}  // namespace

// A head moment past the capacity of the head section has no answer: each
// pass cuts the head's stiffness by the ratio of the two moments, its rows
// grow worse conditioned pass after pass and the passes wander where the
// solve's rounding takes them (an 18 in prestressed pile at 5.6 times its
// capacity: its passes part from those of its equations at iteration 7 and
// end beyond the buckling load at 29, where the equations reach the
// deflection limit at 26). Such a case takes every pass refined from its
// first, and the message file says so.
void Refine_Every_Pass_Of_An_Overloaded_Head(const CaseDefinition& def, PassMeasure& measure) {
  double capacity = 0;
  if (measure.b_Every_Pass_Refined || !Head_Moment_Past_Capacity(capacity)) return;
  measure.b_Every_Pass_Refined = true;
  const std::string passes =
      " is past the capacity of the section at the pile head: every pass is refined.";
  Say_Of_The_Case(def, "The head moment" + passes, "The head moment of ", passes);
}

// The pass measured where it may end the case: where it may be accepted
// (within the tolerance from kFirstAcceptedIteration) or, from the case's
// first deflection-limit iteration, where the head deflection the loads
// produce is at the limit. A pass at the limit before then goes on
// unmeasured unless it may be accepted or its rows' own answer puts the head
// under the limit: then the solve's head is its rounding (a pile of almost
// no bending stiffness: 3.7E+8 in for 1 lb, where the rows give 4.6E-6 in),
// which would set the soil of the passes after it, and the pass is
// measured. Where the digits of a pass are lost (the case ends there), a
// computed head that lies past the limit in its equations too, by the
// measure or the passes before it (Past_Limit_Whatever_The_Digits), is
// Runtime Error 9 at whatever iteration; only where that is left open are
// the digits the end.
PassDigits Digits_Of_The_Pass(const CaseDefinition& def, int i, PassesBefore& before,
                              PassMeasure& measure) {
  measure.b_Lost = PileRows.b_Digits_Lost;
  const bool computed = !Head_Deflection_Prescribed(PileAnalysisState.i_BC_Type);
  const double y1 = std::fabs(NodeArrays.Y_at_Node(1));
  const bool past = computed && y1 >= RunOptions.rd_MaxDeflectionLimit;
  if (computed && (past || before.i_Passes_Past_Limit > 0) && std::isfinite(y1)) {
    before.Smallest_Past_Head =
        before.i_Passes_Past_Limit == 0 ? y1 : std::min(before.Smallest_Past_Head, y1);
    ++before.i_Passes_Past_Limit;
  }
  const bool may_accept = i >= kFirstAcceptedIteration &&
                          std::fabs(PileAnalysisState.dYmax) <= RunOptions.rd_ConvergenceTolerance;
  const bool limit_ends = computed && i >= def.i_First_Deflection_Limit_Iteration;
  if (past && !may_accept && !limit_ends &&
      !Head_Of_The_Rows_Under(RunOptions.rd_MaxDeflectionLimit)) {
    return PassDigits::kGoesOn;
  }
  const bool refined = measure.Refines_Every_Pass();
  const bool reaches = Measure_The_Pass(measure, RunOptions.rd_ConvergenceTolerance,
                                        may_accept || past, i >= kFirstAcceptedIteration);
  if (!refined && measure.Refines_Every_Pass() && measure.i_Said_Refined_From != i) {
    Say_Refined_From(def, i);
    measure.i_Said_Refined_From = i;
  }
  if (reaches) return PassDigits::kGoesOn;
  return computed && Past_Limit_Whatever_The_Digits(y1, before) ? PassDigits::kPastLimit
                                                                : PassDigits::kLost;
}

bool Take_Head_Past_Limit(CaseOutcome& out, const PassesBefore& before) {
  if (!before.b_Measured_Head) return false;
  // The measured answer's head, and its largest change against the
  // deflections the pass started from, measured as a taken answer's is.
  const PileAnalysisState_t& st = PileAnalysisState;
  out.Y_Head = LoadCaseState.Y1_Head = PileRows.Lost_Head;
  Take_Largest_Change(PileRows.Lost_Head);
  out.dYmax = st.dYmax;
  out.Delta_dYmax = st.Delta_dYmax;
  return true;
}

// Rule 8's record of the pass the attempt for elastic passes takes alone,
// kept after pass i: a pending pass whose window is solved is taken where the
// window lies within kElasticCycle tolerances of it, else let go.
void Record_Elastic_Alone(int i, PassesBefore& before) {
  if (before.i_Alone_Pending == 0 || i < before.i_Alone_Pending + kElasticWindow) return;
  if (Window_Spread(before.i_Alone_Pending) <= kElasticCycle * RunOptions.rd_ConvergenceTolerance) {
    before.i_Alone_Taken = before.i_Alone_Pending;
  }
  before.i_Alone_Pending = 0;
}

// Rule 8, the second attempt: a case that reaches its limit with a
// soft-clay limit in its soil may be caught in a cycle too slow or too
// irregular for the rule: it is solved once more from its start, taking the
// first repeat as a cycle. A cycle at the limit changes the deflections by
// about the limit's deflection; a case whose last change lies far above it is
// wandering (a collapse), which no hold settles.
void Solve_Again_From_Start(const CaseDefinition& def, CaseOutcome& out, PassesBefore& before,
                            PassMeasure& measure) {
  const double limit_y = Largest_Soft_Clay_Limit();
  if (!(out.status == CaseStatus::kNoConvergence && limit_y > 0 &&
        std::fabs(out.dYmax) <= kSecondAttemptChange * limit_y)) {
    return;
  }
  if (def.b_Write_Iteration_Lines) {
    RunMsg().Line(
        "The iterations limit was reached with soft clay near its small-deflection limit: "
        "the case is solved once more from its start.");
  }
  if (!Set_Up_Again(def, out)) return;
  SmallDeflectionJump.b_First_Repeat = true;
  before = PassesBefore{};
  Iterate_Case(def, out, before, measure);
}

// Rule 8, the attempt for elastic passes: an elastic-plastic pile that
// reaches the limit with no plastic node, where a pass within the tolerance
// with none was followed by one outside it with none, changes by the
// rounding of its solve (a pile short for its increments), which a second
// pass within the tolerance seldom follows. Where the first attempt had a
// pass within the tolerance with no plastic node after one with none whose
// following passes lie within kElasticCycle tolerances of it (`alone`, from
// Record_Elastic_Alone; a wider cycle makes a pass within the tolerance a
// chance dip), the case is solved once more from its start, taking that pass
// alone (the passes of the attempt are those of the first); the end of that
// attempt is the case's. Else the case ends as the first attempts left it.
void Solve_Again_For_Elastic_Passes(const CaseDefinition& def, CaseOutcome& out,
                                    const PassesBefore& before, int alone, PassMeasure& measure) {
  if (!(out.status == CaseStatus::kNoConvergence && HingeSet.b_Active &&
        HingeSet.i_Plastic_Nodes == 0 && before.b_Elastic_Confirmation_Failed && alone > 0)) {
    return;
  }
  if (def.b_Write_Iteration_Lines) {
    RunMsg().Line(
        "The iterations limit was reached with no plastic node: the case is solved once more "
        "from its start, a single pass within the tolerance accepted.");
  }
  if (!Set_Up_Again(def, out)) return;
  PassesBefore passes;
  passes.i_Elastic_Alone = alone;
  Iterate_Case(def, out, passes, measure);
}

// Rule 8, the attempt with every pass refined: a case that still ends at
// its iterations limit may owe it to the rounding of its unmeasured passes
// (a change that never comes within the tolerance, or one that a kept answer
// carries). It is solved once more from its start with every pass measured
// and taken refined, with the attempts above in that mode too; the end of
// that attempt is the case's. A case that took its passes refined from a
// stall already is not; nor is one whose every attempt took its passes
// corrected from its probe, the probe's rounding below kRoundingDecides of
// its change (the passes before it change by more: the equations'), which
// the message file says: that attempt would repeat its passes (a 12 ft
// trial at 1E-6 in, corrected from iteration 531, ends its changes 0.2 %
// from those of every pass refined, at the limit as they do). One whose
// stalls were measured and no measure of it found a rounding above
// kRoundingShare of the tolerance is solved so alone, the attempts above
// not repeated (refined passes differ from its own by less than that: its
// changes are its equations').
void Solve_Again_Every_Pass_Refined(const CaseDefinition& def, CaseOutcome& out,
                                    PassMeasure& measure) {
  const bool rounding_decides_nothing = measure.b_Stall_Measured && !measure.b_Rounding_Shown;
  if (!(out.status == CaseStatus::kNoConvergence && !measure.b_Every_Pass_Refined &&
        !measure.b_Refined_In_Place)) {
    return;
  }
  if (measure.i_Corrected_From > 0 && !measure.b_Uncorrected_Attempt) {
    Say_Corrected_From(def, measure.i_Corrected_From);
    return;
  }
  const std::string again = " is solved once more from its start, every pass refined.";
  Say_Of_The_Case(def, "The iterations limit was reached: the case" + again,
                  "The iterations limit was reached: ", again);
  if (!Set_Up_Again(def, out)) return;
  measure.b_Every_Pass_Refined = true;
  PassesBefore before;
  Iterate_Case(def, out, before, measure);
  if (rounding_decides_nothing) return;
  const int alone = before.i_Alone_Taken;
  Solve_Again_From_Start(def, out, before, measure);
  Solve_Again_For_Elastic_Passes(def, out, before, alone, measure);
}

// Rule 9, the kink: an accepted answer of a hinged pile under thrust past
// small slopes is not taken while the case has another answer: it is solved
// again from its thrust-free solution.
void Solve_Kink_Again(const CaseDefinition& def, CaseOutcome& out, PassMeasure& measure) {
  if (out.status == CaseStatus::kSolved && HingeSet.b_Active && def.AxialLoad != 0 &&
      Largest_Slope() > kSmallSlope) {
    Solve_From_Thrust_Free_Solution(def, out, measure);
  }
}

}  // namespace tavro::case_iteration
