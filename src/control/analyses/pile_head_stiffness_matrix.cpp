// Pile-head stiffness matrix: N cases of growing head deflection with the
// head held against rotation, then N of growing head rotation with the head
// held against deflection, each solved as a special case; their head shear,
// moment, deflection and slope are kept for the matrix report. The report is
// written only when every case converged.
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

constexpr int kFirstDeflectionLimitIteration = 6;

// The wordings of runtime error 45.
constexpr int kNoMaxima = 0, kIterationsLimit = 1, kDeflectionLimit = 2, kOwnEnd = 3;

void Not_A_Number(int iteration) {
  constexpr int kStiffnessCase = 3;  // the wording of error 28 for a stiffness case
  Raise_Runtime_Error(28, {Format_Int(iteration)}, kStiffnessCase);
}

// The maxima of the cases cannot be formed: the run ends with runtime error 45.
void No_Maxima() { Raise_Runtime_Error(45, {}, kNoMaxima); }

KmatSources Sources() {
  const KmatCases_t& k = KmatCases;
  const CaseHeadResults_t& h = CaseHeadResults;
  KmatSources s;
  s.method = AnalysisControls.i_Kmat_Method;
  s.iunits = RunOptions.IUNITS;
  s.case1_type = k.i_Kmat_Saved_Load_Type;
  s.case1_condition1 = k.rd_Kmat_Saved_Head_Values(1);
  s.case1_condition2 = k.rd_Kmat_Saved_Head_Values(2);
  s.case1_solved = h.b_Case_Solved(1);
  s.case1_shear = h.VHead_Case(1);
  s.case1_moment = h.MHead_Case(1);
  s.case1_deflection = h.TopY_Case(1);
  s.case1_rotation = h.TopRotation_Case(1);
  s.input_deflection = AnalysisControls.rd_Kmat_Max_Head_Deflection;
  s.input_rotation = AnalysisControls.rd_Kmat_Max_Head_Rotation;
  return s;
}

// The 2n cases; false when one of them ends the analysis.
bool Solve_Cases(int n) {
  LoadCases_t& lc = LoadCases;
  CaseHeadResults_t& h = CaseHeadResults;
  for (int i = 1; i <= 2 * n; ++i) {
    RunState.i_Kmat_Current_Case = i;
    RunMsg().Line("Computing pile response for pile-head stiffness matrix case " + Format_Int(i));
    NodeResults.rd_Max_Moment = NodeResults.rd_Max_Combined_Stress = NodeResults.rd_Max_Shear = 0;
    CaseDefinition c = Prepare_Special_Case(lc.i_Load_Type(i), lc.rd_Load_Condition1(i),
                                            lc.rd_Load_Condition2(i), lc.rd_Load_Axial_Thrust(i));
    c.i_First_Deflection_Limit_Iteration = kFirstDeflectionLimitIteration;
    c.Name = SpecialCaseName::kStiffnessCase;
    c.i_Case_Number = i;
    const CaseOutcome out = Solve_Case(c);
    switch (out.status) {
      case CaseStatus::kRunError:
        return false;
      case CaseStatus::kNotANumber:
        Not_A_Number(out.i_Iterations);
        return false;
      case CaseStatus::kNoConvergence:
        Raise_Runtime_Error(45, {Format_Int(i), Format_Int(RunOptions.i_IterationsLimit + 1)},
                            kIterationsLimit);
        return false;
      case CaseStatus::kDeflectionLimit:
        Raise_Runtime_Error(45,
                            {Format_Int(i), Format_Int(out.i_Iterations),
                             Format_Fixed(c.Condition1, 15, 2, Report().Sep()),
                             Format_Fixed(c.Condition2, 15, 2, Report().Sep())},
                            kDeflectionLimit);
        return false;
      case CaseStatus::kPlasticSetUnsettled:
      case CaseStatus::kOutsideSmallSlopes:
      case CaseStatus::kDigitsLost:
        Raise_Runtime_Error(
            45,
            {Format_Int(i), Format_Int(out.i_Iterations), Unsolved_End_Text(out, Report().Sep())},
            kOwnEnd);
        Message_Unsolved_End(out);
        return false;
      case CaseStatus::kSolved:
        break;
    }
    int head = 1;
    Compute_Node_Forces(head);
    h.SHead_Case(i) = NodeResults.rd_Head_Slope;
    h.VHead_Case(i) = NodeResults.rd_Node_Shear;
    h.MHead_Case(i) = NodeResults.rd_Node_Moment;
    h.YHead_Case(i) = NodeArrays.Y_at_Node(1);
    RunMsg().Flush();
  }
  return true;
}

}  // namespace

void Compute_Pile_Head_Stiffness_Matrix() {
  if (!OptionFlags.b_ComputeKmatrix) return;
  const AnalysisControls_t& a = AnalysisControls;
  KmatCases_t& k = KmatCases;
  const int n = a.i_Kmat_Num_Points;
  if (n < 0 || 2 * n > kMaxLoadCaseInput) {
    Input_Error_Capacity("FOUNDATION STIFFNESS", "K-matrix points", n, kMaxLoadCaseInput / 2);
    return;
  }
  const KmatMaxima m = Kmat_Maxima(Sources());
  if (!m.usable) {
    No_Maxima();
    return;
  }
  if (a.i_Kmat_Method == 0) {
    k.rd_Kmat_Saved_Head_Values(1) = m.first;
    k.rd_Kmat_Saved_Head_Values(2) = m.second;
  }
  LoadCases_t& lc = LoadCases;
  for (int i = 1; i <= 2 * n; ++i) {
    const HeadCase c = Kmat_Case(i, n, a.i_Kmat_Method, a.i_Kmat_Distribution, m.first, m.second);
    lc.i_Load_Type(i) = c.load_type;
    lc.rd_Load_Condition1(i) = c.condition1;
    lc.rd_Load_Condition2(i) = c.condition2;
    lc.rd_Load_Axial_Thrust(i) = k.rd_Kmat_Saved_Head_Values(3);
  }
  const int saved_cases = lc.i_Number_of_Load_Cases;
  lc.i_Number_of_Load_Cases = 2 * n;
  const bool solved = Solve_Cases(n);
  lc.i_Number_of_Load_Cases = saved_cases;
  // A matrix of unsolved cases is never reported.
  if (solved && !Failed()) Report_Stiffness_Matrix();
}

}  // namespace tavro
