// The load-case loop: every load case of the input defined, solved by the
// case solver, its results computed and reported.
#include <algorithm>
#include <string>

#include "control/analyses/analyses.h"
#include "control/analyses/case_solver.h"
#include "control/analyses/unsolved_ends.h"
#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "report/report.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

// Takes the load cases in order, solves each one marked to run and sends it to one of two
// finishers, depending on whether it has an acceptable solution. Run_Load_Cases resets the case
// flags in LoadCaseState before each case, and the finishers read them when they compute and
// report results. Skipped cases get a short notice here and then pass through the unsolved
// finisher as well. A run error, or a failure while finishing, stops the remaining cases.
void Report_Not_Analysed(int j) {
  TextOut& r = Report();
  Case_Banner(r, j);
  r.Line("Analysis was not performed.");
  r.Empty();
}

// After a case without a solution: the ending line, the status reset, the report.
void Finish_Case_Without_Solution(int j) {
  // Read before the reset below. The hundreds give the kind of error and the rest its number: 107
  // prints as input error No. 7, 209 as runtime error No. 9. Any other status prints no line.
  const int status = RunState.ErrorStatus;
  std::string line;
  if (status >= 100 && status <= 199) {
    line = "The analysis ended due to input error No. " + Format_Int(status - 100) + ".";
  } else if (status >= 200 && status <= 299) {
    line = "The analysis ended due to runtime error No. " + Format_Int(status - 200) + ".";
  }
  if (!line.empty()) {
    for (TextOut* f : {&RunMsg(), &Report()}) {
      f->Empty();
      f->Line(line);
      f->Empty();
    }
  }
  // Clears the error that ended this case, so that the check after the results reacts to new
  // errors and the loop can go on to the next case.
  RunState.ErrorStatus = 0;
  LoadCaseState_t& cs = LoadCaseState;
  int case_number = j;
  Compute_Load_Case_Results(case_number, cs.b_Case_Converged);
  if (Failed()) return;
  Report_Load_Case_Results(case_number, cs.i_Iteration, cs.b_Case_Converged, cs.b_Case_Analysed);
}

// After a converged case: report, deflection against length, completion lines.
void Finish_Converged_Case(int j) {
  LoadCaseState_t& cs = LoadCaseState;
  RunMsg().Empty();
  RunMsg().Line("The convergence criteria have been met for load case " + Format_Int(j));
  // Guards the column index, since the loop may run more cases than this table holds.
  if (j <= kMaxResultCases) {
    for (int s = 1; s <= kMaxSections; ++s) LoadCaseResults.rd_Max_Moment_Sect(s, j) = 0;
  }
  int case_number = j;
  Compute_Load_Case_Results(case_number, cs.b_Case_Converged);
  if (Failed()) return;
  Report_Load_Case_Results(case_number, cs.i_Iteration, cs.b_Case_Converged, cs.b_Case_Analysed);
  if (Failed()) return;
  // LRFD cases, and cases that did not ask for the curve, write a zero record in its place.
  if (OptionFlags.b_UseLRFD) {
    PlotRecord().Zero5().Label("Line 11: Num. points on Ytop vs. Length curve for LRFD load case " +
                               Format_Int(j));
  } else if (LoadCases.b_Compute_TopY_vs_Length(j)) {
    RunMsg().Empty();
    RunMsg().Line("Computing top deflection vs. pile embedment length for load case " +
                  Format_Int(j) + ".");
    // Comes after the case's report because the trials solve shortened piles in the same node
    // arrays and overwrite its deflections.
    Compute_Top_Deflection_vs_Pile_Length(j);
    if (Failed()) return;
  } else {
    PlotRecord().Zero5().Label("Line 11: Num. points on Ytop vs. Length curve for load case " +
                               Format_Int(j));
  }
  RunMsg().Empty();
  RunMsg().Line("Completed Analysis for Load Case " + Format_Int(j));
  RunMsg().Empty();
}

}  // namespace

void Run_Load_Cases() {
  LoadCaseState_t& cs = LoadCaseState;
  RunState.i_Cases_Analysed = 0;
  RunState.i_Cases_Converged = 0;
  cs.PileLength0 = PileSections.PileLength;
  // Soil movements of an earlier call in this process must not act in this one.
  SoilProfile.YSoil_at_Node.Fill(0.0);
  const int n_incr = RunOptions.NumberPileIncrements;
  // Checked once before any case, as the count later divides the pile length and sizes the node
  // grid.
  if (n_incr < 2 || n_incr > kMaxIncrements) {
    Input_Error_Bad_Value("pile model", "the number of pile increments (2 to 500)",
                          static_cast<double>(n_incr));
    return;
  }
  const int cases = std::min(RunState.i_Number_of_Cases_Run, kMaxLoadCaseInput);
  for (int j = 1; j <= cases; ++j) {
    RunState.i_Current_Load_Case = j;
    cs.b_Case_Converged = false;
    cs.b_Case_Analysed = false;
    cs.i_Iteration = 0;
    if (!LoadCases.b_Run_Analysis(j)) {
      Report_Not_Analysed(j);
      Finish_Case_Without_Solution(j);
      if (Failed()) return;
      continue;
    }
    ++RunState.i_Cases_Analysed;
    cs.b_Case_Analysed = true;
    const CaseOutcome out = Solve_Case(Load_Case_Definition(j));
    Report_Case_Outcome(j, out);
    // Leaves the whole loop with the error status still set, whereas the other unsolved ends go on
    // to the next case.
    if (out.status == CaseStatus::kRunError) return;
    if (Trial_Solved(out)) {
      ++RunState.i_Cases_Converged;
      Finish_Converged_Case(j);
    } else if (out.status == CaseStatus::kSolved) {  // past the critical load
      // The solver did find an answer, but it is refused, so the flag is cleared before the
      // finisher reports the case.
      cs.b_Case_Converged = false;
      Report_Thrust_Past_Critical_Load(j);
      Finish_Case_Without_Solution(j);
    } else {
      Finish_Case_Without_Solution(j);
    }
    // Flushed before the failure check, so the messages of a failing case are written out too.
    RunMsg().Flush();
    if (Failed()) return;
  }
}

}  // namespace tavro
