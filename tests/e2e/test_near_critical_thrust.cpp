// Free-headed elastic piles near the critical thrust of their rows: every
// rounding of a row's coefficient is amplified by the inverse distance to it,
// so the rows formed in doubles (E I, h = L / N and the springs k b each
// rounded) put the answer off the rows of the deck's own values (some 3E-6 of
// the largest deflection at 1 - 1E-10, 6E-7 at 1 - 1E-12 with the springs of
// a modulus that varies with depth rounded). At 1 - 1E-12, on springs some
// 1E-22 of the bending terms, the band's factors in twice double precision
// correct the answer by only some 5 per cent a step, so that the refinement
// there solves its corrections by minimal residuals. The deflections below
// are those rows' (solved in 60 digits from the deck's doubles, E I the
// product of the deck's E and I, L the sum of its section lengths, the spring
// k b with k linear in depth); the engine must print them to their eight
// digits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host_deck.h"

namespace {

using tavro::e2e::DeckRun;
using tavro::e2e::HostFolder;
using tavro::e2e::Record_Numbers;

const std::string kOptions =
    "TAVROK11\nTITLE\nnear the critical thrust\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
    "UseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\nUseinSoilsofSameType NO\n"
    "UsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\nUseSideResistanceMoment NO\n"
    "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
    "ComputePileBuckling NO\nComputeInteraction NO\nNumberPileIncrements\n";
const std::string kLimits =
    "IterationsLimit\n1000\nMaxDeflectionLimit\n1e+30\nConvergenceTolerance\n1e-05\n"
    "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n";

// An 18 in elastic-plastic section far below its capacity, 19.2 ft at 500
// increments on a subgrade of 5.008524884 pci, a head shear of 6.7E-13 lb and
// a thrust of 397230.21454817033 lb: 1 - 1E-10 of the critical thrust.
const std::string kTenDigits =
    kOptions + "500\n" + kLimits +
    "SECTIONS\n1\n1\n12\n19.2\n0\n0\n2\n5000000\n1e+15\n1e+15\n18\n18\n254.4690049\n254.4690049\n"
    "5152.99735\n5152.99735\nSOIL LAYERS\n1\n16 0 24.2\n60 5.008524884\n60 5.008524884\n"
    "LOADING\n1\n1 1 6.733406296e-13 0 397230.21454817033 1 1\nEND\n";

// A 6 in pile of three elastic-plastic sections (59, 82 and 90 in) at 400
// increments on a subgrade of 3.27E-4 to 3.31E-4 pci, a head shear of
// 6.4E-23 lb and a moment of 3.6E-21 in-lb, and a thrust of
// 0.070737762549125685 lb: 1 - 1E-12 of the critical thrust, a rigid turn.
const std::string kTwelveDigits =
    kOptions + "400\n" + kLimits +
    "SECTIONS\n3\n1\n12\n0.2347\n0\n0\n2\n4000000\n1e+13\n1e+13\n59.04618374\n59.04618374\n"
    "2738.252852\n2738.252852\n596674.1639\n596674.1639\n2\n12\n0.0334\n0\n0\n2\n4000000\n"
    "1e+13\n1e+13\n82.48485794\n82.48485794\n5343.654159\n5343.654159\n2272306.034\n2272306.034\n"
    "3\n12\n0.2319\n0\n0\n2\n4000000\n1e+13\n1e+13\n89.59760919\n89.59760919\n6304.965633\n"
    "6304.965633\n3163410.73\n3163410.73\nSOIL LAYERS\n1\n16 0 5.5\n60 0.0003272998558\n"
    "60 0.0003312444625\nLOADING\n1\n1 1 6.374173549e-23 3.613362542e-21 0.070737762549125685 1 1\n"
    "END\n";

struct ExactDeflection {
  int node;
  double y;  // the exact rows' deflection (in)
};

struct NearCriticalCase {
  const char* name;
  const std::string* deck;
  int nodes;
  double largest;  // the head's deflection, the largest
  std::vector<ExactDeflection> exact;
};

// The shapes are the rows' buckling modes.
const NearCriticalCase kCases[] = {
    {"1 - 1E-10 of the critical thrust",
     &kTenDigits,
     501,
     9.762929347385e-07,
     {{1, 9.762929347385e-07},
      {2, 9.723335455331e-07},
      {51, 7.785548337058e-07},
      {126, 4.841720049598e-07},
      {251, 3.081683650192e-17},
      {376, -4.841720048956e-07},
      {451, -7.785548336380e-07},
      {501, -9.762929346679e-07}}},
    {"1 - 1E-12 of the critical thrust, springs of a modulus linear in depth",
     &kTwelveDigits,
     401,
     2.978272693010e-08,
     {{1, 2.978272693010e-08},
      {2, 2.964757947863e-08},
      {80, 1.910607826446e-08},
      {157, 8.699724501746e-09},
      {201, 2.753236637340e-09},
      {300, -1.062636105757e-08},
      {401, -2.427625365542e-08}}},
};

TEST(NearCriticalThrust, PrintsTheDeflectionsOfTheDecksRows) {
  for (const NearCriticalCase& c : kCases) {
    HostFolder folder("tavro-near-critical");
    const DeckRun run = folder.Run("critical", *c.deck);
    EXPECT_EQ(run.exit_code, 0) << c.name << "\n" << run.report;
    EXPECT_EQ(run.report.find("Runtime Error"), std::string::npos) << c.name << "\n" << run.report;
    const std::vector<std::vector<double>> nodes = Record_Numbers(run.plot, "Line 10(");
    ASSERT_GE(nodes.size(), static_cast<std::size_t>(c.nodes)) << c.name;
    for (const ExactDeflection& e : c.exact) {
      const std::vector<double>& record = nodes[e.node - 1];
      ASSERT_GE(record.size(), 2u);
      // Eight printed digits of the largest deflection.
      EXPECT_NEAR(record[1], e.y, 2e-7 * c.largest) << c.name << ", node " << e.node;
    }
  }
}

}  // namespace
