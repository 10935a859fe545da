// The case solver on an elastic pile with linear springs: a case defined
// directly (no LOADING input), solved again with the same result, the cases
// that end without a solution returning their outcome with nothing in the
// report, and the clean state of a special case.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "control/analyses/case_solver.h"
#include "control/analyses/unsolved_ends.h"
#include "control/closed_form.h"
#include "control/pile_fixture.h"
#include "control/run_data/run_data.h"

namespace tavro {
namespace {

class CaseSolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_To_Fresh_Process_State();
    test::Set_Elastic_Case_Pile();
    LoadCaseState.PileLength0 = PileSections.PileLength;
  }
  static std::array<double, 502> Deflections() {
    std::array<double, 502> y{};
    for (int n = 1; n <= PileAnalysisState.i_Number_of_Nodes; ++n) y[n] = NodeArrays.Y_at_Node(n);
    return y;
  }
};

// The figures of the blocks the system writes itself carry their exponent
// letter however large the exponent (a subnormal answer's lost digits once
// read "3.6857-321 in"), and ordinary figures are as they were.
TEST_F(CaseSolverTest, UnsolvedEndsLetterEveryExponentOfTheirFigures) {
  struct Figures {
    double correction, largest;
    char sep;
    const char* text;
  };
  UnitLabels.c_Unit_Length.Set("in");
  RunOptions.NumberPileIncrements = 100;
  for (const Figures f :
       {Figures{3.6857e-321, 7.4539e-317, '.',
                "still moves by 3.6857E-321 in at node 1 against its largest deflection of\n"
                "7.4539E-317 in."},
        Figures{1.25e-3, 2.5, '.',
                "still moves by 1.2500E-03 in at node 1 against its largest deflection of\n"
                "2.5000E+00 in."},
        Figures{-1e150, 2.5e105, ',',
                "still moves by -1,0000E+150 in at node 1 against its largest deflection of\n"
                "2,5000E+105 in."}}) {
    SCOPED_TRACE(f.text);
    PileRows.Lost_Correction = f.correction;
    PileRows.Lost_Largest = f.largest;
    PileRows.i_Lost_Node = 1;
    CaseOutcome out;
    out.status = CaseStatus::kDigitsLost;
    const std::string t = Unsolved_End_Text(out, f.sep);
    EXPECT_NE(t.find(f.text), std::string::npos) << t;
  }
}

TEST_F(CaseSolverTest, DirectCaseSolvesTwiceWithTheSameResultAndWritesNoReport) {
  test::OutputCapture out;
  ASSERT_EQ(LoadCases.i_Number_of_Load_Cases, 0);  // no LOADING input
  RunOptions.NumberPileIncrements = 500;           // beta h = 0.06
  const CaseOutcome first = Solve_Case(Prepare_Special_Case(1, 1000, 0, 0));
  const auto y1 = Deflections();
  const CaseOutcome second = Solve_Case(Prepare_Special_Case(1, 1000, 0, 0));
  const auto y2 = Deflections();

  for (const CaseOutcome* o : {&first, &second}) {
    EXPECT_EQ(o->status, CaseStatus::kSolved);
    EXPECT_EQ(o->i_Error_Status, 0);
    EXPECT_GE(o->i_Iterations, 6);  // never accepted earlier
    EXPECT_LE(o->dYmax, RunOptions.rd_ConvergenceTolerance);
  }
  EXPECT_EQ(first.i_Iterations, second.i_Iterations);
  EXPECT_EQ(first.Y_Head, second.Y_Head);
  EXPECT_EQ(y1, y2);
  EXPECT_TRUE(LoadCaseState.b_Case_Converged);
  EXPECT_EQ(RunState.ErrorStatus, 0);
  closed_form::FinitePile exact(3e10, 50000, 1200);
  exact.Shear_Moment(1000, 0);
  EXPECT_NEAR(first.Y_Head, exact.Y(0), 0.005 * exact.Y(0));
  EXPECT_EQ(out.ReportText(), "");
  EXPECT_EQ(out.MsgText(), "");  // a special case writes no progress lines
}

struct FailingCase {
  const char* name;
  double shear;
  double tolerance;
  int iterations_limit;
  CaseStatus status;
  int iterations;  // where it ends
  int kept_lines;  // iteration lines kept for the report
  int first_deflection_limit_iteration = 11;
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const FailingCase& c, std::ostream* os) {
  *os << c.name;
}

class FailingCaseTest : public CaseSolverTest, public ::testing::WithParamInterface<FailingCase> {};

TEST_P(FailingCaseTest, ReturnsItsOutcomeWithoutWritingTheReport) {
  const FailingCase& f = GetParam();
  test::OutputCapture out;
  RunOptions.rd_ConvergenceTolerance = f.tolerance;
  RunOptions.i_IterationsLimit = f.iterations_limit;
  CaseDefinition def = Prepare_Special_Case(1, f.shear, 0, 0);
  def.b_Write_Iteration_Lines = true;
  def.i_First_Deflection_Limit_Iteration = f.first_deflection_limit_iteration;
  const CaseOutcome o = Solve_Case(def);
  EXPECT_EQ(o.status, f.status);
  EXPECT_EQ(o.i_Iterations, f.iterations);
  EXPECT_EQ(o.i_Error_Status, 0);
  EXPECT_EQ(RunState.ErrorStatus, 0);  // recorded only when the caller reports the case
  EXPECT_FALSE(LoadCaseState.b_Case_Converged);
  ASSERT_EQ(o.i_Last_Iterations, f.kept_lines);
  if (f.kept_lines > 0) {
    EXPECT_EQ(o.LastIterations(f.kept_lines).i_Iteration, f.iterations);
    EXPECT_EQ(o.LastIterations(f.kept_lines).Y_Head, o.Y_Head);
  }
  EXPECT_EQ(out.ReportText(), "");
  const std::string msg = out.MsgText();
  EXPECT_NE(msg.find("Iteration 1,"), std::string::npos) << msg;
}

INSTANTIATE_TEST_SUITE_P(
    CaseSolver, FailingCaseTest,
    ::testing::Values(
        FailingCase{"NoConvergence", 1000, -1, 20, CaseStatus::kNoConvergence, 20, 5},
        FailingCase{"DeflectionLimit", 1e9, -1, 100, CaseStatus::kDeflectionLimit, 11, 0},
        FailingCase{"DeflectionLimitAmongTheLastFive", 1e9, -1, 13, CaseStatus::kDeflectionLimit,
                    11, 3},
        FailingCase{"DeflectionLimitFromIterationSix", 1e9, -1, 100,
                    CaseStatus::kDeflectionLimit, 6, 0, 6},
        // Linear springs: converged at the first iteration accepted, long
        // before the running limit's first iteration, but past the limit.
        FailingCase{"ConvergedPastTheDeflectionLimit", 1e9, 1e-5, 100,
                    CaseStatus::kDeflectionLimit, 6, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A head deflection the case prescribes is the user's value: a converged case
// is accepted with it past the limit, while one the shear produces is not.
TEST_F(CaseSolverTest, OnlyAComputedHeadDeflectionIsHeldToTheLimitOnceConverged) {
  test::OutputCapture out;
  RunOptions.rd_MaxDeflectionLimit = 1;
  const CaseOutcome prescribed = Solve_Case(Prepare_Special_Case(5, 2, 0, 0));
  EXPECT_EQ(prescribed.status, CaseStatus::kSolved);
  EXPECT_DOUBLE_EQ(prescribed.Y_Head, 2);
  const double shear = 1000 * 2 / Solve_Case(Prepare_Special_Case(1, 1000, 0, 0)).Y_Head;
  const CaseOutcome computed = Solve_Case(Prepare_Special_Case(1, shear, 0, 0));
  EXPECT_EQ(computed.status, CaseStatus::kDeflectionLimit);
  EXPECT_EQ(computed.i_Iterations, 6);
  EXPECT_NEAR(computed.Y_Head, 2, 1e-6);
}

// Nor is a prescribed head deflection held to the limit while iterating,
// from either first iteration of the limit: a case that never converges runs
// to the iterations limit, as it would within the limit.
TEST_F(CaseSolverTest, APrescribedHeadDeflectionPastTheLimitIteratesToTheIterationsLimit) {
  test::OutputCapture out;
  RunOptions.rd_MaxDeflectionLimit = 1;
  RunOptions.rd_ConvergenceTolerance = -1;  // never converges
  RunOptions.i_IterationsLimit = 20;
  for (const int type : {4, 5}) {
    for (const int first_limit_iteration : {11, 6}) {
      CaseDefinition def = Prepare_Special_Case(type, 2, 0, 0);
      def.i_First_Deflection_Limit_Iteration = first_limit_iteration;
      const CaseOutcome o = Solve_Case(def);
      EXPECT_EQ(o.status, CaseStatus::kNoConvergence) << type << " " << first_limit_iteration;
      EXPECT_EQ(o.i_Iterations, 20) << type << " " << first_limit_iteration;
      EXPECT_DOUBLE_EQ(o.Y_Head, 2) << type << " " << first_limit_iteration;
    }
  }
}

// A solved trial is recorded only with its change strictly below the
// tolerance, which the acceptance's change test takes as met, and its head
// within the deflection limit unless the trial prescribes it; one on the
// wrong side of either bound is passed over and the next trial follows.
TEST_F(CaseSolverTest, ASolvedTrialIsRecordedBelowTheToleranceAndWithinTheLimit) {
  RunOptions.rd_ConvergenceTolerance = 1e-5;
  RunOptions.rd_MaxDeflectionLimit = 10;
  struct Row {
    const char* what;
    int bc_type;
    double y_head, dymax;
    bool recorded;
  };
  const Row rows[] = {
      {"change below the tolerance", 1, 0.5, 0.9e-5, true},
      {"change equal to the tolerance", 1, 0.5, 1e-5, false},
      {"negative change below it", 2, 0.5, -0.9e-5, true},
      {"negative change equal to it", 2, 0.5, -1e-5, false},
      {"head at the limit", 3, -10, 0, true},
      {"computed head past the limit", 1, -10.5, 0, false},
      {"prescribed head past the limit", 4, 20, 0, true},
      {"prescribed head, change equal to the tolerance", 5, 20, 1e-5, false},
  };
  for (const Row& r : rows) {
    PileAnalysisState.i_BC_Type = r.bc_type;
    CaseOutcome o;
    o.status = CaseStatus::kSolved;
    o.Y_Head = r.y_head;
    o.dYmax = r.dymax;
    EXPECT_EQ(Trial_Recordable(o), r.recorded) << r.what;
  }
}

TEST_F(CaseSolverTest, SpecialCaseCarriesNoTermOfTheLastOrdinaryCase) {
  test::OutputCapture out;
  const CaseOutcome clean = Solve_Case(Prepare_Special_Case(1, 1000, 0, 0));
  const auto y_clean = Deflections();
  // What a load case with soil movement and a distributed load leaves behind.
  for (int n = 1; n <= 101; ++n) {
    SoilProfile.YSoil_at_Node(n) = 0.5;
    NodeLoadTerms.SoilMoveLoad_at_Node(n) = 100;
    NodeArrays.DistLoad_at_Node(n) = 50;
  }
  LoadCaseState.i_EI_Change_Counter = 7;
  const CaseOutcome special = Solve_Case(Prepare_Special_Case(1, 1000, 0, 0));
  EXPECT_EQ(special.status, CaseStatus::kSolved);
  EXPECT_EQ(special.i_Iterations, clean.i_Iterations);
  EXPECT_EQ(Deflections(), y_clean);
  for (int n = 1; n <= 101; n += 10) {
    EXPECT_EQ(SoilProfile.YSoil_at_Node(n), 0.0) << n;
    EXPECT_EQ(NodeArrays.Load_at_Node(n), 0.0) << n;
  }
}

// A special case keeps the warnings counted so far in the run and carries no
// side-resistance couple of the last load case; a load case starts its own
// warning count. A trial length sets the grid and leaves the pile that length.
TEST_F(CaseSolverTest, SpecialCaseKeepsTheRunsWarningsAndItsOwnGrid) {
  test::OutputCapture out;
  WarningRegistry.WarnCount(356) = 1;
  for (int n = 1; n <= 101; ++n) {
    NodeArrays.SideRes1_at_Node(n) = 7;
    NodeArrays.SideRes1S_at_Node(n) = 7;
  }
  RunOptions.NumberPileIncrements = 500;  // beta h = 0.03 on the shorter pile
  CaseDefinition def = Prepare_Special_Case(1, 1000, 0, 0);
  def.PileLength = 600;
  const CaseOutcome o = Solve_Case(def);
  EXPECT_EQ(o.status, CaseStatus::kSolved);
  EXPECT_EQ(WarningRegistry.WarnCount(356), 1);
  for (int n = 1; n <= 101; n += 10) {
    EXPECT_EQ(NodeArrays.SideRes1_at_Node(n), 0.0) << n;
    EXPECT_EQ(NodeArrays.SideRes1S_at_Node(n), 0.0) << n;
  }
  EXPECT_EQ(PileSections.PileLength, 600);
  EXPECT_EQ(PileAnalysisState.IncrementLength, 1.2);
  EXPECT_EQ(NodeArrays.X_at_Node(501), 600);
  closed_form::FinitePile exact(3e10, 50000, 600);
  exact.Shear_Moment(1000, 0);
  EXPECT_NEAR(o.Y_Head, exact.Y(0), 0.005 * exact.Y(0));

  CaseDefinition load_case;  // the load case's defaults, on the length kept before the cases
  load_case.Condition1 = 1000;
  load_case.b_Write_Iteration_Lines = false;
  EXPECT_EQ(Solve_Case(load_case).status, CaseStatus::kSolved);
  EXPECT_EQ(WarningRegistry.WarnCount(356), 0);
  EXPECT_EQ(PileSections.PileLength, 1200);
}

}  // namespace
}  // namespace tavro
