// H shapes whose dimensions draw no H, H and pipe cores of type 3 that draw
// no H or pipe or do not lie inside the casing, and steel pipes whose wall is
// 0 or less or thicker than half the diameter, through the host: the run ends
// with Input Data Error 93 naming the section and the value before any
// analysis (before, such decks ended normally with stresses of 0 or of the
// wrong sign, with the area and inertia of another pipe, or stopped on a fault
// of the analysis). An H whose web is as wide as its flanges, a solid
// rectangle, still runs and bends as the elastic rectangle; a pipe whose wall
// is half its diameter, the solid bar, as the elastic solid circle. An
// elastic-plastic section whose yield curvature Mp / EI underflows is refused
// at its set-up instead of printing an EI of Inf.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "host_deck.h"

namespace {

const std::string kSteel = "50000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";

std::string Deck(const std::string& section) {
  return "TAVROK11\nTITLE\nH geometry\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
         "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n500\n"
         "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n1\n"
         "END OPTIONS\nSECTIONS\n1\n1\n" +
         section +
         "SOIL LAYERS\n1\n1 0 70\n50 400 0.02\n50 1000 0.02\n"
         "LOADING\n1\n1 1 2000 0 10000 1 1\nEND\n";
}

// The blocks of a casing-and-core shaft after its core.
const std::string kAfterCore =
    "4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nNo rebar\n"
    "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
// A 36 in shaft with a 0.5 in casing (35 in inside) around the core lines.
std::string Cased_Core(const std::string& core) {
  return "3\n40\n0\n36\n0.5\n36000\n29000000\n" + core + "50000\n29000000\n" + kAfterCore;
}

double Head_Deflection(const std::string& report) {
  const std::string label = "Pile-head deflection             =";
  const std::size_t at = report.find(label);
  if (at == std::string::npos) return NAN;
  return std::stod(report.substr(at + label.size(), 20));
}

struct BadDeck {
  const char* name;
  std::string section;  // after the section number
  std::string message;  // the line of the error block
};
void PrintTo(const BadDeck& c, std::ostream* os) {
  *os << c.name;
}

class HGeometryRun : public ::testing::TestWithParam<BadDeck> {
 protected:
  tavro::e2e::HostFolder folder_{"tavro-hgeometry"};
};

TEST_P(HGeometryRun, EndsWithInputDataError93BeforeAnyAnalysis) {
  const BadDeck& c = GetParam();
  const tavro::e2e::DeckRun run = folder_.Run(c.name, Deck(c.section));
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_NE(run.report.find("**** Input Data Error No. 93 ****\n\nSection \"SECTIONS, section "
                            "1\": the value " +
                            c.message + "\nPlease correct the input data.\n"),
            std::string::npos)
      << run.report;
  EXPECT_EQ(run.report.find("Output Summary for Load Case"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Decks, HGeometryRun,
    ::testing::Values(
        BadDeck{"ElasticShape4DepthZero", "11\n40\n4\n29000000\n5\n0\n0.5\n0.4\n10.2\n300\n",
                "0 is not allowed for the depth of the H shape (it must be greater than 0)."},
        BadDeck{"ElasticShape8FlangeWidthNegative",
                "11\n40\n8\n29000000\n1\n0\nW\nW14X35\n-5\n14\n0.5\n0.4\n10.2\n10\n",
                "-5 is not allowed for the flange width of the H shape (it must be greater than "
                "0)."},
        BadDeck{"WeakType16WebThickerThanTheFlangeIsWide", "16\n40\n0\n5\n14\n0.5\n6\n" + kSteel,
                "6 is not allowed for the web thickness of the H shape (thicker than its flange "
                "is wide)."},
        BadDeck{"StrongType15FlangesThickerThanHalfTheDepth", "15\n40\n0\n5\n14\n8\n0.4\n" + kSteel,
                "8 is not allowed for the flange thickness of the H shape (two flanges as thick "
                "as its depth leave no web)."},
        // Before: a softer shaft than one without core.
        BadDeck{"HCoreFlangeThicknessNegative",
                Cased_Core("Steel H Strong Axis Section Core\n14.5\n14\n-1\n0.44\n"),
                "-1 is not allowed for the flange thickness of the H core (it must be greater "
                "than 0)."},
        // Before: ended normally with its corners outside the shaft.
        BadDeck{"WeakHCoreCornersOutsideTheShaft",
                Cased_Core("Steel H Weak Axis Section Core\n30\n20\n1\n1\n"),
                "30 is not allowed for the flange width of the H core (with its depth, its "
                "diagonal, 36.05551275 in, is larger than the inside diameter of the casing, "
                "35 in)."},
        // Before: stopped with a thrust above the tension capacity.
        BadDeck{"PipeCoreWallNegative",
                Cased_Core("Steel Pipe Section Core\n20\n-1\n") + "Core not filled\n",
                "-1 is not allowed for the wall thickness of the pipe core (it may not be "
                "negative)."},
        // Before: ran as an 11 in wall.
        BadDeck{"SteelPipeType4WallPastHalfTheDiameter", "4\n40\n0\n24\n13\n" + kSteel,
                "13 is not allowed for the wall thickness of the pipe (thicker than half its "
                "diameter)."},
        BadDeck{"AISCPipeType17WallPastHalfTheDiameter",
                "17\n40\n0\n12\n0\nPIPE\nPipe 24\n24\n13\n36.9\n2470\n271\n" + kSteel,
                "13 is not allowed for the wall thickness of the pipe (thicker than half its "
                "diameter)."}),
    [](const auto& info) { return std::string(info.param.name); });

// A 5 in web between 5 in flanges makes a solid 5 by 14 in rectangle: the
// steel section bends as elastic shape 1 of the same E and I.
TEST(HGeometryLimit, AWebAsWideAsTheFlangesBendsAsTheSolidRectangle) {
  tavro::e2e::HostFolder folder("tavro-hgeometry");
  const tavro::e2e::DeckRun steel =
      folder.Run("steel", Deck("15\n40\n0\n5\n14\n0.5\n5\n" + kSteel));
  const double inertia = 5.0 * 14 * 14 * 14 / 12;
  const std::string rectangle = "11\n40\n1\n29000000\n5\n5\n14\n14\n70\n70\n" +
                                std::to_string(inertia) + "\n" + std::to_string(inertia) + "\n";
  const tavro::e2e::DeckRun elastic = folder.Run("elastic", Deck(rectangle));
  ASSERT_EQ(steel.exit_code, 0) << steel.report;
  ASSERT_EQ(elastic.exit_code, 0) << elastic.report;
  const double ys = Head_Deflection(steel.report), ye = Head_Deflection(elastic.report);
  EXPECT_NEAR(ys, ye, 5e-3 * std::fabs(ye));
}

// A 24 in pipe with a 12 in wall is the solid bar: it bends as elastic shape
// 2 of the same E, area and inertia (0.24259 against 0.24261 in at the head).
TEST(HGeometryLimit, AWallOfHalfTheDiameterBendsAsTheSolidCircle) {
  tavro::e2e::HostFolder folder("tavro-hgeometry");
  const tavro::e2e::DeckRun steel = folder.Run("steel", Deck("4\n40\n0\n24\n12\n" + kSteel));
  const double pi = 3.14159265358979323846;
  const std::string area = std::to_string(pi / 4 * 24 * 24);
  const std::string inertia = std::to_string(pi / 64 * 24 * 24 * 24 * 24);
  const tavro::e2e::DeckRun elastic =
      folder.Run("elastic", Deck("11\n40\n2\n29000000\n24\n24\n" + area + "\n" + area + "\n" +
                                 inertia + "\n" + inertia + "\n"));
  ASSERT_EQ(steel.exit_code, 0) << steel.report;
  ASSERT_EQ(elastic.exit_code, 0) << elastic.report;
  const double ys = Head_Deflection(steel.report), ye = Head_Deflection(elastic.report);
  EXPECT_NEAR(ys, ye, 5e-3 * std::fabs(ye));
}

// Bending properties only, one thrust, of a type-12 general section (shape
// 9) with plastic moments mp over the inertia i.
std::string Elastic_Plastic_Deck(const std::string& mp, const std::string& i) {
  return "TAVROK11\nTITLE\nyield curvature\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n"
         "PrintSummaryOnly NO\n1\nEND OPTIONS\nSECTIONS\n1\n1\n12\n40\n0\n0\n9\n29000000\n" +
         mp + "\n" + mp + "\n24\n24\n100\n100\n" + i + "\n" + i +
         "\nAXIAL THRUST LOADS\n1\n1 0\nEND\n";
}

bool Prints_Inf_Or_NaN(const tavro::e2e::DeckRun& run) {
  for (const std::string& l : run.plot) {
    if (l.find("Inf") != std::string::npos || l.find("NaN") != std::string::npos) return true;
  }
  return false;
}

// Mp 1e-300 over an inertia of 1e30 ended normally with "EI Inf" on the 100
// plastic points of the plot file (such an inertia is now refused by the
// reader); Mp 1e-300 over 1e10 in4 underflows too and is refused at the set-up. A yield curvature
// that is still a normal number (1e-300 over the smallest inertia, 1e-12 in4) ends normally
// without Inf.
TEST(ElasticPlasticGeometry, AYieldCurvatureThatUnderflowsIsInputDataError93) {
  tavro::e2e::HostFolder folder("tavro-hgeometry");
  const tavro::e2e::DeckRun bad = folder.Run("underflow", Elastic_Plastic_Deck("1e-300", "1e10"));
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_NE(bad.report.find("**** Input Data Error No. 93 ****\n\nSection \"SECTIONS, section 1\": "
                            "the value 1e-300 is not allowed for plastic moment at the top (its "
                            "yield curvature Mp / EI is not a positive normal number).\n"),
            std::string::npos)
      << bad.report;
  EXPECT_FALSE(Prints_Inf_Or_NaN(bad));
  const tavro::e2e::DeckRun edge = folder.Run("normal", Elastic_Plastic_Deck("1e-300", "1e-12"));
  EXPECT_EQ(edge.exit_code, 0) << edge.report;
  EXPECT_FALSE(Prints_Inf_Or_NaN(edge));
}

}  // namespace
