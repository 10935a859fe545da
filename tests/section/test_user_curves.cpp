// Sections given by input moment-EI curves (type 13): the refined tables, the
// thrusts the section keeps for itself, bilinear curves and refused curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "control/run_data/run_data.h"
#include "moment_curvature/moment_curvature.h"
#include "section/section.h"
#include "section/section_fixture.h"

namespace tavro {
namespace {

using section_test::SectionTest;

// Builds type 13 sections for the tests below. Values go in as input units (lb, in-lb, lb-in2 in
// US units), while most expected table values are in kips, so a factor of 1000 separates the two
// sides of many checks.
class UserCurveTest : public SectionTest {
 protected:
  // Curve t of section 1 from (moment, EI) points, US customary input units.
  static void Curve(int t, double thrust, const std::vector<std::pair<double, double>>& points) {
    PileSection_t& ps = PileSection(1);
    ps.SectionType = 13;
    ps.b_InputEI = true;
    // The count grows to the highest curve number filled and never shrinks, so a test that needs a
    // wrong count sets it after calling Curve().
    ps.NumInputThrusts = std::max(ps.NumInputThrusts, t);
    ps.InputThrust(t) = thrust;
    ps.NumInputPoints(t) = static_cast<int>(points.size());
    for (int j = 1; j <= static_cast<int>(points.size()); ++j) {
      ps.InputMoment(j, t) = points[j - 1].first;
      ps.InputEI(j, t) = points[j - 1].second;
      // Curvature is derived as M / EI, so a point at zero moment has zero curvature. A zero EI
      // under a nonzero moment gives an infinite curvature here, which the ZeroEI case below hands
      // to the section.
      ps.InputCurvature(j, t) = points[j - 1].first / points[j - 1].second;
    }
  }
};

TEST_F(UserCurveTest, CurveFromZeroIsRefinedToFillTheTable) {
  Curve(1, 0, {{0, 4e9}, {2e6, 2e9}, {3e6, 1e9}});
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0);
  // k = 2 intervals, r = (150 - 3) / 2 = 73 steps each.
  ASSERT_EQ(MPhiTables.i_Num_MPhi_Points(1, 1), 147);
  // Moments and EI are stored divided by 1000: the input EI of 4e9 lb-in2 reads 4e6 kip-in2.
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Moment(1, 1, 1), 0);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_EI(1, 1, 1), 4e6);
  // The second input point lands at row 1 + 73 = 74, and the last one at 1 + 2 * 73 = 147, so the
  // input points survive refinement exactly.
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Moment(1, 1, 74), 2000);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_EI(1, 1, 74), 2e6);
  // Row 2 is one step of 73 along the first interval, with moment and EI each interpolated
  // linearly: about 27.4 in-kips and 3.9726e6 kip-in2.
  EXPECT_NEAR(MPhiTables.rd_MPhi_Moment(1, 1, 2), 2000.0 / 73, 1e-9);
  EXPECT_NEAR(MPhiTables.rd_MPhi_EI(1, 1, 2), 4e6 - 2e6 / 73, 1e-6);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Moment(1, 1, 147), 3000);
  // Curvature is the quotient of the interpolated values and is not interpolated itself. Row 2 has
  // 27.4 / 3.9726e6 = 6.9e-6, whereas a straight line to the 1e-3 of the second input point would
  // give 1.37e-5.
  for (int p = 1; p <= 147; ++p) {
    EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Curvature(1, 1, p),
                     MPhiTables.rd_MPhi_Moment(1, 1, p) / MPhiTables.rd_MPhi_EI(1, 1, p));
  }
  // The nominal capacity is the last moment of the curve and stays in in-lb, unlike the 3000
  // in-kips of row 147.
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Nominal_Moment_Cap(1, 1), 3e6);
  EXPECT_EQ(MPhiTables.ib_EP_Curve(1, 1), 0);
  EXPECT_TRUE(Report_Text().find("Moment-Curvature properties for Section 1 were determined from "
                                 "input nonlinear \nM-EI properties. Bending stiffness values for "
                                 "computations will be determined by \ninterpolation along and in "
                                 "between curves using curvature and axial thrust values. \n\n") !=
              std::string::npos);
}

// With n input points the steps per interval are r = (150 - n) / (n - 1) in integer division, and
// r * (n - 1) + 1 rows result. Two points give r = 148 and 149 rows; 76 points give 74 / 75 = 0,
// so the curve is stored as it came. A refined curve that starts above zero moment gets one more
// row for the origin: 147 + 1 = 148.
TEST_F(UserCurveTest, RefinementCounts) {
  struct Case {
    double first_moment;
    int points;
    int stored;
  };
  const Case cases[] = {{0, 3, 147}, {1e5, 3, 148}, {0, 76, 76}, {1e5, 150, 150}, {0, 2, 149}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    // Each case needs its own clean state inside a single test, so SetUp() and TearDown() are
    // called by hand in addition to the calls gtest makes around the test.
    SetUp();
    std::vector<std::pair<double, double>> pts;
    for (int j = 0; j < c.points; ++j) pts.push_back({c.first_moment + 1e4 * j, 1e9 - 1e6 * j});
    Curve(1, 0, pts);
    Process_Pile_Section();
    EXPECT_EQ(RunState.ErrorStatus, 0);
    EXPECT_EQ(MPhiTables.i_Num_MPhi_Points(1, 1), c.stored);
    // Only a refined curve gains the origin row; the 150 points of the fourth case already fill
    // the table and keep their nonzero first moment. The origin takes the EI of the first input
    // point, 1e9 / 1000.
    if (c.first_moment != 0 && c.stored > c.points) {
      EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Moment(1, 1, 1), 0);  // the origin point leads
      EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_EI(1, 1, 1), 1e6);
    }
    TearDown();
  }
}

TEST_F(UserCurveTest, TheSectionKeepsItsThrustsAndTheRunListStays) {
  // The run list gets values that differ from both curve thrusts, so a section that overwrote it
  // or read from it would show up below.
  MPhiTables.i_Number_of_Thrusts = 2;
  MPhiTables.rd_Axial_Thrust(1) = 10;
  MPhiTables.rd_Axial_Thrust(2) = 20;
  Curve(1, 50000, {{0, 4e9}, {2e6, 2e9}});
  Curve(2, 150000, {{0, 5e9}, {3e6, 3e9}});
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(MPhiTables.i_Num_Section_Thrusts(1), 2);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Section_Thrust(1, 1), 50);  // kips
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Section_Thrust(1, 2), 150);
  EXPECT_EQ(MPhiTables.i_Number_of_Thrusts, 2);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Axial_Thrust(1), 10);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Axial_Thrust(2), 20);

  // A section computed after it uses the run list, and records it as its own.
  RunState.i_Current_Section = 2;
  // Section 2 is an elastic section without curves of its own, so its thrusts can only come from
  // the run list, and they are copied without scaling.
  PileSections.i_Number_of_Sections = 2;
  PileSection_t& next = PileSection(2);
  next.SectionType = 11;
  next.ElasticShape = 4;
  next.ElasticModulus = 1e7;
  next.InertiaTop = 100;
  Process_Pile_Section();
  EXPECT_EQ(MPhiTables.i_Num_Section_Thrusts(2), 2);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Section_Thrust(2, 1), 10);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Section_Thrust(2, 2), 20);

  const std::vector<std::string> plot = Plot_Lines();
  EXPECT_EQ(plot[0], std::string("    2") + std::string(114, ' ') +
                         "Line 3b : Number of axial thrusts for input M-EI section");
  // The header prints the capacity in in-kips, 2000, although the table keeps such capacities in
  // in-lb.
  EXPECT_EQ(plot[1].substr(0, 45), "  149            5.0000000E+01  2.0000000E+03");
  EXPECT_EQ(plot[1].substr(119),
            "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load "
            "(kips), Nom. Moment Cap. (in-kips), Section 1");
  EXPECT_EQ(plot[2].substr(119),
            "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature "
            "(rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1");
  EXPECT_EQ(plot[151].substr(0, 45), "  149            1.5000000E+02  3.0000000E+03");
  EXPECT_EQ(plot[300].substr(119),
            "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature "
            "(rad/in) for Sect#=1, AxLd#=2, CurvPnt#=149");
}

// SI input is already in kN and kN-m, so thrust and capacity pass through without the factor of
// 1000, and the plot labels change their units to match.
TEST_F(UserCurveTest, SILabels) {
  Use_Units(i_Units_SI);
  Curve(1, 100, {{0, 4e5}, {200, 2e5}});
  Process_Pile_Section();
  const std::vector<std::string> plot = Plot_Lines();
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Section_Thrust(1, 1), 100);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Nominal_Moment_Cap(1, 1), 200);
  EXPECT_EQ(plot[1].substr(119),
            "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load "
            "(kN), Nom. Moment Cap. (kN-m), Section 1");
  EXPECT_EQ(plot[2].substr(119),
            "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature "
            "(rad/m)  for Sect#=1, AxLd#=1, CurvPnt#=1");
}

// The last two points share the moment 5e6 and differ only in EI, which makes the plateau of an
// elastic-plastic curve. Refinement is skipped, and point 2, where the plateau starts, is recorded
// as the plastic moment point.
TEST_F(UserCurveTest, BilinearCurveIsStoredAsItsThreePoints) {
  Curve(1, 0, {{0, 2e9}, {5e6, 2e9}, {5e6, 5e8}});
  PileSection(1).b_BilinearMCurves = true;
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(MPhiTables.i_Num_MPhi_Points(1, 1), 3);
  EXPECT_EQ(MPhiTables.ib_EP_Curve(1, 1), 1);
  EXPECT_EQ(MPhiTables.i_Plastic_Moment_Point(1, 1), 2);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Moment(1, 1, 2), 5000);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_EI(1, 1, 3), 5e5);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Curvature(1, 1, 2), 5e6 / 2e9);  // input curvature
  // On the plateau the drop in EI alone moves the curvature, from 5e6 / 2e9 = 0.0025 to 5e6 / 5e8
  // = 0.01.
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Curvature(1, 1, 3), 1e-2);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Nominal_Moment_Cap(1, 1), 5e6);
  EXPECT_TRUE(PlasticHinges.b_Any_ElastoPlastic_Section);
}

TEST_F(UserCurveTest, NoThrustWritesOnlyTheCount) {
  // The type is set directly because Curve() would raise the thrust count to at least 1. A section
  // without curves is accepted, not refused.
  PileSection(1).SectionType = 13;
  Process_Pile_Section();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(MPhiTables.i_Num_Section_Thrusts(1), 0);
  const std::vector<std::string> plot = Plot_Lines();
  ASSERT_EQ(plot.size(), 1u);
  EXPECT_EQ(plot[0].substr(0, 5), "    0");
}

// ErrorStatus is the error number plus 100, so 193 means error 93; the one exception among these
// cases is the excessive curve count, which reports error 90.
TEST_F(UserCurveTest, CurvesTheTablesCannotUseAreInputDataError93) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing: Curve() is static
    // and needs no fixture object.
    void (*make)();
    int status;
  };
  const Case cases[] = {
      {"OnePoint",
       [] {
         Curve(1, 0, {{1e5, 1e9}});
       },
       193},
      {"ZeroMomentOnePoint",
       [] {
         Curve(1, 0, {{0, 1e9}});
       },
       193},
      {"ZeroEI",
       [] {
         Curve(1, 0, {{0, 1e9}, {1e5, 0}});
       },
       193},
      {"NegativeEI",
       [] {
         Curve(1, 0, {{0, -1e9}, {1e5, 1e9}});
       },
       193},
      {"EqualThrusts",
       [] {
         // Thrusts must rise strictly from curve to curve, so equal values are refused just like
         // descending ones.
         Curve(1, 100, {{0, 1e9}, {1e5, 1e9}});
         Curve(2, 100, {{0, 1e9}, {1e5, 1e9}});
       },
       193},
      {"DescendingThrusts",
       [] {
         Curve(1, 200, {{0, 1e9}, {1e5, 1e9}});
         Curve(2, 100, {{0, 1e9}, {1e5, 1e9}});
       },
       193},
      {"BilinearOfTwoPoints",
       [] {
         // These two points would be valid as an ordinary curve; only the bilinear flag set next
         // makes them too few.
         Curve(1, 0, {{0, 1e9}, {1e5, 1e9}});
         PileSection(1).b_BilinearMCurves = true;
       },
       193},
      {"TooManyCurves",
       [] {
         Curve(1, 0, {{0, 1e9}, {1e5, 1e9}});
         // Only the count is out of range here, with one curve filled in.
         PileSection(1).NumInputThrusts = 101;
       },
       190},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.make();
    Process_Pile_Section();
    EXPECT_EQ(RunState.ErrorStatus, c.status);
    // A refused section must leave no trace: no points in the table and nothing in the plot
    // output, not even the count line.
    EXPECT_EQ(MPhiTables.i_Num_MPhi_Points(1, 1), 0);
    EXPECT_EQ(Plot_Text(), "");
    TearDown();
  }
}

}  // namespace
}  // namespace tavro

namespace tavro {
namespace {

// The result w is the 1-based index of the last section thrust not above the load, held within 1
// and the number of curves. It uses no fixture, so it resets the global state itself.
TEST(SectionThrustInterval, BracketsTheLoadByTheSectionsOwnThrusts) {
  Reset_To_Fresh_Process_State();
  EXPECT_EQ(Section_Thrust_Interval(2, 5.0), 0);  // no curves
  MPhiTables.i_Num_Section_Thrusts(2) = 3;
  MPhiTables.rd_Section_Thrust(2, 1) = 0;
  MPhiTables.rd_Section_Thrust(2, 2) = 50;
  MPhiTables.rd_Section_Thrust(2, 3) = 150;
  MPhiTables.i_Number_of_Thrusts = 1;  // the run list plays no part
  // A load equal to a thrust belongs to the interval starting there: 49.9 gives 1 and 50 gives 2.
  // Loads below the first thrust still give 1. From 150 upwards the result is 3, the last curve,
  // which has no higher neighbour to interpolate towards.
  const struct {
    double z;
    int w;
  } cases[] = {{-10, 1}, {0, 1}, {49.9, 1}, {50, 2}, {149, 2}, {150, 3}, {1e6, 3}};
  for (const auto& c : cases) EXPECT_EQ(Section_Thrust_Interval(2, c.z), c.w) << c.z;
}

}  // namespace
}  // namespace tavro
