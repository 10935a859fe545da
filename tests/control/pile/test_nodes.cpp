// Nodes along the pile: sections and layers of the nodes, properties at a depth.
#include <gtest/gtest.h>

#include <cmath>

#include "control/pile/pile.h"
#include "control/run_data/run_data.h"

namespace tavro {
namespace {

class NodesTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_To_Fresh_Process_State(); }

  // Nodes every h along a pile of length L.
  static int Place(double length, int n) {
    for (int k = 1; k <= n + 1; ++k) NodeArrays.X_at_Node(k) = (k - 1) * length / n;
    for (int k = 1; k <= n + 1; ++k) NodeArrays.XV_at_Node(k) = NodeArrays.X_at_Node(k);
    PileAnalysisState.i_Number_of_Nodes = n + 1;
    return n + 1;
  }
  // Sections of the given bottoms, stacked from the head.
  static void Sections(std::initializer_list<double> bottoms) {
    int s = 0;
    double top = 0;
    for (double b : bottoms) {
      ++s;
      PilePropertyTable.PileProp_X(2 * s - 1) = top;
      PilePropertyTable.PileProp_X(2 * s) = b;
      top = b;
    }
    PileSections.i_Number_of_Sections = s;
    PilePropertyTable.i_Num_PileProp_Points = 2 * s;
  }
  static void Layers(std::initializer_list<double> bottoms, double ground = 0) {
    int L = 0;
    double top = ground;
    for (double b : bottoms) {
      ++L;
      SoilProfile.XLayerTop(L) = top;
      SoilProfile.XLayerBottom(L) = b;
      top = b;
    }
    SoilProfile.i_Number_of_Layers = L;
  }
};

TEST_F(NodesTest, BoundaryNodeBelongsToUpperSection) {
  const int n1 = Place(1200, 100);
  Sections({600, 1200});
  Assign_Nodes_To_Sections(n1);
  EXPECT_EQ(SectionNodeMap.i_Section_of_Node(51), 1);
  EXPECT_EQ(SectionNodeMap.i_Section_of_Node(52), 2);
  EXPECT_EQ(SectionNodeMap.i_First_Node_of_Section(1), 1);
  EXPECT_EQ(SectionNodeMap.i_Last_Node_of_Section(1), 51);
  EXPECT_EQ(SectionNodeMap.i_First_Node_of_Section(2), 52);
  EXPECT_EQ(SectionNodeMap.i_Last_Node_of_Section(2), 101);
}

TEST_F(NodesTest, ShortSectionHoldsNoNodeAndUncoveredNodeGetsNearestSection) {
  const int n1 = Place(1200, 100);
  // Section 2 (600 to 605) is shorter than one increment; the stations end at
  // 1190, so the tip node lies in no section.
  Sections({600, 605, 1190});
  for (int k = 1; k <= kNodeResultSlots; ++k) SectionNodeMap.i_Section_of_Node(k) = 7;  // stale
  Assign_Nodes_To_Sections(n1);
  EXPECT_EQ(SectionNodeMap.i_First_Node_of_Section(2), 0);
  EXPECT_EQ(SectionNodeMap.i_Last_Node_of_Section(2), 0);
  EXPECT_EQ(SectionNodeMap.i_First_Node_of_Section(3), 52);
  EXPECT_EQ(SectionNodeMap.i_Section_of_Node(101), 3);  // nearest, not the stale 7
  EXPECT_EQ(SectionNodeMap.i_Last_Node_of_Section(3), 101);
}

TEST_F(NodesTest, LayersTakeBoundaryNodesAndThinLayersHoldNone) {
  const int n1 = Place(1200, 100);  // nodes every 12 in
  // Layer 2 (120 to 125) is thinner than the node spacing.
  Layers({120, 125, 1500});
  Assign_Nodes_To_Layers(n1);
  const auto& li = SoilLayerIndex;
  EXPECT_EQ(li.i_TopNodeInLayer(1), 1);
  EXPECT_EQ(li.i_BottomNodeInLayer(1), 10);
  EXPECT_EQ(li.i_TopNodeInLayer(2), 11);  // node 11 at 120 in: top of layer 2
  EXPECT_EQ(li.i_BottomNodeInLayer(2), 11);
  EXPECT_EQ(li.i_TopNodeInLayer(3), 12);
  EXPECT_EQ(li.i_BottomNodeInLayer(3), 101);
  EXPECT_EQ(PileAnalysisState.i_Layer_of_Node(11), 2);
  EXPECT_EQ(PileAnalysisState.i_Layer_of_Node(101), 3);

  // A layer strictly between two nodes holds none; the layer above takes its range.
  Layers({120, 133, 135, 1500});
  Assign_Nodes_To_Layers(n1);
  EXPECT_EQ(li.i_TopNodeInLayer(3), 0);
  EXPECT_EQ(li.i_BottomNodeInLayer(3), 0);
  EXPECT_EQ(li.i_BottomNodeInLayer(2), 12);
  EXPECT_EQ(li.i_TopNodeInLayer(4), 13);
}

TEST_F(NodesTest, LayerBelowThePileTipHoldsNoNode) {
  const int n1 = Place(1200, 100);
  Layers({2000, 2500}, 1500);  // the ground surface lies below the tip
  Assign_Nodes_To_Layers(n1);
  EXPECT_EQ(SoilLayerIndex.i_TopNodeInLayer(1), 0);
  EXPECT_EQ(SoilLayerIndex.i_TopNodeInLayer(2), 0);
  EXPECT_EQ(SoilLayerIndex.i_BottomNodeInLayer(1), 0);
}

TEST_F(NodesTest, PropertiesAtStationsAndBetween) {
  Sections({600, 1200});
  auto& p = PilePropertyTable;
  const double widths[4] = {36, 36, 24, 24}, inertias[4] = {8e4, 8e4, 1.6e4, 1.6e4};
  for (int i = 1; i <= 4; ++i) {
    p.PileProp_Width(i) = widths[i - 1];
    p.PileProp_I(i) = inertias[i - 1];
    p.PileProp_E(i) = 3e6;
    p.PileProp_A(i) = widths[i - 1] * widths[i - 1];
  }
  Pile_Properties_at_Depth_X(600);  // boundary: bottom of the upper section
  EXPECT_EQ(PileAnalysisState.PileWidth_at_X, 36);
  EXPECT_EQ(PileAnalysisState.PileEI_at_X, 3e6 * 8e4);
  Pile_Properties_at_Depth_X(900);  // halfway down a prismatic section
  EXPECT_EQ(PileAnalysisState.PileWidth_at_X, 24);
  EXPECT_EQ(PileAnalysisState.PileI_at_X, 1.6e4);
  Pile_Properties_at_Depth_X(5000);  // beyond the last station
  EXPECT_EQ(PileAnalysisState.PileA_at_X, 576);
}

TEST_F(NodesTest, TaperedElasticRectangle) {
  Sections({100});
  PileSection_t& sec = PileSection(1);
  sec.SectionType = 11;
  sec.ElasticShape = 1;
  sec.ElasticModulus = 4e6;
  sec.WidthTop = sec.WidthBottom = 24;
  sec.ShapeDepthTop = 24, sec.ShapeDepthBottom = 12;
  sec.AreaTop = 576, sec.AreaBottom = 288;
  sec.InertiaTop = 24.0 * 24 * 24 * 24 / 12, sec.InertiaBottom = 24.0 * 12 * 12 * 12 / 12;
  auto& p = PilePropertyTable;
  p.PileProp_Width(1) = p.PileProp_Width(2) = 24;
  p.PileProp_A(1) = 576, p.PileProp_A(2) = 288;
  p.PileProp_I(1) = sec.InertiaTop, p.PileProp_I(2) = sec.InertiaBottom;
  p.PileProp_E(1) = p.PileProp_E(2) = 4e6;
  Pile_Properties_at_Depth_X(50);
  EXPECT_DOUBLE_EQ(PileAnalysisState.PileWidth_at_X, 24);
  EXPECT_DOUBLE_EQ(PileAnalysisState.PileA_at_X, 432);
  EXPECT_DOUBLE_EQ(PileAnalysisState.PileI_at_X, 11664);
  EXPECT_DOUBLE_EQ(PileAnalysisState.PileEI_at_X, 4e6 * 11664);
}

// A pipe whose stated wall gives no ring (wall ratio 0) keeps the linear values.
TEST_F(NodesTest, PipeWithZeroWallRatioKeepsLinearValues) {
  Sections({100});
  PileSection_t& sec = PileSection(1);
  sec.SectionType = 12;
  sec.ElasticShape = 3;
  sec.ElasticModulus = 2.9e7;
  sec.WidthTop = 24, sec.WidthBottom = 20;
  sec.ShapeDepthTop = 0, sec.ShapeDepthBottom = 0.5;
  sec.AreaTop = 40, sec.AreaBottom = 30;
  sec.InertiaTop = 2000, sec.InertiaBottom = 1500;
  auto& p = PilePropertyTable;
  p.PileProp_Width(1) = 24, p.PileProp_Width(2) = 20;
  p.PileProp_A(1) = 40, p.PileProp_A(2) = 30;
  p.PileProp_I(1) = 2000, p.PileProp_I(2) = 1500;
  p.PileProp_E(1) = p.PileProp_E(2) = 2.9e7;
  Pile_Properties_at_Depth_X(50);
  EXPECT_DOUBLE_EQ(PileAnalysisState.PileA_at_X, 35);
  EXPECT_DOUBLE_EQ(PileAnalysisState.PileI_at_X, 1750);
  EXPECT_TRUE(std::isfinite(PileAnalysisState.PileEI_at_X));
}

TEST(TwoPointLine, FlatWhenValuesEqual) {
  double slope = 1, intercept = 1;
  Two_Point_Line(5, 5, 3, 3, slope, intercept);  // equal depths are harmless then
  EXPECT_EQ(slope, 0);
  EXPECT_EQ(intercept, 3);
  Two_Point_Line(0, 10, 2, 7, slope, intercept);
  EXPECT_DOUBLE_EQ(slope, 0.5);
  EXPECT_DOUBLE_EQ(intercept, 2);
}

}  // namespace
}  // namespace tavro
