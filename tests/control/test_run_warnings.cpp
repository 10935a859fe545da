// Warnings of whole runs: the depth warning of the input echo is recorded
// before the load cases, which start their own counts; it stays in the
// summary and the result however many cases follow, while a kind recorded in
// every case shows its count in the last one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "control/run_data/run_data.h"
#include "run_fixture.h"

namespace tavro {
namespace {

using test::RunDir;

std::string Example(const std::string& file) {
  std::ifstream f(std::filesystem::path(TAVRO_SOURCE_DIR) / "examples" / file);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The deck with the text `from` replaced by `to`.
std::string Replaced(std::string deck, const std::string& from, const std::string& to) {
  const std::size_t at = deck.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) deck.replace(at, from.size(), to);
  return deck;
}

// The hybrid liquefied sand example (one hybrid layer reaching 30 ft: warning
// 354 once) with its loading, and with a crust of soft clay at 1500 psf
// (warning 3041 at every node of the crust in every p-y pass) when stiff.
std::string Hybrid_Sand(const std::string& loading, bool stiff_crust) {
  std::string deck = Example("steel_pipe_hybrid_liquefied_sand_us.inp");
  deck = Replaced(deck, "LOADING\n1\n1 1 20000 0 0 1 1\n", "LOADING\n" + loading);
  if (stiff_crust)
    deck = Replaced(deck, "50 500 0.02\n50 500 0.02\n", "50 1500 0.02\n50 1500 0.02\n");
  return deck;
}

const std::string kOneCase = "1\n1 1 20000 0 0 1 1\n";
const std::string kThreeCases = "3\n1 1 20000 0 0 1 1\n2 1 5000 0 0 1 1\n3 1 12000 0 0 1 1\n";
const std::string kLastOfThree = "1\n1 1 12000 0 0 1 1\n";

// The count printed for the warning whose text holds `text`, -1 when it is not listed.
int Listed_Count(const std::string& report, const std::string& text) {
  const std::size_t summary = report.find("Summary of Warning Messages");
  if (summary == std::string::npos) return -1;
  const std::size_t at = report.find(text, summary);
  if (at == std::string::npos) return -1;
  const std::string head = "The following warning was reported ";
  const std::size_t h = report.rfind(head, at);
  if (h == std::string::npos || h < summary) return -1;
  return std::stoi(report.substr(h + head.size()));
}

const std::string kDepthWarning = "The depth of this liquefied sand layer is deeper";
const std::string kSoftClayWarning =
    "defined using the soft clay criteria. The input value is greater than 1250 psf.";

struct RunWarningsCase {
  const char* name;
  std::string loading;
  bool stiff_crust;
  int result;
};
void PrintTo(const RunWarningsCase& c, std::ostream* os) {
  *os << c.name;
}

class RunWarnings : public ::testing::TestWithParam<RunWarningsCase> {
 protected:
  void SetUp() override { Reset_To_Fresh_Process_State(); }
};

TEST_P(RunWarnings, EchoWarningStaysInTheSummaryAndTheResult) {
  const RunWarningsCase& c = GetParam();
  RunDir d;
  EXPECT_EQ(d.Run(Hybrid_Sand(c.loading, c.stiff_crust)), c.result);
  const std::string report = d.Read("out.txt");
  EXPECT_EQ(report.find("No error or warning messages"), std::string::npos) << report;
  EXPECT_EQ(Listed_Count(report, kDepthWarning), 1) << report;
  EXPECT_NE(report.find("\nThe analysis ended normally. \n"), std::string::npos);
  EXPECT_NE(d.Read("msg.txt").find("The analysis ended with one or more warning messages."),
            std::string::npos);
  if (!c.stiff_crust) {
    EXPECT_EQ(Listed_Count(report, kSoftClayWarning), -1);
    return;
  }
  // The soft clay warning counts the last case alone, as a run of that case does.
  const int count = Listed_Count(report, kSoftClayWarning);
  EXPECT_GT(count, 0) << report;
  Reset_To_Fresh_Process_State();
  RunDir last;
  EXPECT_EQ(last.Run(Hybrid_Sand(kLastOfThree, true)), -300);
  EXPECT_EQ(Listed_Count(last.Read("out.txt"), kSoftClayWarning), count);
}

INSTANTIATE_TEST_SUITE_P(HybridLiquefiedSand, RunWarnings,
                         ::testing::Values(RunWarningsCase{"AsShipped", kOneCase, false, -354},
                                           RunWarningsCase{"ThreeCases", kThreeCases, false, -354},
                                           RunWarningsCase{"ThreeCasesUnderAStiffCrust",
                                                           kThreeCases, true, -300}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavro
