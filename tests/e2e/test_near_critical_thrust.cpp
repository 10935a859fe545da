// A free-headed elastic pile at (1 - 1E-10) of the critical thrust of its
// rows: every rounding of a row's coefficient is amplified ten billion times,
// so the rows formed in doubles (E I, h = L / N and the springs k b each
// rounded) put the answer some 3E-6 of its largest deflection off the rows of
// the deck's own values. The deflections below are those rows' (solved in 60
// digits from the deck's doubles, E I the product of the deck's E and I, L
// the sum of its section lengths, the spring k b); the engine must print them
// to their eight digits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host_deck.h"

namespace {

using tavro::e2e::DeckRun;
using tavro::e2e::HostFolder;
using tavro::e2e::Record_Numbers;

// An 18 in elastic-plastic section far below its capacity, 19.2 ft at 500
// increments on a subgrade of 5.008524884 pci, a head shear of 6.7E-13 lb and
// a thrust of 397230.21454817033 lb.
const std::string kDeck =
    "TAVROK11\nTITLE\nnear the critical thrust\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
    "UseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\nUseinSoilsofSameType NO\n"
    "UsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\nUseSideResistanceMoment NO\n"
    "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
    "ComputePileBuckling NO\nComputeInteraction NO\nNumberPileIncrements\n500\n"
    "IterationsLimit\n1000\nMaxDeflectionLimit\n1e+30\nConvergenceTolerance\n1e-05\n"
    "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n12\n19.2\n0\n0\n2\n5000000\n1e+15\n1e+15\n18\n18\n254.4690049\n254.4690049\n"
    "5152.99735\n5152.99735\nSOIL LAYERS\n1\n16 0 24.2\n60 5.008524884\n60 5.008524884\n"
    "LOADING\n1\n1 1 6.733406296e-13 0 397230.21454817033 1 1\nEND\n";

struct ExactDeflection {
  int node;
  double y;  // the exact rows' deflection (in)
};

// The largest deflection is the head's; the shape is the rows' buckling mode.
constexpr double kLargest = 9.762929347385e-07;
const ExactDeflection kExact[] = {
    {1, 9.762929347385e-07},    {2, 9.723335455331e-07},    {51, 7.785548337058e-07},
    {126, 4.841720049598e-07},  {251, 3.081683650192e-17},  {376, -4.841720048956e-07},
    {451, -7.785548336380e-07}, {501, -9.762929346679e-07},
};

TEST(NearCriticalThrust, PrintsTheDeflectionsOfTheDecksRows) {
  HostFolder folder("tavro-near-critical");
  const DeckRun run = folder.Run("critical", kDeck);
  EXPECT_EQ(run.exit_code, 0) << run.report;
  EXPECT_EQ(run.report.find("Runtime Error"), std::string::npos) << run.report;
  const std::vector<std::vector<double>> nodes = Record_Numbers(run.plot, "Line 10(");
  ASSERT_GE(nodes.size(), 501u);
  for (const ExactDeflection& e : kExact) {
    const std::vector<double>& record = nodes[e.node - 1];
    ASSERT_GE(record.size(), 2u);
    // Eight printed digits of the largest deflection.
    EXPECT_NEAR(record[1], e.y, 2e-7 * kLargest) << "node " << e.node;
  }
}

}  // namespace
