// Strong rock (vuggy limestone) p-y curves against Reese and Nyman's
// tri-linear curve computed here, the strength warnings and the printed curve.
#include <cmath>

#include "rock_fixture.h"

namespace tavro::soil_test {
namespace {

// s_u = q_u / 2: p = 2000 s_u y to 0.0004 b, then 0.8 b s_u + 100 s_u (y - 0.0004 b)
// to 0.0024 b (reaching b s_u), then the residual 0.5 gamma b z.
struct Nyman {
  double qu, b, gamma, z;
  double p(double y) const {
    const double su = qu / 2;
    if (y < 0.0004 * b) return 2000 * su * y;
    if (y <= 0.0024 * b) return 0.8 * b * su + 100 * su * (y - 0.0004 * b);
    return 0.5 * gamma * b * z;
  }
};

class StrongRockTest : public RockTest {
 protected:
  // A 24 in pile in vuggy limestone 0 to 600 in, q_u 1500 psi, 0.04 pci.
  Nyman Set(double qu, double x) {
    Layers({{11, 0, 600, 0.04, 0.04}});
    Both(SoilProfile.Cu_Point, 1, qu, qu);
    Pile(24, 600, 50);
    One_Node(x, 0);
    return Nyman{qu, 24, 0.04, x};
  }
};

TEST_F(StrongRockTest, SecantModulusFollowsTheTriLinearCurve) {
  struct Case {
    double y;  // deflection y* entering the curve
    double pm, ym;
  };
  const Case cases[] = {{0, 1, 1},     {0.005, 1, 1}, {0.0096, 1, 1}, {0.03, 1, 1},
                        {0.0576, 1, 1}, {0.1, 1, 1},  {0, 0.6, 2.5},  {0.03, 0.6, 2.5},
                        {0.1, 0.6, 2.5}};
  for (const Case& k : cases) {
    SetUp();
    const Nyman r = Set(1500, 60);
    Modifiers(0, k.pm, k.ym, 1e6, k.pm, k.ym);
    // The deflection itself enters the curve: a soil movement changes nothing.
    SoilProfile.YSoil_at_Node(2) = 0.02;
    OptionFlags.b_UseSoilMovement_ONE = true;
    const double expected =
        k.y == 0 ? k.pm * 2000 * 750 / k.ym : k.pm * r.p(k.y) / (k.ym * k.y);
    EXPECT_NEAR(Es_at(2, k.y * k.ym), expected, 1e-9 * expected) << k.y;
    EXPECT_EQ(NodeLoadTerms.SoilMoveLoad_at_Node(2), 0.0) << "no soil-movement load term";
  }
}

// A zero strength at one point of the layer: at that depth only the residual
// is left beyond 0.0024 b, the second line ending there as for any strength.
TEST_F(StrongRockTest, ZeroStrengthAtOnePointLeavesOnlyTheResidual) {
  Set(1500, 600);
  SoilProfile.Cu_Point(2) = 0;
  const Nyman r{0, 24, 0.04, 600};
  EXPECT_EQ(Es_at(2, 0.0), 0.0);
  EXPECT_EQ(Es_at(2, 0.03), 0.0);
  EXPECT_EQ(Es_at(2, 0.057), 0.0);
  EXPECT_NEAR(Es_at(2, 0.1), r.p(0.1) / 0.1, 1e-12);
}

// A negative strength at either point, or 0 at both, is refused naming the
// layer before any curve is built; a zero at one point only is accepted.
TEST_F(StrongRockTest, NegativeOrNoStrengthIsRefused) {
  struct Case {
    double top, bottom;  // q_u, psi
    int status;
    const char* names;  // in the error text ("" when accepted)
  };
  const Case cases[] = {
      {-1500, 1500, 193, "layer 1 (at its top; it must not be negative)"},
      {1500, -1500, 193, "layer 1 (at its bottom; it must not be negative)"},
      {-1500, -1500, 193, "layer 1 (at its top; it must not be negative)"},
      {0, 0, 193, "layer 1 (at both points; it must be greater than zero at one of them)"},
      {0, -1500, 193, "layer 1 (at its bottom; it must not be negative)"},
      {0, 1500, 0, ""},
      {1500, 0, 0, ""},
      {1500, 1500, 0, ""},
  };
  for (const Case& k : cases) {
    SetUp();
    Set(1500, 60);
    Both(SoilProfile.Cu_Point, 1, k.top, k.bottom);
    NodeArrays.Y_at_Node(2) = 0.01;
    NodeArrays.Es_at_Node(2) = -1;
    Run_Pass();
    EXPECT_EQ(RunState.ErrorStatus, k.status) << k.top << " " << k.bottom;
    if (k.status != 0) {
      EXPECT_EQ(NodeArrays.Es_at_Node(2), -1.0) << "no modulus written";
      const std::string text = Report_Text();
      EXPECT_NE(text.find("**** Input Data Error No. 93 ****"), std::string::npos);
      EXPECT_NE(text.find("the uniaxial compressive strength q_u of strong rock " +
                          std::string(k.names)),
                std::string::npos)
          << text;
    }
  }
}

TEST_F(StrongRockTest, StrengthOutsideTheFieldTestsWarnsOnceBelowTheLayerTop) {
  struct Case {
    int units;
    double qu;    // psi (SI: kPa)
    double x;     // depth of the node
    int count;    // times warning 308 is recorded
  };
  const Case cases[] = {{1, 1500, 60, 0}, {1, 900, 60, 1},     {1, 3000, 60, 1},
                        {1, 900, 0, 0},   {2, 10000, 1.5, 0},  {2, 6000, 1.5, 1},
                        {2, 18000, 1.5, 1}, {3, 900, 60, 0}};
  for (const Case& k : cases) {
    SetUp();
    Units(k.units);
    Set(k.qu, k.x);
    if (k.units == 2) {
      SoilProfile.XLayerBottom(1) = SoilProfile.XSoil_Point(2) = SoilProfile.XGamma_Point(2) = 15;
      Pile(0.6, 15, 50);
      One_Node(k.x, 0);
    }
    if (k.x == 0) SoilLayerIndex.i_TopNodeInLayer(1) = SoilLayerIndex.i_BottomNodeInLayer(1) = 1;
    Es_at(2, 0.0);
    EXPECT_EQ(WarningRegistry.WarnCount(308), k.count) << k.units << " " << k.qu << " " << k.x;
  }
}

TEST_F(StrongRockTest, PrintedCurveEndsAtY2) {
  Set(1500, 60);
  Print_At(1, {60});
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  const std::vector<PlotLine> pts = Line8();
  ASSERT_EQ(pts.size(), 17u);
  const Nyman r{1500, 24, 0.04, 60};
  const double y1 = 0.0096, y2 = 0.0576;
  for (int i = 0; i < 17; ++i) {
    const double y = i == 0 ? 0 : y1 + (i - 1) * (y2 - y1) / 15;
    EXPECT_NEAR(pts[i].Field(0), y, 1e-7 * y + 1e-15) << i;
    EXPECT_NEAR(pts[i].Field(1), r.p(y), 1e-7 * r.p(y) + 1e-12) << i;
  }
  EXPECT_NEAR(pts[16].Field(1), 24 * 750, 1e-7 * 24 * 750);  // b s_u at y2
  EXPECT_EQ(pts[0].label, "Line 8(1): y(in), p(lb/in), for vuggy limestone rock");
  const std::string report = Report_Text();
  EXPECT_TRUE(Has_Line(report, "p-y Curve for Vuggy Limestone (Strong Rock) Criteria"));
  EXPECT_TRUE(Has_Line(report, Value("Uniaxial compressive strength", "    1500.000 psi")));
  EXPECT_NE(Plot_Text().find("Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on "
                             "curve no. 1"),
            std::string::npos);
}

}  // namespace
}  // namespace tavro::soil_test
