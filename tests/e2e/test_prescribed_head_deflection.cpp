// A prescribed head deflection past the deflection limit: load cases of
// types 4 and 5 (with the deflection against pile length), the stiffness
// cases of method 2 and the pushover steps end as they do under a limit far
// above them, in soft clay, which needs many iterations, as on an elastic
// subgrade, which converges at once.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "control/analyses/analysis_input.h"
#include "host_deck.h"

namespace {

using tavro::e2e::Record_Numbers;

// The numbers of the stiffness-matrix records, whose eight fields fill the
// columns up to the label.
std::vector<std::vector<double>> Matrix_Records(const std::vector<std::string>& plot) {
  std::vector<std::vector<double>> out;
  for (const std::string& l : plot) {
    const auto at = l.find("Line 15:");
    if (at == std::string::npos) continue;
    std::istringstream fields(l.substr(0, at));
    std::vector<double> v;
    double x = 0;
    while (fields >> x) v.push_back(x);
    out.push_back(v);
  }
  return out;
}

// 24 in elastic pile, 60 ft, 100 increments; load case 1 pinned (type 4) and
// load case 2 fixed (type 5) at 10 in; stiffness cases to 10 in; pushover
// with both heads to 10 in.
std::string Deck(const std::string& layer, double deflection_limit) {
  tavro::test::PileInput in;
  in.increments = 100;
  in.tolerance = 1e-5;
  in.deflection_limit = deflection_limit;
  in.layer = layer;
  in.loading = "2\n1 4 10 0 0 0 1\n2 5 10 0 0 1 1\n";
  in.options = "ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling NO\n";
  in.sections =
      "FOUNDATION STIFFNESS\n2\n3\n1\n10\n0.01\n"
      "PILE PUSHOVER ANALYSIS  DATA\n2\n1\n3\n10\n2\n0\n0\n";
  return in.Text();
}

struct Soil {
  const char* name;
  const char* layer;
};

TEST(PrescribedHeadDeflection, PastTheLimitEndsAsUnderALimitFarAboveIt) {
  const Soil soils[] = {
      {"soft clay", "1 0 70\n50 400 0.02\n50 1000 0.02\n"},
      {"elastic subgrade", "16 0 110\n50 50\n50 50\n"},
  };
  for (const Soil& soil : soils) {
    SCOPED_TRACE(soil.name);
    const tavro::e2e::HostFolder folder("tavro-prescribed");
    const tavro::e2e::DeckRun past = folder.Run("past", Deck(soil.layer, 5));
    const tavro::e2e::DeckRun within = folder.Run("within", Deck(soil.layer, 100));
    ASSERT_EQ(past.exit_code, 0);
    ASSERT_EQ(within.exit_code, 0);
    EXPECT_EQ(past.report.find("Runtime Error"), std::string::npos);
    // The limit is only echoed in the report; the plot records hold every result.
    EXPECT_EQ(past.plot, within.plot);

    const auto completion = Record_Numbers(past.plot, "Line 9a:");
    ASSERT_EQ(completion.size(), 2u);
    for (const auto& c : completion) EXPECT_EQ(c.at(1), 1) << c.at(0);
    const auto heads = Record_Numbers(past.plot, "Line 13:");  // TopV, TopY, ...
    ASSERT_EQ(heads.size(), 2u);
    for (const auto& h : heads) EXPECT_DOUBLE_EQ(h.at(1), 10);
    const auto trials = Record_Numbers(past.plot, "Line 11a:");
    ASSERT_EQ(trials.size(), 1u);
    EXPECT_GT(trials[0].at(0), 0);                   // the length trials at 10 in are recorded
    const auto kmatrix = Matrix_Records(past.plot);  // V, M, K.., ytop, theta
    ASSERT_EQ(kmatrix.size(), 3u);
    EXPECT_DOUBLE_EQ(kmatrix[2].at(6), 10);
    const auto counts = Record_Numbers(past.plot, "Line 16:");
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0], (std::vector<double>{3, 3, 2}));
    const auto steps = Record_Numbers(past.plot, "Line 17:");  // s, type, Y, M, Mmax, V, ...
    ASSERT_EQ(steps.size(), 6u);

    // Each head at 10 in is one case reached by three roads: the load case,
    // the pushover step and, for the fixed head, the stiffness case.
    const double pinned = heads[0].at(0), fixed = heads[1].at(0);
    EXPECT_DOUBLE_EQ(steps[2].at(2), 10);
    EXPECT_NEAR(steps[2].at(5), pinned, 1e-6 * pinned);
    EXPECT_DOUBLE_EQ(steps[5].at(2), 10);
    EXPECT_NEAR(steps[5].at(5), fixed, 1e-6 * fixed);
    EXPECT_NEAR(kmatrix[2].at(0), fixed, 1e-6 * fixed);
  }
}

}  // namespace

// A 96 in type-12 pile of 1.16 ft in no soil, its head held at 1.6 in under a
// moment and 10 kips of thrust: only the thrust holds its rotation, and the
// only answer bends through 4.3 rad. The case ends without a solution, not
// with the singular system of the pile without its thrust, and the run goes on.
TEST(PrescribedHeadDeflection, APileOnlyItsThrustHoldsEndsOutsideSmallSlopes) {
  const std::string deck =
      "TAVROK11\nTITLE\nno soil, head held in deflection under thrust\n\n\n\n\n"
      "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n1000\n"
      "MaxDeflectionLimit\n100\nConvergenceTolerance\n1e-05\nPrintSummaryOnly NO\n1\n"
      "END OPTIONS\nSECTIONS\n1\n1\n12\n1.159166667\n0\n0\n2\n29000000\n1e+13\n1e+13\n96\n96\n"
      "7238.229474\n7238.229474\n4169220.177\n4169220.177\n"
      "SOIL LAYERS\n1\n16 0 6.159166667\n60 0\n60 0\n"
      "LOADING\n1\n1 4 1.59626593 600000 10000 1 1\nEND\n";
  tavro::e2e::HostFolder folder("tavro-thrust-alone");
  const tavro::e2e::DeckRun run = folder.Run("pile", deck);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.report.find("Runtime Error No. 11"), std::string::npos);
  EXPECT_NE(run.report.find("Runtime Error No. 10"), std::string::npos);
  EXPECT_NE(run.report.find("nothing but\nthe axial thrust holds the pile"), std::string::npos);
}
