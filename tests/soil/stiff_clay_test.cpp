// The three stiff clay criteria against their published curves, computed here
// from the published forms: below free water (Reese, Cox and Koop 1975), above
// it (Welch and Reese 1972), and above it with an initial modulus k.
#include "soil/stiff_clay.h"

#include <cmath>
#include <string>

#include "soil_fixture.h"

namespace tavro::soil_test {
namespace {

constexpr double kPi = 3.141592653589793;

// Slope factor of the wedge resistance: 1/(1 + tan t) moving down the slope
// side, 1/(1 - tan t) moving up.
double Slope_Factor(double theta_deg, double y) {
  const double t = std::fabs(theta_deg) * kPi / 180.0;
  if (t == 0) return 1.0;
  const bool down = (y > 0) == (theta_deg > 0);
  return down ? 1.0 / (1.0 + std::tan(t)) : 1.0 / (1.0 - std::tan(t));
}

// Reese, Cox and Koop (1975): stiff clay below free water.
struct FreeWater {
  double c, ca, g, eps50, b, z, k, f;  // z: depth below the ground (also z0 here)
  bool cyclic;
  double a() const { return z / b; }
  double As() const {
    const double x = a();
    return x > 3.3
               ? 0.6
               : std::fmin(0.6, 0.2345 + 0.2958796 * x - 0.0786111 * x * x + 0.0068981 * x * x * x);
  }
  double Ac() const {
    const double x = a();
    return x > 1.5 ? 0.3
                   : std::fmin(0.3, 0.2 + 0.153333 * x - 0.075 * x * x + 0.011667 * x * x * x);
  }
  double pc() const { return std::fmin(f * (2 * ca * b + g * b * z + 2.83 * ca * z), 11 * c * b); }
  double p(double y) const {
    const double y50 = eps50 * b, As_ = As(), Ac_ = Ac(), pc_ = pc();
    double v;
    if (!cyclic) {
      if (y <= As_ * y50) {
        v = 0.5 * pc_ * std::sqrt(y / y50);
      } else if (y <= 6 * As_ * y50) {
        v = 0.5 * pc_ * std::sqrt(y / y50) -
            0.055 * pc_ * std::pow((y - As_ * y50) / (As_ * y50), 1.25);
      } else if (y <= 18 * As_ * y50) {
        v = 0.5 * pc_ * std::sqrt(6 * As_) - 0.411 * pc_ - 0.0625 / y50 * pc_ * (y - 6 * As_ * y50);
      } else {
        v = pc_ * (0.5 * std::sqrt(6 * As_) - 0.75 * As_ - 0.411);
      }
    } else {
      const double yp = 4.1 * As_ * y50;
      if (y <= 0.6 * yp) {
        v = Ac_ * pc_ * (1 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
      } else if (y <= 1.8 * yp) {
        v = 0.936 * Ac_ * pc_ - 0.085 / y50 * pc_ * (y - 0.6 * yp);
      } else {
        v = 0.936 * Ac_ * pc_ - 0.102 / y50 * pc_ * yp;
      }
    }
    return std::fmin(v, k * z * y);
  }
};

// Welch and Reese (1972): stiff clay above free water; with k the initial
// line k z y caps it (static up to 16 y50, cyclic everywhere).
struct NoFreeWater {
  double c, g, eps50, b, z, f, N;
  bool cyclic;
  double k = -1;  // < 0: no initial line
  double pu() const { return std::fmin(f * (3 * c * b + g * b * z + 0.5 * c * z), 9 * c * b); }
  double y50() const { return 2.5 * eps50 * b; }
  double p(double y) const {
    const double cap = k < 0 ? INFINITY : k * z * y;
    if (!cyclic) {
      if (y > 16 * y50()) return pu();
      return std::fmin(0.5 * pu() * std::pow(y / y50(), 0.25), cap);
    }
    const double q = 0.5 * pu() * std::pow(y / (y50() * (1 + 0.6 * std::log10(N))), 0.25);
    return std::fmin(std::fmin(pu(), q), cap);
  }
};

class StiffClayTest : public SoilTest {
 protected:
  // One uniform layer 0-100 ft of the given criterion: c in psf, g' in pcf,
  // 24 in pile, node 2 at depth x (in) deflected by y.
  void Uniform(int code, double c_psf, double g_pcf, double eps50, double k_top, double k_bot,
               double x, double y) {
    LayerSpec s{code, 0, 1200, g_pcf / 1728, g_pcf / 1728, c_psf / 144, c_psf / 144, eps50, eps50};
    Layers({s});
    SoilProfile.kpy_LayerTop(1) = k_top;
    SoilProfile.kpy_LayerBottom(1) = k_bot;
    Pile(24, 1200, 100);
    One_Node(x, y);
  }
  void Slope(double theta_deg) {
    SoilProfile.GroundSlopeAngle = theta_deg * kPi / 180;
    SoilProfile.SlopeMinusBatter = SoilProfile.GroundSlopeAngle;
  }
  double Es() {
    Run_Pass();
    EXPECT_FALSE(Failed()) << RunState.ErrorStatus;
    return NodeArrays.Es_at_Node(2);
  }
};

struct CurveRow {
  bool cyclic;
  double x;      // node depth, in
  double y;      // pile deflection, in (signed)
  double theta;  // effective slope, degrees
  double pm, ym;
};

constexpr CurveRow kFreeWaterRows[] = {
    // static: origin, the k z0 y cap, the four branches
    {false, 60, 0, 0, 1, 1},
    {false, 60, 1e-3, 0, 1, 1},
    {false, 60, 0.0354, 0, 1, 1},
    {false, 60, 0.2, 0, 1, 1},
    {false, 60, 0.8, 0, 1, 1},
    {false, 60, 2.0, 0, 1, 1},
    {false, 240, 0.5, 0, 1, 1},  // deep: As = 0.6 and 11 c b governs
    // cyclic: the three branches, and a shallow node where Ac < 0.3
    {true, 60, 0.1, 0, 1, 1},
    {true, 60, 0.3, 0, 1, 1},
    {true, 60, 1.0, 0, 1, 1},
    {true, 12, 0.05, 0, 1, 1},
    // sloping ground, both sides; multipliers
    {false, 60, 0.2, 10, 1, 1},
    {false, 60, -0.2, 10, 1, 1},
    {false, 60, 0.2, -10, 1, 1},
    {false, 60, 0.3, 0, 0.7, 1.5},
    {true, 60, -0.3, 0, 0.7, 1.5},
    // zero deflection (the start pass of a case) under multipliers
    {false, 60, 0, 0, 0.7, 1.5},
    {true, 60, 0, 0, 0.7, 1.5},
};

TEST_F(StiffClayTest, FreeWaterSecantModulusFollowsThePublishedCurve) {
  const double c = 1500.0 / 144, g = 60.0 / 1728, eps50 = 0.005, k = 500;
  for (const CurveRow& r : kFreeWaterRows) {
    SetUp();
    Uniform(3, 1500, 60, eps50, k, k, r.x, r.y);
    OptionFlags.b_Loading_Cyclic = r.cyclic;
    Slope(r.theta);
    if (r.pm != 1 || r.ym != 1) Modifiers(0, r.pm, r.ym, 1200, r.pm, r.ym);
    const FreeWater ref{c, c, g, eps50, 24, r.x, k, Slope_Factor(r.theta, r.y), r.cyclic};
    const double ys = std::fabs(r.y) / r.ym;
    const double expected = ys < 1e-14 ? k * r.x * r.pm / r.ym : ref.p(ys) * r.pm / (ys * r.ym);
    EXPECT_NEAR(Es(), expected, 1e-9 * expected)
        << "cyclic " << r.cyclic << " x " << r.x << " y " << r.y << " theta " << r.theta;
  }
}

// The default k by strength class, static and cyclic, where the top k is 0 or
// less; a bottom k of 0 takes the top one and keeps it in the layer data.
TEST_F(StiffClayTest, FreeWaterDefaultModulusAndPersistentBottomModulus) {
  struct Row {
    double c_psf, k_top;
    bool cyclic;
    double k;
  };
  const Row rows[] = {{800, 0, false, 250},
                      {1500, -5, false, 500},
                      {3000, 0, true, 400},
                      {5000, 0, false, 2000},
                      {800, 0, true, 100}};
  for (const Row& r : rows) {
    SetUp();
    Uniform(3, r.c_psf, 60, 0.005, r.k_top, 0, 60, 1e-15);
    OptionFlags.b_Loading_Cyclic = r.cyclic;
    EXPECT_DOUBLE_EQ(Es(), r.k * 60) << r.c_psf;
    EXPECT_EQ(SoilProfile.kpy_LayerBottom(1), r.k_top);
  }
  SetUp();
  Uniform(3, 1500, 60, 0.005, 300, 0, 600, 1e-15);
  EXPECT_DOUBLE_EQ(Es(), 300 * 600.0);
  EXPECT_EQ(SoilProfile.kpy_LayerBottom(1), 300);
}

// Default eps50 by strength class: 0.011, 0.007, 0.005, 0.004 (y50 = eps50 b).
TEST_F(StiffClayTest, FreeWaterDefaultEps50) {
  const double cases[][2] = {{800, 0.011}, {1500, 0.007}, {3000, 0.005}, {5000, 0.004}};
  for (const auto& k : cases) {
    SetUp();
    Uniform(3, k[0], 60, 0, 1e6, 1e6, 240, 0.05);
    const double c = k[0] / 144;
    const FreeWater ref{c, c, 60.0 / 1728, k[1], 24, 240, 1e6, 1, false};
    EXPECT_NEAR(Es(), ref.p(0.05) / 0.05, 1e-9 * ref.p(0.05) / 0.05) << k[0];
  }
}

// Below the first layer the average cohesion is the running mean of the
// node's c and the previous node's, starting with c at the layer's first node.
TEST_F(StiffClayTest, FreeWaterAverageCohesionBelowTheFirstLayer) {
  Layers({{3, 0, 120, 60.0 / 1728, 60.0 / 1728, 1500.0 / 144, 1500.0 / 144, 0.005, 0.005},
          {3, 120, 1200, 60.0 / 1728, 60.0 / 1728, 2000.0 / 144, 3080.0 / 144, 0.005, 0.005}});
  SoilProfile.kpy_LayerTop.Fill(1e6);
  SoilProfile.kpy_LayerBottom.Fill(1e6);
  Pile(24, 1200, 100);
  NodeArrays.Y_at_Node.Fill(0.05);
  Run_Pass();
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  auto c_at = [](double x) { return (2000.0 + (x - 120) / 1080 * 1080) / 144; };
  // Node 11 lies on the interface (c blended), node 12 and 13 below it.
  const double c11 = (1500.0 / 144 + 2000.0 / 144) / 2, c12 = c_at(132), c13 = c_at(144);
  const double ca[] = {c11, (c11 + c12) / 2, (c12 + c13) / 2};
  const double c[] = {c11, c12, c13};
  for (int i = 0; i < 3; ++i) {
    const double x = 120 + 12 * i;
    // average unit weight 60 pcf throughout; the depth is the true depth
    const FreeWater ref{c[i], ca[i], 60.0 / 1728, 0.005, 24, x, 1e6, 1, false};
    EXPECT_NEAR(NodeArrays.Es_at_Node(11 + i), ref.p(0.05) / 0.05, 1e-9 * ref.p(0.05) / 0.05) << x;
  }
  // The state is per call: a second pass starts afresh.
  const double es11 = NodeArrays.Es_at_Node(11);
  Run_Pass();
  EXPECT_EQ(NodeArrays.Es_at_Node(11), es11);
}

constexpr CurveRow kNoFreeWaterRows[] = {
    {false, 60, 0.01, 0, 1, 1}, {false, 60, 0.5, 0, 1, 1},   {false, 60, 5.0, 0, 1, 1},
    {false, 60, 1e-4, 0, 1, 1},  // below 2e-5 b: the secant at 2e-5 b
    {false, 600, 0.5, 0, 1, 1},  // deep: 9 c b governs
    {true, 60, 0.5, 0, 1, 1},   {true, 60, 5.0, 0, 1, 1},    {true, 60, 1e-4, 0, 0.8, 1.2},
    {false, 60, 0.5, 15, 1, 1}, {false, 60, -0.5, 15, 1, 1}, {false, 60, 0.5, 0, 0.7, 1.5},
};

TEST_F(StiffClayTest, WithoutFreeWaterSecantModulusFollowsThePublishedCurve) {
  const double c = 2000.0 / 144, g = 60.0 / 1728, eps50 = 0.005, N = 20;
  for (const CurveRow& r : kNoFreeWaterRows) {
    SetUp();
    Uniform(4, 2000, 60, eps50, 0, 0, r.x, r.y);
    OptionFlags.b_Loading_Cyclic = r.cyclic;
    PileAnalysisState.NumberOfCycles = N;
    Slope(r.theta);
    if (r.pm != 1 || r.ym != 1) Modifiers(0, r.pm, r.ym, 1200, r.pm, r.ym);
    const NoFreeWater ref{c, g, eps50, 24, r.x, Slope_Factor(r.theta, r.y), N, r.cyclic};
    const double ys = std::fabs(r.y) / r.ym, y_lim = 2e-5 * 24;
    // Below the limit: the secant of the static curve at the limit.
    NoFreeWater stat = ref;
    stat.cyclic = false;
    const double expected =
        ys < y_lim ? stat.p(y_lim) / y_lim * r.pm / r.ym : ref.p(ys) * r.pm / (ys * r.ym);
    EXPECT_NEAR(Es(), expected, 1e-9 * expected)
        << "cyclic " << r.cyclic << " x " << r.x << " y " << r.y << " theta " << r.theta;
  }
}

constexpr CurveRow kWithKRows[] = {
    {false, 60, 0, 0, 1, 1},     {false, 60, 1e-3, 0, 1, 1},  // the k z0 y cap
    {false, 60, 0.5, 0, 1, 1},   {false, 60, 5.0, 0, 1, 1},    {false, 600, 0.5, 0, 1, 1},
    {true, 60, 1e-3, 0, 1, 1},   {true, 60, 0.5, 0, 1, 1},     {true, 60, 5.0, 0, 1, 1},
    {false, 60, 0.5, -15, 1, 1}, {false, 60, -0.5, -15, 1, 1}, {true, 60, 0.5, 0, 0.7, 1.5},
    {false, 60, 0, 0, 0.7, 1.5}, {true, 60, 0, 0, 0.7, 1.5},  // zero deflection, multipliers
};

TEST_F(StiffClayTest, WithKSecantModulusFollowsThePublishedCurveCappedByKz) {
  const double c = 2000.0 / 144, g = 60.0 / 1728, eps50 = 0.005, N = 20, k = 400;
  for (const CurveRow& r : kWithKRows) {
    SetUp();
    Uniform(5, 2000, 60, eps50, k, k, r.x, r.y);
    OptionFlags.b_Loading_Cyclic = r.cyclic;
    PileAnalysisState.NumberOfCycles = N;
    Slope(r.theta);
    if (r.pm != 1 || r.ym != 1) Modifiers(0, r.pm, r.ym, 1200, r.pm, r.ym);
    NoFreeWater ref{c, g, eps50, 24, r.x, Slope_Factor(r.theta, r.y), N, r.cyclic};
    ref.k = k;
    const double ys = std::fabs(r.y) / r.ym;
    const double expected = ys < 1e-14 ? k * r.x * r.pm / r.ym : ref.p(ys) * r.pm / (ys * r.ym);
    EXPECT_NEAR(Es(), expected, 1e-9 * expected)
        << "cyclic " << r.cyclic << " x " << r.x << " y " << r.y << " theta " << r.theta;
  }
}

// Beyond 16 y50 the static curve is pu even where k z0 y is smaller; a k_top
// of exactly 0 takes the default table.
TEST_F(StiffClayTest, WithKStaticPlateauAndDefaultModulus) {
  Uniform(5, 2000, 60, 0.005, 1, 1, 12, 16 * 0.3 + 0.1);  // k z0 y = 12 * 4.9 < pu
  const NoFreeWater ref{2000.0 / 144, 60.0 / 1728, 0.005, 24, 12, 1, 1, false};
  EXPECT_NEAR(Es(), ref.pu() / 4.9, 1e-9 * ref.pu());
  const double rows[][3] = {{800, 0, 250}, {1500, 0, 500}, {3000, 1, 400}, {5000, 1, 800}};
  for (const auto& r : rows) {
    SetUp();
    Uniform(5, r[0], 60, 0.005, 0, 0, 60, 1e-15);
    OptionFlags.b_Loading_Cyclic = r[1] != 0;
    EXPECT_DOUBLE_EQ(Es(), r[2] * 60) << r[0];
  }
}

// The cycle count raised to at least 1 for the run, by both clays above water.
TEST_F(StiffClayTest, CycleCountBelowOneIsRaisedAndKept) {
  for (int code : {4, 5}) {
    for (double N : {0.0, 0.4, -3.0}) {
      SetUp();
      Uniform(code, 2000, 60, 0.005, 400, 400, 60, 0.5);
      OptionFlags.b_Loading_Cyclic = true;
      PileAnalysisState.NumberOfCycles = N;
      NoFreeWater ref{2000.0 / 144, 60.0 / 1728, 0.005, 24, 60, 1, 1, true};
      if (code == 5) ref.k = 400;
      EXPECT_NEAR(Es(), ref.p(0.5) / 0.5, 1e-9 * ref.p(0.5)) << code << " " << N;
      EXPECT_EQ(PileAnalysisState.NumberOfCycles, 1.0);
    }
  }
  SetUp();
  Uniform(4, 2000, 60, 0.005, 0, 0, 60, 0.5);
  PileAnalysisState.NumberOfCycles = 7;
  soil::Stiff_Clay_Persistent_Inputs(1, soil::StiffClayKind::kNoFreeWater);
  EXPECT_EQ(PileAnalysisState.NumberOfCycles, 7);
}

TEST(StiffClayCoefficients, AsAndAcAgainstTheirPolynomials) {
  EXPECT_NEAR(Stiff_Clay_As(0), 0.2345, 1e-12);
  EXPECT_NEAR(Stiff_Clay_As(1), 0.2345 + 0.2958796 - 0.0786111 + 0.0068981, 1e-12);
  EXPECT_EQ(Stiff_Clay_As(3.31), 0.6);
  EXPECT_EQ(Stiff_Clay_As(3.0), 0.6);  // the cubic passes 0.6 below 3.3
  EXPECT_NEAR(Stiff_Clay_Ac(0.5), 0.2 + 0.0766665 - 0.01875 + 0.011667 * 0.125, 1e-12);
  EXPECT_EQ(Stiff_Clay_Ac(1.6), 0.3);
}

// Input refused before the node loop, and the zero-cohesion errors.
TEST_F(StiffClayTest, RefusedInputNamesTheLayer) {
  struct Row {
    int code, units;
    double k_top, k_bot, eps50, theta;
    int status;  // 0: accepted
  };
  const Row rows[] = {
      {3, 3, -10, 100, 0.005, 0, 193},  // generic units: a negative k is used as it stands
      {3, 3, 0, 0, 0.005, 0, 193},      // generic units: k = 0 all through the layer
      {3, 3, 0, 100, 0.005, 0, 0},      // generic units: 0 to 100 interpolated
      {3, 1, -10, 100, 0.005, 0, 0},    // US: the default replaces it
      {5, 1, -10, 100, 0.005, 0, 193},  // with k: only a k of exactly 0 takes the default
      {5, 2, 0, 0, 0.005, 0, 0},        // SI: the default table
      {5, 3, 0, 0, 0.005, 0, 193},
      {4, 3, 0, 0, 0, 0, 193},  // generic units: no default eps50
      {3, 3, 100, 100, 0, 0, 193},
      {5, 3, 100, 100, 0, 0, 193},
      {4, 1, 0, 0, 0, 45, 193},  // the slope factor turns negative at 45 degrees
      {3, 1, 100, 100, 0.005, -50, 193},
      {5, 1, 100, 100, 0.005, 44, 0},
  };
  for (const Row& r : rows) {
    SetUp();
    Units(r.units);
    Uniform(r.code, 2000, 60, r.eps50, r.k_top, r.k_bot, 60, 0.5);
    Slope(r.theta);
    Run_Pass();
    EXPECT_EQ(RunState.ErrorStatus, r.status) << r.code << " units " << r.units << " k " << r.k_top;
    if (r.status == 193) {
      EXPECT_NE(Report_Text().find("layer 1"), std::string::npos) << r.code;
    } else {
      EXPECT_TRUE(std::isfinite(NodeArrays.Es_at_Node(2)) && NodeArrays.Es_at_Node(2) >= 0);
    }
  }
}

TEST_F(StiffClayTest, ZeroCohesionBelowTheFirstNodeOfTheLayer) {
  const int status[] = {0, 0, 0, 114, 113, 113};
  for (int code : {3, 4, 5}) {
    SetUp();
    Layers({{code, 0, 1200, 60.0 / 1728, 60.0 / 1728, 0, 0, 0.005, 0.005}});
    SoilProfile.kpy_LayerTop(1) = SoilProfile.kpy_LayerBottom(1) = 100;
    Pile(24, 1200, 10);
    Run_Pass();
    EXPECT_EQ(RunState.ErrorStatus, status[code]) << code;
    const std::string text = Report_Text();
    EXPECT_NE(text.find(code == 3 ? "**** Input Data Error No. 14 ****"
                                  : "**** Input Data Error No. 13 ****"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace tavro::soil_test

namespace tavro::soil_test {
namespace {

// Print mode: the output depths in place of the nodes.
class StiffClayPrintTest : public StiffClayTest {
 protected:
  std::vector<std::string> Plot_Lines(int code, bool cyclic, double depth) {
    Uniform(code, 1500, 60, 0.005, 500, 500, 60, 0);
    OptionFlags.b_Loading_Cyclic = cyclic;
    PileAnalysisState.NumberOfCycles = cyclic ? 20 : 1;
    OptionFlags.PrintPYCurves = 1;
    SoilLayerIndex.i_Number_of_PY_Output_Depths = 1;
    PYOutputDepth.Rec(1).PY_Output_Depth = depth;
    int mode = 0;
    Compute_PY_Curves_At_Output_Depths(mode);
    EXPECT_FALSE(Failed()) << RunState.ErrorStatus;
    return Split(Plot_Text());
  }
};

// The free-water point sets: static 0..6 As y50 by 0.5 As y50, then 10, 14,
// 18, 19 As y50; cyclic 0..0.6 yp by 0.05 yp, then 1.0, 1.4, 1.8, 1.9 yp; the
// cyclic rows in their own form and Line 8 naming the loading.
TEST_F(StiffClayPrintTest, FreeWaterPointSetsAndRows) {
  for (bool cyclic : {false, true}) {
    SetUp();
    const std::vector<std::string> plot = Plot_Lines(3, cyclic, 60);
    ASSERT_EQ(plot.size(), 19u);
    const double c = 1500.0 / 144;
    const FreeWater ref{c, c, 60.0 / 1728, 0.005, 24, 60, 500, 1, cyclic};
    const double unit = cyclic ? 4.1 * ref.As() * 0.12 : ref.As() * 0.12;
    const double tail[2][4] = {{10, 14, 18, 19}, {1.0, 1.4, 1.8, 1.9}};
    for (int i = 1; i <= 17; ++i) {
      const double g = i <= 13 ? (i - 1) * (cyclic ? 0.05 : 0.5) : tail[cyclic][i - 14];
      const double y = g * unit;
      const std::string& l = plot[1 + i];
      EXPECT_NEAR(std::stod(l.substr(0, 15)), y, 1e-7 * std::fmax(y, 1e-3)) << i;
      EXPECT_NEAR(std::stod(l.substr(15, 15)), ref.p(y), 1e-7 * std::fmax(ref.p(y), 1)) << i;
      EXPECT_EQ(l.substr(119), "Line 8(" + std::to_string(i) + "): y(in), p(lb/in), for " +
                                   (cyclic ? "cyclic" : "static") + " stiff clay w/free water");
    }
    const std::string report = Report_Text();
    if (cyclic) {
      // three blanks, y in 12 characters, five blanks, p in 12
      const double y = 0.05 * unit;
      const std::string row =
          "   " + Format_Real_Field(y, 12) + "     " + Format_Real_Field(ref.p(y), 12) + "\n";
      EXPECT_NE(report.find(row), std::string::npos) << row;
      EXPECT_NE(report.find("\nNumber of Cycles of Loading"), std::string::npos);
    }
    EXPECT_NE(
        report.find(
            cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                   : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water"),
        std::string::npos);
  }
}

// The quarter-power grid of the clays above water: ((i-1)/15)^4 (16 + 9.6 log10 N) y50
// and 1.25 times the span last; with N = 1 and static loading p_i = pu (i-1)/15.
TEST_F(StiffClayPrintTest, QuarterPowerGridOfTheClaysAboveWater) {
  const std::vector<std::string> plot = Plot_Lines(4, false, 240);
  ASSERT_EQ(plot.size(), 19u);
  const NoFreeWater ref{1500.0 / 144, 60.0 / 1728, 0.005, 24, 240, 1, 1, false};
  for (int i = 1; i <= 16; ++i) {
    EXPECT_NEAR(std::stod(plot[1 + i].substr(15, 15)), ref.pu() * (i - 1) / 15, 1e-6 * ref.pu());
  }
  EXPECT_NEAR(std::stod(plot[18].substr(0, 15)), 1.25 * 16 * ref.y50(), 1e-7);
  SetUp();
  const std::vector<std::string> cyc = Plot_Lines(5, true, 240);
  ASSERT_EQ(cyc.size(), 19u);
  EXPECT_NEAR(std::stod(cyc[18].substr(0, 15)), 1.25 * (16 + 9.6 * std::log10(20.0)) * ref.y50(),
              1e-7);
  EXPECT_EQ(cyc[2].substr(119), "Line 8(1): y(in), p(lb/in), for stiff clay w/o water with k");
  const std::string report = Report_Text();
  EXPECT_NE(
      report.find("p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water\n"
                  "with Option of Defining Initial k\n"),
      std::string::npos);
}

}  // namespace
}  // namespace tavro::soil_test

namespace tavro::soil_test {
namespace {

// A layer without thickness whose k differs at its two points would divide by
// zero: Input Data Error 93 naming the layer.
TEST_F(StiffClayTest, ModulusOverALayerWithoutThicknessIsRefused) {
  for (int code : {3, 5}) {
    SetUp();
    Layers({{code, 0, 600, 60.0 / 1728, 60.0 / 1728, 14, 14, 0.005, 0.005},
            {code, 600, 600, 60.0 / 1728, 60.0 / 1728, 14, 14, 0.005, 0.005},
            {code, 600, 1200, 60.0 / 1728, 60.0 / 1728, 14, 14, 0.005, 0.005}});
    SoilProfile.kpy_LayerTop.Fill(100);
    SoilProfile.kpy_LayerBottom.Fill(100);
    SoilProfile.kpy_LayerBottom(2) = 300;
    Pile(24, 1200, 100);
    SoilLayerIndex.i_TopNodeInLayer(2) = SoilLayerIndex.i_BottomNodeInLayer(2) = 51;  // x = 600
    Run_Pass();
    EXPECT_EQ(RunState.ErrorStatus, 193) << code;
    EXPECT_NE(Report_Text().find("stiff clay layer 2"), std::string::npos);
  }
}

// The sloping-ground factor of the three stiff clays: a direction of exactly 0
// (the start pass, a node that has not moved) counts as negative, moving up a
// slope that falls in the positive direction.
TEST_F(StiffClayTest, ADirectionOfZeroCountsAsNegative) {
  Slope(10);
  const double t = 10 * kPi / 180, half_sqrt2 = std::sqrt(2.0) / 2;
  const double down = 1 / (1 + std::tan(t));
  const double up = half_sqrt2 * std::cos(t) / std::cos(kPi / 4 + t);
  soil::PYStation st;
  st.n = 5;
  const struct {
    double y, factor;
  } rows[] = {{0.0, up}, {-0.0, up}, {-0.1, up}, {0.1, down}};
  for (const auto& r : rows) {
    NodeArrays.Y_at_Node(5) = r.y;
    EXPECT_DOUBLE_EQ(soil::Stiff_Clay_Slope_Factor(st, half_sqrt2), r.factor) << r.y;
  }
}

}  // namespace
}  // namespace tavro::soil_test
