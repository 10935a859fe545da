// Piles whose solve rounds by about the convergence tolerance: short stiff
// trials and long slow series at 1E-6 to 1E-9 in. Their changes from pass to
// pass must be those of the equations, not the rounding, so each ends as the
// same iteration with every pass measured and taken refined does: the
// trials that iteration solves converge to their equations' solutions
// (solved independently), the one it cannot solve ends at the iterations limit, and
// every length series records the trials it records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "host_deck.h"

namespace {

const char* const kOptions =
    "OPTIONS\nUnits USCS\nLoading %s\nNumberPileIncrements\n%d\nIterationsLimit\n1000\n"
    "MaxDeflectionLimit\n100\nConvergenceTolerance\n%s\nPrintSummaryOnly NO\n1\nEND OPTIONS\n";

std::string Deck(const char* loading, int increments, const char* tolerance, const char* rest) {
  char options[512];
  std::snprintf(options, sizeof options, kOptions, loading, increments, tolerance);
  return std::string("TAVROK11\nTITLE\npile whose solve rounds by about the tolerance\n\n\n\n\n") +
         options + rest;
}

// Soft-clay trials of a 24 in pipe and of a 24 in type-12 pile with a weak
// zone under its head (free head, a fixed head at a prescribed deflection, a
// rotational restraint), a 72 in type-12 shaft in sand, and a 30 in type-12
// pile in soft clay with its deflection against pile length.
const std::string kTrial12FtAt1e6 =
    Deck("STATIC", 100, "0.000001",
         "SECTIONS\n1\n1\n4\n12\n0\n24\n0.5\n50000\n29000000\n"
         "Do not Compute ElastoPlastic Moment Curvature\nSOIL LAYERS\n1\n1 0 70\n50 400 0.02\n"
         "50 1000 0.02\nLOADING\n1\n1 1 19068.2 0 0 1 1\nEND\n");

const std::string kTrial9FtAt1e7 =
    Deck("STATIC", 400, "0.0000001",
         "SECTIONS\n2\n1\n12\n8\n0\n0\n2\n3.6e6\n3e6\n3e6\n24\n24\n452.389342\n452.389342\n"
         "16286.0163\n16286.0163\n2\n12\n1\n0\n0\n2\n3.6e6\n0.9e6\n0.9e6\n24\n24\n452.389342\n"
         "452.389342\n16286.0163\n16286.0163\nSOIL LAYERS\n2\n1 0 15\n45 250 0.02\n"
         "45 400 0.02\n1 15 70\n55 800 0.005\n55 1500 0.005\nLOADING\n1\n"
         "1 4 2.21253 177305 0 1 1\nEND\n");

const std::string kTrial12FtAt1e8 =
    Deck("CYCLIC\n100", 400, "0.00000001",
         "SECTIONS\n3\n1\n12\n8\n0\n0\n2\n3.6e6\n3e6\n3e6\n24\n24\n452.389342\n452.389342\n"
         "16286.0163\n16286.0163\n2\n12\n2\n0\n0\n2\n3.6e6\n0.9e6\n0.9e6\n24\n24\n452.389342\n"
         "452.389342\n16286.0163\n16286.0163\n3\n12\n2\n0\n0\n2\n3.6e6\n3e6\n3e6\n24\n24\n"
         "452.389342\n452.389342\n16286.0163\n16286.0163\nSOIL LAYERS\n1\n1 0 70\n"
         "50 400 0.02\n50 1000 0.02\nLOADING\n1\n1 3 17511.4 2.15946e+10 0 1 1\nEND\n");

const std::string kTrial26FtAt1e9 =
    Deck("STATIC", 300, "0.000000001",
         "SECTIONS\n1\n1\n12\n26\n0\n0\n2\n3600000\n17565410.75\n17565410.75\n72\n72\n"
         "4071.504079\n4071.504079\n1319167.322\n1319167.322\nSOIL LAYERS\n1\n6 0 50\n"
         "55.241484 32.75595195 0\n55.241484 32.75595195 0\nLOADING\n1\n"
         "1 1 112171.9832 0 0 1 1\nEND\n");

const std::string kSeriesAt1e6 =
    Deck("STATIC", 100, "0.000001",
         "SECTIONS\n1\n1\n4\n60\n0\n24\n0.5\n50000\n29000000\n"
         "Do not Compute ElastoPlastic Moment Curvature\nSOIL LAYERS\n1\n1 0 70\n50 400 0.02\n"
         "50 1000 0.02\nLOADING\n1\n1 1 19068.2 0 0 0 1\nEND\n");

const std::string kSeriesAt1e7 =
    Deck("STATIC", 400, "0.0000001",
         "SECTIONS\n3\n1\n12\n8\n0\n0\n2\n3.6e6\n3e6\n3e6\n24\n24\n452.389342\n452.389342\n"
         "16286.0163\n16286.0163\n2\n12\n2\n0\n0\n2\n3.6e6\n0.9e6\n0.9e6\n24\n24\n452.389342\n"
         "452.389342\n16286.0163\n16286.0163\n3\n12\n50\n0\n0\n2\n3.6e6\n3e6\n3e6\n24\n24\n"
         "452.389342\n452.389342\n16286.0163\n16286.0163\nSOIL LAYERS\n2\n1 0 15\n"
         "45 250 0.02\n45 400 0.02\n1 15 70\n55 800 0.005\n55 1500 0.005\nLOADING\n1\n"
         "1 4 2.21253 177305 0 0 1\nEND\n");

const std::string kHingedSeriesAt1e7 =
    Deck("STATIC", 500, "0.0000001",
         "SECTIONS\n1\n1\n12\n75\n0\n0\n2\n3600000\n1142749.107\n1142749.107\n30\n30\n"
         "706.8583471\n706.8583471\n39760.78202\n39760.78202\nSOIL LAYERS\n1\n1 0 85\n"
         "56.83241585 435.2150074 0.02\n56.83241585 521.5602432 0.02\nLOADING\n1\n"
         "1 1 26823.45564 0 0 2 1\nEND\n");

const std::string kSeriesAt1e8 =
    Deck("CYCLIC\n100", 400, "0.00000001",
         "SECTIONS\n3\n1\n12\n8\n0\n0\n2\n3.6e6\n3e6\n3e6\n24\n24\n452.389342\n452.389342\n"
         "16286.0163\n16286.0163\n2\n12\n2\n0\n0\n2\n3.6e6\n0.9e6\n0.9e6\n24\n24\n452.389342\n"
         "452.389342\n16286.0163\n16286.0163\n3\n12\n50\n0\n0\n2\n3.6e6\n3e6\n3e6\n24\n24\n"
         "452.389342\n452.389342\n16286.0163\n16286.0163\nSOIL LAYERS\n1\n1 0 70\n"
         "50 400 0.02\n50 1000 0.02\nLOADING\n1\n1 3 17511.4 2.15946e+10 0 0 1\nEND\n");

const std::string kSeriesAt1e9 =
    Deck("STATIC", 300, "0.000000001",
         "SECTIONS\n1\n1\n12\n40\n0\n0\n2\n3600000\n17565410.75\n17565410.75\n72\n72\n"
         "4071.504079\n4071.504079\n1319167.322\n1319167.322\nSOIL LAYERS\n1\n6 0 50\n"
         "55.241484 32.75595195 0\n55.241484 32.75595195 0\nLOADING\n1\n"
         "1 1 112171.9832 0 0 2 1\nEND\n");

// A 24 in elastic pile of 6 ft in two clay layers, its head pushed 1.41 in
// under a moment: its change shrinks slowly, by its rounding too.
const std::string kTrial6FtAt1e5 =
    Deck("STATIC", 200, "0.00001",
         "SECTIONS\n1\n1\n11\n6\n2\n3600000\n24\n24\n452.389342\n452.389342\n16286.0163\n"
         "16286.0163\nSOIL LAYERS\n2\n1 0 15\n45 250 0.02\n45 400 0.02\n1 15 70\n"
         "55 800 0.005\n55 1500 0.005\nLOADING\n1\n1 4 1.40909 576379 0 1 1\nEND\n");

// The head values of the first plot record of the nodes (deflection, shear).
struct Head {
  double y = std::nan(""), v = std::nan("");
};
Head Head_Of(const std::vector<std::string>& plot) {
  const auto rows = tavro::e2e::Record_Numbers(plot, "Line 10(  1)");
  Head h;
  if (!rows.empty() && rows[0].size() > 4) h.y = rows[0][1], h.v = rows[0][4];
  return h;
}

int Series_Rows(const std::vector<std::string>& plot) {
  int rows = 0;
  for (const std::string& l : plot) rows += l.find("Line 12:") != std::string::npos;
  return rows;
}

struct TrialCase {
  const char* name;
  const std::string* deck;
  double y, v, within;  // the equations' head deflection or shear (NaN: not held), and how near
  int iterations;       // it converges within so many
};
void PrintTo(const TrialCase& c, std::ostream* os) {
  *os << c.name;
}

class ChangesOfTheEquations : public testing::TestWithParam<TrialCase> {};

// Each converges: its passes taken corrected once their rounding shows, the
// changes shrink to the tolerance as the equations' do (the rounding kept
// them at 1.6E-7 to 4.7E-7 in at 1E-7 in, at 2.9E-8 in at 1E-8 in and at
// 1.3E-8 in at 1E-9 in, and the 6 ft trial's at 2.35E-4 in at 1E-5 in, to
// the iterations limit).
TEST_P(ChangesOfTheEquations, TheTrialConvergesToItsEquationsSolution) {
  const TrialCase& c = GetParam();
  tavro::e2e::HostFolder folder("tavro-rounding");
  const tavro::e2e::DeckRun run = folder.Run("pile", *c.deck);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.report.find("Runtime Error"), std::string::npos);
  // At its first attempt, as with every pass refined.
  const std::string msg = tavro::e2e::Read_Text(folder.Path() / "pile.msg");
  EXPECT_EQ(msg.find("solved once more"), std::string::npos);
  EXPECT_EQ(msg.find("Iteration " + std::to_string(c.iterations + 1) + ","), std::string::npos);
  const Head h = Head_Of(run.plot);
  if (!std::isnan(c.y)) {
    EXPECT_NEAR(h.y, c.y, c.within);
  }
  if (!std::isnan(c.v)) {
    EXPECT_NEAR(h.v, c.v, c.within);
  }
}

const double kNone = std::nan("");
INSTANTIATE_TEST_SUITE_P(
    Trials, ChangesOfTheEquations,
    testing::Values(TrialCase{"type4_9ft_at_1e7", &kTrial9FtAt1e7, kNone, 1985.939863, 2e-3, 40},
                    TrialCase{"type3_12ft_at_1e8", &kTrial12FtAt1e8, 0.3578766834, kNone, 5e-8, 50},
                    TrialCase{"sand_26ft_at_1e9", &kTrial26FtAt1e9, 0.50168362, kNone, 1e-8, 40},
                    // Every pass refined: iteration 648, -13313.055 lb.
                    TrialCase{"slow_6ft_at_1e5", &kTrial6FtAt1e5, kNone, -13313.055, 0.01, 660}),
    [](const testing::TestParamInfo<TrialCase>& i) { return std::string(i.param.name); });

// A trial that the iteration with every pass refined cannot solve either:
// its change shrinks by 1.1 % a pass and is still 4.9E-6 in at iteration
// 1,000. It ends at Runtime Error 10, not at the false convergence of
// 80.086168 in (1E-3 in from its fixed point 80.08718 in) that a pass whose
// rounding took its change under 1E-6 in gave. Its attempts took every pass
// corrected from their probe at iteration 531, whose rounding is 0.035 of
// its change: solved again with every pass refined (which ends at the limit
// too) it would only repeat them, and it is not.
TEST(ChangesOfTheEquationsLimit, ATrialTheRefinedIterationCannotSolveEndsAtTheLimit) {
  tavro::e2e::HostFolder folder("tavro-rounding");
  const tavro::e2e::DeckRun run = folder.Run("pile", kTrial12FtAt1e6);
  EXPECT_EQ(run.exit_code, 1);  // a load case without a solution
  EXPECT_NE(run.report.find("failed to converge within 1000 iterations"), std::string::npos);
  EXPECT_NE(run.report.find("Runtime Error No. 10"), std::string::npos);
  const std::string msg = tavro::e2e::Read_Text(folder.Path() / "pile.msg");
  EXPECT_NE(msg.find("The iterations limit was reached: the case took every pass corrected from "
                     "iteration 531 and is not solved again, every pass refined."),
            std::string::npos);
  EXPECT_EQ(msg.find("solved once more from its start, every pass refined"), std::string::npos);
}

// The same 12 ft trial in the series of a 60 ft pipe: the message file names
// the trial whose corrected passes stand for the refined attempt, and the
// series keeps the 16 rows it records with every pass refined.
TEST(ChangesOfTheEquationsLimit, ATrialTakenCorrectedFromItsProbeIsNotSolvedAgain) {
  tavro::e2e::HostFolder folder("tavro-rounding");
  const tavro::e2e::DeckRun run = folder.Run("pile", kSeriesAt1e6);
  EXPECT_EQ(Series_Rows(run.plot), 16);
  const std::string msg = tavro::e2e::Read_Text(folder.Path() / "pile.msg");
  EXPECT_NE(msg.find("The iterations limit was reached: load case number 1, trial length 17, took "
                     "every pass corrected from iteration 531 and is not solved again, every "
                     "pass refined."),
            std::string::npos);
  EXPECT_EQ(msg.find("every pass refined."), msg.rfind("every pass refined."));
}

struct SeriesCase {
  const char* name;
  const std::string* deck;
  int rows;
};
void PrintTo(const SeriesCase& c, std::ostream* os) {
  *os << c.name;
}

class SeriesOfTheEquations : public testing::TestWithParam<SeriesCase> {};

// The length series records every trial the refined iteration records: the
// trials above, which ended them short, now converge (the hinged series lost
// its trials below 41.25 ft to kept answers of 0.12 to 0.58 tolerances
// between corrected ones), and the 12 ft trial at 1E-6 in ends its series.
TEST_P(SeriesOfTheEquations, TheSeriesRecordsTheTrialsOfItsEquations) {
  const SeriesCase& c = GetParam();
  tavro::e2e::HostFolder folder("tavro-rounding");
  const tavro::e2e::DeckRun run = folder.Run("pile", *c.deck);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(Series_Rows(run.plot), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Series, SeriesOfTheEquations,
                         testing::Values(SeriesCase{"pipe_at_1e6", &kSeriesAt1e6, 16},
                                         SeriesCase{"type4_at_1e7", &kSeriesAt1e7, 19},
                                         SeriesCase{"hinged_at_1e7", &kHingedSeriesAt1e7, 17},
                                         SeriesCase{"type3_at_1e8", &kSeriesAt1e8, 18},
                                         SeriesCase{"sand_at_1e9", &kSeriesAt1e9, 13}),
                         [](const testing::TestParamInfo<SeriesCase>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace

namespace {

// A 50 ft, 72 in shaft in soft clay at 400 increments and 1E-9 in, its head
// deflection against pile length: from 15 ft down its solve rounds by 3E-5
// to 3E-4 in, 17 to 6 times the smallest change its passes reach, so the
// changes wander at 1E-5 in, never near the tolerance. Each such trial's
// smallest change stands for 25 passes, the rounding then measured decides
// the changes, and the trial takes every later pass refined from that pass
// on, converging at its first attempt; the series records the 17 trials of
// every pass refined. The 7 ft cycle of its soft clay at 1E-6 in rounds by
// 1E-9 in: its own, and it is left to the cycle's second attempt.
const std::string kSeriesRoundingDecides =
    Deck("STATIC", 400, "1e-09",
         "SECTIONS\n1\n1\n12\n50\n0\n0\n2\n4500000\n19288735.71\n19288735.71\n72\n72\n"
         "4071.504079\n4071.504079\n1319167.322\n1319167.322\nSOIL LAYERS\n1\n1 0 60\n"
         "51.14144368 890.3278005 0.01\n51.14144368 1633.22426 0.01\nLOADING\n1\n"
         "1 1 71065.90196 0 0 2 1\nEND\n");

TEST(RoundingThatDecidesTheChanges, TheTrialsTakeEveryPassRefinedFromTheirStall) {
  tavro::e2e::HostFolder folder("tavro-rounding");
  const tavro::e2e::DeckRun run = folder.Run("pile", kSeriesRoundingDecides);
  EXPECT_EQ(Series_Rows(run.plot), 17);
  const std::string msg = tavro::e2e::Read_Text(folder.Path() / "pile.msg");
  EXPECT_EQ(msg.find("every pass refined"), std::string::npos);
  for (const char* trial :
       {"trial length 15, from iteration 68:", "trial length 16, from iteration 57:",
        "trial length 17, from iteration 85:"}) {
    EXPECT_NE(msg.find(std::string("The rounding of the solve decides the changes of load case "
                                   "number 1, ") +
                       trial + " every later pass is refined."),
              std::string::npos)
        << trial;
  }
  EXPECT_EQ(msg.find("trial length 7, from"), std::string::npos);
}

// A 60 ft, 24 in elastic pile in soft clay at 500 increments under 20 kips
// with a tip shear: its change stands at 2.7665E-4 in, a cycle of its
// equations, while its solve rounds by 1E-10 to 3E-9 in, far below the
// tolerance of 1E-5 in. It reaches its limit in both attempts of its soft
// clay and once more with every pass refined, which is not followed by the
// soft clay's attempt in that mode (the rounding decides none of its
// changes), and ends at Runtime Error 10 as the reference iteration does.
TEST(RoundingThatDecidesTheChanges, ACaseWhoseRoundingDecidesNothingIsRefinedOnceAlone) {
  tavro::e2e::HostFolder folder("tavro-rounding");
  const tavro::e2e::DeckRun run = folder.Run(
      "pile",
      "TAVROK11\nTITLE\nsoft clay cycle at the limit\n\n\n\n\nOPTIONS\nUnits USCS\nLoading STATIC\n"
      "NumberPileIncrements\n500\nIterationsLimit\n1000\nMaxDeflectionLimit\n100\n"
      "ConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n1\nUseTipShear YES\nEND OPTIONS\n"
      "SECTIONS\n1\n1\n11\n60\n2\n3600000\n24\n24\n452.389342\n452.389342\n16286.0163\n"
      "16286.0163\nSOIL LAYERS\n1\n1 0 70\n50 400 0.05\n50 1000 0.05\nLOADING\n1\n"
      "1 1 20000 0 0 1 1\nTIP SHEAR\n1\n1 0 500\nEND\n");
  EXPECT_NE(run.report.find("Runtime Error No. 10"), std::string::npos);
  const std::string msg = tavro::e2e::Read_Text(folder.Path() / "pile.msg");
  auto count = [&msg](const std::string& line) {
    int n = 0;
    for (std::size_t at = msg.find(line); at != std::string::npos; at = msg.find(line, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("soft clay near its small-deflection limit"), 1);
  EXPECT_EQ(count("every pass refined"), 1);
  EXPECT_EQ(count("The rounding of the solve decides"), 0);
}

}  // namespace
