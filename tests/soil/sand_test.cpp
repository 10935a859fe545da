// Sand and API sand against their curves computed here from the published
// forms: the wedge and flow resistances, the tabulated A and B of the sand
// criterion, the API C1, C2, C3 and A, the default k, the printed points.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "soil_fixture.h"

namespace tavro::soil_test {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// The wedge (with the sloping-ground factors G, D, E) and flow of Reese et al. (1974).
struct Sand {
  double phi_deg, g, b;
  double phi() const { return phi_deg * kDeg; }
  double beta() const { return std::numbers::pi / 4 + phi() / 2; }
  double Ka() const { return std::pow(std::tan(std::numbers::pi / 4 - phi() / 2), 2); }
  double wedge(double z, double Ka_t, double G = 1, double D = 1, double E = 1) const {
    const double p = phi(), a = p / 2, be = beta(), K0 = 0.4;
    return g * z *
           (K0 * z * std::tan(p) * std::sin(be) / (std::tan(be - p) * std::cos(a)) * G +
            std::tan(be) / std::tan(be - p) * (b * D + z * std::tan(be) * std::tan(a) * E) +
            K0 * z * std::tan(be) * (std::tan(p) * std::sin(be) - std::tan(a)) * G - Ka_t * b);
  }
  double flow(double z) const {
    const double t = std::tan(beta());
    return b * g * z * (Ka() * (std::pow(t, 8) - 1) + 0.4 * std::tan(phi()) * std::pow(t, 4));
  }
};

// API sand: pu = min((C1 z_u + C2 b) g z_u, C3 b g z_g), A by the governing depth.
struct ApiSand {
  Sand s;
  double k, z_g, z_u;
  bool cyclic;
  double C1() const {
    const double p = s.phi(), a = p / 2, tb = std::tan(s.beta());
    return tb * (tb * tb * std::tan(a) +
                 0.4 * (std::tan(p) * std::sin(s.beta()) * (1 / std::cos(a) + 1) - std::tan(a)));
  }
  double C2() const { return std::pow(std::tan(s.beta()), 2) - s.Ka(); }
  double C3() const {
    const double tb = std::tan(s.beta());
    return std::pow(tb, 4) * (tb * tb + 0.4 * std::tan(s.phi())) - s.Ka();
  }
  double Pus() const { return (C1() * z_u + C2() * s.b) * s.g * z_u; }
  double Pud() const { return C3() * s.b * s.g * z_g; }
  double pu() const { return std::min(Pus(), Pud()); }
  double A() const {
    if (cyclic) return 0.9;
    return std::max(0.9, 3 - 0.8 * (Pud() < Pus() ? z_g : z_u) / s.b);
  }
  double p(double y) const { return A() * pu() * std::tanh(k * z_g * y / (A() * pu())); }
};

// The tabulated A and B of the sand criterion, linear in z/b.
double Table(const double (&v)[10], double t) {
  const double r[10] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
  if (t > r[9]) return v[9];
  int i = 1;
  while (i < 9 && r[i] <= t) ++i;
  return v[i - 1] + (t - r[i - 1]) * (v[i] - v[i - 1]) / (r[i] - r[i - 1]);
}
constexpr double kAs[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
constexpr double kBs[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
constexpr double kAc[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
constexpr double kBc[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

// The sand curve: k z y to yk, C y^(1/n) to ym, straight to pu at yu, then pu;
// never above k z y.
struct ReeseSand {
  double kx, pu, pm, yu, ym, m, n, C, yk;
  ReeseSand(const Sand& s, double k, double z, bool cyclic) {
    const double Ps = std::min(s.wedge(z, s.Ka()), s.flow(z));
    pu = Table(cyclic ? kAc : kAs, z / s.b) * Ps;
    pm = Table(cyclic ? kBc : kBs, z / s.b) * Ps;
    yu = 3 * s.b / 80;
    ym = s.b / 60;
    kx = k * z;
    m = (pu - pm) / (yu - ym);
    n = pm / (m * ym);
    C = pm / std::pow(ym, 1 / n);
    yk = std::pow(C / kx, n / (n - 1));
  }
  double p(double y) const {
    double r;
    if (y <= yk && y < ym)
      r = kx * y;
    else if (y <= ym)
      r = C * std::pow(y, 1 / n);
    else if (y <= yu)
      r = pm + m * (y - ym);
    else
      r = pu;
    return std::min(r, kx * y);
  }
};

class SandTest : public SoilTest {
 protected:
  // One sand layer (code 6 or 7) from the pile head to 1200 in (or its SI
  // equivalent) of unit weight g, friction angle phi, k top and bottom.
  void Sand_Layer(int code, double phi, double g, double k_top, double k_bot,
                  double bottom = 1200) {
    Layers({{code, 0, bottom, g, g}});
    SoilProfile.Phi_Point(1) = SoilProfile.Phi_Point(2) = phi;
    SoilProfile.kpy_LayerTop(1) = k_top;
    SoilProfile.kpy_LayerBottom(1) = k_bot;
  }
  double Es_at(double x, double y) {
    One_Node(x, y);
    Run_Pass();
    EXPECT_FALSE(Failed()) << RunState.ErrorStatus;
    return NodeArrays.Es_at_Node(2);
  }
  // The printed points of the curves at the given depths (Line 8 records).
  std::vector<std::vector<std::pair<double, double>>> Print_At(const std::vector<double>& depths) {
    OptionFlags.PrintPYCurves = 1;
    SoilLayerIndex.i_Number_of_PY_Output_Depths = static_cast<int>(depths.size());
    for (int f = 1; f <= static_cast<int>(depths.size()); ++f) {
      PYOutputDepth.Rec(f).PY_Output_Depth = depths[f - 1];
    }
    int mode = 0;
    Compute_PY_Curves_At_Output_Depths(mode);
    std::vector<std::vector<std::pair<double, double>>> curves;
    for (const std::string& l : Split(Plot_Text())) {
      if (l.size() < 126) continue;
      if (l.compare(119, 7, "Line 7:") == 0) curves.emplace_back();
      if (l.compare(119, 7, "Line 8(") == 0 && !curves.empty()) {
        curves.back().emplace_back(std::stod(l.substr(0, 15)), std::stod(l.substr(15, 15)));
      }
    }
    return curves;
  }
};

// ---- API sand -------------------------------------------------------------------

struct ApiCase {
  bool cyclic;
  double x, y;       // node depth and deflection, in
  double phi, g, k;  // degrees, pci, pci
  double pm, ym;     // multipliers
};

TEST_F(SandTest, ApiSandSecantModulusFollowsTheTanhCurveInBothUnitSystems) {
  const ApiCase cases[] = {
      {false, 24, 0.2, 35, 0.036, 90, 1, 1},     // shallow, A above 0.9
      {false, 120, 0.5, 35, 0.036, 90, 1, 1},    // A at its floor
      {false, 600, 1.5, 30, 0.07, 150, 1, 1},    // deep governs
      {true, 24, 0.2, 35, 0.036, 90, 1, 1},      // cyclic A = 0.9
      {true, 600, 3.0, 40, 0.04, 200, 1, 1},     // cyclic deep
      {false, 120, 1e-15, 35, 0.036, 90, 1, 1},  // small-deflection branch
      {false, 120, 0.5, 35, 0.036, 90, 0.6, 2.5}, {false, 120, 1e-15, 35, 0.036, 90, 0.6, 2.5},
  };
  for (const ApiCase& c : cases) {
    double es_us = 0;
    for (int units : {i_Units_USCS, i_Units_SI}) {
      SetUp();
      const bool si = units == i_Units_SI;
      const double l = si ? kM_per_in : 1.0, w = si ? kKNm3_per_pci : 1.0;
      Units(units);
      Sand_Layer(7, c.phi, c.g * w, c.k * w, c.k * w, 1200 * l);
      Pile(24 * l, 1200 * l, 100);
      if (c.pm != 1 || c.ym != 1) Modifiers(0, c.pm, c.ym, 1200 * l, c.pm, c.ym);
      OptionFlags.b_Loading_Cyclic = c.cyclic;
      const ApiSand ref{{c.phi, c.g * w, 24 * l}, c.k * w, c.x * l, c.x * l, c.cyclic};
      const double ys = c.y * l / c.ym;
      const double expected =
          ys < 1e-14 ? c.pm * ref.k * ref.z_g / c.ym : c.pm * ref.p(ys) / (c.ym * ys);
      const double es = Es_at(c.x * l, c.y * l);
      EXPECT_NEAR(es, expected, 1e-9 * expected) << c.x << " " << c.y << " units " << units;
      if (!si)
        es_us = es;
      else
        EXPECT_NEAR(es, es_us * kKPa_per_psi, 1e-6 * es) << "SI and US differ at " << c.x;
    }
  }
}

TEST_F(SandTest, ApiSandCoefficientsAgreeWithTheChartAtThirtyDegrees) {
  const ApiSand a{{30, 0.04, 24}, 100, 100, 100, false};
  EXPECT_NEAR(a.C1(), 1.9117, 1e-4);
  EXPECT_NEAR(a.C2(), 2.6667, 1e-4);
  EXPECT_NEAR(a.C3(), 28.7451, 1e-4);
}

// The shallow term at the equivalent depth and the true depth in the deep
// term, in k and for A; the unit weight averaged from the ground surface.
TEST_F(SandTest, ApiSandBelowTheFirstLayerUsesTheEquivalentDepth) {
  Layers({{1, 0, 120, 0.03, 0.03, 3, 3, 0.01, 0.01}, {7, 120, 1200, 0.05, 0.05}});
  SoilProfile.Phi_Point(3) = SoilProfile.Phi_Point(4) = 36;
  SoilProfile.kpy_LayerTop(2) = SoilProfile.kpy_LayerBottom(2) = 120;
  SoilProfile.XLayerTop_Eq(2) = 40;  // the layer above counts for 40 in of this sand
  Pile(24, 1200, 100);
  const double x = 180, y = 0.4;
  NodeArrays.X_at_Node(2) = NodeArrays.XV_at_Node(2) = x;
  NodeArrays.Y_at_Node(2) = y;
  SoilLayerIndex.i_TopNodeInLayer(1) = SoilLayerIndex.i_BottomNodeInLayer(1) = 0;
  SoilLayerIndex.i_TopNodeInLayer(2) = SoilLayerIndex.i_BottomNodeInLayer(2) = 2;
  Run_Pass();
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  const double gbar = (0.03 * 120 + 0.05 * 60) / 180;
  const ApiSand ref{{36, gbar, 24}, 120, x, 40 + 60, false};
  EXPECT_LT(ref.Pus(), ref.Pud());  // the shallow term governs here
  EXPECT_NEAR(NodeArrays.Es_at_Node(2), ref.p(y) / y, 1e-9 * ref.p(y) / y);
}

// Sloping ground: Q = 1 + t towards the slope's side, 1 - t away from it, and
// a direction of zero (a node at rest under soil movement) takes 1 + t, not
// the factor of the node before.
TEST_F(SandTest, ApiSandOnSlopingGroundBothDirections) {
  const double theta = 15 * kDeg, phi = 35, g = 0.04, k = 100, b = 24, x = 60;
  const Sand s{phi, g, b};
  const double ct = std::cos(theta), cp = std::cos(phi * kDeg);
  const double r = std::sqrt(ct * ct - cp * cp);
  const double Ka_t = ct * (ct - r) / (ct + r);
  const double t = std::tan(theta) * std::tan(s.beta());
  auto ref_p = [&](double Q, double y) {
    const double D1 = t / Q;
    const double G = Q > 1 ? 4 * D1 * D1 * D1 - 3 * D1 * D1 + 1 : 1 + 3 * t / (Q * (1 + t));
    const double D = Q > 1 ? 1 / Q : (1 + t) / Q;
    const double E = Q > 1 ? 1 / (Q * Q) : 1;
    const double Pst = s.wedge(x, Ka_t, G, D, E), Psd = s.flow(x);
    const double pu = std::min(Pst, Psd);
    const double A = std::max(0.9, 3 - 0.8 * x / b);  // shallow governs at 2.5 b
    EXPECT_LT(Pst, Psd);
    return A * pu * std::tanh(k * x * y / (A * pu));
  };
  Sand_Layer(7, phi, g, k, k);
  Pile(b, 1200, 100);
  SoilProfile.GroundSlopeAngle = SoilProfile.SlopeMinusBatter = theta;
  // Node 2 pushed towards negative y, node 3 at rest with the soil moving past it.
  for (int n : {2, 3}) NodeArrays.X_at_Node(n) = NodeArrays.XV_at_Node(n) = x;
  NodeArrays.Y_at_Node(2) = -0.3;
  NodeArrays.Y_at_Node(3) = 0.0;
  SoilProfile.YSoil_at_Node(3) = -0.3;
  OptionFlags.b_UseSoilMovement_ALL = true;
  OptionFlags.b_UseOpppositeDirectionLoadforBatterandSoilMovement = false;
  SoilLayerIndex.i_TopNodeInLayer(1) = 2;
  SoilLayerIndex.i_BottomNodeInLayer(1) = 3;
  Run_Pass();
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  EXPECT_NEAR(NodeArrays.Es_at_Node(2), ref_p(1 - t, 0.3) / 0.3, 1e-9 * ref_p(1 - t, 0.3) / 0.3);
  EXPECT_NEAR(NodeArrays.Es_at_Node(3), ref_p(1 + t, 0.3) / 0.3, 1e-9 * ref_p(1 + t, 0.3) / 0.3);
  EXPECT_NEAR(NodeLoadTerms.SoilMoveLoad_at_Node(3), -0.3 * NodeArrays.Es_at_Node(3), 1e-9);
  // Moving towards positive y reverses the factor.
  NodeArrays.Y_at_Node(2) = 0.3;
  Run_Pass();
  EXPECT_NEAR(NodeArrays.Es_at_Node(2), ref_p(1 + t, 0.3) / 0.3, 1e-9 * ref_p(1 + t, 0.3) / 0.3);
}

// A layer without k takes the chart's k at the unit weight of each depth and
// keeps 0 in its layer data; angles outside 29..41 degrees are flagged.
TEST_F(SandTest, DefaultKFromTheChartAboveAndBelowTheWaterTable) {
  struct Case {
    int code;
    double phi, g, k;
    int warning;
  };
  const Case cases[] = {
      {7, 35, 0.036, 85.61622, 0},
      {7, 35, 0.07, 142.527, 0},
      {7, 25, 0.036, 10.206825192482938 * 25 / 27.6423, 3030},
      {6, 35, 0.07, 142.527, 0},
      {6, 45, 0.036, 228.76572, 3020},
  };
  for (const Case& c : cases) {
    SetUp();
    Sand_Layer(c.code, c.phi, c.g, 0, 55);
    Pile(24, 1200, 100);
    const double x = 240;
    EXPECT_NEAR(Es_at(x, 0), c.k * x, 2e-5 * c.k * x) << c.code << " " << c.phi;
    EXPECT_EQ(SoilProfile.kpy_LayerTop(1), 0.0);
    EXPECT_EQ(SoilProfile.kpy_LayerBottom(1), 0.0);
    if (c.warning) {
      EXPECT_GT(WarningRegistry.WarnCount(c.warning), 0) << c.code;
    }
  }
}

TEST_F(SandTest, NegativeBottomKUnderAPositiveTopKIsRefused) {
  for (int code : {6, 7}) {
    SetUp();
    Sand_Layer(code, 35, 0.04, 100, -20);
    Pile(24, 1200, 100);
    One_Node(600, 0.2);
    Run_Pass();
    EXPECT_EQ(RunState.ErrorStatus, 193) << code;
    EXPECT_NE(Report_Text().find("sand layer 1"), std::string::npos);
  }
  // A bottom k of 0 keeps the interpolation: half way down, half the top k.
  SetUp();
  Sand_Layer(7, 35, 0.04, 100, 0);
  Pile(24, 1200, 100);
  EXPECT_NEAR(Es_at(600, 0), 50.0 * 600, 1e-9);
}

// Zero friction angle: at the layer's first node no error and no resistance,
// from the second node on Input Data Error 1; the printed curve has no
// undefined rows.
TEST_F(SandTest, ApiSandZeroFrictionAngle) {
  Sand_Layer(7, 0, 0.04, 100, 100);
  Pile(24, 1200, 100);
  One_Node(600, 0.2);
  SoilLayerIndex.i_TopNodeInLayer(1) = 2;
  Run_Pass();
  EXPECT_FALSE(Failed());
  EXPECT_EQ(NodeArrays.Es_at_Node(2), 0.0);
  SoilLayerIndex.i_TopNodeInLayer(1) = 1;
  Run_Pass();
  EXPECT_EQ(RunState.ErrorStatus, 101);
  EXPECT_NE(Msg_Text().find("curve using the API sand criteria for layer 1."), std::string::npos);

  SetUp();
  Sand_Layer(7, 0, 0.04, 100, 100);
  Pile(24, 1200, 100);
  const auto curves = Print_At({600});
  ASSERT_EQ(curves.size(), 1u);
  ASSERT_EQ(curves[0].size(), 17u);
  for (int j = 0; j < 17; ++j) {
    EXPECT_NEAR(curves[0][j].first, 0.05 * j, 1e-9);
    EXPECT_EQ(curves[0][j].second, 0.0);
  }
  EXPECT_EQ(Report_Text().find("Not-a-Number"), std::string::npos);
}

TEST_F(SandTest, ApiSandPrintedPointsStepByPiOverEightOfTheCurve) {
  Sand_Layer(7, 35, 0.036, 90, 90);
  Pile(24, 1200, 100);
  const auto curves = Print_At({120});
  ASSERT_EQ(curves.size(), 1u);
  ASSERT_EQ(curves[0].size(), 17u);
  const ApiSand ref{{35, 0.036, 24}, 90, 120, 120, false};
  const double dy = std::numbers::pi / 8 * ref.A() * ref.pu() / (90 * 120);
  for (int j = 0; j < 17; ++j) {
    EXPECT_NEAR(curves[0][j].first, j * dy, 1e-6 * dy);
    EXPECT_NEAR(curves[0][j].second, ref.p(j * dy), 1e-6 * ref.pu());
  }
  const std::string r = Report_Text();
  EXPECT_NE(r.find("p-y Curve Computed Using API Sand Criteria for Static Loading"),
            std::string::npos);
  EXPECT_NE(r.find("This p-y curve is computed using the equivalent depth."), std::string::npos);
}

// ---- Sand -----------------------------------------------------------------------

struct ReeseCase {
  bool cyclic;
  double k;  // pci: 100 normal, 20 tri-linear, 10 bi-linear at 120 in
  double y;  // in
  double pm, ym;
};

TEST_F(SandTest, SandSecantModulusFollowsTheSegmentsInEachShape) {
  const double x = 120, b = 24, g = 0.04, phi = 35;
  const ReeseCase cases[] = {
      {false, 100, 0.005, 1, 1}, {false, 100, 0.2, 1, 1},     {false, 100, 0.6, 1, 1},
      {false, 100, 2.0, 1, 1},   {false, 20, 0.3, 1, 1},      {false, 20, 0.45, 1, 1},
      {false, 20, 0.85, 1, 1},   {false, 20, 1.5, 1, 1},      {false, 10, 0.5, 1, 1},
      {false, 10, 5.0, 1, 1},    {true, 100, 0.2, 1, 1},      {true, 100, 0.7, 1, 1},
      {true, 20, 1.2, 1, 1},     {false, 100, 0.6, 0.7, 1.6}, {false, 100, 1e-15, 0.7, 1.6},
  };
  for (const ReeseCase& c : cases) {
    SetUp();
    Sand_Layer(6, phi, g, c.k, c.k);
    Pile(b, 1200, 100);
    if (c.pm != 1 || c.ym != 1) Modifiers(0, c.pm, c.ym, 1200, c.pm, c.ym);
    OptionFlags.b_Loading_Cyclic = c.cyclic;
    const ReeseSand ref(Sand{phi, g, b}, c.k, x, c.cyclic);
    const double ys = c.y / c.ym;
    const double expected = ys < 1e-14 ? c.pm * ref.kx / c.ym : c.pm * ref.p(ys) / (c.ym * ys);
    EXPECT_NEAR(Es_at(x, c.y), expected, 1e-9 * expected) << c.k << " " << c.y;
  }
  // The three shapes hold for these k.
  const Sand s{phi, g, b};
  EXPECT_LT(ReeseSand(s, 100, x, false).yk, ReeseSand(s, 100, x, false).ym);
  const ReeseSand tri(s, 20, x, false), bi(s, 10, x, false);
  EXPECT_TRUE(tri.ym < tri.yk && tri.yk < tri.yu);
  EXPECT_GT(bi.yk, bi.yu);
}

// The printed points: each shape's grid rising from 0, p never above k z y;
// where k z y limits the curve, points 16 and 17 show (yL, pu) and
// (1.025 yu + yL, pu) only when that keeps y rising; the rule belongs to each
// curve alone.
TEST_F(SandTest, SandPrintedPointsByShape) {
  const double b = 24, g = 0.04, phi = 35;
  for (double k : {100.0, 20.0, 10.0}) {
    SetUp();
    Sand_Layer(6, phi, g, k, k);
    Pile(b, 1200, 100);
    const auto curves = Print_At({120, 480});
    ASSERT_EQ(curves.size(), 2u);
    const ReeseSand ref(Sand{phi, g, b}, k, 120, false);
    const auto& c = curves[0];
    ASSERT_EQ(c.size(), 17u);
    EXPECT_EQ(c[0].first, 0.0);
    for (int j = 1; j < 17; ++j) {
      if (k == 10 && j == 15) continue;  // the substituted (yL, pu) repeats point 15
      EXPECT_GT(c[j].first, c[j - 1].first) << k << " point " << j;
    }
    // The plot file holds 8 significant digits.
    for (int j = 0; j < 17; ++j) EXPECT_LE(c[j].second, ref.kx * c[j].first * (1 + 1e-6));
    const double yL = ref.pu / ref.kx;
    if (k == 100) {  // normal: yk, ..., ym, 13b/480, yu, 1.2yu, 1.4yu
      EXPECT_NEAR(c[1].first, ref.yk, 1e-7 * ref.yk);
      EXPECT_NEAR(c[12].first, ref.ym, 1e-7);
      EXPECT_NEAR(c[13].first, 13 * b / 480, 1e-7);
      EXPECT_NEAR(c[16].first, 1.4 * ref.yu, 1e-7);
    } else if (k == 20) {  // tri-linear, limited, but yL < yu: the points stay
      EXPECT_LT(yL, ref.yu);
      EXPECT_NEAR(c[14].first, ref.yu, 1e-7);
      EXPECT_NEAR(c[15].first, 1.2 * ref.yu, 1e-7);
      EXPECT_NEAR(c[16].first, 1.4 * ref.yu, 1e-7);
    } else {  // bi-linear: steps of yL/14 to yL, then the substituted two
      EXPECT_NEAR(c[1].first, yL / 14, 1e-7 * yL);
      EXPECT_NEAR(c[14].first, yL, 1e-7 * yL);
      EXPECT_NEAR(c[15].first, yL, 1e-7 * yL);
      EXPECT_NEAR(c[16].first, 1.025 * ref.yu + yL, 1e-7 * yL);
      EXPECT_NEAR(c[16].second, ref.pu, 1e-6 * ref.pu);
    }
    for (int j = 0; j < 17; ++j) {
      if (k == 10 && j >= 15) continue;
      EXPECT_NEAR(c[j].second, ref.p(c[j].first), 1e-6 * ref.pu) << k << " point " << j;
    }
  }
  const std::string r = Report_Text();
  EXPECT_NE(r.find("This curve has a bi-linear shape because Ym < Yu < Yk."), std::string::npos);
}

// One bi-linear sand (phi 30 degrees, k 2 pci, printed at 2 ft) in US
// customary and in SI units prints the same 17 points: point 15 is yL itself,
// so whether points 16 and 17 become (yL, pu) no longer hangs on a rounding.
TEST_F(SandTest, BiLinearSandPrintsTheSamePointsInUSAndSI) {
  const double kKNm3_per_pci = 4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254);
  const double kKNm_per_lbin = 4.4482216152605e-3 / 0.0254;
  for (double b : {24.0, 36.0, 48.0}) {
    for (double g_pcf : {50.0, 60.0}) {
      std::vector<std::pair<double, double>> points[2];
      for (int si = 0; si < 2; ++si) {
        SetUp();
        Units(si ? i_Units_SI : i_Units_USCS);
        const double f = si ? 0.0254 : 1.0;
        const double w = si ? kKNm3_per_pci : 1.0;
        Sand_Layer(6, 30, g_pcf / 1728 * w, 2 * w, 2 * w, 1200 * f);
        Pile(b * f, 1200 * f, 100);
        const auto curves = Print_At({24 * f});
        ASSERT_EQ(curves.size(), 1u);
        ASSERT_EQ(curves[0].size(), 17u);
        EXPECT_NE(Report_Text().find("This curve has a bi-linear shape because Ym < Yu < Yk."),
                  std::string::npos);
        points[si] = curves[0];
      }
      for (int j = 0; j < 17; ++j) {
        const double y_us = points[0][j].first, p_us = points[0][j].second;
        const double y_si = points[1][j].first / 0.0254, p_si = points[1][j].second / kKNm_per_lbin;
        EXPECT_NEAR(y_si, y_us, 1e-7 * y_us) << b << " " << g_pcf << " point " << j + 1;
        EXPECT_NEAR(p_si, p_us, 1e-7 * p_us) << b << " " << g_pcf << " point " << j + 1;
      }
    }
  }
}

// No stiffness at the layer bottom (k falling to 0) and no depth at the ground
// surface: seventeen even steps to 1.4 yu, never an infinite or repeated y.
TEST_F(SandTest, SandCurveWithoutStiffnessGetsAnEvenGrid) {
  Sand_Layer(6, 35, 0.04, 100, 0);
  Pile(24, 1200, 100);
  const auto curves = Print_At({0, 1200});
  ASSERT_EQ(curves.size(), 2u);
  const double yu = 3 * 24.0 / 80;
  for (const auto& c : curves) {
    ASSERT_EQ(c.size(), 17u);
    for (int j = 0; j < 17; ++j) {
      EXPECT_NEAR(c[j].first, j * 1.4 * yu / 16, 1e-9);
      EXPECT_EQ(c[j].second, 0.0);
    }
  }
  EXPECT_FALSE(Failed());
}

TEST_F(SandTest, SandErrorsAndWarnings) {
  // Zero friction angle: Input Data Error 8.
  Sand_Layer(6, 0, 0.04, 100, 100);
  Pile(24, 1200, 100);
  One_Node(120, 0.2);
  Run_Pass();
  EXPECT_EQ(RunState.ErrorStatus, 108);
  EXPECT_NE(Msg_Text().find("**** Input Data Error No. 8 ****"), std::string::npos);
  // A slope steeper than the friction angle: Input Data Error 9.
  SetUp();
  Sand_Layer(6, 30, 0.04, 100, 100);
  Pile(24, 1200, 100);
  SoilProfile.GroundSlopeAngle = SoilProfile.SlopeMinusBatter = 32 * kDeg;
  One_Node(120, 0.2);
  Run_Pass();
  EXPECT_EQ(RunState.ErrorStatus, 109);
  EXPECT_NE(
      Report_Text().find("In this case, the ground slope angle for layer 1 is 32.00 degrees "),
      std::string::npos);
  // 19 degrees with a given k: warning 302 only, at every node.
  SetUp();
  Sand_Layer(6, 19, 0.04, 100, 100);
  Pile(24, 1200, 100);
  Run_Pass();
  EXPECT_FALSE(Failed());
  EXPECT_EQ(WarningRegistry.WarnCount(302), 101);
  EXPECT_EQ(WarningRegistry.WarnCount(3020), 0);
}

}  // namespace
}  // namespace tavro::soil_test
