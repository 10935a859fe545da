// Buckling results: the compression range, the lateral head condition, the
// recorded trials, the hyperbolic fit with the limited capacity, the notes,
// and plot Lines 17a and 18.
#include <cmath>
#include <string>

#include "control/run_data/error_catalogue.h"
#include "control/run_data/run_data.h"
#include "report/echo.h"
#include "report/head_condition_lines.h"
#include "report/report.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

void Limited_By(const char* first, const char* second) {
  TextOut& r = Report();
  r.Empty();
  r.Line(first);
  r.Line(second);
  r.Empty();
}

// Lists every recorded trial. The fit and the plot records use a separate count, so this table and
// the plot need not have the same number of rows.
void Points_Table(int r_points) {
  TextOut& r = Report();
  const BucklingTable_t& bt = BucklingTable;
  r.Empty(2);
  r.Line("   Trial          Axial        Pile Head        Maximum        Maximum  ");
  r.Line("   Thrust         Thrust       Deflection       Moment          Shear   ");
  r.Line(RunOptions.IUNITS == i_Units_USCS
             ? "   Number           lbs          inches         in-lbs           lbs    "
             : "   Number           kN           meters          kN-m            kN     ");
  r.Line("------------   ------------   ------------   ------------   ------------");
  for (int j = 1; j <= r_points; ++j) {
    int w = 8;
    // The number ends at column 8 and seven blanks follow, so the first value starts at column 16.
    // Fields of 12 with three blanks between them then match the groups of dashes in the heading.
    Write_Int_NoAdvance(j, w);
    Write_Blanks(7);
    const double values[] = {bt.Buckling_Thrust(j), bt.Buckling_Ytop(j), bt.Buckling_Mmax(j),
                             bt.Buckling_Vmax(j)};
    for (int v = 0; v < 4; ++v) {
      if (v > 0) Write_Blanks(3);
      Write_Real_Field(values[v], 12);
    }
    End_Report_Line();
  }
}

void Notes() {
  Lines_To_Report({
      "Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
      "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
      "conditions. It is recommended that all analyses of pile buckling be performed ",
      "using the maximum pile-head loads expected for the structure in order to compute",
      "the most conservative estimate of pile buckling capacity.",
      "",
      "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
      "usually over-estimates the pile buckling capacity for nonlinear piles because ",
      "buckling capacity may be controlled by the development of a plastic hinge in ",
      "the pile. Please check the magnitude of maximum moment developed in the pile ",
      "and compare the value to the plastic moment capacity for the pile. If the ",
      "values are close, report the buckling capacity as the last computed value of ",
      "axial thrust for which a solution was reported. ",
      "",
  });
}

}  // namespace

// Works with two counts from BucklingTable: the recorded trials serve the table and the moment
// comparison, and the fit points serve the peak thrust and the plot records. Keep them apart when
// changing a loop.
void Report_Pile_Buckling() {
  TextOut& r = Report();
  const AnalysisControls_t& c = AnalysisControls;
  const BucklingTable_t& bt = BucklingTable;
  const std::string force(UnitLabels.c_Unit_Force.Trimmed());
  const std::string length(UnitLabels.c_Unit_Length.Trimmed());
  const bool us = RunOptions.IUNITS == i_Units_USCS;

  Print_Section_Heading("Results of Pile Buckling Analysis");
  Value_Line("Minimum Compression Loading for Pile Buckling Analysis",
             c.rd_Buckling_Min_Compression, force);
  r.Empty();
  Value_Line("Maximum Compression Loading for Pile Buckling Analysis",
             c.rd_Buckling_Max_Compression, force);
  r.Empty();

  // The position of a title is its fixity code, so the order must agree with the three tests below
  // that choose the second head value.
  static const char* const kTitles[] = {
      "Pile-head Condition 0, Shear Force and Moment",
      "Pile-head Condition 1, Shear Force and Pile-head Slope",
      "Pile-head Condition 2, Shear Force and Rotational Restraint"};
  const int fixity = c.i_Buckling_Head_Fixity;
  // Any other code skips the title and the head values together, and cannot index outside the
  // titles.
  if (fixity >= 0 && fixity <= 2) {
    r.Line(kTitles[fixity]);
    r.Empty();
    Head_Shear_Line(c.rd_Buckling_Head_Shear);
    if (fixity == 0) Head_Moment_Line(c.rd_Buckling_Head_Moment);
    if (fixity == 1) Head_Slope_Line(c.rd_Buckling_Head_Slope);
    if (fixity == 2) Head_Restraint_Line(c.rd_Buckling_Head_Rot_Stiffness);
  }

  const int recorded = bt.i_Buckling_Points;
  // The rest reads point 1 without asking, for the largest moment and for y(1), so it needs at
  // least one recorded point. Without one, a plot record of zeros is written and the report ends
  // here.
  if (recorded < 1) {
    PlotRecord().Zero5().R(0.0).R(0.0).Label(
        "Line 18: Number of buckling points computed, Vtop, Mtop");
    return;
  }
  Points_Table(recorded);

  // The comparison is made for section 1 alone and depends on the numeric order of the section
  // types: only those below the elastic one have it.
  if (PileSection(1).SectionType < i_SectType_Elastic) {
    // Starting from point 1 and not from 0 gives a valid start value, which the check on the
    // recorded count has ensured.
    double m_star = bt.Buckling_Mmax(1);
    for (int j = 2; j <= recorded; ++j) m_star = std::max(m_star, bt.Buckling_Mmax(j));
    const double capacity = MPhiTables.rd_Nominal_Moment_Cap(1, 1);
    // A largest moment of 450,000 against a capacity of 600,000 gives 75.00 percent. A zero
    // capacity yields infinity or NaN here, which the test below keeps out of the text.
    const double percent = std::fabs(100 * m_star / capacity);
    r.Empty();
    // Without a capacity there is no percentage to give.
    if (capacity != 0 && std::isfinite(percent)) {
      r.Line("Maximum moment is " + Fixed(percent, 6, 2) +
             "% of the plastic moment capacity of pile section 1");
    } else {
      r.Line("Maximum moment cannot be compared with the plastic moment capacity of pile section 1");
      r.Line("(no plastic moment capacity was computed)");
    }
    r.Empty();
  }

  const int fit_points = bt.i_Buckling_Fit_Points;
  // This is the thrust of the last fit point, taken by position and not by a search for the
  // largest value.
  const double peak = bt.Buckling_Thrust(fit_points);
  r.Empty(2);
  // With d = y - y(1), the thrust added since the first point is d / (b + a d). For a = 0.001 and
  // b = 0.002, a d of 2 adds 500, and the addition approaches 1/a = 1000 as d grows.
  r.Line(
      "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)] + "
      "TF(y(1))");
  r.Empty();
  Value_Line("Pile buckling capacity estimated from hyperbolic curve",
             bt.Buckling_Fit_Capacity, force);
  Value_Line("Maximum axial thrust from analysis", peak, force);
  // The equality is exact, so this sentence appears only when the capacity has precisely the value
  // of the upper compression limit. A capacity that is merely close prints nothing.
  if (bt.Buckling_Capacity == c.rd_Buckling_Max_Compression) {
    Limited_By("Axial Buckling capacity is limited by the axial structural capacity of the ",
               "pile.");
  }
  // Tested independently of the limit above: if the peak thrust equals the maximum compression,
  // both sentences can appear.
  if (bt.Buckling_Capacity == peak) {
    Limited_By("Axial Buckling capacity is limited by the peak axial thrust reached in the ",
               "buckling analysis.");
  }
  Value_Line("Fitting parameter a (slope)", bt.Buckling_Fit_a, force);
  Value_Line("Fitting parameter b (intercept)", bt.Buckling_Fit_b, force);
  Value_Line("Lateral pile deflection at minimum axial thrust, y(1)", bt.Buckling_Ytop(1),
             length);
  Value_Line("R-squared for fitted curve", bt.Buckling_R2, "");
  End_Report_Line();
  Notes();

  PlotRecord()
      .I5(fit_points)
      .R(bt.Buckling_Capacity)
      .R(bt.Buckling_Fit_a)
      .R(bt.Buckling_Fit_b)
      .Label(us ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
  for (int j = 1; j <= fit_points; ++j) {
    PlotRecord()
        .R(bt.Buckling_Thrust(j))
        .R(bt.Buckling_Ytop(j))
        .R(bt.Buckling_Mmax(j))
        .R(bt.Buckling_Vmax(j))
        .Label(us ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                  : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)");
  }
}

}  // namespace tavro
