// A head moment on a pile of almost no bending stiffness under thrust: the
// head rows' terms cancel by some 20 orders to the loads (the node above the
// head bends with a moment of 3.8E+30 in-lb against the head's 1E+5 in-lb),
// so the rounding of their coefficients to doubles would decide the answer:
// those rows give -6.47 in. The rows formed from the deck's values in twice
// double precision have their own solution, which the engine must print: the
// head deflections below are the exact rows' (solved in 60 digits from the
// deck's doubles), and the head shear is the given one, though it is the
// difference of two moments of the node above the head 20 orders larger.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>

#include "host_deck.h"

namespace {

using tavro::e2e::DeckRun;
using tavro::e2e::HostFolder;
using tavro::e2e::Report_Figure;

// An elastic 24 in pile of `feet` at `increments`, E and I as given, in a
// subgrade of `pci` (or soft clay for "clay"), under one load line.
std::string Deck(int increments, const std::string& feet, const std::string& e,
                 const std::string& i, const std::string& pci, const std::string& load) {
  const double bottom = std::strtod(feet.c_str(), nullptr) * 1.1 + 10;
  const std::string soil = pci == "clay" ? "SOIL LAYERS\n1\n1 0 " + std::to_string(bottom) +
                                               "\n50 400 0.02\n50 1000 0.02\n"
                                         : "SOIL LAYERS\n1\n16 0 " + std::to_string(bottom) +
                                               "\n60 " + pci + "\n60 " + pci + "\nGROUPEFF\n0\n";
  return "TAVROK11\nTITLE\nhead moment\n\n\n\n\nOPTIONS\nUnits USCS\nLoading STATIC\n"
         "NumberPileIncrements\n" +
         std::to_string(increments) +
         "\nIterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1e-05\n"
         "PrintSummaryOnly NO\n1\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" +
         feet + "\n2\n" + e + "\n24\n24\n452.389342\n452.389342\n" + i + "\n" + i + "\n" + soil +
         "LOADING\n1\n" + load + "\nEND\n";
}

constexpr const char* kImbalance = "imbalances may be too large";
constexpr const char* kLostDigits = "cannot be solved\nto the digits the report prints";

struct HeadMomentCase {
  const char* name;
  std::string deck;
  double head;     // the head deflection of the exact rows (in)
  double printed;  // the rounding of the printed head deflection (in)
  double shear;    // the largest shear, that of the head (lb); NaN: not held
};

void PrintTo(const HeadMomentCase& c, std::ostream* os) {
  *os << c.name;
}

class HeadMomentWithoutStiffness : public ::testing::TestWithParam<HeadMomentCase> {};

TEST_P(HeadMomentWithoutStiffness, EndsAsTheDecksRowsSolve) {
  const HeadMomentCase& c = GetParam();
  HostFolder folder("tavro-head-moment");
  const DeckRun run = folder.Run("moment", c.deck);
  EXPECT_EQ(run.report.find(kLostDigits), std::string::npos) << run.report;
  EXPECT_NEAR(Report_Figure(run.report, "Pile-head deflection"), c.head,
              c.printed + 2e-7 * std::fabs(c.head))
      << run.report;
  if (!std::isnan(c.shear)) {
    EXPECT_NEAR(Report_Figure(run.report, "Maximum shear force"), c.shear,
                1e-7 * std::fabs(c.shear))
        << run.report;
  }
  // The output verification starts from the printed head shear, so the
  // elements balance though the node above the head bends hard.
  EXPECT_EQ(run.report.find(kImbalance), std::string::npos) << run.report;
}

// EI 1.07E-14 lb-in2 (E 1E-3 psi), 1E+7 in at 500 increments, 200 pci:
// 20 kips, 1E+5 in-lb and 1 kip of thrust. EI 6.1E-3 lb-in2 under 1E-3 lb,
// 1E+5 in-lb and 1E+6 lb of thrust. Without the moment the first pile's head
// spring takes the shear (2 V / k b h). EI 0.06 lb-in2 under a head shear
// alone with the slope held, in soft clay: the moment above the head is 2h
// V, of 1.6E+19 in-lb h^2.
INSTANTIATE_TEST_SUITE_P(
    Decks, HeadMomentWithoutStiffness,
    ::testing::Values(
        HeadMomentCase{"Ei1em14HeadMomentThrust1Kip",
                       Deck(500, "833333.3333333334", "0.001", "1.0656711416094006e-11", "200",
                            "1 1 20000.0 100000.0 1000.0 1 1"),
                       4.1677083378419887e-4, 5e-9, 20000},
        HeadMomentCase{"Ei6em3HeadMomentThrust1e6Lb",
                       Deck(100, "597190.283518637", "29000000.0", "2.10529377912791e-10", "1e6",
                            "1 1 0.001 100000.0 1000000.0 1 1"),
                       1.623835053296086e-12, 5e-19, std::nan("")},
        HeadMomentCase{"Ei1em14NoMomentThrust1Kip",
                       Deck(500, "833333.3333333334", "0.001", "1.0656711416094006e-11", "200",
                            "1 1 20000.0 0.0 1000.0 1 1"),
                       4.166666671173611e-4, 5e-9, std::nan("")},
        HeadMomentCase{"TinyEiHeadShearSlopeHeldSoftClay",
                       Deck(500, "833333.3333333334", "3600000.0", "1.652575519604871e-08", "clay",
                            "1 2 1000000.0 0.0 0.0 1 1"),
                       1.19998171, 5e-9, std::nan("")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A type-12 pile whose free head carries no moment, at 5E-8 in: its last
// passes are taken corrected, and the curvature of node 1 of such an answer
// carries the correction's last digits (1.2E-4 in-lb of 1.1E+6). The head's
// row says the head moment is the given one, so node 1 prints it.
TEST(GivenHeadMoment, ATakenAnswerPrintsTheGivenHeadMoment) {
  const std::string deck =
      "TAVROK11\nTITLE\nfree head of a type-12 pile\n\n\n\n\nOPTIONS\nUnits USCS\nLoading STATIC\n"
      "NumberPileIncrements\n500\nIterationsLimit\n1000\nMaxDeflectionLimit\n100\n"
      "ConvergenceTolerance\n5e-08\nPrintSummaryOnly NO\n1\nEND "
      "OPTIONS\nSECTIONS\n1\n1\n12\n60\n0\n"
      "0\n2\n3600000\n4790471.603\n4790471.603\n42\n42\n1385.44236\n1385.44236\n152745.0202\n"
      "152745.0202\nSOIL LAYERS\n1\n1 0 70\n58.98455898 366.7181772 0.005\n"
      "58.98455898 448.9893502 0.005\nLOADING\n1\n1 1 60362.3936 0 0 2 1\nEND\n";
  HostFolder folder("tavro-given-head-moment");
  const DeckRun run = folder.Run("free_head", deck);
  // The head's row of the results table: depth, deflection, moment, shear,
  // slope, total stress.
  const std::size_t row = run.report.find("\n      0.00     3.8273 ");
  ASSERT_NE(row, std::string::npos) << run.report;
  std::istringstream fields(run.report.substr(row, 120));
  std::string depth, deflection, moment, shear, slope, stress;
  fields >> depth >> deflection >> moment >> shear >> slope >> stress;
  EXPECT_EQ(moment, "0.00");
  EXPECT_EQ(stress, "0.00");
}

}  // namespace

namespace {

// Twice double precision has its limit too: a 2,171 ft pile of EI 2.7E-14
// lb-in2 at 100 increments under 1.56E+7 lb of thrust and a head moment of
// 1.33E+5 in-lb bends the nodes above its head by 3E+23 and 1.3E+49 in, so
// the rows of nodes 1 and 2 carry terms of 3.5E+35 whose rounding in twice
// precision (some 1E+4) is a share of the spring terms (1.8E+10) that carry
// the answer. The refinement settles, from any start, 1.7E-6 of the largest
// deflection off the rows (5.4591440E-4 in against 5.459153406E-4): it must
// say that the digits are lost, not print them as its rows' solution.
std::string Past_The_Rounding() {
  return tavro::e2e::Read_Text(std::filesystem::path(TAVRO_SOURCE_DIR) / "tests" / "e2e" /
                               "exact_rows" / "head_moment_past_the_rounding.inp");
}

TEST(HeadMomentPastTheRounding, LosesItsDigitsRatherThanPrintingThemOff) {
  HostFolder folder("tavro-head-moment-rounding");
  const DeckRun run = folder.Run("rounding", Past_The_Rounding());
  EXPECT_NE(run.report.find(kLostDigits), std::string::npos) << run.report;
}

}  // namespace
