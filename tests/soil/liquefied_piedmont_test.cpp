// Liquefied sand and Piedmont residual soil against their curves computed here
// from the published forms, in US customary and SI units.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "soil_fixture.h"

namespace tavro::soil_test {
namespace {

// Two fixtures place one node in a soil layer, run a pass and compare the secant modulus it leaves
// at node 2 with closed-form curves evaluated here. Each reference curve is held in one unit
// system and converted at the comparison, so a wrong conversion in the tested routines shows up as
// a mismatch. Other tests check that bad input sets an error status and leaves the modulus alone,
// and read printed curve points back from fixed text columns. Loops call SetUp again for each
// case, so that no case inherits state from the one before.
constexpr double kLbin_per_kNm = 5.710147152;

// Rollins et al. (2005): p = Pd A (B y)^C, kN/m and mm, at most Pd 15 kN/m.
struct Rollins {
  double z_n, b_m;
  double A() const { return 3e-7 * std::pow(1 + z_n, 6.05); }
  double B() const { return 2.8 * std::pow(1 + z_n, 0.11); }
  double C() const { return 2.85 * std::pow(1 + z_n, -0.41); }
  // The bracket is in metres. A 0.6 m pile gives 3.81 ln 0.6 + 5.6 = 3.65, and a 0.25 m pile takes
  // the linear branch, 0.25 / 0.3 = 0.83.
  double Pd() const { return b_m > 0.3 ? 3.81 * std::log(b_m) + 5.6 : b_m / 0.3; }
  double p_kNm(double y_mm) const {
    // The first term is the ceiling: the curve's own value at 150 mm, or 15 if that is smaller,
    // times Pd. At z_n = 0.5 the value at 150 mm is about 8.3, so p levels off there without
    // reaching 15. At z_n = 4 it reaches 15 at about 68 mm.
    return std::min(Pd() * std::min(A() * std::pow(150 * B(), C()), 15.0),
                    Pd() * A() * std::pow(B() * y_mm, C()));
  }
};

class LiquefiedTest : public SoilTest {
 protected:
  // Layer 1 (0 to 10 m) liquefied sand, or soft clay over liquefied sand from 3 m.
  void Profile(int units, bool second_layer, double g_kNm3, double b_m) {
    const bool si = units == i_Units_SI;
    // Arguments come in metres and kN/m^3. For US customary units l turns metres into inches and w
    // turns kN/m^3 into pci; in SI both are 1.
    const double l = si ? 1.0 : 1.0 / kM_per_in, w = si ? 1.0 : 1.0 / kKNm3_per_pci;
    Units(units);
    if (second_layer) {
      Layers({{1, 0, 3 * l, g_kNm3 * w, g_kNm3 * w, 20 / (si ? 1 : kKPa_per_psi),
               20 / (si ? 1 : kKPa_per_psi), 0.01, 0.01},
              {8, 3 * l, 10 * l, g_kNm3 * w, g_kNm3 * w}});
    } else {
      Layers({{8, 0, 10 * l, g_kNm3 * w, g_kNm3 * w}});
    }
    Pile(b_m * l, 10 * l, 100);
  }
  // Es at depth x_m (metres) with deflection y_m: the node is the only one of the sand layer.
  double Es_at(int units, double x_m, double y_m) {
    const double l = units == i_Units_SI ? 1.0 : 1.0 / kM_per_in;
    const int L = SoilProfile.i_Number_of_Layers;
    NodeArrays.X_at_Node(2) = NodeArrays.XV_at_Node(2) = x_m * l;
    NodeArrays.Y_at_Node(2) = y_m * l;
    // The loop clears the last layer's top node too, so node 2 must be assigned to that layer
    // after it.
    for (int k = 1; k <= L; ++k) SoilLayerIndex.i_TopNodeInLayer(k) = 0;
    SoilLayerIndex.i_TopNodeInLayer(L) = SoilLayerIndex.i_BottomNodeInLayer(L) = 2;
    Run_Pass();
    EXPECT_FALSE(Failed()) << RunState.ErrorStatus;
    return NodeArrays.Es_at_Node(2);
  }
};

TEST_F(LiquefiedTest, SecantModulusFollowsThePowerCurveInBothUnitSystems) {
  struct Case {
    bool second_layer;
    double x_m, y_m, b_m, pm, ym;
  };
  const Case cases[] = {
      {false, 0.5, 0.02, 0.6, 1, 1},      // z_n = 0.5: below the limit
      {false, 0.5, 0.2, 0.6, 1, 1},       // beyond 150 mm the curve still rises
      {false, 4.0, 0.05, 0.6, 1, 1},      // z_n = 4: limited at 15 kN/m
      {false, 4.0, 0.3, 0.6, 1, 1},       // on the limit
      {false, 1.0, 0.05, 0.25, 1, 1},     // small pile: Pd = b / 0.3
      {true, 6.0, 0.08, 0.6, 1, 1},       // below layer 1: stress-normalised depth
      {false, 1.0, 0.05, 0.6, 0.5, 2.0},  // multipliers
  };
  const double g = 9.0;  // kN/m^3
  for (const Case& c : cases) {
    for (int units : {i_Units_USCS, i_Units_SI}) {
      SetUp();
      Profile(units, c.second_layer, g, c.b_m);
      const double l = units == i_Units_SI ? 1.0 : 1.0 / kM_per_in;
      // The same multipliers are given at both depths, 0 and 10 m, so they are uniform along the
      // pile and the node depth does not matter.
      if (c.pm != 1 || c.ym != 1) Modifiers(0, c.pm, c.ym, 10 * l, c.pm, c.ym);
      // Below another layer the depth is replaced by effective stress over 10 kN/m^3: 9 x 6 / 10 =
      // 5.4 instead of 6.
      const double z_n = c.second_layer ? g * c.x_m / 10 : c.x_m;
      const Rollins r{z_n, c.b_m};
      // The y-multiplier stretches the curve, so it is read at y / ym. For y = 0.05 m and ym = 2
      // that is 25 mm; p is then halved by pm and divided by the full 50 mm, a quarter of the
      // unmodified secant at 25 mm.
      const double ys_m = c.y_m / c.ym;
      const double p_kNm = r.p_kNm(1000 * ys_m);
      double expected = c.pm * p_kNm / (c.ym * ys_m);  // kPa
      if (units == i_Units_USCS)
        expected = c.pm * p_kNm * kLbin_per_kNm / (c.ym * ys_m / kM_per_in);
      const double es = Es_at(units, c.x_m, c.y_m);
      EXPECT_NEAR(es, expected, 1e-6 * expected) << c.x_m << " " << c.y_m << " units " << units;
    }
  }
}

TEST_F(LiquefiedTest, NoDeflectionNoModulusAndCyclesRaisedToOne) {
  Profile(i_Units_SI, false, 9, 0.6);
  PileAnalysisState.NumberOfCycles = 0;
  EXPECT_EQ(Es_at(i_Units_SI, 2.0, 0.0), 0.0);
  // The count is raised during the pass that Es_at runs, so this check has to follow the one
  // above.
  EXPECT_EQ(PileAnalysisState.NumberOfCycles, 1.0);
}

TEST_F(LiquefiedTest, GenericUnitsAreRefused) {
  Profile(i_Units_SI, false, 9, 0.6);
  // The profile is built in SI first and only the unit code is changed afterwards, because Profile
  // treats each code other than SI as US customary.
  Units(3);
  // A marker value: finding it unchanged at node 2 shows that the refused pass stored no modulus
  // there.
  NodeArrays.Es_at_Node.Fill(50000.0);
  // Es_at is not usable here, since it expects the pass to succeed.
  One_Node(2.0, 0.01);
  Run_Pass();
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_NE(Report_Text().find("Liq Sand needs US customary or SI units"), std::string::npos);
  EXPECT_EQ(NodeArrays.Es_at_Node(2), 50000.0);
}

TEST_F(LiquefiedTest, PrintedPointsFixedGridOrToTheLimit) {
  Profile(i_Units_SI, false, 9, 0.6);
  OptionFlags.PrintPYCurves = 1;
  SoilLayerIndex.i_Number_of_PY_Output_Depths = 2;
  PYOutputDepth.Rec(1).PY_Output_Depth = 0.5;
  PYOutputDepth.Rec(2).PY_Output_Depth = 4.0;
  int mode = 0;
  Compute_PY_Curves_At_Output_Depths(mode);
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  std::vector<std::vector<std::pair<double, double>>> curves;
  for (const std::string& l : Split(Plot_Text())) {
    if (l.size() < 126) continue;
    if (l.compare(119, 7, "Line 7:") == 0) curves.emplace_back();
    if (l.compare(119, 7, "Line 8(") == 0) {
      curves.back().emplace_back(std::stod(l.substr(0, 15)), std::stod(l.substr(15, 15)));
    }
  }
  ASSERT_EQ(curves.size(), 2u);
  const double grid[17] = {0,     0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045, 0.06,
                           0.075, 0.09,  0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};
  const Rollins r1{0.5, 0.6}, r2{4.0, 0.6};
  for (int j = 0; j < 17; ++j) {
    EXPECT_NEAR(curves[0][j].first, grid[j], 1e-9);
    // The tolerance is scaled by p at 150 mm, not by the point itself, because p is 0 at the first
    // point and would leave no tolerance.
    EXPECT_NEAR(curves[0][j].second, r1.p_kNm(1000 * grid[j]), 1e-6 * r1.p_kNm(150));
  }
  // Limited: y_u where A (B y)^C reaches 15 kN/m, in 15 steps, then 1.05 y_u.
  const double yu = std::pow(15 / r2.A(), 1 / r2.C()) / r2.B() / 1000;
  // Here y_u is about 0.068 m, so the first step is about 0.0045 m and the last point about 0.071
  // m.
  EXPECT_NEAR(curves[1][15].first, yu, 1e-6 * yu);
  EXPECT_NEAR(curves[1][16].first, 1.05 * yu, 1e-6 * yu);
  EXPECT_NEAR(curves[1][15].second, 15 * r2.Pd(), 1e-5);
  EXPECT_NEAR(curves[1][1].first, yu / 15, 1e-6 * yu);
  EXPECT_NE(Report_Text().find("p-y Curve Computed Using Liquefied Sand Criteria"),
            std::string::npos);
}

// ---- Piedmont residual soil -----------------------------------------------------

class PiedmontTest : public SoilTest {
 protected:
  void Layer(int type, double v_top, double v_bot) {
    Layers({{12, 0, 1200}});
    SoilLayerIndex.i_FieldTest_Point(1) = type;
    // The order must match the type codes: type 1 fills SPT_Point and type 4 fills PMT_Point.
    Array1<double, kMaxLayerPoints>* arrays[4] = {&SoilProfile.SPT_Point, &SoilProfile.qc_Point,
                                                  &SoilProfile.DMT_Point, &SoilProfile.PMT_Point};
    // Other type codes are stored but get no test values, which lets the refusal test pass 0 and 5
    // without indexing outside the array.
    if (type >= 1 && type <= 4) {
      (*arrays[type - 1])(1) = v_top;
      (*arrays[type - 1])(2) = v_bot;
    }
  }
};

// p = E b y to 0.001 b, E b y (1 - ln(1000 y/b)/(1 + ln 37.5)) to 0.0375 b, then
// 0.00811202840151955 b^2 E; E from the test value by type.
TEST_F(PiedmontTest, ModulusOfEachFieldTestAndTheCurveFromIt) {
  struct Case {
    int type;
    double v_top, v_bot;  // US customary: N60, or psi
    double E_us_at_600;   // psi/in at 600 in (half way)
  };
  // Where top and bottom differ, the expected modulus uses the value at mid-depth: N60 from 10 to
  // 30 gives 20, and 22 x 20 = 440.
  const Case cases[] = {{1, 10, 10, 220},
                        {1, 10, 30, 440},
                        {2, 800, 800, 0.118 * 6.894757293168 * 800},
                        {3, 5000, 5000, 0.076 * 5000},
                        {4, 1000, 3000, 0.235 * 2000}};
  const double b = 24, x = 600;
  for (const Case& c : cases) {
    // The ratios cover the zero-deflection limit, the straight part, two points on the logarithmic
    // part and the plateau.
    for (double y_over_b : {1e-16, 0.0005, 0.01, 0.03, 0.05}) {
      for (int units : {i_Units_USCS, i_Units_SI}) {
        SetUp();
        const bool si = units == i_Units_SI;
        const double l = si ? kM_per_in : 1.0;
        // N60 is a blow count and is not converted; the other three test values are pressures and
        // go from psi to kPa.
        const double v = c.type == 1 || !si ? 1.0 : kKPa_per_psi;
        Units(units);
        Layer(c.type, c.v_top * v, c.v_bot * v);
        // Layer writes its depths in inches, so they are scaled after it has run.
        for (int k : {1, 2}) SoilProfile.XSoil_Point(k) *= l;
        SoilProfile.XLayerTop(1) *= l;
        SoilProfile.XLayerBottom(1) *= l;
        Pile(b * l, 1200 * l, 100);
        // The modulus is pressure per length, so both units convert: 220 psi/in x 6.8948 / 0.0254
        // is about 59,700 kPa/m.
        const double E = si ? c.E_us_at_600 * kKPa_per_psi / kM_per_in : c.E_us_at_600;
        const double bb = b * l, y = y_over_b * bb;
        double p;
        // At y = 0.001 b the logarithm is ln 1 = 0, so the second branch starts where the straight
        // line ends.
        if (y < 0.001 * bb)
          p = E * bb * y;
        else if (y < 0.0375 * bb)
          p = E * bb * y * (1 - std::log(1000 * y / bb) / (1 + std::log(37.5)));
        else
          p = 0.00811202840151955 * bb * bb * E;
        // Below 1e-14 the secant is taken as its limit E b, the slope of the straight part.
        const double expected = y < 1e-14 ? E * bb : p / y;
        One_Node(x * l, y);
        Run_Pass();
        ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
        EXPECT_NEAR(NodeArrays.Es_at_Node(2), expected, 1e-9 * expected)
            << c.type << " " << y_over_b << " units " << units;
      }
    }
  }
  // The plateau of N60 = 10 under a 24 in pile: about 1027.9 lb/in from 0.9 in.
  EXPECT_NEAR(0.00811202840151955 * 576 * 220, 1027.96, 0.01);
}

TEST_F(PiedmontTest, MultipliersInEveryBranch) {
  // Halved by the y-multiplier, these fall in the limit, straight, logarithmic and plateau
  // branches, whose bounds for b = 24 are 0.024 and 0.9 in.
  for (double y : {1e-16, 0.01, 0.5, 3.0}) {
    SetUp();
    Layer(1, 10, 10);
    Pile(24, 1200, 100);
    Modifiers(0, 0.4, 2.0, 1200, 0.4, 2.0);
    const double ys = y / 2.0, E = 220, b = 24;
    double p = ys < 0.024 ? E * b * ys
               : ys < 0.9 ? E * b * ys * (1 - std::log(1000 * ys / b) / (1 + std::log(37.5)))
                          : 0.00811202840151955 * b * b * E;
    // Both multipliers also act on the limit: 0.4 x 220 x 24 / 2 = 1056.
    const double expected = ys < 1e-14 ? 0.4 * E * b / 2.0 : 0.4 * p / (2.0 * ys);
    One_Node(600, y);
    Run_Pass();
    EXPECT_NEAR(NodeArrays.Es_at_Node(2), expected, 1e-9 * expected) << y;
  }
}

TEST_F(PiedmontTest, UnknownTestTypeAndGenericUnitsAreRefused) {
  struct Case {
    int type, units;
    const char* text;
  };
  // Types 0 and 5 lie just outside the valid 1 to 4; the last case has a valid type, so only the
  // units can be refused.
  const Case cases[] = {{0, i_Units_USCS, "field test type of Piedmont layer 1"},
                        {5, i_Units_SI, "field test type of Piedmont layer 1"},
                        {1, 3, "Piedmont needs US customary or SI units"}};
  for (const Case& c : cases) {
    SetUp();
    Units(c.units);
    Layer(c.type, 10, 10);
    Pile(24, 1200, 100);
    NodeArrays.Es_at_Node.Fill(50000.0);
    One_Node(600, 0.1);
    Run_Pass();
    EXPECT_EQ(RunState.ErrorStatus, 193) << c.type;
    EXPECT_NE(Report_Text().find(c.text), std::string::npos) << c.type;
    EXPECT_EQ(NodeArrays.Es_at_Node(2), 50000.0);
  }
}

TEST_F(PiedmontTest, PrintedPointsAndStretch) {
  Layer(1, 10, 10);
  Pile(24, 1200, 100);
  OptionFlags.PrintPYCurves = 1;
  OptionFlags.ExtendPYCurvesMaximumDisp = 1;
  SoilLayerIndex.i_Number_of_PY_Output_Depths = 1;
  PYOutputDepth.Rec(1).PY_Output_Depth = 600;
  // The curve routine is called directly, so the test itself sets up the output node, its depth
  // and the layer's node range.
  SoilLayerIndex.i_TopNodeInLayer(1) = SoilLayerIndex.i_BottomNodeInLayer(1) = 1;
  SoilProfile.X_PY_Output(1) = NodeArrays.X_at_Node(1) = NodeArrays.XV_at_Node(1) = 600;
  SoilProfile.Y_PY_Output(1) = 2 * 1.05 * 0.9;  // twice the last point
  PileAnalysisState.i_Layer_Top_Node = PileAnalysisState.i_Layer_Bottom_Node = 1;
  int L = 1;
  Compute_PY_Piedmont_Residual_Soil(L, PYPassMode::kPrint);
  ASSERT_FALSE(Failed());
  std::vector<double> ys;
  for (const std::string& l : Split(Plot_Text())) {
    if (l.size() >= 126 && l.compare(119, 7, "Line 8(") == 0)
      ys.push_back(std::stod(l.substr(0, 15)));
  }
  ASSERT_EQ(ys.size(), 17u);
  const double y1 = 0.024, y2 = 0.9;
  EXPECT_EQ(ys[0], 0.0);
  EXPECT_NEAR(ys[1], 2 * y1, 1e-9);
  // Points 1 to 15 run from y1 to y2 in 14 equal steps, so point 8 is 0.024 + 7 x 0.876 / 14 =
  // 0.462 in, doubled by the stretch to 0.924.
  EXPECT_NEAR(ys[8], 2 * (y1 + 7 * (y2 - y1) / 14), 1e-7);
  EXPECT_NEAR(ys[15], 2 * y2, 1e-7);
  // The last point, 1.05 x 0.9 = 0.945 in, lands on the requested 1.89 in, which is what fixes the
  // factor of 2 for the whole curve.
  EXPECT_NEAR(ys[16], 2 * 1.05 * y2, 1e-7);
  const std::string r = Report_Text();
  EXPECT_NE(r.find("Standard Penetration Test"), std::string::npos);
  EXPECT_NE(r.find("Initial p-y Modulus from Field Tests"), std::string::npos);
}

}  // namespace
}  // namespace tavro::soil_test
