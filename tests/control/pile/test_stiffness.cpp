// Bending stiffness of the nodes: curve lookup, thrust interval, hinge flags,
// the update by section type, damping, and the head forces.
#include <gtest/gtest.h>

#include <cmath>

#include "control/pile/pile.h"
#include "control/pile_fixture.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"

namespace tavro {
namespace {

class StiffnessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_To_Fresh_Process_State();
    RunOptions.IUNITS = i_Units_SI;  // factor 1 between tables and analysis
    // Curve of section 1, thrust 1: (phi, M) = (0.001, 100), (0.002, 150), (0.004, 160).
    auto& mp = MPhiTables;
    mp.i_Number_of_Thrusts = 2;
    mp.rd_Axial_Thrust(1) = 0, mp.rd_Axial_Thrust(2) = 100;
    mp.i_Num_Section_Thrusts(1) = 2;  // the curves of section 1 carry the same thrusts
    mp.rd_Section_Thrust(1, 1) = 0, mp.rd_Section_Thrust(1, 2) = 100;
    const double phi[3] = {0.001, 0.002, 0.004}, m[3] = {100, 150, 160};
    for (int t = 1; t <= 2; ++t) {
      mp.i_Num_MPhi_Points(1, t) = 3;
      for (int p = 1; p <= 3; ++p) {
        mp.rd_MPhi_Curvature(1, t, p) = phi[p - 1];
        mp.rd_MPhi_Moment(1, t, p) = m[p - 1] * t;  // thrust 2 doubles the moments
        mp.rd_MPhi_EI(1, t, p) = m[p - 1] * t / phi[p - 1];
      }
    }
    test::Set_Uniform_Pile(10, 10.0, 1e5, 0);  // h = 1
  }
  // Node 5 with curvature phi and moment m as the stiffness update sees them.
  static void Node5(double phi, double m) {
    for (int k = 1; k <= 11; ++k) NodeArrays.Y_at_Node(k) = 0;
    NodeArrays.Y_at_Node(5) = -phi / 2;  // curvature phi with h = 1
    NodeArrays.M_EI_at_Node(5) = m;
  }
};

TEST_F(StiffnessTest, CurveLookup) {
  struct Case {
    const char* what;
    double phi, m, expected;
  };
  const Case cases[] = {
      {"moment below the first point: first-point stiffness", 0.003, 90, 1e5},
      {"curvature below the first point", 0.0005, 120, 1e5},
      {"between points 1 and 2: interpolated moment / phi", 0.0015, 120, 125 / 0.0015},
      {"on point 2", 0.002, 150, 150 / 0.002},
      {"beyond the last point: last moment / phi", 0.008, 200, 160 / 0.008},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node5(c.phi, c.m);
    EXPECT_NEAR(fn_EI_at_Node(5, 1, 1), c.expected, 1e-9 * c.expected);
    EXPECT_EQ(NodeArrays.EIInitial_at_Node(5), 1e5);
  }
}

TEST_F(StiffnessTest, UsUnitsScaleTablesByThousand) {
  RunOptions.IUNITS = i_Units_USCS;
  Node5(0.0015, 120);  // already in table units (kip-in)
  EXPECT_NEAR(fn_EI_at_Node(5, 1, 1), 1000 * 125 / 0.0015, 1e-3);
}

TEST_F(StiffnessTest, UnusableCurveIsInternalError) {
  test::OutputCapture out;
  MPhiTables.i_Num_MPhi_Points(1, 1) = 0;
  Node5(0.0015, 120);
  EXPECT_EQ(fn_EI_at_Node(5, 1, 1), 0.0);
  EXPECT_EQ(RunState.ErrorStatus, 999);
  EXPECT_NE(out.ReportText().find("section 1 at axial thrust 1 has no usable points"),
            std::string::npos);
  RunState.ErrorStatus = 0;
  MPhiTables.i_Number_of_Thrusts = 0;
  MPhiTables.i_Num_Section_Thrusts(1) = 0;
  fn_EI_at_Node(5, 1, 1);
  EXPECT_EQ(RunState.ErrorStatus, 999);
}

TEST_F(StiffnessTest, ThrustInterval) {
  auto& mp = MPhiTables;
  mp.i_Number_of_Thrusts = 3;
  mp.rd_Axial_Thrust(1) = 10, mp.rd_Axial_Thrust(2) = 20, mp.rd_Axial_Thrust(3) = 30;
  const std::pair<double, int> cases[] = {{-5, 1},   {10, 1}, {15, 1}, {20, 2},
                                          {29.9, 2}, {30, 3}, {99, 3}};
  for (const auto& [z, w] : cases) EXPECT_EQ(Thrust_Interval(z), w) << z;
}

TEST_F(StiffnessTest, UpdateBracketsTheLoadByTheThrustsOfTheNodesOwnSection) {
  // A section with user curves keeps its own thrusts (0 and 200), not the run's (0 and 100).
  MPhiTables.rd_Section_Thrust(1, 2) = 200;
  for (int k = 1; k <= 11; ++k) SectionNodeMap.i_Section_of_Node(k) = 1;
  PileSections.i_Number_of_Sections = 1;
  PilePropertyTable.PileProp_X(2) = 10;
  PileSection(1).SectionType = 13;
  Update_Nodal_EI(2, 100);
  EXPECT_DOUBLE_EQ(NodeArrays.EI_at_Node(5), 1.5e5);  // halfway between the section's curves
}

TEST_F(StiffnessTest, UpdateInterpolatesBetweenThrustCurves) {
  for (int k = 1; k <= 11; ++k) SectionNodeMap.i_Section_of_Node(k) = 1;
  PileSections.i_Number_of_Sections = 1;
  PilePropertyTable.PileProp_X(2) = 10;
  PileSection(1).SectionType = 1;
  Update_Nodal_EI(1, 50);  // halfway between the thrusts, deflections zero
  EXPECT_DOUBLE_EQ(NodeArrays.EI_at_Node(5), 1.5e5);
  EXPECT_DOUBLE_EQ(NodeArrays.EIInitial_at_Node(5), 2e5);  // of the second lookup
  Update_Nodal_EI(1, 0);  // at the smallest thrust: no interpolation
  EXPECT_DOUBLE_EQ(NodeArrays.EI_at_Node(5), 1e5);
}

TEST_F(StiffnessTest, ElasticNodesKeepTheirStiffness) {
  for (int k = 1; k <= 11; ++k) SectionNodeMap.i_Section_of_Node(k) = 1;
  PileSections.i_Number_of_Sections = 1;
  PileSection(1).SectionType = 11;
  NodeArrays.EI_at_Node(5) = 7.0;
  NodeArrays.M_EI_at_Node(5) = 123.0;
  Update_Nodal_EI(1, 0);
  EXPECT_EQ(NodeArrays.EI_at_Node(5), 7.0);
  EXPECT_EQ(NodeArrays.M_EI_at_Node(5), 123.0);  // no forces computed
}

TEST_F(StiffnessTest, ElasticPlasticNodes) {
  for (int k = 1; k <= 11; ++k) SectionNodeMap.i_Section_of_Node(k) = 1;
  PileSections.i_Number_of_Sections = 1;
  PilePropertyTable.i_Num_PileProp_Points = 2;
  PilePropertyTable.PileProp_X(2) = 10;
  PilePropertyTable.PileProp_I(1) = PilePropertyTable.PileProp_I(2) = 1;
  PilePropertyTable.PileProp_E(1) = PilePropertyTable.PileProp_E(2) = 1e5;
  PileSection(1).SectionType = 12;
  for (int k = 1; k <= 11; ++k) NodeArrays.Mcap_at_Node(k) = 50;  // below moment(point 1)
  // A tip that reaches the capacity is flagged and keeps E I.
  Update_Nodal_EI(1, 0);
  EXPECT_TRUE(PlasticHinges.b_Yielded_at_Node(11));
  EXPECT_EQ(NodeArrays.EI_at_Node(11), 1e5);
  // A node of the plastic set shows the stiffness that carries the capacity
  // at its curvature, |Mc / phi|; past its capacity outside the set it is
  // flagged and keeps E I (the next pass takes it into the set).
  Node5(0.01, 0);
  HingeSet.b_Active = true;
  HingeSet.i_Plastic_Sign_at_Node(5) = 1;
  Update_Nodal_EI(1, 0);
  EXPECT_DOUBLE_EQ(NodeArrays.EI_at_Node(5), 50 / 0.01);
  HingeSet.i_Plastic_Sign_at_Node(5) = 0;
  Update_Nodal_EI(1, 0);
  EXPECT_TRUE(PlasticHinges.b_Yielded_at_Node(5));
  EXPECT_EQ(NodeArrays.EI_at_Node(5), NodeArrays.EIInitial_at_Node(5));
  EXPECT_NE(NodeArrays.EI_at_Node(5), 50 / 0.01);
}

TEST_F(StiffnessTest, HingeZones) {
  // Yielded nodes 5, 6, 7 and 10 through the lookup of an elastic-plastic curve.
  MPhiTables.ib_EP_Curve(1, 1) = 1;
  MPhiTables.i_Plastic_Moment_Point(1, 1) = 2;
  auto& y = NodeArrays.Y_at_Node;
  for (int k = 1; k <= 11; ++k) y(k) = 0;
  // Curvature 0.003 at 5, 6, 7 and 10 (alternating deflections), small elsewhere.
  const double big = 0.003;
  for (int k : {5, 6, 7, 10}) {
    NodeArrays.M_EI_at_Node(k) = 200;
  }
  PlasticHinges = PlasticHinges_t{};
  for (int k = 4; k <= 11; ++k) {
    // Set the three deflections around k for curvature 'big' just before its lookup.
    if (NodeArrays.M_EI_at_Node(k) == 0) continue;
    y(k - 1) = 0, y(k) = -big, y(k + 1) = 0;
    fn_EI_at_Node(k, 1, 1);
  }
  EXPECT_TRUE(PlasticHinges.b_Plastic_Hinge);
  EXPECT_EQ(PlasticHinges.i_Hinge1_Last_Node, 7);
  EXPECT_TRUE(PlasticHinges.b_Second_Hinge);
}

// Hinges in the equations: after a pass, every plastic node carries exactly
// its capacity and lies past its yield curvature, no elastic node carries
// more than its capacity, and the plain solution under the stiffnesses the
// pass shows (Mc / phi at the plastic nodes) gives the same deflections, so
// the known moments and the head rows state the same difference equations.
// The fixed heads yield at the head (node 2 then on its own law); the
// moment of the node above the head does not reach the solution.
TEST_F(StiffnessTest, HingeSetCarriesTheCapacitiesInTheEquations) {
  // The capacity as a fraction of the elastic pile's largest moment.
  const struct {
    const char* what;
    int type;
    double c1, c2, fraction;
  } cases[] = {
      {"free head", 1, 20000, 0, 0.8},
      {"free head, far past the capacity", 1, 60000, 0, 0.3},
      {"fixed head", 2, 20000, 0, 0.7},
      {"rotational restraint", 3, 30000, 1e8, 0.7},
      {"deflection and slope", 5, 1.0, 0, 0.6},
      {"deflection and moment", 4, 0.8, 0, 0.7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_To_Fresh_Process_State();
    RunOptions.IUNITS = i_Units_SI;
    test::Set_Uniform_Pile(60, 600.0, 1e10, 800);
    test::Set_Head(c.type, c.c1, c.c2);
    PileSections.i_Number_of_Sections = 1;
    PileSection(1).SectionType = i_SectType_ElasticPlastic;
    Solve_Pile_Deflections(1);
    double peak = 0;
    for (int k = 1; k < 61; ++k) peak = std::max(peak, 1e10 * Node_Curvature(k));
    const double capacity = c.fraction * peak;
    for (int k = 1; k <= 61; ++k) {
      SectionNodeMap.i_Section_of_Node(k) = 1;
      NodeArrays.EIInitial_at_Node(k) = 1e10;
      NodeArrays.Mcap_at_Node(k) = capacity;
      NodeArrays.Y_at_Node(k) = 0;
    }
    Start_Hinge_Set();
    ASSERT_TRUE(HingeSet.b_Own_Node2_Law);
    Solve_Pile_With_Hinges(1);
    ASSERT_FALSE(Failed());
    ASSERT_GT(HingeSet.i_Plastic_Nodes, 0);
    double y[62];
    for (int k = 1; k <= 61; ++k) y[k] = NodeArrays.Y_at_Node(k);
    for (int k = 1; k < 61; ++k) {
      Compute_Node_Forces(k);
      const double m = NodeResults.rd_Node_Moment;
      const int sign = HingeSet.i_Plastic_Sign_at_Node(k);
      if (sign != 0) {
        EXPECT_NEAR(m, sign * capacity, 1e-9 * capacity) << k;
        EXPECT_GE(1e10 * Node_Curvature(k), capacity * (1 - 1e-9)) << k;
      } else {
        EXPECT_LE(std::fabs(m), capacity * (1 + 1e-9)) << k;
      }
    }
    Compute_Node_Forces(1);
    if (c.type <= 3) {
      EXPECT_NEAR(NodeResults.rd_Node_Shear, c.c1, 1e-6 * c.c1);
    }
    // The same equations as a plain solution under the shown stiffnesses.
    for (int k = 1; k <= 61; ++k) HingeSet.b_Eligible_at_Node(k) = false;
    HingeSet.i_Plastic_Nodes = 0;
    for (int k = 1; k <= 61; ++k) NodeArrays.Y_at_Node(k) = 0;
    Solve_Pile_Deflections(1);
    ASSERT_FALSE(Failed());
    for (int k = 1; k <= 61; ++k) EXPECT_NEAR(NodeArrays.Y_at_Node(k), y[k], 1e-8 * std::fabs(y[1])) << k;
  }
}

TEST_F(StiffnessTest, DampingOnlyUnderTensionAfterIteration100) {
  for (int k = 1; k <= 11; ++k) NodeArrays.EI_at_Node(k) = 4, NodeArrays.EIPrev_at_Node(k) = 2;
  int counter = 0;
  Damp_Nodal_EI(150, counter, 5.0);   // compression
  Damp_Nodal_EI(100, counter, -5.0);  // iteration 100
  EXPECT_EQ(NodeArrays.EI_at_Node(3), 4);
  EXPECT_EQ(counter, 0);
  Damp_Nodal_EI(101, counter, -5.0);
  EXPECT_EQ(NodeArrays.EI_at_Node(3), 3);
  EXPECT_EQ(counter, 7);
  for (int i = 102; i <= 108; ++i) Damp_Nodal_EI(i, counter, -5.0);
  EXPECT_EQ(counter, 0);
  EXPECT_EQ(NodeArrays.EI_at_Node(3), 3);  // not averaged again until iteration 109
}

// Load type 5: the head shear from the one-sided moment difference and the
// slope the solver imposed.
TEST_F(StiffnessTest, HeadForcesOfLoadType5) {
  test::Set_Uniform_Pile(40, 400.0, 1e10, 1000);
  test::Set_Head(5, 0.2, -0.001);
  LoadCases.rd_Load_Condition2(1) = 99;  // a load case's value is not what the head uses
  RunState.i_Current_Load_Case = 1;
  Solve_Pile_Deflections(1);
  Compute_Node_Forces(1);
  const double h = 10, ei = 1e10;
  auto y = [](int k) { return NodeArrays.Y_at_Node(k); };
  const double m1 = ei * (y(2) - 2 * y(1) + PileAnalysisState.Y_Ghost0) / (h * h);
  const double v = (4 * ei * (y(1) - 2 * y(2) + y(3)) / (h * h) - 3 * m1 -
                    ei * (y(2) - 2 * y(3) + y(4)) / (h * h)) /
                   (2 * h);
  EXPECT_DOUBLE_EQ(NodeResults.rd_Node_Moment, m1);
  EXPECT_DOUBLE_EQ(NodeResults.rd_Node_Shear, v);
  EXPECT_EQ(NodeResults.rd_Head_Slope, -0.001);
  EXPECT_EQ(NodeArrays.Slope_at_Node(1), -0.001);
  EXPECT_EQ(PileAnalysisState.BC_TopV, v);
}

}  // namespace
}  // namespace tavro
