// Station curves kept for a load case: a pass that reuses them gives the moduli
// and warning counts of a pass that builds every curve anew, and a new case, a
// moved grid or an input the curve cannot keep makes the stations build again.
#include <cmath>
#include <string>
#include <vector>

#include "control/run_fixture.h"
#include "pile_input.h"
#include "soil_fixture.h"

namespace tavro::soil_test {
namespace {

class StationCacheTest : public SoilTest {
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
};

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
