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

// A soil whose unit weight lies between the old US and SI bounds of above and
// below the water table (sand and API sand: 77.76 to 77.82 pcf; cemented
// c-phi: 77.82 to 77.88 pcf) is one soil in both systems.
TEST(TavroHost, SoilNearTheWaterTableBoundAgreesInUSAndSIUnits) {
  struct Case {
    int code;
    double gamma_pcf, c_psf, phi;
  };
  const Case cases[] = {{7, 77.8, 0, 30}, {7, 77.8, 0, 35}, {7, 77.8, 0, 40},
                        {6, 77.8, 0, 35}, {15, 77.85, 1200, 35}};
  for (const Case& k : cases) {
    std::string runs[2];
    for (int si = 0; si < 2; ++si) {
      char line[128];
      const double g = si ? k.gamma_pcf * kPcf_kNm3 : k.gamma_pcf;
      if (k.code == 15) {
        std::snprintf(line, sizeof line, "%.10g %.10g %.10g 0 0\n", g,
                      si ? k.c_psf * kPsf_kPa : k.c_psf, k.phi);
      } else {
        std::snprintf(line, sizeof line, "%.10g %.10g 0\n", g, k.phi);
      }
      const std::string layers = std::to_string(k.code) + " 0 " + (si ? "21.336" : "70") + "\n" +
                                 line + line;
      runs[si] = Input(si, si ? 24 * 0.0254 : 24, si ? 60 * kFt_m : 60,
                       si ? 29e6 * kPsi_kPa : 29e6, si ? 20000 * kLbf_kN : 20000, 100, layers,
                       si ? 0.5 * 0.0254 : 0.5);
    }
    const HostRun us = Run_Tavro(runs[0]), si = Run_Tavro(runs[1]);
    EXPECT_EQ(us.exit_code, 0) << k.code << " " << k.phi;
    EXPECT_EQ(si.exit_code, 0) << k.code << " " << k.phi;
    ASSERT_TRUE(us.has_line13 && si.has_line13) << k.code << " " << k.phi;
    EXPECT_NEAR(si.top_y, us.top_y * 0.0254, 0.001 * us.top_y * 0.0254) << k.code << " " << k.phi;
    const double m_si = us.max_moment * kLbf_kN * 0.0254;
    EXPECT_NEAR(si.max_moment, m_si, 0.001 * std::fabs(m_si)) << k.code << " " << k.phi;
  }
}

TEST(TavroHost, SteelPipePileInSandConverges) {
  const HostRun r = Run_Tavro(Sand_Pipe_Input(false, 6));
  EXPECT_EQ(r.exit_code, 0);
  ASSERT_TRUE(r.has_line13);
  EXPECT_GT(r.top_y, 0.0);
}

// Stiff clay (2000 psf) 10 ft thick over soft clay (400 psf): the integrated
// resistance of the stiff clay puts the soft clay's top at an equivalent depth
// below its true one, so with the correction the soft clay resists more and the
// head deflects less (the printed curves show pu rising from 648 to 675 lb/in at 15 ft).
TEST(TavroHost, LayeringCorrectionStiffensTheSoftClayBelowStiffClay) {
  const std::string layers =
      "4 0 10\n60 2000 0.005\n60 2000 0.005\n1 10 70\n50 400 0.02\n50 1000 0.02\n";
  std::string off = Input(false, 24, 60, 3.6e6, 20000, 100, layers);
  off.replace(off.find("SOIL LAYERS\n1\n"), 14, "SOIL LAYERS\n2\n");
  // The soft clay's small-deflection branch leaves the deep nodes cycling by
  // a few 1e-6 in: a tolerance of 1e-5 in lets both runs converge.
  off.replace(off.find("ConvergenceTolerance\n0.000001"), 29, "ConvergenceTolerance\n0.00001");
  std::string on = off;
  on.replace(on.find("END OPTIONS"), 11, "UseLayeringCorrection YES\nEND OPTIONS");
  const HostRun r_off = Run_Tavro(off), r_on = Run_Tavro(on);
  EXPECT_EQ(r_off.exit_code, 0);
  EXPECT_EQ(r_on.exit_code, 0);
  ASSERT_TRUE(r_off.has_line13 && r_on.has_line13);
  EXPECT_GT(r_on.top_y, 0);
  EXPECT_LT(r_on.top_y, r_off.top_y);
}

}  // namespace
}  // namespace tavro::soil_test
