// Elastic (type 11) and elastic-plastic (type 12) sections: their tables
// against the closed forms, their plot records and the node capacities.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "control/run_data/run_data.h"
#include "moment_curvature/moment_curvature.h"
#include "section/section.h"
#include "section/section_fixture.h"

namespace tavro {
namespace {

using section_test::SectionTest;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

int Count_Records(const std::vector<std::string>& lines, const std::string& id) {
  int n = 0;
  for (const std::string& l : lines) n += l.size() > 119 && l.compare(119, id.size(), id) == 0;
  return n;
}

class ElasticTest : public SectionTest {
 protected:
  // Fills section 1, which reaches from the head to 480, and returns it so that a test can add to
  // it. A type 12 section also needs its plastic moments, and these must be set before
  // Process_Pile_Section runs.
  PileSection_t& Elastic(int type, int shape, double e, double i_top, double i_bot) {
    PileSection_t& ps = PileSection(1);
    ps.SectionType = type;
    ps.ElasticShape = shape;
    ps.ElasticModulus = e;
    ps.InertiaTop = i_top;
    ps.InertiaBottom = i_bot;
    ps.SectionLength = 480;
    ps.XSectionTop = 0;
    ps.XSectionBottom = 480;
    return ps;
  }
};

TEST_F(ElasticTest, StraightLineTableOfEI) {
  One_Thrust(10);
  // The bottom inertia differs from the top on purpose: the table must follow the top one. 2.0e7 x
  // 100 / 1000 gives 2.0e6 kip-in^2, where the bottom inertia would give 1.0e6.
  Elastic(11, 4, 2.0e7, 100, 50);  // E I = 2.0e9 lb-in^2
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(MPhiTables.i_Num_MPhi_Points(1, 1), 150);
  // Curvature at the first point is 10 and at point 150 it is 1500. With the constant EI of 2.0e6
  // the moments run from 2.0e7 to 3.0e9.
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Curvature(1, 1, 1), 10);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_EI(1, 1, 1), 2.0e6);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Moment(1, 1, 1), 2.0e7);
  for (int p = 1; p <= 150; ++p) {
    EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Moment(1, 1, p),
                     MPhiTables.rd_MPhi_EI(1, 1, p) * MPhiTables.rd_MPhi_Curvature(1, 1, p));
  }
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Curvature(1, 1, 150), 1500);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Moment(1, 1, 150), 3.0e9);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Nominal_Moment_Cap(1, 1), 3.0e12);
  EXPECT_EQ(MPhiTables.ib_EP_Curve(1, 1), 0);
  EXPECT_EQ(MPhiTables.i_Num_Section_Thrusts(1), 1);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_Section_Thrust(1, 1), 10);
  EXPECT_EQ(MPhiTables.i_Num_MPhi_Points_Bot(1, 1), 0);  // H-piles have no bottom tables

  const std::vector<std::string> plot = Plot_Lines();
  ASSERT_EQ(plot.size(), 152u);
  EXPECT_EQ(plot[0], std::string("    1") + std::string(114, ' ') +
                         "Line 3e : Number of axial thrusts for elastic section");
  EXPECT_EQ(plot[1], "  150            1.0000000E+01  3.0000000E+09" + std::string(74, ' ') +
                         "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. "
                         "Moment Cap. (in-kips) for linear EI pile at top of section");
  EXPECT_EQ(plot[2], "  2.0000000E+07  2.0000000E+06  1.0000000E+01" + std::string(74, ' ') +
                         "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) "
                         "for Sect#=1, AxLd#=1, CurvPnt#=1");
  EXPECT_TRUE(Has(plot[151], "for Sect#=1, AxLd#=1, CurvPnt#=150"));
  EXPECT_TRUE(
      Has(Report_Text(),
          "Moment-curvature properties were derived from elastic section properties\n\n\n"));
}

TEST_F(ElasticTest, BottomTablesForShapesThatMayVary) {
  MPhiTables.i_Number_of_Thrusts = 2;
  MPhiTables.rd_Axial_Thrust(1) = 0;
  MPhiTables.rd_Axial_Thrust(2) = 100;
  Use_Units(i_Units_SI);
  Elastic(11, 1, 2.0e7, 1e-3, 1e-3);  // equal top and bottom still get bottom tables
  Process_Pile_Section();
  for (int t = 1; t <= 2; ++t) {
    EXPECT_EQ(MPhiTables.i_Num_MPhi_Points_Bot(1, t), 150);
    // 2.0e7 x 1e-3 stays 2.0e4; the division by 1000 seen with USCS units would give 20.
    EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_EI_Bot(1, t, 7), 2.0e4);  // no factor in SI
    EXPECT_DOUBLE_EQ(MPhiTables.rd_Nominal_Moment_Cap_Bot(1, t), 1500 * 2.0e4);
  }
  const std::vector<std::string> plot = Plot_Lines();
  // After the count record, each thrust writes a top header with 150 points and then a bottom
  // header with 150 points. The first bottom header is thus at index 1 + 151 = 152, and thrust 2
  // begins at 1 + 302 = 303.
  EXPECT_EQ(plot.size(), 1u + 2 * (151 + 151));
  EXPECT_EQ(Count_Records(plot, "Line 4eb :"), 2);
  EXPECT_EQ(Count_Records(plot, "Line 5eb :"), 300);
  EXPECT_TRUE(Has(plot[1],
                  "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. "
                  "Moment Cap. (kN-m) for linear EI pile at top of section"));
  EXPECT_TRUE(Has(plot[152],
                  "Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , "
                  "Nom. Moment Cap. (kN-m) for linear EI pile at bottom of section"));
  EXPECT_TRUE(Has(plot[153],
                  "Line 5eb : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) "
                  "for Sect#=1, AxLd#=1, CurvPnt#=1"));
  EXPECT_TRUE(Has(plot[303], "  1.0000000E+02"));  // Line 4e of thrust 2
}

TEST_F(ElasticTest, NoThrustWritesOnlyTheCountRecordAndTheReportLine) {
  // One_Thrust is not called here, so the section is processed with no thrust to tabulate. That is
  // not an error, and the count record is still written.
  Elastic(11, 2, 2.0e7, 100, 100);
  Process_Pile_Section();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_EQ(Plot_Lines().size(), 1u);
  EXPECT_TRUE(Has(Report_Text(), "derived from elastic section properties"));
  EXPECT_EQ(MPhiTables.i_Num_Section_Thrusts(1), 0);
}

TEST_F(ElasticTest, NonPositiveStiffnessIsInputDataError93) {
  One_Thrust();
  // Shape 1 has bottom tables, so the zero bottom inertia matters although the top is valid. The
  // top table must stay empty too, which means both ends are checked before a table is stored.
  Elastic(11, 1, 2.0e7, 100, 0);
  Process_Pile_Section();
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_EQ(MPhiTables.i_Num_MPhi_Points(1, 1), 0);
}

TEST_F(ElasticTest, ElasticPlasticTableAgainstTheClosedForm) {
  One_Thrust();
  // The yield curvature is Mp / EI = 5e6 / 1e9 = 0.005. The first 100 points divide it into equal
  // steps of 5e-5, so point 1 has the moment 1e6 x 5e-5 = 50 in-kips.
  Elastic(12, 7, 1.0e7, 100, 100).PlasticMomentTop = 5.0e6;  // E I = 1e9, Mp = 5e6
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0);
  auto phi = [](int p) { return MPhiTables.rd_MPhi_Curvature(1, 1, p); };
  auto m = [](int p) { return MPhiTables.rd_MPhi_Moment(1, 1, p); };
  auto ei = [](int p) { return MPhiTables.rd_MPhi_EI(1, 1, p); };
  EXPECT_DOUBLE_EQ(phi(1), 5.0e-5);
  EXPECT_DOUBLE_EQ(ei(1), 1.0e6);
  EXPECT_DOUBLE_EQ(m(1), 50);
  for (int p = 1; p <= 100; ++p) EXPECT_NEAR(m(p), ei(p) * phi(p), 1e-9 * m(p)) << p;
  EXPECT_DOUBLE_EQ(phi(100), 0.005);
  EXPECT_DOUBLE_EQ(m(100), 5000);  // the plastic moment is reached at point 100
  // Past yield the curvature grows by a fifth of the yield curvature per point, 0.001 here, so the
  // 50 remaining points end at 0.005 + 50 x 0.001 = 0.055.
  EXPECT_DOUBLE_EQ(phi(101), 0.006);
  // Each point past yield adds 2e-8 of the plastic moment, 5000 x 2e-8 = 0.0001, which makes
  // 5000.005 at point 150.
  EXPECT_NEAR(m(101), 5000.0001, 1e-9);
  // Past yield the stored EI is the secant stiffness, moment over curvature: 5000.0001 / 0.006 =
  // 833333.35.
  EXPECT_NEAR(ei(101), 833333.35, 1e-5);
  EXPECT_NEAR(phi(150), 0.055, 1e-15);
  EXPECT_NEAR(m(150), 5000.005, 1e-9);
  // The slight rise past yield is what keeps this strict check true; a flat plateau would give
  // equal moments from point 100 on.
  for (int p = 2; p <= 150; ++p) EXPECT_GT(m(p), m(p - 1)) << p;
  EXPECT_NEAR(MPhiTables.rd_Nominal_Moment_Cap(1, 1), 5000005, 1e-6);
  EXPECT_EQ(MPhiTables.i_Num_MPhi_Points_Bot(1, 1), 0);  // AISC shapes have no bottom tables
  EXPECT_TRUE(PlasticHinges.b_Any_ElastoPlastic_Section);

  const std::vector<std::string> plot = Plot_Lines();
  ASSERT_EQ(plot.size(), 152u);
  EXPECT_TRUE(Has(plot[0], "Line 3f : Number of axial thrusts for elastic-plastic section"));
  EXPECT_EQ(plot[1].substr(0, 45), "  150            0.0000000E+00  5.0000050E+03");
  EXPECT_TRUE(Has(plot[1],
                  "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. "
                  "Moment Cap. (in-kip) at top of section"));
  EXPECT_TRUE(Has(plot[150],
                  "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature "
                  "(rad/in) for Sect#=1, AxLd#=1, Pnt#=149"));
  EXPECT_TRUE(Has(Msg_Text(),
                  "Start of computing elastic-plastic stiffness and moment capacity of Section 1\n"
                  "Completed computing elastic-plastic stiffness of Section 1\n"));
  EXPECT_TRUE(Has(Report_Text(), "derived from elastic-plastic section properties\n\n\n"));
}

TEST_F(ElasticTest, ElasticPlasticBottomTablesInSI) {
  One_Thrust();
  Use_Units(i_Units_SI);
  // The bottom has its own EI, 2.0e8 x 5e-4 = 1e5, and its own plastic moment, 500, so its yield
  // curvature is 0.005. Mixing in a value from the top would change the numbers below.
  PileSection_t& ps = Elastic(12, 9, 2.0e8, 1e-3, 5e-4);
  ps.PlasticMomentTop = 800;
  ps.PlasticMomentBottom = 500;
  Process_Pile_Section();
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Moment_Bot(1, 1, 100), 500);
  EXPECT_DOUBLE_EQ(MPhiTables.rd_MPhi_Curvature_Bot(1, 1, 100), 500 / 1e5);
  // The capacity is the moment at point 150, after 50 rises of 2e-8: 500.0005.
  EXPECT_NEAR(MPhiTables.rd_Nominal_Moment_Cap_Bot(1, 1), 500 * (1 + 50 * 2e-8), 1e-9);
  const std::vector<std::string> plot = Plot_Lines();
  EXPECT_EQ(Count_Records(plot, "Line 4fb :"), 1);
  EXPECT_EQ(Count_Records(plot, "Line 5fb:"), 150);
  EXPECT_TRUE(Has(plot[152],
                  "Line 4fb : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. "
                  "Moment Cap. (kN-m) at bottom of section"));
  EXPECT_TRUE(Has(plot[153],
                  "Line 5fb: Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) "
                  "for Sect#=1, AxLd#=1, Pnt#=1"));
}

// A yield curvature Mp / EI that underflows to 0 or a subnormal, or
// overflows, would space the table's points by nothing and print an EI of
// Inf: Input Data Error 93 naming the plastic moment, with no table written.
struct YieldCurvatureCase {
  // The name becomes part of the test name, so it may hold only letters and digits. The message is
  // the start of the expected report text, up to the name of the refused plastic moment.
  const char* name;
  int shape;
  double e, i, mp_top, mp_bottom;
  const char* message;
};
// GoogleTest finds this overload by the argument type and prints the name of a failing case;
// without it the struct would be shown as raw bytes.
void PrintTo(const YieldCurvatureCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixture already derives from the GoogleTest Test class, so only the parameter interface is
// added. TestWithParam would bring in a second Test base.
class YieldCurvatureRefused : public ElasticTest,
                              public ::testing::WithParamInterface<YieldCurvatureCase> {};

TEST_P(YieldCurvatureRefused, IsInputDataError93NamingThePlasticMoment) {
  const YieldCurvatureCase& c = GetParam();
  One_Thrust();
  PileSection_t& ps = Elastic(12, c.shape, c.e, c.i, c.i);
  ps.PlasticMomentTop = c.mp_top;
  ps.PlasticMomentBottom = c.mp_bottom;
  Process_Pile_Section();
  EXPECT_EQ(RunState.ErrorStatus, 193);
  EXPECT_TRUE(Has(Report_Text(), std::string(c.message) +
                                     " (its yield curvature Mp / EI is not a positive normal "
                                     "number)."));
  EXPECT_EQ(Count_Records(Plot_Lines(), "Line 5f"), 0);
}

// The curvatures are about 1e-300 / 2.9e37 = 3e-338, which becomes 0; 1e-310, under the smallest
// normal double of about 2.2e-308; and 1e300 / 1e-300, beyond the largest. The last case has a
// valid top, about 3e-8, and underflows at the bottom alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, YieldCurvatureRefused,
    ::testing::Values(YieldCurvatureCase{"UnderflowsToZero", 7, 2.9e7, 1e30, 1e-300, 1e-300,
                                         "the value 1e-300 is not allowed for plastic moment at "
                                         "the top"},
                      YieldCurvatureCase{"Subnormal", 7, 1, 1, 1e-310, 1e-310,
                                         "the value 1e-310 is not allowed for plastic moment at "
                                         "the top"},
                      YieldCurvatureCase{"Overflows", 7, 1, 1e-300, 1e300, 1e300,
                                         "the value 1e+300 is not allowed for plastic moment at "
                                         "the top"},
                      YieldCurvatureCase{"AtTheBottom", 9, 2.9e7, 1e30, 1e30, 1e-300,
                                         "the value 1e-300 is not allowed for plastic moment at "
                                         "the bottom"}),
    [](const auto& info) { return std::string(info.param.name); });

// The smallest yield curvatures that are normal numbers still give a table
// of finite values.
TEST_F(ElasticTest, ASmallNormalYieldCurvatureGivesAFiniteTable) {
  One_Thrust();
  Elastic(12, 7, 1e7, 1, 1).PlasticMomentTop = 1e-300;  // Mp / EI = 1e-307
  Process_Pile_Section();
  ASSERT_EQ(RunState.ErrorStatus, 0) << Report_Text();
  for (int p = 1; p <= 150; ++p) {
    EXPECT_TRUE(std::isfinite(MPhiTables.rd_MPhi_EI(1, 1, p))) << p;
    // Point 1 lies at a hundredth of the yield curvature, about 1e-309. That is subnormal but
    // still above 0, so the rule of a normal number applies to the yield curvature and not to each
    // point.
    EXPECT_GT(MPhiTables.rd_MPhi_Curvature(1, 1, p), 0) << p;
  }
  for (const std::string& l : Plot_Lines()) EXPECT_FALSE(Has(l, "Inf") || Has(l, "NaN")) << l;
}

// Nodes every 48 in from the head; section 1 holds nodes 1 to 11.
class NodeCapacityTest : public ElasticTest {
 protected:
  void SetUp() override {
    ElasticTest::SetUp();
    One_Thrust();
    PileAnalysisState.i_Number_of_Nodes = 11;
    // Node 1 is at 0 and node 11 at 480, so the nodes span exactly the section that Elastic sets
    // up.
    for (int n = 1; n <= 11; ++n) NodeArrays.X_at_Node(n) = 48.0 * (n - 1);
    SectionNodeMap.i_First_Node_of_Section(1) = 1;
    SectionNodeMap.i_Last_Node_of_Section(1) = 11;
  }
  // Moment and shear capacities are halved from top to bottom while width, wall and inertia stay
  // the same. A node value then shows whether the top value was kept or the two were interpolated.
  PileSection_t& Capacity_Section(int shape) {
    PileSection_t& ps = Elastic(12, shape, 2.9e7, 1000, 1000);
    ps.PlasticMomentTop = 4.0e6;
    ps.PlasticMomentBottom = 2.0e6;
    ps.ShearCapacity = 1.0e5;
    ps.ShearCapacityBottom = 5.0e4;
    ps.WidthTop = ps.WidthBottom = 24;
    ps.ShapeDepthTop = ps.ShapeDepthBottom = 0.5;
    return ps;
  }
};

TEST_F(NodeCapacityTest, ConstantShapeKeepsTheTopPlasticMoment) {
  Capacity_Section(1);
  Process_Pile_Section();
  for (int n = 1; n <= 11; ++n) {
    EXPECT_DOUBLE_EQ(NodeArrays.Mcap_at_Node(n), 4.0e6) << n;
    EXPECT_DOUBLE_EQ(NodeArrays.Vcap_at_Node(n), 1.0e5) << n;
  }
}

TEST_F(NodeCapacityTest, AISCShapeInterpolatesThePlasticMoment) {
  Capacity_Section(7);
  Process_Pile_Section();
  EXPECT_DOUBLE_EQ(NodeArrays.Mcap_at_Node(1), 4.0e6);
  // Node 6 is at 48 x 5 = 240, half of 480, which gives (4.0e6 + 2.0e6) / 2.
  EXPECT_DOUBLE_EQ(NodeArrays.Mcap_at_Node(6), 3.0e6);  // mid-length
  EXPECT_DOUBLE_EQ(NodeArrays.Mcap_at_Node(11), 2.0e6);
}

TEST_F(NodeCapacityTest, TaperedPipeUsesTheSectionModulusAtTheNode) {
  PileSection_t& ps = Capacity_Section(3);
  ps.ShapeDepthBottom = 0.25;  // only the wall thins
  ps.b_Tapered = true;
  Process_Pile_Section();
  const double pi = 3.141592653589793;
  // The stress at the top plastic moment is M c / I = 4.0e6 x 12 / 1000 = 48000. The inertia is
  // the one entered, not that of the pipe's dimensions, which would be about 2549.
  const double sigma = 4.0e6 * 12.0 / 1000;
  const double t = 0.375;  // wall at mid-length
  // This stress times the section modulus of the local pipe, about 162, gives about 7.77e6. The
  // bottom plastic moment plays no part in it.
  const double expected = sigma * pi / 64 * (std::pow(24, 4) - std::pow(24 - 2 * t, 4)) / 12.0;
  EXPECT_NEAR(NodeArrays.Mcap_at_Node(6), expected, 1e-6 * expected);
  // Shear capacity is interpolated instead: (1.0e5 + 5.0e4) / 2.
  EXPECT_DOUBLE_EQ(NodeArrays.Vcap_at_Node(6), 7.5e4);
  // Node 1 has the plastic moment as entered; the stress formula would give about 1.02e7 there.
  EXPECT_DOUBLE_EQ(NodeArrays.Mcap_at_Node(1), 4.0e6);
}

TEST_F(NodeCapacityTest, NodesOfTheSectionAboveAreUntouched) {
  PileSection_t& ps = Capacity_Section(1);
  ps.XSectionTop = 240;  // node 6 sits exactly at the top: it belongs to the section above
  ps.SectionLength = 240;
  SectionNodeMap.i_First_Node_of_Section(1) = 6;
  // -1 marks the node, since a capacity written by this section would replace it. A node belongs
  // to the section when it lies below the top and not below the bottom, so 240 is out and 480 is
  // in.
  NodeArrays.Mcap_at_Node(6) = -1;
  Process_Pile_Section();
  EXPECT_DOUBLE_EQ(NodeArrays.Mcap_at_Node(6), -1);
  EXPECT_DOUBLE_EQ(NodeArrays.Mcap_at_Node(7), 4.0e6);
  EXPECT_DOUBLE_EQ(NodeArrays.Mcap_at_Node(11), 4.0e6);  // exactly at the bottom
}

TEST_F(NodeCapacityTest, NoNodeCapacitiesWithoutNodesOfThisRun) {
  Capacity_Section(1);
  RunOptions.i_Analysis_Type = i_Type_EI_Only;
  Process_Pile_Section();
  EXPECT_DOUBLE_EQ(NodeArrays.Mcap_at_Node(1), 0);
  // The tables do not depend on the nodes and are still complete in an EI-only run.
  EXPECT_EQ(MPhiTables.i_Num_MPhi_Points(1, 1), 150);

  // Runs the fixture's setup again, so that the second case starts with the thrust, the node
  // positions and the node range set anew.
  SetUp();
  Capacity_Section(1);
  SectionNodeMap.i_First_Node_of_Section(1) = 0;  // a section that holds no node
  SectionNodeMap.i_Last_Node_of_Section(1) = 0;
  Process_Pile_Section();
  EXPECT_EQ(RunState.ErrorStatus, 0);
  EXPECT_DOUBLE_EQ(NodeArrays.Mcap_at_Node(1), 0);
}

}  // namespace
}  // namespace tavro
