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


// Sets a case up (nodes, start stiffness, node loads, start moduli, the
// first p-y pass); false when an error ends the run.
bool Set_Up_Case(const CaseDefinition& def);

// The iteration of a set-up case to its outcome; `before` comes in with the
// attempt's mode and goes out with the record of its last passes.
void Iterate_Case(const CaseDefinition& def, CaseOutcome& out, PassesBefore& before);

// The digits of a pass, before its tests: it goes on (held, refined or not
// measured), its digits are lost, or it lies past the deflection limit
// whatever its digits.
enum class PassDigits { kGoesOn, kLost, kPastLimit };
PassDigits Digits_Of_The_Pass(const CaseDefinition& def, int i, PassesBefore& before);

// The head deflection a pass past the limit whatever its digits reports:
// the measured answer's where that decided it, with that answer's changes,
// else the solve's; true where it took the measured answer.
bool Take_Head_Past_Limit(CaseOutcome& out, const PassesBefore& before);

// The record, after pass i, of the pass the attempt for elastic passes may
// take alone.
void Record_Elastic_Alone(int i, PassesBefore& before);

// The repeated attempts of rules 8 and 9, in the order Solve_Case makes them;
// each leaves `out` as it is where it does not apply.
void Solve_Again_From_Start(const CaseDefinition& def, CaseOutcome& out, PassesBefore& before);
void Solve_Again_For_Elastic_Passes(const CaseDefinition& def, CaseOutcome& out,
                                    const PassesBefore& before, int alone);
void Solve_Again_Every_Pass_Refined(const CaseDefinition& def, CaseOutcome& out);
void Solve_Kink_Again(const CaseDefinition& def, CaseOutcome& out);

}  // namespace tavro::case_iteration
