// H shapes whose dimensions draw no H, through the host: the run ends with
// Input Data Error 93 naming the section and the value before any analysis
// (before, such decks ended normally with stresses of 0 or of the wrong sign,
// or stopped on a fault of the analysis). An H whose web is as wide as its
// flanges, a solid rectangle, still runs and bends as the elastic rectangle.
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
                "as its depth leave no web)."}),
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

}  // namespace
