// Unit texts and the one-time conversion of US customary input.
#include <gtest/gtest.h>

#include "control/run_data/run_data.h"
#include "control/run_data/units.h"

namespace tavro {
namespace {

// Checks the unit labels and the conversion that rewrites input values in place in the global
// records. Us_Two_Layers fills those records with values as read, the conversion turns them into
// inch and pound units, and Restore_As_Read_Units turns them back. RunState.b_Units_Converted
// records that a conversion has taken place, so the order of these calls matters.
class UnitsTest : public ::testing::Test {
 protected:
  // Without this reset, a converted flag left true by one test would keep the next test's
  // conversion from running.
  void SetUp() override { Reset_To_Fresh_Process_State(); }
};

TEST_F(UnitsTest, LabelsOfEachSystemArePaddedToTheirWidths) {
  struct Case {
    int system;
    const char *length, *force, *stress, *moment, *unit_weight;
  } cases[] = {
      {1, "in ", "lbs", "psi ", "in-lb", "pcf  "},
      {2, "m  ", "kN ", "kPa ", "kN-m ", "kN/m3"},
      {3, "L  ", "F  ", "F/L2", "F-L  ", "F/L3 "},
  };
  for (const Case& c : cases) {
    int system = c.system;
    Set_Unit_Labels(system);
    EXPECT_EQ(UnitLabels.c_Unit_Length.Full(), c.length) << c.system;
    EXPECT_EQ(UnitLabels.c_Unit_Force.Full(), c.force) << c.system;
    EXPECT_EQ(UnitLabels.c_Unit_Stress.Full(), c.stress) << c.system;
    EXPECT_EQ(UnitLabels.c_Unit_Moment.Full(), c.moment) << c.system;
    EXPECT_EQ(UnitLabels.c_Unit_Unit_Weight.Full(), c.unit_weight) << c.system;
    // The section EI label is not among those set here, so it stays blank from the reset.
    EXPECT_TRUE(UnitLabels.c_Unit_Section_EI.IsBlank());
  }
  int unknown = 7;
  Set_Unit_Labels(unknown);  // keeps the texts of the last system
  EXPECT_EQ(UnitLabels.c_Unit_Force.Full(), "F  ");
  EXPECT_EQ(UnitLabels.c_Power.Full(), "**");
}

// Fills in lengths in feet, strength in psf and unit weight in pcf. Each layer has two points, so
// points 3 and 4 belong to the weak rock layer.
void Us_Two_Layers() {
  RunOptions.IUNITS = i_Units_USCS;
  SoilProfile.i_Number_of_Layers = 2;
  SoilLayerIndex.i_SoilLayer_py_Type(1) = 1;   // soft clay
  SoilLayerIndex.i_SoilLayer_py_Type(2) = 10;  // weak rock
  SoilProfile.XLayerTop(1) = 5.0;
  SoilProfile.Cu_Point(1) = 288.0;
  SoilProfile.Gamma_Point(1) = 120.0;
  SoilProfile.Cu_Point(3) = 1000.0;
  SoilProfile.Cu_Point(4) = 1000.0;
  PileSections.i_Number_of_Sections = 2;
  PileSections.PileLength = 50.0;
  PileSection(1).SectionLength = 20.0;
}

TEST_F(UnitsTest, UsCustomaryInputIsConvertedOnceToInchesPsiAndPci) {
  Us_Two_Layers();
  RunState.b_Units_Converted = false;
  Convert_Input_Units_USCS();
  // 5 ft * 12 = 60 in; below, 288 psf / 144 = 2 psi, and pcf is divided by 12 cubed = 1728.
  EXPECT_DOUBLE_EQ(SoilProfile.XLayerTop(1), 60.0);
  EXPECT_DOUBLE_EQ(SoilProfile.Cu_Point(1), 2.0);
  EXPECT_DOUBLE_EQ(SoilProfile.Gamma_Point(1), 120.0 / 1728.0);
  EXPECT_EQ(SoilProfile.Cu_Point(3), 1000.0);  // weak rock strength keeps its psi value
  EXPECT_EQ(SoilProfile.Cu_Point(4), 1000.0);
  EXPECT_DOUBLE_EQ(PileSections.PileLength, 600.0);
  EXPECT_DOUBLE_EQ(PileSection(1).SectionLength, 240.0);
  // The conversion also sets this count, which was 0 after the reset: 4 points for the two
  // sections.
  EXPECT_EQ(PilePropertyTable.i_Num_PileProp_Points, 4);
  EXPECT_TRUE(RunState.b_Units_Converted);
  Convert_Input_Units_USCS();  // a second call within the run does nothing
  // Converting again would have given 60 * 12 = 720.
  EXPECT_DOUBLE_EQ(SoilProfile.XLayerTop(1), 60.0);
}

TEST_F(UnitsTest, SiInputIsUsedAsRead) {
  Us_Two_Layers();
  RunOptions.IUNITS = i_Units_SI;
  // With SI units chosen and the flag already true, neither call below may scale a value.
  RunState.b_Units_Converted = true;
  Convert_Input_Units_SI();
  Convert_Input_Units_USCS();
  EXPECT_EQ(SoilProfile.XLayerTop(1), 5.0);
  EXPECT_EQ(SoilProfile.Cu_Point(1), 288.0);
  EXPECT_EQ(PileSections.PileLength, 50.0);
}

TEST_F(UnitsTest, ConvertedValuesGoBackToTheirAsReadUnits) {
  Us_Two_Layers();
  // The flag is still false from SetUp, so this call does convert.
  Convert_Input_Units_USCS();
  Restore_As_Read_Units();
  EXPECT_EQ(SoilProfile.XLayerTop(1), 5.0);
  EXPECT_EQ(SoilProfile.Cu_Point(1), 288.0);
  // The comparison is exact, although 120 / 1728 has no finite binary form.
  EXPECT_EQ(SoilProfile.Gamma_Point(1), 120.0);
  EXPECT_EQ(PileSections.PileLength, 50.0);
  Restore_As_Read_Units();  // nothing left to put back
  // Undoing the conversion twice would have left 50 / 12, about 4.17.
  EXPECT_EQ(PileSections.PileLength, 50.0);
}

}  // namespace
}  // namespace tavro
