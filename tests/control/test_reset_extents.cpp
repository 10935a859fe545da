// Resets that clear only what a run used must still leave every record as a
// fresh process has it: the tracked tables, the result tables of the entry,
// the warning counts and the section working record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <regex>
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

TEST(ListedArray1, ClearLeavesTheWholeTableZero) {
  auto a = std::make_unique<ListedArray1<int, 10000, 4>>();
  const auto& view = *a;
  const auto all_zero = [&] {
    for (int k = 1; k <= 10000; ++k) {
      if (view(k) != 0) return false;
    }
    return true;
  };
  (*a)(3042) = 2;
  (*a)(302) = 1;
  (*a)(3042) += 1;  // listed once
  EXPECT_EQ(view(7), 0);  // a read through a const view lists nothing
  EXPECT_EQ(a->Num_Listed(), 2);
  a->Clear_Used();
  EXPECT_TRUE(all_zero());
  EXPECT_EQ(a->Num_Listed(), 0);
  // More entries than the list holds: the clear takes the whole table.
  for (int k : {1, 400, 3020, 3030, 5000, 10000}) (*a)(k) = k;
  EXPECT_EQ(a->Num_Listed(), 6);
  a->Clear_Used();
  EXPECT_TRUE(all_zero());
  // Entries of a table cleared whole are listed again when next reached.
  (*a)(400) = 9;
  EXPECT_EQ(a->Num_Listed(), 1);
  a->Clear_Used();
  EXPECT_TRUE(all_zero());
  EXPECT_THROW((*a)(0), IndexFault);
  EXPECT_THROW(view(10001), IndexFault);
}

// Between sections the working record goes back to what the entry leaves:
// the fresh record with its enumeration codes.
TEST(ResetEIVars, GivesTheWorkingRecordTheEntryLeaves) {
  Reset_To_Fresh_Process_State();
  Set_EI_Enumeration_Codes();
  const auto entry_state = std::make_unique<EI_Vars_t>(EI_Vars);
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
  EXPECT_EQ(std::memcmp(static_cast<const void*>(&EI_Vars), static_cast<const void*>(entry_state.get()),
                        sizeof(EI_Vars_t)),
            0);
  EXPECT_EQ(EI_Vars.ConcreteLawCodes(1), 1);
  EXPECT_EQ(EI_Vars.PileSectionKindCodes(17), 17);
  EXPECT_TRUE(EI_Vars.ch_LengthUnit.IsBlank());
}

// The large records start as zero bytes, so they take no room in the library
// file and cost a process nothing until a run writes them; their non-zero
// values come from the resets.
TEST(FreshProcessState, LargeRecordsAreAllZero) {
  Reset_To_Fresh_Process_State();
  struct Record {
    const char* name;
    const void* data;
    std::size_t size;
  };
  const Record records[] = {
      {"PileSections", &PileSections, sizeof PileSections},
      {"EI_Vars", &EI_Vars, sizeof EI_Vars},
      {"MPhiTables", &MPhiTables, sizeof MPhiTables},
      {"LoadCaseResults", &LoadCaseResults, sizeof LoadCaseResults},
      {"LRFDLoadInput", &LRFDLoadInput, sizeof LRFDLoadInput},
      {"PYStationCache", &PYStationCache, sizeof PYStationCache},
      {"WarningRegistry", &WarningRegistry, sizeof WarningRegistry},
      {"SoilProfile", &SoilProfile, sizeof SoilProfile},
  };
  for (const Record& r : records) {
    const auto* bytes = static_cast<const unsigned char*>(r.data);
    EXPECT_TRUE(std::all_of(bytes, bytes + r.size, [](unsigned char b) { return b == 0; })) << r.name;
  }
}

// The entry stores the section model's enumeration codes at every call.
TEST(EntryResets, EveryCallStoresTheSectionCodes) {
  Reset_To_Fresh_Process_State();
  test::RunDir d;
  d.Run("TAVROK11\nEND\n");
  const EI_Vars_t& e = EI_Vars;
  EXPECT_EQ(e.ConcreteLawCodes(7), 7);
  EXPECT_EQ(e.SectionMaterialCodes(3), 3);
  EXPECT_EQ(e.ReinforcementKindCodes(10), 10);
  for (int k = 1; k <= kNumPileSectionKinds; ++k) EXPECT_EQ(e.PileSectionKindCodes(k), k);
}

// The steel pipe example with the given increments and load cases; a bottom
// cohesion above 1250 psf gives warning 3041 at the deepest nodes.
std::string Steel_Pipe(int increments, int cases, int bottom_cohesion = 1000) {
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
  const std::string bottom = "50 1000 0.02\n";
  deck.replace(deck.find(bottom), bottom.size(), "50 " + std::to_string(bottom_cohesion) + " 0.02\n");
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

// An output file without its clock and run-time lines.
std::string Without_Clock_Lines(const std::string& text) {
  static const std::regex clock(
      "Runtime in|Total runtime|[0-9]{1,2}:[0-9]{2}:[0-9]{2}|Date|Time and date|"
      "[0-9]{4}-[0-9]{2}-[0-9]{2}|(Mon|Tue|Wed|Thu|Fri|Sat|Sun)");
  std::istringstream in(text);
  std::string out, line;
  while (std::getline(in, line)) {
    if (!std::regex_search(line, clock)) out += line + "\n";
  }
  return out;
}

// What a call leaves that a later call must not see: the three output files,
// the result tables, the warning counts and the section working record.
struct CallResult {
  int result = 0;
  std::string files[3];
  std::unique_ptr<LoadCaseResults_t> results;
  std::unique_ptr<EI_Vars_t> working;
  int warnings[kMaxWarningKinds] = {};
  int last_counts[kMaxWarningKinds] = {};
  int indicator = 0;
};

std::unique_ptr<CallResult> Call(const test::RunDir& d, const std::string& deck) {
  auto r = std::make_unique<CallResult>();
  r->result = d.Run(deck);
  const char* names[3] = {"out.txt", "plot.txt", "msg.txt"};
  for (int f = 0; f < 3; ++f) r->files[f] = Without_Clock_Lines(d.Read(names[f]));
  r->results = std::make_unique<LoadCaseResults_t>(LoadCaseResults);
  r->working = std::make_unique<EI_Vars_t>(EI_Vars);
  const auto& counts = WarningRegistry.WarnCount;
  for (int k = 1; k <= kMaxWarningKinds; ++k) r->warnings[k - 1] = counts(k);
  const auto& last = WarningRegistry.LastCount;
  for (int k = 1; k <= kMaxWarningKinds; ++k) r->last_counts[k - 1] = last(k);
  r->indicator = WarningRegistry.i_Number_of_Warnings;
  return r;
}

// A second call that uses more nodes, cases and warnings than the first keeps
// exactly what a fresh process would; so does one that uses fewer.
TEST(EntryResets, SecondCallMatchesAFreshProcess) {
  const std::string small = Steel_Pipe(40, 1), large = Steel_Pipe(80, 4, 1500);
  for (const auto& [first, second] : {std::pair{small, large}, std::pair{large, small}}) {
    test::RunDir d;
    Reset_To_Fresh_Process_State();
    const auto fresh = Call(d, second);
    Reset_To_Fresh_Process_State();
    Call(d, first);
    const auto again = Call(d, second);
    EXPECT_EQ(again->result, fresh->result);
    for (int f = 0; f < 3; ++f) EXPECT_EQ(again->files[f], fresh->files[f]) << f;
    const LoadCaseResults_t& r = *again->results;
    EXPECT_TRUE(Same(r.rd_Case_Deflection, fresh->results->rd_Case_Deflection));
    EXPECT_TRUE(Same(r.rd_Case_Moment, fresh->results->rd_Case_Moment));
    EXPECT_TRUE(Same(r.rd_Case_Shear, fresh->results->rd_Case_Shear));
    EXPECT_TRUE(Same(r.rd_Case_Soil_Reaction, fresh->results->rd_Case_Soil_Reaction));
    EXPECT_TRUE(Same(r.rd_Case_EI, fresh->results->rd_Case_EI));
    EXPECT_TRUE(Same(r.rd_Max_Moment_Sect, fresh->results->rd_Max_Moment_Sect));
    EXPECT_TRUE(Same(r.rd_Max_Shear_Sect, fresh->results->rd_Max_Shear_Sect));
    EXPECT_EQ(std::memcmp(static_cast<const void*>(again->working.get()),
                          static_cast<const void*>(fresh->working.get()), sizeof(EI_Vars_t)),
              0);
    EXPECT_TRUE(std::equal(again->warnings, again->warnings + kMaxWarningKinds, fresh->warnings));
    EXPECT_TRUE(
        std::equal(again->last_counts, again->last_counts + kMaxWarningKinds, fresh->last_counts));
    EXPECT_EQ(again->indicator, fresh->indicator);
  }
  // The warnings of the larger call are there to be forgotten.
  test::RunDir d;
  Reset_To_Fresh_Process_State();
  EXPECT_EQ(Call(d, large)->result, -3041);
}

}  // namespace
}  // namespace tavro
