// The per-point work of a moment-curvature curve allocates nothing: the
// neutral-axis search, the report quantities, the section moment, and then
// the capacity, elasto-plastic curve and stiffness lookup of the curve,
// counted by the replaced global allocation functions of allocation_counter.
#include <gtest/gtest.h>

#include <string>

#include "support/allocation_counter.h"
#include "support/mc_sections.h"
#include "control/run_data/run_data.h"
#include "moment_curvature/mc_analysis.h"
#include "section/section.h"
#include "section/section_fixture.h"

namespace tavro {
namespace {

using section_test::SectionTest;

// The points of thrust 1 again, from the curvatures of the computed curve.
void Recompute_Curve() {
  EI_Vars_t& e = EI_Vars;
  int t = 1;
  e.i_ThrustIndex = 1;
  const int n = e.i_MC_NumPoints(1);
  e.b_ConcreteCracked = e.b_CrackedByTension = e.b_SteelYielded = false;
  for (int p = 1; p <= n; ++p) {
    e.i_curve = p;
    Find_Neutral_Axis(t);
    Store_Component_Maxima();
    Compute_Section_Moment(t);
  }
  Compute_Nominal_Moment_Capacity(1);
  Compute_ElastoPlastic_Curve(1);
  double ei = 0;
  Interpolate_EI_At_Moment(t, 0.5 * e.MC_NominalMoment(1), ei, e.MC_Moment, e.MC_EI, n);
}

long Allocations_Of(void (*work)()) {
  test::Start_Counting_Allocations();
  work();
  return test::Stop_Counting_Allocations();
}

// A 36 in drilled shaft with 20 bars (the concrete, bar and crack paths) or a
// 24 in steel pipe (the all-steel path), under a compressive thrust.
void Set_Section(PileSection_t& ps, bool shaft) {
  if (shaft) {
    test::Set_Drilled_Shaft_36(ps);
  } else {
    test::Set_Steel_Pipe_24(ps);
  }
  ps.b_ComputeElastoPlastic = true;
}

class AllocationTest : public SectionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AllocationTest, PointsOfACurveAllocateNothing) {
  One_Thrust(200);
  Set_Section(PileSection(1), GetParam());
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0) << Msg_Text();
  const int n = EI_Vars.i_MC_NumPoints(1);
  ASSERT_GT(n, 20);
  const double last_moment = EI_Vars.MC_Moment(n, 1);

  EXPECT_EQ(Allocations_Of(Recompute_Curve), 0);
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_DOUBLE_EQ(EI_Vars.MC_Moment(n, 1), last_moment);  // the same curve again
}

INSTANTIATE_TEST_SUITE_P(Sections, AllocationTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Shaft" : "Pipe"); });

}  // namespace
}  // namespace tavro
