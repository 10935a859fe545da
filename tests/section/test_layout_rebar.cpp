/*
 * Checks the circular and rectangular bar layouts against positions worked out by hand, and the
 * errors they report for bad input. The layout functions fill two 1-based coordinate arrays and
 * set a done flag. The tests fill the arrays with a sentinel first: after a successful layout the
 * unused positions must be zero, while after a failed one each position must still hold the
 * sentinel. Failures are also checked through the run's error status and the captured report text.
 * Both are process-wide state, so each layout test starts with a reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "control/run_data/run_data.h"
#include "section/layout_rebar.h"
#include "section/test_layout_rebar_capture.h"

namespace tavro {
namespace {

using testing_support::OutputCapture;

constexpr double kPi = 3.141592653589793;
// Far from any coordinate the tests expect, so a position that still holds it was not written by
// the layout.
constexpr double kSentinel = -777.0;
constexpr double kTol = 1e-12;

// Leaves both arrays full of sentinels and the state fresh. Tests that call a layout in a loop
// refill the arrays themselves, because otherwise results of the previous pass could satisfy the
// checks.
class LayoutRebarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_To_Fresh_Process_State();
    RunState.i_Current_Section = 1;
    x.Fill(kSentinel);
    y.Fill(kSentinel);
  }
  BarPositions x, y;
};

// ---- Circle -------------------------------------------------------------------

TEST_F(LayoutRebarTest, EightSingleBarsOnACircleSitOnHandGeometry) {
  OutputCapture out("layout_circle8");
  double D = 30, cover = 3, d = 1;
  int bundles = 8, u = 1;
  bool done = false;
  Layout_Rebar_Circular(x, y, D, cover, d, bundles, u, done);
  ASSERT_TRUE(done);
  EXPECT_EQ(RunState.ErrorStatus, 0);
  // Half the diameter less the cover and half a bar: 11.5. Eight bars stand 45 degrees apart
  // starting on the +x axis, so bar 2 has x = y = 11.5 / sqrt(2), about 8.13, and bar 3 lies on
  // the +y axis.
  const double R = 15 - 3 - 0.5;  // radius of the bar centres
  EXPECT_NEAR(x(1), R, kTol);
  EXPECT_NEAR(y(1), 0, kTol);
  EXPECT_NEAR(x(2), R / std::sqrt(2.0), kTol);
  EXPECT_NEAR(y(2), R / std::sqrt(2.0), kTol);
  EXPECT_NEAR(x(3), 0, kTol);
  EXPECT_NEAR(y(3), R, kTol);
  EXPECT_NEAR(x(5), -R, kTol);
  EXPECT_NEAR(y(5), 0, kTol);
  EXPECT_NEAR(y(7), -R, kTol);
  for (int k = 9; k <= kMaxBarPositions; ++k) {  // the rest is cleared
    ASSERT_EQ(x(k), 0.0) << k;
    ASSERT_EQ(y(k), 0.0) << k;
  }
  // A successful layout writes nothing to the report.
  EXPECT_EQ(out.ReportText(), "");
}

TEST_F(LayoutRebarTest, BundlesOnACircleTouchAndPointInwards) {
  const double D = 40, cover = 2;
  // 38.5 / 2 - 2 = 17.25, the radius of the circle through the centres of the outer bars.
  const double R = (D - 1.5) / 2 - cover;
  // Angle in radians from the bundle's axis to either outer bar, 1.5 / 34.5 or about 0.0435. The
  // two centres are thus one bar diameter apart measured along the arc.
  const double half = 1.5 / (2 * R);
  for (int u : {2, 3}) {
    SCOPED_TRACE(u);
    double d = 1.5;
    int bundles = 4;
    bool done = false;
    x.Fill(kSentinel);
    Layout_Rebar_Circular(x, y, D, cover, d, bundles, u, done);
    ASSERT_TRUE(done);
    // Bundle 2 is centred on the +y axis; its first two bars straddle it.
    const int k0 = u;
    EXPECT_NEAR(x(k0 + 1), R * std::cos(kPi / 2 - half), kTol);
    EXPECT_NEAR(y(k0 + 1), R * std::sin(kPi / 2 - half), kTol);
    EXPECT_NEAR(x(k0 + 2), R * std::cos(kPi / 2 + half), kTol);
    EXPECT_NEAR(std::hypot(x(k0 + 1), y(k0 + 1)), R, kTol);
    // The three centres form a triangle with sides of about one diameter, whose height is
    // sqrt(3)/2 d. The third bar therefore lies at 17.25 - 1.299 = 15.951.
    if (u == 3) {  // third bar on the axis, drawn in by sqrt(3)/2 d
      EXPECT_NEAR(x(k0 + 3), 0, kTol);
      EXPECT_NEAR(y(k0 + 3), R - std::sqrt(3.0) / 2 * 1.5, kTol);
    }
    EXPECT_EQ(x(4 * u + 1), 0.0);  // first position past the layout cleared
  }
}

TEST_F(LayoutRebarTest, OneBundleOfOneOrTwoBarsLiesAtTheCentre) {
  // With a single bundle the circle is not used: one bar sits at the origin, and both bars of a
  // pair get the same position there.
  for (int u : {1, 2}) {
    SCOPED_TRACE(u);
    double D = 30, cover = 3, d = 1;
    int bundles = 1;
    bool done = false;
    x.Fill(kSentinel);
    y.Fill(kSentinel);
    Layout_Rebar_Circular(x, y, D, cover, d, bundles, u, done);
    ASSERT_TRUE(done);
    for (int k = 1; k <= u; ++k) {
      EXPECT_EQ(x(k), 0.0);
      EXPECT_EQ(y(k), 0.0);
    }
  }
}

TEST_F(LayoutRebarTest, HugeBarDiameterIsZeroedInTheCallersVariable) {
  // The diameter is passed by reference and comes back as 0, and the layout goes on with that
  // zero. The first bar is then at 400 / 2 - 3 = 197; with 150 still in use it would be at 122.
  double D = 400, cover = 3, d = 150;
  int bundles = 4, u = 1;
  bool done = false;
  Layout_Rebar_Circular(x, y, D, cover, d, bundles, u, done);
  ASSERT_TRUE(done);
  EXPECT_EQ(d, 0.0);
  EXPECT_NEAR(x(1), 200 - 3, kTol);
}

// ---- Rectangle ----------------------------------------------------------------

TEST_F(LayoutRebarTest, RectangularGridListsThePerimeterRowByRow) {
  double W = 20, H = 30, cover = 2, d = 1;
  int bundles = 8, nx = 3, ny = 3, u = 1;
  bool done = false;
  Layout_Rebar_Rectangular(x, y, W, H, cover, d, bundles, nx, ny, u, done);
  ASSERT_TRUE(done);
  // Half the side less cover and half a bar: 10 - 2 - 0.5 = 7.5 and 15 - 2 - 0.5 = 12.5. Rows run
  // from the bottom up and each from left to right. The middle row has only its two end bars,
  // since the centre of the 3 x 3 grid is not on the perimeter.
  const double bw = 7.5, bh = 12.5;
  const std::vector<std::pair<double, double>> want = {{-bw, -bh}, {0, -bh},  {bw, -bh}, {-bw, 0},
                                                       {bw, 0},    {-bw, bh}, {0, bh},   {bw, bh}};
  for (int k = 1; k <= 8; ++k) {
    EXPECT_NEAR(x(k), want[k - 1].first, kTol) << k;
    EXPECT_NEAR(y(k), want[k - 1].second, kTol) << k;
  }
  EXPECT_EQ(x(9), 0.0);
}

TEST_F(LayoutRebarTest, RectangularSingleRowLiesOnTheWidthAxis) {
  double W = 20, H = 30, cover = 2, d = 1;
  int bundles = 4, nx = 4, ny = 1, u = 1;
  bool done = false;
  Layout_Rebar_Rectangular(x, y, W, H, cover, d, bundles, nx, ny, u, done);
  ASSERT_TRUE(done);
  // Four bars share the width from -7.5 to 7.5 in three steps of 5.
  const double xs[] = {-7.5, -2.5, 2.5, 7.5};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(x(k), xs[k - 1], kTol);
    EXPECT_EQ(y(k), 0.0);
  }
}

TEST_F(LayoutRebarTest, RectangularPairsAndTrianglesStayInsideTheCage) {
  const double W = 20, H = 30, cover = 2, bar = 1;
  const double bw = 7.5, bh = 12.5, s3 = std::sqrt(3.0);
  {
    // The bundle centre moves in by one bar diameter, from 7.5 to 6.5, which puts the first pair
    // at x = -7 and -6. Position 8 is the second bar of the fourth bundle, at x = 7.
    double d = bar;
    int bundles = 4, nx = 2, ny = 2, u = 2;
    bool done = false;
    Layout_Rebar_Rectangular(x, y, W, H, cover, d, bundles, nx, ny, u, done);
    ASSERT_TRUE(done);
    // Bottom-left bundle centred at (-(bw - d), -bh): bars beside each other.
    EXPECT_NEAR(x(1), -(bw - bar) - bar / 2, kTol);
    EXPECT_NEAR(x(2), -(bw - bar) + bar / 2, kTol);
    EXPECT_NEAR(y(1), -bh, kTol);
    EXPECT_NEAR(y(2), -bh, kTol);
    EXPECT_NEAR(x(8), (bw - bar) + bar / 2, kTol);  // top-right bundle, second bar
    EXPECT_NEAR(y(8), bh, kTol);
  }
  {
    double d = bar;
    int bundles = 4, nx = 2, ny = 2, u = 3;
    bool done = false;
    Layout_Rebar_Rectangular(x, y, W, H, cover, d, bundles, nx, ny, u, done);
    ASSERT_TRUE(done);
    // Height of the triangle's centroid above or below the middle: 12.5 - 2 / sqrt(3), about
    // 11.345. In an equilateral triangle of side d the base lies d sqrt(3)/6 below the centroid
    // and the apex d sqrt(3)/3 above it. That gives y(1) of about -11.634 and y(3) of about
    // -10.768.
    const double F = bh - 2 * bar / s3;
    EXPECT_NEAR(x(1), -(bw - bar) - bar / 2, kTol);
    EXPECT_NEAR(y(1), -F - bar * s3 / 6, kTol);
    EXPECT_NEAR(x(3), -(bw - bar), kTol);
    EXPECT_NEAR(y(3), -F + bar * s3 / 3, kTol);
    // The top bundles also have their apex upwards: y(12) is about 11.923, still below the limit
    // of 12.5.
    EXPECT_NEAR(y(12), F + bar * s3 / 3, kTol);
  }
}

TEST(RebarGridPerimeter, CountsThePointsOnTheGridEdge) {
  struct Case {
    long long nx, ny, count;
  } cases[] = {{3, 3, 8}, {4, 1, 4}, {1, 4, 4}, {2, 5, 10}, {5, 4, 14}, {0, 3, 0}, {3, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Rebar_Grid_Perimeter_Count(c.nx, c.ny), c.count) << c.nx << " x " << c.ny;
  }
}

// ---- Errors -------------------------------------------------------------------

struct LayoutErrorCase {
  const char* name;
  bool rectangular;
  // The first value is the diameter for a circle and the width for a rectangle. Circular cases do
  // not pass H, nx or ny to the layout.
  double D_or_W, H, cover, d;
  int bundles, nx, ny, u;
  int status;
  std::vector<std::string> parts;  // expected in the report, in this order
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const LayoutErrorCase& c, std::ostream* os) {
  *os << c.name;
}

const char* const kHead39 = "**** Runtime Error No. 39 ****";
const char* const kHead40 = "**** Runtime Error No. 40 ****";
// The capitals matter, because the report is searched byte for byte.
const char* const kHead44 = "**** RUNTIME ERROR NO. 44 ****";
const char* const kSolGeo = "Solution: Correct the pile geometry data.";
const char* const kSolPile = "Solution: Correct pile geometry data.";

// A layout error block: heading, empty line, problem, solution, empty line.
std::string Block(const std::string& heading, const std::string& problem,
                  const std::string& solution) {
  return heading + "\n\n" + problem + "\n" + solution + "\n\n";
}

const LayoutErrorCase kLayoutErrors[] = {
    {"circle39",
     false,
     30,
     0,
     3,
     31,
     8,
     0,
     0,
     1,
     239,
     {Block(kHead39, "Problem:  Input value for rebar diameter is greater than pile diameter.",
            kSolGeo)}},
    {"circle40",
     false,
     0,
     0,
     3,
     0,
     8,
     0,
     0,
     1,
     240,
     {Block(kHead40, "Problem:  Input pile diameter is less than zero.", kSolGeo)}},
    {"circle41",
     false,
     30,
     0,
     0,
     1,
     8,
     0,
     0,
     1,
     241,
     {Block("**** Runtime Error No. 41 ****", "Problem:  Clear cover over rebar is less than zero.",
            kSolPile)}},
    {"circle42zero",
     false,
     30,
     0,
     3,
     1,
     0,
     0,
     0,
     1,
     242,
     {Block("**** Runtime Error No. 42 ****",
            "Problem:  Number of bar bundles is less than zero or greater than 300.", kSolPile)}},
    {"circle42big",
     false,
     30,
     0,
     3,
     1,
     301,
     0,
     0,
     1,
     242,
     {"Problem:  Number of bar bundles is less than zero or greater than 300."}},
    {"circle43",
     false,
     30,
     0,
     3,
     1,
     8,
     0,
     0,
     4,
     243,
     {Block("**** Runtime Error No. 43 ****",
            "Problem:  Number of bars per bundle is less than zero or greater than 3.", kSolPile)}},
    {"circle44",
     false,
     10,
     0,
     4.9,
     1,
     8,
     0,
     0,
     1,
     244,
     {Block(kHead44, "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
            kSolPile)}},
    {"circle41and43",
     false,
     30,
     0,
     0,
     1,
     8,
     0,
     0,
     0,
     243,  // both written, the last one holds
     {"Problem:  Clear cover over rebar is less than zero.",
      "Problem:  Number of bars per bundle is less than zero or greater than 3."}},
    {"rect39width",
     true,
     20,
     30,
     2,
     25,
     8,
     3,
     3,
     1,
     239,
     {Block(kHead39, "Problem:  Input value for rebar diameter is greater than pile width.",
            kSolGeo)}},
    {"rect39depth",
     true,
     30,
     20,
     2,
     25,
     8,
     3,
     3,
     1,
     239,
     {"Problem:  Input value for rebar diameter is greater than pile depth."}},
    {"rect40width",
     true,
     0,
     20,
     2,
     0,
     8,
     3,
     3,
     1,
     240,
     {Block(kHead40, "Problem:  Input pile width is less than zero.", kSolGeo)}},
    {"rect40depth",
     true,
     20,
     -1,
     2,
     -2,
     8,
     3,
     3,
     1,
     240,
     {"Problem:  Input pile depth is less than zero."}},
    {"rect44width",
     true,
     5,
     30,
     2.5,
     1,
     8,
     3,
     3,
     1,
     244,
     {Block(kHead44, "Problem:  Computed width of rebar layout is less than or equal to zero.",
            kSolPile)}},
    {"rect44both",
     true,
     5,
     5,
     2.5,
     1,
     8,
     3,
     3,
     1,
     244,
     {"Problem:  Computed width of rebar layout is less than or equal to zero.",
      "Problem:  Computed depth of rebar layout is less than or equal to zero."}},
    {"circle90", false, 30, 0, 3, 1, 200, 0, 0, 2, 190, {"**** Input Data Error No. 90 ****"}},
    {"rect90", true, 60, 60, 2, 0.5, 236, 60, 60, 2, 190, {"**** Input Data Error No. 90 ****"}},
    {"rect93mismatch", true, 20, 30, 2, 1, 7, 3, 3, 1, 193, {"**** Input Data Error No. 93 ****"}},
};

class LayoutErrors : public ::testing::TestWithParam<LayoutErrorCase> {};

TEST_P(LayoutErrors, ReportsTheBlockSetsTheStatusAndWritesNoPosition) {
  const LayoutErrorCase& c = GetParam();
  // This fixture has no set-up of its own, so the body resets the state before the output files
  // are opened.
  Reset_To_Fresh_Process_State();
  RunState.i_Current_Section = 1;
  BarPositions x, y;
  x.Fill(kSentinel);
  y.Fill(kSentinel);
  OutputCapture out(std::string("layout_") + c.name);
  // Copies, because the case is const and a layout may change its arguments, as it does with a
  // huge bar diameter.
  double D = c.D_or_W, H = c.H, cover = c.cover, d = c.d;
  int bundles = c.bundles, nx = c.nx, ny = c.ny, u = c.u;
  // Starts as true so that the check below proves the layout itself cleared it.
  bool done = true;
  if (c.rectangular) {
    Layout_Rebar_Rectangular(x, y, D, H, cover, d, bundles, nx, ny, u, done);
  } else {
    Layout_Rebar_Circular(x, y, D, cover, d, bundles, u, done);
  }
  EXPECT_FALSE(done);
  EXPECT_EQ(RunState.ErrorStatus, c.status);
  // Checks the whole arrays, so a failed layout may neither store a partial result nor clear the
  // old one.
  for (int k = 1; k <= kMaxBarPositions; ++k) {
    ASSERT_EQ(x(k), kSentinel) << k;
    ASSERT_EQ(y(k), kSentinel) << k;
  }
  const std::string report = out.ReportText();
  // The search resumes behind the last match, so the parts must appear in the given order without
  // overlapping. Other text may stand between them.
  std::size_t at = 0;
  for (const std::string& part : c.parts) {
    const std::size_t found = report.find(part, at);
    ASSERT_NE(found, std::string::npos) << "expected, in order:\n" << part << "in:\n" << report;
    at = found + part.size();
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique
// in the suite.
INSTANTIATE_TEST_SUITE_P(All, LayoutErrors, ::testing::ValuesIn(kLayoutErrors),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavro
