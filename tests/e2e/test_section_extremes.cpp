// Extreme section inputs through the host. Counts and increments at the ends
// of the integers run without overflow (a section count of -2147483648
// overflowed 2 * count in the reader, a printing increment of 2147483647 the
// printed node of the load-case report; both aborted under the sanitizers).
// A pipe core of wall 0 is a void when unfilled and core concrete when
// filled, and a wall of 1e-9 in gives the same answers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host_deck.h"

namespace {

const std::string kPipe =
    "SECTIONS\n1\n1\n4\n60\n0\n24\n0.5\n50000\n29000000\n"
    "Do not Compute ElastoPlastic Moment Curvature\n";

std::string Pipe_Deck(const std::string& print_increment, const std::string& sections) {
  return "TAVROK11\nTITLE\nextremes\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
         "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
         "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n" +
         print_increment + "\nEND OPTIONS\n" + sections +
         "SOIL LAYERS\n1\n16 0 70\n50 50\n50 50\nLOADING\n1\n1 1 10000 0 0 1 1\nEND\n";
}

TEST(ExtremeCounts, ASectionCountOfTheSmallestIntegerReadsNoSection) {
  tavro::e2e::HostFolder folder("tavro-extremes");
  const tavro::e2e::DeckRun run =
      folder.Run("count", Pipe_Deck("1", "SECTIONS\n-2147483648\n1\n4\n60\n"));
  // Nothing is read after a count of 0 or less: the next line is no keyword.
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.report.find("***** Input Error No. 99 *****"), std::string::npos) << run.report;
}

TEST(ExtremeCounts, APrintingIncrementOfTheLargestIntegerPrintsTheHeadOnly) {
  tavro::e2e::HostFolder folder("tavro-extremes");
  const tavro::e2e::DeckRun run = folder.Run("increment", Pipe_Deck("2147483647", kPipe));
  ASSERT_EQ(run.exit_code, 0) << run.report;
  const std::size_t table = run.report.find("   feet      inches     in-lbs");
  ASSERT_NE(table, std::string::npos) << run.report;
  EXPECT_NE(run.report.find("\n      0.00     ", table), std::string::npos);
  EXPECT_EQ(run.report.find("\n      0.60     ", table), std::string::npos);
}

// A 36 in shaft in a 0.5 in casing with a 20 in pipe core, in soft clay
// under 2 kips and a thrust of 10 kips.
std::string Core_Deck(const std::string& diameter, const std::string& wall,
                      const std::string& fill) {
  return "TAVROK11\nTITLE\npipe core\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
         "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n500\n"
         "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n1\n"
         "END OPTIONS\nSECTIONS\n1\n1\n3\n40\n0\n36\n0.5\n36000\n29000000\n"
         "Steel Pipe Section Core\n" +
         diameter + "\n" + wall + "\n50000\n29000000\n" + fill +
         "\n4000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nNo rebar\n"
         "Do not Compute ElastoPlastic Moment Curvature\n"
         "Do not Adjust Softening of Moment Curvature\nSOIL LAYERS\n1\n1 0 70\n50 400 0.02\n"
         "50 1000 0.02\nLOADING\n1\n1 1 2000 0 10000 1 1\nEND\n";
}

double Head_Deflection(const std::string& report) {
  const std::string label = "Pile-head deflection             =";
  const std::size_t at = report.find(label);
  if (at == std::string::npos) return NAN;
  return std::stod(report.substr(at + label.size(), 20));
}

// The head deflections of the build before pipe cores of wall 0 were refused:
// 0.00267577 in with the void, 0.00258558 in filled, as without a core.
TEST(PipeCoreOfNoWall, IsAVoidUnfilledAndCoreConcreteFilled) {
  tavro::e2e::HostFolder folder("tavro-extremes");
  const double none = Head_Deflection(folder.Run("none", Core_Deck("0", "0", "x")).report);
  EXPECT_NEAR(none, 0.00258558, 5e-9);
  for (const char* wall : {"0", "1e-9"}) {
    SCOPED_TRACE(wall);
    const tavro::e2e::DeckRun hollow = folder.Run("void", Core_Deck("20", wall, "Core not filled"));
    ASSERT_EQ(hollow.exit_code, 0) << hollow.report;
    EXPECT_NEAR(Head_Deflection(hollow.report), 0.00267577, 5e-9);
    const tavro::e2e::DeckRun filled =
        folder.Run("filled", Core_Deck("20", wall, "Core filled with concrete"));
    ASSERT_EQ(filled.exit_code, 0) << filled.report;
    EXPECT_NEAR(Head_Deflection(filled.report), none, 5e-9);
  }
}

// The first bending stiffness of thrust 1 (plot Line 5), kip-in2.
double First_Stiffness(const tavro::e2e::DeckRun& run) {
  for (const std::string& l : run.plot) {
    if (l.find("Line 5acd") != std::string::npos && l.find("CurvPnt#=1") != std::string::npos) {
      return std::stod(l.substr(15, 15));
    }
  }
  return NAN;
}

std::string Run_Deck(const std::string& sections, const std::string& soil_and_load) {
  return "TAVROK11\nTITLE\nextremes\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
         "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
         "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n1\n"
         "END OPTIONS\n" +
         sections + soil_and_load;
}

const std::string kSandUnder10Kips =
    "SOIL LAYERS\n1\n16 0 70\n50 50\n50 50\nLOADING\n1\n1 1 10000 0 0 0 1\nEND\n";

// A plain rectangle 18 in wide and 200 in deep cracked at the first step of
// its curve, which followed its width: no point carried a moment and the run
// ended with internal error 999 (as every depth from 200 in to 10,000 in
// did). Where the width's step leaves no point, its depth gives the step: the
// first point is the uncracked section, 2 Ec / 1.7 * b h^3 / 12 within the
// parabola's secant.
TEST(DeepRectangle, ComputesTheHandStiffness) {
  tavro::e2e::HostFolder folder("tavro-extremes");
  for (const char* depth : {"200", "1000"}) {
    SCOPED_TRACE(depth);
    const tavro::e2e::DeckRun run = folder.Run(
        "deep", Run_Deck(std::string("SECTIONS\n1\n1\n0\n60\n0\n") + depth +
                             "\n18\n4000\n0.75\nUse default concrete tensile strength\n"
                             "Use internal stress-strain curve for concrete\nNo rebar\n"
                             "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n"
                             "Do not Adjust Softening of Moment Curvature\n",
                         kSandUnder10Kips));
    ASSERT_EQ(run.exit_code, 0) << run.report;
    const double h = std::stod(depth);
    const double hand = 2 * 57000 * std::sqrt(4000.0) / 1.7 * 18 * h * h * h / 12 / 1000;
    EXPECT_NEAR(First_Stiffness(run) / hand, 1, 0.005);
  }
}

// A pile cap modelled as a stiff section on top of a steel pipe: 5,000 times
// the pipe's E I as an elastic section, or as a pipe of 5,000 times its
// modulus, runs and deflects less than the pipe alone.
TEST(StiffCap, RunsOnItsPile) {
  tavro::e2e::HostFolder folder("tavro-extremes");
  const std::string pipe =
      "4\n58\n0\n24\n0.5\n50000\n29000000\n"
      "Do not Compute ElastoPlastic Moment Curvature\n";
  const double alone =
      Head_Deflection(folder
                          .Run("alone", Run_Deck("SECTIONS\n1\n1\n4\n60\n0\n24\n0.5\n50000\n"
                                                 "29000000\nDo not Compute ElastoPlastic "
                                                 "Moment Curvature\n",
                                                 kSandUnder10Kips))
                          .report);
  for (const std::string& cap :
       {std::string("11\n2\n2\n29000000\n24\n24\n36.91\n36.91\n12745000\n12745000\n"),
        std::string("4\n2\n0\n24\n0.5\n50000\n145000000000\n"
                    "Do not Compute ElastoPlastic Moment Curvature\n")}) {
    SCOPED_TRACE(cap);
    const tavro::e2e::DeckRun run =
        folder.Run("cap", Run_Deck("SECTIONS\n2\n1\n" + cap + "2\n" + pipe, kSandUnder10Kips));
    ASSERT_EQ(run.exit_code, 0) << run.report;
    const double d = Head_Deflection(run.report);
    EXPECT_GT(d, 0);
    EXPECT_LT(d, alone);
  }
}

// User bending curves at their least EI and moment run to a sound end (so
// weak a pile reaches the deflection limit); below them a curve is refused by
// name before the analysis, where an EI of 1E-306 or moments of 1E-310 ended
// on a small pivot.
TEST(UserCurveEnds, TheLeastEIAndMomentRunAndLessIsRefusedByName) {
  tavro::e2e::HostFolder folder("tavro-extremes");
  const auto curve = [](const char* code, const std::string& points) {
    return std::string("SECTIONS\n1\n1\n") + code + "\n60\n0\n24\n1\n0\n3\n" + points;
  };
  const struct {
    std::string sections;
    int status;  // 193 refused, -1 any sound end
  } cases[] = {
      {curve("13", "0\n100\n1\n100\n2\n100\n"), -1},
      {curve("-13", "0\n0\n1\n0.01\n2\n0.02\n"), -1},
      {curve("13", "0\n1e-306\n1\n1e-306\n2\n1e-306\n"), 193},
      {curve("13", "0\n1e10\n1e-310\n1e10\n2e-310\n1e10\n"), 193},
      {curve("-13", "0\n0\n1e-310\n1e-6\n2e-310\n3e-6\n"), 193},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sections);
    const tavro::e2e::DeckRun run = folder.Run("curve", Run_Deck(c.sections, kSandUnder10Kips));
    if (c.status == 193) {
      EXPECT_NE(run.report.find("Input Data Error No. 93"), std::string::npos) << run.report;
      EXPECT_NE(run.report.find("is not allowed for the"), std::string::npos) << run.report;
      continue;
    }
    EXPECT_EQ(run.report.find("Input Data Error"), std::string::npos) << run.report;
    EXPECT_EQ(run.report.find("Runtime Error No. 11"), std::string::npos) << run.report;
    EXPECT_EQ(run.report.find("Runtime Error No. 28"), std::string::npos) << run.report;
    EXPECT_EQ(run.report.find("Internal Error"), std::string::npos) << run.report;
  }
}

}  // namespace

namespace {

const std::string kConcreteLines =
    "4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n";
const std::string kSectionEnd =
    "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";

// An 18 x 24 in rectangle with two bars of 1 in placed one by one.
std::string Two_Bars(const std::string& bar1, const std::string& bar2) {
  return "SECTIONS\n1\n1\n0\n60\n0\n24\n18\n" + kConcreteLines +
         "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000\n29000000\n"
         "2\n1 0 " + bar1 + "\n2 0 " + bar2 + "\nUnconfined Section\n" + kSectionEnd;
}

// A 36 in shaft with bundles of bars on a circle under 3 in of cover.
std::string Shaft(const std::string& bundles, const std::string& d, const std::string& a,
                  const std::string& confinement = "Unconfined Section\n",
                  const std::string& per_bundle = "1") {
  return "SECTIONS\n1\n1\n1\n60\n0\n36\n" + kConcreteLines +
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n" +
         bundles + "\n" + per_bundle + "\n0\n" + d + "\n" + a + "\n3\n0\n" + confinement +
         kSectionEnd;
}

std::string Hoops_At(const std::string& spacing) {
  return "Confined Section\n1\n0\n1\n60000\n0.5\n0.2\n" + spacing + "\nNo strain hardening\n";
}

std::string Plain(const std::string& fc) {
  return "SECTIONS\n1\n1\n0\n60\n0\n24\n18\n" + fc +
         "\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nNo rebar\nUnconfined Section\n" +
         kSectionEnd;
}

}  // namespace

// The layout rules of the bars, each at its end: bars that overlap (beyond
// 1e-9 of their diameter) describe no section and are refused by the count
// and size of a generated layout or by the bar given one by one; a bar area
// at most the square of its diameter; a bar centred on the edge of its
// section lies in it. f'c at least its tensile strength 7.5 sqrt(f'c) psi
// (56.25 psi), a hoop spacing below twice the core diameter plus the bars at
// one spacing (2 x 30.5 + 0.5 in). Each refusal names the value as written.
// Before, overlapping bars ran silently, a bar area past its diameter ran or
// was refused as the net concrete area of a slice, a bar centred on the top
// edge was refused by its ordinate and a spacing past the core by its half
// clear spacing.
TEST(BarLayouts, AreRefusedOnlyPastTheirRuleNamingTheValueAsWritten) {
  const struct {
    const char* name;
    std::string sections;
    const char* refusal;  // nullptr: the run computes
  } cases[] = {
      // 60 bars of 1.8 in on the 28.2 in circle: 1.476 in apart centre to centre
      {"CircleOverlapping", Shaft("60", "1.8", "2.5"),
       "the value 60 is not allowed for the number of bundles of bars on the circle (60 bars of "
       "1.8 in overlap: the edge-to-edge spacing is -0.324 in)"},
      {"CircleApart", Shaft("40", "1.8", "2.5"), nullptr},
      // pairs of 1.8 in bars: 30 bundles leave 1.153 in between the centres of neighbours
      {"PairsOverlapping", Shaft("30", "1.8", "2.5", "Unconfined Section\n", "2"),
       "the value 30 is not allowed for the number of bundles of bars on the circle (60 bars of "
       "1.8 in in bundles of 2 overlap: the edge-to-edge spacing between bundles is -0.64"},
      {"PairsApart", Shaft("20", "1.8", "2.5", "Unconfined Section\n", "2"), nullptr},
      {"OneByOneOverlapping", Two_Bars("1.0 0.79 0 0", "1.0 0.79 0.999 0"),
       "the value 1 is not allowed for the diameter of bar 2 (bar 2 of 1 in at x = 0.999 in, "
       "y = 0 in overlaps bar 1 of 1 in at x = 0 in, y = 0 in: their edge-to-edge spacing is "
       "-0.001 in)"},
      {"OneByOneTouching", Two_Bars("1.0 0.79 0 0", "1.0 0.79 1 0"), nullptr},
      {"AreaAboveTheSquareOfTheDiameter", Two_Bars("1.0 1.0000001 0 0", "1.0 0.79 5 0"),
       "the value 1.0000001 is not allowed for the area of a bar (larger than the square of the "
       "bar diameter, 1 in2)"},
      {"AreaTheSquareOfTheDiameter", Two_Bars("1.0 1.0 0 0", "1.0 0.79 5 0"), nullptr},
      {"CentredOnTheTopCorner", Two_Bars("1.0 0.79 9.0 12.0", "1.0 0.79 -9.0 -12.0"), nullptr},
      {"FcBelowItsTensileStrength", Plain("56.24"),
       "the value 56.24 is not allowed for the concrete compressive strength (below its tensile "
       "strength, 7.5 sqrt(f'c) psi: f'c must be at least 56.25 psi with bars)"},
      {"FcAtItsTensileStrength", Plain("56.25"), nullptr},
      {"HoopSpacingPastTheCore", Shaft("12", "1.0", "0.79", Hoops_At("61.5")),
       "the value 61.5 is not allowed for the spacing of the transverse bars (half the clear "
       "spacing, (s - N db) / 2, reaches the confined core diameter, 30.500 in: s must be below "
       "61.500 in)"},
      {"HoopSpacingInsideTheCore", Shaft("12", "1.0", "0.79", Hoops_At("61.49")), nullptr},
  };
  tavro::e2e::HostFolder folder("tavro-extremes");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const tavro::e2e::DeckRun run = folder.Run("bars", Run_Deck(c.sections, kSandUnder10Kips));
    if (c.refusal != nullptr) {
      EXPECT_EQ(run.exit_code, 2);
      EXPECT_NE(run.report.find("**** Input Data Error No. 93 ****"), std::string::npos);
      EXPECT_NE(run.report.find(c.refusal), std::string::npos) << run.report;
    } else {  // accepted (a plain section of f'c 56.25 psi finds no solution under 10 kips)
      EXPECT_EQ(run.report.find("Input Data Error"), std::string::npos) << run.report;
      EXPECT_EQ(run.report.find("Internal Error"), std::string::npos) << run.report;
    }
  }
}
