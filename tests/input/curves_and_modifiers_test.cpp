/*
 * Feeds short input texts to the input reader and checks what it leaves in the global run data for
 * tip curves, side resistance, pile angles, p-y multipliers and output depths. A test sets option
 * flags or old values first, then calls Read, then looks at the stored values, the run messages or
 * the error status. The run data outlives a single read, so a test that reads afresh calls Fresh()
 * in between, and the last test leaves it out on purpose.
 */
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input.h"
#include "input_test_support.h"

namespace tavro {
namespace {

using test::InputTest;

class CurvesTest : public InputTest {
 protected:
  // The text must be empty or end in a newline, or END would join its last row. An empty text
  // gives an input of END alone.
  void Read(const std::string& text) {
    Use_Input(text + "END\n");
    Read_Input_Data();
  }
};

TEST_F(CurvesTest, TipCurvesAreStoredAsRead) {
  // A row holds its number, then the two values of the point: "2 0.5 100" is point 2 with Y 0.5
  // and V 100.
  Read("TIP SHEAR\n2\n1 0 0\n2 0.5 100\nTIP MOMENT\n3\n1 0 0\n2 0.01 50\n3 0.02 60\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(PileTipCurves.i_TipShear_Num_Points, 2);
  EXPECT_EQ(PileTipCurves.TipShear_Y(2), 0.5);
  EXPECT_EQ(PileTipCurves.TipShear_V(2), 100);
  EXPECT_EQ(PileTipCurves.i_TipMoment_Num_Points, 3);
  EXPECT_EQ(PileTipCurves.TipMoment_Rotation(3), 0.02);
  EXPECT_EQ(PileTipCurves.TipMoment_M(3), 60);
  const std::string msg = RunMsg_Text();
  EXPECT_NE(msg.find("Reading tip shear data\n"), std::string::npos);
  EXPECT_NE(msg.find("Reading tip moment data\n"), std::string::npos);
}

TEST_F(CurvesTest, ATipCurveWithNoPointsReadsNothingMore) {
  Read("TIP SHEAR\n0\n");
  EXPECT_FALSE(Failed());
  EXPECT_EQ(RunMsg_Text().find("tip shear"), std::string::npos);
}

// With IUNITS 1 the depth is multiplied by 12, so 10 becomes 120; with 2 it stays 10. The
// resistance, 7, is the same in both.
TEST_F(CurvesTest, SideResistanceDepthsAreConvertedInUsUnitsOnly) {
  for (int units : {1, 2}) {
    Fresh();
    RunOptions.IUNITS = units;
    Read("SIDE RESISTANCE\n2\n1 0 5\n2 10 7\n");
    ASSERT_FALSE(Failed());
    EXPECT_EQ(SideResistanceCurve.SideRes_Depth(2), units == 1 ? 120 : 10);
    EXPECT_EQ(SideResistanceCurve.SideRes_Value(2), 7);
    EXPECT_NE(RunMsg_Text().find("Reading Side Resistance Data\n"), std::string::npos);
  }
}

TEST_F(CurvesTest, BatterAndSlopeAreTurnedToRadians) {
  // The first number is the ground slope and the second the batter, the reverse of the heading's
  // order. The stored difference is 10 - 4 = 6 degrees, or 0.1047 radians.
  Read("PILE BATTER AND SLOPE\n10\n4\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(SoilProfile.GroundSlopeAngle, 0.17453292519943295);
  EXPECT_EQ(SoilProfile.BatterAngle, 0.06981317007977318);
  EXPECT_EQ(SoilProfile.SlopeMinusBatter, 0.10471975511965977);
  EXPECT_NE(RunMsg_Text().find("Reading pile batter and ground slope angles\n"),
            std::string::npos);
}

TEST_F(CurvesTest, PyModifierRowsAreReadOnlyWithTheirOption) {
  OptionFlags.b_UsePYModifiers = true;
  Read("GROUP EFFECT FACTORS\n2\n1 0 0.8 1\n2 10 0.9 1.2\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(SoilLayerIndex.i_Number_of_PYModifiers, 2);
  EXPECT_EQ(SoilProfile.PYMod_Depth(2), 10);
  EXPECT_EQ(SoilProfile.PYMod_pMult(2), 0.9);
  EXPECT_EQ(SoilProfile.PYMod_yMult(2), 1.2);
  Fresh();
  Read("GROUPEFF\n0\n");
  EXPECT_FALSE(Failed());
  EXPECT_EQ(SoilLayerIndex.i_Number_of_PYModifiers, 0);
}

TEST_F(CurvesTest, OutputDepthsAreSortedAndNearDuplicatesDropped) {
  OptionFlags.PrintPYCurves = 1;
  // Old values are planted inside the new list and far past its end, to show that records beyond
  // the new count are cleared too.
  PYOutputDepth.Rec(2).PY_Output_Y(7) = 3;
  PYOutputDepth.Rec(99).i_PY_Output_Num_Y = 4;
  // Sorted, the depths are 5, 10, 10.0000001 and 20; the third is within 1e-7 of the second and is
  // dropped, which leaves three.
  Read("DEPTHS OF PRINTED P-Y CURVES\n4\n1 10\n2 5\n3 10.0000001\n4 20\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(SoilLayerIndex.i_Number_of_PY_Output_Depths, 3);
  EXPECT_EQ(PYOutputDepth.Rec(1).PY_Output_Depth, 5);
  EXPECT_EQ(PYOutputDepth.Rec(2).PY_Output_Depth, 10);
  EXPECT_EQ(PYOutputDepth.Rec(3).PY_Output_Depth, 20);
  EXPECT_EQ(PYOutputDepth.Rec(2).PY_Output_Y(7), 0);
  EXPECT_EQ(PYOutputDepth.Rec(99).i_PY_Output_Num_Y, 0);
}

TEST_F(CurvesTest, OutputDepthsWithoutPrintingKeepTheListButClearTheDeflections) {
  SoilLayerIndex.i_Number_of_PY_Output_Depths = 2;
  PYOutputDepth.Rec(1).PY_Output_Depth = 8;
  PYOutputDepth.Rec(2).PY_Output_Depth = 3;
  PYOutputDepth.Rec(1).PY_Output_Y(1) = 1;
  // No count follows the heading here, as printing was not turned on. The two depths already held
  // are still sorted, from 8, 3 to 3, 8.
  Read("DEPTHS OF PRINTED P-Y CURVES\n");
  ASSERT_FALSE(Failed());
  EXPECT_EQ(SoilLayerIndex.i_Number_of_PY_Output_Depths, 2);
  EXPECT_EQ(PYOutputDepth.Rec(1).PY_Output_Depth, 3);
  EXPECT_EQ(PYOutputDepth.Rec(2).PY_Output_Depth, 8);
  // Depth 8 moved from record 1 to record 2, so this would catch its old deflection had it moved
  // along.
  EXPECT_EQ(PYOutputDepth.Rec(2).PY_Output_Y(1), 0);
}

TEST_F(CurvesTest, RefusedCounts) {
  struct Case {
    const char* text;
    int status;
    // A piece of text that the report must contain, not the whole message.
    const char* message;
  };
  // Status 190 is a count over the limit, such as 53 points where 52 fit; 193 is a value out of
  // range or order; 191 is data that ends too soon, as when END stands where the second angle
  // should be.
  const Case cases[] = {
      {"TIP SHEAR\n53\n", 190, "53"},
      {"TIP MOMENT\n53\n", 190, "tip moment"},
      {"TIP SHEAR\n-1\n", 193, "tip shear"},
      {"SIDE RESISTANCE\n53\n", 190, "52"},
      {"SIDE RESISTANCE\n2\n1 5 1\n2 4 1\n", 193, "ascend"},
      {"GROUPEFF\n81\n", 190, "81"},
      {"GROUPEFF\n2\n1 5 1 1\n2 4 1 1\n", 193, "ascend"},
      {"GROUPEFF\n1\n1 0 1 0\n", 193, "y-multiplier"},
      {"GROUPEFF\n1\n1 0 1 -2\n", 193, "-2"},
      {"DEPTHS OF PRINTED P-Y CURVES\n101\n", 190, "101"},
      {"PILE BATTER AND SLOPE\n10\n", 191, "END"},
      {"TIP SHEAR\n2\n1 0 0\n", 191, "TIP SHEAR"},
  };
  for (const Case& c : cases) {
    Fresh();
    OptionFlags.b_UsePYModifiers = true;
    OptionFlags.PrintPYCurves = 1;
    Read(c.text);
    EXPECT_EQ(RunState.ErrorStatus, c.status) << c.text;
    EXPECT_NE(Report_Text().find(c.message), std::string::npos) << c.text;
  }
}

TEST_F(CurvesTest, AbsentSectionsKeepTheValuesOfThePreviousCall) {
  Read("PILE BATTER AND SLOPE\n10\n4\nTIP SHEAR\n1\n1 0 3\n");
  ASSERT_FALSE(Failed());
  // Only END is read, with no Fresh() before it, so the angle and tip shear checked below can only
  // come from the first read.
  Read("");
  EXPECT_FALSE(Failed());
  EXPECT_EQ(SoilProfile.BatterAngle, 0.06981317007977318);
  EXPECT_EQ(PileTipCurves.TipShear_V(1), 3);
}

}  // namespace
}  // namespace tavro
