// Pile-head deflection against pile length of one load case: the head
// condition, the table of recorded trial lengths and plot Lines 11a and 12
// (or Line 11b when no trial was recorded).
#include <string>

#include "control/run_data/run_data.h"
#include "report/echo.h"
#include "report/head_condition_lines.h"
#include "report/report.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

// One row describes how the two conditions of a load type are to be read, so Head_Condition needs
// no separate branch for each type.
struct LoadTypeBlock {
  const char* title;
  bool shear_first;  // condition 1 is a shear (else a deflection)
  char second;       // 'M' moment, 'S' slope, 'R' rotational restraint
};
// The position is the load type less one, so the rows must stay in type order.
constexpr LoadTypeBlock kBlocks[] = {
    {"Boundary Condition Type 1, Shear and Moment", true, 'M'},
    {"Boundary Condition Type 2, Shear and Slope", true, 'S'},
    {"Boundary Condition Type 3, Shear and Rotational Restraint", true, 'R'},
    {"Boundary Condition Type 4, Deflection and Moment", false, 'M'},
    {"Boundary Condition Type 5, Deflection and Slope", false, 'S'},
};

void Head_Condition(int q) {
  const int type = LoadCases.i_Load_Type(q);
  // This guards the table index. For an unknown type the whole block is left out, including the
  // axial load, and the rest of the report goes on.
  if (type < 1 || type > 5) return;
  const LoadTypeBlock& b = kBlocks[type - 1];
  TextOut& r = Report();
  r.Line(b.title);
  r.Empty();
  const double c1 = LoadCases.rd_Load_Condition1(q), c2 = LoadCases.rd_Load_Condition2(q);
  if (b.shear_first) {
    Head_Shear_Line(c1);
  } else {
    Head_Deflection_Line(c1);
  }
  if (b.second == 'M') Head_Moment_Line(c2);
  if (b.second == 'S') Head_Slope_Line(c2);
  if (b.second == 'R') Head_Restraint_Line(c2);
  Axial_Load_Line(LoadCases.rd_Load_Axial_Thrust(q));
}

}  // namespace

// The trial count is looked up by load case, but the trial arrays are indexed by trial alone. They
// must therefore still hold the trials of this load case when the function is called.
void Report_Top_Deflection_vs_Pile_Length(int load_case) {
  const int q = load_case;
  TextOut& r = Report();
  const TrialLengthTable_t& t = TrialLengthTable;
  const int k = t.i_TrialLength_Count(q);
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  r.Empty(2);
  r.Line(std::string(80, '-'));
  r.Line(std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case " +
         Format_Int(q));
  r.Line(std::string(80, '-'));
  r.Empty();
  Head_Condition(q);
  // The heading for the last two iterations is the final report text of this branch, so whatever
  // is written to the report next stands below it.
  if (k < 1) {
    r.Empty(2);
    r.Line("No computations for top deflection vs. pile length were successful for this load case.");
    r.Empty();
    r.Line("Results of last two iterations:");
    r.Empty();
    PlotRecord().I5(0).Label("Line 11b: Num. points on Ytop vs. pile length curve for load case " +
                             Format_Int(q));
    return;
  }
  r.Empty(2);
  r.Line("    Pile       Pile Head       Maximum       Maximum");
  r.Line("   Length      Deflection      Moment         Shear ");
  r.Line(us ? "    feet         inches        ln-lbs          lbs "
            : "   meters        meters         kN-m           kN  ");
  r.Line("------------  ------------  ------------  ------------");
  for (int j = 1; j <= k; ++j) {
    Write_Real_Field(us ? t.TrialLength(j) / kInchesPerFoot : t.TrialLength(j), 11);
    Write_Real_Field(t.TrialLength_Ytop(j), 14);
    Write_Real_Field(t.TrialLength_Mmax(j), 14);
    Write_Real_Field(t.TrialLength_Vmax(j), 14);
    End_Report_Line();
  }
  PlotRecord().I5(k).Label("Line 11a: Num. points on Ytop vs. pile length curve for load case " +
                           Format_Int(q));
  for (int j = 1; j <= k; ++j) {
    PlotRecord()
        .R(t.TrialLength(j))
        .R(t.TrialLength_Ytop(j))
        .R(t.TrialLength_Mmax(j))
        .R(t.TrialLength_Vmax(j))
        .Label(us ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                  : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)");
  }
}

}  // namespace tavro
