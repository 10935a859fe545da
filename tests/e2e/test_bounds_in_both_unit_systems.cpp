// Floors that are one physical value in both unit systems, through the host,
// each deck in SI and in US units: a value the other system allows runs, the
// figure a refusal prints for a floor is allowed, and the next double below
// the floor is refused naming that figure. Before, user bending curves and
// sand took their US floors as the same number of kN-m2, kN-m and kN/m3
// (some 350,000, 8,850 and 6.4 times the US floors), the SI f'c floor with
// strands was printed below the floor it refused, the least SI transverse bar
// diameter left no area, f'c one double below its floor ran in US units and a
// small overlap of bars printed as "-0.000 in".
#include <gtest/gtest.h>

#include <string>

#include "host_deck.h"

namespace {

std::string Deck(bool si, const std::string& sections, const std::string& soil) {
  return std::string("TAVROK11\nTITLE\nbounds in both unit systems\n\n\n\n\nOPTIONS\nUnits ") +
         (si ? "SI" : "USCS") +
         "\nComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
         "MaxDeflectionLimit\n" +
         (si ? "2.54" : "100") + "\nConvergenceTolerance\n" + (si ? "2.54E-7" : "0.00001") +
         "\nPrintSummaryOnly NO\n1\nEND OPTIONS\n" + sections + soil;
}

// Soft clay under a small head shear, 18 m (60 ft) of pile.
std::string Clay(bool si) {
  return si ? "SOIL LAYERS\n1\n1 0 21\n8 20 0.02\n8 50 0.02\nLOADING\n1\n1 1 0.2 0 0 1 1\nEND\n"
            : "SOIL LAYERS\n1\n1 0 70\n50 400 0.02\n50 1000 0.02\nLOADING\n1\n1 1 45 0 0 1 "
              "1\nEND\n";
}

// A 600 mm (24 in) elastic pile in sand of the given unit weight under 45 kN (10 kips).
std::string Sand(bool si, const std::string& unit_weight) {
  const std::string pile =
      si ? "SECTIONS\n1\n1\n11\n18\n2\n25000000\n600\n600\n282743.339\n282743.339\n6361725124\n"
           "6361725124\n"
         : "SECTIONS\n1\n1\n11\n60\n2\n3600000\n24\n24\n452.389\n452.389\n16286.016\n16286.016\n";
  const std::string g = unit_weight;
  return pile + (si ? "SOIL LAYERS\n1\n6 0 21\n" : "SOIL LAYERS\n1\n6 0 70\n") + g + " 34 0\n" + g +
         " 36 0\nLOADING\n1\n1 1 " + (si ? "45" : "10000") + " 0 0 1 1\nEND\n";
}

// A user bending curve of three points (code 13: moment and EI; -13: moment
// and curvature) on a 100 mm (3.937 in) pile.
std::string Curve(bool si, const char* code, const std::string& points) {
  return std::string("SECTIONS\n1\n1\n") + code + (si ? "\n18\n0\n100\n" : "\n59\n0\n3.937\n") +
         "1\n0\n3\n" + points;
}

// The elastic 600 mm pile of the SI example with both inertias given.
std::string Elastic_SI(const std::string& inertia) {
  return "SECTIONS\n1\n1\n11\n18\n2\n25000000\n600\n600\n282743.339\n282743.339\n" + inertia +
         "\n" + inertia + "\n";
}

const std::string kConcreteTail =
    "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";

// A 24 in (609.6 mm) round prestressed pile of four 0.5 in strands under a
// prestressing force of 100 lb (0.4448 kN), of f'c as given.
std::string Prestressed(bool si, const std::string& fc) {
  return si ? "SECTIONS\n1\n1\n5\n18\n0\n609.6\n" + fc +
                  "\n19.05\nUse default concrete tensile strength\n"
                  "Use internal stress-strain curve for concrete\nManually-positioned "
                  "strands\n0\n4\n"
                  "0.4448\n0.2\n1 6 152.4 0\n2 6 0 152.4\n3 6 -152.4 0\n4 6 0 -152.4\n" +
                  kConcreteTail
            : "SECTIONS\n1\n1\n5\n60\n0\n24\n" + fc +
                  "\n0.75\nUse default concrete tensile strength\n"
                  "Use internal stress-strain curve for concrete\nManually-positioned "
                  "strands\n0\n4\n"
                  "100\n0.2\n1 6 6 0\n2 6 0 6\n3 6 -6 0\n4 6 0 -6\n" +
                  kConcreteTail;
}

// An 18 x 24 in (457.2 x 609.6 mm) rectangle of f'c as given with two 1 in
// (25.4 mm) bars placed one by one, the second at x as given.
std::string Rectangle(bool si, const std::string& fc, const std::string& second_x) {
  const std::string bar = si ? "25.4 509.7 " : "1.0 0.79 ";
  return std::string("SECTIONS\n1\n1\n0\n") + (si ? "18\n0\n609.6\n457.2\n" : "60\n0\n24\n18\n") +
         fc + (si ? "\n19.05\n" : "\n0.75\n") +
         "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n" +
         (si ? "413685\n200000000\n" : "60000\n29000000\n") + "2\n1 0 " + bar + "0 0\n2 0 " + bar +
         second_x + " 0\nUnconfined Section\n" + kConcreteTail;
}

// A 36 in (914.4 mm) shaft with 12 bars on a circle under 3 in (76.2 mm) of
// cover, confined by hoops of the least diameter and area.
std::string Shaft_With_Least_Hoops(bool si) {
  return si ? "SECTIONS\n1\n1\n1\n18\n0\n914.4\n27579\n19.05\n"
              "Use default concrete tensile strength\nUse internal stress-strain curve for "
              "concrete\n"
              "Rebar Arrangement Not Same As Section Above\nRebar in circle\n413685\n200000000\n"
              "12\n1\n0\n28.65\n645.16\n76.2\n0\n"
              "Confined Section\n1\n0\n1\n413685\n2.54E-8\n6.4516E-16\n150\nNo strain hardening\n" +
                  kConcreteTail
            : "SECTIONS\n1\n1\n1\n60\n0\n36\n4000\n0.75\n"
              "Use default concrete tensile strength\nUse internal stress-strain curve for "
              "concrete\n"
              "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
              "12\n1\n0\n1.128\n1.0\n3\n0\n"
              "Confined Section\n1\n0\n1\n60000\n1E-9\n1E-18\n6\nNo strain hardening\n" +
                  kConcreteTail;
}

struct BoundDeck {
  const char* name;
  bool si;
  std::string deck;
  const char* refusal;  // the words of the refusal; nullptr: the value is read and the run goes on
  bool normal = false;  // the run ends normally
};

TEST(BoundsInBothUnitSystems, EachFloorIsOnePhysicalValueAndItsPrintedFigureIsInside) {
  const BoundDeck decks[] = {
      // 1. User bending curves: the US floors, 100 lb-in2 and 1 in-lb, in SI.
      {"CurveEI50kNm2", true, Deck(true, Curve(true, "13", "0\n50\n1\n50\n2\n40\n"), Clay(true)),
       nullptr, true},
      {"CurveEI50kNm2Twin", false,
       Deck(false, Curve(false, "13", "0\n17420000\n8851\n17420000\n17700\n13940000\n"),
            Clay(false)),
       nullptr, true},
      {"CurveFirstMoment0p5kNm", true,
       Deck(true, Curve(true, "-13", "0\n0\n0.5\n0.01\n1\n0.03\n"), Clay(true)), nullptr, true},
      {"CurveFirstMoment0p5kNmTwin", false,
       Deck(false, Curve(false, "-13", "0\n0\n4425\n0.000254\n8851\n0.000762\n"), Clay(false)),
       nullptr, true},
      {"CurveEIAtItsPrintedFloor", true,
       Deck(true, Curve(true, "13", "0\n0.0002869815\n1\n0.0002869815\n2\n0.0002869815\n"),
            Clay(true)),
       nullptr},
      {"CurveEIBelowItsFloor", true,
       Deck(true, Curve(true, "13", "0\n0.0002869814\n1\n50\n2\n40\n"), Clay(true)),
       "the value 0.0002869814 is not allowed for the bending stiffness EI of a curve point (at "
       "least 0.0002869815 kN-m2)"},
      {"CurveMomentBelowItsFloor", true,
       Deck(true, Curve(true, "13", "0\n50\n0.0001129848\n50\n2\n40\n"), Clay(true)),
       "the value 0.0001129848 is not allowed for the moment of a curve point (other than 0, at "
       "least 0.0001129849 kN-m)"},
      {"CurveMomentAtItsPrintedFloor", true,
       Deck(true, Curve(true, "13", "0\n50\n0.0001129849\n50\n2\n40\n"), Clay(true)), nullptr},
      // 2. Sand: 1 pcf, 0.1570875 kN/m3 as printed.
      {"Sand0p5kNm3", true, Deck(true, Sand(true, "0.5"), ""), nullptr, true},
      {"Sand3p2pcf", false, Deck(false, Sand(false, "3.2"), ""), nullptr, true},
      {"SandAtItsPrintedFloor", true, Deck(true, Sand(true, "0.1570875"), ""), nullptr},
      {"SandBelowItsFloor", true, Deck(true, Sand(true, "0.1570874"), ""),
       "the value 0.1570874 is not allowed for the effective unit weight at the top of layer 1 "
       "(smaller than the smallest allowed, 0.1570875)"},
      {"SandBelowItsFloorUS", false, Deck(false, Sand(false, "0.9999999999999999"), ""),
       "(smaller than the smallest allowed, 1)"},
      // 3. f'c with strands: the SI floor printed rounded up is inside.
      {"StrandsFcAtItsPrintedFloor", true, Deck(true, Prestressed(true, "110.3162"), Clay(true)),
       nullptr, true},
      {"StrandsFcAtTheOldFigure", true, Deck(true, Prestressed(true, "110.3161"), Clay(true)),
       "the value 110.3161 is not allowed for the concrete compressive strength (below its "
       "tensile strength, 4 sqrt(f'c) psi: f'c must be at least 110.3162 kPa with strands)"},
      {"StrandsFcAtItsFloorUS", false, Deck(false, Prestressed(false, "16"), Clay(false)), nullptr,
       true},
      // 4. The least transverse bar diameter allows the least area.
      {"LeastHoops", true, Deck(true, Shaft_With_Least_Hoops(true), Clay(true)), nullptr},
      {"LeastHoopsUS", false, Deck(false, Shaft_With_Least_Hoops(false), Clay(false)), nullptr},
      // 5. One double beyond the end the comparison uses.
      {"InertiaOneDoubleBelow", true, Deck(true, Elastic_SI("4.1623142559999997E-7"), Clay(true)),
       "the value 4.1623142559999997e-07 is not allowed for the moment of inertia at the top "
       "(smaller than the smallest allowed, 4.162314256e-07 mm4)"},
      {"InertiaAtItsFloor", true, Deck(true, Elastic_SI("4.162314256E-7"), Clay(true)), nullptr},
      {"BarsFcOneDoubleBelowUS", false,
       Deck(false, Rectangle(false, "56.24999999999999", "5"), Clay(false)),
       "the value 56.24999999999999 is not allowed for the concrete compressive strength (below "
       "its tensile strength, 7.5 sqrt(f'c) psi: f'c must be at least 56.25 psi with bars)"},
      {"BarsFcOneDoubleBelow", true,
       Deck(true, Rectangle(true, "387.83009761874996", "127"), Clay(true)),
       "f'c must be at least 387.8301 kPa with bars)"},
      {"BarsFcAtItsPrintedFloor", true, Deck(true, Rectangle(true, "387.8301", "127"), Clay(true)),
       nullptr},
      {"StrandsFcOneDoubleBelowUS", false,
       Deck(false, Prestressed(false, "15.999999999999998"), Clay(false)),
       "the value 15.999999999999998 is not allowed for the concrete compressive strength (below "
       "its tensile strength, 4 sqrt(f'c) psi: f'c must be at least 16.00 psi with strands)"},
      {"StrandsFcOneDoubleBelow", true,
       Deck(true, Prestressed(true, "110.31611665599999"), Clay(true)),
       "f'c must be at least 110.3162 kPa with strands)"},
      // 6. A small overlap of bars printed with the digits that show it.
      {"OverlapOfAMillionthUS", false,
       Deck(false, Rectangle(false, "4000", "0.999999"), Clay(false)),
       "(bar 2 of 1 in at x = 0.999999 in, y = 0 in overlaps bar 1 of 1 in at x = 0 in, y = 0 in: "
       "their edge-to-edge spacing is -1e-06 in)"},
      {"OverlapOfAMillionth", true, Deck(true, Rectangle(true, "27579", "25.39998"), Clay(true)),
       "their edge-to-edge spacing is -2e-05 mm)"},
      {"TouchingBars", true, Deck(true, Rectangle(true, "27579", "25.4"), Clay(true)), nullptr},
  };
  tavro::e2e::HostFolder folder("tavro-bounds");
  for (const BoundDeck& d : decks) {
    SCOPED_TRACE(d.name);
    const tavro::e2e::DeckRun run = folder.Run("deck", d.deck);
    if (d.refusal != nullptr) {
      EXPECT_EQ(run.exit_code, 2);
      EXPECT_NE(run.report.find("**** Input Data Error No. 93 ****"), std::string::npos);
      EXPECT_NE(run.report.find(d.refusal), std::string::npos) << run.report;
      continue;
    }
    EXPECT_EQ(run.report.find("Input Data Error No."), std::string::npos) << run.report;
    EXPECT_EQ(run.report.find("Internal Error"), std::string::npos) << run.report;
    if (d.normal) {
      EXPECT_EQ(run.exit_code, 0) << run.report;
    }
  }
}

}  // namespace
