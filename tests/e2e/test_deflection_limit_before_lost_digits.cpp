// Which end a case past the deflection limit takes: a head deflection that the
// loads produce at or past the limit by more than the correction its
// equations still need ends with Runtime Error 9, though the digits of the
// rest of the pile are lost; a prescribed one is held to no limit. And the
// elastic-passes attempt takes a pass alone only where the passes around it
// stay within a few tolerances of it. A pass whose digits are lost while it
// and the passes before it lie past the limit by orders ends the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "host_deck.h"

namespace {

namespace fs = std::filesystem;
using tavro::e2e::DeckRun;
using tavro::e2e::HostFolder;
using tavro::e2e::Read_Text;

const fs::path kExamples = fs::path(TAVRO_SOURCE_DIR) / "examples";

// The line after `keyword` replaced by `value`.
std::string Replace_After(std::string deck, const std::string& keyword, const std::string& value) {
  const std::size_t at = deck.find("\n" + keyword + "\n");
  EXPECT_NE(at, std::string::npos) << keyword;
  const std::size_t from = at + keyword.size() + 2;
  deck.replace(from, deck.find('\n', from) - from, value);
  return deck;
}

constexpr const char* kLostDigits = "cannot be solved\nto the digits the report prints";
constexpr const char* kLimitError = "**** Runtime Error No. 9 ****";

// The shipped steel pipe in soft clay under 2000 kips: every pass from the
// first runs away (1E+12 in and more by iteration 11), and the rounding of its
// rows loses the digits of those passes from iteration 8 on. Before iteration
// 11 such a pass goes on; at 11 its head lies ten orders of magnitude past
// the limit, far more than the correction it needs.
class OverloadedSteelPipe : public ::testing::TestWithParam<int> {};

TEST_P(OverloadedSteelPipe, EndsWithRuntimeError9AtIteration11) {
  std::string deck = Read_Text(kExamples / "steel_pipe_soft_clay_us.inp");
  deck = Replace_After(deck, "NumberPileIncrements", std::to_string(GetParam()));
  deck = Replace_After(deck, "LOADING\n1", "1 1 2000000 0 0 1 1");
  HostFolder folder("tavro-overloaded");
  const DeckRun run = folder.Run("pipe", deck);
  EXPECT_NE(run.report.find(kLimitError), std::string::npos) << run.report;
  EXPECT_NE(run.report.find("overloading the pile or bad input data"), std::string::npos);
  EXPECT_EQ(run.report.find(kLostDigits), std::string::npos);
  const std::string msg = Read_Text(folder.Path() / "pipe.msg");
  EXPECT_NE(msg.find("Iteration 11,"), std::string::npos);
  EXPECT_EQ(msg.find("Iteration 12,"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Grids, OverloadedSteelPipe, ::testing::Values(100, 300, 500),
                         [](const auto& info) { return std::to_string(info.param) + "Increments"; });

// Gross overloads and piles that almost nothing holds: every pass runs away
// by orders past the 100 in limit, and the pass the case ends on has lost
// its digits (a correction as large as its answer, or a pivot of 0). Each
// ends with Runtime Error 9, not with the lost digits.
const std::string kOptions =
    "OPTIONS\nUnits USCS\nLoading STATIC\nNumberPileIncrements\n%N\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100\nConvergenceTolerance\n1e-05\nPrintSummaryOnly NO\n1\nEND OPTIONS\n";

std::string Overload_Deck(const std::string& increments, const std::string& body,
                          bool modifiers = false) {
  std::string options = kOptions;
  options.replace(options.find("%N"), 2, increments);
  if (modifiers) options.replace(options.find("Loading"), 0, "UsePYModifiers YES\n");
  return "TAVROK11\nTITLE\noverloaded\n\n\n\n\n" + options + body;
}

struct OverloadRow {
  const char* name;
  std::string deck;
};

// An example at `increments` under its head shear times `factor`.
std::string Overloaded_Example(const char* example, const std::string& increments,
                               const std::string& shear) {
  std::string deck = Read_Text(kExamples / example);
  deck = Replace_After(deck, "NumberPileIncrements", increments);
  return Replace_After(deck, "LOADING\n1", "1 1 " + shear + " 0 0 1 1");
}

// A short type-12 pile at 1.37E+8 lb: a pivot of 0 at its first passes.
std::string Short_Hinged_Pile_Overload() {
  return Overload_Deck("500",
                       "SECTIONS\n1\n1\n12\n75\n0\n0\n2\n4500000\n1019270.711\n1019270.711\n"
                       "24\n24\n452.3893421\n452.3893421\n16286.01632\n16286.01632\n"
                       "SOIL LAYERS\n1\n1 0 85\n43.35406617 633.1157813 0.02\n"
                       "43.35406617 1053.051592 0.02\nLOADING\n1\n1 1 137081251.9 0 0 2 1\nEND\n");
}

TEST(GrossOverload, EndsWithRuntimeError9WhereTheDigitsOfItsLastPassAreLost) {
  using Row = OverloadRow;
  std::string shaft = Read_Text(kExamples / "drilled_shaft_soft_clay_us.inp");
  shaft = Replace_After(shaft, "LOADING\n1", "1 1 2000000000.0 0 0 1 1");  // 1E+5 times its load
  const Row rows[] = {
      {"drilled shaft at 1E+5 times its load", shaft},
      {"short type-12 pile at 1.37E+8 lb, a pivot of 0",
       Short_Hinged_Pile_Overload()},
      {"p-multiplier of 1E-30, lost at the first pass",
       Overload_Deck("100",
                     "SECTIONS\n1\n1\n11\n60.0\n2\n3600000.0\n24.0\n24.0\n452.3893421169302\n"
                     "452.3893421169302\n16286.0163\n16286.0163\nSOIL LAYERS\n1\n16 0 70.0\n"
                     "60.0 200.0\n60.0 200.0\nGROUPEFF\n2\n1 0 1e-30 1.0\n2 70.0 1e-30 1.0\n"
                     "LOADING\n1\n1 1 10000.0 0 0 0 1\nEND\n",
                     true)},
      {"1 ft pile on a subgrade of 1E-16 pci",
       Overload_Deck("500",
                     "SECTIONS\n1\n1\n11\n1\n2\n4000000.0\n24\n24\n452.3893421169302\n"
                     "452.3893421169302\n16286.016316209487\n16286.016316209487\n"
                     "SOIL LAYERS\n1\n16 0 11\n60 1e-16\n60 1e-16\n"
                     "LOADING\n1\n1 1 1000 0 0 1 1\nEND\n")},
  };
  for (const Row& r : rows) {
    HostFolder folder("tavro-gross-overload");
    const DeckRun run = folder.Run("pile", r.deck);
    EXPECT_NE(run.report.find(kLimitError), std::string::npos) << r.name << "\n" << run.report;
    EXPECT_EQ(run.report.find(kLostDigits), std::string::npos) << r.name;
    // The head it names lies past the limit.
    const std::size_t at = run.report.find("computed deflection of the pile head is");
    ASSERT_NE(at, std::string::npos) << r.name;
    const double y = std::strtod(run.report.c_str() + at + 40, nullptr);
    EXPECT_GE(std::fabs(y), 100.0) << r.name;
  }
}

// A figure of an iteration line or a block, its exponent lettered or not
// ("6.5032+293").
double Figure(const std::string& text) {
  char* end = nullptr;
  const double mantissa = std::strtod(text.c_str(), &end);
  if (*end == '+' || *end == '-') return mantissa * std::pow(10.0, std::atoi(end));
  return mantissa;
}

struct IterationFigures {
  int node = 0;
  double y = 0, dymax = 0, delta = 0;
};

std::vector<IterationFigures> Iteration_Lines(const std::string& msg) {
  static const std::regex kLine(
      R"(Iteration \d+,\s+Y\(top\) =\s*(\S+), dYmax =\s*(\S+) at node (\d+), Delta dYmax =\s*(\S+))");
  std::vector<IterationFigures> out;
  for (auto it = std::sregex_iterator(msg.begin(), msg.end(), kLine); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    out.push_back({std::stoi(m[3]), Figure(m[1]), Figure(m[2]), Figure(m[4])});
  }
  return out;
}

// Runaway passes whose rows lose their digits: the head named by the block of
// Runtime Error 9 is the one the last iteration line shows (the measured
// answer's where that decided the end: the shaft's line showed -1.8104E+35 in
// under a block of -3.6709E+36 in); a pass whose band gave no answer leaves
// the deflections as they were, so its line shows the change the iteration
// compares, that of the pass before (APassWithoutAnAnswer below); the first
// pass of the p-multiplier
// pile named node 0. Every line's change of the change is formed against the
// line before, and names a node of the pile.
TEST(GrossOverload, LastIterationLineShowsTheHeadOfTheBlock) {
  const OverloadRow rows[] = {
      {"drilled shaft at 1E+5 times its load",
       Overloaded_Example("drilled_shaft_soft_clay_us.inp", "100", "2000000000.0")},
      {"drilled shaft at 1E+9 times its load",
       Overloaded_Example("drilled_shaft_soft_clay_us.inp", "100", "2e13")},
      {"drilled shaft at 1E+8 times its load, 500 increments",
       Overloaded_Example("drilled_shaft_soft_clay_us.inp", "500", "2e12")},
      {"steel pipe at 1E+8 times its load, 500 increments",
       Overloaded_Example("steel_pipe_soft_clay_us.inp", "500", "2e12")},
      {"elastic pile at 1E+9 times its load",
       Overloaded_Example("elastic_pile_soft_clay_si.inp", "100", "9e10")},
      {"p-multiplier of 1E-30, lost at the first pass",
       Overload_Deck("100",
                     "SECTIONS\n1\n1\n11\n60.0\n2\n3600000.0\n24.0\n24.0\n452.3893421169302\n"
                     "452.3893421169302\n16286.0163\n16286.0163\nSOIL LAYERS\n1\n16 0 70.0\n"
                     "60.0 200.0\n60.0 200.0\nGROUPEFF\n2\n1 0 1e-30 1.0\n2 70.0 1e-30 1.0\n"
                     "LOADING\n1\n1 1 10000.0 0 0 0 1\nEND\n",
                     true)},
  };
  for (const OverloadRow& r : rows) {
    HostFolder folder("tavro-last-line");
    const DeckRun run = folder.Run("pile", r.deck);
    ASSERT_NE(run.report.find(kLimitError), std::string::npos) << r.name;
    const std::size_t at = run.report.find("computed deflection of the pile head is");
    ASSERT_NE(at, std::string::npos) << r.name;
    const double block = Figure(run.report.substr(at + 40, 20));
    const std::vector<IterationFigures> lines = Iteration_Lines(Read_Text(folder.Path() / "pile.msg"));
    ASSERT_FALSE(lines.empty()) << r.name;
    EXPECT_NEAR(lines.back().y, block, 1e-4 * std::fabs(block)) << r.name;
    double before = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const IterationFigures& l = lines[k];
      EXPECT_GE(l.node, 2) << r.name << ", iteration " << k + 1;
      EXPECT_NEAR(l.delta, std::fabs(l.dymax - before), 2e-4 * std::max(l.dymax, before))
          << r.name << ", iteration " << k + 1;
      before = l.dymax;
    }
  }
}

// A pass whose band gives no answer leaves the deflections where the pass
// before left them, and the iteration goes on comparing that pass's change
// (a change of 0 would read as a pass within the tolerance). Its line shows
// that change, with no change of the change: the line showed a change of 0
// while the iteration compared 6.2089E+29 in (the short pile, iterations 10
// and 11) or 3.0279E+30 in (the shaft, seven passes).
TEST(GrossOverload, APassWithoutAnAnswerShowsTheChangeTheIterationCompares) {
  const OverloadRow rows[] = {
      {"drilled shaft at 1E+9 times its load",
       Overloaded_Example("drilled_shaft_soft_clay_us.inp", "100", "2e13")},
  };
  for (const OverloadRow& r : rows) {
    HostFolder folder("tavro-no-answer-line");
    const DeckRun run = folder.Run("pile", r.deck);
    EXPECT_NE(run.report.find(kLimitError), std::string::npos) << r.name;
    const std::vector<IterationFigures> lines =
        Iteration_Lines(Read_Text(folder.Path() / "pile.msg"));
    int without_answer = 0;
    for (std::size_t k = 1; k < lines.size(); ++k) {
      const IterationFigures& l = lines[k];
      const IterationFigures& before = lines[k - 1];
      if (l.y != before.y) continue;  // the head of a runaway moves by orders each pass
      ++without_answer;
      EXPECT_EQ(l.dymax, before.dymax) << r.name << ", iteration " << k + 1;
      EXPECT_GT(l.dymax, 0.0) << r.name << ", iteration " << k + 1;
      EXPECT_EQ(l.delta, 0.0) << r.name << ", iteration " << k + 1;
      EXPECT_EQ(l.node, before.node) << r.name << ", iteration " << k + 1;
    }
    EXPECT_GE(without_answer, 1) << r.name;
  }
}

// A 2.8 ft, 36 in elastic pile on a subgrade of 0.067 pci at 300 increments:
// linear, so every pass is the same; the first one that may be accepted
// (iteration 6) is refined to its equations' head of 124.15 in
// against a limit of 100 in. Under a shear the head is the loads' (Runtime
// Error 9); prescribed past the limit it is the user's value, and both a
// type-4 head (the rotation about it held only by springs below the rounding
// of the bending terms, refined in twice double precision) and a type-5 head
// solve.
const std::string kShortPile =
    "TAVROK11\nTITLE\nshort pile on a weak subgrade\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nLoading STATIC\nNumberPileIncrements\n300\nIterationsLimit\n1000\n"
    "MaxDeflectionLimit\n100\nConvergenceTolerance\n1e-05\nPrintSummaryOnly NO\n1\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n12\n2.770833333\n0\n0\n2\n4000000\n1e+13\n1e+13\n36\n36\n1017.87602\n"
    "1017.87602\n82447.9576\n82447.9576\n"
    "SOIL LAYERS\n1\n16 0 7.770833333\n60 0.0672910743\n60 0.0672910743\n"
    "LOADING\n1\n";

TEST(ShortPilePastTheLimit, OnlyAHeadTheLoadsProduceEndsWithRuntimeError9) {
  struct Row {
    const char* load;
    bool limit_error, lost_digits;
  } const rows[] = {
      {"1 2 10000 0 0 1 1", true, false},  // shear, fixed head
      {"1 4 150 0 0 1 1", false, false},   // prescribed deflection and moment
      {"1 5 150 0 0 1 1", false, false},   // prescribed deflection and slope
  };
  for (const Row& r : rows) {
    HostFolder folder("tavro-short-past-limit");
    const DeckRun run = folder.Run("pile", kShortPile + r.load + "\nEND\n");
    EXPECT_EQ(run.report.find(kLimitError) != std::string::npos, r.limit_error) << r.load;
    EXPECT_EQ(run.report.find(kLostDigits) != std::string::npos, r.lost_digits) << r.load;
    EXPECT_EQ(run.exit_code == 0, !r.limit_error && !r.lost_digits) << r.load;
  }
}

// A 12.5 ft, 24 in type-12 pile in soft clay at 500 increments and 1E-8 in
// that stays elastic: its passes cycle by some 5E-7 in, one now and then
// dipping under the tolerance by chance (1.382297152 in, 49 tolerances from
// its equations' 1.3822976436 in). The attempt for elastic passes does not
// take such a pass: the case ends as the first attempts left it, or with an
// answer within a few tolerances.
TEST(ElasticPassesAttempt, RefusesAPassDippingUnderTheToleranceInAWideCycle) {
  const std::string deck =
      "TAVROK11\nTITLE\nshort elastic-plastic pile, a wide cycle\n\n\n\n\n"
      "OPTIONS\nUnits USCS\nLoading STATIC\nNumberPileIncrements\n500\nIterationsLimit\n1000\n"
      "MaxDeflectionLimit\n100\nConvergenceTolerance\n1e-08\nPrintSummaryOnly NO\n1\n"
      "END OPTIONS\n"
      "SECTIONS\n1\n1\n12\n12.5\n0\n0\n2\n4000000\n976025.2287\n976025.2287\n24\n24\n"
      "452.3893421\n452.3893421\n16286.01632\n16286.01632\n"
      "SOIL LAYERS\n1\n1 0 60\n52.12636976 818.2270184 0.01\n52.12636976 1452.321472 0.01\n"
      "LOADING\n1\n1 1 19891.62347 0 0 1 1\nEND\n";
  HostFolder folder("tavro-elastic-dip");
  const DeckRun run = folder.Run("pile", deck);
  const std::size_t at = run.report.find("Pile-head deflection ");
  if (at == std::string::npos || run.exit_code != 0) {
    EXPECT_NE(run.report.find("Runtime Error No. 10"), std::string::npos) << run.report;
  } else {
    const double y = std::strtod(run.report.c_str() + run.report.find('=', at) + 1, nullptr);
    EXPECT_NEAR(y, 1.3822976436, 5e-8);
  }
}

}  // namespace
