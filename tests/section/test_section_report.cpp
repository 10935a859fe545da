// The dimensions-and-properties blocks of the section report, as text.
#include <gtest/gtest.h>

#include <string>

#include "control/run_data/run_data.h"
#include "section/section.h"
#include "section/section_fixture.h"

namespace tavro {
namespace {

using section_test::SectionTest;

// The block is the first thing the section writes; what follows it belongs to
// the sub-reports and the stiffness road.
void Expect_Block(const std::string& report, const std::string& block) {
  // The size check stops only this helper, not the calling test, so later expectations of the
  // caller still run and report their own failures.
  ASSERT_GE(report.size(), block.size()) << report;
  EXPECT_EQ(report.substr(0, block.size()), block) << report;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Fills section 1 in inches and psi. The type is given by its number, 4, as an input file would
// give it; the SI test below reuses the builder and then replaces every size and strength.
PileSection_t& Steel_Pipe() {
  PileSection_t& ps = PileSection(1);
  ps.SectionType = 4;
  ps.SectionLength = 480;
  ps.SectionDiameter = 24;
  ps.WallThickness = 0.5;
  ps.SteelFy = 36000;
  ps.SteelE = 29000000;
  return ps;
}

// Compares the whole block, spacing included. The figures follow from the ring: the inertia is
// pi/64 (24^4 - 23^4) = 2549, Z is (24^3 - 23^3) / 6 = 276.17, and Fy Z is 36 x 276.17 = 9942.
// Stresses go in as psi and are printed in ksi, and the length goes in as inches and is printed in
// feet.
TEST_F(SectionTest, SteelPipeBlock) {
  Steel_Pipe();
  Process_Pile_Section();
  Expect_Block(Report_Text(),
               "\n"
               "Dimensions and Properties of Steel Pipe Pile:\n"
               "---------------------------------------------\n"
               "\n"
               "Length of Section                                      =    40.000000 ft\n"
               "Outer Diameter of Pipe                                 =    24.000000 in\n"
               "Pipe Wall Thickness                                    =     0.500000 in\n"
               "Yield Stress of Pipe                                   =    36.000000 ksi\n"
               "Elastic Modulus                                        =       29000. ksi\n"
               "Cross-sectional Area                                   =    36.913714 sq. in.\n"
               "Moment of Inertia                                      =        2549. in^4\n"
               "Elastic Bending Stiffness                              =    73931247. kip-in^2\n"
               "Plastic Modulus, Z                                     =   276.166667in^3\n"
               "Plastic Moment Capacity = Fy Z                         =        9942.in-kip\n");
}

TEST_F(SectionTest, SteelPipeBlockInSI) {
  Use_Units(i_Units_SI);
  PileSection_t& ps = Steel_Pipe();
  // These five values replace all the US numbers of the builder; only the section type is kept.
  ps.SectionLength = 12;
  ps.SectionDiameter = 0.6;
  ps.WallThickness = 0.0125;
  ps.SteelFy = 248000;
  ps.SteelE = 200000000;
  Process_Pile_Section();
  const std::string r = Report_Text();
  EXPECT_TRUE(Has(r, "Length of Section                                      =    12.000000 m\n"));
  // In SI the stress is printed in kPa as it was read, without the division by 1000 that turns psi
  // into ksi.
  EXPECT_TRUE(
      Has(r, "Yield Stress of Pipe                                   =      248000. kPa\n"));
  EXPECT_TRUE(
      Has(r, "Cross-sectional Area                                   =     0.023071 sq. m\n"));
  // Z is (0.6^3 - 0.575^3) / 6 = 0.004315 m^3, and 248000 kPa times that is 1070 kN-m.
  EXPECT_TRUE(
      Has(r, "Plastic Moment Capacity = Fy Z                         =        1070.kN-m\n"));
  EXPECT_TRUE(Has(r, "Plastic Modulus, Z                                     =     0.004315m^3\n"));
}

TEST_F(SectionTest, SteelHAndAISCBlocks) {
  // One row for each section type, with the lines that tell the types apart. The rows share a
  // single set of dimensions, so a wrong choice of axis or of data source changes the printed
  // numbers.
  struct Case {
    int type;
    bool pipe;
    const char* title;
    const char* inertia_line;
    const char* z_line;
  };
  const Case cases[] = {
      {15, false, "Dimensions and Properties of Steel H Strong Axis:",
       "Moment of Inertia                                      =   918.666667 in^4\n",
       "Plastic Modulus, Z                                     =   148.000000in^3\n"},
      {16, false, "Dimensions and Properties of Steel H Weak Axis:",
       "Moment of Inertia                                      =   166.791667 in^4\n",
       "Plastic Modulus, Z                                     =    50.750000in^3\n"},
      {17, false, "Dimensions and Properties of Steel AISC Strong Axis:",
       "Moment of Inertia                                      =   900.000000 in^4\n",
       "Plastic Modulus, Z                                     =   120.000000in^3\n"},
      {18, true, "Dimensions and Properties of Steel AISC Pipe:",
       "Moment of Inertia                                      =   900.000000 in^4\n",
       "Plastic Modulus, Z                                     =   120.000000in^3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Restores the fixture's starting state for each row, paired with TearDown at the end of the
    // pass. The framework also calls both around the test body, so they have to bear being
    // repeated.
    SetUp();
    PileSection_t& ps = PileSection(1);
    ps.SectionType = c.type;
    ps.SectionLength = 360;
    ps.SectionDiameter = 24;
    ps.WallThickness = 0.5;
    ps.SteelFy = 50000;
    ps.SteelE = 29000000;
    // The H rows are computed from these plates. Strong axis: I = (10 x 14^3 - 9.5 x 12^3) / 12 =
    // 918.67 and Z = 10 x 1 x 13 + 0.5 x 12^2 / 4 = 148. Weak axis: Z = 2 x 10^2 / 4 + 12 x 0.5^2
    // / 4 = 50.75.
    ps.ShapeWidth = 10;
    ps.ShapeDepth = 14;
    ps.FlangeThickness = 1;
    ps.WebThickness = 0.5;
    ps.AreaTop = 26;
    // The AISC rows print this inertia and the plastic modulus below as given. Both values differ
    // from what the plates would yield, so the test can tell input from computed values.
    ps.InertiaTop = 900;
    ps.PlasticModulusZ = 120;
    // Only the last row is a pipe, and it needs the shape code and the flag together with its
    // section type.
    if (c.pipe) {
      ps.AISC_TypeCode = i_AISC_Pipe_Code;
      ps.b_PipeShape = true;
    }
    Process_Pile_Section();
    const std::string r = Report_Text();
    // The underline is the same for all four titles, whatever their length.
    Expect_Block(
        r, std::string("\n") + c.title + "\n---------------------------------------------\n\n");
    EXPECT_TRUE(Has(r, c.inertia_line));
    EXPECT_TRUE(Has(r, c.z_line));
    // The label says pipe for the H shapes too; it is common to all four blocks.
    EXPECT_TRUE(
        Has(r, "Yield Stress of Pipe                                   =    50.000000 ksi\n"));
    EXPECT_EQ(Has(r, "Outer Diameter of Pipe"), c.pipe);
    // The trailing blanks belong to the padded label, so a longer label that starts with the same
    // words does not match.
    EXPECT_EQ(Has(r, "Flange Width       "), !c.pipe);
    TearDown();
  }
}

TEST_F(SectionTest, RectangularConfinedBlockPrintsHoopsForCode1) {
  PileSection_t& ps = PileSection(1);
  ps.SectionType = 0;
  ps.SectionLength = 360;
  ps.ShapeWidth = 18;
  ps.ShapeDepth = 24;
  ps.ConcreteFc = 4000;
  ps.b_Confined = true;
  // Code 1 is the one printed as Hoop; the test after this one covers another code.
  ps.ConfinementType = 1;
  ps.NumTransverseBars = 2;
  ps.TransverseBarSpacing = 4;
  ps.TransverseBarFy = 60000;
  ps.TransverseBarArea = 0.2;
  ps.TransverseBarDiameter = 0.5;
  ps.TransverseBarsWidth = 2;
  ps.TransverseBarsDepth = 2;
  // With this flag on, the block prints the cover line, and the steel total is 4 bars x the single
  // BarArea of 1 sq. in. No individual bar areas are given.
  ps.b_RebarRectangular = true;
  ps.NumBars = 4;
  ps.BarArea = 1;
  ps.CoverThickness = 2;
  for (int i = 1; i <= 4; ++i) {
    ps.BarDiam(i) = 1.128;
    // The sign of x alternates while the sign of y changes after the second bar, giving (-6,-9),
    // (6,-9), (-6,9) and (6,9).
    ps.BarX(i) = i % 2 == 1 ? -6 : 6;  // one bar in each corner of the cage
    ps.BarY(i) = i <= 2 ? -9 : 9;
  }
  ps.RebarFy = 60000;
  ps.RebarE = 29000000;
  Process_Pile_Section();
  // Concrete sections print their stresses in psi, unlike the steel pipe block. Worked values: the
  // rupture modulus is -7.5 sqrt(4000) = -474.34 psi, the steel ratio 4 / 432 = 0.926 percent, and
  // the confinement steel 2 transverse bars x 0.2 = 0.4 sq. in.
  Expect_Block(Report_Text(),
               "\n"
               "Dimensions and Properties of Rectangular Concrete Pile:\n"
               "-------------------------------------------------------\n"
               "\n"
               "Length of Section                                      =    30.000000 ft\n"
               "Depth of Section                                       =    24.000000 in\n"
               "Width of Section                                       =    18.000000 in\n"
               "Concrete Cover Thickness (to edge of long. rebar)      =     2.000000 in\n"
               "Number of Reinforcing Bars                             =            4 bars   \n"
               "Yield Stress of Reinforcing Bars                       =       60000. psi\n"
               "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi\n"
               "Compressive Strength of Concrete                       =        4000. psi\n"
               "Modulus of Rupture of Concrete                         =  -474.341649 psi\n"
               "Gross Area of Pile                                     =   432.000000 sq. in.\n"
               "Total Area of Reinforcing Steel                        =     4.000000 sq. in.\n"
               "Area Ratio of Steel Reinforcement                      =     0.925926 percent\n"
               "Confined Section\n"
               "Type: Hoop\n"
               "Number of Transverse Bars (per spacing)                =            2\n"
               "Spacing of Transverse Bars                             =     4.000000 in\n"
               "Yield Stress of Transverse Bars                        =       60000. psi\n"
               "Total Area of Confinement Steel                        =     0.400000 sq. in.\n");
}

TEST_F(SectionTest, ConfinementCodeOtherThan1IsASpiral) {
  PileSection_t& ps = PileSection(1);
  ps.SectionType = 1;
  ps.ConcreteFc = 4000;
  ps.SectionDiameter = 30;
  ps.CoverThickness = 3;
  ps.b_Confined = true;
  // Code 2 stands here for the codes other than 1.
  ps.ConfinementType = 2;
  ps.TransverseBarSpacing = 4;
  Process_Pile_Section();
  const std::string r = Report_Text();
  EXPECT_TRUE(Has(r, "Confined Section\nType: Spiral\n"));
  // The input type is 1, but a confined drilled shaft is carried on in EI_Vars as kind 13, so code
  // that branches on the kind sees a different number from the input.
  EXPECT_EQ(EI_Vars.i_PileSectionKind, 13);
}

// Neither layout flag is set here, so the bar is taken as placed by the input. The cover line is
// then left out, and the steel area comes from the bar's own entry in BarAreas.
TEST_F(SectionTest, RectangularWithBarsPlacedByTheInputHasNoCoverLine) {
  PileSection_t& ps = PileSection(1);
  ps.SectionType = 0;
  ps.ConcreteFc = 4000;
  ps.ShapeWidth = 18;
  ps.ShapeDepth = 24;
  // A single bar also checks the singular wording: the unit reads bar and is padded with blanks to
  // the width of bars.
  ps.NumBars = 1;
  ps.BarAreas(1) = 0.6;
  Process_Pile_Section();
  const std::string r = Report_Text();
  EXPECT_FALSE(Has(r, "Concrete Cover Thickness"));
  EXPECT_TRUE(
      Has(r, "Number of Reinforcing Bars                             =            1 bar    \n"));
  EXPECT_TRUE(
      Has(r, "Total Area of Reinforcing Steel                        =     0.600000 sq. in.\n"));
}

// Fills section 1 as a 36 in shaft with its bars on a circle; the program works out their
// positions from cover and diameter. The number of bars must be a multiple of per_bundle, because
// the bundle count is an integer division: 8 and 1 give 8 bundles, 6 and 2 give 3.
PileSection_t& Drilled_Shaft_On_A_Circle(int bars, int per_bundle) {
  PileSection_t& ps = PileSection(1);
  ps.SectionType = 1;
  ps.ConcreteFc = 4000;
  ps.SectionLength = 480;
  ps.SectionDiameter = 36;
  ps.NumBars = bars;
  ps.BarsPerBundle = per_bundle;
  ps.NumBundles = bars / per_bundle;
  ps.b_RebarInCircle = true;
  ps.BarDiameter = 1.0;
  ps.BarArea = 0.79;
  ps.CoverThickness = 3;
  ps.RebarFy = 60000;
  ps.RebarE = 29000000;
  // A positive size makes the ratio line appear as long as there are at least two bundles; one
  // test sets it to zero to suppress that line.
  ps.AggregateSize = 0.75;
  return ps;
}

TEST_F(SectionTest, DrilledShaftOnACircleBlock) {
  // The flag adds the last line of the block, the one about the elastoplastic curve.
  Drilled_Shaft_On_A_Circle(8, 1).b_ComputeElastoPlastic = true;
  Process_Pile_Section();
  // The bar spacing is the chord between neighbours less one diameter: 2 x 14.5 x sin(22.5 deg) -
  // 1 = 10.098 in. Divided by the 0.75 in aggregate it gives the ratio of 13.46. The steel ratio
  // is 6.32 / 1017.88 = 0.62 percent.
  Expect_Block(Report_Text(),
               "\n"
               "Dimensions and Properties of Drilled Shaft (Bored Pile):\n"
               "--------------------------------------------------------\n"
               "\n"
               "Length of Section                                      =    40.000000 ft\n"
               "Shaft Diameter                                         =    36.000000 in\n"
               "Concrete Cover Thickness (to edge of long. rebar)      =     3.000000 in\n"
               "Number of Reinforcing Bars                             =            8 bars   \n"
               "Yield Stress of Reinforcing Bars                       =       60000. psi\n"
               "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi\n"
               "Gross Area of Shaft                                    =        1018. sq. in.\n"
               "Total Area of Reinforcing Steel                        =     6.320000 sq. in.\n"
               "Area Ratio of Steel Reinforcement                      =         0.62 percent\n"
               "Edge-to-Edge Bar Spacing                               =    10.097820 in\n"
               "Maximum Concrete Aggregate Size                        =     0.750000 in\n"
               "Ratio of Bar Spacing to Aggregate Size                 =        13.46\n"
               "Offset of Center of Rebar Cage from Center of Pile     =       0.0000 in\n"
               "Compute Equivalent Elastoplastic (CALTRANS) Moment Curvature\n");
  // The circle of radius 18 - 3 - 0.5 = 14.5 was laid out again.
  EXPECT_DOUBLE_EQ(EI_Vars.SectBarXY(1, 1), 14.5);
  // With eight bars, the third stands a quarter turn from the first, so its y is the full radius.
  // The tolerance allows for rounding in the sine, while bar 1 sits on the x axis and is compared
  // more tightly.
  EXPECT_NEAR(EI_Vars.SectBarXY(3, 2), 14.5, 1e-12);
}

TEST_F(SectionTest, SpacingLinesNeedTwoBundlesAndTheRatioAnAggregateSize) {
  // One bar makes one bundle, which has no neighbour to measure a spacing to. The aggregate size
  // is still printed, since it does not depend on the spacing.
  Drilled_Shaft_On_A_Circle(1, 1);
  Process_Pile_Section();
  std::string r = Report_Text();
  EXPECT_FALSE(Has(r, "Edge-to-Edge Bar Spacing"));
  EXPECT_FALSE(Has(r, "Ratio of Bar Spacing"));
  EXPECT_TRUE(Has(r, "Maximum Concrete Aggregate Size"));

  // Starts the second half from the fixture's initial state, so nothing of the single-bar shaft is
  // left.
  SetUp();
  // Three bundles have a spacing, but with an aggregate size of zero the ratio would be a division
  // by zero. The spacing and the zero size are still printed; only the ratio line is dropped.
  Drilled_Shaft_On_A_Circle(6, 2).AggregateSize = 0;
  Process_Pile_Section();
  r = Report_Text();
  EXPECT_TRUE(Has(r, "Edge-to-Edge Bar Spacing"));
  EXPECT_TRUE(Has(r, "Maximum Concrete Aggregate Size                        =       0.0000 in\n"));
  EXPECT_FALSE(Has(r, "Ratio of Bar Spacing"));
}

TEST_F(SectionTest, DrilledShaftWithBarsPlacedByTheInputShowsOnlyTheOffset) {
  PileSection_t& ps = PileSection(1);
  ps.SectionType = 1;
  ps.ConcreteFc = 4000;
  ps.SectionDiameter = 36;
  ps.NumBars = 2;
  // Given on purpose: the size must stay out of the report when the bars are not laid out on a
  // circle, even though it is positive.
  ps.AggregateSize = 0.75;
  Process_Pile_Section();
  const std::string r = Report_Text();
  EXPECT_FALSE(Has(r, "Concrete Cover Thickness"));
  EXPECT_FALSE(Has(r, "Edge-to-Edge Bar Spacing"));
  EXPECT_FALSE(Has(r, "Maximum Concrete Aggregate Size"));
  EXPECT_TRUE(Has(r, "Offset of Center of Rebar Cage from Center of Pile"));
}

TEST_F(SectionTest, LayoutErrorEndsTheSectionBeforeItsBlock) {
  // The circle of bar centres would have a radius of 18 - 3 - 20 = -5 in, so no layout exists.
  Drilled_Shaft_On_A_Circle(8, 1).BarDiameter = 40;  // wider than the shaft
  One_Thrust();
  Process_Pile_Section();
  // The status is 239 while the message carries number 39; the printed number is 200 below the
  // status, so the two checks belong together.
  EXPECT_EQ(RunState.ErrorStatus, 239);
  const std::string r = Report_Text();
  // Shows that the layout is worked out before the block: after a failed layout not even the title
  // is written.
  EXPECT_FALSE(Has(r, "Dimensions and Properties"));
  EXPECT_TRUE(Has(r, "**** Runtime Error No. 39 ****"));
}

TEST_F(SectionTest, PermanentCasingBlockAreas) {
  // Six bars in three bundles of two. The shared builder fills the shaft and its bars; the lines
  // below turn it into a cased shaft by changing the type and adding the steel wall.
  PileSection_t& ps = Drilled_Shaft_On_A_Circle(6, 2);
  ps.SectionType = 2;
  ps.ConcreteFc = 4000;
  ps.WallThickness = 0.5;
  ps.SteelFy = 50000;
  ps.SteelE = 29000000;
  // Moves the cage along y. The spacing is measured between bars and is not affected, but the
  // stored bar coordinates are, as the last check shows.
  ps.RebarCageOffset = 0.5;
  // The bars lie on a radius of 18 - 0.5 - 3 - 0.5 = 14 in. Two touching bars take up about 4.1
  // degrees between centres, which leaves 115.9 of the 120 degrees between bars 2 and 3: 2 x 14 x
  // sin(57.95 deg) - 1 = 22.73 in.
  Process_Pile_Section();
  const std::string r = Report_Text();
  Expect_Block(
      r,
      "\nDimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:\n"
      "------------------------------------------------------------------------------\n\n");
  EXPECT_TRUE(Has(r, "Concrete Cover Thickness Inside Casing                 =     3.000000 in\n"));
  EXPECT_TRUE(
      Has(r, "Moment of Inertia of Steel Casing                      =        8786. in^4\n"));
  EXPECT_TRUE(
      Has(r, "Area of Single Reinforcing Bar                         =     0.790000 sq. in.\n"));
  // Spacing of bars 2 and 3 (neighbouring bundles of two), before the cage offset.
  EXPECT_TRUE(Has(r, "Edge-to-Edge Bar Spacing                               =    22.733354 in\n"));
  EXPECT_TRUE(Has(r, "Offset of Center of Rebar Cage from Center of Pile     =     0.500000 in\n"));
  // Gross area 1017.876 less casing 55.763 and bars 6 x 0.79 = 4.74 leaves 957.373 sq. in. of
  // concrete; the last two together are the 60.503 of all steel.
  EXPECT_TRUE(
      Has(r, "Area of Concrete                                       =   957.372750 sq. in.\n"));
  EXPECT_TRUE(
      Has(r, "Area of All Steel (Casing and Bars)                    =    60.503270 sq. in.\n"));
  EXPECT_TRUE(
      Has(r, "Area Ratio of All Steel to Gross Area of Pile          =         5.94 percent\n"));
  // The input record keeps the unshifted y of bar 1 and EI_Vars holds the shifted one, so their
  // difference is the offset itself.
  EXPECT_NEAR(EI_Vars.SectBarXY(1, 2) - PileSection(1).BarY(1), 0.5, 1e-12);  // offset applied
}

// Fills section 1 as a cased shaft with a 12 in pipe inside and no reinforcing bars. The argument
// decides whether the pipe is filled, which changes the concrete area and the closing note of the
// block.
PileSection_t& Cased_Shaft_With_Pipe_Core(bool filled) {
  PileSection_t& ps = PileSection(1);
  ps.SectionType = 3;
  ps.ConcreteFc = 4000;
  ps.SectionLength = 360;
  ps.SectionDiameter = 36;
  ps.WallThickness = 0.5;
  ps.SteelFy = 50000;
  ps.SteelE = 29000000;
  // Core kind 0 goes together with the pipe flag. A test that wants a rolled shape has to change
  // both, as the AISC core test does.
  ps.CoreKind = 0;
  ps.b_PipeShape = true;
  ps.CoreDiameter = 12;
  ps.CoreWallThickness = 0.5;
  ps.CoreFy = 36000;
  ps.CoreE = 29000000;
  ps.b_FillCoreWithConcrete = filled;
  return ps;
}

TEST_F(SectionTest, CasingAndVoidPipeCoreBlock) {
  Cased_Shaft_With_Pipe_Core(false);
  Process_Pile_Section();
  // With a void core the whole 12 in circle is taken out of the concrete: 962.113 inside the
  // casing less 113.097 leaves 849.015 sq. in. Steel is 55.763 of casing and 18.064 of pipe,
  // 73.827 in all, or 7.25 percent of the gross area.
  Expect_Block(
      Report_Text(),
      "\n"
      "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:\n"
      "------------------------------------------------------------------------------------\n"
      "\n"
      "Length of Section                                      =    30.000000 ft\n"
      "Outside Diameter of Casing                             =    36.000000 in\n"
      "Casing Wall Thickness                                  =     0.500000 in\n"
      "Moment of Inertia of Steel Casing                      =        8786. in^4\n"
      "Outside Diameter of Core                               =    12.000000 in\n"
      "Core Wall Thickness                                    =     0.500000 in\n"
      "Moment of Inertia of Steel Core/Insert                 =   299.187613 in^4\n"
      "Yield Stress of Casing                                 =       50000. psi\n"
      "Elastic Modulus of Casing                              =    29000000. psi\n"
      "Yield Stress of Core/Insert                            =       36000. psi\n"
      "Elastic Modulus of Core/Insert                         =    29000000. psi\n"
      "Number of Reinforcing Bars                             =            0 bars   \n"
      "Gross Area of Pile                                     =        1018. sq. in.\n"
      "Area of Concrete                                       =   849.015415 sq. in.\n"
      "Cross-sectional Area of Steel Casing                   =    55.763270 sq. in.\n"
      "Cross-sectional Area of Steel Core/Insert              =    18.064158 sq. in.\n"
      "Area of All Steel (Casing, Core/Insert, and Bars)      =    73.827427 sq. in.\n"
      "Area Ratio of All Steel to Gross Area                  =         7.25 percent\n"
      "\n"
      "Note that the core is assumed to be void of concrete.\n");
}

TEST_F(SectionTest, FilledCoreSubtractsOnlyThePipeWall) {
  Cased_Shaft_With_Pipe_Core(true);
  Process_Pile_Section();
  const std::string r = Report_Text();
  // 1017.876 - 55.763 - 18.064
  EXPECT_TRUE(
      Has(r, "Area of Concrete                                       =   944.048592 sq. in.\n"));
  EXPECT_TRUE(Has(r, "\nNote that the core is assumed to be filled with concrete.\n"));
}

TEST_F(SectionTest, AISCCoreShowsItsInputAreaInEveryLine) {
  PileSection_t& ps = Cased_Shaft_With_Pipe_Core(true);
  // Kind 4 selects the weak-axis title. The pipe's diameter and wall are still filled in from the
  // builder, so the checks also show that they no longer count: the pipe would give 18.064 sq. in.
  ps.CoreKind = 4;
  ps.b_PipeShape = false;
  ps.ShapeWidth = 10;
  ps.ShapeDepth = 12;
  ps.FlangeThickness = 1;
  ps.WebThickness = 0.5;
  // Deliberately not the area of the plates, which is 2 x 10 x 1 + 10 x 0.5 = 25 sq. in. Finding
  // 20 in the report shows that the input is used; the inertia of 150 likewise differs from the
  // plates' value of about 167.
  ps.CoreArea = 20;
  ps.CoreInertia = 150;
  Process_Pile_Section();
  const std::string r = Report_Text();
  EXPECT_TRUE(Has(r, "with Casing and AISC Weak Axis Core/Insert:\n"));
  EXPECT_TRUE(Has(r, "Width Flange of Core/Insert                            =    10.000000 in\n"));
  EXPECT_TRUE(
      Has(r, "Moment of Inertia of Steel Core/Insert                 =   150.000000 in^4\n"));
  EXPECT_TRUE(
      Has(r, "Cross-sectional Area of Steel Core/Insert              =    20.000000 sq. in.\n"));
  // 55.763270 + 20
  EXPECT_TRUE(
      Has(r, "Area of All Steel (Casing, Core/Insert, and Bars)      =    75.763270 sq. in.\n"));
}

TEST_F(SectionTest, PrestressedBlocks) {
  // The block text is only the start of what each section writes, and it may stop in the middle of
  // the report. The exact wording and number of decimals differ from type to type, for instance
  // 30.000000 ft for the circular piles and 30.0000 ft for the square and octagonal ones.
  struct Case {
    int type;
    double chamfer;
    const char* block;
  };
  const Case cases[] = {
      {5, 0,
       "\nDimensions and Properties of Circular Prestressed Pile:\n"
       "-------------------------------------------------------\n\n"
       "Length of Section                                      =    30.000000 ft\n"
       "Diameter                                               =    24.000000 in\n"},
      {6, 0,
       "\nDimensions and Properties of Hollow Core Circular Prestressed Pile:\n"
       "-------------------------------------------------------------------\n\n"
       "Length of Section                                      =    30.000000 ft\n"
       "Outside Diameter                                       =     24.000 in\n"
       "Inside Diameter                                        =     11.000 in\n\n"},
      {7, 0,
       "\nDimensions of Square Prestressed Pile Section:\n"
       "----------------------------------------------\n\n"
       "Length of Section                                      =    30.0000 ft\n"
       "Pile Width                                             =     24.000 in\n"
       "Corner Chamfer                                         =      0.000 in\n\n"},
      {8, 1.5,
       "\nDimensions and Properties of Square Prestressed Pile Section with Hollow Core:\n"
       "------------------------------------------------------------------------------\n\n"
       "Length of Section                                      =    30.0000 ft\n"
       "Pile Width                                             =     24.000 in\n"
       "Corner Chamfer                                         =      1.500 in\n\n"
       "Inside Void Diameter                                   =     11.000 in\n"},
      {9, 0,
       "\nDimensions and Properties of Octagonal Prestressed Pile:\n"
       "--------------------------------------------------------\n\n"
       "Length of Section                                      =    30.0000 ft\n"
       "Pile Width                                             =     24.000 in\n"},
      {10, 0,
       "\nDimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:\n"
       "---------------------------------------------------------------------------------\n\n"
       "Length of Section                                      =    30.0000 ft\n"
       "Pile Width                                             =     24.000 in\n"
       "Inside Void Diameter                                   =     11.000 in\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // A fresh fixture state for each type, closed by TearDown at the end of the pass.
    SetUp();
    PileSection_t& ps = PileSection(1);
    ps.SectionType = c.type;
    ps.SectionLength = 360;
    ps.SectionDiameter = 24;
    ps.CornerChamfer = c.chamfer;
    // Given for every type, but the expected texts of the solid piles contain no void line. In the
    // same way the chamfer is printed only for the square piles, as zero when there is none.
    ps.VoidDiameter = 11;
    // The strength and the strand modulus have to be positive even though neither appears in the
    // compared text: a zero in either one is refused before the block is written.
    ps.ConcreteFc = 6000;
    ps.RebarE = 28500;
    Process_Pile_Section();
    Expect_Block(Report_Text(), c.block);
    TearDown();
  }
}

TEST_F(SectionTest, SectionsWithoutACrossSectionWriteNoBlock) {
  PileSection_t& ps = PileSection(1);
  // This type is described by a modulus and an inertia alone. There are no dimensions to list, so
  // the word must not occur anywhere in the report.
  ps.SectionType = 11;
  ps.ElasticShape = 4;
  ps.ElasticModulus = 29e6;
  ps.InertiaTop = 100;
  Process_Pile_Section();
  EXPECT_FALSE(Has(Report_Text(), "Dimensions"));
}

}  // namespace
}  // namespace tavro
