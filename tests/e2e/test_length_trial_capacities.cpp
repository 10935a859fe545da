// Elastic-plastic sections (type 12) under the deflection against pile
// length: every trial grid carries the moment capacities of its own
// sections, and a later load case those of its own grid again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "host_deck.h"

namespace {

// 24 x 0.5 in steel pipe, 60 ft, in soft clay; 100 increments.
constexpr double kPi = 3.141592653589793;
const double kI = kPi / 64 * (std::pow(24.0, 4) - std::pow(23.0, 4));
const double kA = kPi / 4 * (24.0 * 24.0 - 23.0 * 23.0);

std::string Num(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.12g", x);
  return buf;
}

std::string Pipe_Lines() {
  return "3\n29000000\n";
}
std::string Dimensions() {
  return "24\n24\n0.5\n0.5\n" + Num(kA) + "\n" + Num(kA) + "\n" + Num(kI) + "\n" + Num(kI) + "\n";
}
// A section of the pipe: type 12 with plastic moment mp, or elastic (mp = 0).
std::string Section(int number, double length, double mp) {
  std::string s = Num(number) + "\n";
  if (mp > 0) {
    s += "12\n" + Num(length) + "\n1000000\n1000000\n" + Pipe_Lines() + Num(mp) + "\n" + Num(mp) +
         "\n";
  } else {
    s += "11\n" + Num(length) + "\n" + Pipe_Lines();
  }
  return s + Dimensions();
}

std::string Deck(const std::vector<std::string>& sections, const std::string& cases,
                 int iterations, const char* tolerance) {
  std::string s =
      "TAVROK11\nTITLE\nelastic-plastic pipe\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
      "UseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\nUseinSoilsofSameType NO\n"
      "UsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\nUseSideResistanceMoment NO\n"
      "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
      "ComputePileBuckling NO\nComputeInteraction NO\nNumberPileIncrements\n100\n"
      "IterationsLimit\n" +
      Num(iterations) + "\nMaxDeflectionLimit\n100\nConvergenceTolerance\n" + tolerance +
      "\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n";
  s += "SECTIONS\n" + Num(static_cast<double>(sections.size())) + "\n";
  for (const std::string& sec : sections) s += sec;
  s += "SOIL LAYERS\n1\n1 0 70\n50 400 0.02\n50 1000 0.02\n";
  return s + "LOADING\n" + cases + "END\n";
}

class LengthTrialCapacities : public ::testing::Test {
 protected:
  tavro::e2e::DeckRun Run_Deck(const std::string& name, const std::string& text) const {
    return folder_.Run(name, text);
  }
  tavro::e2e::HostFolder folder_{"tavro-trials"};
};

using tavro::e2e::Record_Numbers;

TEST_F(LengthTrialCapacities, TypeTwelveOverElasticTrialsAsOneTypeTwelveSection) {
  // Moments below the first 8 ft stay far under Mp = 3e6 in-lb, so the two
  // descriptions are one pile; on the shorter grids the 8 ft section holds
  // nodes that the full-length grid gave to the elastic section.
  const std::string load = "1\n1 1 20000 0 0 0 1\n";
  const tavro::e2e::DeckRun two = Run_Deck("two", Deck({Section(1, 8, 3e6), Section(2, 52, 0)}, load, 100, "0.00001"));
  const tavro::e2e::DeckRun one = Run_Deck("one", Deck({Section(1, 60, 3e6)}, load, 100, "0.00001"));
  ASSERT_EQ(two.exit_code, 0);
  ASSERT_EQ(one.exit_code, 0);
  const auto a = Record_Numbers(two.plot, "Line 12:");
  const auto b = Record_Numbers(one.plot, "Line 12:");
  ASSERT_GE(b.size(), 11u);  // down to the 30 ft trial at least
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t j = 0; j < a.size(); ++j) {
    ASSERT_EQ(a[j].size(), 4u);
    EXPECT_EQ(a[j][0], b[j][0]) << "trial " << j + 1;
    for (int k = 1; k < 4; ++k) {
      EXPECT_NEAR(a[j][k], b[j][k], 1e-3 * std::fabs(b[j][k])) << "trial " << j + 1 << " field " << k;
    }
  }
}

TEST_F(LengthTrialCapacities, NextLoadCaseSolvesOnTheCapacitiesOfItsOwnGrid) {
  // 8 ft with Mp = 3e6 over 52 ft with 0.7e6 in-lb: case 2 yields in the
  // lower section, so capacities left by the last (short) trial grid of
  // case 1 would change it.
  const std::vector<std::string> pile = {Section(1, 8, 3e6), Section(2, 52, 0.7e6)};
  const tavro::e2e::DeckRun both = Run_Deck(
      "both", Deck(pile, "2\n1 1 8000 0 0 0 1\n2 1 12000 0 0 1 1\n", 500, "0.0001"));
  const tavro::e2e::DeckRun alone = Run_Deck("alone", Deck(pile, "1\n1 1 12000 0 0 1 1\n", 500, "0.0001"));
  ASSERT_EQ(both.exit_code, 0);
  ASSERT_EQ(alone.exit_code, 0);
  EXPECT_GE(Record_Numbers(both.plot, "Line 12:").size(), 10u);
  const auto a = Record_Numbers(both.plot, "Line 10(");
  const auto b = Record_Numbers(alone.plot, "Line 10(");
  ASSERT_EQ(b.size(), 101u);
  ASSERT_EQ(a.size(), 2 * b.size());
  bool yielded = false;
  for (std::size_t r = 0; r < b.size(); ++r) {
    ASSERT_EQ(a[b.size() + r], b[r]) << "node " << r + 1;
    yielded = yielded || std::fabs(b[r][3]) >= 0.7e6;
  }
  EXPECT_TRUE(yielded);  // the case reaches the lower section's capacity
}

}  // namespace
