// The buckling verdict of whole runs on the stiffness the answer was solved
// with. A plastic node of an elastic-plastic pile carries its capacity as a
// known moment, so its rows give it no bending stiffness: two hinged piles
// whose solved stiffness buckles below their thrust (at 8.354E6 lb under
// 9.74E6 lb, the strut between hinges at nodes 3 and 11; at 3.213E5 lb under
// 3.455E5 lb with hinges at nodes 1 and 3) end beyond the buckling load,
// though the stiffness their moments show (Mc/|phi|) would hold them. A
// rotational head stiffness below -2EI/h leaves a restraint in the head's rows
// that holds the pile to 3.0748E7 lb: under 2.8E7 lb it ends normally with its
// equations' solution (0.010877913 in at the head in a 60-digit solve). A head
// that did not move measurably shows no direction: two piles whose springs
// dwarf their thrust end normally.
#include <gtest/gtest.h>

#include <string>

#include "host_deck.h"

namespace {

struct DeckOptions {
  const char* increments;
  const char* iterations;
  const char* limit;
};

std::string Deck(const DeckOptions& o, const char* section, const char* soil, const char* load) {
  return std::string(
             "TAVROK11\nTITLE\nbuckling verdict on the solved stiffness\n\n\n\n\nOPTIONS\n"
             "Units USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\n"
             "UseinSoilsofSameType NO\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
             "UseSideResistanceMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
             "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
             "ComputeInteraction NO\nNumberPileIncrements\n") +
         o.increments + "\nIterationsLimit\n" + o.iterations + "\nMaxDeflectionLimit\n" + o.limit +
         "\nConvergenceTolerance\n1e-05\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
         "PrintNarrowReport NO\nEND OPTIONS\nSECTIONS\n1\n1\n" +
         section + "\nSOIL LAYERS\n1\n" + soil + "\nLOADING\n1\n" + load + "\nEND\n";
}

struct VerdictCase {
  const char* name;
  std::string deck;
  bool beyond;       // ends beyond the buckling load, else normally
  const char* head;  // the head deflection of a normal end ("" where not held here)
};
void PrintTo(const VerdictCase& c, std::ostream* os) {
  *os << c.name;
}

// An elastic-plastic steel pipe of 18 in on 50 increments, elastic subgrade.
const VerdictCase kHingedType5{
    "HingesAtNodes3And11PastTheStrutBetweenThem",
    Deck({"50", "1000", "1000000"},
         "12\n98.3\n0\n0\n2\n29000000\n2296690.114\n2296690.114\n18\n18\n254.4690049\n254.4690049\n"
         "1053.16985\n1053.16985",
         "16 18.87 103.3\n60 199.5058035\n60 879.3205319",
         "1 5 1.409927221 0 9739489.8299477063 1 1"),
    true, ""};
const VerdictCase kHingedType2{
    "HingesAtNodes1And3PastTheirSolvedStiffness",
    Deck({"50", "1000", "1000000"},
         "12\n86.8\n0\n0\n2\n29000000\n84718.35023\n84718.35023\n18\n18\n254.4690049\n254.4690049\n"
         "806.6313337\n806.6313337",
         "16 0 91.8\n60 38.41977784\n60 81.55869905", "1 2 5000 0 345487.83530015498 1 1"),
    true, ""};
// 30 ft of a 24 in section (EI 4.72E11 lb-in2, h 3.6 in, 2EI/h 2.62E11) with
// a rotational stiffness of -3E11 in-lb/rad.
const VerdictCase kNegativeRotationalStiffness{
    "RotationalStiffnessBelowMinus2EIOverH",
    Deck({"100", "1000", "100"},
         "12\n30\n0\n0\n2\n29000000\n1e+13\n1e+13\n24\n24\n452.3893421\n452.3893421\n16286.01632\n"
         "16286.01632",
         "16 0 35\n60 100\n60 100", "1 3 1000 -3e+11 28000000 1 1"),
    false, "Maximum pile-head deflection = 0.01087791"};
// A 24 in elastic pile 1E6 in long on 40 increments in soft clay, and one on
// subgrade of 1E20 pci: their springs dwarf the thrust.
const VerdictCase kLongPile{
    "HeadUnmovedLongPileOnStiffSprings",
    Deck(
        {"40", "100", "100"},
        "11\n83333.33333333333\n2\n3600000\n24\n24\n452.389342\n452.389342\n16286.0163\n16286.0163",
        "1 0 84166.66666666666\n50 400 0.02\n50 1000 0.02", "1 1 20000 0 100000 0 1"),
    false, ""};
const VerdictCase kStiffSubgrade{
    "HeadUnmovedOnSubgradeOf1e20Pci",
    Deck({"100", "100", "100"},
         "11\n60.0\n2\n3600000.0\n24.0\n24.0\n452.3893421169302\n452.3893421169302\n16286.0163\n"
         "16286.0163",
         "16 0 70.0\n60.0 1e20\n60.0 1e20", "1 3 20000 1e10 1000000 0 1"),
    false, ""};

class BucklingVerdictSolvedStiffness : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(BucklingVerdictSolvedStiffness, EndsAsItsEquationsSay) {
  const VerdictCase& c = GetParam();
  tavro::e2e::HostFolder folder("tavro-buckling-solved");
  const tavro::e2e::DeckRun run = folder.Run("deck", c.deck);
  const std::string& r = run.report;
  const bool beyond =
      r.find("The solution of load case 1 lies beyond the buckling load of the pile.") !=
      std::string::npos;
  EXPECT_EQ(beyond, c.beyond);
  if (c.beyond) {
    EXPECT_NE(run.exit_code, 0);
  } else {
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_NE(r.find("The analysis ended normally."), std::string::npos);
    if (*c.head != '\0') {
      EXPECT_NE(r.find(c.head), std::string::npos) << c.head;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Decks, BucklingVerdictSolvedStiffness,
                         ::testing::Values(kHingedType5, kHingedType2, kNegativeRotationalStiffness,
                                           kLongPile, kStiffSubgrade),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
