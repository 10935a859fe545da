// Pile-head deflection against pile length: one converged load case solved
// again on piles shortened by 5 % of its length a trial, down to an embedded
// length of 5 %; the head deflection and the largest moment and shear of each
// trial are kept and reported. The first trial without a solution (one past
// the buckling load among them) ends the series. The pile length, the node
// spacing, the summary-only option and the case's own outcome are those of
// the case again on every way out.
#include <string>

#include "control/analyses/analyses.h"
#include "control/analyses/analysis_steps.h"
#include "control/analyses/case_solver.h"
#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "report/report.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

// What the trials change and give back.
class KeepCaseState {
 public:
  KeepCaseState()
      : length_(PileSections.PileLength),
        increment_(PileAnalysisState.IncrementLength),
        summary_only_(OptionFlags.b_PrintSummaryOnly),
        converged_(LoadCaseState.b_Case_Converged),
        iteration_(LoadCaseState.i_Iteration) {}
  ~KeepCaseState() {
    PileSections.PileLength = length_;
    PileAnalysisState.IncrementLength = increment_;
    OptionFlags.b_PrintSummaryOnly = summary_only_;
    LoadCaseState.b_Case_Converged = converged_;
    LoadCaseState.i_Iteration = iteration_;
  }
  KeepCaseState(const KeepCaseState&) = delete;
  KeepCaseState& operator=(const KeepCaseState&) = delete;
  double Length() const { return length_; }

 private:
  double length_, increment_;
  bool summary_only_;
  bool converged_;  // the case's own outcome, which the trials overwrite
  int iteration_;
};

// Records a trial that Trial_Recordable keeps.
void Record_Trial(int q) {
  TrialLengthTable_t& t = TrialLengthTable;
  const double y1 = NodeArrays.Y_at_Node(1);
  const int j = ++t.i_TrialLength_Count(q);
  double m = 0, v = 0;
  Largest_Node_Forces(m, v);
  t.TrialLength_Mmax(j) = m;
  t.TrialLength_Vmax(j) = v;
  t.TrialLength(j) = NodeArrays.X_at_Node(PileAnalysisState.i_Number_of_Nodes);
  t.TrialLength_Ytop(j) = y1;
}

}  // namespace

void Compute_Top_Deflection_vs_Pile_Length(int load_case) {
  const int q = load_case;
  if (q < 1 || q > kMaxLoadCaseInput) {
    Input_Error_Bad_Value("LOADING", "the load case of the deflection against pile length", q);
    return;
  }
  const KeepCaseState kept;
  OptionFlags.b_PrintSummaryOnly = false;
  const double l0 = kept.Length();
  TrialLengthTable.i_TrialLength_Count(q) = 0;
  const LoadCases_t& lc = LoadCases;
  for (int t = 1; t <= kMaxLengthTrials; ++t) {
    NodeResults.rd_Max_Moment = NodeResults.rd_Max_Combined_Stress = NodeResults.rd_Max_Shear = 0;
    const double lt = Trial_Pile_Length(t, l0);
    if (Trial_Length_Too_Short(lt, l0, PileAnalysisState.XGroundSurface)) break;
    RunMsg().Line("Computing lateral response of pile for load case number " + Format_Int(q) +
                  ", trial length " + Format_Int(t));
    CaseDefinition c = Prepare_Special_Case(lc.i_Load_Type(q), lc.rd_Load_Condition1(q),
                                            lc.rd_Load_Condition2(q), lc.rd_Load_Axial_Thrust(q));
    c.PileLength = lt;
    c.i_DistLoad_Profile = RunState.i_DistLoad_Profile;
    c.b_Side_Resistance = true;  // the couples follow the trial's node spacing
    if (OptionFlags.b_UseSoilMovement_ALL) c.i_SoilMove_Profile = q;
    c.Start_PY_Pass = StartPYPass::kBeforeHeadCondition;
    c.Name = SpecialCaseName::kLengthTrial;
    c.i_Case_Number = q;
    c.i_Trial = t;
    const CaseOutcome out = Solve_Case(c);
    if (out.status == CaseStatus::kRunError) return;
    if (!Trial_Solved(out)) break;
    if (Trial_Recordable(out)) Record_Trial(q);
    RunMsg().Flush();
  }
  Report_Top_Deflection_vs_Pile_Length(q);
}

}  // namespace tavro
