// The layering correction (equivalent depths of Georgiadis) against integrals
// written here from the published resistances: F1 of the layer above by a fine
// Simpson rule, and the depth at which the lower soil's own integrated
// resistance reaches it, solved in closed form where the resistance is linear.
#include <cmath>
#include <functional>
#include <string>

#include "soil_fixture.h"

namespace tavro::soil_test {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kStepUS = 0.39370078740157477;  // one centimetre, in

// Reese sand: A (static, polynomial fit) times the lesser of the wedge and the
// flow resistance.
double Reese_Sand_p(double phi_deg, double g, double b, double z) {
  if (z <= 0) return 0;
  const double phi = phi_deg * kPi / 180, al = phi / 2, be = kPi / 4 + phi / 2;
  const double K0 = 0.4, Ka = std::pow(std::tan(kPi / 4 - phi / 2), 2);
  const double tp = std::tan(phi), tb = std::tan(be), ta = std::tan(al), tbp = std::tan(be - phi);
  const double Pw =
      g * z *
      (K0 * z * tp * std::sin(be) / (tbp * std::cos(al)) + tb / tbp * (b + z * tb * ta) +
       K0 * z * tb * (tp * std::sin(be) - ta) - Ka * b);
  const double Pf = b * g * z * (Ka * (std::pow(tb, 8) - 1) + K0 * tp * std::pow(tb, 4));
  const double x = z / b;
  const double A = x > 4.5 ? 0.88
                           : 0.0045936285796 * x * x * x + 0.074871794968 * x * x -
                                 0.870099479427 * x + 2.8640755231;
  return A * std::fmin(Pw, Pf);
}

double Simpson(const std::function<double(double)>& f, double a, double b, int n) {
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  for (int i = 1; i < n; ++i) s += (i % 2 ? 4 : 2) * f(a + i * h);
  return s * h / 3;
}

// Depth z where the integral of a0 + a1 z from 0 reaches F (below any cap).
double Linear_Reach(double a0, double a1, double F) {
  return (-a0 + std::sqrt(a0 * a0 + 2 * a1 * F)) / a1;
}

class LayeringTest : public SoilTest {
 protected:
  void SetUp() override {
    SoilTest::SetUp();
    OptionFlags.b_UseLayeringCorrection = true;
  }
  void Phi(int L, double top, double bottom) {
    SoilProfile.Phi_Point(2 * L - 1) = top;
    SoilProfile.Phi_Point(2 * L) = bottom;
  }
  void Correct(double length = 1200) {
    Pile(24, length, 100);
    Compute_Layering_Correction();
  }
  double Eq(int L) { return SoilProfile.XLayerTop_Eq(L); }
};

const double g_sand = 60.0 / 1728, g_clay = 50.0 / 1728;
const double c_clay = 400.0 / 144;
const LayerSpec kSand{6, 0, 120, g_sand, g_sand};
const LayerSpec kClay{1, 120, 1200, g_clay, g_clay, c_clay, c_clay, 0.01, 0.01};

// Sand over soft clay: F0 of the clay is the sand's integrated resistance, and
// the clay's top moves to the depth where its own resistance, with the average
// unit weight down to its top, integrates to F0.
TEST_F(LayeringTest, SandOverSoftClayGivesTheDepthOfEqualIntegratedResistance) {
  Layers({{6, 0, 48, g_sand, g_sand}, {1, 48, 1200, g_clay, g_clay, c_clay, c_clay, 0.01, 0.01}});
  Phi(1, 35, 35);
  Correct();
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  const double F0 = Simpson([](double z) { return Reese_Sand_p(35, g_sand, 24, z); }, 0, 48, 20000);
  EXPECT_NEAR(LayeringIntegrals.F0(2), F0, 1e-3 * F0);
  EXPECT_EQ(LayeringIntegrals.F1(1), LayeringIntegrals.F0(2));
  // Soft clay, static: p = c b (3 + g z / c + J z / b) = 3 c b + (g b + J c) z below 9 c b.
  const double b = 24, J = 0.5;
  const double z_eq = Linear_Reach(3 * c_clay * b, g_sand * b + J * c_clay, F0);
  ASSERT_LT(3 * c_clay * b + (g_sand * b + J * c_clay) * z_eq, 9 * c_clay * b);
  EXPECT_NEAR(Eq(2), z_eq, 2e-3 * z_eq);
  EXPECT_GT(std::fabs(Eq(2) - 48), 1.0);  // the correction moved it
  // The report table: the rows carry the depths in feet and the integrals.
  const std::string report = Report_Text();
  EXPECT_NE(report.find("Layering Correction Equivalent Depths of Soil & Rock Layers"),
            std::string::npos);
  EXPECT_NE(
      report.find("           ft          ft         Above    Rock Layer      lbs         lbs   "),
      std::string::npos);
  const std::string row2 = "  2    " + Format_Real_Field(4.0, 10) + "  " +
                           Format_Real_Field(Eq(2) / 12, 10) + "      No          No      " +
                           Format_Real_Field(LayeringIntegrals.F0(2), 10) + "      N.A.  \n";
  EXPECT_NE(report.find(row2), std::string::npos) << row2;
  const std::string row1 = "  1    " + Format_Real_Field(0.0, 10) + "  " +
                           Format_Real_Field(0.0, 10) + "      N.A.        No      " +
                           Format_Real_Field(0.0, 10) + "  " +
                           Format_Real_Field(LayeringIntegrals.F1(1), 10) + "\n";
  EXPECT_NE(report.find(row1), std::string::npos) << row1;
  EXPECT_NE(Msg_Text().find("Starting computations of layering depth corrections\n\n"),
            std::string::npos);
}

TEST_F(LayeringTest, OptionOffOrOneLayerLeavesTheTrueDepths) {
  Layers({kSand, kClay});
  Phi(1, 35, 35);
  OptionFlags.b_UseLayeringCorrection = false;
  PileAnalysisState.XGroundSurface = 0;
  Correct();
  EXPECT_EQ(Eq(2), 120);
  EXPECT_GT(LayeringIntegrals.F0(2), 0);  // F1 of layer 1 is still computed
  EXPECT_EQ(Report_Text().find("Layering Correction"), std::string::npos);

  SetUp();
  Layers({{1, 0, 1200, g_clay, g_clay, c_clay, c_clay}});
  SoilProfile.XLayerTop_Eq(1) = 55;
  Correct();
  EXPECT_EQ(Eq(1), 0);
  EXPECT_EQ(LayeringIntegrals.F1(1), 0);
  EXPECT_EQ(Report_Text().find("Layering Correction"), std::string::npos);
}

// Like layers: with UseinSoilsofSameType NO the lower layer continues the upper
// one; with YES it gets its own search. Its same-type cell reads "Yes" both ways.
TEST_F(LayeringTest, LayersOfTheSameCriterion) {
  const LayerSpec weak{1, 0, 120, g_clay, g_clay, 200.0 / 144, 200.0 / 144};
  const LayerSpec strong{1, 120, 1200, g_clay, g_clay, 800.0 / 144, 800.0 / 144};
  for (bool own_search : {false, true}) {
    SetUp();
    OptionFlags.b_UseinSoilsofSameType = own_search;
    Layers({weak, strong});
    Correct();
    EXPECT_TRUE(LayeringIntegrals.b_SameTypeAsAbove(2));
    EXPECT_NE(Report_Text().find("      Yes         No      "), std::string::npos);
    if (!own_search) {
      EXPECT_EQ(Eq(2), 120);
    } else {
      const double c1 = 200.0 / 144, c2 = 800.0 / 144, b = 24;
      // The bottom sample of F1 lies on the interface, where c is the mean of
      // the two layers' values: Simpson's end weight h/3 carries the difference.
      const double h = 1.2, c_if = (c1 + c2) / 2;
      const double F0 = (3 * c1 * b) * 120 + (g_clay * b + 0.5 * c1) * 120 * 120 / 2 +
                        h / 3 * (c_if - c1) * (3 * b + 0.5 * 120);
      EXPECT_NEAR(LayeringIntegrals.F0(2), F0, 1e-9 * F0);
      const double z_eq = Linear_Reach(3 * c2 * b, g_clay * b + 0.5 * c2, F0);
      EXPECT_NEAR(Eq(2), z_eq, 1e-3 * z_eq);
      EXPECT_LT(Eq(2), 120);  // a stronger soil needs less depth
    }
  }
}

// Rock (and everything below it) and layers below the tip keep their true
// depths; rock rows read "Yes" with two "N.A." cells.
TEST_F(LayeringTest, RockAndLayersBelowTheTipKeepTheirTrueDepths) {
  Layers({kSand,
          {18, 120, 240},
          {1, 240, 600, g_clay, g_clay, c_clay, c_clay},
          {1, 600, 1200, g_clay, g_clay, 2 * c_clay, 2 * c_clay}});
  Phi(1, 35, 35);
  PileAnalysisState.XGroundSurface = 0;
  Correct();
  EXPECT_EQ(Eq(2), 120);
  EXPECT_EQ(Eq(3), 240);
  EXPECT_EQ(Eq(4), 600);
  const std::string report = Report_Text();
  EXPECT_NE(report.find("      No          Yes         N.A.          N.A.    \n"),
            std::string::npos);
  for (int L = 2; L <= 4; ++L) EXPECT_TRUE(LayeringIntegrals.b_RockOrBelowRock(L));

  SetUp();
  Layers({kSand,
          {1, 120, 600, g_clay, g_clay, c_clay, c_clay},
          {1, 600, 1200, g_clay, g_clay, 2 * c_clay, 2 * c_clay}});
  Phi(1, 35, 35);
  OptionFlags.b_UseinSoilsofSameType = true;
  Correct(600);  // layer 3 starts at the tip
  EXPECT_EQ(Eq(3), 600);
  EXPECT_EQ(LayeringIntegrals.F1(3), 0);
  EXPECT_NE(Eq(2), 120);
}

// Nothing above to match (F0 = 0), a resistance that never builds up (c = 0 at
// the top point), generic units (no search step): the true depth, no error,
// and the pass goes on to the next layer.
TEST_F(LayeringTest, UnmatchableSearchesKeepTheTrueDepth) {
  Layers({{16, 0, 120, g_clay, g_clay}, kClay});
  SoilProfile.kElastic_Point.Fill(100);
  Correct();
  EXPECT_EQ(LayeringIntegrals.F0(2), 0);
  EXPECT_EQ(Eq(2), 120);

  // c = 0 at the top point: soft clay and stiff clay below free water both
  // resist nothing all the way down (the search gives up at 100 pile lengths);
  // generic units: no step.
  const int rows[][2] = {{i_Units_USCS, 1}, {i_Units_USCS, 3}, {3, 4}};
  for (const auto& r : rows) {
    const int units = r[0];
    SetUp();
    Units(units);
    Layers({kSand,
            {r[1], 120, 240, g_clay, g_clay, 0, c_clay, 0.01, 0.01},
            {4, 240, 1200, g_clay, g_clay, c_clay, c_clay}});
    Phi(1, 35, 35);
    if (units == 3) SoilProfile.Cu_Point(3) = c_clay;
    Correct();
    EXPECT_FALSE(Failed()) << RunState.ErrorStatus;
    EXPECT_EQ(Eq(2), 120) << units << " " << r[1];
    if (units == i_Units_USCS) {
      EXPECT_GT(LayeringIntegrals.F0(3), LayeringIntegrals.F0(2));
      EXPECT_NE(Eq(3), 240);  // the next layer still gets its search
    } else {
      EXPECT_EQ(Eq(3), 240);
    }
  }
}

// A thin weak layer over a strong one: F0 within the first step gives
// D F0 / (H_1 + F0) = 2 F0 / (p(0) + p(D)).
TEST_F(LayeringTest, EquivalentDepthWithinTheFirstStep) {
  const double c1 = 10.0 / 144, c2 = 3000.0 / 144;
  Layers(
      {{1, 0, 0.5, g_clay, g_clay, c1, c1}, {4, 0.5, 1200, g_clay, g_clay, c2, c2, 0.005, 0.005}});
  Correct();
  const double F0 = LayeringIntegrals.F0(2);
  ASSERT_GT(F0, 0);
  const double b = 24, g = g_clay;
  auto p = [&](double z) { return std::fmin(c2 * b * (3 + g * z / c2 + 0.5 * z / b), 9 * c2 * b); };
  ASSERT_LT(F0, (p(0) + p(kStepUS)) * kStepUS / 2);
  EXPECT_NEAR(Eq(2), 2 * F0 / (p(0) + p(kStepUS)), 1e-12);
}

// The three frictional searches take phi from the top point, else the bottom
// point; with neither they write their input error, keep the true depth, and
// the pass goes on with its report.
TEST_F(LayeringTest, FrictionalSearchesAndTheirFrictionAngleErrors) {
  const LayerSpec clay{1, 0, 120, g_clay, g_clay, c_clay, c_clay};
  struct Row {
    int code, error;
    const char* problem;
  };
  const Row rows[] = {
      {6, 8,
       "Problem:  A negative or zero value was input for the friction angle for Reese sand "
       "criteria."},
      {7, 1,
       "Problem:  A negative or zero value was input for the friction angle for API Sand "
       "criteria."},
      {15, 10, "Problem:  A negative or zero value was input for the friction angle for a silt."}};
  for (const Row& r : rows) {
    double eq_top = 0;
    for (int variant = 0; variant < 3; ++variant) {
      SetUp();
      Layers({clay, {r.code, 120, 1200, g_sand, g_sand}});
      if (variant == 0) Phi(2, 30, 30);
      if (variant == 1) Phi(2, 0, 30);
      Correct();
      if (variant < 2) {
        EXPECT_FALSE(Failed()) << r.code;
        EXPECT_GT(Eq(2), 0);
        EXPECT_NE(Eq(2), 120);
        if (variant == 0) eq_top = Eq(2);
        if (variant == 1) {
          EXPECT_EQ(Eq(2), eq_top) << "phi from the bottom point";
        }
        continue;
      }
      EXPECT_EQ(RunState.ErrorStatus, 100 + r.error) << r.code;
      EXPECT_EQ(Eq(2), 120);
      const std::string block = "**** Input Data Error No. " + std::to_string(r.error) +
                                " ****\n\n" + r.problem + "\n          Layer =          2\n\n" +
                                "Solution:  Please revise and correct the input data. \n";
      const std::string report = Report_Text(), msg = Msg_Text();
      EXPECT_NE(msg.find(block), std::string::npos) << r.code;
      EXPECT_NE(report.find(block), std::string::npos) << r.code;
      // The one block of the error, not the generators' wording as well.
      EXPECT_EQ(msg.find("Input Data Error No."), msg.rfind("Input Data Error No.")) << r.code;
      EXPECT_EQ(report.find("Input Data Error No."), report.rfind("Input Data Error No."))
          << r.code;
      EXPECT_EQ(
          report.find("Both cohesion and friction angle must be non-zero") != std::string::npos,
          r.code == 15);
      EXPECT_NE(report.find("Layering Correction Equivalent Depths"), std::string::npos);
    }
  }
}

// Loess F1: 0.409 b qc / (1 + 0.24 ln N), qc times z/(2 b) + 0.5 above 2 b (a
// step at 2 b, so the reference is the same 100-panel Simpson rule); fewer than
// one cycle counts as one, and the shared count is left alone.
TEST_F(LayeringTest, LoessIntegrandTakesFewerThanOneCycleAsOne) {
  Layers({{14, 0, 120, g_sand, g_sand}, kClay});
  SoilProfile.qc_Point(1) = 400;
  SoilProfile.qc_Point(2) = 700;
  PileAnalysisState.NumberOfCycles = 0;
  Correct();
  const double F1 = Simpson(
      [](double z) {
        const double qc = 400 + 300 * z / 120;
        return 0.409 * 24 * qc * (z < 48 ? z / 48 + 0.5 : 1.0);
      },
      0, 120, 100);
  EXPECT_NEAR(LayeringIntegrals.F1(1), F1, 1e-9 * F1);
  EXPECT_EQ(PileAnalysisState.NumberOfCycles, 0);
}

}  // namespace
}  // namespace tavro::soil_test

namespace tavro::soil_test {
namespace {

// Cemented c-phi soil of no cohesion under elastic subgrade: its F1 asks no
// strength of fn_c, whose interface rule has no answer for that pair (Runtime
// Error 30 would end a valid run).
TEST_F(LayeringTest, CementedSiltIntegrandAsksNoCohesion) {
  Layers({{16, 0, 120, g_clay, g_clay}, {15, 120, 600, g_sand, g_sand}, kClay});
  SoilProfile.XLayerTop(3) = SoilProfile.XSoil_Point(5) = SoilProfile.XGamma_Point(5) = 600;
  SoilProfile.kElastic_Point.Fill(100);
  Phi(2, 30, 30);
  Correct();
  EXPECT_FALSE(Failed()) << RunState.ErrorStatus;
  EXPECT_GT(LayeringIntegrals.F1(2), 0);
  EXPECT_NE(Eq(3), 600);
}

}  // namespace
}  // namespace tavro::soil_test

namespace tavro::soil_test {
namespace {

// The liquefied-sand resistance at 150 mm (Rollins et al. 2005), kN/m, of a
// b_m pile at z_m metres: Pd min(P150, 15).
double Liquefied_150(double b_m, double z_m) {
  const double Pd =
      b_m >= 0.3 ? 3.81 * std::log(b_m) + 5.6 : b_m / 0.3 * (3.81 * std::log(0.3) + 5.6);
  const double d = 1 + z_m;
  const double P150 =
      3e-7 * std::pow(d, 6.05) * std::pow(420 * std::pow(d, 0.11), 2.85 * std::pow(d, -0.41));
  return Pd * std::fmin(P150, 15.0);
}

// F1 of the first layer for the criteria without an equivalent depth of their
// own, against the same 100-panel Simpson rule over the published forms.
TEST_F(LayeringTest, IntegrandsOfLiquefiedSandsAndUserCurves) {
  const double lbin_per_kNm = 5.710146660845636;
  const double b = 24, b_m = b * 0.0254;
  // Hybrid: N = 10 gives the residual strength of the cubic fit, psf.
  const double Sr = (0.083467 * 1000 + 2.000777 * 100 - 12.642774 * 10 + 90.689977) / 144;
  struct Row {
    int code;
    std::function<double(double)> p;  // lb/in at z (in)
  };
  const Row rows[] = {
      {8, [&](double z) { return Liquefied_150(b_m, 0.0254 * z) * lbin_per_kNm; }},
      {9,
       [&](double z) {
         const double pr = std::fmin(b * Sr * (3 + g_sand * z / Sr + 0.5 * z / b), 9 * b * Sr);
         return std::fmin(pr, Liquefied_150(b_m, 0.0254 * z) * lbin_per_kNm);
       }},
      {17, [](double z) { return 100 + z * 300 / 120; }},
  };
  for (const Row& r : rows) {
    SetUp();
    Layers({{r.code, 0, 120, g_sand, g_sand}, kClay});
    SoilProfile.SPT_Point(1) = SoilProfile.SPT_Point(2) = 10;
    SoilProfile.E50_Point(1) = SoilProfile.E50_Point(2) = 0.01;
    UserPYCurves.i_UserPY_Num_Points(1) = UserPYCurves.i_UserPY_Num_Points(2) = 2;
    UserPYCurves.UserPY_P(1, 0) = 0;
    UserPYCurves.UserPY_P(2, 0) = 120;
    UserPYCurves.UserPY_P(1, 2) = 100;
    UserPYCurves.UserPY_P(2, 2) = 400;
    Correct();
    ASSERT_FALSE(Failed()) << r.code << " " << RunState.ErrorStatus;
    const double F1 = Simpson(r.p, 0, 120, 100);
    EXPECT_NEAR(LayeringIntegrals.F1(1), F1, 1e-9 * F1) << r.code;
    EXPECT_NE(Eq(2), 120) << r.code;  // the clay below gets its search
  }
  // User curves at one depth: the integral would divide by zero.
  SetUp();
  Layers({{17, 0, 120}, kClay});
  UserPYCurves.i_UserPY_Num_Points(1) = UserPYCurves.i_UserPY_Num_Points(2) = 1;
  Correct();
  EXPECT_EQ(RunState.ErrorStatus, 193);
}

}  // namespace
}  // namespace tavro::soil_test
