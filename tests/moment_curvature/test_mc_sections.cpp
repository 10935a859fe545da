// Moment-curvature curves of whole sections set up by Process_Pile_Section:
// steel pipes and H sections against the elastic and plastic closed forms,
// reinforced concrete against an independent strip integration, and the
// equilibrium of every converged point.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "control/run_data/run_data.h"
#include "moment_curvature/mc_analysis.h"
#include "section/section.h"
#include "section/section_fixture.h"
#include "strip_integration.h"
#include "support/mc_sections.h"

namespace tavro {
namespace {

using section_test::SectionTest;
constexpr double kPi = std::numbers::pi;

// Moment on the stored curve of (s, t) at the curvature phi, linear between points.
double Moment_At_Curvature(int s, int t, double phi) {
  const MPhiTables_t& m = MPhiTables;
  const int n = m.i_Num_MPhi_Points(s, t);
  for (int p = 1; p < n; ++p) {
    const double a = m.rd_MPhi_Curvature(s, t, p), b = m.rd_MPhi_Curvature(s, t, p + 1);
    if (a <= phi && phi <= b) {
      return m.rd_MPhi_Moment(s, t, p) +
             (m.rd_MPhi_Moment(s, t, p + 1) - m.rd_MPhi_Moment(s, t, p)) * (phi - a) / (b - a);
    }
  }
  ADD_FAILURE() << "curvature " << phi << " is outside the curve";
  return 0;
}

struct SteelCase {
  const char* name;
  int type;
  double D, t;                     // pipe
  double bf, d, tf, tw;            // H
  double I, Z, fibre;              // closed forms
  double last_fraction;            // least M(last) / Mp at five times the yield strain
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const SteelCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr double kFy = 50.0, kE = 29000.0;  // ksi

SteelCase Pipe_Case() {
  const double D = 24, t = 0.5, d = D - 2 * t;
  return {"Pipe", 4, D, t, 0, 0, 0, 0, kPi / 64 * (std::pow(D, 4) - std::pow(d, 4)),
          (std::pow(D, 3) - std::pow(d, 3)) / 6, D / 2, 0.98};
}

SteelCase H_Case(bool strong) {
  // HP 14x73 dimensions.
  const double bf = 14.585, d = 13.61, tf = 0.505, tw = 0.505, hw = d - 2 * tf;
  if (strong) {
    return {"HStrong", 15, 0, 0, bf, d, tf, tw,
            bf * std::pow(d, 3) / 12 - (bf - tw) * std::pow(hw, 3) / 12,
            bf * tf * (d - tf) + tw * hw * hw / 4, d / 2, 0.98};
  }
  return {"HWeak", 16, 0, 0, bf, d, tf, tw,
          2 * tf * std::pow(bf, 3) / 12 + hw * std::pow(tw, 3) / 12,
          2 * tf * bf * bf / 4 + hw * tw * tw / 4, bf / 2, 0.97};
}

class SteelTest : public SectionTest, public ::testing::WithParamInterface<SteelCase> {};

TEST_P(SteelTest, ElasticStiffnessFirstYieldAndPlasticMoment) {
  const SteelCase& c = GetParam();
  One_Thrust(0);
  PileSection_t& ps = PileSection(1);
  ps.SectionType = c.type;
  ps.SectionDiameter = c.D;
  ps.WallThickness = c.t;
  ps.ShapeWidth = c.bf;
  ps.ShapeDepth = c.d;
  ps.FlangeThickness = c.tf;
  ps.WebThickness = c.tw;
  ps.SteelFy = kFy * 1000;  // psi
  ps.SteelE = kE * 1000;
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0) << Msg_Text();
  const int n = MPhiTables.i_Num_MPhi_Points(1, 1);
  ASSERT_GT(n, 10);

  EXPECT_NEAR(MPhiTables.rd_MPhi_EI(1, 1, 1), kE * c.I, 0.005 * kE * c.I);
  const double phi_y = kFy / (kE * c.fibre);
  const double my = kFy * c.I / c.fibre;
  EXPECT_NEAR(Moment_At_Curvature(1, 1, phi_y), my, 0.01 * my);
  const double mp = kFy * c.Z;
  EXPECT_GE(MPhiTables.rd_MPhi_Moment(1, 1, n), c.last_fraction * mp);
  EXPECT_LE(MPhiTables.rd_MPhi_Moment(1, 1, n), mp * 1.0001);
  // The curve stops at five times the yield strain.
  EXPECT_GE(MPhiTables.rd_MPhi_Curvature(1, 1, n) * c.fibre, 5 * kFy / kE * 0.98);
  EXPECT_LT(MPhiTables.rd_MPhi_Curvature(1, 1, n - 1) * c.fibre, 5 * kFy / kE * 1.02);
  for (int p = 1; p <= n; ++p) {
    EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_EI(1, 1, p),
                     MPhiTables.rd_MPhi_Moment(1, 1, p) / MPhiTables.rd_MPhi_Curvature(1, 1, p));
    if (p > 1) {
      EXPECT_GT(MPhiTables.rd_MPhi_Curvature(1, 1, p), MPhiTables.rd_MPhi_Curvature(1, 1, p - 1));
    }
  }
  // Nominal capacity: the last moment, in in-lb.
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Nominal_Moment_Cap(1, 1), 1000 * MPhiTables.rd_MPhi_Moment(1, 1, n));
  EXPECT_EQ(MPhiTables.ib_EP_Curve(1, 1), 0);
}

// Weak-axis H: two flanges of depth bf and width tf, elastic-plastic, and an
// elastic web; the moment at the last curvature against that closed form.
TEST_F(SectionTest, WeakAxisHFollowsTheRectangleElastoPlasticMoment) {
  const SteelCase c = H_Case(false);
  One_Thrust(0);
  PileSection_t& ps = PileSection(1);
  ps.SectionType = c.type;
  ps.ShapeWidth = c.bf;
  ps.ShapeDepth = c.d;
  ps.FlangeThickness = c.tf;
  ps.WebThickness = c.tw;
  ps.SteelFy = kFy * 1000;
  ps.SteelE = kE * 1000;
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0);
  const int n = MPhiTables.i_Num_MPhi_Points(1, 1);
  const double phi = MPhiTables.rd_MPhi_Curvature(1, 1, n);
  const double ratio = kFy / (kE * c.bf / 2) / phi;  // phi_y / phi of the flanges
  const double flanges = 2 * kFy * c.tf * c.bf * c.bf / 4 * (1 - ratio * ratio / 3);
  const double web = kE * phi * (c.d - 2 * c.tf) * std::pow(c.tw, 3) / 12;
  EXPECT_NEAR(MPhiTables.rd_MPhi_Moment(1, 1, n), flanges + web, 0.01 * (flanges + web));
}

INSTANTIATE_TEST_SUITE_P(Shapes, SteelTest,
                         ::testing::Values(Pipe_Case(), H_Case(true), H_Case(false)),
                         [](const auto& info) { return std::string(info.param.name); });

// The 36 in drilled shaft of the shared sections.
void Drilled_Shaft(PileSection_t& ps) {
  test::Set_Drilled_Shaft_36(ps);
  ps.b_AdjustSoftening = false;  // softening allowed: the raw section moments
}

// 24 x 30 in rectangle (30 in deep), f'c = 5 ksi, 3 #9 bars top and bottom.
void Rectangle(PileSection_t& ps) {
  ps.SectionType = 0;
  ps.ShapeWidth = 24;
  ps.ShapeDepth = 30;
  ps.ConcreteFc = 5000;
  ps.AggregateSize = 0.75;
  ps.RebarFy = 60000;
  ps.RebarE = 29e6;
  ps.NumBars = 6;
  for (int i = 1; i <= 6; ++i) {
    ps.BarDiam(i) = 1.128;
    ps.BarAreas(i) = 1.0;
    ps.BarX(i) = (i - 1) % 3 * 8.0 - 8.0;
    ps.BarY(i) = i <= 3 ? 12.0 : -12.0;
  }
  ps.b_AdjustSoftening = false;
}

mc_test::StripSection Reference_Of_Working_Record(bool circle, double width) {
  mc_test::StripSection r;
  const EI_Vars_t& e = EI_Vars;
  r.h = e.rd_Depth;
  r.area = circle ? mc_test::Circle_Area(r.h) : mc_test::Rectangle_Area(width);
  for (int j = 1; j <= e.NumBars; ++j)
    r.bars.push_back({r.h / 2 - e.RotatedBarXY(j, 2), e.SectBarArea(j)});
  r.fc = e.rd_Fc;
  r.Es = e.rd_Es_Bar;
  r.fy = e.rd_Fy_Bar;
  return r;
}

struct ConcreteCase {
  const char* name;
  bool circle;
  double thrust_fraction;  // of 0.85 f'c Ag + fy As
};
void PrintTo(const ConcreteCase& c, std::ostream* os) {
  *os << c.name;
}

class ConcreteTest : public SectionTest, public ::testing::WithParamInterface<ConcreteCase> {};

TEST_P(ConcreteTest, AgainstAnIndependentStripIntegration) {
  const ConcreteCase& c = GetParam();
  PileSection_t& ps = PileSection(1);
  double ag = 0, as = 0, fc = 0;
  if (c.circle) {
    Drilled_Shaft(ps);
    ag = kPi / 4 * 36 * 36;
    as = 20 * 0.79;
    fc = 4;
  } else {
    Rectangle(ps);
    ag = 24 * 30;
    as = 6;
    fc = 5;
  }
  const double thrust = c.thrust_fraction * (0.85 * fc * (ag - as) + 60 * as);
  One_Thrust(thrust);
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0) << Msg_Text();
  const int n = EI_Vars.i_MC_NumPoints(1);
  ASSERT_GT(n, 20);

  // Equilibrium at every converged point, with the slope of the force function.
  const double tol = 1e-6, delta = 1e-7;
  for (int p = 1; p <= n; ++p) {
    EI_Vars.i_curve = p;
    EI_Vars.i_ThrustIndex = 1;
    double cp = EI_Vars.MC_NeutralAxis(p, 1);
    EI_Vars.rd_Neutral_Axis_Depth = cp;
    double lo = cp - delta, hi = cp + delta;
    Compute_Axial_Thrust_Force(lo);
    const double f_lo = EI_Vars.rd_TotalAxialForce;
    Compute_Axial_Thrust_Force(hi);
    const double f_hi = EI_Vars.rd_TotalAxialForce;
    Compute_Axial_Thrust_Force(cp);
    const double slope = std::fabs(f_hi - f_lo) / (2 * delta);
    EXPECT_LE(std::fabs(EI_Vars.rd_TotalAxialForce - thrust), slope * (tol + delta) + 1e-9)
        << "point " << p;
  }

  const mc_test::StripSection ref = Reference_Of_Working_Record(c.circle, 24);
  const double phi1 = EI_Vars.MC_Curvature(1, 1);
  const double ei1 = mc_test::At_Curvature(ref, phi1, thrust).moment / phi1;
  EXPECT_NEAR(EI_Vars.MC_EI(1, 1), ei1, 0.005 * ei1);

  const int k = EI_Vars.i_FirstCrackPoint(1);
  ASSERT_GT(k, 1);
  EXPECT_FALSE(mc_test::Cracks_At(ref, EI_Vars.MC_Curvature(k - 1, 1), thrust));
  EXPECT_TRUE(mc_test::Cracks_At(ref, EI_Vars.MC_Curvature(k, 1), thrust));

  const double mn = mc_test::Moment_At_Strain(ref, 0.003, thrust);
  EXPECT_NEAR(EI_Vars.MC_NominalMoment(1), mn, 0.01 * mn);
  EXPECT_DOUBLE_EQ(EI_Vars.MC_NominalStrain(1), 0.003);
}

INSTANTIATE_TEST_SUITE_P(Sections, ConcreteTest,
                         ::testing::Values(ConcreteCase{"ShaftZeroThrust", true, 0.0},
                                           ConcreteCase{"ShaftCompression", true, 0.15},
                                           ConcreteCase{"RectangleZeroThrust", false, 0.0},
                                           ConcreteCase{"RectangleCompression", false, 0.2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A rectangle's first curvature step is one per 24 in of its width; its depth
// gives the step only to a curve that has no point before the section cracks
// at the width's step (a rectangle much deeper than wide cracks at its first
// point, and a plain one then has nothing to carry the moment), so rectangles
// with an uncracked point at the width's step keep its tables.
TEST_F(SectionTest, ARectangleStepsByItsDepthOnlyWhereItsWidthLeavesNoPointBeforeCracking) {
  const struct {
    const char* name;
    double width, depth;
    bool bars;
    double first;  // rad/in
  } cases[] = {
      {"Reinforced24x30", 24, 30, true, 1.25e-6},
      {"Reinforced24x48", 24, 48, true, 1.25e-6},   // the depth would step by half
      {"Plain18x100", 18, 100, false, 1.25e-6},     // one point before it cracks
      {"Plain18x200", 18, 200, false, 1.25e-6 / 8},  // no point at 1.25e-6
      {"Plain12x300", 12, 300, false, 1.25e-6 / 13},
      {"Reinforced18x200", 18, 200, true, 1.25e-6 / 8},  // cracked at 1.25e-6
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    PileSection_t& ps = PileSection(1);
    Rectangle(ps);
    ps.SectionDiameter = ps.ShapeWidth = c.width;
    ps.ShapeDepth = c.depth;
    if (!c.bars) ps.NumBars = 0;
    One_Thrust(0.0);
    Process_Pile_Section();
    ASSERT_EQ(RunState.ErrorStatus, 0) << Msg_Text();
    EXPECT_GE(EI_Vars.i_MC_NumPoints(1), 1);
    EXPECT_EQ(EI_Vars.MC_Curvature(1, 1), c.first);
    EXPECT_GT(EI_Vars.MC_Moment(1, 1), 0);
    EXPECT_NE(EI_Vars.i_FirstCrackPoint(1), 1);
  }
}

// 18 in square prestressed pile without chamfer, f'c = 6 ksi, 12 strands of
// 0.153 sq. in (270 ksi, catalogue modulus 28000 ksi) on a square 5.75 in from
// the axes, 330 kips before a loss of 15 %.
void Prestressed_Square(PileSection_t& ps) {
  ps.SectionType = 7;
  ps.SectionDiameter = 18;
  ps.CornerChamfer = 0;
  ps.ConcreteFc = 6000;
  ps.AggregateSize = 0.75;
  ps.StrandType = 1;
  ps.StrandSizeIndex = 3;
  ps.StrandFpu = 270000;
  ps.RebarE = 28000;  // ksi, as the strand catalogue gives it
  ps.PrestressForce = 330000;
  ps.PrestressLossFraction = 0.15;
  ps.StrandCover = 3;
  ps.StrandDiameter = 0.5;
  ps.StrandArea = 0.153;
  ps.b_AutopositionStrands = true;
  ps.NumStrands = 12;
  const double a = 5.75, w = 2 * a / 3;
  const double xy[12][2] = {{-a, -a}, {-a + w, -a}, {a - w, -a}, {a, -a},  {a, -a + w}, {a, a - w},
                            {a, a},   {a - w, a},   {-a + w, a}, {-a, a},  {-a, a - w}, {-a, -a + w}};
  for (int i = 1; i <= 12; ++i) {
    ps.BarX(i) = xy[i - 1][0];
    ps.BarY(i) = xy[i - 1][1];
    ps.BarDiam(i) = 0.5;
    ps.BarAreas(i) = 0.153;
    ps.StrandSize(i) = 3;
  }
}

// The prestressed pile at zero thrust: its axial capacities from the
// prestress by hand, its curve against the independent strip integration
// with the strand law and both prestrains.
TEST_F(SectionTest, PrestressedSquarePileAgainstAnIndependentStripIntegration) {
  One_Thrust(0);
  Prestressed_Square(PileSection(1));
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0) << Msg_Text();
  const EI_Vars_t& e = EI_Vars;
  const int n = e.i_MC_NumPoints(1);
  ASSERT_GT(n, 20);

  const double fc = 6, ec = 57 * std::sqrt(6000.0);
  const double as = 12 * 0.153, ac = 18 * 18 - as, pe = 0.85 * 330;
  const double fpc = pe / ac;
  EXPECT_NEAR(e.rd_NomCompCapacity, (0.85 * fc - 0.6 * fpc) * 18 * 18, 1e-6);
  EXPECT_NEAR(e.rd_NomTensCapacity, -as * 270, 1e-6);

  mc_test::StripSection ref;
  ref.h = 18;
  ref.area = mc_test::Rectangle_Area(18);
  // The slicing places a strand's area as a circle of its equivalent diameter
  // De = sqrt(4 A / pi) from the top of its nominal diameter d down, so the
  // area's centre lies (d - De) / 2 above the strand's.
  const double lift = (0.5 - std::sqrt(4 * 0.153 / kPi)) / 2;
  for (int j = 1; j <= e.NumBars; ++j)
    ref.bars.push_back({9 - e.RotatedBarXY(j, 2) - lift, 0.153});
  ref.fc = fc;
  ref.strand_law = mc_test::PCI270_Strand;
  ref.strand_prestrain = -pe / (as * 28000);
  ref.concrete_prestrain = fpc / ec;
  ASSERT_EQ(ref.bars.size(), 12u);

  const double phi1 = e.MC_Curvature(1, 1);
  const double ei1 = mc_test::At_Curvature(ref, phi1, 0).moment / phi1;
  // The first moment carries the strand force at its lift, which the points
  // of the reference place only to within the slicing: 1 %.
  EXPECT_NEAR(e.MC_EI(1, 1), ei1, 0.01 * ei1);

  const int k = e.i_FirstCrackPoint(1);
  ASSERT_GT(k, 1);
  EXPECT_FALSE(mc_test::Cracks_At(ref, e.MC_Curvature(k - 1, 1), 0));
  EXPECT_TRUE(mc_test::Cracks_At(ref, e.MC_Curvature(k, 1), 0));
  // Cracking moment at the first cracked point.
  const double mcr = mc_test::At_Curvature(ref, e.MC_Curvature(k, 1), 0).moment;
  EXPECT_NEAR(e.MC_Moment(k, 1), mcr, 0.01 * mcr);

  ASSERT_DOUBLE_EQ(e.MC_NominalStrain(1), 0.003);
  const double mn = mc_test::Moment_At_Strain(ref, 0.003, 0);
  EXPECT_NEAR(e.MC_NominalMoment(1), mn, 0.01 * mn);
}

// A unit system other than US customary or SI has no constants for the laws.
TEST_F(SectionTest, GenericUnitsAreInputDataError93) {
  One_Thrust(0);
  PileSection_t& ps = PileSection(1);
  ps.SectionType = 4;
  ps.SectionDiameter = 24;
  ps.WallThickness = 0.5;
  ps.SteelFy = 50000;
  ps.SteelE = 29e6;
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0);
  RunOptions.IUNITS = 3;  // the section unit code keeps US customary
  Process_Pile_Section();
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_NE(Report_Text().find("SECTIONS, section 1"), std::string::npos);
}

}  // namespace
}  // namespace tavro
