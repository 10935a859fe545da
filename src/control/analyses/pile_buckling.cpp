// Buckling: one lateral pile-head condition under a series of growing axial
// compressions, each trial a special case; the converged trials give points
// (thrust, head deflection) to which a hyperbola is fitted, whose asymptote,
// limited by the loads reached, estimates the buckling capacity.
#include <algorithm>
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

constexpr int kWarningCapacity = 356;

void Capacity_Warning(const char* which, const char* which_capital) {
  TextOut& r = Report();
  r.Empty(3);
  r.Line(std::string("WARNING:  The ") + which + " compression loading specified for the pile buckling ");
  r.Line(std::string("          analysis exceeds the structural capacity of the pile. ") +
         which_capital + " ");
  r.Line("          compression loading has been reduced to the axial compression ");
  r.Line("          capacity of the pile.");
  r.Empty();
  Record_Warning(-kWarningCapacity);
}

// The compression range within the axial capacity of a first section that has one.
void Check_Capacity() {
  AnalysisControls_t& a = AnalysisControls;
  // Elastic, user-curve and the later types carry no axial capacity to check.
  if (PileSection(1).SectionType >= i_SectType_Elastic) return;
  const double cap = PileSection(1).AxialCapacity;
  if (a.rd_Buckling_Min_Compression > cap) {
    Capacity_Warning("minimum", "The minimum");
    a.rd_Buckling_Min_Compression = cap;
    a.rd_Buckling_Max_Compression = cap;
  }
  if (a.rd_Buckling_Max_Compression > cap) {
    Capacity_Warning("maximum", "The maximum");
    a.rd_Buckling_Max_Compression = cap;
  }
}

// The trial at a thrust: the buckling head condition, the distributed load of
// the profile the load cases left, a p-y pass at the start deflections.
CaseDefinition Trial(double thrust) {
  const AnalysisControls_t& a = AnalysisControls;
  int load_type = a.i_Buckling_Head_Fixity + 1;
  double second = 0;
  switch (a.i_Buckling_Head_Fixity) {
    case 0: second = a.rd_Buckling_Head_Moment; break;
    case 1: second = a.rd_Buckling_Head_Slope; break;
    case 2: second = a.rd_Buckling_Head_Rot_Stiffness; break;
    default: load_type = 0; break;
  }
  CaseDefinition c = Prepare_Special_Case(load_type, a.rd_Buckling_Head_Shear, second, thrust);
  c.i_DistLoad_Profile = RunState.i_DistLoad_Profile;
  c.Start_PY_Pass = StartPYPass::kBeforeHeadCondition;
  return c;
}

// Records a trial that Trial_Recordable keeps.
void Record_Point(double thrust) {
  BucklingTable_t& bt = BucklingTable;
  const double y1 = NodeArrays.Y_at_Node(1);
  if (bt.i_Buckling_Points >= kMaxBucklingPoints) return;
  double m = 0, v = 0;
  Largest_Node_Forces(m, v);
  const int r = ++bt.i_Buckling_Points;
  bt.Buckling_Thrust(r) = thrust;
  bt.Buckling_Ytop(r) = y1;
  bt.Buckling_Mmax(r) = m;
  bt.Buckling_Vmax(r) = v;
}

}  // namespace

void Compute_Pile_Buckling() {
  if (!OptionFlags.b_ComputePileBuckling) return;
  Check_Capacity();
  const AnalysisControls_t& a = AnalysisControls;
  BucklingTable_t& bt = BucklingTable;
  bt.i_Buckling_Points = 0;
  const int n = std::min(a.i_Buckling_Num_Loads, kMaxBucklingPoints);
  for (int k = 1; k <= n; ++k) {
    NodeResults.rd_Max_Moment = NodeResults.rd_Max_Combined_Stress = NodeResults.rd_Max_Shear = 0;
    RunMsg().Line("Computing lateral response of pile buckling trial " + Format_Int(k));
    const double thrust =
        Buckling_Trial_Thrust(k, n, a.rd_Buckling_Min_Compression, a.rd_Buckling_Max_Compression);
    CaseDefinition c = Trial(thrust);
    c.Name = SpecialCaseName::kBucklingTrial;
    c.i_Case_Number = k;
    const CaseOutcome out = Solve_Case(c);
    if (out.status == CaseStatus::kRunError) return;
    if (!Trial_Solved(out)) break;
    if (Trial_Recordable(out)) Record_Point(thrust);
    RunMsg().Flush();
  }
  if (bt.i_Buckling_Points > 0) Fit_Buckling_Points(a.rd_Buckling_Max_Compression);
  Report_Pile_Buckling();
  if (bt.i_Buckling_Points == 0) Raise_Runtime_Error(47);
}

}  // namespace tavro
