// A drilled shaft whose 7.5 ft length trial on 500 increments meets a zero
// pivot in its head equations without row exchanges: the equations have a
// solution, so the run ends normally with its length table and summary.
#include <gtest/gtest.h>

#include <string>

#include "host_deck.h"

namespace {

// 36 in shaft, 16 #9 bars, 50 ft, in stiff clay with free water; 24 kips,
// 288,000 in-lb and 200 kips of thrust, with the deflection against length.
const char* const kShaft =
    "TAVROK11\nTITLE\nshaft\n\n\n\n\nOPTIONS\nUnits USCS\nLoading STATIC\n"
    "NumberPileIncrements\n500\nIterationsLimit\n200\nMaxDeflectionLimit\n100\n"
    "ConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n1\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n1\n50\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
    "Rebar in circle\n60000\n29000000\n16\n1\n0\n1.128\n1.0\n3\n0\nUnconfined Section\n"
    "Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n"
    "SOIL LAYERS\n1\n3 0 60\n57.6 2000 0.005 0\n57.6 3000 0.004 0\n"
    "LOADING\n1\n1 1 24000 288000 200000 0 1\nEND\n";

TEST(ShortTrialHeadSystem, RunEndsNormallyWithItsLengthTable) {
  tavro::e2e::HostFolder folder("tavro-short-trial");
  const tavro::e2e::DeckRun run = folder.Run("shaft", kShaft);
  EXPECT_EQ(run.exit_code, 0);
  const std::string& r = run.report;
  EXPECT_EQ(r.find("Runtime Error"), std::string::npos);
  const std::size_t table = r.find("Pile-head Deflection vs. Pile Length for Load Case 1");
  ASSERT_NE(table, std::string::npos);
  // Trials from 50 ft down to 10 ft; the 7.5 ft trial ends the series as on
  // the coarser grids.
  EXPECT_NE(r.find("\n   50.00000  ", table), std::string::npos);
  EXPECT_NE(r.find("\n   10.00000  ", table), std::string::npos);
  EXPECT_EQ(r.find("\n    7.50000  ", table), std::string::npos);
  EXPECT_NE(r.find("Summary of Pile-head Responses", table), std::string::npos);
  EXPECT_NE(r.find("The analysis ended normally."), std::string::npos);
}

}  // namespace
