// The digits of a solve's answer: what holds a pile in the rows a pass
// solves, answers refined in twice double precision onto their equations,
// and the moments of a refined answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "control/analyses/case_attempts.h"
#include "control/pile/solve_pile_fd.h"
#include "control/pile_fixture.h"
#include "support/allocation_counter.h"

namespace tavro {
namespace {

// The measure of the pass just solved as the first pass of an attempt meets it.
bool Reaches_Its_Digits(double tolerance, bool may_end) {
  case_iteration::PassMeasure measure;
  return case_iteration::Measure_The_Pass(measure, tolerance, may_end);
}

using test::Set_Head;
using test::Set_Uniform_Pile;

class SolutionDigitsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_To_Fresh_Process_State(); }
};

// The tip curves enter a pass only as loads from the pass before, so a pile
// in no soil under a free head is singular with either curve or both: under
// a shear its block the head system's pivot of 0; under a prescribed
// deflection without thrust, whose elimination meets no small pivot, a block
// that says nothing holds the pile and names no pivot.
TEST_F(SolutionDigitsTest, TipCurvesHoldNothingInAPass) {
  struct Curves {
    const char* name;
    bool shear, moment;
    double length, ei;
    int type;
    double head;
    const char* line;  // a line of the block
    const char* absent;
  };
  const char* const kPivot0 = "          Pivot value =  0.00000E+00\n";
  const char* const kNothing = "Problem:  Solution failed because nothing holds the pile";
  // The 60 ft, 24 in elastic pile (E 3.6E+6 psi) of a type-4 deck.
  const double ei = 3.6e6 * 16286.016316209487;
  for (const Curves c :
       {Curves{"tip shear", true, false, 120.0, 1e10, 1, 1e4, kPivot0, kNothing},
        Curves{"tip moment", false, true, 120.0, 1e10, 1, 1e4, kPivot0, kNothing},
        Curves{"both", true, true, 120.0, 1e10, 1, 1e4, kPivot0, kNothing},
        Curves{"both, deflection given", true, true, 720.0, ei, 4, 0.5, kNothing, "Pivot value"}}) {
    SCOPED_TRACE(c.name);
    Reset_To_Fresh_Process_State();
    test::OutputCapture out;
    OptionFlags.b_UseTipShear = c.shear;
    OptionFlags.b_UseTipMoment = c.moment;
    Set_Uniform_Pile(40, c.length, c.ei, 0.0);
    Set_Head(c.type, c.head, 0);
    EXPECT_FALSE(Pile_Held());
    Solve_Pile_Deflections(1);
    EXPECT_EQ(RunState.ErrorStatus, 211);
    const std::string report = out.ReportText();
    EXPECT_NE(report.find("Runtime Error No. 11"), std::string::npos);
    EXPECT_NE(report.find(c.line), std::string::npos) << report;
    EXPECT_EQ(report.find(c.absent), std::string::npos) << report;
  }
  // Soil at one node holds it, the tip curves as they are.
  Reset_To_Fresh_Process_State();
  OptionFlags.b_UseTipShear = OptionFlags.b_UseTipMoment = true;
  Set_Uniform_Pile(40, 120.0, 1e10, 0.0);
  Set_Head(1, 1e4, 0);
  NodeArrays.Es_at_Node(41) = 1.0;
  EXPECT_TRUE(Pile_Held());
}

// A load too small to print: an answer wholly below about 1E-301 (where a
// share of 2E-7 of it is no longer a normal double) is the unloaded pile's to
// its printed digits and is taken unmeasured, as it is; in the subnormal
// numbers the measure found the digits of a head shear of 1E-310 lost. Above
// it a small answer is measured as any other: one off its digits by 1E-4 is
// refined onto its rows.
TEST_F(SolutionDigitsTest, AnAnswerTooSmallToMeasureIsTakenAsItIs) {
  struct Load {
    double shear;
    bool measured;
  };
  constexpr int kN = 100;
  for (const Load l :
       {Load{1e-310, false}, Load{1e-300, false}, Load{1e-280, true}, Load{1e4, true}}) {
    SCOPED_TRACE(l.shear);
    Reset_To_Fresh_Process_State();
    Set_Uniform_Pile(kN, 720.0, 3.6e10, 500.0);
    Set_Head(1, l.shear, 0);
    Solve_Pile_Deflections(1);
    ASSERT_EQ(RunState.ErrorStatus, 0);
    double solved[kN + 2], off[kN + 2];
    double scale = 0;
    for (int k = 1; k <= kN + 1; ++k) {
      solved[k] = PileRows.Y_Before(k) = NodeArrays.Y_at_Node(k);
      NodeArrays.Y_at_Node(k) *= 1 + 1e-4 * std::sin(k);
      off[k] = NodeArrays.Y_at_Node(k);
      scale = std::max(scale, std::fabs(solved[k]));
    }
    ASSERT_GT(scale, 0);
    EXPECT_TRUE(Reaches_Its_Digits(1e-5, true));
    double moved = 0, error = 0;
    for (int k = 1; k <= kN + 1; ++k) {
      moved = std::max(moved, std::fabs(NodeArrays.Y_at_Node(k) - off[k]));
      error = std::max(error, std::fabs(NodeArrays.Y_at_Node(k) - solved[k]));
    }
    if (l.measured) {
      EXPECT_LT(error, 1e-9 * scale);
    } else {
      EXPECT_EQ(moved, 0);
    }
  }
}

// Short shafts whose recursion leaves the answer off its digits, refined
// onto the solution of their rows (60-digit solves of the same equations):
// a 1.6 ft, 72 in shaft (E 4E+6 psi) on a 20 pci subgrade at 350 increments
// under 10 kips and 50 kip-ft, whose recursion answer was 1.8E-6 off and
// ended with the digits lost.
TEST_F(SolutionDigitsTest, ShortShaftsAreRefinedOntoTheirEquations) {
  struct Shaft {
    int increments;
    double head, tip;  // the equations' deflections
  };
  const double ei = 4e6 * 1319167.322;
  for (const Shaft s : {Shaft{350, 8.228317175723319, -7.50493382945064}}) {
    SCOPED_TRACE(s.increments);
    Reset_To_Fresh_Process_State();
    Set_Uniform_Pile(s.increments, 19.2, ei, 20.0 * 72);
    Set_Head(1, 1e4, 6e5);
    Solve_Pile_Deflections(1);
    ASSERT_EQ(RunState.ErrorStatus, 0);
    ASSERT_TRUE(Reaches_Its_Digits(1e-5, true));
    EXPECT_NEAR(NodeArrays.Y_at_Node(1), s.head, 2e-7 * s.head);
    EXPECT_NEAR(NodeArrays.Y_at_Node(s.increments + 1), s.tip, 2e-7 * s.head);
  }
}

// A 24 in pile (EI 5.86E+10 lb-in2) in an elastic subgrade of 1E+20 pci at
// 100 increments of 60 ft under 10 kips: its head moves 1.157E-18 in and its
// moment at node 2 is 1.3089969393E-9 in-lb (a 60-digit solve of its rows);
// within 1E-6 of it, the scale of its largest moment.
TEST_F(SolutionDigitsTest, MomentOfAPileInAStiffSubgradeIsItsEquations) {
  Set_Uniform_Pile(100, 720.0, 3.6e6 * 16286.01632, 1e20 * 24);
  Set_Head(1, 1e4, 0);
  Solve_Pile_Deflections(1);
  ASSERT_EQ(RunState.ErrorStatus, 0);
  ASSERT_TRUE(Reaches_Its_Digits(1e-5, true));
  EXPECT_NEAR(NodeArrays.Y_at_Node(1), 1.1574074074073864e-18, 2e-7 * 1.1574074e-18);
  Compute_Node_Forces(1);
  Compute_Node_Forces(2);
  EXPECT_NEAR(NodeResults.rd_Node_Moment, 1.3089969393003283e-9, 1e-6 * 1.3089969393e-9);
}

// A 13.5 ft, 48 in shaft (E 4E+6 psi) on a 100 pci subgrade at 400
// increments under 33,221 lb: the recursion's answer is 1.0E-8 in off the
// solution of its rows (0.17217030979920375 in at the head, a 60-digit
// solve), within its printed digits. A second pass on the same rows changes
// nothing, so it may be accepted. Where the rounding lies below the share of
// the tolerance the answer is left byte for byte; at 1E-9 in it is ten times
// the tolerance, and an iteration comparing such answers sees their rounding
// as change pass after pass: the pass's answer is the corrected one, on its
// rows' solution, its change measured anew (the rounding of the answer
// before) and every later pass of the case measured.
TEST_F(SolutionDigitsTest, AnAnswerNoisierThanTheToleranceIsTakenCorrected) {
  constexpr int n = 400;
  constexpr double exact_head = 0.17217030979920375;
  auto solve = [](double limit) {
    Reset_To_Fresh_Process_State();
    RunOptions.rd_MaxDeflectionLimit = limit;
    Set_Uniform_Pile(n, 162.0, 4e6 * 260576.2611, 100.0 * 48);
    Set_Head(1, 33220.691, 0);
    Solve_Pile_Deflections(1);
    Solve_Pile_Deflections(2);
    ASSERT_EQ(RunState.ErrorStatus, 0);
    ASSERT_EQ(PileAnalysisState.dYmax, 0.0);
  };
  // The rows' solution at every node: refined from zero in twice double precision.
  solve(100);
  ASSERT_EQ(Refine_Pile_Solution(true), SolutionDigits::kRefined);
  double rows[n + 2];
  for (int k = 1; k <= n + 1; ++k) rows[k] = PileRows.Y_Solve(k);
  ASSERT_NEAR(rows[1], exact_head, 1e-15);
  struct Tolerance {
    double tolerance;
    double limit;
    bool hinged;
    bool corrected;
  };
  // Past the deflection limit (0.1 in) a pass ends the case whatever its
  // change: its answer is kept as the solve gave it at any tolerance. At
  // 1E-8 in the rounding is about one tolerance: kept for a pile without
  // hinges, corrected for an elastic-plastic one.
  for (const Tolerance t : {Tolerance{1e-5, 100, false, false}, Tolerance{1e-6, 100, false, false},
                            Tolerance{1e-9, 100, false, true}, Tolerance{1e-9, 0.1, false, false},
                            Tolerance{1e-8, 100, false, false}, Tolerance{1e-8, 100, true, true},
                            Tolerance{1e-5, 100, true, false}}) {
    SCOPED_TRACE(t.tolerance);
    SCOPED_TRACE(t.limit);
    SCOPED_TRACE(t.hinged);
    solve(t.limit);
    HingeSet.b_Active = t.hinged;
    double solved[n + 2], rounding = 0;
    for (int k = 1; k <= n + 1; ++k) {
      solved[k] = NodeArrays.Y_at_Node(k);
      rounding = std::max(rounding, std::fabs(solved[k] - rows[k]));
    }
    ASSERT_GT(rounding, 5e-9);
    case_iteration::PassMeasure measure;
    ASSERT_TRUE(case_iteration::Measure_The_Pass(measure, t.tolerance, true));
    EXPECT_EQ(measure.b_Corrected, t.corrected);
    for (int k = 1; k <= n + 1; ++k) {
      if (t.corrected) {
        ASSERT_NEAR(NodeArrays.Y_at_Node(k), rows[k], 1e-15) << "node " << k;
      } else {
        ASSERT_EQ(NodeArrays.Y_at_Node(k), solved[k]) << "node " << k;
      }
    }
    EXPECT_NEAR(PileAnalysisState.dYmax, t.corrected ? rounding : 0.0, 1e-15);
  }
}

// The same shaft's rounding (about 1E-8 in) seen before its change comes
// within the tolerance. The first pass from iteration 6 whose change lies
// within 1000 tolerances and has not fallen below 0.8 of the change before
// it is measured: at 1E-8 in its rounding is above a quarter of the
// tolerance, so that pass and every later one are taken corrected; at 1E-6
// in it is far below, and the pass is kept bit for bit. A change that falls
// faster, or lies beyond the reach, or a pass before iteration 6, is not
// measured. Once a pass of the case was taken corrected, every later one
// is, however small its rounding (1E-3 of the tolerance at 1E-5 in): no
// change is the difference of a kept answer and a corrected one.
TEST_F(SolutionDigitsTest, APassWhoseRoundingMayDecideItsChangeIsMeasured) {
  constexpr int n = 400;
  auto solve = []() {
    Reset_To_Fresh_Process_State();
    RunOptions.rd_MaxDeflectionLimit = 100;
    Set_Uniform_Pile(n, 162.0, 4e6 * 260576.2611, 100.0 * 48);
    Set_Head(1, 33220.691, 0);
    Solve_Pile_Deflections(1);
    Solve_Pile_Deflections(2);
    ASSERT_EQ(RunState.ErrorStatus, 0);
  };
  solve();
  ASSERT_EQ(Refine_Pile_Solution(true), SolutionDigits::kRefined);
  double rows[n + 2];
  for (int k = 1; k <= n + 1; ++k) rows[k] = PileRows.Y_Solve(k);
  struct Pass {
    const char* what;
    double tolerance, change, change_before;
    bool may_round, corrected_before, measured, corrected;
  };
  for (const Pass t : {
           Pass{"stalled at 1e-8", 1e-8, 5e-8, 5e-8, true, false, true, true},
           Pass{"stalled at 1e-6", 1e-6, 5e-6, 5e-6, true, false, true, false},
           Pass{"falling at 1e-8", 1e-8, 5e-8, 1e-6, true, false, false, false},
           Pass{"beyond the reach", 1e-8, 2e-5, 2e-5, true, false, false, false},
           Pass{"before iteration 6", 1e-8, 5e-8, 5e-8, false, false, false, false},
           Pass{"after a corrected pass", 1e-5, 0, 0, false, true, true, true},
       }) {
    SCOPED_TRACE(t.what);
    solve();
    case_iteration::PassMeasure measure;
    measure.b_Corrected = t.corrected_before;
    PileAnalysisState.dYmax = t.change;
    PileRows.dYmax_Prev_Before = t.change_before;
    double solved[n + 2];
    for (int k = 1; k <= n + 1; ++k) solved[k] = NodeArrays.Y_at_Node(k);
    ASSERT_TRUE(case_iteration::Measure_The_Pass(measure, t.tolerance, t.change <= t.tolerance,
                                                 t.may_round));
    EXPECT_EQ(measure.b_Corrected, t.corrected);
    EXPECT_EQ(measure.b_Probed, t.measured && !t.corrected_before);
    for (int k = 1; k <= n + 1; ++k) {
      if (t.corrected) {
        ASSERT_NEAR(NodeArrays.Y_at_Node(k), rows[k], 1e-15) << "node " << k;
      } else {
        ASSERT_EQ(NodeArrays.Y_at_Node(k), solved[k]) << "node " << k;
      }
    }
  }
}

// A 6 in pile (EI 2.386696E+12 lb-in2, h = 2^-6 in: every row exact in
// doubles) on springs of 0.0193 lb/in2, some 1E-24 of its bending terms, at
// 1 - 1E-12 of the critical thrust of its rows, 0.05790078531895228 lb,
// solved as one band from 0: the band's factors miss its rigid turn, their
// corrections shrink by a few per cent a step, and the corrections by minimal
// residuals reach the rows' answer (solved in 60 digits), a head of
// 2.5905892307917E-7 in and a tip of -2.5905892307900E-7 in, allocating
// nothing.
TEST_F(SolutionDigitsTest, APileNearItsCriticalThrustIsRefinedOntoItsRows) {
  const double head = 2.5905892307917037e-07, tip = -2.590589230789977e-07;
  Set_Uniform_Pile(384, 6.0, 4e6 * 596674.0, 0.0193, 0.05790078531895228);
  Set_Head(1, 1e-20, 0);
  Solve_Pile_Deflections(1);
  ASSERT_EQ(RunState.ErrorStatus, 0);
  test::Start_Counting_Allocations();
  const SolutionDigits digits = Refine_Pile_Solution(true);
  const long allocations = test::Stop_Counting_Allocations();
  EXPECT_EQ(digits, SolutionDigits::kRefined);
  EXPECT_EQ(allocations, 0);
  EXPECT_NEAR(NodeArrays.Y_at_Node(1), head, 2e-7 * head);
  EXPECT_NEAR(NodeArrays.Y_at_Node(385), tip, 2e-7 * head);
}

// The refinement in twice double precision keeps its band and its
// solutions in the run data: it allocates nothing.
TEST_F(SolutionDigitsTest, RefinementAllocatesNothing) {
  Set_Uniform_Pile(350, 19.2, 4e6 * 1319167.322, 20.0 * 72);
  Set_Head(1, 1e4, 6e5);
  Solve_Pile_Deflections(1);
  ASSERT_EQ(RunState.ErrorStatus, 0);
  test::Start_Counting_Allocations();
  const SolutionDigits digits = Refine_Pile_Solution(false);
  for (int k = 1; k <= 351; ++k) Compute_Node_Forces(k);
  const long allocations = test::Stop_Counting_Allocations();
  EXPECT_EQ(digits, SolutionDigits::kRefined);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace tavro
