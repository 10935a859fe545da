// The digits of a solve's answer: what holds a pile in the rows a pass
// solves, answers refined in twice double precision onto their equations,
// and the moments of a refined answer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "control/pile_fixture.h"
#include "control/pile/solve_pile_fd.h"
#include "support/allocation_counter.h"

namespace tavro {
namespace {

using test::Set_Head;
using test::Set_Uniform_Pile;

class SolutionDigitsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_To_Fresh_Process_State(); }
};

// The tip curves enter a pass only as loads from the pass before, so a pile
// in no soil under a free head is singular with either curve or both, its
// block the head system's pivot of 0.
TEST_F(SolutionDigitsTest, TipCurvesHoldNothingInAPass) {
  struct Curves {
    const char* name;
    bool shear, moment;
  };
  for (const Curves c : {Curves{"tip shear", true, false}, Curves{"tip moment", false, true},
                         Curves{"both", true, true}}) {
    SCOPED_TRACE(c.name);
    Reset_To_Fresh_Process_State();
    test::OutputCapture out;
    OptionFlags.b_UseTipShear = c.shear;
    OptionFlags.b_UseTipMoment = c.moment;
    Set_Uniform_Pile(40, 120.0, 1e10, 0.0);
    Set_Head(1, 1e4, 0);
    EXPECT_FALSE(Pile_Held());
    Solve_Pile_Deflections(1);
    EXPECT_EQ(RunState.ErrorStatus, 211);
    const std::string report = out.ReportText();
    EXPECT_NE(report.find("Runtime Error No. 11"), std::string::npos);
    EXPECT_NE(report.find("          Pivot value =  0.00000E+00\n"), std::string::npos);
  }
  // Soil at one node holds it, the tip curves as they are.
  Reset_To_Fresh_Process_State();
  OptionFlags.b_UseTipShear = OptionFlags.b_UseTipMoment = true;
  Set_Uniform_Pile(40, 120.0, 1e10, 0.0);
  Set_Head(1, 1e4, 0);
  NodeArrays.Es_at_Node(41) = 1.0;
  EXPECT_TRUE(Pile_Held());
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
    ASSERT_TRUE(Pass_Reaches_Its_Digits(1e-5, true));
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
  ASSERT_TRUE(Pass_Reaches_Its_Digits(1e-5, true));
  EXPECT_NEAR(NodeArrays.Y_at_Node(1), 1.1574074074073864e-18, 2e-7 * 1.1574074e-18);
  Compute_Node_Forces(1);
  Compute_Node_Forces(2);
  EXPECT_NEAR(NodeResults.rd_Node_Moment, 1.3089969393003283e-9, 1e-6 * 1.3089969393e-9);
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
