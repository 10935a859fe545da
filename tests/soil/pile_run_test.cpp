// Whole runs through the entry: an elastic pile on elastic subgrade against the
// closed-form long-pile solution, and one physical soft clay problem in US and
// SI units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "control/run_data.h"
#include "control/run_fixture.h"

namespace tavro::soil_test {
namespace {

constexpr double kPi = 3.141592653589793;

// A solid round elastic pile of diameter D and length L (ft or m) in one layer,
// free head with lateral shear V, N increments. layer_lines: the SOIL LAYERS
// data after the count.
std::string Input(bool si, double D, double L, double E, double V, int N,
                  const std::string& layer_lines) {
  const double A = kPi / 4 * D * D, I = kPi / 64 * D * D * D * D;
  auto num = [](double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", x);
    return std::string(buf);
  };
  std::string s = "TAVROK11\nOPTIONS\n";
  s += si ? "Units SI\n" : "Units USCS\n";
  s += "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
       "UseTipMoment NO\nUseSideResistanceMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
       "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\nComputeInteraction NO\n";
  s += "NumberPileIncrements\n" + std::to_string(N) + "\nIterationsLimit\n100\n";
  s += std::string("MaxDeflectionLimit\n") + (si ? "2.54" : "100") + "\n";
  s += std::string("ConvergenceTolerance\n") + (si ? "2.54E-8" : "0.000001") + "\n";
  s += "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n";
  // SI section dimensions are given in mm.
  const double f = si ? 1000.0 : 1.0;
  s += "SECTIONS\n1\n1\n11\n" + num(L) + "\n2\n" + num(E) + "\n" + num(D * f) + "\n" + num(D * f) +
       "\n" + num(A * f * f) + "\n" + num(A * f * f) + "\n" + num(I * f * f * f * f) + "\n" +
       num(I * f * f * f * f) + "\n";
  s += "SOIL LAYERS\n1\n" + layer_lines;
  s += "LOADING\n1\n1 1 " + num(V) + " 0 0 1 1\nEND\n";
  return s;
}

// Head deflection and the largest moment, M = EI (y(i-1) - 2 y(i) + y(i+1)) / h^2.
struct Response {
  double y0, m_max;
};
Response Head_Response(double EI) {
  const int n = PileAnalysisState.i_Number_of_Nodes;
  const double h = PileAnalysisState.IncrementLength;
  double m_max = 0;
  for (int i = 2; i < n; ++i) {
    const double y =
        NodeArrays.Y_at_Node(i - 1) - 2 * NodeArrays.Y_at_Node(i) + NodeArrays.Y_at_Node(i + 1);
    m_max = std::fmax(m_max, std::fabs(EI * y / (h * h)));
  }
  return {NodeArrays.Y_at_Node(1), m_max};
}

TEST(PileRun, ElasticPileOnElasticSubgradeMatchesTheLongPileSolution) {
  // 24 in pile, E = 3.6e6 psi, 60 ft; k = 50 pci: Es = k b = 1200 psi, beta L = 6.1.
  const double D = 24, E = 3.6e6, V = 20000, k = 50;
  test::RunDir dir;
  const int rc =
      dir.Run(Input(false, D, 60, E, V, 500,
                    "16 0 70\n50 " + std::to_string(k) + "\n50 " + std::to_string(k) + "\n"));
  ASSERT_EQ(RunState.ErrorStatus, 0) << dir.Read("msg.txt");
  EXPECT_EQ(rc, 0) << dir.Read("msg.txt");
  const double EI = E * kPi / 64 * std::pow(D, 4), Es = k * D;
  const double beta = std::pow(Es / (4 * EI), 0.25);
  const Response r = Head_Response(EI);
  EXPECT_NEAR(r.y0, 2 * V * beta / Es, 0.005 * 2 * V * beta / Es);
  EXPECT_NEAR(r.m_max, 0.3224 * V / beta, 0.005 * 0.3224 * V / beta);
}

TEST(PileRun, SoftClayPileAgreesInUSAndSIUnits) {
  // One physical problem: 24 in (0.6096 m) pile, 60 ft (18.288 m), in soft clay with
  // cohesion 400 to 1000 psf over 70 ft, unit weight 50 pcf, eps50 0.02, 20 kips shear.
  const double psf_kPa = 0.047880258980335840, pcf_kNm3 = 0.15708746384624;
  const double ft = 0.3048, lbf_kN = 0.0044482216152605;
  double y_us = 0, m_us = 0;
  for (bool si : {false, true}) {
    test::RunDir dir;
    const double D = si ? 24 * 0.0254 : 24, L = si ? 60 * ft : 60;
    const double E = si ? 3.6e6 * 6.894757293168361 : 3.6e6, V = si ? 20000 * lbf_kN : 20000;
    char layers[256];
    std::snprintf(layers, sizeof layers, "1 0 %.10g\n%.10g %.10g 0.02\n%.10g %.10g 0.02\n",
                  si ? 70 * ft : 70.0, si ? 50 * pcf_kNm3 : 50.0, si ? 400 * psf_kPa : 400.0,
                  si ? 50 * pcf_kNm3 : 50.0, si ? 1000 * psf_kPa : 1000.0);
    dir.Run(Input(si, D, L, E, V, 100, layers));
    ASSERT_EQ(RunState.ErrorStatus, 0) << dir.Read("msg.txt");
    const double EI = E * kPi / 64 * std::pow(D, 4);
    const Response r = Head_Response(EI);
    if (!si) {
      y_us = r.y0;
      m_us = r.m_max;
      EXPECT_GT(y_us, 0);
    } else {
      EXPECT_NEAR(r.y0, y_us * 0.0254, 0.001 * y_us * 0.0254);
      // SI moments in kN-m, US in lb-in.
      EXPECT_NEAR(r.m_max, m_us * lbf_kN * 0.0254, 0.001 * m_us * lbf_kN * 0.0254);
    }
  }
}

TEST(PileRun, CurvesAtOutputDepthsReachThePlotFileBeforeTheLoadCases) {
  std::string input =
      Input(false, 24, 60, 3.6e6, 20000, 100, "1 0 70\n50 400 0.02\n50 1000 0.02\n");
  const std::string off = "PrintPYCurves NO\n";
  input.replace(input.find(off), off.size(), "PrintPYCurves YES\n");
  input.replace(input.find("LOADING\n"), 0, "DEPTHS OF PRINTED P-Y CURVES\n2\n1 20\n2 5\n");
  test::RunDir dir;
  dir.Run(input);
  ASSERT_EQ(RunState.ErrorStatus, 0) << dir.Read("msg.txt");
  std::vector<std::string> labels;
  for (const std::string& l : dir.Lines("plot.txt")) {
    if (l.size() >= 120 && (l.compare(119, 6, "Line 6") == 0 || l.compare(119, 6, "Line 7") == 0)) {
      labels.push_back(l.substr(0, 25) + "|" + l.substr(119));
    }
  }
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
