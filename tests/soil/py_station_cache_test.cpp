// Station curves kept for a load case: a pass that reuses them gives the moduli
// and warning counts of a pass that builds every curve anew, and a new case, a
// moved grid or an input the curve cannot keep makes the stations build again.
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "control/run_fixture.h"
#include "pile_input.h"
#include "rock_fixture.h"
#include "soil/py_generator.h"

namespace tavro::soil_test {
namespace {

class StationCacheTest : public RockTest {
 protected:
  // A 24 in pile of 100 ft on 20 increments in one soft clay layer whose
  // cohesion (10 psi) lies above the range warning of the criterion.
  void Soft_Clay(int code = 1) {
    Layers({{code, 0, 1200, 50.0 / 1728, 50.0 / 1728, 10.0, 10.0, 0.01, 0.01, 0.5, 0.5}});
    Pile(24, 1200, 20);
  }
  void Deflect(double y_head) {
    for (int n = 1; n <= PileAnalysisState.i_Number_of_Nodes; ++n) {
      NodeArrays.Y_at_Node(n) = y_head * std::exp(-0.2 * (n - 1));
    }
  }
  std::vector<double> Moduli() {
    std::vector<double> es;
    for (int n = 1; n <= PileAnalysisState.i_Number_of_Nodes; ++n) {
      es.push_back(NodeArrays.Es_at_Node(n));
    }
    return es;
  }
  // The moduli of a pass that builds every curve (the first pass of a case).
  std::vector<double> Fresh_Moduli() {
    Run_Pass(1);
    EXPECT_FALSE(Failed()) << RunState.ErrorStatus;
    return Moduli();
  }
  // Nodes whose curve the last pass kept.
  int Kept_Stations() {
    int kept = 0;
    for (int n = 1; n <= PileAnalysisState.i_Number_of_Nodes; ++n) {
      if (PYStationCache.entry(n).generation == PYStationCache.generation) ++kept;
    }
    return kept;
  }
  // A 24 in pile of 100 ft on 20 increments in a profile of the criterion:
  // one layer over the pile's length (the stiff clay below free water under a
  // soft clay layer, where it carries the cohesion of the node above).
  void Profile(int code) {
    const double g = 50.0 / 1728;
    switch (code) {
      case 1:
      case 2:
        Layers({{code, 0, 1200, g, g, 10, 10, 0.01, 0.01, 0.5, 0.5}});
        break;
      case 3:
        Layers({{1, 0, 240, g, g, 10, 10, 0.01, 0.01}, {3, 240, 1200, g, g, 10, 30, 0.005, 0.005}});
        SoilProfile.kpy_LayerTop(2) = 500;
        SoilProfile.kpy_LayerBottom(2) = 1000;
        break;
      case 4:
      case 5:
        Layers({{code, 0, 1200, g, g, 10, 30, 0.005, 0.005}});
        SoilProfile.kpy_LayerTop(1) = 500;
        SoilProfile.kpy_LayerBottom(1) = 1000;
        break;
      case 6:
      case 7:
        Layers({{code, 0, 1200, g, g}});
        Both(SoilProfile.Phi_Point, 1, 32, 38);
        SoilProfile.kpy_LayerTop(1) = SoilProfile.kpy_LayerBottom(1) = 100;
        break;
      case 8:
        Layers({{8, 0, 1200, g, g}});
        break;
      case 9:
        Layers({{9, 0, 1200, g, g}});
        Both(SoilProfile.SPT_Point, 1, 8, 14);
        break;
      case 10:
        Layers({{10, 0, 1200, g, g}});
        Both(SoilProfile.Cu_Point, 1, 300, 400);
        Both(SoilProfile.RQD_Point, 1, 30, 30);
        Both(SoilProfile.krm_Point, 1, 2e-4, 2e-4);
        SoilProfile.kpy_LayerTop(1) = SoilProfile.kpy_LayerBottom(1) = 50000;
        break;
      case 11:
        Layers({{11, 0, 1200, g, g}});
        Both(SoilProfile.Cu_Point, 1, 1500, 2000);
        break;
      case 12:
        Layers({{12, 0, 1200}});
        SoilLayerIndex.i_FieldTest_Point(1) = 1;
        Both(SoilProfile.SPT_Point, 1, 10, 30);
        break;
      case 14:
        Layers({{14, 0, 1200, 0.03, 0.03}});
        Both(SoilProfile.qc_Point, 1, 400, 900);
        break;
      case 15:
        Layers({{15, 0, 1200, 0.04, 0.04, 5, 5}});
        Both(SoilProfile.Phi_Point, 1, 35, 35);
        SoilProfile.kpy_LayerTop(1) = SoilProfile.kpy_LayerBottom(1) = 500;
        break;
      case 16:
        Layers({{16, 0, 1200, 0, 0, 0, 0, 0, 0, 0, 0, 10, 30}});
        break;
      case 17:
        Layers({{17, 0, 1200}});
        User_Curve(1, 0, {0, 0.5, 1}, {0, 100, 150});
        User_Curve(2, 1200, {0, 0.5, 1}, {0, 300, 400});
        break;
      default:
        FAIL() << "no profile for criterion " << code;
    }
    Pile(24, 1200, 20);
  }
  static void User_Curve(int k, double depth, const std::vector<double>& y,
                         const std::vector<double>& p) {
    UserPYCurves.UserPY_P(k, 0) = depth;
    for (std::size_t j = 1; j <= y.size(); ++j) {
      UserPYCurves.UserPY_Y(k, static_cast<int>(j)) = y[j - 1];
      UserPYCurves.UserPY_P(k, static_cast<int>(j)) = p[j - 1];
    }
    UserPYCurves.i_UserPY_Num_Points(k) = static_cast<int>(y.size());
  }
};

// Every criterion that keeps its curves: a pass on curves kept from a pass at
// another deflection gives the moduli of a pass that builds them all, bit for
// bit, from deflections of nothing to well past every curve's plateau.
TEST_F(StationCacheTest, KeptCurvesGiveTheModuliOfRebuiltCurvesBitForBit) {
  const int kCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17};
  const double kHeadDeflections[] = {0.0, 1e-7, 0.002, 0.05, 0.4, 1.5, 6.0, 30.0, -0.7};
  for (int code : kCodes) {
    SCOPED_TRACE(Soil_Criterion_Name(code));
    SetUp();
    ASSERT_TRUE(soil::PY_Criterion(code).cache_curve);
    Profile(code);
    Deflect(3.0);
    Run_Pass(1);
    ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
    // Every station keeps its curve but perhaps the pile head's.
    EXPECT_GE(Kept_Stations(), PileAnalysisState.i_Number_of_Nodes - 1);
    int springs = 0;
    for (double y_head : kHeadDeflections) {
      SCOPED_TRACE(y_head);
      Deflect(y_head);
      Run_Pass(2);
      ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
      const std::vector<double> kept = Moduli();
      const std::vector<double> fresh = Fresh_Moduli();
      for (std::size_t n = 0; n < fresh.size(); ++n) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(kept[n]), std::bit_cast<std::uint64_t>(fresh[n]))
            << "node " << n + 1 << ": " << kept[n] << " kept, " << fresh[n] << " rebuilt";
      }
      for (double es : fresh) springs += es > 0;
    }
    EXPECT_GT(springs, 0);
  }
}

// Massive rock reads the nodes' bending stiffness, which the stiffness update
// changes from one iteration to the next: a later pass of the same case sees
// the new stiffness.
TEST_F(StationCacheTest, MassiveRockSeesTheStiffnessOfEachIteration) {
  Layers({{13, 0, 1200, 0.04, 0.04}});
  Both(SoilProfile.quRock_Point, 1, 5000, 5000);
  Both(SoilProfile.Poisson_Point, 1, 0.25, 0.25);
  Both(SoilProfile.GSI_Point, 1, 50, 50);
  Both(SoilProfile.Ei_Point, 1, 1e6, 1e6);
  Both(HoekBrownIndex.mi_Point, 1, 10, 10);
  Pile(24, 1200, 20);
  NodeArrays.EIInitial_at_Node.Fill(2.9e10);
  Deflect(0.05);
  Run_Pass(1);
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  const std::vector<double> first = Moduli();
  NodeArrays.EIInitial_at_Node.Fill(0.8e10);  // the section cracked
  Run_Pass(2);
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  const std::vector<double> later = Moduli();
  const std::vector<double> fresh = Fresh_Moduli();
  for (std::size_t n = 1; n < fresh.size(); ++n) {
    EXPECT_EQ(later[n], fresh[n]) << "node " << n + 1;
    EXPECT_LT(later[n], first[n]) << "node " << n + 1;  // a softer pile, a softer spring
  }
}

TEST_F(StationCacheTest, ReusedCurvesGiveTheModuliAndWarningsOfFreshBuilds) {
  for (int code : {1, 2}) {  // soft clay, soft clay with input J
    SCOPED_TRACE(code);
    SetUp();
    Soft_Clay(code);
    Deflect(1.0);
    Run_Pass(1);
    ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
    const int warnings_per_pass = WarningRegistry.WarnCount(3041);
    ASSERT_GT(warnings_per_pass, 0);
    Deflect(0.25);
    Run_Pass(2);  // the curves of the first pass serve again
    ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
    const std::vector<double> reused = Moduli();
    // Every pass records the warning of each station, kept curve or not.
    EXPECT_EQ(WarningRegistry.WarnCount(3041), 2 * warnings_per_pass);
    const std::vector<double> fresh = Fresh_Moduli();
    for (std::size_t n = 0; n < fresh.size(); ++n) {
      EXPECT_EQ(reused[n], fresh[n]) << "node " << n + 1;  // bit for bit
    }
    EXPECT_NE(reused[1], 0.0);
  }
}

TEST_F(StationCacheTest, AMovedGridBuildsTheStationsAgain) {
  Soft_Clay();
  Deflect(1.0);
  Run_Pass(1);
  // A shorter pile on the same number of increments (the deflection against
  // pile length does this between its trials): every node lies elsewhere.
  Pile(24, 900, 20);
  Deflect(1.0);
  Run_Pass(2);
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  const std::vector<double> moved = Moduli();
  const std::vector<double> fresh = Fresh_Moduli();
  for (std::size_t n = 0; n < fresh.size(); ++n) EXPECT_EQ(moved[n], fresh[n]) << n + 1;
}

TEST_F(StationCacheTest, ANewCaseBuildsTheStationsAgain) {
  Soft_Clay();
  Deflect(1.0);
  Run_Pass(1);
  Run_Pass(2);
  const double before = NodeArrays.Es_at_Node(11);
  // An input of the curve that changes before the next case (the cohesion) is
  // seen from the first pass of that case on.
  SoilProfile.Cu_Point(1) = SoilProfile.Cu_Point(2) = 6.0;
  Run_Pass(1);
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  EXPECT_NE(NodeArrays.Es_at_Node(11), before);
  const double after = NodeArrays.Es_at_Node(11);
  Run_Pass(2);
  EXPECT_EQ(NodeArrays.Es_at_Node(11), after);
}

TEST_F(StationCacheTest, SlopingGroundBuildsEveryPassOnTheSideTheNodeMovesTo) {
  Soft_Clay();
  SoilProfile.GroundSlopeAngle = SoilProfile.SlopeMinusBatter = 0.2;
  Deflect(1.0);
  Run_Pass(1);
  const double downhill = NodeArrays.Es_at_Node(6);
  Deflect(-1.0);  // the same deflection towards the other side
  Run_Pass(2);
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  EXPECT_NE(NodeArrays.Es_at_Node(6), downhill);
  const double uphill = NodeArrays.Es_at_Node(6);
  EXPECT_EQ(Fresh_Moduli()[5], uphill);
}

// Whole runs: several load cases in one run give each case the numbers it
// gets when run alone, where every station is built in its first passes.
std::string Soft_Clay_Cases(const std::vector<double>& shears) {
  std::string input = Soft_Clay_Input(false);
  const std::size_t at = input.find("LOADING\n");
  std::string loading = "LOADING\n" + std::to_string(shears.size()) + "\n";
  for (double v : shears) loading += "1 1 " + std::to_string(v) + " 0 0 1 1\n";
  input.replace(at, input.find("END\n", at) - at, loading);
  return input;
}

TEST(StationCacheRun, EveryLoadCaseOfARunMatchesTheCaseRunAlone) {
  const std::vector<double> shears = {20000, 5000, 15000, 20000};
  Reset_To_Fresh_Process_State();  // no slope or option left by an earlier test
  std::vector<double> together;
  {
    test::RunDir dir;
    dir.Run(Soft_Clay_Cases(shears));
    ASSERT_EQ(RunState.ErrorStatus, 0) << dir.Read("msg.txt");
    for (int j = 1; j <= static_cast<int>(shears.size()); ++j) {
      ASSERT_TRUE(CaseHeadResults.b_Case_Solved(j)) << "case " << j;
      together.push_back(CaseHeadResults.YHead_Case(j));
    }
  }
  EXPECT_EQ(together[0], together[3]);
  for (std::size_t j = 0; j < shears.size(); ++j) {
    test::RunDir dir;
    dir.Run(Soft_Clay_Cases({shears[j]}));
    ASSERT_EQ(RunState.ErrorStatus, 0) << dir.Read("msg.txt");
    ASSERT_TRUE(CaseHeadResults.b_Case_Solved(1)) << "case " << j + 1;
    EXPECT_EQ(CaseHeadResults.YHead_Case(1), together[j]) << "case " << j + 1;
  }
}

}  // namespace
}  // namespace tavro::soil_test
