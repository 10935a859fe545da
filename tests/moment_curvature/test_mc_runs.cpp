// Whole runs through the entry with sections analysed by moment-curvature:
// the thrust list of a bending-properties-only run in thrust mode 2 and a
// drilled shaft whose stiffness falls under a larger load.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "control/run_data/run_data.h"
#include "control/run_fixture.h"

namespace tavro {
namespace {

// A steel pipe section of diameter d and wall t, 30 ft long, Fy = 50 ksi.
std::string Pipe_Section(int index, double d, double t) {
  return std::to_string(index) + "\n4\n30\n0\n" + std::to_string(d) + "\n" + std::to_string(t) +
         "\n50000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";
}

std::string EI_Only_Two_Pipes(const std::string& units) {
  return "TAVROK11\nOPTIONS\nUnits " + units +
         "\nComputeEIOnly YES\nUseLRFD NO\nComputeInteraction NO\nPrintSummaryOnly NO\n1\n"
         "END OPTIONS\nSECTIONS\n2\n" +
         Pipe_Section(1, 6, 0.25) + Pipe_Section(2, 24, 0.5) +
         // Thrust mode 2: forces in pounds, 0 and 400 kips.
         "AXIAL THRUST LOADING\n2\n2\n0\n0\n0\n1 0\n2 400000\nEND\n";
}

TEST(MomentCurvatureRuns, ThrustsDroppedByOneSectionStayForTheNext) {
  Reset_To_Fresh_Process_State();
  test::RunDir dir;
  dir.Run(EI_Only_Two_Pipes("USCS"));
  ASSERT_EQ(RunState.ErrorStatus, 0) << dir.Read("msg.txt");
  // The 6 in pipe carries about 230 kips: 400 kips is outside its capacity.
  EXPECT_EQ(MPhiTables.i_Num_Section_Thrusts(1), 1);
  EXPECT_EQ(MPhiTables.i_Num_Section_Thrusts(2), 2);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Section_Thrust(2, 2), 400);
  EXPECT_GT(MPhiTables.i_Num_MPhi_Points(2, 2), 10);
  const std::string report = dir.Read("out.txt");
  EXPECT_NE(report.find("The following computations were performed only for the axial thrust "
                        "values in the valid range."),
            std::string::npos);
}

// The shipped drilled shaft without the elasto-plastic curve, at head shear v (lb).
std::string Drilled_Shaft_Input(double v) {
  std::string s = "TAVROK11\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\n"
                  "UseLayeringCorrection NO\nUseinSoilsofSameType NO\nUsePYModifiers NO\n"
                  "UseTipShear NO\nUseTipMoment NO\nUseSideResistanceMoment NO\n"
                  "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
                  "ComputePushover NO\nComputePileBuckling NO\nComputeInteraction NO\n"
                  "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
                  "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
                  "PrintNarrowReport NO\nEND OPTIONS\n";
  s += "SECTIONS\n1\n1\n1\n60\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
       "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
       "Rebar in circle\n60000\n29000000\n12\n1\n0\n1.128\n1.0\n3\n0\nUnconfined Section\n"
       "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
  s += "SOIL LAYERS\n1\n1 0 70\n50 400 0.02\n50 1000 0.02\nLOADING\n1\n1 1 " +
       std::to_string(v) + " 0 0 1 1\nEND\n";
  return s;
}

double Least_Node_EI() {
  double least = NodeArrays.EI_at_Node(1);
  for (int n = 1; n <= PileAnalysisState.i_Number_of_Nodes; ++n)
    least = std::min(least, NodeArrays.EI_at_Node(n));
  return least;
}

TEST(MomentCurvatureRuns, DrilledShaftStiffnessFallsOnceItCracks) {
  Reset_To_Fresh_Process_State();
  test::RunDir dir;
  dir.Run(Drilled_Shaft_Input(5000));
  ASSERT_EQ(RunState.ErrorStatus, 0) << dir.Read("msg.txt");
  const double uncracked = MPhiTables.rd_MPhi_EI(1, 1, 1) * 1000;  // lb-in^2
  const double small_load = Least_Node_EI();
  EXPECT_NEAR(small_load, uncracked, 0.005 * uncracked);  // still uncracked

  Reset_To_Fresh_Process_State();
  dir.Run(Drilled_Shaft_Input(100000));
  ASSERT_EQ(RunState.ErrorStatus, 0) << dir.Read("msg.txt");
  const double large_load = Least_Node_EI();
  EXPECT_LT(large_load, 0.8 * small_load);
  EXPECT_NE(dir.Read("out.txt").find("Summary of Results for Nominal Moment Capacity for Section 1"),
            std::string::npos);
}

}  // namespace
}  // namespace tavro
