// Elastic-plastic piles short for their increments that stay elastic: their
// changes from pass to pass wander about the tolerance with the rounding of
// the solve, so a pass within it is seldom followed by a second one. The case
// and the length trials converge to the solution of their equations (solved
// independently: 22.5462 in, 3.47759 in and 16.0559745 in) and the runs end
// normally.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host_deck.h"

namespace {

const char* const kOptions =
    "OPTIONS\nUnits USCS\nLoading %s\nNumberPileIncrements\n%d\nIterationsLimit\n1000\n"
    "MaxDeflectionLimit\n100\nConvergenceTolerance\n%s\nPrintSummaryOnly NO\n1\nEND OPTIONS\n";

std::string Deck(const char* loading, int increments, const char* tolerance,
                 const std::string& rest) {
  char options[512];
  std::snprintf(options, sizeof options, kOptions, loading, increments, tolerance);
  return std::string("TAVROK11\nTITLE\nshort elastic-plastic pile\n\n\n\n\n") + options + rest;
}

// A 42 in type-12 pile of 14 ft (Mp 3.09e6 in-lb) in soft clay, free head
// under 34,533 lb, 500 increments: it bends to 22.55 in with no node plastic.
const std::string kShortPile = Deck(
    "STATIC", 500, "1e-05",
    "SECTIONS\n1\n1\n12\n14\n0\n0\n2\n4500000\n3088643.887\n3088643.887\n42\n42\n1385.44236\n"
    "1385.44236\n152745.0202\n152745.0202\n"
    "SOIL LAYERS\n1\n1 0 50\n45.22933936 438.1239976 0.02\n45.22933936 932.9480464 0.02\n"
    "LOADING\n1\n1 1 34532.783 0 0 1 1\nEND\n");

// A 24 in pile of 60 ft, a weaker type-12 zone of 2 ft under an 8 ft head
// section, in soft clay under cyclic loading, a rotational restraint at the
// head, 300 increments, with its deflection against pile length: the 9 ft
// trial is the last within the deflection limit.
const std::string kTrials = Deck(
    "CYCLIC\n100", 300, "0.000001",
    "SECTIONS\n3\n"
    "1\n12\n8\n0\n0\n2\n3.6e6\n3e6\n3e6\n24\n24\n452.389342\n452.389342\n16286.0163\n16286.0163\n"
    "2\n12\n2\n0\n0\n2\n3.6e6\n0.9e6\n0.9e6\n24\n24\n452.389342\n452.389342\n16286.0163\n"
    "16286.0163\n"
    "3\n12\n50\n0\n0\n2\n3.6e6\n3e6\n3e6\n24\n24\n452.389342\n452.389342\n16286.0163\n16286.0163\n"
    "SOIL LAYERS\n1\n1 0 70\n50 400 0.02\n50 1000 0.02\n"
    "LOADING\n1\n1 3 25622 4.47812e+08 0 0 1\nEND\n");

// A 24 in type-12 pile of 75 ft (Mp 1.02e6 in-lb) in soft clay, free head
// under 13,708 lb, 500 increments, with its deflection against pile length:
// the 7.5 ft trial bends to 16.056 in with no node plastic.
const std::string kLongerTrials = Deck(
    "STATIC", 500, "1e-05",
    "SECTIONS\n1\n1\n12\n75\n0\n0\n2\n4500000\n1019270.711\n1019270.711\n24\n24\n"
    "452.3893421\n452.3893421\n16286.01632\n16286.01632\n"
    "SOIL LAYERS\n1\n1 0 85\n43.35406617 633.1157813 0.02\n43.35406617 1053.051592 0.02\n"
    "LOADING\n1\n1 1 13708.12519 0 0 2 1\nEND\n");

// The pile length and head deflection of the last length trial recorded in
// the plot records, and how many there are.
struct LastTrial {
  int rows = 0;
  double length = 0, y_top = 0;
};
LastTrial Last_Trial(const std::vector<std::string>& plot) {
  LastTrial t;
  for (const std::string& l : plot) {
    if (l.find("Line 12:") == std::string::npos) continue;
    ++t.rows;
    char* end = nullptr;
    t.length = std::strtod(l.c_str(), &end);
    t.y_top = std::strtod(end, nullptr);
  }
  return t;
}

// The value after "label =" in the report (NaN when it is missing).
double Report_Value(const std::string& report, const std::string& label) {
  const std::size_t at = report.find(label);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(report.c_str() + report.find('=', at) + 1, nullptr);
}

TEST(ElasticPlasticPilesShortOnFineGrids, AnElasticCaseConvergesToItsSolution) {
  tavro::e2e::HostFolder folder("tavro-short-hinged");
  const tavro::e2e::DeckRun run = folder.Run("pile", kShortPile);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.report.find("Runtime Error"), std::string::npos);
  EXPECT_NE(run.report.find("The analysis ended normally."), std::string::npos);
  EXPECT_NEAR(Report_Value(run.report, "Pile-head deflection "), 22.5462, 2e-4);
}

TEST(ElasticPlasticPilesShortOnFineGrids, TheLengthSeriesRecordsItsShortestElasticTrial) {
  tavro::e2e::HostFolder folder("tavro-short-hinged");
  const tavro::e2e::DeckRun run = folder.Run("pile", kTrials);
  EXPECT_EQ(run.exit_code, 0);
  const LastTrial t = Last_Trial(run.plot);
  EXPECT_EQ(t.rows, 18);  // 60 ft to 9 ft; the 6 ft trial passes the deflection limit
  EXPECT_DOUBLE_EQ(t.length, 108);
  EXPECT_NEAR(t.y_top, 3.47759, 2e-5);
}

TEST(ElasticPlasticPilesShortOnFineGrids, TheLengthSeriesRunsToItsLastTrial) {
  tavro::e2e::HostFolder folder("tavro-short-hinged");
  const tavro::e2e::DeckRun run = folder.Run("pile", kLongerTrials);
  EXPECT_EQ(run.exit_code, 0);
  const LastTrial t = Last_Trial(run.plot);
  EXPECT_EQ(t.rows, 19);  // 75 ft to 7.5 ft
  EXPECT_DOUBLE_EQ(t.length, 90);
  EXPECT_NEAR(t.y_top, 16.0559745, 2e-4);
}

}  // namespace
