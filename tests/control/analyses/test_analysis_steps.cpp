// The schedules, maxima, fits and hinge bookkeeping of the repeated analyses,
// checked without a solve.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "control/analyses/analysis_steps.h"
#include "control/run_data/run_data.h"

namespace tavro {
namespace {

class AnalysisStepsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_To_Fresh_Process_State(); }
};

TEST_F(AnalysisStepsTest, StiffnessScheduleLogarithmicAndArithmetic) {
  // Ten logarithmic steps to 1 in: 0.1, then 0.1 + 0.9 ln k / ln 10, ending at 1.
  for (int k = 1; k <= 10; ++k) {
    const double expected = k == 1 ? 0.1 : 0.1 + 0.9 * std::log(k) / std::log(10.0);
    EXPECT_NEAR(Kmat_Step_Value(k, 10, 0, 1.0), expected, 1e-15) << k;
  }
  EXPECT_DOUBLE_EQ(Kmat_Step_Value(10, 10, 0, 1.0), 1.0);
  // Four arithmetic steps of the SI default shear.
  const double expected[] = {0.01112055, 0.0222411, 0.03336165, 0.0444822};
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(Kmat_Step_Value(k, 4, 1, 0.0444822), expected[k - 1], 1e-12);
  // One step of either spacing is the maximum itself.
  EXPECT_DOUBLE_EQ(Kmat_Step_Value(1, 1, 0, 2.5), 2.5);
  EXPECT_DOUBLE_EQ(Kmat_Step_Value(1, 1, 1, 2.5), 2.5);
}

TEST_F(AnalysisStepsTest, StiffnessCasesByMethod) {
  struct Row {
    int method, i;
    int type;
    double c1, c2;
  } rows[] = {
      {0, 1, 2, 2.5, 0},   // shear and zero slope
      {0, 4, 2, 10, 0},
      {0, 5, 4, 0, 0.25},  // zero deflection and moment
      {0, 8, 4, 0, 1.0},
      {1, 2, 5, 5, 0},     // deflection and zero slope
      {2, 7, 5, 0, 0.75},  // zero deflection and slope
      {3, 1, 0, 0, 0},     // no method, no case
  };
  for (const Row& r : rows) {
    const HeadCase c = Kmat_Case(r.i, 4, r.method, 1, 10.0, 1.0);
    EXPECT_EQ(c.load_type, r.type) << r.method << " " << r.i;
    EXPECT_DOUBLE_EQ(c.condition1, r.c1) << r.method << " " << r.i;
    EXPECT_DOUBLE_EQ(c.condition2, r.c2) << r.method << " " << r.i;
  }
}

TEST_F(AnalysisStepsTest, StiffnessMaximaFromLoadCaseOne) {
  KmatSources s;
  s.iunits = i_Units_SI;
  // Method 0, SI, zero shear and moment of a type-1 case: both defaults.
  s.method = 0, s.case1_type = 1;
  KmatMaxima m = Kmat_Maxima(s);
  EXPECT_TRUE(m.usable);
  EXPECT_DOUBLE_EQ(m.first, 0.0444822);
  EXPECT_DOUBLE_EQ(m.second, 0.0001129848);
  // A deflection-and-slope case gives neither a shear nor a moment: those the
  // solved case developed at the head are used.
  s.case1_type = 5, s.case1_condition1 = 0.5, s.case1_condition2 = 0.01;
  s.case1_solved = true, s.case1_shear = -300, s.case1_moment = 4000;
  m = Kmat_Maxima(s);
  EXPECT_DOUBLE_EQ(m.first, -300);
  EXPECT_DOUBLE_EQ(m.second, 4000);
  // Type 2: the given shear and the head moment of the solution.
  s.case1_type = 2, s.case1_condition1 = 50;
  m = Kmat_Maxima(s);
  EXPECT_DOUBLE_EQ(m.first, 50);
  EXPECT_DOUBLE_EQ(m.second, 4000);
  // US defaults; generic units have none.
  s.case1_type = 1, s.case1_condition1 = 0, s.case1_condition2 = 0, s.iunits = i_Units_USCS;
  m = Kmat_Maxima(s);
  EXPECT_TRUE(m.usable);
  EXPECT_DOUBLE_EQ(m.first, 10.0);
  EXPECT_DOUBLE_EQ(m.second, 1.0);
  s.iunits = 3;
  EXPECT_FALSE(Kmat_Maxima(s).usable);

  // Method 1 needs a solved case 1 with a head deflection and a rotation.
  KmatSources d;
  d.method = 1, d.iunits = i_Units_USCS;
  d.case1_solved = true, d.case1_deflection = 0.4, d.case1_rotation = -0.002;
  m = Kmat_Maxima(d);
  EXPECT_TRUE(m.usable);
  EXPECT_DOUBLE_EQ(m.first, 0.4);
  EXPECT_DOUBLE_EQ(m.second, -0.002);
  d.case1_rotation = 0;  // a fixed head has no rotation
  EXPECT_FALSE(Kmat_Maxima(d).usable);
  d.case1_rotation = -0.002, d.case1_solved = false;
  EXPECT_FALSE(Kmat_Maxima(d).usable);
  // Method 2 takes the input maxima.
  d.method = 2, d.input_deflection = 1, d.input_rotation = 0.01;
  m = Kmat_Maxima(d);
  EXPECT_TRUE(m.usable);
  EXPECT_DOUBLE_EQ(m.first, 1);
  EXPECT_DOUBLE_EQ(m.second, 0.01);
}

TEST_F(AnalysisStepsTest, PushoverDeflections) {
  // Logarithmic from 0.2 to 2.0 in four steps.
  const double log_expected[] = {0.2, 1.1, 0.2 + 1.8 * std::log(3.0) / std::log(4.0), 2.0};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(Pushover_Step_Deflection(k, 4, 0, 0.2, 2.0, 0), log_expected[k - 1], 1e-14);
  }
  // Arithmetic from 0.1 to 0.5 in five steps, negated in direction 1.
  for (int k = 1; k <= 5; ++k) {
    EXPECT_NEAR(Pushover_Step_Deflection(k, 5, 1, 0.1, 0.5, 0), 0.1 * k, 1e-15);
    EXPECT_NEAR(Pushover_Step_Deflection(k, 5, 1, 0.1, 0.5, 1), -0.1 * k, 1e-15);
  }
  // One step is the minimum deflection for both spacings (no 0/0).
  EXPECT_DOUBLE_EQ(Pushover_Step_Deflection(1, 1, 1, 0.3, 0.9, 0), 0.3);
  EXPECT_DOUBLE_EQ(Pushover_Step_Deflection(1, 1, 0, 0.3, 0.9, 0), 0.3);
}

TEST_F(AnalysisStepsTest, BucklingThrusts) {
  for (int k = 1; k <= 5; ++k) EXPECT_DOUBLE_EQ(Buckling_Trial_Thrust(k, 5, 0, 400), 100.0 * (k - 1));
  EXPECT_DOUBLE_EQ(Buckling_Trial_Thrust(1, 1, 250, 900), 250);  // one trial: the minimum
}

void Points(const std::vector<std::pair<double, double>>& pts) {
  BucklingTable.i_Buckling_Points = static_cast<int>(pts.size());
  for (std::size_t j = 0; j < pts.size(); ++j) {
    BucklingTable.Buckling_Thrust(static_cast<int>(j) + 1) = pts[j].first;
    BucklingTable.Buckling_Ytop(static_cast<int>(j) + 1) = pts[j].second;
  }
}

TEST_F(AnalysisStepsTest, BucklingFitOfAnExactHyperbola) {
  Points({{100, 0.2}, {200, 0.5}, {300, 1.0}, {400, 2.0}});
  Fit_Buckling_Points(400);
  const BucklingTable_t& bt = BucklingTable;
  EXPECT_EQ(bt.i_Buckling_Fit_Points, 4);
  EXPECT_NEAR(bt.Buckling_Fit_a, 0.002, 1e-15);
  EXPECT_NEAR(bt.Buckling_Fit_b, 0.0024, 1e-15);
  EXPECT_NEAR(bt.Buckling_R2, 1.0, 1e-12);
  EXPECT_NEAR(bt.Buckling_Fit_Capacity, 600, 1e-9);
  EXPECT_DOUBLE_EQ(bt.Buckling_Capacity, 400);  // P_max, the smaller, equal to the peak
  Fit_Buckling_Points(600);  // a series that stopped before P_max: the peak thrust
  EXPECT_DOUBLE_EQ(bt.Buckling_Capacity, 400);
}

TEST_F(AnalysisStepsTest, BucklingFitStopsAtTheFirstChangeOfSign) {
  Points({{100, 0.2}, {200, 0.5}, {300, 1.0}, {400, -2.0}, {500, 3}, {600, 4}});
  Fit_Buckling_Points(600);
  EXPECT_EQ(BucklingTable.i_Buckling_Points, 6);  // the table keeps them all
  EXPECT_EQ(BucklingTable.i_Buckling_Fit_Points, 3);
  // Two pairs (0.3, 0.003), (0.8, 0.004): a = 0.002, b = 0.0024.
  EXPECT_NEAR(BucklingTable.Buckling_Fit_a, 0.002, 1e-15);
  EXPECT_DOUBLE_EQ(BucklingTable.Buckling_Capacity, 300);  // P_max above the peak of 300
}

TEST_F(AnalysisStepsTest, DegenerateFitsReportThePeakThrustNotZero) {
  struct Case {
    std::vector<std::pair<double, double>> pts;
    double peak;
  } cases[] = {
      {{{100, 0.2}}, 100},                                // one point: no fit
      {{{100, 0.2}, {200, 0.3}}, 200},                    // two points: no fit
      {{{100, 0.2}, {200, 0.3}, {300, -0.1}}, 200},       // one pair after the sign test
      {{{100, 0.2}, {200, 0.3}, {300, 0.4}}, 300},        // straight line: a = 0
      {{{500, 0.2}, {500, 0.3}, {500, 0.5}}, 500},        // identical thrusts
  };
  for (const Case& c : cases) {
    Reset_To_Fresh_Process_State();
    Points(c.pts);
    Fit_Buckling_Points(1000);
    const BucklingTable_t& bt = BucklingTable;
    EXPECT_DOUBLE_EQ(bt.Buckling_Capacity, c.peak) << c.pts.size();
    EXPECT_FALSE(std::isnan(bt.Buckling_Fit_a));
    EXPECT_FALSE(std::isnan(bt.Buckling_Fit_b));
    EXPECT_FALSE(std::isnan(bt.Buckling_R2));
    EXPECT_FALSE(std::isnan(bt.Buckling_Fit_Capacity));
  }
}

TEST_F(AnalysisStepsTest, TrialLengthsDownToFivePercentOfEmbedment) {
  auto count = [](double l0, double ground) {
    int n = 0;
    for (int t = 1; t <= kMaxLengthTrials; ++t) {
      if (Trial_Length_Too_Short(Trial_Pile_Length(t, l0), l0, ground)) break;
      ++n;
    }
    return n;
  };
  EXPECT_EQ(count(480, 0), 19);  // trial 20 lies just below 5 % in double precision
  EXPECT_EQ(count(480, 60), 17);
  EXPECT_DOUBLE_EQ(Trial_Pile_Length(1, 480), 480);
  EXPECT_DOUBLE_EQ(Trial_Pile_Length(2, 480), 456);
  EXPECT_NEAR(Trial_Pile_Length(19, 480), 48, 1e-12);
}

TEST_F(AnalysisStepsTest, PlasticHingesOfOneStep) {
  PlasticHinges.b_Plastic_Hinge = true;
  PlasticHinges.b_Second_Hinge = true;
  for (int n = 1; n <= 20; ++n) NodeArrays.X_at_Node(n) = 10.0 * (n - 1);
  // Yielded zones at nodes 5-6 and 9: the first hinge at 5 (6 grows it), the second at 9.
  for (int n : {5, 6, 9}) PlasticHinges.b_Yielded_at_Node(n) = true;
  for (int n = 1; n <= 20; ++n) Track_Plastic_Hinges(3, n, 1);
  const PushoverTable_t& po = PushoverTable;
  EXPECT_EQ(po.PO_RunMsg(3), "PHinge2");
  EXPECT_EQ(po.i_PO_Hinge_Formed(3), 2);
  EXPECT_DOUBLE_EQ(po.PO_XHinge(3), 80.0);
  EXPECT_TRUE(po.b_PO_Pin_Hinge1 && po.b_PO_Pin_Hinge2);
  EXPECT_EQ(po.i_PO_Pin_Hinge_Last_Node, 6);
  EXPECT_FALSE(po.b_PO_Fix_Hinge1);  // the other series is untouched

  // Fixed-head series, adjacent yielded nodes only: one hinge.
  PlasticHinges.b_Yielded_at_Node.Fill(false);
  for (int n : {2, 3}) PlasticHinges.b_Yielded_at_Node(n) = true;
  for (int n = 1; n <= 20; ++n) Track_Plastic_Hinges(7, n, 2);
  EXPECT_EQ(po.PO_RunMsg(7), "PHinge1");
  EXPECT_EQ(po.i_PO_Hinge_Formed(7), 1);
  EXPECT_DOUBLE_EQ(po.PO_XHinge(7), 10.0);
  // A later step that still yields there forms no new hinge but is marked.
  for (int n = 1; n <= 20; ++n) Track_Plastic_Hinges(8, n, 2);
  EXPECT_EQ(po.PO_RunMsg(8), "P.Hinge");
  EXPECT_EQ(po.i_PO_Hinge_Formed(8), 0);
  // Without a plastic hinge in the stiffness update nothing is marked.
  PlasticHinges.b_Plastic_Hinge = false;
  Track_Plastic_Hinges(9, 2, 2);
  EXPECT_TRUE(po.PO_RunMsg(9).IsBlank());
}

}  // namespace
}  // namespace tavro
