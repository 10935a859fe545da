// Loads at the nodes: distributed loads, soil movement, side resistance and
// the composition of the nodal load term.
#include <gtest/gtest.h>

#include <cmath>

#include "control/pile/pile.h"
#include "control/run_data/run_data.h"

namespace tavro {
namespace {

class LoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_To_Fresh_Process_State();
    OptionFlags.b_UseDistributedLoading_ONE = true;
  }
  // A free-head pile of 41 nodes, 12 in apart, with side-resistance couples of
  // 4 on every pair and a distributed load of 1 at every node; its node count.
  static int Pile_With_Couples() {
    const int n = 41;
    PileAnalysisState.i_Number_of_Nodes = n;
    PileAnalysisState.IncrementLength = 12;
    PileAnalysisState.i_BC_Type = 1;
    for (int k = 1; k <= n; ++k) {
      NodeArrays.EI_at_Node(k) = 1e10;
      NodeArrays.Es_at_Node(k) = 1000;
      NodeArrays.DistLoad_at_Node(k) = 1.0;
      NodeArrays.SideRes1_at_Node(k) = (k % 2 == 0) ? 4.0 : -4.0;
    }
    RunState.b_SideRes_Moments_Done = 1;
    OptionFlags.b_UseSideResistanceMoment = true;
    return n;
  }
  static void Profile(int p, std::initializer_list<std::pair<double, double>> points) {
    int k = 0;
    for (const auto& [d, w] : points) {
      ++k;
      DistributedLoads.rd_DistLoad_Depth(k, p) = d;
      DistributedLoads.rd_DistLoad_Value(k, p) = w;
    }
    DistributedLoads.i_DistLoad_Points(p) = k;
  }
  static void Grid(double h, double length) {
    PileAnalysisState.IncrementLength = h;
    PileSections.PileLength = length;
  }
};

TEST_F(LoadsTest, DistributedLoadAveragedOverTributaryLength) {
  struct Case {
    const char* what;
    double h, length, x, expected;
  };
  // Constant 10 from 0 to 100.
  Profile(0, {{0, 10}, {100, 10}});
  for (const Case& c :
       {Case{"interior", 10, 200, 50, 10}, Case{"head: half length", 10, 200, 0, 10},
        Case{"below the profile", 10, 200, 150, 0}}) {
    SCOPED_TRACE(c.what);
    Grid(c.h, c.length);
    EXPECT_DOUBLE_EQ(fn_DistLoad_at_Node(c.x, 0), c.expected);
  }
  // Constant w = 8 from depth 50: a node at 50 - h/4 carries w/4.
  Profile(0, {{50, 8}, {100, 8}});
  Grid(10, 200);
  EXPECT_DOUBLE_EQ(fn_DistLoad_at_Node(50 - 2.5, 0), 2.0);
  // A step at depth 10: integral 18.75 + 40 over [5, 15].
  Profile(0, {{0, 0}, {10, 5}, {10, 8}, {20, 8}});
  EXPECT_DOUBLE_EQ(fn_DistLoad_at_Node(10, 0), 5.875);
  // The tip carries its half interval.
  Profile(0, {{0, 6}, {200, 6}});
  EXPECT_DOUBLE_EQ(fn_DistLoad_at_Node(200, 0), 6.0);
}

TEST_F(LoadsTest, NoDistributedLoadingAppliesNoProfile) {
  Profile(0, {{0, 10}, {100, 10}});  // left by an earlier call
  Grid(10, 200);
  OptionFlags.b_UseDistributedLoading_ONE = false;
  EXPECT_EQ(fn_DistLoad_at_Node(50, 0), 0.0);
}

TEST_F(LoadsTest, SoilMovementAtNodes) {
  SoilProfile.SoilMove_Depth(1, 0) = 0, SoilProfile.SoilMove_Value(1, 0) = 2;
  SoilProfile.SoilMove_Depth(2, 0) = 10, SoilProfile.SoilMove_Value(2, 0) = 0;
  SoilLayerIndex.i_SoilMove_Num_Points(0) = 2;
  const double xs[4] = {0, 5, 10, 12}, expected[4] = {2, 1, 0, 0};
  for (int n = 1; n <= 4; ++n) NodeArrays.X_at_Node(n) = xs[n - 1];
  Assign_Soil_Movement_To_Nodes(4, 0);
  for (int n = 1; n <= 4; ++n) EXPECT_DOUBLE_EQ(SoilProfile.YSoil_at_Node(n), expected[n - 1]) << n;
}

TEST_F(LoadsTest, SideResistanceCouples) {
  const int n = 41;
  PileAnalysisState.i_Number_of_Nodes = n;
  PileAnalysisState.IncrementLength = 12;
  PilePropertyTable.i_Num_PileProp_Points = 2;
  PilePropertyTable.PileProp_X(2) = 480;
  PilePropertyTable.PileProp_Width(1) = PilePropertyTable.PileProp_Width(2) = 24;
  auto& sr = SideResistanceCurve;
  sr.i_SideRes_Num_Points = 2;
  sr.SideRes_Depth(1) = 0, sr.SideRes_Value(1) = 3;
  sr.SideRes_Depth(2) = 480, sr.SideRes_Value(2) = 3;
  EXPECT_DOUBLE_EQ(fn_SideRes_at_Depth_X(240), 3);
  EXPECT_EQ(fn_SideRes_at_Depth_X(500), 0);

  // Off, or under LRFD: no terms, the selector set all the same.
  for (bool lrfd : {false, true}) {
    OptionFlags.b_UseSideResistanceMoment = lrfd;
    OptionFlags.b_UseLRFD = lrfd;
    RunState.b_SideRes_Moments_Done = 0;
    Compute_Side_Resistance_Moments();
    EXPECT_EQ(RunState.b_SideRes_Moments_Done, 1);
    EXPECT_EQ(NodeArrays.SideRes1_at_Node(2), 0);
  }
  OptionFlags.b_UseLRFD = false;
  OptionFlags.b_UseSideResistanceMoment = true;
  Compute_Side_Resistance_Moments();
  // Uniform s: A = 0.25 (0.5 * 4s + 2s) + s = 2s; D = A b^2 / h.
  const double d = 2 * 3 * 24.0 * 24 / 12;
  EXPECT_NEAR(NodeArrays.SideRes1_at_Node(2), d, 1e-9 * d);
  EXPECT_NEAR(NodeArrays.SideRes1_at_Node(3), -d, 1e-9 * d);
  EXPECT_EQ(NodeArrays.SideRes1_at_Node(1), 0);
  EXPECT_EQ(NodeArrays.SideRes1_at_Node(41), 0);
}

// The solver signs the couples by the rotation and keeps the soil-movement term.
TEST_F(LoadsTest, NodeLoadKeepsEveryTerm) {
  const int n = Pile_With_Couples();
  for (int k = 1; k <= n; ++k) {
    NodeArrays.Y_at_Node(k) = -0.01 * k;  // deflections decrease down the pile pair by pair
    NodeLoadTerms.SoilMoveLoad_at_Node(k) = 0.5;
  }
  Solve_Pile_Deflections(1);
  // y(2j) > y(2j+2): sign -1 on the pair (2j, 2j+1); nodes 1, 40 and 41 carry none.
  EXPECT_EQ(NodeArrays.Load_at_Node(2), 1.0 + 0.5 - 4.0);
  EXPECT_EQ(NodeArrays.Load_at_Node(3), 1.0 + 0.5 + 4.0);
  EXPECT_EQ(NodeArrays.Load_at_Node(39), 1.0 + 0.5 + 4.0);
  EXPECT_EQ(NodeArrays.Load_at_Node(1), 1.5);
  EXPECT_EQ(NodeArrays.Load_at_Node(40), 1.5);
  EXPECT_EQ(NodeArrays.Load_at_Node(41), 1.5);
}

// A pair whose rule sign returns to that of two iterations before, after a
// reversal, carries no couple for the rest of the case; iteration 1 starts afresh.
TEST_F(LoadsTest, ReversingPairsLoseTheirCouple) {
  const int n = Pile_With_Couples();
  // The rule's sign of pairs 1-4 at each iteration (the other pairs: 0), and the
  // sign the couple then carries.
  struct Step {
    int iteration;
    int rule[4];
    int carried[4];
  };
  const Step steps[] = {
      {1, {-1, -1, -1, 1}, {-1, -1, -1, 1}},
      {2, {1, 1, 0, 1}, {1, 1, 0, 1}},
      {3, {-1, 1, -1, 1}, {0, 1, 0, 1}},   // pairs 1 and 3 back after a reversal
      {4, {1, -1, -1, 1}, {0, -1, 0, 1}},  // dropped for good; pair 2 reversed only once
      {5, {-1, 1, 1, 1}, {0, 0, 0, 1}},    // pair 2 back after its second reversal
      {1, {-1, 1, -1, 1}, {-1, 1, -1, 1}},  // a new case: every pair carries its couple
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.iteration);
    // Pair j compares y(2j) with y(2j+2): the sign is +1 where the deflection grows.
    NodeArrays.Y_at_Node.Fill(0.0);
    double y = 0;
    for (int j = 1; 2 * j + 2 <= n; ++j) {
      NodeArrays.Y_at_Node(2 * j) = y;
      if (j <= 4) y += st.rule[j - 1];
      NodeArrays.Y_at_Node(2 * j + 2) = y;
    }
    Solve_Pile_Deflections(st.iteration);
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(NodeArrays.Load_at_Node(2 * j), 1.0 + 4.0 * st.carried[j - 1]) << j;
      EXPECT_EQ(NodeArrays.Load_at_Node(2 * j + 1), 1.0 - 4.0 * st.carried[j - 1]) << j;
    }
    EXPECT_EQ(NodeArrays.Load_at_Node(12), 1.0);
  }
}

TEST_F(LoadsTest, FactoredLoadSumsLoadTypes) {
  LRFDLoadInput.LRFD_Load_Factor(1, 2) = 1.25;
  LRFDLoadInput.LRFD_Load_Factor(13, 2) = 0.5;
  LRFDTables.LRFD_Nodal_Load(7, 1) = 8;
  LRFDTables.LRFD_Nodal_Load(7, 13) = 4;
  EXPECT_DOUBLE_EQ(fn_Factored_DistLoad(7, 2), 12.0);
  EXPECT_EQ(fn_Factored_DistLoad(7, 1), 0.0);
}

}  // namespace
}  // namespace tavro
