// Reports of the repeated analyses from fixtures of their result tables:
// the pile-head stiffness matrix, the pushover results, the buckling results
// and the pile-head deflection against pile length.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "control/run_data/run_data.h"
#include "report/report.h"
#include "report/report_fixture.h"

namespace tavro {
namespace {

using test::Expect_Golden;
using test::Numbers_Of;
using test::Split_Lines;

// Searches the whole text, line breaks included, so a part that spans several lines also checks
// the order of its rows and the blank lines between them.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Keeps the lines that contain p at any position, not only at the start, in their original order.
// The trial-length test depends on this: it picks table rows by a value in a middle column.
std::vector<std::string> With_Prefix(const std::vector<std::string>& lines, const std::string& p) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    if (l.find(p) != std::string::npos) out.push_back(l);
  }
  return out;
}

// Adds nothing to ReportTest; it only gives these tests a suite name of their own.
class AnalysisReportsTest : public test::ReportTest {};

// ---- Pile-head stiffness matrix ----------------------------------------------------

void Kmat_Case(int c, double y, double s, double v, double m) {
  // Writes what the solver would leave for load case c. With one stiffness step, case 1 feeds the
  // deflection row of the report and case 2 the rotation row, so a test sets both.
  CaseHeadResults.YHead_Case(c) = y;
  CaseHeadResults.SHead_Case(c) = s;
  CaseHeadResults.VHead_Case(c) = v;
  CaseHeadResults.MHead_Case(c) = m;
}

TEST_F(AnalysisReportsTest, StiffnessMatrixWithoutStepsWritesHeadersOnly) {
  // With zero steps the report still writes the titles, the basis text and the headings of both
  // tables, but no value rows.
  AnalysisControls.i_Kmat_Num_Points = 0;
  // Method 1 bases both tables on the Type 5 condition. The SI test below uses method 0, which
  // changes the second table's wording to Type 4.
  AnalysisControls.i_Kmat_Method = 1;
  Report_Stiffness_Matrix();
  const std::string out = Out();
  EXPECT_TRUE(Has(out, "                   Computed Pile-head Stiffness Matrix Values\n"));
  EXPECT_TRUE(Has(out, "Computations are based on the maximum displacements computed in Load Case 1\n\n\n"
                       "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection \n"
                       "and rotation (Type 5) pile-head condition. \n"));
  // The second table's basis names its own terms.
  EXPECT_TRUE(Has(out, "\nThe K[2,3] and K[3,3] stiffnesses are computed using the specified deflection \n"
                       "and rotation (Type 5) pile-head condition. \n\n"
                       "  K[2,3] = abs(Shear Force/Top Rotation)"));
  const auto lines = Split_Lines(out);
  // One match for each of the two tables; a third would mean that a heading was repeated.
  EXPECT_EQ(With_Prefix(lines, "  -----------  -----------").size(), 2u);
  EXPECT_EQ(With_Prefix(lines, "     inches       radians").size(), 2u);
  const auto plot = Plot_Lines();
  // ASSERT stops the test here, so plot[0] is not read from an empty list when the plot output is
  // missing.
  ASSERT_EQ(plot.size(), 1u);
  EXPECT_EQ(plot[0].substr(0, 5), "    0");
  // The label starts at index 119, after the five-column count and its padding. On a shorter line
  // substr would throw out_of_range, and the test would fail that way.
  EXPECT_EQ(plot[0].substr(119), "Line 14: Number of stiffness matrix K-values computed");
}

// Each stiffness is the magnitude of a head reaction divided by the magnitude of the imposed
// movement. For the rotation row, K23 = 3000 / 0.01 = 300000 and K33 = 50000 / 0.01 = 5000000.
TEST_F(AnalysisReportsTest, StiffnessTermsFromTheHeadValuesOfEachStep) {
  AnalysisControls.i_Kmat_Num_Points = 1;
  AnalysisControls.i_Kmat_Method = 2;
  // The negative shear here and the negative slope and moment of case 2 check that magnitudes are
  // printed for the reactions and stiffnesses.
  Kmat_Case(1, 0.5, 0.0, -20000, 600000);
  Kmat_Case(2, 0.0, -0.01, 3000, -50000);
  Report_Stiffness_Matrix();
  const auto lines = Split_Lines(Out());
  // The deflection row (signed deflection, magnitudes, K22 = 40000, K32 = 1200000).
  std::vector<std::vector<double>> values;
  // Writing the bound as i + 1 < size keeps lines[i + 1] valid and also holds for an empty list,
  // where size() - 1 would wrap round to a huge number.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    // rfind with position 0 matches only at the start of the line. The row directly under each
    // dashed rule is the first value row of that table.
    if (lines[i].rfind("  -----------", 0) == 0) values.push_back(Numbers_Of(lines[i + 1]));
  }
  ASSERT_EQ(values.size(), 2u);
  // Column order is deflection, rotation, shear, moment, then the two stiffnesses of the table.
  const std::vector<double> first = {0.5, 0.0, 20000, 600000, 40000, 1200000};
  const std::vector<double> second = {0.0, 0.01, 3000, 50000, 300000, 5000000};
  ASSERT_EQ(values[0].size(), 6u);
  ASSERT_EQ(values[1].size(), 6u);
  for (int k = 0; k < 6; ++k) {
    // The tolerance is relative, but max(1.0, ...) keeps it at 1e-6 or more, so the expected zeros
    // and small movements do not demand an exact match.
    EXPECT_NEAR(values[0][k], first[k], 1e-6 * std::max(1.0, first[k])) << k;
    EXPECT_NEAR(values[1][k], second[k], 1e-6 * std::max(1.0, second[k])) << k;
  }
  const auto plot = Plot_Lines();
  // One record holds the number of steps and one more holds the single step.
  ASSERT_EQ(plot.size(), 2u);
  // Line 15: eight fields of 15, the label directly after them.
  EXPECT_EQ(plot[1].substr(120), "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
  const auto n = Numbers_Of(plot[1].substr(0, 120));
  // The record mixes both load cases: V = 20000 and ytop = 0.5 come from case 1, M = 50000 and
  // theta = 0.01 from case 2. No expected value is zero, so a purely relative tolerance works in
  // the loop below.
  const std::vector<double> expected = {20000, 50000, 40000, 300000, 1200000, 5000000, 0.5, 0.01};
  ASSERT_EQ(n.size(), 8u);
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(n[k], expected[k], 1e-6 * expected[k]) << k;
}

TEST_F(AnalysisReportsTest, StiffnessMatrixSIHeadersAndNonFiniteTerms) {
  // The unit system must be chosen before the report runs, because the headings are written from
  // it.
  Units(2);
  AnalysisControls.i_Kmat_Num_Points = 1;
  // Method 0 is what makes the rotation table name the deflection and moment condition (Type 4).
  AnalysisControls.i_Kmat_Method = 0;
  Kmat_Case(1, 0.0, 0.0, 5, 1);  // no head deflection: the terms are not finite
  Kmat_Case(2, 0.0, 0.002, 3, 2);
  Report_Stiffness_Matrix();
  const std::string out = Out();
  EXPECT_TRUE(Has(out, "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    \n"));
  EXPECT_TRUE(Has(out, "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  \n"));
  EXPECT_TRUE(Has(out, "\nThe K[2,3] and K[3,3] stiffnesses are computed using the specified deflection \n"
                       "and moment (Type 4) pile-head condition. \n"));
  // Both stiffnesses of the deflection row, 5 / 0 and 1 / 0, print as Inf, right-aligned in 13
  // columns each.
  EXPECT_TRUE(Has(out, "          Inf          Inf\n"));
  const auto plot = Plot_Lines();
  ASSERT_EQ(plot.size(), 2u);
  // Fields are 15 columns wide, so index 30 starts the third one, K22. The label must still begin
  // at index 120, which shows that Inf does not shift the record.
  EXPECT_EQ(plot[1].substr(30, 15), "            Inf");
  EXPECT_EQ(plot[1].substr(120), "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
}

// ---- Pushover -------------------------------------------------------------------------

void Pushover_Step(int s, int type, double y, double v, double mmax, double vmax, double xm,
                   double xv) {
  // Step s serves as the load case number as well: its type goes to LoadCases and its results to
  // PushoverTable at the same index. In the fixture, type 4 marks pinned-head steps and type 5
  // fixed-head steps.
  LoadCases.i_Load_Type(s) = type;
  PushoverTable_t& po = PushoverTable;
  po.PO_TopY(s) = y, po.PO_Shear(s) = v, po.PO_Mmax(s) = mmax, po.PO_MaxV(s) = vmax;
  po.PO_XMmax(s) = xm, po.PO_XMaxV(s) = xv;
}

void Two_Series_Fixture() {
  // Fills both series at once. The tests then change a single flag, so any difference in the
  // output comes from that flag.
  OptionFlags.b_ComputePushover = true;
  AnalysisControls_t& c = AnalysisControls;
  c.i_Pushover_Head_Fixity = 2;
  c.i_Pushover_Distribution = 1;
  c.i_Pushover_Num_Points = 2;
  c.rd_Pushover_Min_Deflection = 0.5;
  c.rd_Pushover_Max_Deflection = 1.0;
  c.rd_Pushover_Axial_Thrust = 100000;
  // The pinned steps take rows 1 and 2 and the fixed steps follow in rows 3 and 4. The two counts
  // must agree with the Pushover_Step calls below, as they tell where the second series starts.
  PushoverTable.i_PO_Pinned_Steps = 2;
  PushoverTable.i_PO_Fixed_Steps = 2;
  PlasticHinges.b_Any_ElastoPlastic_Section = true;
  // The pinned pair has its largest moment at depth, 96 and then 108, while the fixed pair has it
  // at the head, depth 0.
  Pushover_Step(1, 4, 0.5, 21000, 1.1e6, 21000, 96, 0);
  Pushover_Step(2, 4, 1.0, 33000, 2.0e6, 33000, 108, 0);
  Pushover_Step(3, 5, 0.5, 52000, 1.9e6, 52000, 0, 0);
  Pushover_Step(4, 5, 1.0, 80000, 2.9e6, 80000, 0, 0);
  // The hinge forms at the second step of each series, and its depth repeats that step's depth of
  // largest moment: 108 for the pinned head, 0 for the fixed head.
  PushoverTable.PO_RunMsg(2).Set("PHinge1");
  PushoverTable.i_PO_Hinge_Formed(2) = 1;
  PushoverTable.PO_XHinge(2) = 108;
  PushoverTable.PO_RunMsg(4).Set("PHinge1");
  PushoverTable.i_PO_Hinge_Formed(4) = 1;
  PushoverTable.PO_XHinge(4) = 0;
}

TEST_F(AnalysisReportsTest, PushoverResultsOfBothSeries) {
  Two_Series_Fixture();
  Report_Pushover_Results();
  // The golden text covers the whole wide report, so a change of layout shows up here; the checks
  // below cover the separate plot output.
  Expect_Golden(Out(), "pushover_us_wide_both");
  const auto plot = Plot_Lines();
  // Line 16, then per series its Line 17 records and its first hinge.
  ASSERT_EQ(plot.size(), 7u);
  EXPECT_EQ(plot[0].substr(0, 15), "    2    2    2");
  // Each step record opens with the step number and the load type, five columns each.
  EXPECT_EQ(plot[1].substr(0, 10), "    1    4");
  // The hinge record follows all step records of its series and opens with the step where the
  // hinge formed, here 2 and further down 4.
  EXPECT_EQ(plot[3].substr(0, 5), "    2");
  EXPECT_EQ(plot[3].substr(119), "Line 17a: yieldpoint#");
  EXPECT_EQ(plot[4].substr(0, 10), "    3    5");
  EXPECT_EQ(plot[6].substr(0, 5), "    4");
  EXPECT_EQ(plot[6].substr(119), "Line 17a: yieldpoint#");
  // Cutting at index 119 keeps the digits of the label out of the parsed values.
  const auto n = Numbers_Of(plot[2].substr(0, 119));
  // Order: step, load type, head deflection, shear, largest moment, largest shear, and the depths
  // of those two maxima.
  const std::vector<double> expected = {2, 4, 1.0, 33000, 2.0e6, 33000, 108, 0};
  ASSERT_EQ(n.size(), expected.size());
  for (std::size_t k = 0; k < n.size(); ++k) EXPECT_NEAR(n[k], expected[k], 1e-6) << k;
}

TEST_F(AnalysisReportsTest, PushoverNarrowTableHasSixColumns) {
  Two_Series_Fixture();
  OptionFlags.b_PrintNarrowReport = true;
  Report_Pushover_Results();
  const auto lines = Split_Lines(Out());
  const auto dashes = With_Prefix(lines, "--------    ");
  ASSERT_EQ(dashes.size(), 1u);
  EXPECT_EQ(dashes[0],
            "--------    ----------    ----------    ----------    ----------    ----------");
  // The fixture does set hinge messages; the narrow layout has no column for them.
  EXPECT_FALSE(Has(Out(), "PHinge1"));
}

TEST_F(AnalysisReportsTest, PushoverIsSilentWhenOff) {
  Two_Series_Fixture();
  // The result tables stay filled, so empty report and plot outputs can only come from the flag.
  OptionFlags.b_ComputePushover = false;
  Report_Pushover_Results();
  EXPECT_EQ(Out(), "");
  EXPECT_TRUE(Plot_Lines().empty());
}

// ---- Buckling ---------------------------------------------------------------------------

void Buckling_Fixture() {
  AnalysisControls_t& c = AnalysisControls;
  c.i_Buckling_Head_Fixity = 0;
  c.rd_Buckling_Head_Shear = 10000;
  c.rd_Buckling_Head_Moment = 0;
  c.rd_Buckling_Min_Compression = 100;
  c.rd_Buckling_Max_Compression = 400;
  // The two capacity tests replace this section type with 1 and 4 after calling the fixture.
  PileSection(1).SectionType = 11;
  BucklingTable_t& bt = BucklingTable;
  // Each pair is thrust and head deflection; the deflection grows faster than the thrust, as it
  // does near buckling.
  const double pts[4][2] = {{100, 0.2}, {200, 0.5}, {300, 1.0}, {400, 2.0}};
  for (int j = 1; j <= 4; ++j) {
    bt.Buckling_Thrust(j) = pts[j - 1][0];
    bt.Buckling_Ytop(j) = pts[j - 1][1];
    // The moments run from -1500 to -6000, so the greatest signed value is at point 1 and the
    // greatest magnitude at point 4. The capacity test relies on this difference.
    bt.Buckling_Mmax(j) = -1500.0 * j;
    bt.Buckling_Vmax(j) = 10000;
  }
  // All four points count as fitted, and the fit constants are assigned by hand. The report is
  // thus tested without running any curve fit.
  bt.i_Buckling_Points = bt.i_Buckling_Fit_Points = 4;
  bt.Buckling_Fit_a = 0.002, bt.Buckling_Fit_b = 0.0024, bt.Buckling_R2 = 1;
  // The two capacities differ on purpose: 600 stands for the fitted limit, 400 for the largest
  // thrust of the table. A mix-up of the two would show in the golden text.
  bt.Buckling_Fit_Capacity = 600, bt.Buckling_Capacity = 400;
}

TEST_F(AnalysisReportsTest, BucklingResultsWithTheFitAndBothLimits) {
  Buckling_Fixture();
  Report_Pile_Buckling();
  Expect_Golden(Out(), "buckling_us");
  const auto plot = Plot_Lines();
  // One summary record, then one record for each of the four points.
  ASSERT_EQ(plot.size(), 5u);
  EXPECT_EQ(plot[0].substr(119),
            "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept");
  EXPECT_EQ(plot[0].substr(0, 5), "    4");
  EXPECT_EQ(plot[4].substr(119),
            "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)");
}

TEST_F(AnalysisReportsTest, BucklingCapacityCheckOfAConcreteSection) {
  Buckling_Fixture();
  PileSection(1).SectionType = 1;
  // 1500 / 4000 gives the expected 37.50 %. Taking the greatest magnitude instead, 6000 at point
  // 4, would give 150 %.
  MPhiTables.rd_Nominal_Moment_Cap(1, 1) = 4000;
  Report_Pile_Buckling();
  // The greatest signed moment is -1500 (point 1): 37.5 % of the capacity.
  EXPECT_TRUE(Has(Out(), "\nMaximum moment is  37.50% of the plastic moment capacity of pile section 1\n"));
}

TEST_F(AnalysisReportsTest, BucklingWithoutAPlasticMomentCapacityGivesNoPercentage) {
  Buckling_Fixture();
  PileSection(1).SectionType = 4;
  // The capacity is the divisor of the percentage, so at zero the report has to write a sentence
  // in its place.
  MPhiTables.rd_Nominal_Moment_Cap(1, 1) = 0;
  Report_Pile_Buckling();
  const std::string out = Out();
  EXPECT_TRUE(Has(out, "\nMaximum moment cannot be compared with the plastic moment capacity of "
                       "pile section 1\n(no plastic moment capacity was computed)\n"))
      << out;
  EXPECT_FALSE(Has(out, "Inf")) << out;
  EXPECT_FALSE(Has(out, "NaN")) << out;
}

// Without a point the report ends after the head conditions; the analysis
// then raises runtime error 47, whose block follows them.
TEST_F(AnalysisReportsTest, BucklingWithoutPointsEndsAfterTheHeadConditions) {
  Units(2);
  Buckling_Fixture();
  // Head condition 2 replaces the moment line with the rotational restraint, which is why the
  // stiffness is set next.
  AnalysisControls.i_Buckling_Head_Fixity = 2;
  AnalysisControls.rd_Buckling_Head_Rot_Stiffness = 1.5e6;
  // The point arrays stay filled from the fixture; the count alone decides that there is nothing
  // to tabulate.
  BucklingTable.i_Buckling_Points = 0;
  Report_Pile_Buckling();
  const std::string out = Out();
  EXPECT_TRUE(Has(out, "Pile-head Condition 2, Shear Force and Rotational Restraint\n\n"
                       "Shear      =          10000. kN\n"
                       "Rot. Rest. =   1.5000000E+06 m-kN/Radian\n"));
  // Nothing may follow the head conditions, neither a table heading nor a fit.
  EXPECT_TRUE(out.ends_with("Rot. Rest. =   1.5000000E+06 m-kN/Radian\n"));
  // The report itself must not set the error; that is left to the analysis.
  EXPECT_EQ(RunState.ErrorStatus, 0);
  const auto plot = Plot_Lines();
  ASSERT_EQ(plot.size(), 1u);
  // The record is the count in 5 columns and two fields of 15. Both fields are expected as zero
  // although the fixture has a head shear of 10000.
  EXPECT_EQ(plot[0].substr(0, 35), "    0  0.0000000E+00  0.0000000E+00");
  EXPECT_EQ(plot[0].substr(119), "Line 18: Number of buckling points computed, Vtop, Mtop");
}

// ---- Pile-head deflection against pile length -------------------------------------------

TEST_F(AnalysisReportsTest, TrialLengthsInFeetInTheReportAndInchesInThePlot) {
  // Load type 2 prescribes shear and slope, so condition 1 is the shear of 20000 and condition 2
  // the slope.
  LoadCases.i_Load_Type(2) = 2;
  LoadCases.rd_Load_Condition1(2) = 20000;
  LoadCases.rd_Load_Condition2(2) = 0;
  LoadCases.rd_Load_Axial_Thrust(2) = 5000;
  TrialLengthTable_t& t = TrialLengthTable;
  // The count is kept for each load case, while the rows below carry no load case index.
  t.i_TrialLength_Count(2) = 2;
  // Lengths are stored in inches: 480 / 12 = 40 ft and 456 / 12 = 38 ft are expected in the
  // report, and 480 unchanged in the plot.
  t.TrialLength(1) = 480, t.TrialLength_Ytop(1) = 0.25, t.TrialLength_Mmax(1) = -2e6,
  t.TrialLength_Vmax(1) = 20000;
  t.TrialLength(2) = 456, t.TrialLength_Ytop(2) = 0.26, t.TrialLength_Mmax(2) = -2.1e6,
  t.TrialLength_Vmax(2) = 20000;
  Report_Top_Deflection_vs_Pile_Length(2);
  const std::string out = Out();
  EXPECT_TRUE(Has(out, "            Pile-head Deflection vs. Pile Length for Load Case 2\n"));
  EXPECT_TRUE(Has(out, "Boundary Condition Type 2, Shear and Slope\n\n"
                       "Shear      =          20000. lbs\n"
                       "Slope      =         0.00000\n"
                       "Axial Load =           5000. lbs\n"));
  EXPECT_TRUE(Has(out, "    feet         inches        ln-lbs          lbs \n"));
  const auto lines = Split_Lines(out);
  // The deflections 0.25 and 0.26 identify the two rows; the size check below makes sure that no
  // other line contains 0.2.
  const auto rows = With_Prefix(lines, "0.2");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(Numbers_Of(rows[0])[0], 40.0, 1e-9);
  EXPECT_NEAR(Numbers_Of(rows[1])[0], 38.0, 1e-9);
  const auto plot = Plot_Lines();
  ASSERT_EQ(plot.size(), 3u);
  EXPECT_EQ(plot[0].substr(0, 5), "    2");
  EXPECT_EQ(plot[0].substr(119), "Line 11a: Num. points on Ytop vs. pile length curve for load case 2");
  EXPECT_NEAR(Numbers_Of(plot[1].substr(0, 60))[0], 480, 1e-9);
}

TEST_F(AnalysisReportsTest, NoTrialLengthRecorded) {
  LoadCases.i_Load_Type(1) = 7;  // no head-condition block for an unknown type
  // The count for case 1 was not set and is zero, which leads to the message below and to plot
  // label 11b in place of 11a.
  Report_Top_Deflection_vs_Pile_Length(1);
  const std::string out = Out();
  EXPECT_FALSE(Has(out, "Boundary Condition"));
  EXPECT_TRUE(Has(out, "\n\n\nNo computations for top deflection vs. pile length were successful for "
                       "this load case.\n\nResults of last two iterations:\n\n"));
  const auto plot = Plot_Lines();
  ASSERT_EQ(plot.size(), 1u);
  EXPECT_EQ(plot[0].substr(0, 5), "    0");
  EXPECT_EQ(plot[0].substr(119), "Line 11b: Num. points on Ytop vs. pile length curve for load case 1");
}

}  // namespace
}  // namespace tavro
