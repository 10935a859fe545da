// An answer kept as the solve gave it must print its equations' solution:
// the plot file rounds it once more to eight digits, so the kept answer must
// lie closer to the solution than the printed tolerance of 2E-7 by that
// rounding. A short elastic pile of two sections on 500 increments whose head
// a 60-digit solve of its difference equations puts at 0.025578589155 in was
// kept 1.8E-7 of its deflection off and printed 2.5578584E-02.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host_deck.h"

namespace {

std::string Deck(const std::string& sections, const std::string& soil, const std::string& load) {
  return "TAVROK11\nTITLE\nkept answer digits\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
         "UseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\nUseinSoilsofSameType NO\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\nUseSideResistanceMoment NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nComputeInteraction NO\nNumberPileIncrements\n500\n"
         "IterationsLimit\n1000\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1e-05\n"
         "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n" +
         sections + "SOIL LAYERS\n1\n" + soil + "LOADING\n1\n" + load + "END\n";
}

// Two elastic sections (E 29,000 ksi) of 4.8068 and 3.1932 ft, 60 ft of
// elastic subgrade of 411 to 668 pci; 10 kips with a rotational head
// stiffness of 8.08E8 in-lb/rad.
const std::string kTwoSections = Deck(
    "2\n1\n12\n4.8068\n0\n0\n2\n29000000\n1e+13\n1e+13\n22.2847781\n22.2847781\n390.0376305\n"
    "390.0376305\n12106.06928\n12106.06928\n2\n12\n3.1932\n0\n0\n2\n29000000\n1e+13\n1e+13\n"
    "25.43944888\n25.43944888\n508.2826416\n508.2826416\n20558.93875\n20558.93875\n",
    "16 0 13\n60 410.8146775\n60 667.57827\n", "1 3 10000 807776900.1 0 1 1\n");

TEST(KeptAnswerDigits, TheHeadPrintsItsEquationsSolution) {
  tavro::e2e::HostFolder folder("tavro-kept-digits");
  const tavro::e2e::DeckRun run = folder.Run("two", kTwoSections);
  ASSERT_EQ(run.exit_code, 0);
  const auto rows = tavro::e2e::Record_Numbers(run.plot, "Line 10(  1)");
  ASSERT_FALSE(rows.empty());
  ASSERT_GE(rows[0].size(), 2u);
  // Within the printed digits of 0.025578589155 in and 2E-7 of it.
  EXPECT_NEAR(rows[0][1], 0.025578589155, 2e-7 * 0.025578589155);
  EXPECT_NEAR(rows[0][1], 2.5578589e-02, 1e-15);
}

}  // namespace
