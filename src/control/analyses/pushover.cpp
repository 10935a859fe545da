// Pushover: the pile head pushed through growing head deflections with the
// head free to rotate (pinned), held against rotation (fixed) or both series
// in turn; every step is a special case, its head values, largest moment and
// shear and the plastic hinges are kept for the pushover report.
#include <cmath>
#include <string>

#include "control/analyses/analyses.h"
#include "control/analyses/analysis_steps.h"
#include "control/analyses/case_solver.h"
#include "control/analyses/unsolved_ends.h"
#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "report/report.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

constexpr int kPinnedHead = 4, kFixedHead = 5;  // load types of the two series
constexpr int kUserList = 2;                     // distribution of user deflections

void Not_A_Number(int step, int iteration) {
  constexpr int kPushoverStep = 2;  // the wording of error 28 for a pushover step
  Raise_Runtime_Error(28, {Format_Int(iteration), Format_Int(step)}, kPushoverStep);
}

constexpr int kRaiseIterations = 0, kRaiseTolerance = 1, kOwnEnd = 2;  // wordings of error 48

void No_Solution(int iterations) {
  Raise_Runtime_Error(48, {}, iterations < 1000 ? kRaiseIterations : kRaiseTolerance);
}

// Steps 1..p (and p+1..2p for both head conditions) in the load-case table;
// returns the step count.
int Set_Up_Steps() {
  const AnalysisControls_t& a = AnalysisControls;
  LoadCases_t& lc = LoadCases;
  const int p = a.i_Pushover_Num_Points;
  const int fixity = a.i_Pushover_Head_Fixity;
  for (int k = 1; k <= p; ++k) {
    lc.i_Load_Type(k) = fixity == 1 ? kFixedHead : kPinnedHead;
    lc.rd_Load_Condition2(k) = 0;
    if (a.i_Pushover_Distribution == kUserList) {
      lc.rd_Load_Condition1(k) = a.rd_Pushover_Displacements(k);
    } else if (a.i_Pushover_Distribution == 0 || a.i_Pushover_Distribution == 1) {
      lc.rd_Load_Condition1(k) =
          Pushover_Step_Deflection(k, p, a.i_Pushover_Distribution, a.rd_Pushover_Min_Deflection,
                                   a.rd_Pushover_Max_Deflection, a.i_Pushover_Direction);
    }
  }
  if (fixity != 2) return p;
  for (int k = 1; k <= p; ++k) {
    lc.i_Load_Type(p + k) = kFixedHead;
    lc.rd_Load_Condition1(p + k) = lc.rd_Load_Condition1(k);
    lc.rd_Load_Condition2(p + k) = 0;
  }
  return 2 * p;
}

// Head values, largest moment and shear and plastic hinges of a converged step.
void Record_Step(int s, int series) {
  PushoverTable_t& po = PushoverTable;
  const int nodes = PileAnalysisState.i_Number_of_Nodes;
  for (int i = 1; i <= nodes; ++i) {
    Compute_Node_Forces(i);
    const double m = NodeResults.rd_Node_Moment, v = NodeResults.rd_Node_Shear;
    if (i == 1) {
      po.PO_TopM(s) = m;
      po.PO_TopY(s) = NodeArrays.Y_at_Node(1);
      po.PO_Shear(s) = v;
      po.PO_Mmax(s) = std::fabs(m);
      po.PO_MaxV(s) = std::fabs(v);
      po.PO_XMmax(s) = po.PO_XMaxV(s) = 0;
    }
    if (std::fabs(m) > po.PO_Mmax(s)) {
      po.PO_Mmax(s) = std::fabs(m);
      po.PO_XMmax(s) = NodeArrays.X_at_Node(i);
    }
    if (std::fabs(v) > po.PO_MaxV(s)) {
      po.PO_MaxV(s) = std::fabs(v);
      po.PO_XMaxV(s) = NodeArrays.X_at_Node(i);
    }
    Track_Plastic_Hinges(s, i, series);
  }
}

// Every step in turn; false when one of them ends the analysis.
bool Solve_Steps(int steps) {
  const AnalysisControls_t& a = AnalysisControls;
  LoadCases_t& lc = LoadCases;
  PushoverTable_t& po = PushoverTable;
  const int p = a.i_Pushover_Num_Points;
  for (int s = 1; s <= steps; ++s) {
    po.PO_RunMsg(s).Clear();
    po.i_PO_Hinge_Formed(s) = 0;
    po.PO_XHinge(s) = 0;
    NodeResults.rd_Max_Moment = NodeResults.rd_Max_Combined_Stress = NodeResults.rd_Max_Shear = 0;
    RunMsg().Line("Computing pile response for pushover case " + Format_Int(s));
    CaseDefinition c = Prepare_Special_Case(lc.i_Load_Type(s), lc.rd_Load_Condition1(s),
                                            lc.rd_Load_Condition2(s), a.rd_Pushover_Axial_Thrust);
    c.Name = SpecialCaseName::kPushoverStep;
    c.i_Case_Number = s;
    const CaseOutcome out = Solve_Case(c);
    switch (out.status) {
      case CaseStatus::kRunError:
        return false;
      case CaseStatus::kNotANumber:
        Not_A_Number(s, out.i_Iterations);
        return false;
      case CaseStatus::kNoConvergence:
        No_Solution(RunOptions.i_IterationsLimit + 1);
        return false;
      case CaseStatus::kDeflectionLimit:
        No_Solution(out.i_Iterations);
        return false;
      case CaseStatus::kPlasticSetUnsettled:
      case CaseStatus::kOutsideSmallSlopes:
      case CaseStatus::kDigitsLost:
        Raise_Runtime_Error(48, {Unsolved_End_Text(out, Report().Sep())}, kOwnEnd);
        Message_Unsolved_End(out);
        return false;
      case CaseStatus::kSolved:
        break;
    }
    if (c.i_BC_Type == kPinnedHead) ++po.i_PO_Pinned_Steps;
    if (c.i_BC_Type == kFixedHead) ++po.i_PO_Fixed_Steps;
    Record_Step(s, s <= p ? 1 : 2);
    int step = s;
    Write_Pushover_Step_Plot(step, [](int n) { Compute_Node_Forces(n); });
    RunMsg().Flush();
  }
  return true;
}

}  // namespace

void Compute_Pushover() {
  if (!OptionFlags.b_ComputePushover) return;
  const AnalysisControls_t& a = AnalysisControls;
  PushoverTable_t& po = PushoverTable;
  const int p = a.i_Pushover_Num_Points;
  if (p < 0 || 2 * p > kMaxPushoverSteps) {
    Input_Error_Capacity("PILE PUSHOVER ANALYSIS  DATA", "pushover points", p,
                         kMaxPushoverSteps / 2);
    return;
  }
  const int steps = Set_Up_Steps();
  const int fixity = a.i_Pushover_Head_Fixity;
  po.i_PO_Pinned_Steps = fixity == 1 ? 0 : p;
  po.i_PO_Fixed_Steps = fixity == 0 ? 0 : p;
  Write_Pushover_Plot_Header();
  po.i_PO_Pinned_Steps = po.i_PO_Fixed_Steps = 0;
  po.b_PO_Pin_Hinge1 = po.b_PO_Pin_Hinge2 = false;
  po.b_PO_Fix_Hinge1 = po.b_PO_Fix_Hinge2 = false;

  LoadCases_t& lc = LoadCases;
  const int saved_cases = lc.i_Number_of_Load_Cases;
  lc.i_Number_of_Load_Cases = steps;
  const bool solved = Solve_Steps(steps);
  if (solved && !Failed()) Report_Pushover_Results();
  lc.i_Number_of_Load_Cases = saved_cases;
}

}  // namespace tavro
