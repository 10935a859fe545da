// The buckling verdict of whole runs of two short stiff piles under thrust,
// where the bending terms EI/h^3 exceed the springs' by 16 and 17 orders and
// the rigid shapes decide: a 6 in pile of a 48 in shaft far below its
// critical load ends normally with its equations' solution (1.7001214 in at
// the head, as a 60-digit solve of its difference equations gives), and a
// 24.4 in pile on weak springs with its head deflection given, pushed past
// the rigid bar's critical load (k L^2 / 3 = 580 lb under 1,000 lb), ends
// beyond the buckling load.
#include <gtest/gtest.h>

#include <string>

#include "host_deck.h"

namespace {

std::string Elastic_Deck(const char* increments, const char* limit, const char* section,
                         const char* soil, const char* load) {
  return std::string(
             "TAVROK11\nTITLE\nshort stiff pile under thrust\n\n\n\n\nOPTIONS\nUnits USCS\n"
             "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\n"
             "UseinSoilsofSameType NO\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
             "UseSideResistanceMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
             "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
             "ComputeInteraction NO\nNumberPileIncrements\n") +
         increments + "\nIterationsLimit\n1000\nMaxDeflectionLimit\n" + limit +
         "\nConvergenceTolerance\n1e-05\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
         "PrintNarrowReport NO\nEND OPTIONS\nSECTIONS\n1\n1\n12\n" +
         section + "\nSOIL LAYERS\n1\n" + soil + "\nLOADING\n1\n" + load + "\nEND\n";
}

// 6 in of a 48 in shaft (E 4,000 ksi) on 500 increments in 5.5 ft of
// elastic subgrade of 101 to 115 pci; 50 kips at a fixed head, 100 kips of
// thrust.
const std::string kShaft6in =
    Elastic_Deck("500", "100",
                 "0.5\n0\n0\n2\n4000000\n1e+13\n1e+13\n48\n48\n1809.557368\n1809.557368\n260576."
                 "2611\n260576.2611",
                 "16 0 5.5\n60 101.496929\n60 115.1367758", "1 2 50000 0 100000 1 1");

// 24.4 in of a 36 in steel bar on 400 increments in subgrade of 0.081 pci;
// the head held at 0.90005 in without moment, 1,000 lb of thrust.
const std::string kWeakSprings = Elastic_Deck(
    "400", "1e+12",
    "2.036666667\n0\n0\n2\n29000000\n1e+13\n1e+13\n36\n36\n1017.87602\n1017.87602\n82447."
    "9576\n82447.9576",
    "16 0 7.036666667\n60 0.08091255974\n60 0.08091255974", "1 4 0.9000502183 0 1000 1 1");

TEST(BucklingVerdictShortStiff, FarBelowTheCriticalLoadEndsNormally) {
  tavro::e2e::HostFolder folder("tavro-buckling-verdict");
  const tavro::e2e::DeckRun run = folder.Run("shaft", kShaft6in);
  EXPECT_EQ(run.exit_code, 0);
  const std::string& r = run.report;
  EXPECT_EQ(r.find("beyond the buckling load"), std::string::npos);
  EXPECT_NE(r.find("Maximum pile-head deflection = 1.70012"), std::string::npos);
  EXPECT_NE(r.find("The analysis ended normally."), std::string::npos);
}

TEST(BucklingVerdictShortStiff, PastTheCriticalLoadEndsBeyondIt) {
  tavro::e2e::HostFolder folder("tavro-buckling-verdict");
  const tavro::e2e::DeckRun run = folder.Run("weak", kWeakSprings);
  EXPECT_NE(run.exit_code, 0);
  EXPECT_NE(
      run.report.find("The solution of load case 1 lies beyond the buckling load of the pile."),
      std::string::npos);
}

}  // namespace
