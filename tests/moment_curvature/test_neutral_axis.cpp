// The guards of the neutral-axis search and the curve ends they lead to: a
// search that cannot find its depth fails with status 216 and leaves the
// accepted depth unwritten; the driver ends the curve before the failed point
// and never marks a point beyond the curve as the first yielded or cracked.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "control/run_data/run_data.h"
#include "moment_curvature/mc_analysis.h"
#include "moment_curvature/moment_curvature.h"
#include "section/section.h"
#include "section/section_fixture.h"
#include "section/section_geometry.h"

namespace tavro {
namespace {

using section_test::SectionTest;

constexpr double kUnwritten = -12345.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// 24 in pipe with a 0.5 in wall, Fy = 50 ksi: its curve is set up and computed,
// then point 5 of thrust 1 is searched again under the case's thrust.
void Pipe(PileSection_t& ps) {
  ps.SectionType = 4;
  ps.SectionDiameter = 24;
  ps.WallThickness = 0.5;
  ps.SteelFy = 50000;
  ps.SteelE = 29e6;
}

struct SearchCase {
  const char* name;
  double thrust_over_pn;  // NaN: a thrust that is not a number
  bool flat;              // every slice without area: the force is 0 at every depth
  bool fails;
  double depth_over_h;    // rd_Neutral_Axis_Depth / h left by the search (NaN: not checked)
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const SearchCase& c, std::ostream* os) {
  *os << c.name;
}

const SearchCase kSearchCases[] = {
    // Symmetric section under no thrust: f = 0 at mid-depth, accepted at once.
    {"SymmetricZeroThrustConvergesAtMidDepth", 0.0, false, false, 0.5},
    // A residual that is not a number fails on the first iteration, at the start depth.
    {"NonFiniteResidualFailsAtOnce", kNaN, false, true, 0.5},
    // A zero derivative takes the fixed step and never counts as converged:
    // 1000 steps of 1e-8 in, then the failure.
    {"FlatForceFunctionNeverConverges", 0.0, true, true, (12.0 + 1000 * 1e-8) / 24.0},
    // No depth carries twice the capacity.
    {"ThrustBeyondTheCapacityFails", 2.0, false, true, kNaN},
    {"TensionBeyondTheCapacityFails", -2.0, false, true, kNaN},
};

class SearchTest : public SectionTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchTest, FailsOnlyWhereNoDepthCarriesTheThrust) {
  const SearchCase& c = GetParam();
  One_Thrust(0);
  Pipe(PileSection(1));
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0) << Msg_Text();
  EI_Vars_t& e = EI_Vars;
  ASSERT_GE(e.i_MC_NumPoints(1), 5);

  if (c.flat) e.CasingSliceArea.Fill(0.0);
  e.SectionThrust(1) = std::isnan(c.thrust_over_pn) ? kNaN : c.thrust_over_pn * e.rd_NomCompCapacity;
  e.i_ThrustIndex = 1;
  e.i_curve = 5;
  e.MC_NeutralAxis(5, 1) = kUnwritten;
  int t = 1;
  Find_Neutral_Axis(t);
  if (c.fails) {
    EXPECT_EQ(RunState.ErrorStatus, 216);
    EXPECT_EQ(e.MC_NeutralAxis(5, 1), kUnwritten);
  } else {
    EXPECT_EQ(RunState.ErrorStatus, 0);
    EXPECT_DOUBLE_EQ(e.MC_NeutralAxis(5, 1), c.depth_over_h * e.rd_Depth);
  }
  if (!std::isnan(c.depth_over_h)) {
    EXPECT_NEAR(e.rd_Neutral_Axis_Depth, c.depth_over_h * e.rd_Depth, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Guards, SearchTest, ::testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The initialiser of the section set-up, with a thrust list changed after it:
// the run checks see the list as given, the curves are computed for it.
double g_thrust = 0;
void Initialize_With_Thrust(double angle, int law) {
  Initialize_EI_Vars(angle, law);
  EI_Vars.SectionThrust(1) = g_thrust;
}

// A search that fails at the first point leaves a curve without points, and
// no point index beyond it: no first crack is recorded, and the
// elasto-plastic curve reads no moment of an earlier curve. (The 200 in deep
// rectangle's first step follows its depth, so the failing search's own
// evaluations no longer crack it.)
TEST_F(SectionTest, SearchFailingAtTheFirstPointLeavesAnEmptyCurve) {
  One_Thrust(0);
  PileSection_t& ps = PileSection(1);
  ps.SectionType = 0;
  ps.ShapeWidth = 24;
  ps.ShapeDepth = 200;
  ps.ConcreteFc = 4000;
  ps.AggregateSize = 0.75;
  ps.RebarFy = 60000;
  ps.RebarE = 29e6;
  ps.NumBars = 4;
  for (int i = 1; i <= 4; ++i) {
    ps.BarDiam(i) = 1.128;
    ps.BarAreas(i) = 1.0;
    ps.BarX(i) = i % 2 == 0 ? 8.0 : -8.0;
    ps.BarY(i) = i <= 2 ? 95.0 : -95.0;
  }
  ps.b_ComputeElastoPlastic = true;
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0) << Msg_Text();
  EI_Vars_t& e = EI_Vars;
  ASSERT_GT(e.i_MC_NumPoints(1), 20);
  ASSERT_GE(e.i_FirstCrackPoint(1), 1);
  ASSERT_GT(e.MC_CrackingMoment(1), 0);

  g_thrust = kNaN;
  int mode = 0;
  Compute_Moment_Curvature(mode, Initialize_With_Thrust);
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(e.i_MC_NumPoints(1), 0);
  EXPECT_EQ(e.i_FirstYieldPoint(1), 0);
  EXPECT_EQ(e.i_FirstCrackPoint(1), 0);
  EXPECT_EQ(e.MC_CrackingMoment(1), 0);
  EXPECT_EQ(e.ib_MC_EP_Made(1), 0);
  EXPECT_EQ(MPhiTables.i_Num_MPhi_Points(1, 1), 0);
  EXPECT_EQ(MPhiTables.ib_EP_Curve(1, 1), 0);
  EXPECT_EQ(e.MC_NominalMoment(1), 0);
  EXPECT_NE(Report_Text().find("Summary of Results for Nominal Moment Capacity for Section 1"),
            std::string::npos);
}

}  // namespace
}  // namespace tavro
