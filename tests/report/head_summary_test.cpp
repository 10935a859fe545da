// The summary of pile-head responses: the table against golden texts (US and
// SI, wide and narrow), plot Line 13 and the largest deflection and rotation.
#include <gtest/gtest.h>

#include <string>

#include "report/report.h"
#include "report_fixture.h"

namespace tavro {
namespace {

// Fills the shared load-case and head-result tables with three made-up cases, lets
// Summarize_Pile_Head_Responses turn them into report text and plot records, and compares what
// comes out. No pile is solved here, so the expected numbers follow directly from the factors in
// Three_Cases. The parameterised test covers the whole table under several units and widths, while
// the other two pin the plot records and the closing maxima. Units and flags are set before the
// summary call, because the text is written during it.
class HeadSummaryTest : public test::ReportTest {
 protected:
  // Three cases; case 2 has no solution. Case 3 carries a load type outside 1-5.
  void Three_Cases() {
    auto& lc = LoadCases;
    auto& h = CaseHeadResults;
    lc.i_Number_of_Load_Cases = 3;
    const int types[3] = {1, 4, 7};
    for (int c = 1; c <= 3; ++c) {
      lc.i_Load_Type(c) = types[c - 1];
      lc.rd_Load_Condition1(c) = 1000.0 * c;
      lc.rd_Load_Condition2(c) = 50000.0 * c;
      lc.rd_Load_Axial_Thrust(c) = 20000.0;
      // Case 2 still gets numbers below, such as a shear of 1800, so a summary that ignored this
      // flag would show them.
      h.b_Case_Solved(c) = c != 2;
      h.TopV_Case(c) = 900.0 * c;
      // The largest deflection is negative: 0.6 beats 0.5 by magnitude, so picking the maximum by
      // signed value would give 0.5 instead.
      h.TopY_Case(c) = c == 1 ? 0.5 : -0.6;
      h.TopRotation_Case(c) = c == 1 ? -0.004 : 0.01;
      h.Mmax_Case(c) = 123456.0 * c;
      h.Vmax_Case(c) = -2500.0 * c;
    }
  }
};

struct SummaryCase {
  const char* golden;
  int iunits;
  bool narrow;
};
// Test listings and CTest name a case by this text, not by its bytes.
void PrintTo(const SummaryCase& c, std::ostream* os) {
  *os << c.golden;
}

class SummaryTableTest : public HeadSummaryTest,
                         public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(SummaryTableTest, MatchesItsGoldenText) {
  const SummaryCase& s = GetParam();
  Units(s.iunits);
  OptionFlags.b_PrintNarrowReport = s.narrow;
  Three_Cases();
  Summarize_Pile_Head_Responses();
  test::Expect_Golden(Out(), s.golden);
  EXPECT_EQ(PileAnalysisState.i_BC_Type, 7);  // the load type of the last row
}

INSTANTIATE_TEST_SUITE_P(Report, SummaryTableTest,
                         ::testing::Values(SummaryCase{"summary_us_wide", 1, false},
                                           SummaryCase{"summary_us_narrow", 1, true},
                                           SummaryCase{"summary_si_wide", 2, false},
                                           SummaryCase{"summary_generic_units", 3, false}),
                         [](const auto& info) { return std::string(info.param.golden); });

TEST_F(HeadSummaryTest, Line13PerSolvedCaseAndTheLargestValuesWithTheirSign) {
  Three_Cases();
  Summarize_Pile_Head_Responses();
  const auto plot = Plot_Lines();
  ASSERT_EQ(plot.size(), 2u);
  // Five numbers of 15 characters fill 75 columns, and 44 blanks bring the label to column 119,
  // counted from zero.
  EXPECT_EQ(plot[0],
            "  9.0000000E+02  5.0000000E-01  1.2345600E+05 -2.5000000E+03 -4.0000000E-03" +
                std::string(44, ' ') +
                "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)");
  // The second record is case 3, with 900 * 3 = 2700; case 2 leaves no record.
  EXPECT_EQ(plot[1].substr(0, 15), "  2.7000000E+03");
  const std::string out = Out();
  EXPECT_NE(out.find("\n\nMaximum pile-head deflection = -0.6000000000 inches\n"
                     "Maximum pile-head rotation   = 0.0100000000 radians = 0.572958 deg. \n"),
            std::string::npos)
      << out;
}

TEST_F(HeadSummaryTest, NoSolvedCaseLeavesHeaderAndZeroLargestValues) {
  Units(2);
  Three_Cases();
  // Runs after Three_Cases, which would otherwise set the flags of cases 1 and 3 again.
  for (int c = 1; c <= 3; ++c) CaseHeadResults.b_Case_Solved(c) = false;
  Summarize_Pile_Head_Responses();
  EXPECT_TRUE(Plot_Lines().empty());
  const std::string out = Out();
  EXPECT_NE(out.find("Maximum pile-head deflection = 0.0000000000 meters\n"
                     "Maximum pile-head rotation   = 0.0000000000 radians = 0.000000 deg. \n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m \n"),
            std::string::npos);
}

}  // namespace
}  // namespace tavro
