// The steel core's force and moment on a hand-made working record, and the
// table heading of a section kind that has no report layout.
#include <gtest/gtest.h>

#include <string>

#include "control/run_data/run_data.h"
#include "moment_curvature/mc_analysis.h"
#include "section/section_fixture.h"

namespace tavro {
namespace {

using section_test::SectionTest;

// 10 in deep record of 100 slices of 0.1 in; core slices 40 to 60 carry
// 2 kips each in compression (stress 4 ksi on 0.5 sq. in).
void Core_Record(double core_diameter) {
  EI_Vars_t& e = EI_Vars;
  e.i_NumSlices = 100;
  e.rd_Depth = 10;
  for (int i = 1; i <= 100; ++i) e.SliceMidDepth(i) = (i - 0.5) * 0.1;
  e.i_CoreTopSlice = 40;
  e.i_CoreBotSlice = 60;
  for (int i = 40; i <= 60; ++i) {
    e.CoreSliceArea(i) = 0.5;
    e.CoreSliceStress(i) = 4;
    e.CoreSliceForce(i) = 7;  // left from an earlier evaluation
  }
  e.StationCoreDiameter(1) = core_diameter;
}

TEST_F(SectionTest, CoreWithoutDiameterCarriesNoForceAndNoMoment) {
  Core_Record(0);
  Compute_Core_Force();
  Compute_Core_Moment();
  EXPECT_EQ(EI_Vars.rd_CoreForce, 0);
  EXPECT_EQ(EI_Vars.rd_CoreMoment, 0);  // the forces left in the slices do not count

  // With a diameter: 21 slices of 2 kips, lever arms 5 - (i - 0.5) 0.1.
  Core_Record(6);
  Compute_Core_Force();
  Compute_Core_Moment();
  EXPECT_NEAR(EI_Vars.rd_CoreForce, 42, 1e-12);
  double m = 0;
  for (int i = 40; i <= 60; ++i) m += 2 * (5 - (i - 0.5) * 0.1);
  EXPECT_NEAR(EI_Vars.rd_CoreMoment, m, 1e-12);
}

// A square pile with a core and reinforcing bars has no column layout: the
// heading ends the run with internal error 999 and writes no column titles.
TEST_F(SectionTest, KindWithoutReportLayoutIsInternalError) {
  EI_Vars.i_PileSectionKind = kSquarePileWithCore;
  EI_Vars.i_ReinforcementKind = kReinforcingBars;
  EI_Vars.i_ThrustIndex = 1;
  Report_Moment_Curvature_Heading(0);
  EXPECT_EQ(RunState.ErrorStatus, 999);
  const std::string report = Report_Text();
  EXPECT_NE(report.find("Axial Thrust Force ="), std::string::npos);
  EXPECT_EQ(report.find("Curvature"), std::string::npos);
}

}  // namespace
}  // namespace tavro
