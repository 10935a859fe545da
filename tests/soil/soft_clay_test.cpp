// Soft clay and soft clay with J against Matlock's curve computed here from
// the published formulas, in US customary and SI units.
#include <cmath>

#include "soil_fixture.h"

namespace tavro::soil_test {
namespace {

// Matlock (1970): p/pu = 0.5 (y/y50)^(1/3), pu = min[(3 + g x/c + J x/b) c b, 9 c b],
// y50 = 2.5 eps50 b; static: pu beyond 8 y50; cyclic: 0.5 3^(1/3) pu beyond 3 y50
// below the transition depth xr = 6 c b / (g b + J c), else falling linearly to
// that value times x/xr at 15 y50.
struct Matlock {
  double c, g, J, x, b, eps50;
  double pu() const { return std::fmin((3 + g * x / c + J * x / b) * c * b, 9 * c * b); }
  double y50() const { return 2.5 * eps50 * b; }
  double p(double y, bool cyclic) const {
    const double y50v = y50(), puv = pu();
    const double cube = 0.5 * puv * std::cbrt(y / y50v);
    if (y <= 3 * y50v) return cube;
    if (!cyclic) return y <= 8 * y50v ? cube : puv;
    const double p3 = 0.5 * std::cbrt(3.0) * puv;
    const double xr = std::fmax(2.5 * b, 6 * c * b / (g * b + J * c));
    if (x >= xr) return p3;
    const double p15 = p3 * x / xr;
    return y <= 15 * y50v ? p3 + (y - 3 * y50v) * (p15 - p3) / (12 * y50v) : p15;
  }
  // Modulus below 1e-5 y50: the slope whose p at the limit is one third of the curve's.
  double E_lim() const { return 0.5 * std::cbrt(1e-5) * pu() / (3e-5 * y50()); }
};

// One physical problem: 24 in pile, c = 500 psf, g' = 50 pcf, eps50 = 0.01, layer 0-100 ft.
struct Problem {
  double b = 24, c = 500.0 / 144, g = 50.0 / 1728, eps50 = 0.01, J = 0.5, length = 1200;
};

class SoftClayTest : public SoilTest {
 protected:
  // The problem in the given units; code 1 (default J) or 2 (input J).
  Matlock Set(int units, int code, double x_in, double J = 0.5) {
    Problem pr;
    const bool si = units == i_Units_SI;
    const double L = si ? pr.length * kM_per_in : pr.length;
    const double b = si ? pr.b * kM_per_in : pr.b;
    const double c = si ? pr.c * kKPa_per_psi : pr.c;
    const double g = si ? pr.g * kKNm3_per_pci : pr.g;
    const double x = si ? x_in * kM_per_in : x_in;
    Units(units);
    LayerSpec s{code, 0, L, g, g, c, c, pr.eps50, pr.eps50, J, J};
    Layers({s});
    Pile(b, L, 100);
    One_Node(x, 0);
    return Matlock{c, g, J, x, b, pr.eps50};
  }
  double Es_at(double y) {
    NodeArrays.Y_at_Node(2) = y;
    Run_Pass();
    EXPECT_FALSE(Failed()) << RunState.ErrorStatus;
    return NodeArrays.Es_at_Node(2);
  }
};

struct CurveCase {
  int code;
  bool cyclic;
  double x_in;  // depth of the node, in
  double y_over_y50;
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const CurveCase& c, std::ostream* os) {
  *os << "code " << c.code << (c.cyclic ? " cyclic" : " static") << ", x " << c.x_in << " in, y "
      << c.y_over_y50 << " y50";
}

class SoftClayCurveTest : public SoftClayTest, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(SoftClayCurveTest, SecantModulusFollowsMatlocksCurveInBothUnitSystems) {
  const CurveCase k = GetParam();
  double es_us = 0;
  for (int units : {i_Units_USCS, i_Units_SI}) {
    const Matlock m = Set(units, k.code, k.x_in);
    OptionFlags.b_Loading_Cyclic = k.cyclic;
    const double y = k.y_over_y50 * m.y50();
    const double es = Es_at(y);
    const double expected = y < 1e-5 * m.y50() ? m.E_lim() : m.p(y, k.cyclic) / y;
    EXPECT_NEAR(es, expected, 1e-9 * expected) << "units " << units;
    if (units == i_Units_USCS)
      es_us = es;
    else
      EXPECT_NEAR(es, es_us * kKPa_per_psi, 1e-9 * es) << "SI and US differ";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Points, SoftClayCurveTest,
    ::testing::Values(
        // static: cube root, deep flow-around value, beyond 8 y50, small-deflection branch
        CurveCase{1, false, 120, 0.2}, CurveCase{1, false, 120, 1.0}, CurveCase{1, false, 120, 7.5},
        CurveCase{1, false, 120, 10.0}, CurveCase{1, false, 900, 2.0},
        CurveCase{1, false, 120, 1e-7}, CurveCase{1, true, 120, 1e-7},
        // cyclic: above the transition depth falling to p15, below it flat at p3
        CurveCase{1, true, 60, 2.0}, CurveCase{1, true, 60, 9.0}, CurveCase{1, true, 60, 20.0},
        CurveCase{1, true, 900, 9.0}, CurveCase{1, true, 900, 20.0},
        // input J gives the same curve for the same J
        CurveCase{2, false, 120, 0.5}, CurveCase{2, true, 60, 9.0},
        CurveCase{2, false, 120, 1e-7}));

TEST_F(SoftClayTest, InputJChangesTheWedgeFactorNodeByNode) {
  Matlock m = Set(i_Units_USCS, 2, 120, 0.25);
  const double y = 0.5 * m.y50();
  EXPECT_NEAR(Es_at(y), m.p(y, false) / y, 1e-9 * m.p(y, false) / y);
  // J varying over the layer: the J at the node's depth.
  SoilProfile.J_Point(2) = 0.75;  // 0.25 at 0, 0.75 at 1200 in: 0.3 at 120 in
  m.J = 0.3;
  EXPECT_NEAR(Es_at(y), m.p(y, false) / y, 1e-9 * m.p(y, false) / y);
}

// Es = pm p(y*) / (ym y*) with y* = y / ym, in the small-deflection branch too.
TEST_F(SoftClayTest, MultipliersApplyInEveryBranch) {
  for (int code : {1, 2}) {
    for (double y_over_y50 : {1e-8, 0.7, 12.0}) {
      const Matlock m = Set(i_Units_USCS, code, 120);
      Modifiers(0, 0.6, 2.5, 1200, 0.6, 2.5);
      const double y = y_over_y50 * m.y50();
      const double ys = y / 2.5;
      const double p = ys < 1e-5 * m.y50() ? m.E_lim() * ys : m.p(ys, false);
      const double expected = 0.6 * p / (2.5 * ys);
      EXPECT_NEAR(Es_at(y), expected, 1e-9 * expected) << code << " " << y_over_y50;
    }
  }
}

TEST_F(SoftClayTest, DefaultEpsilon50ByStrengthClass) {
  struct Case {
    int units;
    double c;
    double eps50;
  };
  const Case cases[] = {{i_Units_USCS, 3.47, 0.02},
                        {i_Units_USCS, 500.0 / 144, 0.01},
                        {i_Units_USCS, 1000.0 / 144, 0.005},
                        {i_Units_USCS, 28.0, 0.004},
                        {i_Units_SI, 23.9, 0.02},
                        {i_Units_SI, 47.9, 0.005},
                        {i_Units_SI, 191.6, 0.004}};
  for (const Case& k : cases) {
    Set(k.units, 1, 120);
    SoilProfile.Cu_Point(1) = SoilProfile.Cu_Point(2) = k.c;
    SoilProfile.E50_Point(1) = SoilProfile.E50_Point(2) = 0;
    const double x = NodeArrays.XV_at_Node(2);
    Matlock m{k.c, SoilProfile.Gamma_Point(1), 0.5, x, PileAnalysisState.PileWidth_at_X, k.eps50};
    const double y = m.y50();
    EXPECT_NEAR(Es_at(y), m.p(y, false) / y, 1e-9 * m.p(y, false) / y) << k.c;
  }
}

TEST_F(SoftClayTest, InputErrorsAndRuntimeErrors) {
  struct Case {
    int code;
    const char* what;
    int status;
  };
  const Case cases[] = {{1, "zero cohesion", 112}, {2, "zero cohesion", 171},
                        {1, "zero width", 234},    {2, "zero width", 236},
                        {1, "generic units", 237}, {2, "generic units", 238},
                        {1, "slope", 193},         {2, "slope", 193}};
  for (const Case& k : cases) {
    SetUp();
    Set(i_Units_USCS, k.code, 120);
    const std::string what = k.what;
    if (what == "zero cohesion") SoilProfile.Cu_Point(1) = SoilProfile.Cu_Point(2) = 0;
    if (what == "zero width")
      PileAnalysisState.PileWidth_at_X = 0, PilePropertyTable.PileProp_Width.Fill(0);
    if (what == "generic units") RunOptions.IUNITS = 3, SoilProfile.E50_Point.Fill(0);
    if (what == "slope") SoilProfile.SlopeMinusBatter = 50 * 3.141592653589793 / 180;
    NodeArrays.Y_at_Node(2) = 0.1;
    Run_Pass();
    EXPECT_EQ(RunState.ErrorStatus, k.status) << k.code << " " << what;
    EXPECT_FALSE(std::isnan(NodeArrays.Es_at_Node(2)));
  }
}

TEST_F(SoftClayTest, ErrorTextsNameTheirCriterion) {
  Set(i_Units_USCS, 1, 120);
  SoilProfile.Cu_Point.Fill(0);
  Run_Pass();
  const std::string report = Report_Text(), msg = Msg_Text();
  EXPECT_NE(report.find("**** Input Data Error No. 12 ****"), std::string::npos);
  EXPECT_NE(report.find("p-y curve using the soft clay criteria."), std::string::npos);
  EXPECT_NE(msg.find("p-y curve using the Matlock soft clay criteria."), std::string::npos);
}

TEST_F(SoftClayTest, ZeroCohesionAtTheLayersFirstNodeGivesZeroModulus) {
  Set(i_Units_USCS, 1, 120);
  SoilProfile.Cu_Point(1) = 0;  // c = 0 at the top, the node at the top of the layer
  NodeArrays.X_at_Node(2) = NodeArrays.XV_at_Node(2) = 0;
  SoilLayerIndex.i_TopNodeInLayer(1) = SoilLayerIndex.i_BottomNodeInLayer(1) = 2;
  for (double y : {0.0, 0.3}) {
    NodeArrays.Y_at_Node(2) = y;
    Run_Pass();
    EXPECT_FALSE(Failed());
    EXPECT_EQ(NodeArrays.Es_at_Node(2), 0.0);
  }
}

// Sloping ground: N_p times 1/(1 + tan|t|) on the side the slope falls away
// from, times 1/(1 - tan|t|) on the other side; the deep value is not reduced.
TEST_F(SoftClayTest, SlopingGroundFactorByDirectionOfMovement) {
  const double theta = 20 * 3.141592653589793 / 180;
  for (double sign : {1.0, -1.0}) {
    Matlock m = Set(i_Units_USCS, 1, 60);
    SoilProfile.SlopeMinusBatter = theta;
    const double y = sign * m.y50();
    NodeArrays.Y_at_Node(2) = y;
    Run_Pass();
    const double f = sign > 0 ? 1 / (1 + std::tan(theta)) : 1 / (1 - std::tan(theta));
    const double Np = (3 + m.g * m.x / m.c + m.J * m.x / m.b) * f;
    const double pu = Np < 9 ? Np * m.c * m.b : 9 * m.c * m.b;
    const double expected = 0.5 * pu / m.y50();
    EXPECT_NEAR(NodeArrays.Es_at_Node(2), expected, 1e-7 * expected) << sign;
  }
}

}  // namespace
}  // namespace tavro::soil_test
