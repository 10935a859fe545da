// The stiffness lookup on a curve, the nominal moment capacity and the
// equivalent elasto-plastic curve, on small hand-made curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "control/run_data/run_data.h"
#include "moment_curvature/mc_analysis.h"

namespace tavro {
namespace {

class CurveTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_To_Fresh_Process_State(); }

  // Curve of thrust t from (curvature, moment, strain) points; EI = M / phi.
  static void Curve(int t, const std::vector<std::vector<double>>& points) {
    EI_Vars_t& e = EI_Vars;
    int p = 0;
    for (const auto& pt : points) {
      ++p;
      e.MC_Curvature(p, t) = pt[0];
      e.MC_Moment(p, t) = pt[1];
      e.MC_EI(p, t) = pt[1] / pt[0];
      e.MC_MaxCompStrain(p, t) = pt.size() > 2 ? pt[2] : 0.0;
    }
    e.i_MC_NumPoints(t) = p;
  }
};

struct LookupCase {
  const char* name;
  std::vector<double> moments, stiffnesses;
  double target, expected;
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << c.name;
}

const LookupCase kLookupCases[] = {
    {"NoPointsGivesZero", {}, {}, 5, 0},
    {"OnePointGivesItsEI", {10}, {7}, 50, 7},
    {"TwoPointsGiveTheLast", {10, 20}, {7, 5}, 12, 5},
    {"InnerTargetOnAPointGivesItsEI", {10, 20, 30, 40}, {8, 6, 4, 2}, 20, 6},
    {"InnerTargetInterpolates", {10, 20, 30, 40}, {8, 6, 4, 2}, 25, 5},
    {"BelowTheFirstExtrapolates", {10, 20, 30}, {8, 6, 4}, 5, 9},
    {"LastIntervalGivesTheLast", {10, 20, 30}, {8, 6, 4}, 25, 4},
    {"EqualMomentsGiveTheFirst", {10, 20, 20, 30}, {8, 6, 5, 4}, 15, 7},
    {"FlatIntervalNeverDivides", {10, 10, 10, 30}, {8, 6, 5, 4}, 10, 8},
};

class LookupTest : public CurveTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupTest, StiffnessAtAMoment) {
  const LookupCase& c = GetParam();
  const int n = static_cast<int>(c.moments.size());
  for (int p = 1; p <= n; ++p) {
    EI_Vars.MC_Moment(p, 2) = c.moments[p - 1];
    EI_Vars.MC_EI(p, 2) = c.stiffnesses[p - 1];
  }
  int t = 2;
  double ei = -1;
  Interpolate_EI_At_Moment(t, c.target, ei, EI_Vars.MC_Moment, EI_Vars.MC_EI, n);
  EXPECT_DOUBLE_EQ(ei, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LookupTest, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurveTest, NominalCapacityOfConcreteCurves) {
  EI_Vars.i_SectionMaterial = kConcreteSection;
  // Crossing 0.003 between points 2 and 3: interpolated by strain.
  Curve(1, {{1, 10, 0.001}, {2, 20, 0.002}, {3, 40, 0.004}, {4, 45, 0.005}});
  EI_Vars.SectionThrust(1) = 100;
  Compute_Nominal_Moment_Capacity(1);
  EXPECT_DOUBLE_EQ(EI_Vars.MC_NominalMoment(1), 30);
  EXPECT_DOUBLE_EQ(EI_Vars.MC_NominalStrain(1), 0.003);
  EXPECT_EQ(WarningRegistry.WarnCount(355), 0);

  // Never reaching 0.003: the second-to-last point, warning 355 under compression.
  Curve(2, {{1, 10, 0.001}, {2, 20, 0.0015}, {3, 25, 0.002}});
  EI_Vars.SectionThrust(2) = 50;
  Compute_Nominal_Moment_Capacity(2);
  EXPECT_DOUBLE_EQ(EI_Vars.MC_NominalMoment(2), 20);
  EXPECT_DOUBLE_EQ(EI_Vars.MC_NominalStrain(2), 0.0015);
  EXPECT_EQ(WarningRegistry.WarnCount(355), 1);

  // The same under zero thrust: no warning.
  EI_Vars.SectionThrust(2) = 0;
  Compute_Nominal_Moment_Capacity(2);
  EXPECT_EQ(WarningRegistry.WarnCount(355), 1);

  // Point 2 exactly at 0.003 or with a moment that fell to zero: M(1).
  Curve(3, {{1, 10, 0.001}, {2, 20, 0.003}, {3, 30, 0.004}});
  Compute_Nominal_Moment_Capacity(3);
  EXPECT_DOUBLE_EQ(EI_Vars.MC_NominalMoment(3), 10);
  Curve(4, {{1, 10, 0.001}, {2, -1, 0.004}});
  Compute_Nominal_Moment_Capacity(4);
  EXPECT_DOUBLE_EQ(EI_Vars.MC_NominalMoment(4), 10);
}

TEST_F(CurveTest, NominalCapacityOfShortAndSteelCurves) {
  EI_Vars.i_SectionMaterial = kConcreteSection;
  Curve(1, {{1, 12, 0.0042}});
  EI_Vars.MC_NominalMoment(1) = 99;
  Compute_Nominal_Moment_Capacity(1);
  EXPECT_DOUBLE_EQ(EI_Vars.MC_NominalMoment(1), 12);
  EXPECT_DOUBLE_EQ(EI_Vars.MC_NominalStrain(1), 0.0042);

  EI_Vars.i_MC_NumPoints(2) = 0;
  EI_Vars.MC_Moment(1, 2) = 77;  // left from an earlier curve: not read
  Compute_Nominal_Moment_Capacity(2);
  EXPECT_DOUBLE_EQ(EI_Vars.MC_NominalMoment(2), 0);
  EXPECT_DOUBLE_EQ(EI_Vars.MC_NominalStrain(2), 0);

  EI_Vars.i_SectionMaterial = kAllSteelSection;
  Curve(3, {{1, 10, 0.01}, {2, 30, 0.02}, {3, 25, 0.03}});
  Compute_Nominal_Moment_Capacity(3);
  EXPECT_DOUBLE_EQ(EI_Vars.MC_NominalMoment(3), 25);
}

// Area under the bilinear curve minus the computed one from point k + 1 on,
// as the equal-energy search sums it.
double Energy_Difference(int t, int k) {
  const EI_Vars_t& e = EI_Vars;
  const double ei = e.MC_EP_EI(2, t), mp = e.MC_EP_Moment(3, t), phi_p = mp / ei;
  double s = 0;
  for (int j = k + 1; j < e.i_MC_NumPoints(t); ++j) {
    const double x = e.MC_Curvature(j + 1, t);
    s += 0.5 * (x - e.MC_Curvature(j, t)) * ((x < phi_p ? ei * x : mp) - e.MC_Moment(j + 1, t));
  }
  return s;
}

TEST_F(CurveTest, ElastoPlasticCurveOfEqualEnergy) {
  EI_Vars.i_ReinforcementKind = kReinforcingBars;
  EI_Vars.rd_Ec = 3600;
  // Elastic to point 2, then hardening towards 150.
  Curve(1, {{1, 50}, {2, 100}, {3, 120}, {4, 130}, {6, 140}, {10, 145}, {20, 150}});
  EI_Vars.i_FirstYieldPoint(1) = 2;
  EI_Vars.i_FirstCrackPoint(1) = 1;
  Compute_ElastoPlastic_Curve(1);
  ASSERT_EQ(EI_Vars.ib_MC_EP_Made(1), 1);
  const EI_Vars_t& e = EI_Vars;
  EXPECT_DOUBLE_EQ(e.MC_EP_Curvature(1, 1), 0);
  EXPECT_DOUBLE_EQ(e.MC_EP_Moment(1, 1), 0);
  EXPECT_DOUBLE_EQ(e.MC_EP_Curvature(2, 1), 2);
  EXPECT_DOUBLE_EQ(e.MC_EP_Moment(2, 1), 100);
  EXPECT_DOUBLE_EQ(e.MC_EP_EI(1, 1), 50);
  EXPECT_DOUBLE_EQ(e.MC_EP_EI(3, 1), 50);
  const double mp = e.MC_EP_Moment(3, 1);
  EXPECT_GT(mp, 100);
  EXPECT_LT(mp, 150);
  EXPECT_DOUBLE_EQ(e.MC_EP_Curvature(3, 1), mp / 50);
  EXPECT_DOUBLE_EQ(e.MC_EP_Moment(4, 1), mp);
  EXPECT_DOUBLE_EQ(e.MC_EP_Curvature(4, 1), 20);
  EXPECT_DOUBLE_EQ(e.MC_EP_EI(4, 1), mp / 20);
  double area = 0;
  for (int j = 3; j < 7; ++j)
    area += 0.5 * (e.MC_Moment(j, 1) + e.MC_Moment(j + 1, 1)) *
            (e.MC_Curvature(j + 1, 1) - e.MC_Curvature(j, 1));
  EXPECT_LT(std::fabs(Energy_Difference(1, 2)) / area, 1e-4);
  EXPECT_DOUBLE_EQ(e.MC_CrackingMoment(1), 50);
  EXPECT_DOUBLE_EQ(e.MC_EP_Icr(1), 50 / 3600.0);
}

TEST_F(CurveTest, ElastoPlasticEdgeCases) {
  const EI_Vars_t& e = EI_Vars;
  EI_Vars.i_ReinforcementKind = kReinforcingBars;
  EI_Vars.rd_Ec = 3600;

  // No yield point: the computed curve stays.
  Curve(1, {{1, 50}, {2, 100}, {3, 120}});
  EI_Vars.i_FirstYieldPoint(1) = 0;
  Compute_ElastoPlastic_Curve(1);
  EXPECT_EQ(e.ib_MC_EP_Made(1), 0);

  // A yield index beyond the curve is no yield point either.
  EI_Vars.i_FirstYieldPoint(1) = 4;
  Compute_ElastoPlastic_Curve(1);
  EXPECT_EQ(e.ib_MC_EP_Made(1), 0);

  // Moment flat from the yield point: Mp = My, points 2 and 3 coincide.
  Curve(2, {{1, 50}, {2, 100}, {3, 100}, {5, 100}, {9, 100}});
  EI_Vars.i_FirstYieldPoint(2) = 2;
  EI_Vars.i_FirstCrackPoint(2) = 0;
  Compute_ElastoPlastic_Curve(2);
  ASSERT_EQ(e.ib_MC_EP_Made(2), 1);
  EXPECT_DOUBLE_EQ(e.MC_EP_Moment(3, 2), 100);
  EXPECT_DOUBLE_EQ(e.MC_EP_Curvature(3, 2), e.MC_EP_Curvature(2, 2));
  EXPECT_DOUBLE_EQ(e.MC_CrackingMoment(2), 0);
  EXPECT_DOUBLE_EQ(e.MC_EP_Icr(2), 0);

  // Yield at the last point (n <= k + 1): Mp = My.
  Curve(3, {{1, 50}, {2, 100}});
  EI_Vars.i_FirstYieldPoint(3) = 2;
  Compute_ElastoPlastic_Curve(3);
  EXPECT_DOUBLE_EQ(e.MC_EP_Moment(3, 3), 100);
  EXPECT_DOUBLE_EQ(e.MC_EP_Moment(4, 3), 100);

  // A falling curve gives Mp below My: kept, and the yield point moves onto
  // the plastic point so the curvatures still ascend.
  Curve(4, {{1, 50}, {2, 100}, {3, 80}, {4, 60}, {8, 50}, {16, 40}});
  EI_Vars.i_FirstYieldPoint(4) = 2;
  Compute_ElastoPlastic_Curve(4);
  ASSERT_EQ(e.ib_MC_EP_Made(4), 1);
  const double mp = e.MC_EP_Moment(3, 4);
  EXPECT_LT(mp, 100);
  EXPECT_DOUBLE_EQ(e.MC_EP_Moment(2, 4), mp);
  EXPECT_DOUBLE_EQ(e.MC_EP_Curvature(2, 4), e.MC_EP_Curvature(3, 4));
  for (int j = 1; j < 4; ++j) EXPECT_LE(e.MC_EP_Curvature(j, 4), e.MC_EP_Curvature(j + 1, 4));

  // A prestressed section yields at its first crack.
  EI_Vars.i_ReinforcementKind = 5;
  Curve(5, {{1, 50}, {2, 100}, {3, 120}, {4, 125}});
  EI_Vars.i_FirstYieldPoint(5) = 3;
  EI_Vars.i_FirstCrackPoint(5) = 1;
  Compute_ElastoPlastic_Curve(5);
  EXPECT_DOUBLE_EQ(e.MC_EP_Moment(2, 5), 50);
  EXPECT_DOUBLE_EQ(e.MC_EP_Curvature(2, 5), 1);
}

}  // namespace
}  // namespace tavro
