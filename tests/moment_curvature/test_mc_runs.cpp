// Whole runs through the entry with sections analysed by moment-curvature:
// the thrust list of a bending-properties-only run in thrust mode 2, a
// drilled shaft whose stiffness falls under a larger load and the shipped
// prestressed pile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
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

std::string Shipped_Example(const std::string& name) {
  std::ifstream f(std::string(TAVRO_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

std::string Replaced(std::string s, const std::string& from, const std::string& to) {
  const std::size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// An elasto-plastic curve asked for on a curve without a yield point (bars of
// 250 ksi never yield before the concrete crushes; a prestressed pile under a
// tension beyond its cracking load has no first crack) is not formed: one line
// says so where its block would stand, unless only the summary is printed.
TEST(MomentCurvatureRuns, ElastoPlasticCurveWithoutAYieldPointIsSaidOnce) {
  const std::string shaft = Shipped_Example("drilled_shaft_soft_clay_us.inp");
  const std::string strong_bars = Replaced(shaft, "\n60000\n", "\n250000\n");
  const std::string pile = Shipped_Example("prestressed_square_pile_soft_clay_us.inp");
  const std::string no_yield =
      "No equivalent elasto-plastic curve was computed for this axial thrust because the "
      "moment-curvature curve has no yield point.";
  const std::string no_crack =
      "No equivalent elasto-plastic curve was computed for this axial thrust because the "
      "moment-curvature curve has no cracking point.";
  struct Case {
    const char* name;
    std::string input;
    std::size_t yield_lines, crack_lines, blocks;
  };
  const Case cases[] = {
      {"bars that yield", shaft, 0, 0, 1},
      {"bars that never yield", strong_bars, 1, 0, 0},
      {"bars that never yield, summary only",
       Replaced(strong_bars, "PrintSummaryOnly NO", "PrintSummaryOnly YES"), 0, 0, 0},
      {"prestressed pile in tension",
       Replaced(Replaced(pile, "Do not Compute ElastoPlastic", "Compute ElastoPlastic"),
                "1 1 20000 0 0 1 1", "1 1 20000 0 -350000 1 1"),
       0, 1, 0},
  };
  for (const Case& c : cases) {
    Reset_To_Fresh_Process_State();
    test::RunDir dir;
    dir.Run(c.input);
    const std::string report = dir.Read("out.txt");
    EXPECT_EQ(Count(report, no_yield), c.yield_lines) << c.name;
    EXPECT_EQ(Count(report, no_crack), c.crack_lines) << c.name;
    EXPECT_EQ(Count(report, "Phi yi = "), c.blocks)
        << c.name;
    EXPECT_EQ(MPhiTables.ib_EP_Curve(1, 1), c.blocks == 1 ? 1 : 0) << c.name;
  }
}

// The shipped 18 in square prestressed pile: 12 strands of 0.153 sq. in, 270
// ksi, on a square 5.75 in from the axes, 330 kips before a loss of 15 %,
// f'c = 6 ksi. Its first point lies in the elastic range of the prestressed
// state: the concrete, at the uniform strain that balances the strands,
// bends with the tangent of its parabola, the strands with their law's
// modulus. The slicing puts a strand's area (a circle of the equivalent
// diameter De hung from the top of the nominal diameter d) (d - De) / 2 above
// the strand, so the strand force adds a constant moment at that lever arm.
TEST(MomentCurvatureRuns, PrestressedPileRunsWithTheTransformedSectionStiffness) {
  Reset_To_Fresh_Process_State();
  test::RunDir dir;
  const std::string input = Shipped_Example("prestressed_square_pile_soft_clay_us.inp");
  ASSERT_FALSE(input.empty());
  dir.Run(input);
  ASSERT_EQ(RunState.ErrorStatus, 0) << dir.Read("msg.txt");
  EXPECT_NE(dir.Read("msg.txt").find("The analysis ended normally."), std::string::npos);

  const double fc = 6.0, ec = 57.0 * std::sqrt(6000.0), eps0 = 1.7 * fc / ec;
  const double strand = 0.153, as = 12 * strand, ac = 18.0 * 18.0 - as;
  const double pe = 0.85 * 330.0;
  const double eps_sp = -pe / (as * 28000.0);  // strand prestrain, catalogue modulus
  const double e_law = 28500.0;                // modulus of the 270 ksi strand law
  auto balance = [&](double eps) {
    const double x = eps / eps0;
    return fc * (2 * x - x * x) * ac + e_law * (eps + eps_sp) * as;
  };
  double lo = 0, hi = eps0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (balance(mid) > 0 ? hi : lo) = mid;
  }
  const double eps_u = 0.5 * (lo + hi);
  const double tangent = 2 * fc / eps0 * (1 - eps_u / eps0);
  const double a = 5.75, strands_y2 = strand * (8 * a * a + 4 * (a / 3) * (a / 3));
  const double ei = tangent * (std::pow(18.0, 4) / 12 - strands_y2) + e_law * strands_y2;
  const double x_u = eps_u / eps0;
  const double strand_force = -fc * (2 * x_u - x_u * x_u) * ac;
  const double lift = (0.5 - std::sqrt(4 * strand / std::numbers::pi)) / 2;
  const double phi1 = 1.25e-6;  // the first step of a section less than 36 in across
  const double ei1 = ei + strand_force * lift / phi1;

  const MPhiTables_t& m = MPhiTables;
  ASSERT_EQ(m.i_Num_Section_Thrusts(1), 1);
  const int n = m.i_Num_MPhi_Points(1, 1);
  ASSERT_GT(n, 20);
  EXPECT_DOUBLE_EQ(m.rd_MPhi_Curvature(1, 1, 1), phi1);
  EXPECT_NEAR(m.rd_MPhi_EI(1, 1, 1), ei1, 0.01 * ei1);
  // Tangent stiffness of the next points: the transformed section.
  const double tangent_12 = (m.rd_MPhi_Moment(1, 1, 3) - m.rd_MPhi_Moment(1, 1, 2)) / phi1;
  EXPECT_NEAR(tangent_12, ei, 0.01 * ei);
  // The curve softens from there on and its capacity is positive.
  EXPECT_LT(m.rd_MPhi_EI(1, 1, n), 0.5 * ei);
  EXPECT_GT(m.rd_Nominal_Moment_Cap(1, 1), 0);
  EXPECT_GT(EI_Vars.i_FirstCrackPoint(1), 1);
  EXPECT_LE(EI_Vars.i_FirstCrackPoint(1), n);

  const std::string report = dir.Read("out.txt");
  EXPECT_NE(report.find("Computation of Loss of Prestress:"), std::string::npos);
  EXPECT_NE(report.find("Axial Thrust Force ="), std::string::npos);
  EXPECT_NE(report.find("Summary of Results for Nominal Moment Capacity for Section 1"),
            std::string::npos);
  const std::string plot = dir.Read("plot.txt");
  EXPECT_NE(plot.find("Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for "
                      "Sect#=1, AxLd#=1, CurvPnt#=" + std::to_string(n)),
            std::string::npos);
}

}  // namespace
}  // namespace tavro
