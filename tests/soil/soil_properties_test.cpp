// Soil strength and properties at a depth: interpolation between a layer's two
// points, the interface rules, the modifier table, depth averages and errors.
#include <cmath>
#include <string>

#include "soil_fixture.h"

namespace tavro::soil_test {
namespace {

class PropertiesTest : public SoilTest {
 protected:
  // Two layers 0-10 and 10-20 with cohesions a (bottom of the upper) and b (top of the lower).
  void Two_Layers(int code_top, int code_bot, double a, double b) {
    Layers({{code_top, 0, 10, 0, 0, 4, a}, {code_bot, 10, 20, 0, 0, b, 8}});
    PileSections.PileLength = 20;
  }
};

TEST_F(PropertiesTest, CohesionInterpolatesBetweenTheLayersPoints) {
  Layers({{1, 0, 10, 0, 0, 2, 6}, {1, 10, 30, 0, 0, 6, 16}});
  PileSections.PileLength = 30;
  struct Case {
    double x, c;
    bool at_node;
  };
  const Case cases[] = {{0, 2, false},   {2.5, 3, false},        {15, 8.5, false},
                        {30, 16, false}, {30 + 5e-7, 16, false}, {10, 6, true}};
  for (const Case& k : cases) {
    EXPECT_DOUBLE_EQ(fn_c(k.x), k.c) << k.x;
    EXPECT_EQ(PYPassState.b_AtNode, k.at_node) << k.x;
  }
  EXPECT_FALSE(Failed());
}

TEST_F(PropertiesTest, CohesionAtAnInterfaceByTheKindsOfTheTwoSoils) {
  struct Case {
    int top, bot;
    double a, b, expected;
    int status;
  };
  const Case cases[] = {
      {1, 2, 10, 20, 15, 0},    // cohesive over cohesive: mean
      {1, 10, 10, 10, 15, 0},   // cohesive over rock: (2a + b) / 2
      {10, 1, 10, 30, 35, 0},   // rock over cohesive: (2b + a) / 2
      {10, 11, 10, 30, 20, 0},  // rock over rock: mean
      {1, 6, 10, 0, 10, 0},     // cohesive over sand: the upper value
      {6, 1, 0, 12, 12, 0},     // sand over cohesive: the lower value
      {6, 7, 0, 0, 0, 0},       // sand over sand: 0
      {16, 1, 0, 12, 12, 0},    // elastic subgrade over cohesive: the lower value
      {17, 10, 0, 12, 12, 0},   // user p-y over rock: the lower value
      {15, 6, 5, 0, 5, 0},      // cemented silt with strength counts as cohesive
      {6, 16, 0, 0, 0, 230},    // sand over elastic subgrade: no rule
      {18, 1, 0, 12, 0, 230},   // frozen soil has no class
  };
  for (const Case& k : cases) {
    SetUp();
    Two_Layers(k.top, k.bot, k.a, k.b);
    EXPECT_DOUBLE_EQ(fn_c(10), k.expected) << k.top << " over " << k.bot;
    EXPECT_EQ(RunState.ErrorStatus, k.status) << k.top << " over " << k.bot;
  }
  SetUp();
  Two_Layers(1, 1, 10, 20);
  PileSections.PileLength = 10;  // the tip on the interface: the upper layer's value
  EXPECT_DOUBLE_EQ(fn_c(10), 10);
}

TEST_F(PropertiesTest, StrengthLookupErrors) {
  Layers({{1, 0, 10, 0, 0, 2, 6}});
  EXPECT_EQ(fn_c(10.1), 0.0);
  EXPECT_EQ(RunState.ErrorStatus, 105);
  EXPECT_NE(Report_Text().find("**** Input Data Error No. 5 ****"), std::string::npos);

  SetUp();
  // A first layer of no thickness, met above its two points.
  Layers({{1, 5, 5, 0, 0, 2, 2}, {1, 5, 20, 0, 0, 2, 6}});
  fn_c(3);
  EXPECT_EQ(RunState.ErrorStatus, 160);

  SetUp();
  Layers({{10, 0, 10}});
  SoilProfile.RQD_Point(1) = 50;
  SoilProfile.RQD_Point(2) = 150;
  EXPECT_EQ(fn_RQD_at_Depth_X(9), 0.0);
  EXPECT_EQ(RunState.ErrorStatus, 149);
  SetUp();
  Layers({{10, 0, 10}});
  EXPECT_EQ(fn_RQD_at_Depth_X(10 + 1e-7), 0.0);
  EXPECT_EQ(RunState.ErrorStatus, 131);
}

TEST_F(PropertiesTest, MassiveRockStrengthAndRQD) {
  Layers({{6, 0, 10}, {13, 10, 20}});
  SoilProfile.quRock_Point(3) = 1000;
  SoilProfile.quRock_Point(4) = 2000;
  PileSections.PileLength = 20;
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(15), 1500);
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(10), 1000);  // sand over rock: the lower value
  EXPECT_FALSE(Failed());
  SetUp();
  Layers({{6, 0, 10}, {7, 10, 20}});
  fn_HB_qu_at_Depth_X(10);  // sand over sand has no rule here
  EXPECT_EQ(RunState.ErrorStatus, 230);

  SetUp();
  Layers({{10, 0, 10}, {10, 10, 20}});
  PileSections.PileLength = 20;
  const double rqd[4][3] = {{0, 60, 60}, {40, 60, 50}, {40, 0, 40}, {20, 80, 0}};
  for (const auto& r : rqd) {
    SoilProfile.RQD_Point(2) = r[0];
    SoilProfile.RQD_Point(3) = r[1];
    if (r[2] > 0) {
      EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(10), r[2]);
    }
  }
  SoilProfile.RQD_Point(3) = 80;
  SoilProfile.RQD_Point(4) = 100;
  EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(15), 90);
}

TEST_F(PropertiesTest, PointRulesAtInterfaces) {
  Layers({{6, 0, 10}, {6, 10, 20}});
  PileSections.PileLength = 30;
  struct Case {
    double (*fn)(double);
    Array1<double, kMaxLayerPoints>* v;
    double a, b, expected;
  };
  Case cases[] = {
      {fn_Phi_at_Depth_X, &SoilProfile.Phi_Point, 30, 0, 30},
      {fn_Phi_at_Depth_X, &SoilProfile.Phi_Point, 30, 36, 33},
      {fn_Phi_at_Depth_X, &SoilProfile.Phi_Point, 0, 36, 36},
      {fn_J_at_Depth_X, &SoilProfile.J_Point, 0.5, 0.25, 0.375},
      {fn_E50_at_Depth_X, &SoilProfile.E50_Point, 0.01, 0, 0.005},
      {fn_E50_at_Depth_X, &SoilProfile.E50_Point, 0, 0.02, 0.02},
  };
  for (Case& k : cases) {
    (*k.v)(2) = k.a;
    (*k.v)(3) = k.b;
    EXPECT_DOUBLE_EQ(k.fn(10), k.expected) << k.a << " / " << k.b;
  }
  SoilProfile.Phi_Point(2) = 30;
  SoilProfile.Phi_Point(3) = 36;
  PileSections.PileLength = 10;
  EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(10), 30);  // at the tip: the upper value
  SoilProfile.Phi_Point(3) = 36;
  SoilProfile.Phi_Point(4) = 40;
  EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(15), 38);
  EXPECT_EQ(fn_J_at_Depth_X(25), 0.0);
  EXPECT_FALSE(Failed());
  EXPECT_EQ(fn_Phi_at_Depth_X(25), 0.0);
  EXPECT_EQ(RunState.ErrorStatus, 104);
}

TEST_F(PropertiesTest, ModifierTable) {
  struct Case {
    double z, pm, ym;
  };
  Modifiers(0, 1.0, 1.0, 10, 0.5, 2.0);
  const Case cases[] = {{-1, 1, 1}, {0, 1, 1}, {5, 0.75, 1.5}, {10, 0.5, 2.0}, {11, 1, 1}};
  for (const Case& k : cases) {
    EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(k.z), k.pm) << k.z;
    EXPECT_DOUBLE_EQ(fn_yMult_at_Depth_X(k.z), k.ym) << k.z;
  }
  // A step: two rows at one depth, the lower row's value at that depth.
  SoilLayerIndex.i_Number_of_PYModifiers = 4;
  const double rows[4][2] = {{0, 1.0}, {5, 0.5}, {5, 0.3}, {10, 0.2}};
  for (int i = 1; i <= 4; ++i) {
    SoilProfile.PYMod_Depth(i) = rows[i - 1][0];
    SoilProfile.PYMod_pMult(i) = rows[i - 1][1];
  }
  EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(5), 0.3);
  EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(7.5), 0.25);
  OptionFlags.b_UsePYModifiers = false;
  EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(5), 1.0);
}

// A single p-multiplier row bounds no interval: the multipliers are 1 at every
// depth, its own included, as without rows.
TEST_F(PropertiesTest, ASingleModifierRowHasNoEffect) {
  OptionFlags.b_UsePYModifiers = true;
  SoilLayerIndex.i_Number_of_PYModifiers = 1;
  SoilProfile.PYMod_Depth(1) = 5;
  SoilProfile.PYMod_pMult(1) = 0.5;
  SoilProfile.PYMod_yMult(1) = 2.0;
  for (double z : {0.0, 5.0, 10.0}) {
    EXPECT_EQ(fn_pMult_at_Depth_X(z), 1.0) << z;
    EXPECT_EQ(fn_yMult_at_Depth_X(z), 1.0) << z;
  }
}

TEST_F(PropertiesTest, UnitWeightAndCohesionAverages) {
  Layers({{1, 0, 10, 0, 60, 2, 4}, {1, 10, 20, 60, 60, 4, 4}});
  PileAnalysisState.IncrementLength = 1;
  EXPECT_DOUBLE_EQ(fn_Gavg_to_Depth_X(0), 60);  // the first positive point at the surface
  EXPECT_DOUBLE_EQ(fn_Gavg_to_Depth_X(10), 30);
  EXPECT_DOUBLE_EQ(fn_Gavg_to_Depth_X(20), 45);
  EXPECT_DOUBLE_EQ(fn_Gavg_to_Depth_X(5), 15);
  EXPECT_DOUBLE_EQ(fn_Gamma_at_Depth_X(5), 30);
  EXPECT_DOUBLE_EQ(fn_Cavg_to_Depth_X(10), 3);
  EXPECT_DOUBLE_EQ(fn_Cavg_to_Depth_X(0), 2);
  EXPECT_FALSE(Failed());
  fn_Gavg_to_Depth_X(21);
  EXPECT_EQ(RunState.ErrorStatus, 115);
  RunState.ErrorStatus = 0;
  fn_Cavg_to_Depth_X(21);
  EXPECT_EQ(RunState.ErrorStatus, 103);
  RunState.ErrorStatus = 0;
  fn_Gamma_at_Depth_X(21);
  EXPECT_EQ(RunState.ErrorStatus, 115);
}

TEST_F(PropertiesTest, LayerLocalMembers) {
  Layers({{13, 0, 10}, {10, 10, 20}});
  SoilProfile.Ei_Point(1) = 100;
  SoilProfile.Ei_Point(2) = 200;
  SoilProfile.kpy_LayerTop(2) = 1000;
  SoilProfile.kpy_LayerBottom(2) = 3000;
  SoilProfile.qc_Point(3) = 10;
  SoilProfile.qc_Point(4) = 20;
  RunState.ErrorStatus = 0;
  EXPECT_DOUBLE_EQ(fn_Layer_Table_Value(1, 5), 150);
  EXPECT_DOUBLE_EQ(fn_WeakRock_Layer_Value(2, 15), 2000);
  EXPECT_DOUBLE_EQ(fn_Loess_qc_at_Depth_X(2, 0, 12.5), 12.5);
  const double values[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const double ratios[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_DOUBLE_EQ(fn_Coef_vs_XoverB(5, 2, values, ratios), 3.5);
  EXPECT_DOUBLE_EQ(fn_Coef_vs_XoverB(100, 2, values, ratios), 10);
  EXPECT_DOUBLE_EQ(fn_Coef_vs_XoverB(-2, 2, values, ratios), 0);

  // An error recorded earlier survives a successful lookup.
  RunState.ErrorStatus = 141;
  EXPECT_DOUBLE_EQ(fn_Layer_Table_Value(1, 5), 150);
  EXPECT_EQ(RunState.ErrorStatus, 141);
  RunState.ErrorStatus = 0;
  EXPECT_EQ(fn_Layer_Table_Value(1, 11), 0.0);  // below the layer
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_NE(Report_Text().find("layer 1"), std::string::npos);
}

TEST_F(PropertiesTest, ZeroThicknessLayersAreRefused) {
  Layers({{13, 0, 10}, {10, 10, 10}});
  fn_WeakRock_Layer_Value(2, 10);
  EXPECT_EQ(RunState.ErrorStatus, 220);
  RunState.ErrorStatus = 0;
  fn_Loess_qc_at_Depth_X(2, 0, 10);
  EXPECT_EQ(RunState.ErrorStatus, 193);
  RunState.ErrorStatus = 0;
  fn_Layer_Table_Value(2, 10);
  EXPECT_EQ(RunState.ErrorStatus, 193);
}

}  // namespace
}  // namespace tavro::soil_test
