// LRFD distributed loads: nodal intensities per load type and the factored
// distributed load of a combination, against exact integrals of the profiles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "control/pile/pile.h"
#include "control/run_data/run_data.h"
#include "control/pile_fixture.h"

namespace tavro {
namespace {

class LRFDLoadsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_To_Fresh_Process_State(); }
  static void Load(int g, int type, std::initializer_list<std::pair<double, double>> points) {
    auto& in = LRFDLoadInput;
    in.i_Number_of_LRFD_Loads = std::max(in.i_Number_of_LRFD_Loads, g);
    in.i_LRFD_Load_Type(g) = type;
    int k = 0;
    for (const auto& [d, w] : points) {
      ++k;
      in.LRFD_DistLoad_X(k, g) = d;
      in.LRFD_DistLoad_W(k, g) = w;
    }
    in.i_LRFD_Num_Dist_Points(g) = k;
  }
  static double Tributary(int n) {
    const int last = PileAnalysisState.i_Number_of_Nodes;
    const double h = PileAnalysisState.IncrementLength;
    return n == 1 || n == last ? h / 2 : h;
  }
};

TEST_F(LRFDLoadsTest, ConstantLoadsOfOneTypeAddUp) {
  test::Set_Uniform_Pile(10, 100, 1, 0);
  Load(1, 1, {{0, 2}, {100, 2}});  // dead load 2 over the whole pile
  Load(2, 2, {{0, 1}, {100, 1}});  // live loads 1 and 3 add up to 4
  Load(3, 2, {{0, 3}, {100, 3}});
  Load(4, 5, {{50, 7}, {100, 7}});  // wind on the lower half only
  test::OutputCapture out;
  Compute_LRFD_Distributed_Loads();
  for (int n = 1; n <= 11; ++n) {
    EXPECT_DOUBLE_EQ(LRFDTables.LRFD_Nodal_Load(n, 1), 2) << n;
    EXPECT_DOUBLE_EQ(LRFDTables.LRFD_Nodal_Load(n, 2), 4) << n;
    EXPECT_DOUBLE_EQ(LRFDTables.LRFD_Nodal_Load(n, 5), n < 6 ? 0.0 : n == 6 ? 3.5 : 7.0) << n;
  }
  const std::string report = out.ReportText();
  // One block per load type that loads the pile; nodes without load are not listed.
  EXPECT_NE(report.find("Sums of Distributed Lateral Load Per Unit Length due to Dead Loads" +
                        std::string(20, ' ') + "\n"),
            std::string::npos);
  EXPECT_NE(report.find("due to Live Loads"), std::string::npos);
  const auto wind = report.find("due to Wind Loads");
  ASSERT_NE(wind, std::string::npos);
  EXPECT_EQ(report.find("     40.00", wind), std::string::npos);
  EXPECT_NE(report.find("     50.00         3.50\n", wind), std::string::npos);
  EXPECT_EQ(report.find("due to Earthquake"), std::string::npos);
}

TEST_F(LRFDLoadsTest, FactoredLoadIntegratesToTheExactIntegralOfTheProfiles) {
  // Piecewise-linear profiles that start and end between nodes, with a step.
  test::Set_Uniform_Pile(40, 120, 1, 0);
  Load(1, 1, {{0, 5}, {33.7, 1}, {60, 1}, {60, 4}, {97.1, -2}});
  Load(2, 3, {{12.5, 0}, {80, 10}});
  Load(3, 13, {{0, 0}, {120, 0}});  // zero: no report block
  // Exact integrals (trapezoids of the profiles).
  const double dead = 0.5 * (5 + 1) * 33.7 + (60 - 33.7) * 1 + 0.5 * (4 - 2) * (97.1 - 60);
  const double quake = 0.5 * 10 * (80 - 12.5);
  auto& in = LRFDLoadInput;
  in.LRFD_Load_Factor(1, 2) = 1.25;
  in.LRFD_Load_Factor(3, 2) = -0.5;
  in.LRFD_Load_Factor(13, 2) = 9;
  test::OutputCapture out;
  Compute_LRFD_Distributed_Loads();
  double dead_sum = 0, quake_sum = 0, factored_sum = 0;
  for (int n = 1; n <= 41; ++n) {
    dead_sum += LRFDTables.LRFD_Nodal_Load(n, 1) * Tributary(n);
    quake_sum += LRFDTables.LRFD_Nodal_Load(n, 3) * Tributary(n);
    factored_sum += fn_Factored_DistLoad(n, 2) * Tributary(n);
  }
  EXPECT_NEAR(dead_sum, dead, 1e-10);
  EXPECT_NEAR(quake_sum, quake, 1e-10);
  EXPECT_NEAR(factored_sum, 1.25 * dead - 0.5 * quake, 1e-10);
  // At the step (node at 60, interval 58.5..61.5): (1.5 * 1 + 1.5 * (4 + 3.9191...)/2) / 3.
  const double w615 = 4 + (61.5 - 60) * (-2 - 4) / (97.1 - 60);
  EXPECT_NEAR(LRFDTables.LRFD_Nodal_Load(21, 1), (1.5 + 0.75 * (4 + w615)) / 3, 1e-12);
  EXPECT_EQ(out.ReportText().find("Special Loads"), std::string::npos);
}

TEST_F(LRFDLoadsTest, NoDistributedPointsGiveNoLoadAndNoReport) {
  test::Set_Uniform_Pile(10, 100, 1, 0);
  LRFDTables.LRFD_Nodal_Load(3, 4) = 9;  // left by an earlier call
  LRFDLoadInput.i_Number_of_LRFD_Loads = 1;
  LRFDLoadInput.i_LRFD_Load_Type(1) = 4;
  test::OutputCapture out;
  Compute_LRFD_Distributed_Loads();
  EXPECT_EQ(LRFDTables.LRFD_Nodal_Load(3, 4), 0);
  EXPECT_EQ(out.ReportText(), "");
}

}  // namespace
}  // namespace tavro
