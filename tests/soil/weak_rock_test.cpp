// Weak rock p-y curves against Reese's (1997) formulas computed here, the
// depth into rock over rock layers above, the input checks and the printed
// curve.
#include <cmath>

#include "rock_fixture.h"

namespace tavro::soil_test {
namespace {

// Reese (1997): alpha_r = 1 - RQD/150; p_ur = alpha_r q b (1 + 1.4 x_r/b) to
// x_r = 3b, 5.2 alpha_r q b below; M_ir = k_ir E_ir, k_ir = 100 + 400 x_r/(3b)
// to 3b, 500 below; y_rm = k_rm b; y_A = (p_ur / (2 y_rm^0.25 M_ir))^1.333;
// p = M_ir y to y_A, then min(p_ur, p_ur/2 (y/y_rm)^0.25).
struct Reese {
  double q, RQD, Eir, krm, b, xr;
  double alpha() const { return 1 - RQD / 150; }
  double pur() const {
    return xr <= 3 * b ? alpha() * q * b * (1 + 1.4 * xr / b) : 5.2 * alpha() * q * b;
  }
  double Mir() const { return (xr <= 3 * b ? 100 + 400 * xr / (3 * b) : 500) * Eir; }
  double yrm() const { return krm * b; }
  double yA() const { return std::pow(pur() / (2 * std::pow(yrm(), 0.25) * Mir()), 1.333); }
  double p(double y) const {
    return y < yA() ? Mir() * y : std::fmin(pur(), 0.5 * pur() * std::pow(y / yrm(), 0.25));
  }
};

class WeakRockTest : public RockTest {
 protected:
  // A 24 in pile in one weak rock layer 0 to 600 in; q 300 psi, RQD 30 %,
  // E_ir 50000 psi, k_rm 0.0002 (SI: the same rock in SI units).
  Reese Set(int units, double x_in) {
    const bool si = units == i_Units_SI;
    const double len = si ? kM_per_in : 1.0, st = si ? kKPa_per_psi : 1.0;
    Units(units);
    const double g = (si ? kKNm3_per_pci : 1.0) * 0.04;
    Layers({{10, 0, 600 * len, g, g}});
    Both(SoilProfile.Cu_Point, 1, 300 * st, 300 * st);
    Both(SoilProfile.RQD_Point, 1, 30, 30);
    Both(SoilProfile.krm_Point, 1, 2e-4, 2e-4);
    SoilProfile.kpy_LayerTop(1) = SoilProfile.kpy_LayerBottom(1) = 50000 * st;
    Pile(24 * len, 600 * len, 50);
    One_Node(x_in * len, 0);
    return Reese{300 * st, 30, 50000 * st, 2e-4, 24 * len, x_in * len + 1e-8};
  }
};

struct WeakCase {
  int units;
  double x_in;      // depth of the node (in)
  double y_factor;  // deflection as a multiple of y_A (negative: of y_rm)
  double pm, ym;
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const WeakCase& c, std::ostream* os) {
  *os << (c.units == 1 ? "US" : "SI") << ", x " << c.x_in << " in, y factor " << c.y_factor
      << ", pm " << c.pm << ", ym " << c.ym;
}

class WeakRockCurveTest : public WeakRockTest, public ::testing::WithParamInterface<WeakCase> {};

TEST_P(WeakRockCurveTest, SecantModulusFollowsTheCurve) {
  const WeakCase k = GetParam();
  const Reese r = Set(k.units, k.x_in);
  if (k.pm != 1 || k.ym != 1) Modifiers(0, k.pm, k.ym, 1e6, k.pm, k.ym);
  const double y_star = k.y_factor > 0 ? k.y_factor * r.yA() : -k.y_factor * r.yrm();
  const double expected = k.pm * r.p(y_star) / (k.ym * y_star);
  EXPECT_NEAR(Es_at(2, y_star * k.ym), expected, 1e-9 * expected);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, WeakRockCurveTest,
    ::testing::Values(
        // within 3b: the line, the quarter-power curve, the plateau
        WeakCase{1, 24, 0.5, 1, 1}, WeakCase{1, 24, -3, 1, 1}, WeakCase{1, 24, -20, 1, 1},
        // below 3b
        WeakCase{1, 120, 0.5, 1, 1}, WeakCase{1, 120, -5, 1, 1},
        // exactly 3b deep takes the shallow branch, which meets the deep one there
        WeakCase{1, 72 - 1e-8, -5, 1, 1},
        // multipliers on the line and on the curve
        WeakCase{1, 24, 0.5, 0.6, 2.5}, WeakCase{1, 120, -5, 0.6, 2.5},
        // SI units
        WeakCase{2, 24, 0.5, 1, 1}, WeakCase{2, 120, -5, 0.6, 2.5}));

TEST_F(WeakRockTest, DepthIntoRockCountsTheRockLayersDirectlyAbove) {
  struct Case {
    int code_above2;  // criterion of the layer directly above the weak rock
    double xr;        // expected depth into rock of the node 12 in below its top
  };
  // Vuggy limestone 0-48, then layer 2 (48-96), weak rock 96-600.
  for (const Case& k : {Case{11, 12 + 48 + 48}, Case{13, 12 + 48 + 48}, Case{1, 12}}) {
    SetUp();
    const double g = 0.04;
    Layers({{11, 0, 48, g, g}, {k.code_above2, 48, 96, g, g}, {10, 96, 600, g, g}});
    for (int L = 1; L <= 3; ++L) Both(SoilProfile.Cu_Point, L, 300, 300);
    Both(SoilProfile.RQD_Point, 3, 0, 0);
    Both(SoilProfile.krm_Point, 3, 2e-4, 2e-4);
    SoilProfile.kpy_LayerTop(3) = SoilProfile.kpy_LayerBottom(3) = 50000;
    Pile(24, 600, 50);
    NodeArrays.X_at_Node(2) = NodeArrays.XV_at_Node(2) = 108;
    SoilLayerIndex.i_TopNodeInLayer(1) = SoilLayerIndex.i_TopNodeInLayer(2) = 0;
    SoilLayerIndex.i_TopNodeInLayer(3) = SoilLayerIndex.i_BottomNodeInLayer(3) = 2;
    const Reese r{300, 0, 50000, 2e-4, 24, k.xr + 1e-8};
    EXPECT_NEAR(Es_at(2, 1e-9), r.Mir(), 1e-9 * r.Mir()) << k.code_above2;
  }
}

TEST_F(WeakRockTest, InputChecksAndWarnings) {
  struct Case {
    const char* what;
    void (*change)();
    int status;
    int warning;  // recorded warning (0: none)
  };
  const Case cases[] = {
      {"E_ir 0 at the bottom", [] { SoilProfile.kpy_LayerBottom(1) = 0; }, 193, 0},
      {"E_ir negative at the top", [] { SoilProfile.kpy_LayerTop(1) = -10; }, 193, 0},
      {"k_rm above 0.01", [] { Both(SoilProfile.krm_Point, 1, 0.02, 0.02); }, 163, 0},
      {"k_rm 0", [] { Both(SoilProfile.krm_Point, 1, 0, 0); }, 163, 0},
      {"k_rm exactly 0.01", [] { Both(SoilProfile.krm_Point, 1, 0.01, 0.01); }, 0, 317},
      {"k_rm below 5e-5", [] { Both(SoilProfile.krm_Point, 1, 4e-5, 4e-5); }, 0, 316},
      {"k_rm 5e-5 and 5e-4", [] {
         SoilProfile.krm_Point(1) = 5e-5;
         SoilProfile.krm_Point(2) = 5e-5 + 2 * (5e-4 - 5e-5);
       }, 0, 0},
      {"strength 0", [] { Both(SoilProfile.Cu_Point, 1, 0, 0); }, 162, 3071},
      {"strength below 100 psi", [] { Both(SoilProfile.Cu_Point, 1, 90, 90); }, 0, 3071},
      {"strength above 500 psi", [] { Both(SoilProfile.Cu_Point, 1, 600, 600); }, 0, 3072},
  };
  for (const Case& k : cases) {
    Set(i_Units_USCS, 300);
    k.change();
    NodeArrays.Y_at_Node(2) = 0.01;
    Run_Pass();
    EXPECT_EQ(RunState.ErrorStatus, k.status) << k.what;
    for (int w : {3071, 3072, 316, 317}) {
      EXPECT_EQ(WarningRegistry.WarnCount(w) > 0, w == k.warning) << k.what << " warning " << w;
    }
    SetUp();
  }
}

TEST_F(WeakRockTest, KrmErrorListsThePropertyPoints) {
  Set(i_Units_USCS, 300);
  Both(SoilProfile.krm_Point, 1, 0.02, 0.02);
  Run_Pass();
  ASSERT_EQ(RunState.ErrorStatus, 163);
  const std::string report = Report_Text();
  EXPECT_NE(report.find("          or greater than 0.01 at depth = 0.000 in\n"
                        "Solution: Check the input values for layer 1\n\n"
                        "The input data are:\n\n   Depth        k_rm   \n   in\n"
                        "----------   ----------\n"),
            std::string::npos)
      << report;
  EXPECT_NE(Msg_Text().find("**** Input Data Error No. 63 ****"), std::string::npos);
  EXPECT_NE(report.find("INP00063"), std::string::npos);
}

// Zero strength at the first node, on a layer interface: the checks are
// skipped, y_A = 0 and the curve is p = 0; the modulus is 0, not 0/0.
TEST_F(WeakRockTest, ZeroStrengthAtTheLayerTopGivesNoResistance) {
  const double g = 0.04;
  Layers({{11, 0, 48, g, g}, {10, 48, 600, g, g}});
  Both(SoilProfile.Cu_Point, 1, 1500, 0);
  Both(SoilProfile.Cu_Point, 2, 0, 300);
  Both(SoilProfile.krm_Point, 2, 2e-4, 2e-4);
  SoilProfile.kpy_LayerTop(2) = SoilProfile.kpy_LayerBottom(2) = 50000;
  Pile(24, 600, 50);
  SoilLayerIndex.i_TopNodeInLayer(1) = 0;
  NodeArrays.X_at_Node(2) = NodeArrays.XV_at_Node(2) = 48;
  SoilLayerIndex.i_TopNodeInLayer(2) = SoilLayerIndex.i_BottomNodeInLayer(2) = 2;
  for (double y : {0.0, 0.05}) {
    EXPECT_EQ(Es_at(2, y), 0.0) << y;
  }
  EXPECT_NE(Msg_Text().find(" ERROR 2 BEFORE EQN 11\n"), std::string::npos);
}

TEST_F(WeakRockTest, PrintedCurveRunsFromYAToTwentyYrm) {
  const Reese r = Set(i_Units_USCS, 24);
  Print_At(1, {24});
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  const std::vector<PlotLine> pts = Line8();
  ASSERT_EQ(pts.size(), 17u);
  const double fractions[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3,
                                0.4,  0.5,  0.6,  0.7,  0.8, 0.9};
  for (int i = 0; i < 17; ++i) {
    double y = i == 0 ? 0 : i == 1 ? r.yA() : i == 15 ? 16 * r.yrm() : i == 16 ? 20 * r.yrm()
                                                                         : 0;
    if (i >= 2 && i <= 14) y = r.yA() + fractions[i - 2] * (16 * r.yrm() - r.yA());
    const double p = y == 0 ? 0 : r.p(y);
    EXPECT_NEAR(pts[i].Field(0), y, 1e-7 * y + 1e-12) << i;
    EXPECT_NEAR(pts[i].Field(1), p, 1e-7 * p + 1e-12) << i;
    EXPECT_EQ(pts[i].label, "Line 8(" + std::to_string(i + 1) + "): y(in), p(lb/in), for weak rock");
  }
  // From 16 y_rm on the curve stays at p_ur.
  EXPECT_NEAR(pts[15].Field(1), r.pur(), 1e-7 * r.pur());
  EXPECT_NEAR(pts[16].Field(1), r.pur(), 1e-7 * r.pur());
  const std::string report = Report_Text();
  EXPECT_TRUE(Has_Line(report, "p-y Curve Computed Using Weak Rock Criteria"));
  EXPECT_TRUE(Has_Line(report, Value("kir", "        233.")));
  EXPECT_TRUE(Has_Line(report, Value("Xr", "      24.000 in")));
  EXPECT_TRUE(Has_Line(report, Value("Alpha_r", "       0.800")));
  EXPECT_TRUE(Has_Line(report, Value("Yu", "     0.90000 in")));
  EXPECT_TRUE(Has_Line(report, Value("Pu", "   13824.000 lb/in")));
}

}  // namespace
}  // namespace tavro::soil_test
