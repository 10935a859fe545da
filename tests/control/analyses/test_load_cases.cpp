// The load-case loop on an elastic pile with linear springs: convergence
// rules, the errors that end a case (9, 10, 28) and those that end the run.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "control/analyses/analyses.h"
#include "control/pile/pile.h"
#include "control/closed_form.h"
#include "control/pile_fixture.h"
#include "control/run_data/run_data.h"

namespace tavro {
namespace {

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

class LoadCasesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_To_Fresh_Process_State();
    SetUp_Data();
  }
  static void SetUp_Data() { test::Set_Elastic_Case_Pile(); }
  static void Cases(std::initializer_list<double> shears) {
    int j = 0;
    for (double v : shears) {
      ++j;
      LoadCases.i_Load_Type(j) = 1;
      LoadCases.rd_Load_Condition1(j) = v;
      LoadCases.b_Run_Analysis(j) = true;
    }
    LoadCases.i_Number_of_Load_Cases = RunState.i_Number_of_Cases_Run = j;
  }
};

TEST_F(LoadCasesTest, ConvergedCaseIsNeverAcceptedBeforeIteration6) {
  test::OutputCapture out;
  Cases({1000, 2000});
  LoadCases.b_Run_Analysis(2) = false;
  RunOptions.NumberPileIncrements = 500;  // beta h = 0.06
  Run_Load_Cases();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(RunState.i_Cases_Analysed, 1);
  EXPECT_EQ(RunState.i_Cases_Converged, 1);
  const std::string msg = out.MsgText();
  EXPECT_TRUE(Has(msg, "Computing lateral response of pile for load number 1\n"));
  EXPECT_TRUE(Has(msg, "Iteration 6,    Y(top) ="));
  EXPECT_FALSE(Has(msg, "Iteration 7,"));
  EXPECT_TRUE(Has(msg, "The convergence criteria have been met for load case 1\n"));
  EXPECT_TRUE(Has(msg, "Completed Analysis for Load Case 1\n"));
  EXPECT_FALSE(Has(msg, "load number 2"));
  const std::string report = out.ReportText();
  EXPECT_TRUE(
      Has(report, std::string(19, ' ') + "Lateral Loading Analysis for Load Case Number 2\n"));
  EXPECT_TRUE(Has(report, "Analysis was not performed.\n"));
  // The head deflection of the pile on the start modulus.
  closed_form::FinitePile exact(3e10, 50000, 1200);
  exact.Shear_Moment(1000, 0);
  EXPECT_NEAR(NodeArrays.Y_at_Node(1), exact.Y(0), 0.005 * exact.Y(0));
}

// Soil movements and distributed loads left by an earlier call do not act.
TEST_F(LoadCasesTest, EarlierCallsLeaveNoLoads) {
  test::OutputCapture out;
  Cases({1000});
  SoilProfile.YSoil_at_Node(5) = 3.0;
  DistributedLoads.i_DistLoad_Points(0) = 2;  // a profile with UseDistributedLoading NO
  DistributedLoads.rd_DistLoad_Depth(2, 0) = 1200;
  DistributedLoads.rd_DistLoad_Value(1, 0) = DistributedLoads.rd_DistLoad_Value(2, 0) = 50;
  Run_Load_Cases();
  EXPECT_EQ(SoilProfile.YSoil_at_Node(5), 0.0);
  for (int n = 1; n <= 101; n += 20) EXPECT_EQ(NodeArrays.Load_at_Node(n), 0.0) << n;
}

TEST_F(LoadCasesTest, DeflectionLimitEndsOnlyItsCaseFromIteration11) {
  test::OutputCapture out;
  Cases({1000, 1e9, 1000});
  RunOptions.rd_ConvergenceTolerance = -1;  // never converges
  RunOptions.i_IterationsLimit = 15;
  RunOptions.rd_MaxDeflectionLimit = 10;
  Run_Load_Cases();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(RunState.i_Cases_Analysed, 3);
  EXPECT_EQ(RunState.i_Cases_Converged, 0);
  const std::string report = out.ReportText();
  EXPECT_EQ(Count(report, "**** Runtime Error No. 9 ****"), 1);
  EXPECT_EQ(Count(report, "  ****  Runtime Error No. 10  ****  "), 2);
  EXPECT_TRUE(Has(report, "The analysis ended due to runtime error No. 9.\n"));
  EXPECT_TRUE(
      Has(report, "          The specified deflection iteration limit is      1.0000E+01 in \n"));
  const std::string msg = out.MsgText();
  EXPECT_TRUE(Has(msg, "Computing lateral response of pile for load number 3"));
  // Case 2 stops at iteration 11 although its deflection exceeds the limit at once.
  const auto case2 = msg.find("load number 2"), case3 = msg.find("load number 3");
  const std::string run2 = msg.substr(case2, case3 - case2);
  EXPECT_TRUE(Has(run2, "Iteration 11,"));
  EXPECT_FALSE(Has(run2, "Iteration 12,"));
}

TEST_F(LoadCasesTest, NoConvergenceWithinFiveIterations) {
  test::OutputCapture out;
  Cases({1000});
  RunOptions.i_IterationsLimit = 5;
  Run_Load_Cases();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(RunState.i_Cases_Analysed, 1);
  EXPECT_EQ(RunState.i_Cases_Converged, 0);
  const std::string report = out.ReportText();
  EXPECT_TRUE(Has(report, "Analysis Case 1 has failed to converge within 5 iterations.\n"));
  EXPECT_EQ(Count(report, " Y(top) ="), 5);
  EXPECT_TRUE(Has(report, "The analysis failed to converge within the limit of 5 iterations.\n"));
  // The same solution each time: no change of the change, so no estimate.
  EXPECT_TRUE(
      Has(report,
          "The estimated number of iterations needed to obtain a solution cannot be computed.\n"));
  EXPECT_FALSE(Has(report, "The analysis ended due to"));
}

TEST_F(LoadCasesTest, NoConvergenceRecommendationsUsAndSi) {
  struct Case {
    int units;
    double tolerance;
    const char* expected;
  };
  const Case cases[] = {
      {i_Units_USCS, 1e-5,
       "A solution may be possible by increasing the maximum number of iterations to above this "
       "value.\n"},
      {i_Units_USCS, 1e-5,
       "may be obtained by raising the maximum number of iterations to 1000.\n"},
      {i_Units_SI, 1e-6,
       "A solution may be possible by increasing the maximum number of iterations to above this "
       "value.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    SetUp();
    test::OutputCapture out;
    Cases({1000});
    RunOptions.IUNITS = c.units;
    RunOptions.rd_ConvergenceTolerance = c.tolerance;
    RunOptions.i_IterationsLimit = 1;  // one solution: the estimate is about 2 iterations
    Run_Load_Cases();
    const std::string report = out.ReportText();
    EXPECT_TRUE(Has(report, "tolerance value is 1 iterations.\n"));
    EXPECT_TRUE(Has(report, c.expected));
  }
}

TEST_F(LoadCasesTest, InfiniteHeadDeflectionIsRuntimeError28) {
  test::OutputCapture out;
  Cases({1000, 1000});
  LoadCases.i_Load_Type(1) = 4;
  LoadCases.rd_Load_Condition1(1) = std::numeric_limits<double>::infinity();
  Run_Load_Cases();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(RunState.i_Cases_Analysed, 2);
  EXPECT_EQ(RunState.i_Cases_Converged, 1);
  const std::string report = out.ReportText();
  EXPECT_TRUE(Has(report, "**** Runtime Error No. 28 ****"));
  EXPECT_TRUE(Has(report, "Top deflection is Not-A-Number after iteration 1\n"));
  EXPECT_TRUE(Has(report, "The analysis ended due to runtime error No. 28.\n"));
  EXPECT_TRUE(Has(out.MsgText(), "Iteration 1, computed deflection Y is not-a-number at node 1\n"));
}

TEST_F(LoadCasesTest, PileAboveGroundEndsTheRunWithRuntimeError11) {
  test::OutputCapture out;
  Cases({1000, 1000});
  PileAnalysisState.XGroundSurface = 5000;  // every node above ground: no springs
  Run_Load_Cases();
  EXPECT_EQ(RunState.ErrorStatus, 211);
  EXPECT_EQ(RunState.i_Cases_Analysed, 1);
  EXPECT_TRUE(Has(out.ReportText(), "          Node number = 2\n"));
}

TEST_F(LoadCasesTest, ErrorOfTheFirstPyPassEndsTheRunWithThatError) {
  test::OutputCapture out;
  Cases({1000});
  PileAnalysisState.XGroundSurface = 5000;  // the solver would fail with error 11
  SoilProfile.i_Number_of_Layers = 1;
  SoilProfile.XLayerTop(1) = 0, SoilProfile.XLayerBottom(1) = 2000;
  SoilLayerIndex.i_SoilLayer_py_Type(1) = 0;  // no criterion: the pass refuses the layer
  Run_Load_Cases();
  EXPECT_GT(RunState.ErrorStatus, 100);
  EXPECT_NE(RunState.ErrorStatus, 211);
  EXPECT_FALSE(Has(out.ReportText(), "Runtime Error No. 11"));
}

// Under tension after iteration 100 the stiffness averaging blocks convergence
// for four iterations. A linear tip-shear curve makes the deflections converge
// geometrically, so the iteration at which the tolerance is met can be placed.
class TensionDampingTest : public LoadCasesTest {
 protected:
  // One case on a short pile (120 in) with a tip shear of slope c; returns dYmax
  // of the last iteration.
  static double Run(double c, double axial, int limit, double tolerance) {
    Reset_To_Fresh_Process_State();
    LoadCasesTest::SetUp_Data();
    PileSections.PileLength = 120;
    PilePropertyTable.PileProp_X(2) = 120;
    OptionFlags.b_UseTipShear = true;
    PileTipCurves.i_TipShear_Num_Points = 2;
    PileTipCurves.TipShear_Y(2) = 10, PileTipCurves.TipShear_V(2) = 10 * c;
    RunOptions.i_IterationsLimit = limit;
    RunOptions.rd_ConvergenceTolerance = tolerance;
    Cases({1000});
    LoadCases.rd_Load_Axial_Thrust(1) = axial;
    Run_Load_Cases();
    return PileAnalysisState.dYmax;
  }
};

TEST_F(TensionDampingTest, AveragingBlocksConvergenceForFourIterations) {
  // Tip-shear slope for a convergence ratio of 0.85 (the ratio is linear in it).
  const double c0 = 1000;
  const double r0 = Run(c0, 0, 4, -1) / Run(c0, 0, 3, -1);
  ASSERT_GT(r0, 0);
  const double c = c0 * 0.85 / r0;
  ASSERT_NEAR(Run(c, 0, 11, -1) / Run(c, 0, 10, -1), 0.85, 0.01);

  // Without tension the tolerance met first in iteration 103 is accepted there.
  const double free_tol = 1.0001 * Run(c, 0, 103, -1);
  Run(c, 0, 200, free_tol);
  EXPECT_TRUE(LoadCaseState.b_Case_Converged);
  EXPECT_EQ(LoadCaseState.i_Iteration, 103);
  // Under tension the averaging of iteration 101 blocks iterations 102 to 105.
  const double tension_tol = 1.0001 * Run(c, -1, 103, -1);
  Run(c, -1, 200, tension_tol);
  EXPECT_TRUE(LoadCaseState.b_Case_Converged);
  EXPECT_EQ(LoadCaseState.i_Iteration, 106);
}

}  // namespace
}  // namespace tavro
