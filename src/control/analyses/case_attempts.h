// The case iteration's two halves, shared by the files of the case solver:
// case_solver.cpp sets a case up and runs its iteration, the rules' list;
// case_attempts.cpp holds the digits' tests of a pass and the repeated
// attempts (the second attempt from the start, the attempt for elastic
// passes and the kink's thrust-free solution). Nothing outside the case
// solver includes this header.
#pragma once

#include "control/analyses/case_solver.h"
#include "control/run_data/run_data.h"
#include "report_io/unit_factors.h"

namespace tavro::case_iteration {

inline constexpr int kFirstAcceptedIteration = 6;  // no solution is accepted earlier

// Axial load in the units of the moment-curvature tables.
inline double Axial_Load_In_Table_Units() {
  const double q = PileAnalysisState.AxialLoad;
  return RunOptions.IUNITS == i_Units_USCS ? q / kPoundsPerKip : q;
}

// What rule 4 keeps of the passes before, carried from pass to pass, and how
// the attempt takes them.
struct PassesBefore {
  // The attempt of rule 8 for elastic passes: the pass of this iteration (one
  // with no plastic node after one with none, within the tolerance, found by
  // the first attempt) is accepted without the confirmation; 0 outside it.
  int i_Elastic_Alone = 0;
  bool b_Within = false;   // the pass before settled with its change within the tolerance
  bool b_Elastic = false;  // the pass before ended with no plastic node
  // A pass within the tolerance with no plastic node was followed by one
  // outside it with none.
  bool b_Elastic_Confirmation_Failed = false;
  // Of the passes the attempt could take alone: the one whose window of
  // passes is still being solved (0: none), and the first whose window lies
  // within the elastic cycle's tolerances of it (0: none yet).
  int i_Alone_Pending = 0;
  int i_Alone_Taken = 0;
  // The passes from the first whose computed head deflection reached the
  // deflection limit, and the smallest head deflection among them.
  int i_Passes_Past_Limit = 0;
  double Smallest_Past_Head = 0;
  // A pass past the limit whatever its digits: the measured answer's head,
  // not the solve's, decided it.
  bool b_Measured_Head = false;
};

// What the measure of the passes keeps from pass to pass (Measure_The_Pass):
// the case owns it, an attempt starts its passes afresh (Start_Attempt) and
// the attempt with every pass refined sets its mode.
struct PassMeasure {
  // Every pass measured and taken refined (rule 8's last attempt).
  bool b_Every_Pass_Refined = false;
  // A pass of the attempt was taken corrected or refined: every later one is
  // measured and taken so too (one kind of answer).
  bool b_Corrected = false;
  // The attempt's one probe of a pass whose rounding may decide its change
  // was made.
  bool b_Probed = false;
  // The pass just made has no answer to its digits: its solve of the whole
  // band or its measure lost them.
  bool b_Lost = false;
  // The pass from which the attempt takes every pass refined, its rounding
  // found to decide its changes (0: none), and whether an attempt of the
  // case did so (rule 8's attempt with every pass refined is not made
  // again).
  int i_Refined_From = 0;
  bool b_Refined_In_Place = false;
  // The pass from which the message file last said the case takes every
  // pass refined: an attempt from the start that switches where the one
  // before it did says nothing new.
  int i_Said_Refined_From = 0;
  // Whether a stalled pass of the case was measured for its rounding, and
  // whether a measure of the case found a rounding that matters at the
  // tolerance (a pass taken corrected or refined, or a stalled pass
  // rounding by more than kRoundingShare of the tolerance).
  bool b_Stall_Measured = false;
  bool b_Rounding_Shown = false;
  // The smallest change of the attempt's passes from the first that may be
  // accepted, and the passes since it last fell.
  double Smallest_Change = 0;
  int i_Stalled_Passes = 0;
  // The pass from which the attempt took every pass corrected, its probe's
  // rounding below kRoundingDecides of its change (0: none), and whether an
  // attempt of the case ended without one.
  int i_Corrected_From = 0;
  bool b_Attempt_Made = false;
  bool b_Uncorrected_Attempt = false;
  void Start_Attempt() {
    if (b_Attempt_Made && i_Corrected_From == 0) b_Uncorrected_Attempt = true;
    b_Attempt_Made = true;
    b_Corrected = b_Probed = b_Lost = false;
    i_Refined_From = i_Corrected_From = 0;
    Smallest_Change = 0;
    i_Stalled_Passes = 0;
  }
  bool Refines_Every_Pass() const { return b_Every_Pass_Refined || i_Refined_From > 0; }
};

// Whether the pass just solved is a solution of its difference equations to
// the printed digits, the measure's whole policy: which passes are measured
// (a pass that may end the case, may_end: within the tolerance or at the
// deflection limit; the attempt's one probe of a pass whose rounding may
// decide its change, may_round: from the first iteration that may be
// accepted; every pass once a pass was taken corrected, and every pass of
// the attempt with every pass refined), what a measured answer may keep of
// its rounding (kept_within) and which answer is taken (corrected or
// refined: one kind of answer in an attempt). Refine_Pile_Solution measures
// and says held, corrected, refined or lost. False where the digits cannot
// be reached: the case has no solution on this grid.
bool Measure_The_Pass(PassMeasure& measure, double tolerance, bool may_end, bool may_round = false);

// Sets a case up (nodes, start stiffness, node loads, start moduli, the
// first p-y pass); false when an error ends the run.
bool Set_Up_Case(const CaseDefinition& def);

// The iteration of a set-up case to its outcome; `before` comes in with the
// attempt's mode and goes out with the record of its last passes.
void Iterate_Case(const CaseDefinition& def, CaseOutcome& out, PassesBefore& before,
                  PassMeasure& measure);

// The digits of a pass, before its tests: it goes on (held, refined or not
// measured), its digits are lost, or it lies past the deflection limit
// whatever its digits.
enum class PassDigits { kGoesOn, kLost, kPastLimit };
PassDigits Digits_Of_The_Pass(const CaseDefinition& def, int i, PassesBefore& before,
                              PassMeasure& measure);

// The head deflection a pass past the limit whatever its digits reports:
// the measured answer's where that decided it, with that answer's changes,
// else the solve's; true where it took the measured answer.
bool Take_Head_Past_Limit(CaseOutcome& out, const PassesBefore& before);

// The record, after pass i, of the pass the attempt for elastic passes may
// take alone.
void Record_Elastic_Alone(int i, PassesBefore& before);

// A case whose head moment passes the capacity of the head section takes
// every pass refined from its first (it has no answer; its passes follow
// their rounding otherwise).
void Refine_Every_Pass_Of_An_Overloaded_Head(const CaseDefinition& def, PassMeasure& measure);

// The repeated attempts of rules 8 and 9, in the order Solve_Case makes them;
// each leaves `out` as it is where it does not apply.
void Solve_Again_From_Start(const CaseDefinition& def, CaseOutcome& out, PassesBefore& before,
                            PassMeasure& measure);
void Solve_Again_For_Elastic_Passes(const CaseDefinition& def, CaseOutcome& out,
                                    const PassesBefore& before, int alone, PassMeasure& measure);
void Solve_Again_Every_Pass_Refined(const CaseDefinition& def, CaseOutcome& out,
                                    PassMeasure& measure);
void Solve_Kink_Again(const CaseDefinition& def, CaseOutcome& out, PassMeasure& measure);

}  // namespace tavro::case_iteration
