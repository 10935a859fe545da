// The soil model end to end through the shipped host program: results read
// back from the plot file (Line 13: head shear, head deflection, maximum
// moment, maximum shear, head rotation).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host_run.h"
#include "pile_input.h"

namespace tavro::soil_test {
namespace {

TEST(TavroHost, ElasticSubgradePileMatchesTheLongPileSolutionAtFiveHundredIncrements) {
  const double D = 24, E = 3.6e6, V = 20000, k = 50;
  const HostRun r = Run_Tavro(Elastic_Subgrade_Input(k, 500));
  EXPECT_EQ(r.exit_code, 0);
  ASSERT_TRUE(r.has_line13);
  const double EI = E * kPi / 64 * std::pow(D, 4), Es = k * D;
  const double beta = std::pow(Es / (4 * EI), 0.25);
  EXPECT_NEAR(r.top_y, 2 * V * beta / Es, 0.005 * 2 * V * beta / Es);
  EXPECT_NEAR(std::fabs(r.max_moment), 0.3224 * V / beta, 0.005 * 0.3224 * V / beta);
}

TEST(TavroHost, SoftClayPileConvergesAndAgreesInUSAndSIUnits) {
  const HostRun us = Run_Tavro(Soft_Clay_Input(false));
  const HostRun si = Run_Tavro(Soft_Clay_Input(true));
  EXPECT_EQ(us.exit_code, 0);
  EXPECT_EQ(si.exit_code, 0);
  ASSERT_TRUE(us.has_line13 && si.has_line13);
  EXPECT_NEAR(si.top_y, us.top_y * 0.0254, 0.001 * us.top_y * 0.0254);
  const double m_si = us.max_moment * kLbf_kN * 0.0254;  // lb-in to kN-m
  EXPECT_NEAR(si.max_moment, m_si, 0.001 * std::fabs(m_si));
}

TEST(TavroHost, SteelPipePileInApiSandAgreesInUSAndSIUnits) {
  const HostRun us = Run_Tavro(Sand_Pipe_Input(false, 7));
  const HostRun si = Run_Tavro(Sand_Pipe_Input(true, 7));
  EXPECT_EQ(us.exit_code, 0);
  EXPECT_EQ(si.exit_code, 0);
  ASSERT_TRUE(us.has_line13 && si.has_line13);
  EXPECT_GT(us.top_y, 0.0);
  EXPECT_NEAR(si.top_y, us.top_y * 0.0254, 0.001 * us.top_y * 0.0254);
  const double m_si = us.max_moment * kLbf_kN * 0.0254;
  EXPECT_NEAR(si.max_moment, m_si, 0.001 * std::fabs(m_si));
}

TEST(TavroHost, SteelPipePileInSandConverges) {
  const HostRun r = Run_Tavro(Sand_Pipe_Input(false, 6));
  EXPECT_EQ(r.exit_code, 0);
  ASSERT_TRUE(r.has_line13);
  EXPECT_GT(r.top_y, 0.0);
}

}  // namespace
}  // namespace tavro::soil_test
