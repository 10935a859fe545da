// The load-case results report: the block of a case against golden texts
// (US and SI, wide and narrow, summary only), plot Lines 9, 9a and 10, the
// kept results, the output verification and the closed-form check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "control/analyses/analyses.h"
#include "control/pile/pile.h"
#include "control/closed_form.h"
#include "control/pile_fixture.h"
#include "report/report.h"
#include "report_fixture.h"

namespace tavro {
namespace {

// Solves a pile on an elastic foundation, passes the solution through Compute_Load_Case_Results
// and Report_Load_Case_Results, and checks the printed block, the plot records and the stored
// results. Solved_Pile sets up pile, head, solution, sections and load case in that order, and
// Report_Case then runs the two result steps. Since these read shared node tables, several tests
// overwrite entries between the solution and the report to provoke one effect. Others replace
// Solved_Pile with their own sequence to get a finer pile and a head without moment.
constexpr double kEI = 1.0e10;   // lb-in^2
constexpr double kEs = 1000.0;   // lb/in^2
constexpr double kV = 10000.0;   // lb
constexpr double kM = 100000.0;  // in-lb

class LoadCaseReportTest : public test::ReportTest {
 protected:
  // A free-head pile of n increments over ten decay lengths in two elastic
  // sections, on constant modulus, solved under a head shear.
  void Solved_Pile(int n) {
    const double beta = closed_form::Beta(kEs, kEI);
    // Nodes are spaced 10 / (beta n) apart: with n = 40 a step is a quarter of a decay length.
    test::Set_Uniform_Pile(n, 10.0 / beta, kEI, kEs);
    test::Set_Head(1, kV, kM);
    Solve_Pile_Deflections(1);
    Two_Sections(n + 1);
    Load_Case_1();
  }
  void Two_Sections(int nodes) {
    PileSections.i_Number_of_Sections = 2;
    PileSection(1).SectionType = 11;
    PileSection(2).SectionType = 11;
    // Integer division puts the smaller half in section 1 when the count is odd: 11 nodes give 1-5
    // and 6-11, 21 give 1-10 and 11-21.
    for (int k = 1; k <= nodes; ++k) SectionNodeMap.i_Section_of_Node(k) = k <= nodes / 2 ? 1 : 2;
  }
  void Load_Case_1() {
    LoadCases.i_Number_of_Load_Cases = 1;
    LoadCases.i_Load_Type(1) = 1;
    LoadCases.rd_Load_Condition1(1) = kV;
    // Taken from the head condition and not from kM, because some tests solve with no head moment;
    // call this after Set_Head.
    LoadCases.rd_Load_Condition2(1) = PileAnalysisState.BC_TopM;
    LoadCases.rd_Load_Axial_Thrust(1) = 0;
  }
  // Computes first, so that the report finds the results of this case, and hands the same
  // converged flag to both. The default of 7 iterations is a fixed number, not one taken from the
  // solver.
  void Report_Case(int c, int iterations = 7, bool converged = true, bool analysed = true) {
    Compute_Load_Case_Results(c, converged);
    Report_Load_Case_Results(c, iterations, converged, analysed);
  }
};

struct BlockCase {
  const char* golden;
  int iunits;
  bool narrow;
  bool side_resistance;
};
void PrintTo(const BlockCase& c, std::ostream* os) {
  *os << c.golden;
}

class LoadCaseBlockTest : public LoadCaseReportTest,
                          public ::testing::WithParamInterface<BlockCase> {};

TEST_P(LoadCaseBlockTest, MatchesItsGoldenText) {
  const BlockCase& b = GetParam();
  Units(b.iunits);
  Solved_Pile(40);
  PileAnalysisState.i_Print_Increment = 4;
  OptionFlags.b_PrintNarrowReport = b.narrow;
  OptionFlags.b_UseSideResistanceMoment = b.side_resistance;
  if (b.side_resistance) {
    // The side-resistance term of the node load; no distributed or soil-movement term.
    for (int k = 1; k <= 41; ++k) NodeArrays.Load_at_Node(k) = NodeArrays.SideRes1S_at_Node(k) = 0.5 * k;
  }
  PileSection(2).SectionType = b.iunits == 1 ? 11 : 1;  // SI: not all sections elastic
  Report_Case(1);
  test::Expect_Golden(Out(), b.golden, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Report, LoadCaseBlockTest,
                         ::testing::Values(BlockCase{"case_us_wide", 1, false, false},
                                           BlockCase{"case_us_narrow", 1, true, false},
                                           BlockCase{"case_si_wide_side_resistance", 2, false,
                                                     true},
                                           BlockCase{"case_si_narrow", 2, true, false}),
                         [](const auto& info) { return std::string(info.param.golden); });

// Column 11 ("Eq. DLL / Side Res.") holds the side-resistance term of the node
// load alone: the soil-movement term, which the node load also carries, must
// not show in it, and the distributed load keeps its own column.
struct SideColumnCase {
  const char* name;
  // side is multiplied by the node number, which makes a nonzero column differ from row to row;
  // soil_move and dist are the same at all nodes.
  double side, soil_move, dist;
};
void PrintTo(const SideColumnCase& c, std::ostream* os) {
  *os << c.name;
}

class SideResistanceColumnTest : public LoadCaseReportTest,
                                 public ::testing::WithParamInterface<SideColumnCase> {};

TEST_P(SideResistanceColumnTest, HoldsTheSideResistanceTermAlone) {
  const SideColumnCase& c = GetParam();
  Units(2);
  Solved_Pile(40);
  PileAnalysisState.i_Print_Increment = 4;
  OptionFlags.b_UseSideResistanceMoment = true;
  for (int k = 1; k <= 41; ++k) {
    NodeArrays.SideRes1S_at_Node(k) = c.side * k;
    NodeLoadTerms.SoilMoveLoad_at_Node(k) = c.soil_move;
    NodeArrays.DistLoad_at_Node(k) = c.dist;
    // The total must match its parts. In the second case node 5 carries 1.5 + 7.25 + 2.5 = 11.25,
    // and the side column must show 2.5; total less distributed load would give 9.75.
    NodeArrays.Load_at_Node(k) = NodeArrays.DistLoad_at_Node(k) +
                                 NodeLoadTerms.SoilMoveLoad_at_Node(k) +
                                 NodeArrays.SideRes1S_at_Node(k);
  }
  Report_Case(1);
  const auto lines = test::Split_Lines(Out());
  std::size_t first = 0;
  while (first < lines.size() && lines[first].rfind("---------- ----------", 0) != 0) ++first;
  ASSERT_LT(first, lines.size()) << "no table rule";
  int rows = 0;
  for (std::size_t i = first + 1; i < lines.size() && !lines[i].empty(); ++i, ++rows) {
    // Makes sure the fixed columns exist before they are cut: counted from zero, the distributed
    // load fills 99-109 and the side-resistance value starts at 110.
    ASSERT_GE(lines[i].size(), 120u) << lines[i];
    // Row 0 is node 1 and row 10 is node 41, following the print increment of 4.
    const int node = 1 + 4 * rows;
    EXPECT_DOUBLE_EQ(std::stod(lines[i].substr(99, 11)), c.dist) << lines[i];
    EXPECT_NEAR(std::stod(lines[i].substr(110)), c.side * node, 1e-4) << lines[i];
  }
  EXPECT_EQ(rows, 11);
}

INSTANTIATE_TEST_SUITE_P(
    Report, SideResistanceColumnTest,
    ::testing::Values(SideColumnCase{"SoilMovementWithoutSideResistance", 0.0, 7.25, 0.0},
                      SideColumnCase{"SoilMovementBesideSideResistance", 0.5, 7.25, 1.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadCaseReportTest, SummaryOnlyKeepsPlotRecordsAndResultsButNoTables) {
  Solved_Pile(40);
  PileAnalysisState.i_Print_Increment = 4;
  OptionFlags.b_PrintSummaryOnly = true;
  Report_Case(1);
  EXPECT_EQ(Out(), "* Soil Spring is estimated using space increment for printing, H.\n\n");
  const auto plot = Plot_Lines();
  ASSERT_EQ(plot.size(), 2u + 41u);
  EXPECT_EQ(plot[0], "    1   41    1" + std::string(104, ' ') +
                         "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
  EXPECT_EQ(plot[1].substr(0, 10), "    1    1");
  EXPECT_NE(CaseHeadResults.Mmax_Case(1), 0.0);
  EXPECT_TRUE(CaseHeadResults.b_Case_Solved(1));
  EXPECT_EQ(LoadCaseResults.rd_Case_Deflection(41, 1), NodeArrays.Y_at_Node(41));
}

TEST_F(LoadCaseReportTest, NodeRecordsCarryEveryNodeWithItsYieldFlag) {
  Solved_Pile(40);
  // Changed after the solve, so the flag and the tiny deflection reach the report without
  // influencing the solution.
  PlasticHinges.b_Yielded_at_Node(3) = true;
  NodeArrays.Y_at_Node(41) = 1e-25;  // written as 0, as is its soil reaction
  Report_Case(1);
  const auto plot = Plot_Lines();
  ASSERT_EQ(plot.size(), 43u);
  const std::string& third = plot[2 + 2];
  // Seven numbers of 15 characters end at column 105; the flag takes three and 11 blanks bring the
  // label to column 119.
  EXPECT_EQ(third.substr(105, 3), "  1");
  EXPECT_EQ(third.substr(108, 11), std::string(11, ' '));
  EXPECT_EQ(third.substr(119),
            "Line 10(  3) : nodal depth(in), y(in), slope(rad), M(in-lbs), "
            "V(lbs), p(lb/in), EI(lb-in2)");
  EXPECT_EQ(plot[2 + 1].substr(105, 3), "  0");
  const std::string& tip = plot[2 + 40];
  EXPECT_EQ(tip.substr(15, 15), "  0.0000000E+00");  // deflection below 1e-20
  EXPECT_EQ(tip.substr(75, 15), "  0.0000000E+00");  // soil reaction below 1e-20
  EXPECT_EQ(tip.substr(90, 15), "  1.0000000E+10");  // EI
}

struct CompletionCase {
  bool converged, analysed;
  int code;
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const CompletionCase& c, std::ostream* os) {
  *os << (c.converged ? "converged" : "unsolved") << (c.analysed ? " analysed" : " not analysed")
      << ", code " << c.code;
}

class CompletionTest : public LoadCaseReportTest,
                       public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, WritesLine9aWithItsCodeAndNothingElse) {
  const CompletionCase& cc = GetParam();
  Solved_Pile(10);
  LoadCases.i_Number_of_Load_Cases = 2;
  // A marker value: an unsolved case must leave it alone, which the last check confirms.
  CaseHeadResults.TopY_Case(2) = 3.0;
  Report_Case(2, 5, cc.converged, cc.analysed);
  const auto plot = Plot_Lines();
  ASSERT_GE(plot.size(), 1u);
  EXPECT_EQ(plot[0], "    2" + Format_Int(cc.code, 5) + std::string(109, ' ') +
                         "Line 9a:  Load Number, completion code: 0 = no solution, 1 = "
                         "completed, 2 = not analyzed");
  EXPECT_EQ(CaseHeadResults.b_Case_Solved(2), cc.converged);
  if (!cc.converged) {
    EXPECT_EQ(plot.size(), 1u);
    EXPECT_EQ(Out(), "");
    EXPECT_EQ(CaseHeadResults.TopY_Case(2), 3.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Report, CompletionTest,
                         ::testing::Values(CompletionCase{false, true, 0},
                                           CompletionCase{true, true, 1},
                                           CompletionCase{false, false, 2}));

TEST_F(LoadCaseReportTest, CaseOneWritesLine9AndClearsTheEnvelopeEvenWithoutSolution) {
  Solved_Pile(10);
  LoadCaseResults.rd_Max_Deflection_Envelope(3) = 99;
  Report_Case(1, 5, false, true);
  EXPECT_EQ(LoadCaseResults.rd_Max_Deflection_Envelope(3), 0.0);
  const auto plot = Plot_Lines();
  ASSERT_EQ(plot.size(), 2u);
  EXPECT_EQ(plot[0].substr(0, 15), "    1   11    1");
  EXPECT_EQ(plot[1].substr(0, 10), "    1    0");
}

TEST_F(LoadCaseReportTest, EnvelopeAndPerSectionMaximaOfEachCase) {
  Solved_Pile(20);
  LoadCases.i_Number_of_Load_Cases = 2;
  // Values left by an earlier case or run in the per-section tables of case 2.
  LoadCaseResults.rd_Max_Shear_Sect(2, 2) = 1e9;
  LoadCaseResults.i_Node_Max_Shear_Sect(2, 2) = 99;
  // The pile has two sections, so this entry is for one that does not exist; it must still be
  // reset to 0.
  LoadCaseResults.i_Node_Max_Moment_Sect(3, 2) = 77;
  Report_Case(1);
  const double y1 = NodeArrays.Y_at_Node(1);
  // Case 2 is case 1 times -0.5. Node 22 lies beyond the 21 real nodes and is scaled with the two
  // ghost values, so differences taken across the ends still belong to one solution.
  for (int k = 1; k <= 22; ++k) NodeArrays.Y_at_Node(k) *= -0.5;
  PileAnalysisState.Y_Ghost0 *= -0.5;
  PileAnalysisState.Y_GhostM1 *= -0.5;
  Report_Case(2);
  // The envelope holds magnitudes: case 2 is half as large, so the value of case 1 stays.
  EXPECT_DOUBLE_EQ(LoadCaseResults.rd_Max_Deflection_Envelope(1), std::fabs(y1));
  EXPECT_EQ(LoadCaseResults.i_Node_Max_Moment_Sect(3, 2), 0);
  EXPECT_NE(LoadCaseResults.i_Node_Max_Shear_Sect(2, 2), 99);
  EXPECT_LT(std::fabs(LoadCaseResults.rd_Max_Shear_Sect(2, 2)), 1e9);
  // Section 1 holds nodes 1-10: its largest moment lies at one of them.
  const int node = LoadCaseResults.i_Node_Max_Moment_Sect(1, 2);
  EXPECT_GE(node, 1);
  EXPECT_LE(node, 10);
  // Ties value and node together: the stored maximum must be the moment at the stored node, sign
  // included.
  EXPECT_DOUBLE_EQ(LoadCaseResults.rd_Max_Moment_Sect(1, 2),
                   LoadCaseResults.rd_Case_Moment(node, 2));
  EXPECT_DOUBLE_EQ(CaseHeadResults.TopY_Case(2), -0.5 * y1);
}

TEST_F(LoadCaseReportTest, PrintIncrementBelowOnePrintsEveryNode) {
  Solved_Pile(10);
  PileAnalysisState.i_Print_Increment = 0;
  Report_Case(1);
  const std::string out = Out();
  // Eleven rows: depth 0 to the tip, every node.
  int rows = 0;
  for (const std::string& l : test::Split_Lines(out)) {
    // A table row is recognised by its ten numbers, which keeps headings and single-value lines
    // out of the count.
    if (test::Numbers_Of(l).size() == 10) ++rows;
  }
  EXPECT_EQ(rows, 11);
  EXPECT_EQ(out.find("Soil Spring is estimated"), std::string::npos);
}

// The finite-difference solution is in equilibrium: the verdict says so; a
// disturbed solution gives the warning in both files.
TEST_F(LoadCaseReportTest, OutputVerificationOfTheSolution) {
  const double beta = closed_form::Beta(kEs, kEI);
  test::Set_Uniform_Pile(100, 10.0 / beta, kEI, kEs);
  test::Set_Head(1, kV, 0);
  Two_Sections(101);
  Load_Case_1();
  Solve_Pile_Deflections(1);
  Report_Case(1);
  EXPECT_NE(Out().find("\nOutput Verification: Computed forces and moments are within specified "
                       "convergence limits.\n\n"),
            std::string::npos);
  EXPECT_LE(std::fabs(PileAnalysisState.rd_Max_Moment_Imbalance), 1.0);

  // Drops the first report; its verdict would otherwise make the check for an absent verdict fail.
  Restart_Report();
  // Raising one deflection by half breaks the smooth line, so moments from its differences no
  // longer balance the loads.
  NodeArrays.Y_at_Node(50) *= 1.5;
  Report_Case(1);
  const std::string out = Out(), msg = Msg();
  EXPECT_EQ(out.find("Output Verification"), std::string::npos);
  EXPECT_NE(out.find("\n\n**** Warning - POSSIBLE Solution ERROR 5501 ****\n\nProblem: The force "
                     "and moment imbalances may be too large for a good solution.\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Maximum internal moment imbalance for pile        = "), std::string::npos);
  EXPECT_NE(out.find(" in-lbs\nMaximum internal lateral force imbalance for pile = "),
            std::string::npos);
  EXPECT_NE(msg.find("**** Warning - POSSIBLE Solution ERROR 550 ****"), std::string::npos);
  EXPECT_NE(msg.find("Maximum internal moment imbalance for pile solution         = "),
            std::string::npos);
  EXPECT_NE(msg.find(" in-lbs at node "), std::string::npos);
  EXPECT_EQ(WarningRegistry.i_Number_of_Warnings, 0);
}

// The printed largest moment and its depth agree with the closed form of a
// long free-head pile: 0.3224 V / beta at beta x = pi / 4.
TEST_F(LoadCaseReportTest, PrintedMaximumMomentAgreesWithTheClosedForm) {
  const double beta = closed_form::Beta(kEs, kEI);
  test::Set_Uniform_Pile(200, 10.0 / beta, kEI, kEs);
  test::Set_Head(1, kV, 0);
  Two_Sections(201);
  Load_Case_1();
  Solve_Pile_Deflections(1);
  Report_Case(1);
  const std::string out = Out();
  // Reads the number behind a label; strtod stops at the unit that follows. EXPECT is used because
  // ASSERT needs a function returning void.
  auto value_after = [&](const std::string& label) {
    const auto p = out.find(label);
    EXPECT_NE(p, std::string::npos) << label;
    return std::strtod(out.c_str() + p + label.size(), nullptr);
  };
  const double m = value_after("Maximum bending moment           = ");
  const double x_ft = value_after("Depth of maximum bending moment  = ");
  // With the usual beta = (Es / 4EI)^(1/4), about 0.01257 per inch, this is near 256,400 in-lb, at
  // a depth of about 62.5 in.
  const double exact = 0.3224 * kV / beta;
  EXPECT_NEAR(m, exact, 0.002 * exact);
  // The printed depth is in feet, hence the 12. The tolerance of 0.05 is one node spacing, 10 /
  // 200 in units of 1 / beta, which allows for a maximum taken at a node.
  EXPECT_NEAR(beta * x_ft * 12.0, 0.25 * closed_form::kPi, 0.05);
}

}  // namespace
}  // namespace tavro
