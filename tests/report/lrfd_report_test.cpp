// The LRFD echo (factored loads, batter transformation, thrust list) against
// hand sums, and the performance tables against a small golden report.
#include "report/lrfd_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "control/run_data/errors.h"
#include "report/echo.h"
#include "report/report.h"
#include "report_fixture.h"

namespace tavro {
namespace {

class LRFDEchoTest : public test::ReportTest {
 protected:
  static void Group(int g, int type, double h, double m, double v) {
    auto& in = LRFDLoadInput;
    in.i_Number_of_LRFD_Loads = std::max(in.i_Number_of_LRFD_Loads, g);
    in.i_LRFD_Load_Type(g) = type;
    in.LRFD_Load_H(g) = h;
    in.LRFD_Load_M(g) = m;
    in.LRFD_Load_V(g) = v;
  }
  static void Combination(int i, std::initializer_list<std::pair<int, double>> factors,
                          double phi_m, const char* name) {
    auto& in = LRFDLoadInput;
    in.i_Number_of_LRFD_Combinations = std::max(in.i_Number_of_LRFD_Combinations, i);
    for (const auto& [j, f] : factors) in.LRFD_Load_Factor(j, i) = f;
    in.LRFD_M_Resistance(i) = phi_m;
    in.LRFD_V_Resistance(i) = 0.9;
    in.LRFD_Combination_Name(i).Set(name);
  }
  // Three groups (two dead loads, one live load) and two combinations, one
  // with a negative factor.
  static void Three_Groups_Two_Combinations() {
    Group(1, 1, 1000, 2000, 50000);
    Group(2, 2, 500, -1000, 20000);
    Group(3, 1, 200, 0, 10000);
    Combination(1, {{1, 1.25}, {2, 1.75}}, 0.9, "Strength I");
    Combination(2, {{1, 0.9}, {2, -0.5}}, 0.75, "Uplift");
  }
};

TEST_F(LRFDEchoTest, FactoredLoadsAreTheFactorsTimesTheTotalsByType) {
  Three_Groups_Two_Combinations();
  Prepare_LRFD_Loads();
  // Totals: dead 1200, 2000, 60000; live 500, -1000, 20000.
  const auto& t = LRFDTables;
  EXPECT_DOUBLE_EQ(t.LRFD_Factored_H(1), 1.25 * 1200 + 1.75 * 500);
  EXPECT_DOUBLE_EQ(t.LRFD_Factored_M(1), 1.25 * 2000 + 1.75 * -1000);
  EXPECT_DOUBLE_EQ(t.LRFD_Factored_P(1), 1.25 * 60000 + 1.75 * 20000);
  EXPECT_DOUBLE_EQ(t.LRFD_Factored_H(2), 0.9 * 1200 - 0.5 * 500);
  EXPECT_DOUBLE_EQ(t.LRFD_Factored_M(2), 0.9 * 2000 - 0.5 * -1000);
  EXPECT_DOUBLE_EQ(t.LRFD_Factored_P(2), 0.9 * 60000 - 0.5 * 20000);
  // Thrusts P / phiM in kips, ascending: 44000 / 0.75 and 110000 / 0.9.
  EXPECT_EQ(t.i_Number_of_LRFD_Thrusts, 2);
  EXPECT_DOUBLE_EQ(t.LRFD_Thrust_Sorted(1), 44000 / 0.75 / 1000);
  EXPECT_DOUBLE_EQ(t.LRFD_Thrust_Sorted(2), 110000 / 0.9 / 1000);
  EXPECT_EQ(t.i_LRFD_Thrust_Index(1), 2);
  EXPECT_EQ(t.i_LRFD_Thrust_Index(2), 1);
  EXPECT_EQ(MPhiTables.i_Number_of_Thrusts, 2);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Axial_Thrust(2), t.LRFD_Thrust_Sorted(2));
  test::Expect_Golden(Out(), "lrfd_echo_us_wide");
}

TEST_F(LRFDEchoTest, BatterTurnsTheFactoredForcesIntoShearAndAxialForce) {
  Units(2);
  OptionFlags.b_PrintNarrowReport = true;
  Three_Groups_Two_Combinations();
  const double batter = 5.0 * 3.141592653589793 / 180.0;
  SoilProfile.BatterAngle = batter;
  Prepare_LRFD_Loads();
  const double s = std::sin(batter), k = std::cos(batter);
  const double h[2] = {2375, 830}, p[2] = {110000, 44000};
  for (int i = 1; i <= 2; ++i) {
    EXPECT_DOUBLE_EQ(LRFDTables.LRFD_Factored_H(i), k * h[i - 1] + s * p[i - 1]) << i;
    EXPECT_DOUBLE_EQ(LRFDTables.LRFD_Factored_P(i), -s * h[i - 1] + k * p[i - 1]) << i;
  }
  EXPECT_DOUBLE_EQ(LRFDTables.LRFD_Factored_M(2), 2300);
  // SI thrusts stay in kN.
  EXPECT_DOUBLE_EQ(LRFDTables.LRFD_Thrust_Sorted(1), LRFDTables.LRFD_Factored_P(2) / 0.75);
  test::Expect_Golden(Out(), "lrfd_echo_si_narrow_batter");
}

TEST_F(LRFDEchoTest, ThrustListMergesPushoverAndBucklingThrustsButPrintsTheCombinations) {
  Group(1, 1, 0, 0, 1000);
  // Thrusts 1000/0.5 = 2000, 1500/0.75 = 2000 (the same), 3000/1 = 3000, 0.
  Combination(1, {{1, 1.0}}, 0.5, "a");
  Combination(2, {{1, 1.5}}, 0.75, "b");
  Combination(3, {{1, 3.0}}, 1.0, "c");
  Combination(4, {{1, 0.0}}, 1.0, "d");
  OptionFlags.b_ComputePushover = true;
  AnalysisControls.rd_Pushover_Axial_Thrust = 2500;
  OptionFlags.b_ComputePileBuckling = true;
  AnalysisControls.i_Buckling_Num_Loads = 3;
  AnalysisControls.rd_Buckling_Min_Compression = 0;
  AnalysisControls.rd_Buckling_Max_Compression = 4000;
  LRFDTables.LRFD_Thrust_Sorted(9) = 77;  // left by an earlier call
  LRFDTables.i_LRFD_Thrust_Index(7) = 5;
  Prepare_LRFD_Loads();
  const auto& t = LRFDTables;
  // 0, 2000, 3000 (combinations), 2500 (pushover), 0, 2000, 4000 (buckling), in kips.
  const double expected[5] = {0, 2, 2.5, 3, 4};
  ASSERT_EQ(t.i_Number_of_LRFD_Thrusts, 5);
  EXPECT_EQ(t.i_Number_of_LRFD_Thrusts_All, 4);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_DOUBLE_EQ(t.LRFD_Thrust_Sorted(k), expected[k - 1]) << k;
    EXPECT_DOUBLE_EQ(MPhiTables.rd_Axial_Thrust(k), expected[k - 1]) << k;
  }
  EXPECT_EQ(MPhiTables.i_Number_of_Thrusts, 5);
  const int index[4] = {2, 2, 4, 1};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.i_LRFD_Thrust_Index(i), index[i - 1]) << i;
  EXPECT_EQ(t.LRFD_Thrust_Sorted(9), 0);
  EXPECT_EQ(t.i_LRFD_Thrust_Index(7), 0);
  // What each entry holds: a merged entry holds both.
  constexpr int C = kLRFDThrustCombination, P = kLRFDThrustPushover, B = kLRFDThrustBuckling;
  const int source[5] = {C | B, C | B, P, C, B};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(t.i_LRFD_Thrust_Source(k), source[k - 1]) << k;
  EXPECT_EQ(t.i_LRFD_Thrust_Source(6), 0);
  // The combinations' own list: 0, 2000, 3000.
  ASSERT_EQ(t.i_Number_of_LRFD_Combination_Thrusts, 3);
  const double own[3] = {0, 2, 3};
  for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(t.LRFD_Combination_Thrust(k), own[k - 1]) << k;
  const std::string out = Out();
  // Only the combinations' thrusts are printed, in the input force unit (pounds).
  EXPECT_NE(out.find("Number of Unique Axial Thrust Values = 3\n"), std::string::npos);
  EXPECT_NE(out.find("   2        2000.000\n   3        3000.000\n"), std::string::npos);
  EXPECT_EQ(out.find("2500.000"), std::string::npos);
  EXPECT_EQ(out.find("4000.000"), std::string::npos);
  // A zero factor is left out of the expression: nothing follows the text.
  EXPECT_NE(out.find("Factored Load =  \n"), std::string::npos);
}

// ---- Performance tables -------------------------------------------------------

class LRFDPerformanceTest : public test::ReportTest {
 protected:
  // Six sections of two nodes each (node spacing 12 in): 1 elastic with
  // capacity, rectangular; 2 H-pile; 3 elastic; 4 nonlinear; 5 strong-axis
  // AISC shape with zero node capacity; 6 tapered pipe. Three combinations:
  // 1 passes, 2 fails, 3 was not solved.
  void SetUp() override {
    test::ReportTest::SetUp();
    PileAnalysisState.i_Number_of_Nodes = 12;
    for (int n = 1; n <= 12; ++n) NodeArrays.X_at_Node(n) = 12.0 * (n - 1);
    PileSections.i_Number_of_Sections = 6;
    const int types[6] = {12, 12, 11, 2, 12, 12};
    const int shapes[6] = {1, 4, 2, 0, 7, 3};
    const double shear[6] = {50000, 100000, 0, 0, 40000, 0};
    for (int s = 1; s <= 6; ++s) {
      PileSection_t& ps = PileSection(s);
      ps.SectionType = types[s - 1];
      ps.ElasticShape = shapes[s - 1];
      ps.ShearCapacity = shear[s - 1];
      ps.b_ShearCapacityGiven = s == 6 || shear[s - 1] > 0;
      SectionNodeMap.i_First_Node_of_Section(s) = 2 * s - 1;
      SectionNodeMap.i_Last_Node_of_Section(s) = 2 * s;
    }
    PileSection(6).b_Tapered = true;
    const double mcap[12] = {1e6, 1e6, 0, 0, 0, 0, 0, 0, 0, 0, 2e6, 1e6};
    const double vcap[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3e4, 2e4};
    for (int n = 1; n <= 12; ++n) {
      NodeArrays.Mcap_at_Node(n) = mcap[n - 1];
      NodeArrays.Vcap_at_Node(n) = vcap[n - 1];
    }
    // H-pile capacities at the combinations' thrusts; nonlinear section
    // capacities at 0 and 100 kips.
    MPhiTables.rd_Nominal_Moment_Cap(2, 1) = 5e5;
    MPhiTables.rd_Nominal_Moment_Cap(2, 2) = 6e5;
    MPhiTables.i_Num_Section_Thrusts(4) = 2;
    MPhiTables.rd_Section_Thrust(4, 1) = 0;
    MPhiTables.rd_Section_Thrust(4, 2) = 100;
    MPhiTables.rd_Nominal_Moment_Cap(4, 1) = 1e6;
    MPhiTables.rd_Nominal_Moment_Cap(4, 2) = 2e6;

    LoadCases.i_Number_of_Load_Cases = 3;
    auto& in = LRFDLoadInput;
    in.i_Number_of_LRFD_Combinations = 3;
    const double phi_m[3] = {0.9, 1.0, 0.9}, phi_v[3] = {0.75, 0.8, 0.75};
    const double p[3] = {45000, 200000, 1000};
    const char* names[3] = {"Service", "Strength I", "Extreme"};
    for (int i = 1; i <= 3; ++i) {
      in.LRFD_M_Resistance(i) = phi_m[i - 1];
      in.LRFD_V_Resistance(i) = phi_v[i - 1];
      in.LRFD_Combination_Name(i).Set(names[i - 1]);
      LRFDTables.LRFD_Factored_P(i) = p[i - 1];
      LRFDTables.i_LRFD_Thrust_Index(i) = i == 1 ? 1 : 2;
      CaseHeadResults.b_Case_Solved(i) = i != 3;
      CaseHeadResults.TopY_Case(i) = 0.1 * i;
      CaseHeadResults.TopRotation_Case(i) = -0.001 * i;
    }
    auto& r = LoadCaseResults;
    // Combination 1: a tenth of combination 2's moments and shears.
    const double m2[6] = {-950000, 700000, 3e7, 1.2e6, 10, 0};
    const double v2[6] = {-60000, 1000, 5e5, 9e4, 0, 0};
    for (int i = 1; i <= 2; ++i) {
      const double f = i == 1 ? 0.1 : 1.0;
      for (int s = 1; s <= 6; ++s) {
        r.rd_Max_Moment_Sect(s, i) = f * m2[s - 1];
        r.i_Node_Max_Moment_Sect(s, i) = m2[s - 1] != 0 ? 2 * s : 0;
        r.rd_Max_Shear_Sect(s, i) = f * v2[s - 1];
        r.i_Node_Max_Shear_Sect(s, i) = v2[s - 1] != 0 ? 2 * s - 1 : 0;
      }
      // Tapered section 6: node 12 has the greater ratio to its capacity.
      r.rd_Case_Moment(11, i) = f * 1.5e6;
      r.rd_Case_Moment(12, i) = f * 0.9e6;
      r.rd_Case_Shear(11, i) = f * 1e4;
      r.rd_Case_Shear(12, i) = f * 1.9e4;
    }
  }
};

TEST_F(LRFDPerformanceTest, EveryCheckAgainstItsGoldenReport) {
  OptionFlags.b_UseLRFD = true;
  Report_LRFD_Performance_Tables();
  const std::string out = Out();
  test::Expect_Golden(out, "lrfd_performance_us_wide");
  const auto& pf = LRFDPerformance;
  // Section 5 (zero capacity) fails under any moment; combination 2 also
  // fails the moment of section 2 and the shear of sections 1 and 6;
  // combination 3 fails every check.
  EXPECT_DOUBLE_EQ(pf.LRFD_Mcap_Sect(1, 1), 0.9e6);
  EXPECT_DOUBLE_EQ(pf.LRFD_Mcap_Sect(2, 2), 6e5);
  EXPECT_DOUBLE_EQ(pf.LRFD_Mcap_Sect(4, 1), 0.9e6 + 45000 * 1e6 / 100000);
  EXPECT_DOUBLE_EQ(pf.LRFD_Mcap_Sect(4, 2), 2e6);
  EXPECT_TRUE(std::isinf(pf.LRFD_Mratio_Sect(5, 2)));
  EXPECT_EQ(pf.i_LRFD_Mratio_Node(6, 2), 12);
  EXPECT_DOUBLE_EQ(pf.LRFD_Mratio_Sect(6, 2), 0.9e6 / 1e6);
  EXPECT_EQ(pf.i_LRFD_Vratio_Node(6, 2), 12);
  EXPECT_EQ(pf.i_LRFD_Vratio_Node(1, 2), 1);
  EXPECT_EQ(pf.i_LRFD_Fail_Count, 17);
  // The first greatest ratio governs (section 5's infinite one); the unsolved
  // combination never does.
  EXPECT_EQ(pf.i_LRFD_Gov_M_Case, 1);
  EXPECT_EQ(pf.i_LRFD_Gov_M_Section, 5);
  EXPECT_EQ(WarningRegistry.WarnCount(400), pf.i_LRFD_Fail_Count);
  EXPECT_EQ(out.find("All LRFD load combinations have passed"), std::string::npos);
  EXPECT_NE(out.find(" LRFD load combinations have failed.\n"), std::string::npos);
}

TEST_F(LRFDPerformanceTest, AnUnsolvedCombinationFailsEveryCheckInTheNarrowLayout) {
  OptionFlags.b_UseLRFD = true;
  OptionFlags.b_PrintNarrowReport = true;
  // Only combination 3, unsolved: every check FAIL, counted and warned.
  for (int i = 1; i <= 2; ++i) CaseHeadResults.b_Case_Solved(i) = false;
  Report_LRFD_Performance_Tables();
  const std::string out = Out();
  // Moment table: 6 rows x 3 combinations; shear table again.
  EXPECT_EQ(LRFDPerformance.i_LRFD_Fail_Count, 18);
  EXPECT_EQ(WarningRegistry.WarnCount(400), 36);
  EXPECT_EQ(out.find("   Pass   "), std::string::npos);
  EXPECT_NE(out.find("18 LRFD load combinations have failed.\n"), std::string::npos);
  EXPECT_EQ(out.find("The load case and pile section"), std::string::npos);
}

TEST_F(LRFDPerformanceTest, AllPassingCombinationsSayAllHavePassed) {
  OptionFlags.b_UseLRFD = true;
  LoadCases.i_Number_of_Load_Cases = 1;
  PileSections.i_Number_of_Sections = 3;
  Report_LRFD_Performance_Tables();
  const std::string out = Out();
  EXPECT_EQ(LRFDPerformance.i_LRFD_Fail_Count, 0);
  EXPECT_EQ(WarningRegistry.WarnCount(400), 0);
  EXPECT_NE(out.find("\nAll LRFD load combinations have passed for all pile sections.\n"),
            std::string::npos);
  // The moment governing block of a non-tapered section names combination and section only.
  EXPECT_NE(out.find("LRFD Load Case No.                    = 1\nPile Section No.                "
                     "      = 2\n"),
            std::string::npos)
      << out;
  // The shear block gives the node of the greatest shear and its depth.
  EXPECT_NE(out.find("Node Number of Maximum Shear Force    = 1\nDepth of Maximum Developed Shear "
                     "     = 0.00 ft\n"),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace tavro
