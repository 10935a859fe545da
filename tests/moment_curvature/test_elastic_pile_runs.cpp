// Whole runs through the entry with elastic (type 11) and elastic-plastic
// (type 12) pipe piles in an elastic subgrade.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "control/run_data/run_data.h"
#include "control/run_fixture.h"

namespace tavro {
namespace {

constexpr double kPi = 3.141592653589793;
// 24 in pipe with a 0.5 in wall, 60 ft long, E = 29e6 psi, 20 kips at the head,
// in an elastic subgrade of k = 50 pci over 70 ft.
constexpr double kD = 24, kT = 0.5, kE = 29e6, kV = 20000, kK = 50;
const double kI = kPi / 64 * (std::pow(kD, 4) - std::pow(kD - 2 * kT, 4));
const double kA = kPi / 4 * (kD * kD - (kD - 2 * kT) * (kD - 2 * kT));

std::string Num(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", x);
  return buf;
}

// mp <= 0: an elastic pile (type 11); otherwise type 12 with plastic moment mp.
std::string Pipe_Pile_Input(double mp) {
  std::string s = "TAVROK11\nOPTIONS\nUnits USCS\n";
  s += "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
       "UseTipMoment NO\nUseSideResistanceMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
       "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\nComputeInteraction NO\n"
       "NumberPileIncrements\n200\nIterationsLimit\n200\nMaxDeflectionLimit\n100\n"
       "ConvergenceTolerance\n0.000001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
       "PrintNarrowReport NO\nEND OPTIONS\n";
  s += "SECTIONS\n1\n1\n";
  s += mp > 0 ? "12\n60\n1000000\n1000000\n3\n" : "11\n60\n3\n";
  s += Num(kE) + "\n";
  if (mp > 0) s += Num(mp) + "\n" + Num(mp) + "\n";
  s += Num(kD) + "\n" + Num(kD) + "\n" + Num(kT) + "\n" + Num(kT) + "\n" + Num(kA) + "\n" +
       Num(kA) + "\n" + Num(kI) + "\n" + Num(kI) + "\n";
  s += "SOIL LAYERS\n1\n16 0 70\n50 " + Num(kK) + "\n50 " + Num(kK) + "\n";
  s += "LOADING\n1\n1 1 " + Num(kV) + " 0 0 1 1\nEND\n";
  return s;
}

// Node moments of the last solution, M = EI (y(i-1) - 2 y(i) + y(i+1)) / h^2.
double Node_Moment(int i) {
  const double h = PileAnalysisState.IncrementLength;
  return NodeArrays.EI_at_Node(i) *
         (NodeArrays.Y_at_Node(i - 1) - 2 * NodeArrays.Y_at_Node(i) + NodeArrays.Y_at_Node(i + 1)) /
         (h * h);
}

struct PileResult {
  double y0 = 0, m_max = 0;
  int yielded = 0;
  std::string plot, msg;
};

PileResult Run_Pile(double mp) {
  Reset_To_Fresh_Process_State();
  test::RunDir dir;
  dir.Run(Pipe_Pile_Input(mp));
  PileResult r;
  r.plot = dir.Read("plot.txt");
  r.msg = dir.Read("msg.txt");
  EXPECT_EQ(RunState.ErrorStatus, 0) << r.msg;
  r.y0 = NodeArrays.Y_at_Node(1);
  for (int i = 2; i < PileAnalysisState.i_Number_of_Nodes; ++i) {
    r.m_max = std::fmax(r.m_max, std::fabs(Node_Moment(i)));
    r.yielded += PlasticHinges.b_Yielded_at_Node(i);
  }
  return r;
}

TEST(ElasticPileRun, ElasticPipePileMatchesTheLongPileSolution) {
  const PileResult r = Run_Pile(0);
  const double Es = kK * kD, beta = std::pow(Es / (4 * kE * kI), 0.25);
  EXPECT_NEAR(r.y0, 2 * kV * beta / Es, 0.005 * 2 * kV * beta / Es);
  EXPECT_NEAR(r.m_max, 0.3224 * kV / beta, 0.005 * 0.3224 * kV / beta);
  EXPECT_EQ(r.yielded, 0);
  EXPECT_NE(r.plot.find("Line 3e : Number of axial thrusts for elastic section"),
            std::string::npos);
  EXPECT_NE(r.plot.find("Line 4eb :"), std::string::npos);  // a pipe may taper
  EXPECT_EQ(MPhiTables.i_Num_MPhi_Points(1, 1), 150);
  EXPECT_NEAR(MPhiTables.rd_MPhi_EI(1, 1, 1), kE * kI / 1000, 1e-8 * kE * kI / 1000);
}

TEST(ElasticPileRun, CapacityAboveThePeakMomentGivesTheElasticPile) {
  const PileResult elastic = Run_Pile(0);
  const PileResult plastic = Run_Pile(1e9);
  EXPECT_EQ(plastic.yielded, 0);
  EXPECT_NEAR(plastic.y0, elastic.y0, 1e-9 * elastic.y0);
  EXPECT_NEAR(plastic.m_max, elastic.m_max, 1e-9 * elastic.m_max);
  EXPECT_NE(plastic.plot.find("Line 3f : Number of axial thrusts for elastic-plastic section"),
            std::string::npos);
}

TEST(ElasticPileRun, CapacityBelowThePeakMomentYieldsAtAPlateau) {
  const PileResult elastic = Run_Pile(0);
  const double mp = 0.7 * elastic.m_max;
  const PileResult r = Run_Pile(mp);
  EXPECT_GT(r.yielded, 0);
  EXPECT_TRUE(PlasticHinges.b_Any_ElastoPlastic_Section);
  EXPECT_NEAR(r.m_max, mp, 0.01 * mp);                     // the moment is capped at the capacity
  EXPECT_GT(r.y0, elastic.y0);                             // and the pile is softer
  EXPECT_NEAR(NodeArrays.Mcap_at_Node(1), mp, 1e-8 * mp);  // as written in the input
  EXPECT_NEAR(NodeArrays.Mcap_at_Node(100), mp, 1e-8 * mp);
}

}  // namespace
}  // namespace tavro
