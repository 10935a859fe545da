// The shared resistances of cohesionless soil against hand values of the
// published forms: the wedge and flow at 30 degrees (tan(beta) = sqrt 3, Ka =
// 1/3), the API coefficients, the sand factor fits, the default k chart and
// the liquefied-sand coefficients.
#include "soil/sand_resistance.h"

#include <cmath>
#include <numbers>

#include "soil_fixture.h"

namespace tavro::soil_test {
namespace {

using soil::Sand_Angles;

constexpr double kDeg = std::numbers::pi / 180.0;
const double kSqrt3 = std::sqrt(3.0);

// At 30 degrees: tan(beta) = sqrt3, tan(beta - phi) = 1/sqrt3, sin(beta) =
// sqrt3/2, tan(alpha) = tan 15 = 2 - sqrt3, cos(alpha) = (sqrt6 + sqrt2)/4.
struct Hand30 {
  double tan15 = 2.0 - std::sqrt(3.0);
  double cos15 = (std::sqrt(6.0) + std::sqrt(2.0)) / 4.0;
  // Wedge per unit g z: a z G + 3 (b D + sqrt3 tan15 z E) - b / 3.
  double a = 0.4 * 0.5 * std::sqrt(3.0) / cos15 + 0.4 * std::sqrt(3.0) * (0.5 - tan15);
  // Flow per unit b g z: (81 - 1) / 3 + 0.4 * 9 / sqrt3.
  double flow = 80.0 / 3.0 + 3.6 / std::sqrt(3.0);
};

TEST(SandResistance, WedgeAndFlowAtThirtyDegreesMatchTheHandForms) {
  const Hand30 h;
  const soil::SandAngles a = Sand_Angles(30.0 * kDeg);
  EXPECT_NEAR(a.Ka, 1.0 / 3.0, 1e-14);
  EXPECT_NEAR(a.Kp, 3.0, 1e-13);
  struct Case {
    double g, z, b;
    soil::WedgeSlopeFactors f;
  };
  const Case cases[] = {{0.07, 24.0, 36.0, {}},
                        {18.0, 2.0, 0.6, {}},
                        {0.04, 100.0, 12.0, {1.3, 0.8, 0.64}},
                        {0.04, 0.0, 12.0, {}}};
  for (const Case& k : cases) {
    const double wedge =
        k.g * k.z *
        (h.a * k.z * k.f.G + 3.0 * (k.b * k.f.D + kSqrt3 * h.tan15 * k.z * k.f.E) - k.b / 3.0);
    EXPECT_NEAR(soil::Sand_Wedge_Resistance(a, k.g, k.z, k.b, a.Ka, k.f), wedge,
                1e-12 * (1 + std::fabs(wedge)))
        << k.z;
    EXPECT_NEAR(soil::Sand_Flow_Resistance(a, k.g, k.z, k.b), k.b * k.g * k.z * h.flow,
                1e-12 * (1 + k.b * k.g * k.z * h.flow));
  }
  EXPECT_NEAR(h.flow, 28.7451, 1e-4);  // the API chart's C3 at 30 degrees
}

TEST(SandResistance, ApiCoefficientsAreTheLevelGroundWedgeAndFlow) {
  const Hand30 h;
  const soil::SandAngles a30 = Sand_Angles(30.0 * kDeg);
  const soil::ApiSandCoefficients c = soil::Api_Sand_Coefficients(a30, a30.Ka);
  EXPECT_NEAR(c.C1, h.a + 3.0 * kSqrt3 * h.tan15, 1e-12);
  EXPECT_NEAR(c.C1, 1.911705, 1e-6);
  EXPECT_NEAR(c.C2, 8.0 / 3.0, 1e-12);
  EXPECT_NEAR(c.C3, h.flow, 1e-12);
  // At any angle the API shallow and deep forms equal the wedge and flow of level ground.
  for (double phi : {22.0, 30.0, 36.0, 41.5, 47.0}) {
    const soil::SandAngles a = Sand_Angles(phi * kDeg);
    const soil::ApiSandCoefficients k = soil::Api_Sand_Coefficients(a, a.Ka);
    const double g = 0.06, z = 40.0, b = 30.0;
    const double w = soil::Sand_Wedge_Resistance(a, g, z, b, a.Ka);
    const double f = soil::Sand_Flow_Resistance(a, g, z, b);
    EXPECT_NEAR(soil::Api_Sand_Shallow(k, g, z, b), w, 1e-10 * w) << phi;
    EXPECT_NEAR(soil::Api_Sand_Deep(k, g, z, b), f, 1e-10 * f) << phi;
  }
}

TEST(SandResistance, ActiveCoefficientOnASlope) {
  // Level ground: (1 - sin phi) / (1 + sin phi) = Ka.
  for (double phi : {25.0, 30.0, 40.0}) {
    const double s = std::sin(phi * kDeg);
    EXPECT_NEAR(soil::Sand_Ka_Slope(phi * kDeg, 0.0), (1 - s) / (1 + s), 1e-14);
  }
  // 35 degrees on a 20 degree slope, either sign: Rankine's sloping-ground value.
  const double ct = std::cos(20.0 * kDeg), cp = std::cos(35.0 * kDeg);
  const double r = std::sqrt(ct * ct - cp * cp);
  const double expected = ct * (ct - r) / (ct + r);
  EXPECT_NEAR(soil::Sand_Ka_Slope(35.0 * kDeg, 20.0 * kDeg), expected, 1e-14);
  EXPECT_NEAR(soil::Sand_Ka_Slope(35.0 * kDeg, -20.0 * kDeg), expected, 1e-14);
  EXPECT_NEAR(expected, 0.32164, 1e-5);
}

TEST(SandResistance, FactorFitsFollowTheTablesAndHoldBeyondFourAndAHalf) {
  // The fits against the ten-point tables of A and B (static, cyclic).
  const double ratio[] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0};
  const double As[] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90};
  const double Bs[] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53};
  const double Ac[] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90};
  const double Bc[] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55};
  for (int i = 0; i < 8; ++i) {
    double A, B;
    Sand_AB_Coefficients(ratio[i] * 24.0, 24.0, false, A, B);
    EXPECT_NEAR(A, As[i], 0.1) << ratio[i];
    EXPECT_NEAR(B, Bs[i], 0.1) << ratio[i];
    Sand_AB_Coefficients(ratio[i] * 24.0, 24.0, true, A, B);
    EXPECT_NEAR(A, Ac[i], 0.1) << ratio[i];
    EXPECT_NEAR(B, Bc[i], 0.1) << ratio[i];
  }
  // At depth b the fits are the sums of their coefficients.
  double A, B;
  Sand_AB_Coefficients(2.0, 2.0, false, A, B);
  EXPECT_NEAR(A, 0.0045936285796 + 0.074871794968 - 0.870099479427 + 2.8640755231, 1e-14);
  EXPECT_NEAR(B, 0.0025501165889 - 0.024445998838 + 0.15396620175 - 0.81524631159 + 2.231503527,
              1e-14);
  Sand_AB_Coefficients(2.0, 2.0, true, A, B);
  EXPECT_NEAR(A, -0.006414918343 + 0.085777777176 - 0.39451281907 + 0.66530380578 + 0.69106991751,
              1e-14);
  EXPECT_NEAR(B, -0.00022843825948 + 0.031137529453 - 0.25846270511 + 0.56156876456 + 0.51513983583,
              1e-14);
  for (bool cyclic : {false, true}) {
    Sand_AB_Coefficients(4.5001, 1.0, cyclic, A, B);
    EXPECT_EQ(A, 0.88);
    EXPECT_EQ(B, cyclic ? 0.55 : 0.5);
  }
}

class DefaultKTest : public SoilTest {};

TEST_F(DefaultKTest, ChartValuesAboveAndBelowTheWaterTable) {
  struct Case {
    double phi, gamma_us, k_us;
  };
  const Case cases[] = {
      {35.0, 0.036, 85.61622},  // submerged cubic
      {35.0, 0.045, 85.61622},  // the threshold counts as submerged
      {35.0, 0.04500001, 142.527},
      {35.0, 0.07, 142.527},    // quadratic above the water table
      // 77.8 pcf: above the water table in both systems
      {30.0, 77.8 / 1728, 47.694},
      {35.0, 77.8 / 1728, 142.527},
      {40.0, 77.8 / 1728, 258.2},
      {20.0, 0.036, 10.206825192482938 * 20.0 / 27.6423},
      {20.0, 0.07, 10.206780684071944 * 20.0 / 27.6423},
      {27.6423, 0.036, 10.206825192482938},
      {27.6423, 0.07, 10.206780684071944},
      {45.0, 0.036, 228.76572},
      {45.0, 0.07, 394.713},
      {50.0, 0.036, 228.76571999999987},
      {50.0, 0.07, 394.71299999999997},
  };
  // The same soil in SI: the unit weight converted exactly, k by the chart's factor.
  const double kKNm3_per_pci_exact = 4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254);
  for (const Case& c : cases) {
    EXPECT_NEAR(fn_Default_k_Sand(c.phi * kDeg, c.gamma_us, i_Units_USCS), c.k_us, 2e-5 * c.k_us)
        << c.phi << " " << c.gamma_us;
    const double gamma_si = c.gamma_us * kKNm3_per_pci_exact;
    EXPECT_NEAR(fn_Default_k_Sand(c.phi * kDeg, gamma_si, i_Units_SI), c.k_us * 271.4471378,
                2e-5 * c.k_us * 271.4471378)
        << c.phi << " " << c.gamma_us;
  }
  EXPECT_NEAR(fn_Default_k_Sand(50.0 * kDeg, 9.0, i_Units_SI), 62097.79992075618, 1e-8);
  EXPECT_NEAR(fn_Default_k_Sand(50.0 * kDeg, 13.0, i_Units_SI), 107143.7141024514, 1e-8);
  EXPECT_FALSE(Failed());
}

TEST_F(DefaultKTest, GenericUnitsRaiseRuntimeError13) {
  // 0 is the code of a deck without a Units line, 3 the generic label set.
  for (const int units : {0, 3}) {
    RunState.ErrorStatus = 0;
    EXPECT_EQ(fn_Default_k_Sand(35.0 * kDeg, 0.07, units), 0.0);
    EXPECT_EQ(RunState.ErrorStatus, 213) << units;
    const std::string r = Report_Text();
    EXPECT_NE(r.find("**** Runtime Error No. 13 ****"), std::string::npos);
    EXPECT_NE(r.find("compute default values of subgrade modulus in generic units."),
              std::string::npos);
    EXPECT_NE(Msg_Text().find("**** Runtime Error No. 13 ****"), std::string::npos);
  }
}

TEST(SandResistance, LiquefiedSandCoefficientsAndDiameterFactors) {
  const soil::RollinsCoefficients r0 = soil::Rollins_Coefficients(0.0);
  EXPECT_DOUBLE_EQ(r0.A, 3e-7);
  EXPECT_DOUBLE_EQ(r0.B, 2.8);
  EXPECT_DOUBLE_EQ(r0.C, 2.85);
  EXPECT_NEAR(soil::Rollins_P150(r0), 3e-7 * std::pow(420.0, 2.85), 1e-12);
  EXPECT_NEAR(soil::Rollins_P150(r0), 8.98, 0.01);
  const soil::RollinsCoefficients r2 = soil::Rollins_Coefficients(2.0);
  EXPECT_NEAR(r2.A, 3e-7 * std::pow(3.0, 6.05), 1e-15);
  EXPECT_NEAR(r2.B, 2.8 * std::pow(3.0, 0.11), 1e-14);
  EXPECT_NEAR(r2.C, 2.85 / std::pow(3.0, 0.41), 1e-14);

  EXPECT_NEAR(soil::Liquefied_Diameter_Factor_Stepped(0.15), 0.5, 1e-15);
  EXPECT_NEAR(soil::Liquefied_Diameter_Factor_Stepped(0.3), 1.0, 1e-15);
  EXPECT_NEAR(soil::Liquefied_Diameter_Factor_Stepped(1.0), 5.6, 1e-15);
  EXPECT_NEAR(soil::Liquefied_Diameter_Factor_Continuous(0.3), 1.0128636155181834, 1e-15);
  EXPECT_NEAR(soil::Liquefied_Diameter_Factor_Continuous(0.15), 0.5 * 1.0128636155181834, 1e-15);
  EXPECT_NEAR(soil::Liquefied_Diameter_Factor_Continuous(1.0), 5.6, 1e-15);
  EXPECT_NEAR(3.81 * std::log(0.3) + 5.6, 1.0128636155181834, 1e-15);
}

}  // namespace
}  // namespace tavro::soil_test
