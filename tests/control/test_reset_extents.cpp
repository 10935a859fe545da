// Resets that clear only what a run used must still leave every record as a
// fresh process has it: the tracked tables, the result tables of the entry
// and the section working record.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "control/run_data/run_data.h"
#include "control/run_fixture.h"

namespace tavro {
namespace {

template <typename T, int N1, int N2>
bool All_Zero(const TrackedArray2<T, N1, N2>& a) {
  for (int i = 1; i <= N1; ++i) {
    for (int j = 1; j <= N2; ++j) {
      if (a(i, j) != T{}) return false;
    }
  }
  return true;
}

TEST(TrackedArray2, ClearLeavesTheWholeTableZero) {
  auto a = std::make_unique<TrackedArray2<double, 505, 100>>();
  EXPECT_EQ(a->Used1(), 0);
  (*a)(3, 2) = 1.0;
  (*a)(1, 7) = 2.0;
  (*a)(505, 1) = 3.0;  // the far corner of the rows, not of the columns
  EXPECT_EQ(a->Used1(), 505);
  EXPECT_EQ(a->Used2(), 7);
  a->Clear_Used();
  EXPECT_TRUE(All_Zero(*a));
  EXPECT_EQ(a->Used1(), 0);
  // A later, larger use is cleared as well.
  (*a)(505, 100) = 4.0;
  (*a)(1, 1) = 5.0;
  a->Clear_Used();
  EXPECT_TRUE(All_Zero(*a));
  // A non-zero fill marks everything; a zero fill clears it.
  a->Fill(-1.0);
  EXPECT_EQ((*a)(505, 100), -1.0);
  a->Fill(0.0);
  EXPECT_TRUE(All_Zero(*a));
  // Reads through a const view do not widen the extent.
  const auto& c = *a;
  EXPECT_EQ(c(200, 50), 0.0);
  EXPECT_EQ(a->Used1(), 0);
  EXPECT_THROW((*a)(506, 1), IndexFault);
  EXPECT_THROW((*a)(1, 0), IndexFault);
}

TEST(ResetEIVars, GivesTheFreshWorkingRecord) {
  Reset_To_Fresh_Process_State();
  EI_Vars_t& e = EI_Vars;
  e.i_NumSlices = 100;
  e.ch_LengthUnit.Set("in");
  e.SliceMidDepth(50) = 3.0;
  e.ConcreteLawCodes(1) = 99;
  e.MC_Curvature(150, 100) = 1.0;
  e.MC_Moment(1, 1) = 2.0;
  e.MC_ReportTable14(75, 3) = 3.0;
  e.MC_Message3(150, 1) = 'Y';
  e.i_MC_NumPoints(4) = 7;
  e.rd_Steel_Fy = 36.0;
  Reset_EI_Vars();
  const auto fresh = std::make_unique<EI_Vars_t>();
  EXPECT_EQ(std::memcmp(static_cast<const void*>(&EI_Vars), static_cast<const void*>(fresh.get()),
                        sizeof(EI_Vars_t)),
            0);
  EXPECT_EQ(EI_Vars.ConcreteLawCodes(1), 1);
  EXPECT_TRUE(EI_Vars.ch_LengthUnit.IsBlank());
}

std::string Steel_Pipe(int increments, int cases) {
  std::ifstream in(std::string(TAVRO_SOURCE_DIR) + "/examples/steel_pipe_soft_clay_us.inp");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string deck = ss.str();
  const std::string inc = "NumberPileIncrements\n100\n";
  deck.replace(deck.find(inc), inc.size(), "NumberPileIncrements\n" + std::to_string(increments) + "\n");
  const std::string loading = "LOADING\n1\n1 1 20000 0 0 1 1\n";
  std::string block = "LOADING\n" + std::to_string(cases) + "\n";
  for (int k = 1; k <= cases; ++k) block += std::to_string(k) + " 1 " + std::to_string(10000 * k) + " 0 0 1 1\n";
  deck.replace(deck.find(loading), loading.size(), block);
  return deck;
}

// Equal entries, bit for bit, and the same extent used.
template <typename T, int N1, int N2>
bool Same(const TrackedArray2<T, N1, N2>& a, const TrackedArray2<T, N1, N2>& b) {
  return std::memcmp(a.v, b.v, sizeof a.v) == 0 && a.Used1() == b.Used1() && a.Used2() == b.Used2();
}

bool Results_Zero() {
  const LoadCaseResults_t& r = LoadCaseResults;
  return All_Zero(r.rd_Case_Deflection) && All_Zero(r.rd_Case_Moment) && All_Zero(r.rd_Case_Shear) &&
         All_Zero(r.rd_Case_Soil_Reaction) && All_Zero(r.rd_Case_EI) && All_Zero(r.rd_Max_Moment_Sect) &&
         All_Zero(r.rd_Max_Shear_Sect);
}

TEST(EntryResets, ResultTablesAreZeroAtEveryCall) {
  Reset_To_Fresh_Process_State();
  test::RunDir d;
  ASSERT_EQ(d.Run(Steel_Pipe(40, 3)), 0);
  EXPECT_NE(LoadCaseResults.rd_Case_Moment(2, 3), 0.0);
  // A call that ends before its load cases sees none of the first call's results.
  d.Run("TAVROK11\nEND\n");
  EXPECT_TRUE(Results_Zero());
}

// A second call that uses more nodes and cases than the first keeps exactly
// what a fresh process would; so does one that uses fewer.
TEST(EntryResets, SecondCallMatchesAFreshProcess) {
  const std::string small = Steel_Pipe(40, 1), large = Steel_Pipe(80, 4);
  for (const auto& [first, second] : {std::pair{small, large}, std::pair{large, small}}) {
    test::RunDir d;
    Reset_To_Fresh_Process_State();
    ASSERT_EQ(d.Run(second), 0);
    const auto fresh = std::make_unique<LoadCaseResults_t>(LoadCaseResults);
    Reset_To_Fresh_Process_State();
    ASSERT_EQ(d.Run(first), 0);
    ASSERT_EQ(d.Run(second), 0);
    const LoadCaseResults_t& r = LoadCaseResults;
    EXPECT_TRUE(Same(r.rd_Case_Deflection, fresh->rd_Case_Deflection));
    EXPECT_TRUE(Same(r.rd_Case_Moment, fresh->rd_Case_Moment));
    EXPECT_TRUE(Same(r.rd_Case_Shear, fresh->rd_Case_Shear));
    EXPECT_TRUE(Same(r.rd_Case_Soil_Reaction, fresh->rd_Case_Soil_Reaction));
    EXPECT_TRUE(Same(r.rd_Case_EI, fresh->rd_Case_EI));
    EXPECT_TRUE(Same(r.rd_Max_Moment_Sect, fresh->rd_Max_Moment_Sect));
    EXPECT_TRUE(Same(r.rd_Max_Shear_Sect, fresh->rd_Max_Shear_Sect));
  }
}

}  // namespace
}  // namespace tavro
