// The input echo: whole echoes of two inputs (US and SI, wide and narrow)
// against their golden texts, and the values the echo leaves for the analysis.
#include <gtest/gtest.h>

#include <string>

#include "echo_fixtures.h"
#include "report/echo.h"
#include "report/report.h"
#include "report_fixture.h"

namespace tavro {
namespace {

using test::ReportTest;

class InputEchoTest : public ReportTest {};

struct EchoCase {
  const char* golden;
  int iunits;
  bool narrow;
  bool shipped;  // the shipped example of an elastic pile in soft clay
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const EchoCase& c, std::ostream* os) {
  *os << c.golden;
}

class WholeEchoTest : public InputEchoTest, public ::testing::WithParamInterface<EchoCase> {};

TEST_P(WholeEchoTest, MatchesItsGoldenText) {
  const EchoCase& c = GetParam();
  Units(c.iunits);
  if (c.shipped) {
    test::Fill_Shipped_Soft_Clay(c.iunits == 2);
  } else if (c.iunits == 1) {
    test::Fill_US_Example();
  } else {
    test::Fill_SI_Example();
  }
  OptionFlags.b_PrintNarrowReport = c.narrow;
  Print_Input_Data();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  test::Expect_Golden(Out(), c.golden);
  test::Expect_Golden(Msg(), std::string(c.golden) + "_msg");
}

INSTANTIATE_TEST_SUITE_P(Echo, WholeEchoTest,
                         ::testing::Values(EchoCase{"echo_us_wide", 1, false, false},
                                           EchoCase{"echo_us_narrow", 1, true, false},
                                           EchoCase{"echo_si_wide", 2, false, false},
                                           EchoCase{"echo_si_narrow", 2, true, false},
                                           EchoCase{"echo_soft_clay_us_wide", 1, false, true},
                                           EchoCase{"echo_soft_clay_us_narrow", 1, true, true},
                                           EchoCase{"echo_soft_clay_si_wide", 2, false, true},
                                           EchoCase{"echo_soft_clay_si_narrow", 2, true, true}),
                         [](const auto& info) { return std::string(info.param.golden); });

TEST_F(InputEchoTest, LeavesWhatTheAnalysisReads) {
  test::Fill_US_Example();
  // Output depths: one above the ground is an error, so keep the list sound but
  // with a depth at the tip and one exactly at the ground surface.
  SoilLayerIndex.i_Number_of_PY_Output_Depths = 3;
  PileAnalysisState.XGroundSurface = 0;
  PYOutputDepth.Rec(1).PY_Output_Depth = 0;
  PYOutputDepth.Rec(2).PY_Output_Depth = 50;
  PYOutputDepth.Rec(3).PY_Output_Depth = 12.5;
  OptionFlags.PrintPYCurves = 1;
  RunOptions.rd_ConvergenceTolerance = 0;
  Print_Input_Data();
  ASSERT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(SoilLayerIndex.i_Number_of_PY_Output_Depths, 3);
  EXPECT_EQ(PYOutputDepth.Rec(3).PY_Output_Depth, 12.5);
  EXPECT_EQ(OptionFlags.PrintPYCurves, 1);
  // The Hoek-Brown mi of granite at both points of the massive-rock layer.
  EXPECT_EQ(HoekBrownIndex.mi_Point(5), 32.0);
  EXPECT_EQ(HoekBrownIndex.mi_Point(6), 32.0);
  // Layer tops made contiguous.
  EXPECT_EQ(SoilProfile.XLayerTop(2), 10.0);
  EXPECT_EQ(SoilProfile.XLayerTop(3), 30.0);
  // The tolerance repaired for the convergence test, after echoing it as read.
  EXPECT_EQ(RunOptions.rd_ConvergenceTolerance, 1e-6);
  const std::string out = Out();
  EXPECT_NE(out.find("=   0.0000E+00 in\n"), std::string::npos);
  EXPECT_NE(out.find("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"),
            std::string::npos);
  EXPECT_EQ(RunState.i_Current_Section, 2);
}

TEST_F(InputEchoTest, CompactsTheOutputDepthsAndSwitchesPrintingOffWhenNoneRemain) {
  test::Fill_US_Example();
  PileSections.PileLength = 40;
  SoilProfile.BatterAngle = 3.141592653589793 / 6;  // tip at 34.64 ft below the head
  PileAnalysisState.XGroundSurface = 2;
  SoilLayerIndex.i_Number_of_PY_Output_Depths = 2;
  PYOutputDepth.Rec(1).PY_Output_Depth = 2;      // at the ground surface: kept
  PYOutputDepth.Rec(2).PY_Output_Depth = 34.64;  // just above the tip: kept
  Print_PY_Output_Depths();
  EXPECT_EQ(SoilLayerIndex.i_Number_of_PY_Output_Depths, 2);
  EXPECT_EQ(OptionFlags.PrintPYCurves, 1);
  const std::string out = Out();
  EXPECT_NE(out.find("output at 2 depths."), std::string::npos);
  EXPECT_NE(out.find("  2                34.640                     32.640\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find("Depth of ground surface below top of pile = 2.0000 ft\n"), std::string::npos);

  Restart_Report();
  SoilLayerIndex.i_Number_of_PY_Output_Depths = 0;
  Print_PY_Output_Depths();
  EXPECT_EQ(OptionFlags.PrintPYCurves, 0);
  EXPECT_NE(Out().find("output at 0 depths."), std::string::npos);
}

TEST_F(InputEchoTest, BendingPropertiesOnlyEchoesSectionsAndChecksPropertyPointsOnly) {
  test::Fill_US_Example();
  RunOptions.i_Analysis_Type = 2;
  SoilProfile.i_Number_of_Layers = 0;  // would be error 18 in a full analysis
  Print_Input_Data();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  const std::string out = Out();
  EXPECT_NE(out.find("Pile Structural Properties and Geometry"), std::string::npos);
  EXPECT_EQ(out.find("Soil and Rock Layering Information"), std::string::npos);
  EXPECT_EQ(out.find("Ground Slope"), std::string::npos);
  EXPECT_EQ(out.find("Analysis Control Options:"), std::string::npos);
  EXPECT_NE(Msg().find("Output of input data completed\n\n"), std::string::npos);
}

}  // namespace
}  // namespace tavro
