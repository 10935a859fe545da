// Whole runs through the entry: an elastic pile on elastic subgrade against the
// closed-form long-pile solution, and one physical soft clay problem in US and
// SI units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "control/run_data/run_data.h"
#include "control/run_fixture.h"
#include "pile_input.h"

namespace tavro::soil_test {
namespace {

// Head deflection and the largest moment, M = EI (y(i-1) - 2 y(i) + y(i+1)) / h^2.
struct Response {
  double y0, m_max;
};
// Reads the node arrays the last run left behind, so call it only after a run that ended without
// error. EI must be in the units of those arrays: lb-in^2 for US, kN-m^2 for SI.
Response Head_Response(double EI) {
  const int n = PileAnalysisState.i_Number_of_Nodes;
  const double h = PileAnalysisState.IncrementLength;
  double m_max = 0;
  // Nodes count from 1 and the difference needs both neighbours, so the two end nodes are left
  // out.
  for (int i = 2; i < n; ++i) {
    const double y =
        NodeArrays.Y_at_Node(i - 1) - 2 * NodeArrays.Y_at_Node(i) + NodeArrays.Y_at_Node(i + 1);
    m_max = std::fmax(m_max, std::fabs(EI * y / (h * h)));
  }
  return {NodeArrays.Y_at_Node(1), m_max};
}

TEST(PileRun, ElasticPileOnElasticSubgradeMatchesTheLongPileSolution) {
  // k = 50 pci under a 24 in pile: Es = k b = 1200 psi, beta L = 6.1.
  const double D = 24, E = 3.6e6, V = 20000, k = 50;
  test::RunDir dir;
  const int rc = dir.Run(Elastic_Subgrade_Input(k, 500));
  ASSERT_EQ(RunState.ErrorStatus, 0) << dir.Read("msg.txt");
  EXPECT_EQ(rc, 0) << dir.Read("msg.txt");
  const double EI = E * kPi / 64 * std::pow(D, 4), Es = k * D;
  // EI = 5.86E10 lb-in^2 gives beta = 0.00846 per in, hence a head deflection of 2 V beta / Es =
  // 0.28 in and a largest moment near 762000 lb-in.
  const double beta = std::pow(Es / (4 * EI), 0.25);
  const Response r = Head_Response(EI);
  EXPECT_NEAR(r.y0, 2 * V * beta / Es, 0.005 * 2 * V * beta / Es);
  // 0.3224 is exp(-pi/4) sin(pi/4), the peak of the long-pile moment curve, reached at beta x =
  // pi/4.
  EXPECT_NEAR(r.m_max, 0.3224 * V / beta, 0.005 * 0.3224 * V / beta);
}

TEST(PileRun, SoftClayPileAgreesInUSAndSIUnits) {
  double y_us = 0, m_us = 0;
  // US must run first, since the SI pass is compared with y_us and m_us.
  for (bool si : {false, true}) {
    test::RunDir dir;
    dir.Run(Soft_Clay_Input(si));
    ASSERT_EQ(RunState.ErrorStatus, 0) << dir.Read("msg.txt");
    const double D = si ? 24 * 0.0254 : 24, E = si ? 3.6e6 * kPsi_kPa : 3.6e6;
    const Response r = Head_Response(E * kPi / 64 * std::pow(D, 4));
    if (!si) {
      y_us = r.y0;
      m_us = r.m_max;
      // Two zero deflections would also agree, so the US head has to have moved.
      EXPECT_GT(y_us, 0);
    } else {
      EXPECT_NEAR(r.y0, y_us * 0.0254, 0.001 * y_us * 0.0254);
      // SI moments in kN-m, US in lb-in.
      EXPECT_NEAR(r.m_max, m_us * kLbf_kN * 0.0254, 0.001 * m_us * kLbf_kN * 0.0254);
    }
  }
}

TEST(PileRun, CurvesAtOutputDepthsReachThePlotFileBeforeTheLoadCases) {
  std::string input =
      Input(false, 24, 60, 3.6e6, 20000, 100, "1 0 70\n50 400 0.02\n50 1000 0.02\n");
  const std::string off = "PrintPYCurves NO\n";
  input.replace(input.find(off), off.size(), "PrintPYCurves YES\n");
  // A replace of length zero inserts the block ahead of the loading data. The deeper curve is
  // entered first on purpose of the order check below.
  input.replace(input.find("LOADING\n"), 0, "DEPTHS OF PRINTED P-Y CURVES\n2\n1 20\n2 5\n");
  test::RunDir dir;
  dir.Run(input);
  ASSERT_EQ(RunState.ErrorStatus, 0) << dir.Read("msg.txt");
  std::vector<std::string> labels;
  for (const std::string& l : dir.Lines("plot.txt")) {
    // Index 119 is column 120, where the label starts. The length test keeps compare and substr
    // inside the line.
    if (l.size() >= 120 && (l.compare(119, 6, "Line 6") == 0 || l.compare(119, 6, "Line 7") == 0)) {
      labels.push_back(l.substr(0, 25) + "|" + l.substr(119));
    }
  }
  // Curves come out by depth, not in input order: 5 ft = 60 in first, then 20 ft = 240 in.
  const std::vector<std::string> expected = {
      "    2                    |Line 6 : number of output p-y curves",
      "  6.0000000E+01   17     |Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve "
      "no. 1",
      "  2.4000000E+02   17     |Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve "
      "no. 2"};
  EXPECT_EQ(labels, expected);
  const std::string report = dir.Read("out.txt");
  EXPECT_NE(report.find("p-y Curves Reported for Specified Depths"), std::string::npos);
  EXPECT_NE(report.find("Depth of p-y curve below pile head                     =       20.000 ft"),
            std::string::npos);
}

}  // namespace
}  // namespace tavro::soil_test
