// Cemented c-phi soil p-y curves against Reese and Van Impe's (2001) curve
// computed here: the three curve types, the sloping-ground factors, the
// default subgrade modulus, the shape where the parabola is undefined, and the
// input checks.
#include <cmath>
#include <numbers>

#include "rock_fixture.h"
#include "soil/cemented_curve.h"

namespace tavro::soil_test {
namespace {

constexpr double kPi = std::numbers::pi;

// Reese and Van Impe (2001), level ground, static loading, ground surface at
// the pile head: the sand wedge and flow resistance p_u,phi, the cohesive
// p_u,c, the points m (b/60, 1.5 p_u,phi + p_u,c) and u (3b/80, A p_u,phi),
// the initial line k z, the parabola through m with exponent n, and the
// type chosen by where the initial line meets the other branches. D and F are
// the wedge and cohesion factors of sloping ground (1 on level ground).
struct VanImpe {
  double b, c, phi_deg, g, k, z, A, D = 1, F = 1, T = 0, s = 0;
  double phi() const { return phi_deg * kPi / 180; }
  double puphi() const {
    const double p = phi(), a = p / 2, be = kPi / 4 + p / 2, K0 = 0.4;
    const double Ka0 = std::pow(std::tan(kPi / 4 - a), 2);
    const double cs = std::cos(s), Q = cs * cs - std::pow(std::cos(p), 2);
    const double Ka = s == 0 ? Ka0 : cs * (cs - std::sqrt(Q)) / (cs + std::sqrt(Q));
    const double tb = std::tan(be), tbp = std::tan(be - p), tp = std::tan(p), ta = std::tan(a);
    const double Tp = T / D, G = K0 * z * (1 + Tp * Tp * (4 * Tp - 3));
    const double ps = z * g *
                      (tb / tbp * (z * ta * tb / D + b) / D - Ka * b +
                       std::sin(be) * G * tp / (tbp * std::cos(a)) +
                       G * tb * (std::sin(be) * tp - ta));
    const double pd = (tp * std::pow(tb, 4) * K0 + (std::pow(tb, 8) - 1) * Ka0) * g * b * z;
    return std::fmin(ps, pd);
  }
  double puc() const {
    return std::fmin(c * b * (3 + g * z / c + 0.5 * z / b) * F, 9 * c * b);
  }
  double ym() const { return b / 60; }
  double yu() const { return 3 * b / 80; }
  double pm() const { return 1.5 * puphi() + puc(); }
  double pu() const { return A * puphi(); }
  double m() const { return (pu() - pm()) / (yu() - ym()); }
  double n() const { return pm() / (std::fabs(m()) * ym()); }
  double S() const { return pm() / std::pow(ym(), 1 / n()); }
  double E() const { return k * z; }
  double yk() const { return std::pow(S() / E(), n() / (n() - 1)); }
  double ymu() const { return (pm() - m() * ym()) / (E() - m()); }
  double yur() const { return pu() / E(); }
  int type() const {
    if (ym() <= ymu() && ymu() < yu()) return yur() < yu() ? 2 : 3;
    if (yur() >= yu()) return 3;
    return 1;
  }
  double p(double y) const {
    switch (type()) {
      case 1:
        if (y < yk()) return E() * y;
        if (y <= ym()) return S() * std::pow(y, 1 / n());
        if (y <= yu()) return m() * (y - ym()) + pm();
        return pu();
      case 2:
        if (y < ymu()) return E() * y;
        if (y < yu()) return m() * (y - ymu()) + E() * ymu();
        return pu();
      default:
        return y < yur() ? E() * y : pu();
    }
  }
};

// A at z/b = 2 (static table).
constexpr double kA2 = 1.48;

class CementedTest : public RockTest {
 protected:
  // A 24 in pile in cemented silt 0 to 600 in, phi 35 degrees, 0.04 pci; the
  // node 48 in deep (z/b = 2).
  VanImpe Set(double c, double k) {
    Layers({{15, 0, 600, 0.04, 0.04, c, c}});
    Both(SoilProfile.Phi_Point, 1, 35, 35);
    SoilProfile.kpy_LayerTop(1) = SoilProfile.kpy_LayerBottom(1) = k;
    Pile(24, 600, 50);
    One_Node(48, 0);
    return VanImpe{24, c, 35, 0.04, k, 48, kA2};
  }
};

TEST_F(CementedTest, EachCurveTypeByItsTests) {
  struct Case {
    double k;
    int type;
    double y_over_ym;
    double pm = 1, ym = 1;
  };
  const Case cases[] = {
      {1000, 1, 0},   {1000, 1, 0.002}, {1000, 1, 0.5}, {1000, 1, 1.8},  {1000, 1, 3},
      {20, 2, 0.5},   {20, 2, 1.9},     {20, 2, 3},     {5, 3, 1},       {5, 3, 8},
      {1000, 1, 0, 0.6, 2.5}, {1000, 1, 0.5, 0.6, 2.5}, {20, 2, 1.9, 0.6, 2.5}};
  for (const Case& k : cases) {
    SetUp();
    const VanImpe r = Set(5, k.k);
    ASSERT_EQ(r.type(), k.type) << "reference of k = " << k.k;
    Modifiers(0, k.pm, k.ym, 1e6, k.pm, k.ym);
    const double y = k.y_over_ym * r.ym();
    const double expected = y == 0 ? k.pm * r.E() / k.ym : k.pm * r.p(y) / (k.ym * y);
    EXPECT_NEAR(Es_at(2, y * k.ym), expected, 1e-9 * expected) << k.k << " " << k.y_over_ym;
  }
}

TEST_F(CementedTest, PrintedCurveNamesItsTypeAndMeetsThePoints) {
  struct Case {
    double k;
    const char* line;
  };
  for (const Case& k :
       {Case{1000, "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu."},
        Case{20, "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu."},
        Case{5, "This is a type 3 (bi-linear) curve with Yu < Yur."}}) {
    SetUp();
    const VanImpe r = Set(5, k.k);
    Print_At(1, {48});
    ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
    EXPECT_TRUE(Has_Line(Report_Text(), k.line)) << k.k;
    const std::vector<PlotLine> pts = Line8();
    ASSERT_EQ(pts.size(), 17u);
    for (const PlotLine& l : pts) {
      const double y = l.Field(0);
      EXPECT_NEAR(l.Field(1), r.p(y), 1e-6 * r.p(y) + 1e-9) << k.k << " y " << y;
    }
    const double last = r.type() == 3 ? 1.05 * r.yur() : 1.05 * r.yu();
    EXPECT_NEAR(pts[16].Field(0), last, 1e-7 * last);
    EXPECT_EQ(pts[0].label, "Line 8(1): y(in), p(lb/in), for cemented c-phi");
  }
}

TEST_F(CementedTest, SlopingGroundFactorsBySideOfMovement) {
  const double slope = 10 * kPi / 180;
  for (double y : {0.3, -0.3}) {
    SetUp();
    VanImpe r = Set(5, 20);
    SoilProfile.GroundSlopeAngle = SoilProfile.SlopeMinusBatter = slope;
    const bool same = y > 0;  // moving toward the side where S is positive
    const double be = kPi / 4 + r.phi() / 2;
    r.s = slope;
    r.T = std::tan(be) * std::tan(slope);
    r.D = same ? 1 + r.T : 1 - r.T;
    r.F = same ? 1 / (1 + std::tan(slope))
               : 0.7071067811865476 * std::cos(slope) / std::cos(kPi / 4 + slope);
    const double expected = r.p(std::fabs(y)) / std::fabs(y);
    EXPECT_NEAR(Es_at(2, y), expected, 1e-9 * expected) << y;
  }
}

// A ground slope equal to the friction angle, both read in degrees, passes
// the check of runtime error 23 (at 17 and 34 degrees the two conversions to
// radians used to differ by one rounding); one degree more does not.
TEST_F(CementedTest, SlopeEqualToTheFrictionAnglePasses) {
  struct Case {
    double phi, slope;  // degrees
    int status;
  };
  const Case cases[] = {{17, 17, 0},   {34, 34, 0},   {17, -17, 0},
                        {34, -34, 0},  {17, 18, 223}, {34, 35, 223}};
  for (const Case& k : cases) {
    for (double y : {0.2, -0.2}) {
      SetUp();
      Set(5, 20);
      Both(SoilProfile.Phi_Point, 1, k.phi, k.phi);
      // As the reader turns the input angle into radians.
      SoilProfile.GroundSlopeAngle = k.slope * kPi / 180.0;
      SoilProfile.SlopeMinusBatter = SoilProfile.GroundSlopeAngle - SoilProfile.BatterAngle;
      NodeArrays.Y_at_Node(2) = y;
      Run_Pass();
      EXPECT_EQ(RunState.ErrorStatus, k.status) << k.phi << " " << k.slope << " " << y;
    }
  }
}

TEST_F(CementedTest, DefaultSubgradeModulusByCohesionAndFriction) {
  struct Case {
    double c;       // psi
    double phi;     // degrees
    double gamma;   // pci
    bool cyclic;
    double k;       // pci
  };
  const Case cases[] = {{5, 35, 0.04, false, 250 + 60},  {10, 30, 0.05, false, 500 + 25},
                        {20, 40, 0.04, false, 1000 + 125}, {30, 40, 0.05, true, 800 + 225},
                        {5, 35, 0.05, true, 100 + 90}};
  for (const Case& k : cases) {
    SetUp();
    Set(k.c, 0);
    OptionFlags.b_Loading_Cyclic = k.cyclic;
    Both(SoilProfile.Phi_Point, 1, k.phi, k.phi);
    Both(SoilProfile.Gamma_Point, 1, k.gamma, k.gamma);
    // Small deflection: Es = k z.
    EXPECT_NEAR(Es_at(2, 0), k.k * 48, 1e-9 * k.k * 48) << k.c << " " << k.phi;
  }
  // A k given only at the top holds throughout; the bottom becomes the top.
  SetUp();
  Set(5, 0);
  SoilProfile.kpy_LayerTop(1) = 300;
  EXPECT_NEAR(Es_at(2, 0), 300 * 48, 1e-6);
  EXPECT_EQ(SoilProfile.kpy_LayerBottom(1), 300);
}

// The unit-weight bound of the friction part is the same soil in SI: a soil
// of 77.85 pcf is lighter than the bound in both systems, 77.9 pcf heavier.
TEST_F(CementedTest, DefaultSubgradeModulusUnitWeightBoundInSI) {
  const double kKNm3_per_pcf = 4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254) / 1728;
  struct Case {
    double gamma_pcf;
    double k;  // kN/m^3: cohesion class 1, static, and the friction part at 35 degrees
  };
  for (const Case& k : {Case{77.85, 67861.8 + 16286.83}, Case{77.9, 67861.8 + 24430.24},
                        Case{77.0, 67861.8 + 16286.83}}) {
    SetUp();
    Units(i_Units_SI);
    const double g = k.gamma_pcf * kKNm3_per_pcf;
    Layers({{15, 0, 15, g, g, 30, 30}});
    Both(SoilProfile.Phi_Point, 1, 35, 35);
    Pile(0.6, 15, 50);
    One_Node(1.2, 0);
    EXPECT_NEAR(Es_at(2, 0), k.k * 1.2, 1e-9 * k.k) << k.gamma_pcf;
  }
}

// Where the parabola is undefined (n = 1, or m = 0 and n infinite) the type
// tests of types 2 and 3 run and type 2 is taken; no value is 1/0.
TEST(CementedCurve, UndefinedParabolaFallsBackToTheTriLinearCurve) {
  struct Case {
    double A;  // p_u = A p_u,phi; with p_u,phi = 100 and p_u,c = 0, p_m = 150
    double E;
  };
  for (const Case& k : {Case{3, 1000}, Case{1.5, 1000}}) {  // n = 1, then m = 0
    soil::CementedCurve cv;
    cv.A = k.A;
    cv.E = k.E;
    cv.y_m = 1;
    cv.y_u = 2;
    cv.p_uphi = 100;
    cv.z = 10;
    ASSERT_TRUE(soil::Shape_Cemented_Curve(cv, 24)) << k.A;
    EXPECT_EQ(cv.type, soil::CementedCurveType::kTriLinear) << k.A;
    const double m = (k.A * 100 - 150) / 1.0;
    const double y_mu = (150 - m) / (k.E - m);
    for (double y : {0.5 * y_mu, 0.5, 1.5, 3.0}) {
      const double expected = y < y_mu ? k.E * y : y < 2 ? m * (y - y_mu) + k.E * y_mu : k.A * 100;
      EXPECT_NEAR(cv.p(y), expected, 1e-9 * expected) << k.A << " " << y;
    }
  }
}

TEST_F(CementedTest, GroundSurfaceNodeHasNoResistance) {
  Set(5, 1000);
  NodeArrays.X_at_Node(2) = NodeArrays.XV_at_Node(2) = 0;
  for (double y : {0.0, 0.2}) {
    EXPECT_EQ(Es_at(2, y), 0.0) << y;
  }
  // Printed at the ground surface: a type 3 curve of zeros.
  Print_At(1, {0});
  ASSERT_FALSE(Failed());
  for (const PlotLine& l : Line8()) EXPECT_EQ(l.Field(1), 0.0);
}

TEST_F(CementedTest, InputChecks) {
  struct Case {
    const char* what;
    void (*change)();
    int status;
  };
  const Case cases[] = {
      {"zero cohesion below the layer top", [] { Both(SoilProfile.Cu_Point, 1, 0, 0); }, 148},
      {"zero friction angle", [] { Both(SoilProfile.Phi_Point, 1, 0, 0); }, 110},
      {"slope above the friction angle",
       [] { SoilProfile.SlopeMinusBatter = SoilProfile.GroundSlopeAngle = 40 * kPi / 180; }, 223},
      {"slope of 45 degrees", [] {
         Both(SoilProfile.Phi_Point, 1, 50, 50);
         SoilProfile.SlopeMinusBatter = SoilProfile.GroundSlopeAngle = kPi / 4;
       }, 193},
      {"negative k at the bottom", [] { SoilProfile.kpy_LayerBottom(1) = -5; }, 193},
      {"no default k in generic units", [] {
         RunOptions.IUNITS = 3;
         SoilProfile.kpy_LayerTop(1) = 0;
       }, 193},
      {"negative p-multiplier: a negative modulus", [] {
         OptionFlags.b_UsePYModifiers = true;
         SoilLayerIndex.i_Number_of_PYModifiers = 2;
         SoilProfile.PYMod_Depth(1) = 0;
         SoilProfile.PYMod_Depth(2) = 1e6;
         SoilProfile.PYMod_pMult(1) = SoilProfile.PYMod_pMult(2) = -1;
         SoilProfile.PYMod_yMult(1) = SoilProfile.PYMod_yMult(2) = 1;
       }, 246},
  };
  for (const Case& k : cases) {
    SetUp();
    Set(5, 20);
    k.change();
    NodeArrays.Y_at_Node(2) = 0.2;
    Run_Pass();
    EXPECT_EQ(RunState.ErrorStatus, k.status) << k.what;
  }
  // The negative modulus: the diagnostic line, then the error block.
  EXPECT_NE(Msg_Text().find("An error ocurred\n\n\n**** Runtime Error No. 46 ****"),
            std::string::npos);
  EXPECT_NE(Report_Text().find("**** Runtime Error No. 46 ****"), std::string::npos);
  // c = 0 at the layer top is accepted.
  SetUp();
  Set(5, 20);
  SoilProfile.Cu_Point(1) = 0;
  NodeArrays.X_at_Node(2) = NodeArrays.XV_at_Node(2) = 0;
  Run_Pass();
  EXPECT_FALSE(Failed()) << RunState.ErrorStatus;
}

}  // namespace
}  // namespace tavro::soil_test
