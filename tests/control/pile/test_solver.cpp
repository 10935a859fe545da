// Finite-difference solution against closed forms, the tip-moment row, the
// head conditions of load types 1-5, the runtime error 11 paths and the head
// system solved again with row exchanges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "control/analyses/case_attempts.h"
#include "control/closed_form.h"
#include "control/pile/solve_pile_fd.h"
#include "control/pile_fixture.h"

namespace tavro {
namespace {

// The measure of the pass just solved as the first pass of an attempt meets it.
bool Reaches_Its_Digits(double tolerance, bool may_end) {
  case_iteration::PassMeasure measure;
  return case_iteration::Measure_The_Pass(measure, tolerance, may_end);
}

using closed_form::Beta;
using closed_form::LongPile;
using test::Set_Head;
using test::Set_Uniform_Pile;

constexpr double kEI = 1.0e10;  // lb-in^2
constexpr double kEs = 1000.0;  // lb/in^2
constexpr double kV = 10000.0;  // lb

double Y(int n) {
  return NodeArrays.Y_at_Node(n);
}

// Moment of node n from the solution (head down, as the report does).
double Moment_At(int n) {
  for (int k = 1; k <= n; ++k) Compute_Node_Forces(k);
  return NodeResults.rd_Node_Moment;
}

// Largest |M| of the closed form over the first wave, the scale of moment errors.
double Moment_Scale(const LongPile& e) {
  double m = 0;
  for (int i = 0; i <= 400; ++i) m = std::max(m, std::fabs(e.Moment(i * 0.01 / e.a)));
  return m;
}

class SolverTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_To_Fresh_Process_State(); }
};

// ---- Long pile on constant modulus: every load type against the closed form --

struct LongCase {
  const char* name;
  int type;
  double c1, c2;
  double q_fraction;  // axial compression as a fraction of 2 sqrt(EI Es)
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const LongCase& c, std::ostream* os) {
  *os << c.name;
}

class LongPileTest : public ::testing::TestWithParam<LongCase> {
 protected:
  void SetUp() override { Reset_To_Fresh_Process_State(); }
};

TEST_P(LongPileTest, AgreesWithClosedFormAtFineMesh) {
  const LongCase& c = GetParam();
  const double beta = Beta(kEs, kEI);
  const double q = c.q_fraction * 2 * std::sqrt(kEI * kEs);
  const int n = 200;                  // beta h = 0.05
  const double length = 10.0 / beta;  // long: e^-10 at the tip
  Set_Uniform_Pile(n, length, kEI, kEs, q);
  Set_Head(c.type, c.c1, c.c2);
  Solve_Pile_Deflections(1);
  ASSERT_EQ(RunState.ErrorStatus, 0);

  LongPile exact(kEI, kEs, q);
  switch (c.type) {
    case 1:
      exact.Shear_Moment(c.c1, c.c2);
      break;
    case 2:
      exact.Shear_Slope(c.c1, c.c2);
      break;
    case 3:
      exact.Shear_Rotational(c.c1, c.c2);
      break;
    case 4:
      exact.Deflection_Moment(c.c1, c.c2);
      break;
    case 5:
      exact.Deflection_Slope(c.c1, c.c2);
      break;
  }
  const double h = PileAnalysisState.IncrementLength;
  EXPECT_NEAR(Y(1), exact.Y(0), 0.002 * std::fabs(exact.Y(0)));
  // The head moment (second differences: 0.5 %), and the deflection a quarter wave down.
  const double m0 = Moment_Scale(exact);
  EXPECT_NEAR(Moment_At(1), exact.Moment(0), 0.005 * m0);
  const int k = static_cast<int>(std::lround(0.25 * 3.141592653589793 / beta / h)) + 1;
  EXPECT_NEAR(Y(k), exact.Y((k - 1) * h), 0.002 * std::fabs(exact.Y(0)));
}

INSTANTIATE_TEST_SUITE_P(LoadTypes, LongPileTest,
                         ::testing::Values(LongCase{"FreeHeadShear", 1, kV, 0, 0},
                                           LongCase{"HeadMoment", 1, 0, 1.0e6, 0},
                                           LongCase{"FixedHead", 2, kV, 0, 0},
                                           LongCase{"RotationalRestraint", 3, kV, 5.0e8, 0},
                                           LongCase{"DeflectionAndMoment", 4, 0.5, 2.0e6, 0},
                                           LongCase{"DeflectionAndSlope", 5, 0.5, -0.004, 0},
                                           LongCase{"AxialCompression", 1, kV, 0, 0.3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The closed form itself gives the textbook values of the long pile.
TEST(ClosedForm, LongPileTextbookValues) {
  const double beta = Beta(kEs, kEI);
  LongPile free_head(kEI, kEs);
  free_head.Shear_Moment(kV, 0);
  EXPECT_NEAR(free_head.Y(0), 2 * kV * beta / kEs, 1e-12);
  EXPECT_NEAR(free_head.Moment(0.25 * closed_form::kPi / beta), 0.3224 * kV / beta,
              1e-4 * kV / beta);
  LongPile fixed_head(kEI, kEs);
  fixed_head.Shear_Slope(kV, 0);
  EXPECT_NEAR(fixed_head.Y(0), kV * beta / kEs, 1e-12);
  EXPECT_NEAR(fixed_head.Moment(0), -kV / (2 * beta), 1e-6);
}

// The largest moment of a free head under shear: 0.3224 V / beta at beta x = pi / 4.
TEST_F(SolverTest, FreeHeadMaximumMoment) {
  const double beta = Beta(kEs, kEI);
  Set_Uniform_Pile(200, 10.0 / beta, kEI, kEs);
  Set_Head(1, kV, 0);
  Solve_Pile_Deflections(1);
  double m_max = 0, x_max = 0;
  for (int k = 1; k <= 200; ++k) {
    Compute_Node_Forces(k);
    if (std::fabs(NodeResults.rd_Node_Moment) > std::fabs(m_max)) {
      m_max = NodeResults.rd_Node_Moment;
      x_max = NodeArrays.X_at_Node(k);
    }
  }
  EXPECT_NEAR(m_max, 0.3224 * kV / beta, 0.002 * 0.3224 * kV / beta);
  EXPECT_NEAR(beta * x_max, 0.25 * closed_form::kPi, 0.05);
}

// Head deflection of a free-head long pile as the mesh is refined: second order.
TEST_F(SolverTest, ConvergesAtSecondOrder) {
  const double beta = Beta(kEs, kEI);
  const double exact = 2 * kV * beta / kEs;
  double err[3];
  const int meshes[3] = {50, 100, 200};
  for (int i = 0; i < 3; ++i) {
    Reset_To_Fresh_Process_State();
    Set_Uniform_Pile(meshes[i], 10.0 / beta, kEI, kEs);
    Set_Head(1, kV, 0);
    Solve_Pile_Deflections(1);
    err[i] = std::fabs(Y(1) - exact);
  }
  EXPECT_NEAR(err[0] / err[1], 4.0, 0.4);
  EXPECT_NEAR(err[1] / err[2], 4.0, 0.4);
}

// Finite piles with a free tip (beta L = 1, 2, 3).
TEST_F(SolverTest, FinitePileAgreesWithClosedForm) {
  const double beta = Beta(kEs, kEI);
  for (double bl : {1.0, 2.0, 3.0}) {
    SCOPED_TRACE(bl);
    Reset_To_Fresh_Process_State();
    const double length = bl / beta;
    Set_Uniform_Pile(100, length, kEI, kEs);
    Set_Head(1, kV, 2.0e5);
    Solve_Pile_Deflections(1);
    closed_form::FinitePile exact(kEI, kEs, length);
    exact.Shear_Moment(kV, 2.0e5);
    EXPECT_NEAR(Y(1), exact.Y(0), 0.002 * std::fabs(exact.Y(0)));
    EXPECT_NEAR(Y(101), exact.Y(length), 0.002 * std::fabs(exact.Y(0)));
  }
}

// Modulus growing linearly with depth: y0 = 2.435 V T^3 / EI.
TEST_F(SolverTest, LinearModulusHeadDeflection) {
  const double nh = 10.0;  // lb/in^3
  const double t = std::pow(kEI / nh, 0.2);
  const int n = 200;
  Set_Uniform_Pile(n, 10 * t, kEI, 0);
  for (int k = 1; k <= n + 1; ++k) NodeArrays.Es_at_Node(k) = nh * NodeArrays.X_at_Node(k);
  Set_Head(1, kV, 0);
  Solve_Pile_Deflections(1);
  const double exact = closed_form::Linear_Modulus_Head_Deflection(kV, kEI, nh);
  EXPECT_NEAR(Y(1), exact, 0.002 * exact);
}

// A tip moment alone on a long pile: |y_tip| tends to 2 Mt beta^2 / Es as the
// mesh is refined (it does not grow with refinement).
TEST_F(SolverTest, TipMomentAloneGivesClosedFormTipDeflection) {
  const double beta = Beta(kEs, kEI);
  const double mt = 1.0e6;
  const double exact = 2 * mt * beta * beta / kEs;
  double previous_error = 1e300;
  for (int n : {100, 200, 400}) {
    SCOPED_TRACE(n);
    Reset_To_Fresh_Process_State();
    Set_Uniform_Pile(n, 10.0 / beta, kEI, kEs);
    Set_Head(1, 0, 0);
    OptionFlags.b_UseTipMoment = true;  // a flat tip-moment curve: Mt whatever the rotation
    PileTipCurves.i_TipMoment_Num_Points = 2;
    PileTipCurves.TipMoment_Rotation(1) = 0, PileTipCurves.TipMoment_M(1) = mt;
    PileTipCurves.TipMoment_Rotation(2) = 1, PileTipCurves.TipMoment_M(2) = mt;
    Solve_Pile_Deflections(1);
    EXPECT_DOUBLE_EQ(PileAnalysisState.TipMoment, mt);
    const double error = std::fabs(std::fabs(Y(n + 1)) - exact);
    EXPECT_LT(error, previous_error);
    previous_error = error;
  }
  EXPECT_LT(previous_error, 0.005 * exact);
}

// The tip shear read from its curve at the tip deflection of the pass before:
// between points linearly, beyond the last point its value, and a curve of a
// single point (0, V) as V at every deflection (with (0, 0) it adds nothing),
// each signed by the deflection.
TEST_F(SolverTest, TipShearCurveIsReadAtTheTipDeflection) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> points;
    double y_tip, shear;
  };
  const Case cases[] = {
      {"one point (0, 0)", {{0, 0}}, 0.5, 0},
      {"one point (0, 500)", {{0, 500}}, 0.5, 500},
      {"one point, negative deflection", {{0, 500}}, -0.5, -500},
      {"between two points", {{0, 0}, {1, 100}}, 0.25, 25},
      {"beyond the last point", {{0, 0}, {1, 100}}, 3, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_To_Fresh_Process_State();
    Set_Uniform_Pile(40, 400.0, kEI, kEs);
    Set_Head(1, kV, 0);
    OptionFlags.b_UseTipShear = true;
    PileTipCurves.i_TipShear_Num_Points = static_cast<int>(c.points.size());
    for (std::size_t k = 0; k < c.points.size(); ++k) {
      PileTipCurves.TipShear_Y(static_cast<int>(k) + 1) = c.points[k].first;
      PileTipCurves.TipShear_V(static_cast<int>(k) + 1) = c.points[k].second;
    }
    NodeArrays.Y_at_Node(41) = c.y_tip;
    Solve_Pile_Deflections(2);
    ASSERT_EQ(RunState.ErrorStatus, 0);
    EXPECT_DOUBLE_EQ(PileAnalysisState.TipShear, c.shear);
  }
}

// A uniform distributed load on a free pile translates it rigidly: y = w / Es.
TEST_F(SolverTest, UniformLoadGivesRigidTranslation) {
  const double w = 25.0;
  Set_Uniform_Pile(60, 600.0, kEI, kEs);
  for (int k = 1; k <= 61; ++k) NodeArrays.DistLoad_at_Node(k) = w;
  Set_Head(1, 0, 0);
  Solve_Pile_Deflections(1);
  for (int k = 1; k <= 61; k += 10) EXPECT_NEAR(Y(k), w / kEs, 1e-9 * w / kEs) << k;
}

// Head rows: the imposed values hold exactly.
TEST_F(SolverTest, HeadConditionsHoldExactly) {
  const double h = 10.0;
  Set_Uniform_Pile(80, 800.0, kEI, kEs);
  Set_Head(2, kV, 0.0);
  Solve_Pile_Deflections(1);
  EXPECT_NEAR(PileAnalysisState.Y_Ghost0, Y(2), 1e-15);

  Set_Head(5, 0.3, -0.002);
  Solve_Pile_Deflections(2);
  EXPECT_EQ(Y(1), 0.3);
  EXPECT_NEAR(PileAnalysisState.Y_Ghost0, Y(2) - 2 * h * -0.002, 1e-14);
}

// Largest change of deflection: first iteration, ties, change largest at the head.
TEST_F(SolverTest, LargestChangeOfDeflection) {
  Set_Uniform_Pile(80, 800.0, kEI, kEs);
  Set_Head(1, kV, 0);
  Solve_Pile_Deflections(1);
  EXPECT_EQ(PileAnalysisState.Delta_dYmax, PileAnalysisState.dYmax);
  EXPECT_EQ(PileAnalysisState.i_Node_dYmax, 2);  // the change is largest at the head
  EXPECT_DOUBLE_EQ(PileAnalysisState.dYmax, std::fabs(Y(1)));
  // The same solution again: no change anywhere, the first node is kept.
  Solve_Pile_Deflections(2);
  EXPECT_EQ(PileAnalysisState.dYmax, 0.0);
  EXPECT_EQ(PileAnalysisState.i_Node_dYmax, 2);
  EXPECT_EQ(NodeArrays.Y_at_Node(82), 2 * Y(81) - Y(80));
}

// ---- Runtime error 11 ---------------------------------------------------------

TEST_F(SolverTest, NoSoilGivesSmallPivotAtEliminationStep2) {
  test::OutputCapture out;
  Set_Uniform_Pile(40, 400.0, kEI, 0.0);
  Set_Head(1, kV, 0);
  Solve_Pile_Deflections(1);
  EXPECT_EQ(RunState.ErrorStatus, 211);
  const std::string report = out.ReportText();
  EXPECT_NE(report.find("**** Runtime Error No. 11 ****"), std::string::npos);
  EXPECT_NE(report.find("Problem:  Solution failed due to small pivot value in Gauss solver."),
            std::string::npos);
  EXPECT_NE(report.find("          Node number = 2\n"), std::string::npos);
  EXPECT_NE(report.find("[A] matrix "), std::string::npos);
  EXPECT_NE(report.find("A[5,5] = "), std::string::npos);
  EXPECT_NE(report.find("x{5} = "), std::string::npos);
  const std::string msg = out.MsgText();
  EXPECT_NE(msg.find("Problem:  Solution failed due to small pivot value.\n"), std::string::npos);
}

// Divisions that would pass a NaN on are reported as runtime error 11 at the
// node concerned.
struct PivotCase {
  const char* name;
  int type;
  int node;  // node (or elimination step) in the message
};
void PrintTo(const PivotCase& c, std::ostream* os) {
  *os << c.name;
}

class SmallPivotTest : public ::testing::TestWithParam<PivotCase> {
 protected:
  void SetUp() override { Reset_To_Fresh_Process_State(); }
};

TEST_P(SmallPivotTest, ReportsNodeConcerned) {
  const PivotCase& c = GetParam();
  test::OutputCapture out;
  const int n = 40;
  Set_Uniform_Pile(n, 400.0, kEI, kEs);
  const std::string name = c.name;
  if (name == "TipDivisor") {
    for (int k = 1; k <= n + 1; ++k) NodeArrays.EI_at_Node(k) = 0, NodeArrays.Es_at_Node(k) = 0;
  } else if (name == "HeadStiffnessZero" || name == "Type5C1Zero") {
    NodeArrays.EI_at_Node(1) = 0;
  } else {
    // Two increments of unit length and stiffness, no soil: D(2) = 1 + Es(2) exactly,
    // so C(2) = EI(1) / D(2) is 1 (type 4: third pivot C(2) - 1).
    Set_Uniform_Pile(2, 2.0, 1.0, 0.0);
  }
  Set_Head(c.type, 0.1, 0);
  Solve_Pile_Deflections(1);
  EXPECT_EQ(RunState.ErrorStatus, 211);
  EXPECT_NE(out.ReportText().find("          Node number = " + std::to_string(c.node) + "\n"),
            std::string::npos);
}

// A head held in deflection and slope holds the pile: where a divisor of the
// recursion vanishes (1 + C(2) with Es(2) = -2) the whole band is solved, and
// a system it cannot solve either has lost its digits, no runtime error 11.
TEST_F(SolverTest, VanishingDivisorOfAHeldPileLosesItsDigits) {
  test::OutputCapture out;
  Set_Uniform_Pile(2, 2.0, 1.0, 0.0);
  NodeArrays.Es_at_Node(2) = -2.0;
  Set_Head(5, 0.1, 0);
  Solve_Pile_Deflections(1);
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_TRUE(PileRows.b_Digits_Lost);
  EXPECT_FALSE(Reaches_Its_Digits(1e-5, true));
}

INSTANTIATE_TEST_SUITE_P(Divisions, SmallPivotTest,
                         ::testing::Values(PivotCase{"TipDivisor", 1, 41},
                                           PivotCase{"HeadStiffnessZero", 1, 1},
                                           PivotCase{"Type5C1Zero", 5, 1},
                                           PivotCase{"Type4ThirdPivot", 4, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Head system whose elimination without row exchanges meets a zero pivot --

// Loads the leading 5 x 5 head system; the solution holds a marker value.
void Set_Head_System(const double (&a)[5][5], const double (&b)[5]) {
  SolverWork_t& w = SolverWork;
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 5; ++j) w.HeadMatrix(i, j) = a[i - 1][j - 1];
    w.HeadRhs(i) = b[i - 1];
    w.HeadSolution(i) = -7;
  }
}

// Rows 1 and 2 agree in their first two columns, so the second pivot without
// row exchanges is exactly 0. With rows 3 and 4 the system has the solution
// 1, 2, 3, 4, 5; with row 5 their sum it has none.
constexpr double kZeroSecondPivot[5][5] = {
    {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 1, 1, 1}, {0, 0, 0, 1, 2}};
constexpr double kZeroSecondPivotRhs[5] = {3, 6, 6, 12, 14};
constexpr double kSingular[5][5] = {
    {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 1, 1, 1}, {0, 1, 1, 2, 1}};
constexpr double kSingularRhs[5] = {3, 6, 6, 12, 18};

TEST_F(SolverTest, ZeroPivotOfASolvableHeadSystemIsPassedByRowExchanges) {
  test::OutputCapture out;
  Set_Head_System(kZeroSecondPivot, kZeroSecondPivotRhs);
  EXPECT_EQ(Solve_Head_System(5, false, true), HeadSolve::kSolved);
  EXPECT_EQ(RunState.ErrorStatus, 0);
  for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(SolverWork.HeadSolution(i), i) << "x" << i;
  EXPECT_EQ(out.ReportText().find("Runtime Error"), std::string::npos);
}

// A held pile whose head system loses its pivots is left to the solve of the
// whole band, without a message; one that nothing holds is singular.
TEST_F(SolverTest, VanishingPivotOfAHeldPileIsNoError) {
  test::OutputCapture out;
  Set_Head_System(kSingular, kSingularRhs);
  EXPECT_EQ(Solve_Head_System(5, false, true), HeadSolve::kPivotLost);
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(out.ReportText().find("Runtime Error"), std::string::npos);
}

TEST_F(SolverTest, SingularHeadSystemReportsTheStepWithoutRowExchanges) {
  test::OutputCapture out;
  Set_Head_System(kSingular, kSingularRhs);
  EXPECT_EQ(Solve_Head_System(5, false, false), HeadSolve::kSingular);
  EXPECT_EQ(RunState.ErrorStatus, 211);
  const std::string report = out.ReportText();
  EXPECT_NE(report.find("          Node number = 2\n"), std::string::npos);
  EXPECT_NE(report.find("          Pivot value =  0.00000E+00\n"), std::string::npos);
  // The matrix as the elimination without exchanges left it: row 2 less
  // row 1, rows 3 to 5 untouched; the solution as it was.
  const double row2[5] = {1, 0, 1, 0, 0}, row3[5] = {0, 1, 0, 1, 0};
  for (int j = 2; j <= 5; ++j) {
    EXPECT_EQ(SolverWork.HeadMatrix(2, j), row2[j - 1]) << "A[2," << j << "]";
    EXPECT_EQ(SolverWork.HeadMatrix(3, j), row3[j - 1]) << "A[3," << j << "]";
  }
  EXPECT_EQ(SolverWork.HeadRhs(2), 3.0);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(SolverWork.HeadSolution(i), -7.0);
}

// A pile that nothing holds is singular even where its pivots survive the
// rounding: its block says that nothing holds it, naming no pivot the
// elimination did not meet, in both files.
TEST_F(SolverTest, SolvableHeadSystemOfAPileThatNothingHoldsIsSingular) {
  test::OutputCapture out;
  constexpr double kTriangle[5][5] = {
      {1, 1, 0, 0, 0}, {0, 2, 1, 0, 0}, {0, 0, 3, 1, 0}, {0, 0, 0, 4, 1}, {0, 0, 0, 0, 5}};
  Set_Head_System(kTriangle, kZeroSecondPivotRhs);
  EXPECT_EQ(Solve_Head_System(5, false, false), HeadSolve::kSingular);
  EXPECT_EQ(RunState.ErrorStatus, 211);
  for (const std::string& text : {out.ReportText(), out.MsgText()}) {
    EXPECT_NE(text.find("**** Runtime Error No. 11 ****"), std::string::npos) << text;
    EXPECT_NE(text.find("Problem:  Solution failed because nothing holds the pile"),
              std::string::npos)
        << text;
    for (const char* absent : {"small pivot", "Node number", "Pivot value", "[A] matrix"}) {
      EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    }
  }
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(SolverWork.HeadSolution(i), -7.0);
}

// A short pile far stiffer than its soil turns as a rigid body: under head
// shear V and moment M on a modulus Es its head moves (4 V L + 6 M) / (Es L^2).
// On these grids the head rows are so nearly alike that the elimination
// without row exchanges meets a pivot of 0; the system has its solution.
struct RigidCase {
  const char* name;
  double length, ei, es;
  int increments;
};
void PrintTo(const RigidCase& c, std::ostream* os) {
  *os << c.name;
}

class RigidShortPileTest : public ::testing::TestWithParam<RigidCase> {
 protected:
  void SetUp() override { Reset_To_Fresh_Process_State(); }
};

TEST_P(RigidShortPileTest, HeadDeflectionIsThatOfARigidPile) {
  const RigidCase& c = GetParam();
  const double v = 1e4, m = 1e5;
  test::OutputCapture out;
  Set_Uniform_Pile(c.increments, c.length, c.ei, c.es);
  Set_Head(1, v, m);
  Solve_Pile_Deflections(1);
  ASSERT_EQ(RunState.ErrorStatus, 0);
  const double rigid = (4 * v * c.length + 6 * m) / (c.es * c.length * c.length);
  EXPECT_NEAR(Y(1), rigid, 1e-3 * rigid);
}

INSTANTIATE_TEST_SUITE_P(
    ZeroPivotWithoutRowExchanges, RigidShortPileTest,
    ::testing::Values(RigidCase{"Length10In50Increments", 10.0, 1e12, 10.0, 50},
                      RigidCase{"Length12In92Increments", 12.0, 1e11, 10.0, 92},
                      RigidCase{"Length20In71Increments", 20.0, 1e12, 10.0, 71}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The measure and refinement of an answer ---------------------------------

// A healthy solve holds its digits: measured, nothing of it changes.
TEST_F(SolverTest, AnAnswerThatHoldsItsDigitsIsLeftBitForBit) {
  Set_Uniform_Pile(200, 400.0, kEI, kEs);
  Set_Head(1, kV, 0);
  Solve_Pile_Deflections(1);
  ASSERT_EQ(RunState.ErrorStatus, 0);
  double before[202];
  for (int k = 1; k <= 201; ++k) before[k] = Y(k);
  EXPECT_EQ(Refine_Pile_Solution(false), SolutionDigits::kHeld);
  for (int k = 1; k <= 201; ++k) ASSERT_EQ(Y(k), before[k]) << "node " << k;
}

// An answer off by 1E-4 of itself (as the recursion of a short pile on a fine
// grid leaves it) is refined back onto the solution of its rows, and its
// largest change is measured against the deflections before the solve.
TEST_F(SolverTest, AnAnswerOffItsDigitsIsRefinedOntoItsRows) {
  for (int type : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(type);
    Reset_To_Fresh_Process_State();
    Set_Uniform_Pile(300, 400.0, kEI, kEs, 1e4);
    Set_Head(type, type >= 4 ? 0.5 : kV, type == 3 ? 1e9 : (type == 2 || type == 5 ? -0.001 : 1e5));
    Solve_Pile_Deflections(1);
    ASSERT_EQ(RunState.ErrorStatus, 0);
    double solved[302];
    for (int k = 1; k <= 301; ++k) solved[k] = Y(k);
    for (int k = 1; k <= 301; ++k) NodeArrays.Y_at_Node(k) *= 1 + 1e-4 * std::sin(k);
    for (int k = 1; k <= 301; ++k)
      PileRows.Y_Before(k) = solved[k];  // as if the solve before had given it
    EXPECT_EQ(Refine_Pile_Solution(false), SolutionDigits::kRefined);
    double scale = 0, off = 0;
    for (int k = 1; k <= 301; ++k) {
      scale = std::max(scale, std::fabs(solved[k]));
      off = std::max(off, std::fabs(Y(k) - solved[k]));
    }
    EXPECT_LT(off, 1e-9 * scale);
    EXPECT_LT(PileAnalysisState.dYmax, 1e-3 * scale);
  }
}

// A 1 ft, 72 in steel shaft on springs of 1E-6 lb/in3 at 400 increments: a
// row's spring (1E-11) lies far below the rounding of its bending terms
// (6 EI, 2E+14), so no elimination in double precision holds the rotation
// about the prescribed head (the solve's answer agreed with a double band's
// own to every digit and was 13 % off). The rows formed and factored in twice
// double precision hold it: the shaft turns as a rigid body about the point
// where the springs' moment about the head vanishes, its tip at -y0 / 2.
TEST_F(SolverTest, SpringsBelowTheRoundingOfTheBendingTermsAreRefinedInTwiceDouble) {
  const double ei = 29e6 * 3.14159265358979 / 64 * std::pow(72.0, 4);
  const double y0 = 0.3266525;
  for (int increments : {400, 40}) {
    SCOPED_TRACE(increments);
    Reset_To_Fresh_Process_State();
    Set_Uniform_Pile(increments, 12.0, ei, 1e-6 * 72);
    Set_Head(4, y0, 0);
    Solve_Pile_Deflections(1);
    ASSERT_EQ(RunState.ErrorStatus, 0);
    EXPECT_NE(Refine_Pile_Solution(false), SolutionDigits::kLost);
    EXPECT_NEAR(Y(increments + 1), -0.5 * y0, 0.01 * y0);
    EXPECT_TRUE(Reaches_Its_Digits(1e-5, true));
  }
}

// What holds a pile: a pile in no soil under a free head is singular
// whatever its pivots, with a prescribed deflection and a thrust it is not.
TEST_F(SolverTest, APileThatNothingHoldsIsRuntimeError11) {
  {
    test::OutputCapture out;
    Set_Uniform_Pile(100, 400.0, kEI, 0.0);
    Set_Head(1, kV, 0);
    Solve_Pile_Deflections(1);
    EXPECT_EQ(RunState.ErrorStatus, 211);
    EXPECT_NE(out.ReportText().find("Runtime Error No. 11"), std::string::npos);
  }
  Reset_To_Fresh_Process_State();
  Set_Uniform_Pile(100, 400.0, kEI, 0.0, 1e3);
  Set_Head(4, 0.5, 0);
  EXPECT_TRUE(Pile_Held());
  Set_Head(1, kV, 0);
  EXPECT_FALSE(Pile_Held());
  Set_Head(5, 0.5, 0);
  EXPECT_TRUE(Pile_Held());
  NodeArrays.Es_at_Node(50) = 1e-3;
  Set_Head(1, kV, 0);
  EXPECT_TRUE(Pile_Held());
}
}  // namespace
}  // namespace tavro
