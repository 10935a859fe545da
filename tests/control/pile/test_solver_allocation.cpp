// The solver and the load-case iteration allocate nothing: counted through a
// replacement of the global allocation functions, active only inside a scope.
#include <gtest/gtest.h>

#include "control/analyses/analyses.h"
#include "control/pile/pile.h"
#include "control/pile_fixture.h"
#include "control/run_data/run_data.h"
#include "support/allocation_counter.h"

namespace tavro {
namespace {

long Allocations_Of(void (*work)()) {
  test::Start_Counting_Allocations();
  work();
  return test::Stop_Counting_Allocations();
}

TEST(SolverAllocation, OneSolveAndStiffnessUpdateAllocateNothing) {
  Reset_To_Fresh_Process_State();
  test::Set_Uniform_Pile(500, 5000.0, 1e10, 1000);
  test::Set_Head(1, 1e4, 0);
  PileSections.i_Number_of_Sections = 1;
  PileSection(1).SectionType = 1;  // nonlinear: every node looks its stiffness up
  PilePropertyTable.PileProp_X(2) = 5000;
  auto& mp = MPhiTables;
  mp.i_Number_of_Thrusts = 1;
  mp.i_Num_Section_Thrusts(1) = 1;
  mp.i_Num_MPhi_Points(1, 1) = 3;
  const double phi[3] = {1e-7, 1e-5, 1e-3}, m[3] = {1e3, 9e4, 1e5};
  for (int q = 1; q <= 3; ++q) {
    mp.rd_MPhi_Curvature(1, 1, q) = phi[q - 1];
    mp.rd_MPhi_Moment(1, 1, q) = m[q - 1];
    mp.rd_MPhi_EI(1, 1, q) = m[q - 1] / phi[q - 1];
  }
  Assign_Nodes_To_Sections(501);
  const long n = Allocations_Of([] {
    for (int i = 1; i <= 3; ++i) {
      Solve_Pile_Deflections(i);
      Save_Nodal_EI();
      Update_Nodal_EI(1, 0);
      for (int k = 1; k <= 501; ++k) Compute_Node_Forces(k);
    }
  });
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(n, 0);
}

// Six more iterations of a case that never converges cost no allocation,
// elastic (type 11) or elastic-plastic (type 12) with a capacity so small that
// the nodes yield from the first solution on and take the stretched step.
long Case_Allocations(int iterations, int section_type) {
  Reset_To_Fresh_Process_State();
  RunOptions.IUNITS = i_Units_USCS;
  RunOptions.i_Analysis_Type = i_Type_Full_Analysis;
  RunOptions.rd_ConvergenceTolerance = -1;
  RunOptions.rd_MaxDeflectionLimit = 1e9;
  RunOptions.i_IterationsLimit = iterations;
  RunOptions.NumberPileIncrements = 100;
  PileSections.i_Number_of_Sections = 1;
  PileSections.PileLength = 1200;
  PileSection(1).SectionType = section_type;
  PileSection(1).ElasticShape = 7;
  NodeArrays.Mcap_at_Node.Fill(100.0);  // in-lb
  PileSection(1).ElasticModulus = 3e6;
  auto& p = PilePropertyTable;
  p.i_Num_PileProp_Points = 2;
  p.PileProp_X(2) = 1200;
  for (int i = 1; i <= 2; ++i) p.PileProp_I(i) = 1e4, p.PileProp_E(i) = 3e6, p.PileProp_A(i) = 452;
  MPhiTables.i_Number_of_Thrusts = 1;
  MPhiTables.i_Num_Section_Thrusts(1) = 1;
  LoadCases.i_Number_of_Load_Cases = RunState.i_Number_of_Cases_Run = 1;
  LoadCases.i_Load_Type(1) = 1;
  LoadCases.rd_Load_Condition1(1) = 1000;
  LoadCases.b_Run_Analysis(1) = true;
  return Allocations_Of([] { Run_Load_Cases(); });
}

TEST(SolverAllocation, IterationsOfALoadCaseAllocateNothing) {
  test::OutputCapture out;  // the files stay open: the lines are really written
  for (int type : {11, 12}) {
    const long six = Case_Allocations(6, type);
    const long twelve = Case_Allocations(12, type);
    EXPECT_EQ(twelve, six) << type;
    if (type == 12) {
      EXPECT_TRUE(PlasticHinges.b_Plastic_Hinge);
    }
  }
}

}  // namespace
}  // namespace tavro
