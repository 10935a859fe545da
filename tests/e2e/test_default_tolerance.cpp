// The convergence tolerance without its line: 0, which the run replaces by
// 1E-6 in for the call and says so in the echo of the options; a line that
// gives 0 is below the least tolerance and refused.
#include <gtest/gtest.h>

#include <string>

#include "control/analyses/analysis_input.h"
#include "host_deck.h"

namespace {

// A 24 in pile of 60 ft in soft clay under 20 kips, at the given tolerance line.
std::string Deck(const std::string& tolerance_lines) {
  tavro::test::PileInput in;
  in.increments = 100;
  in.iterations = 500;
  in.tolerance = 1e-6;
  in.layer = "1 0 70\n50 400 0.02\n50 1000 0.02\n";
  std::string text = in.Text();
  const std::string from = "ConvergenceTolerance\n";
  const std::size_t at = text.find(from);
  const std::size_t end = text.find('\n', at + from.size()) + 1;
  text.replace(at, end - at, tolerance_lines);
  return text;
}

TEST(DefaultTolerance, WithoutItsLineTheRunSolvesAt1EMinus6Inches) {
  const tavro::e2e::HostFolder folder("tavro-default-tolerance");
  const tavro::e2e::DeckRun without = folder.Run("without", Deck(""));
  const tavro::e2e::DeckRun given = folder.Run("given", Deck("ConvergenceTolerance\n1E-6\n"));
  ASSERT_EQ(without.exit_code, 0) << without.report;
  ASSERT_EQ(given.exit_code, 0) << given.report;
  EXPECT_NE(without.report.find(
                "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"),
            std::string::npos);
  EXPECT_EQ(given.report.find("reset by program"), std::string::npos);
  EXPECT_EQ(without.report.find("Runtime Error"), std::string::npos);
  // Every result the plot file records is that of the tolerance given.
  EXPECT_EQ(without.plot, given.plot);
}

TEST(DefaultTolerance, ALineOfZeroIsInputDataError65) {
  const tavro::e2e::HostFolder folder("tavro-default-tolerance");
  const tavro::e2e::DeckRun zero = folder.Run("zero", Deck("ConvergenceTolerance\n0\n"));
  EXPECT_NE(zero.exit_code, 0);
  EXPECT_NE(zero.report.find("Input Data Error No. 65"), std::string::npos) << zero.report;
}

}  // namespace
