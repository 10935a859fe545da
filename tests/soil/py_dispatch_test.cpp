// The p-y pass over the layers: which generator each criterion code selects,
// what the pass does around it (rock counter, errors, skipped layers, load term).
#include <cmath>
#include <limits>
#include <string>

#include "soil_fixture.h"

namespace tavro::soil_test {
namespace {

using soil_test::SoilTest;

// Pins each row of the criteria table by position. A new or moved criterion has to be changed here
// too, because the code of a row is its zero-based index plus one.
TEST(PYCriteriaTable, SeventeenCriteriaInTheOrderOfComparison) {
  struct Row {
    const char* name;
    PYGenerator generator;
    bool two_directions, equivalent_depth, load_term;
    PYRockRule rock;
  };
  using R = PYRockRule;
  // Names are eight characters wide and compared with their padding, so "Sand    " keeps its four
  // blanks.
  const Row expected[kNumPYCriteria] = {
      {"SoftClay", Compute_PY_Soft_Clay, true, true, true, R::kMarkIfBelowRock},
      {"SoftClyJ", Compute_PY_API_Soft_Clay_With_J, true, true, true, R::kMarkIfBelowRock},
      {"StfClyBW", Compute_PY_Stiff_Clay_With_Free_Water, true, true, true, R::kMarkIfBelowRock},
      {"StfClyAW", Compute_PY_Stiff_Clay_Without_Free_Water, true, true, true, R::kMarkIfBelowRock},
      {"StfClyAK", Compute_PY_Stiff_Clay_With_K, true, true, true, R::kMarkIfBelowRock},
      {"Sand    ", Compute_PY_Reese_Sand, true, true, true, R::kMarkIfBelowRock},
      {"API Sand", Compute_PY_API_Sand, true, true, true, R::kMarkIfBelowRock},
      {"Liq Sand", Compute_PY_Liquefied_Sand, false, false, true, R::kMarkIfBelowRock},
      {"HyLiqSnd", Compute_PY_Hybrid_Liquefied_Sand, false, false, true, R::kMarkIfBelowRock},
      {"WeakRock", Compute_PY_Weak_Rock, false, false, true, R::kCountThenMark},
      {"Vuggy LS", Compute_PY_Vuggy_Limestone, false, false, false, R::kMarkThenCount},
      {"Piedmont", Compute_PY_Piedmont_Residual_Soil, false, false, false, R::kMarkThenCount},
      {"MassRock", Compute_PY_Massive_Rock, false, false, false, R::kMarkThenCount},
      {"KS Loess", Compute_PY_Loess, false, false, false, R::kMarkIfBelowRock},
      {"Cem Silt", Compute_PY_Cemented_Silt, true, true, true, R::kMarkIfBelowRock},
      {"Elast SG", Compute_PY_Elastic_Subgrade, false, false, true, R::kMarkThenCount},
      {"User p-y", Compute_PY_User_Input_Curves, false, false, true, R::kNever},
  };
  for (int i = 0; i < kNumPYCriteria; ++i) {
    const PYCriterion_t& c = kPYCriteria[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(c.code, i + 1);
    EXPECT_EQ(std::string(c.name), expected[i].name);
    EXPECT_EQ(c.generator, expected[i].generator);
    EXPECT_EQ(c.two_directions, expected[i].two_directions);
    EXPECT_EQ(c.equivalent_depth, expected[i].equivalent_depth);
    EXPECT_EQ(c.load_term, expected[i].load_term);
    EXPECT_EQ(c.rock, expected[i].rock);
  }
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class DispatchTest : public SoilTest {};

TEST_F(DispatchTest, EachCodeSelectsItsCriterionByNameText) {
  // One layer is enough: the loop rewrites its code and looks it up again each time.
  Layers({{1, 0, 100}});
  for (int code = 1; code <= kMaxSoilCriterionCodes; ++code) {
    SoilLayerIndex.i_SoilLayer_py_Type(1) = code;
    const PYCriterion_t* c = Find_PY_Criterion(1);
    if (code <= kNumPYCriteria) {
      ASSERT_NE(c, nullptr) << code;
      EXPECT_EQ(c->code, code);
    } else {
      EXPECT_EQ(c, nullptr) << code;  // Frz Soil and Undefined have no generator
    }
  }
  // The name decides, not the code: a code whose text reads "Elast SG" selects it,
  // a text differing in case or with a third word character selects nothing.
  SoilLayerIndex.i_SoilLayer_py_Type(1) = 18;
  SoilCriterionNames.c_Soil_Criterion_Name(18).Set("Elast SG");
  // The result carries the criterion's own code 16, although the layer still holds code 18.
  EXPECT_EQ(Find_PY_Criterion(1)->code, 16);
  SoilCriterionNames.c_Soil_Criterion_Name(18).Set("elast SG");
  EXPECT_EQ(Find_PY_Criterion(1), nullptr);
  SoilCriterionNames.c_Soil_Criterion_Name(18).Set("Elast SGx");
  EXPECT_EQ(Find_PY_Criterion(1), nullptr);
}

TEST_F(DispatchTest, HybridLiquefiedSandTakesTheDeflectionRelativeToTheSoilAndWritesItsLoadTerm) {
  Units(i_Units_SI);
  Layers({{9, 0, 12, 9, 9, 0, 0, 0.01, 0.01}});
  SoilProfile.SPT_Point(1) = SoilProfile.SPT_Point(2) = 10;
  Pile(0.6, 12, 12);
  // A start value that the generator has to replace; the check against 50000 below shows that node
  // 5 was really computed.
  NodeArrays.Es_at_Node.Fill(50000.0);
  for (int n = 1; n <= 13; ++n) NodeArrays.Y_at_Node(n) = 0.02;
  Run_Pass();
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  const double es = NodeArrays.Es_at_Node(5);
  EXPECT_GT(es, 0.0);
  EXPECT_NE(es, 50000.0);

  // The same relative deflection with the soil moving gives the same modulus.
  OptionFlags.b_UseSoilMovement_ONE = true;
  for (int n = 1; n <= 13; ++n) {
    // 0.05 of pile movement less 0.03 of soil movement leaves 0.02, the deflection of the first
    // pass, so the modulus must repeat.
    NodeArrays.Y_at_Node(n) = 0.05;
    SoilProfile.YSoil_at_Node(n) = 0.03;
  }
  Run_Pass();
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  EXPECT_NEAR(NodeArrays.Es_at_Node(5), es, 1e-9 * es);
  // The load term is the soil movement times the modulus, 0.03 es, and not the relative deflection
  // times the modulus.
  EXPECT_NEAR(NodeLoadTerms.SoilMoveLoad_at_Node(5), 0.03 * es, 1e-9 * es);
}

TEST_F(DispatchTest, LayersWithoutGeneratorOrWithoutNodesAreSkipped) {
  // Layer 1 Frz Soil keeps its start modulus; layer 2 holds no node; layer 3 elastic subgrade.
  Layers({{18, 0, 50},
          {16, 50, 50.5, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7},
          {16, 50.5, 100, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3}});
  Pile(10, 100, 10);
  // Zero for both top and bottom node marks a layer that holds no node. With nodes every 10 the
  // thin layer from 50 to 50.5 has no room of its own for one.
  SoilLayerIndex.i_TopNodeInLayer(2) = SoilLayerIndex.i_BottomNodeInLayer(2) = 0;
  NodeArrays.Es_at_Node.Fill(50000.0);
  Run_Pass();
  ASSERT_FALSE(Failed());
  // Node 3 lies at depth 20 in the layer without a generator, so the filled value must survive
  // exactly.
  EXPECT_EQ(NodeArrays.Es_at_Node(3), 50000.0);
  // Node 8 lies at depth 70 in layer 3. The modulus is k times the diameter, 3 x 10 = 30; the k =
  // 7 of the skipped layer would have given 70.
  EXPECT_DOUBLE_EQ(NodeArrays.Es_at_Node(8), 3 * 10.0);
}

// The middle layer fails, which splits the result: layer 1 is already computed when the error
// comes, and layer 3 must not be started.
TEST_F(DispatchTest, AGeneratorErrorLeavesLaterLayersUntouched) {
  Layers({{16, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
          {3, 40, 70},
          {16, 70, 100, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2}});
  Pile(10, 100, 10);
  NodeArrays.Es_at_Node.Fill(50000.0);
  Run_Pass();
  EXPECT_EQ(RunState.ErrorStatus, 114);  // stiff clay with no cohesion below its first node
  EXPECT_DOUBLE_EQ(NodeArrays.Es_at_Node(2), 10.0);
  // Node 10 lies at depth 90 in layer 3 and would read 2 x 10 = 20 had the pass gone on.
  EXPECT_EQ(NodeArrays.Es_at_Node(10), 50000.0);
}

// Follows the counter down the pile. Layer 2 is marked while the count is still 0, so it stays
// unmarked and raises the count to 1. Layer 3 sees 1, is marked and raises it to 2. Layer 4 is
// rock-blind, and layer 5 is marked without adding to the count.
TEST_F(DispatchTest, RockCounterMarksLayersBelowRock) {
  // Elast SG counts as rock after its own mark; User p-y is never marked; soft clay
  // below rock is marked.
  Layers({{17, 0, 20},
          {16, 20, 40, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
          {16, 40, 60, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
          {17, 60, 80},
          {1, 80, 100, 0.03, 0.03, 5, 5, 0.01, 0.01}});
  Pile(10, 100, 10);
  // Each soil point needs a curve, a top and a bottom one for each of the five layers. Column 0 of
  // UserPY_P holds the depth of the curve, not a load; the load points start at column 1.
  for (int k = 1; k <= 10; ++k) {
    UserPYCurves.i_UserPY_Num_Points(k) = 2;
    UserPYCurves.UserPY_Y(k, 1) = 0;
    UserPYCurves.UserPY_Y(k, 2) = 1;
    UserPYCurves.UserPY_P(k, 2) = 5;
    UserPYCurves.UserPY_P(k, 0) = SoilProfile.XSoil_Point(k);
  }
  Run_Pass();
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  EXPECT_FALSE(SoilProfile.b_BelowRockLayer(1));
  EXPECT_FALSE(SoilProfile.b_BelowRockLayer(2));
  EXPECT_TRUE(SoilProfile.b_BelowRockLayer(3));
  EXPECT_FALSE(SoilProfile.b_BelowRockLayer(4));
  EXPECT_TRUE(SoilProfile.b_BelowRockLayer(5));
  EXPECT_EQ(PYPassState.i_Rock_Layers_Above, 2);
}

// The layer has no generator, so nothing overwrites the planted value and only the clearing step
// can change it.
TEST_F(DispatchTest, NotANumberModulusIsClearedOnlyInTheFirstIteration) {
  Layers({{18, 0, 100}});
  Pile(10, 100, 10);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  NodeArrays.Es_at_Node(4) = nan;
  // Iteration 2 has to come first, because iteration 1 removes the value. The check uses isnan
  // since a NaN compares unequal even to itself.
  Run_Pass(2);
  EXPECT_TRUE(std::isnan(NodeArrays.Es_at_Node(4)));
  Run_Pass(1);
  EXPECT_EQ(NodeArrays.Es_at_Node(4), 0.0);
}

TEST_F(DispatchTest, SoilMovementLoadTermOnlyWhereTheCriterionWritesOne) {
  Layers({{16, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4}});
  Pile(10, 100, 10);
  for (int n = 1; n <= 11; ++n) SoilProfile.YSoil_at_Node(n) = 0.01 * n;
  // A nonzero fill shows that the pass itself writes the zero when the option is off, rather than
  // leaving the entry alone.
  NodeLoadTerms.SoilMoveLoad_at_Node.Fill(123.0);
  Run_Pass();
  EXPECT_EQ(NodeLoadTerms.SoilMoveLoad_at_Node(3), 0.0) << "no soil movement: no term";
  OptionFlags.b_UseSoilMovement_ONE = true;
  Run_Pass();
  // Soil movement at node 3 is 0.01 x 3 = 0.03 and the modulus is 4 x 10 = 40, so the term is 1.2.
  EXPECT_DOUBLE_EQ(NodeLoadTerms.SoilMoveLoad_at_Node(3), 0.03 * 40.0);
  EXPECT_DOUBLE_EQ(NodeArrays.Es_at_Node(3), 40.0);
}

TEST_F(DispatchTest, CriterionCodeOutsideTheNameTableIsRefused) {
  Layers({{16, 0, 100}});
  Pile(10, 100, 10);
  // Set after the layers and the pile, so that the pass is what meets the bad code. Unlike code
  // 18, which is skipped quietly, code 21 ends in an error.
  SoilLayerIndex.i_SoilLayer_py_Type(1) = 21;
  Run_Pass();
  EXPECT_EQ(RunState.ErrorStatus, 193);
}

}  // namespace
}  // namespace tavro::soil_test
