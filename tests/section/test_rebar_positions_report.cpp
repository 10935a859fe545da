// The bar position table with its note, smallest spacing and aggregate ratio.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "control/run_data/run_data.h"
#include "section/section_fixture.h"
#include "section/section_reports.h"

namespace tavro {
namespace {

using section_test::SectionTest;

// Adds bars directly to the section record, without running a layout. The tests choose through the
// record's flags whether the bars count as input or computed.
class RebarReportTest : public SectionTest {
 protected:
  void SetUp() override {
    // The base set-up resets the process state, so values stored in the record must come after it.
    SectionTest::SetUp();
    EI_Vars.i_SectionUnits = i_Units_USCS;
  }
  static void Bar(int i, double x, double y, double d = 1.0, double a = 0.79) {
    // The count only grows, to the highest index given, so a test should number its bars from 1
    // without gaps.
    EI_Vars.NumBars = std::max(EI_Vars.NumBars, i);
    EI_Vars.SectBarXY(i, 1) = x;
    EI_Vars.SectBarXY(i, 2) = y;
    EI_Vars.SectBarDiameter(i) = d;
    EI_Vars.SectBarArea(i) = a;
  }
};

const char* kHeadingUS =
    "Reinforcing Bar Dimensions and Positions Used in Computations:\n"
    "\n"
    "     Bar          Bar Diam.      Bar Area          X              Y     \n"
    "    Number         inches         sq. in.        inches         inches  \n"
    "  ----------     ----------     ----------     ----------     ----------\n";

TEST_F(RebarReportTest, NoBarsWriteNothing) {
  Report_Rebar_Positions();
  EXPECT_EQ(Report_Text(), "");
}

TEST_F(RebarReportTest, OneBarHasNoSpacingLines) {
  // Coordinates of 0.000005 print as zero, while the next test's 0.00001 prints as 0.0000100.
  Bar(1, 0.000005, -0.000005, 1.0, 0.6);
  // An aggregate size alone does not bring the ratio line: with one bar there is no pair to
  // measure.
  EI_Vars.rd_AggregateSize = 0.75;
  Report_Rebar_Positions();
  EXPECT_EQ(Report_Text(),
            std::string(kHeadingUS) +
                "      1            1.000000       0.600000        0.00000        0.00000\n"
                "\n\n"
                "NOTE: The positions of the above rebars were input by the user\n"
                "\n");
}

TEST_F(RebarReportTest, BarsOfTheInputWithSpacingAndRatio) {
  // Spacing is clear distance, centre to centre less half of each diameter: 4 - 1 = 3 for bars 1
  // and 2, and 5 - 1 = 4 for bars 2 and 3. The ratio is 3 / 0.75 = 4.00.
  Bar(1, -4.0, 0.00001);
  Bar(2, 0.0, 0.00001, 1.0, 1.0);
  Bar(3, 5.0, 0.00001);
  EI_Vars.rd_AggregateSize = 0.75;
  EI_Vars.b_CageOffsetApplied = true;
  Report_Rebar_Positions();
  EXPECT_EQ(
      Report_Text(),
      std::string(kHeadingUS) +
          "      1            1.000000       0.790000      -4.000000      0.0000100\n"
          "      2            1.000000       1.000000        0.00000      0.0000100\n"
          "      3            1.000000       0.790000       5.000000      0.0000100\n"
          "\n\n"
          "NOTE: The positions of the above rebars were input by the user and offset was applied\n"
          "\n"
          "Minimum spacing between any two bars not equal to zero =  3.000 inches\n"
          "between bars 1 and 2.\n"
          "\n"
          "Ratio of bar spacing to maximum aggregate size = 4.00\n"
          "\n");
}

TEST_F(RebarReportTest, BarsOnACircleShowTheOneBarAreaAndTheComputedNote) {
  Bar(1, 14.5, 0, 1.0, 0.5);
  Bar(2, -14.5, 0, 1.0, 0.5);
  // Differs from the 0.5 stored with each bar, so the table must show this area for a circular
  // layout. The spacing is 29 - 1 = 28.
  EI_Vars.rd_BarArea = 0.79;
  EI_Vars.b_RebarInCircle = true;
  EI_Vars.BarsPerBundle = 1;
  Report_Rebar_Positions();
  const std::string r = Report_Text();
  EXPECT_NE(r.find("       0.790000      14.500000"), std::string::npos);
  EXPECT_NE(r.find("NOTE: The positions of the above rebars were computed by Tavro\n"),
            std::string::npos);
  EXPECT_NE(r.find("= 28.000 inches\nbetween bars 1 and 2.\n\n"), std::string::npos);
  EXPECT_EQ(r.find("Ratio of bar spacing"), std::string::npos);  // no aggregate size
}

TEST_F(RebarReportTest, SpacingInMillimetresForSI) {
  // Only the section's units change here, and both the headings and the spacing unit follow them.
  // The clear distance is 0.0508 - 0.0254 = 0.0254 m, printed as 25.40 mm.
  EI_Vars.i_SectionUnits = i_Units_SI;
  Bar(1, 0.0, 0.0, 0.0254, 0.0005);
  Bar(2, 0.0508, 0.0, 0.0254, 0.0005);
  Report_Rebar_Positions();
  const std::string r = Report_Text();
  EXPECT_NE(r.find("    Number         meters         sq. m.         meters         meters  \n"),
            std::string::npos);
  EXPECT_NE(r.find("Minimum spacing between any two bars not equal to zero =  25.40 millimeters\n"),
            std::string::npos);
}

TEST_F(RebarReportTest, TouchingBarsAreIgnoredAndOmitTheSpacingWhenAllTouch) {
  // Three bars in a row, each touching the next: only 1 and 3 are apart.
  Bar(1, 0.0, 0.0);
  Bar(2, 1.0, 0.0);
  Bar(3, 2.0, 0.0);
  double s = 0;
  int a = 0, b = 0;
  bool found = false;
  // Pairs 1-2 and 2-3 have a clear distance of 0 and are skipped, which leaves 1-3 with 2 - 1 = 1.
  Min_Rebar_Spacing(s, a, b, found);
  EXPECT_TRUE(found);
  EXPECT_DOUBLE_EQ(s, 1.0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);

  // Dropping bar 3 leaves only a touching pair. No spacing is found then, so the ratio is omitted
  // too, although an aggregate size is set.
  EI_Vars.NumBars = 2;
  EI_Vars.rd_AggregateSize = 0.75;
  Report_Rebar_Positions();
  const std::string r = Report_Text();
  EXPECT_EQ(r.find("Minimum spacing"), std::string::npos);
  EXPECT_EQ(r.find("Ratio of bar spacing"), std::string::npos);
}

TEST_F(RebarReportTest, BarsOfOneBundleAreNotCompared) {
  // Two bundles of two touching bars; the bundles are 4 apart centre to centre.
  EI_Vars.b_RebarInCircle = true;
  // Makes bars 1 and 2 the first bundle and bars 3 and 4 the second. The closest pair across the
  // bundles is 2 and 3, with 5 - 1 - 1 = 3 between their faces.
  EI_Vars.BarsPerBundle = 2;
  EI_Vars.NumBundles = 2;
  Bar(1, 0.0, 0.0);
  Bar(2, 1.0, 0.0);
  Bar(3, 5.0, 0.0);
  Bar(4, 6.0, 0.0);
  double s = 0;
  int a = 0, b = 0;
  bool found = false;
  Min_Rebar_Spacing(s, a, b, found);
  EXPECT_TRUE(found);
  EXPECT_DOUBLE_EQ(s, 3.0);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
}

}  // namespace
}  // namespace tavro
