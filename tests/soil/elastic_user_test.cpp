// Elastic subgrade and user-input p-y curves in solver mode.
#include <cmath>

#include "soil_fixture.h"

namespace tavro::soil_test {
namespace {

class ElasticSubgradeTest : public SoilTest {
 protected:
  void SetUp() override {
    SoilTest::SetUp();
    // The last two values are k at the layer's top and bottom, so k rises linearly from 10 at
    // depth 0 to 30 at depth 100.
    Layers({{16, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 10, 30}});
    Pile(12, 100, 4);  // nodes at 0, 25, 50, 75, 100
  }
};

TEST_F(ElasticSubgradeTest, ModulusIsKTimesWidthWithKBetweenTheLayersPoints) {
  for (double y : {0.0, 0.01, 3.0}) {
    NodeArrays.Y_at_Node.Fill(y);
    Run_Pass();
    ASSERT_FALSE(Failed());
    const double k[5] = {10, 15, 20, 25, 30};
    // The expected modulus does not depend on y: node 2 at depth 25 has k = 10 + 20 * 0.25 = 15,
    // hence 180 at each deflection.
    for (int n = 1; n <= 5; ++n) EXPECT_DOUBLE_EQ(NodeArrays.Es_at_Node(n), k[n - 1] * 12) << n;
  }
}

TEST_F(ElasticSubgradeTest, MultipliersScaleTheModulus) {
  Modifiers(0, 0.5, 2.0, 100, 0.5, 2.0);
  NodeArrays.Y_at_Node.Fill(0.2);
  Run_Pass();
  EXPECT_DOUBLE_EQ(NodeArrays.Es_at_Node(2), 0.5 * 15 * 12 / 2.0);
}

TEST_F(ElasticSubgradeTest, ALayerOfNoThicknessIsRefused) {
  // Puts the bottom point at the top point's depth, leaving no span over which to interpolate k.
  SoilProfile.XSoil_Point(2) = 0;
  Run_Pass();
  EXPECT_EQ(RunState.ErrorStatus, 193);
}

class UserCurvesTest : public SoilTest {
 protected:
  void SetUp() override {
    SoilTest::SetUp();
    Layers({{17, 0, 100}});
    Pile(12, 100, 4);
    Curve(1, 0, {{0, 0}, {0.5, 100}, {1, 150}});
    Curve(2, 100, {{0, 0}, {0.5, 300}, {1, 400}});
  }
  void Curve(int k, double depth, std::initializer_list<std::pair<double, double>> points) {
    // Slot 0 of a curve's P row holds its depth, so the points are stored from index 1.
    UserPYCurves.UserPY_P(k, 0) = depth;
    int j = 0;
    for (const auto& [y, p] : points) {
      ++j;
      UserPYCurves.UserPY_Y(k, j) = y;
      UserPYCurves.UserPY_P(k, j) = p;
    }
    UserPYCurves.i_UserPY_Num_Points(k) = j;
  }
  double Es_at_node2(double y) {
    NodeArrays.Y_at_Node.Fill(y);
    Run_Pass();
    // EXPECT rather than ASSERT, because ASSERT macros return without a value and need a void
    // function.
    EXPECT_FALSE(Failed());
    return NodeArrays.Es_at_Node(2);  // x = 25: a quarter of the way to the bottom curve
  }
};

TEST_F(UserCurvesTest, InterpolatesAlongAndBetweenTheTwoCurves) {
  EXPECT_DOUBLE_EQ(Es_at_node2(0.75), (125 + (350 - 125) * 0.25) / 0.75);
  EXPECT_DOUBLE_EQ(Es_at_node2(2.0), (150 + (400 - 150) * 0.25) / 2.0);  // beyond the last point
  // At zero deflection p / y is 0 / 0, so the expected value blends the initial secants 100 / 0.5
  // and 300 / 0.5 to 300.
  EXPECT_DOUBLE_EQ(Es_at_node2(0.0), 200 + (600 - 200) * 0.25);          // the secants to point 2
  Modifiers(0, 0.8, 2.0, 100, 0.8, 2.0);
  // The y multiplier of 2 means a pile deflection of 1.5 reads the curves at 0.75, giving 181.25;
  // the result is still divided by 1.5.
  EXPECT_DOUBLE_EQ(Es_at_node2(1.5), 0.8 * (125 + (350 - 125) * 0.25) / 1.5);
  EXPECT_DOUBLE_EQ(Es_at_node2(0.0), 0.8 * (200 + (600 - 200) * 0.25) / 2.0);
}

TEST_F(UserCurvesTest, NodeOutsideTheCurveDepthsGetsZero) {
  // Both curves now lie above node 2 at depth 25.
  UserPYCurves.UserPY_P(2, 0) = 20;
  EXPECT_EQ(Es_at_node2(0.5), 0.0);
  EXPECT_EQ(Es_at_node2(0.0), 0.0);
}

TEST_F(UserCurvesTest, CurvesAtOneDepthAreRefused) {
  UserPYCurves.UserPY_P(2, 0) = 0;
  NodeArrays.Y_at_Node.Fill(0.1);
  Run_Pass();
  EXPECT_EQ(RunState.ErrorStatus, 193);
}

TEST_F(UserCurvesTest, LookupOnOneCurve) {
  // The first point is off the origin, so y = 0.1 checks the line from zero to it.
  Curve(3, 0, {{0.2, 40}, {0.6, 80}});
  struct Case {
    double y, p;
  };
  const Case cases[] = {{0.0, 0}, {0.1, 20}, {0.2, 40}, {0.4, 60}, {0.6, 80}, {5, 80}};
  for (const Case& k : cases) EXPECT_DOUBLE_EQ(fn_User_PY_p_at_y(k.y, 3), k.p) << k.y;
}

}  // namespace
}  // namespace tavro::soil_test
