// Pushover results: plot Line 16po before the steps, Lines 9po and 10po after
// every solved step, and the report table with plot Lines 16, 17 and 17a
// once all steps are solved.
#include <cmath>
#include <string>

#include "control/run_data/run_data.h"
#include "report/cell_table.h"
#include "report/echo.h"
#include "report/report.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

constexpr double kPlotZero = 1e-20;  // node values below this magnitude are written as 0
constexpr int kPinnedHead = 4, kFixedHead = 5;  // load types of the two series

// The comparison is strict, so a magnitude of exactly 1e-20 is kept. NaN compares false and passes
// through unchanged, which is why the caller clears a NaN soil reaction itself before it gets
// here.
double Plot_Value(double v) { return std::fabs(v) < kPlotZero ? 0.0 : v; }

// Numbering starts at 1 because Columns fills its array with i + 1 and the heading loops look up
// kKinds[kind - 1]. The order here and the row order of kKinds have to change together, or
// headings would stand over the wrong values.
enum Kind { kPoint = 1, kFixity, kTopY, kShear, kMmax, kMaxV, kXMmax, kXMaxV, kRunMsg, kXHinge };

// Each entry holds two title lines, then the US unit text and the SI unit text, so the heading
// loop can pick a line by index 0 to 3. The entries with an explicit form and width are narrower
// than the usual ten characters: 8 for the step number and 7 for the run message.
const ColumnKind kKinds[] = {
    {"Pushover  ", "  Point   ", " Number   ", " Number   ", HeaderForm::First8, 8},
    {" Pile-head", "  Fixity  ", " Condition", " Condition"},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {" Pile-head", "   Shear  ", "    lbs   ", "    kN    "},
    {"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)"},
    {" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) "},
    {" Depth to ", "Max Moment", "   feet   ", "  meters  "},
    {" Depth to ", " Max Shear", "   feet   ", "  meters  "},
    {"  Run     ", "  Msg     ", "          ", "          ", HeaderForm::First7, 7},
    {" Depth to ", " P. Hinge ", "   feet   ", "  meters  "},
};

// This must be at least the largest count Columns can return, which is 10.
constexpr int kColumnSlots = 10;

// The columns of the layout: wide kinds 1-8 (9 and 10 with elastic-plastic
// sections) with gaps of 1, narrow kinds 1-6 with gaps of 4.
int Columns(int (&kinds)[kColumnSlots], CellLayout& layout) {
  const bool narrow = OptionFlags.b_PrintNarrowReport;
  layout = CellLayout{10, narrow ? 4 : 1, GapPlace::Before};
  // Kinds are taken in sequence from 1, so a smaller count cuts columns off the right end. The
  // narrow setting wins: it drops both depth columns, the run message and the hinge depth even
  // when a section is elastic-plastic. Without such a section the wide table stops before the run
  // message.
  int count = narrow ? 6 : (PlasticHinges.b_Any_ElastoPlastic_Section ? 10 : 8);
  for (int i = 0; i < count; ++i) kinds[i] = i + 1;
  return count;
}

// A distance below the head in the table's length unit (feet in US units).
bool Depth_Value(double x, double& out) {
  // The result tells the caller whether the unit system has a length unit for this column; on
  // false the caller writes a blank cell. Under US units a stored depth of 120 in becomes 10 ft,
  // while SI depths pass unchanged.
  if (RunOptions.IUNITS == i_Units_USCS) {
    out = x / kInchesPerFoot;
    return true;
  }
  out = x;
  return RunOptions.IUNITS == i_Units_SI;
}

// Each kind from 1 to 10 adds exactly one cell, blank if there is no value, because a skipped cell
// would shift the later columns of the row to the left. The step number s indexes both the
// pushover table and the load cases.
void Table_Row(int s, bool fixed_series, const int (&kinds)[kColumnSlots], int count,
               const CellLayout& layout) {
  const PushoverTable_t& po = PushoverTable;
  CellRow row(layout);
  for (int c = 0; c < count; ++c) {
    double depth = 0;
    switch (kinds[c]) {
      case kPoint:
        // Five digits plus three blanks fill the 8 characters that the heading of this column
        // takes.
        row.Text(Format_Int(s, 5) + "   ");
        break;
      case kFixity: {
        // In the fixed-head series of a run with both head conditions, fixed_series decides the
        // text and the load type is not consulted. Otherwise type 4 gives pin-head, type 5 gives
        // fixed-head and other types give a blank cell.
        const int type = LoadCases.i_Load_Type(s);
        row.Text(fixed_series || type == kFixedHead ? "Fixed-head"
                 : type == kPinnedHead              ? " Pin-head "
                                                    : "");
        break;
      }
      case kTopY:
        row.Value(po.PO_TopY(s));
        break;
      case kShear:
        row.Value(po.PO_Shear(s));
        break;
      case kMmax:
        row.Value(po.PO_Mmax(s));
        break;
      case kMaxV:
        row.Value(po.PO_MaxV(s));
        break;
      case kXMmax:
        if (Depth_Value(po.PO_XMmax(s), depth)) {
          row.Value(depth);
        } else {
          row.Text("");
        }
        break;
      case kXMaxV:
        if (Depth_Value(po.PO_XMaxV(s), depth)) {
          row.Value(depth);
        } else {
          row.Text("");
        }
        break;
      case kRunMsg:
        row.Text(po.PO_RunMsg(s).Full());
        break;
      case kXHinge:
        // The formed code is tested first, so a step without a hinge shows a blank instead of
        // whatever depth is stored for it.
        if (po.i_PO_Hinge_Formed(s) > 0 && Depth_Value(po.PO_XHinge(s), depth)) {
          row.Value(depth);
        } else {
          row.Text("");
        }
        break;
      default:
        break;
    }
  }
  row.End();
}

void Line_17(int s) {
  const PushoverTable_t& po = PushoverTable;
  PlotRecord()
      .I5(s)
      .I5(LoadCases.i_Load_Type(s))
      .R(po.PO_TopY(s))
      .R(po.PO_Shear(s))
      .R(po.PO_Mmax(s))
      .R(po.PO_MaxV(s))
      .R(po.PO_XMmax(s))
      .R(po.PO_XMaxV(s))
      .Label(RunOptions.IUNITS == i_Units_USCS
                 ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X "
                   "Mmax(ft), X MaxV(ft"
                 : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X "
                   "Mmax(m), X MaxV(m)");
}

// Rows and Line 17 records of steps first..last, then their Line 17a records.
void Series(int first, int last, bool fixed_series, const int (&kinds)[kColumnSlots], int count,
            const CellLayout& layout) {
  // Zero means that no such step was found, which works because step numbers start at 1. With
  // formed codes 0, 0, 1, 1, 2 in steps 1 to 5, hinge1 becomes 3 and hinge2 becomes 5.
  int hinge1 = 0, hinge2 = 0;
  for (int s = first; s <= last; ++s) {
    Table_Row(s, fixed_series, kinds, count, layout);
    Line_17(s);
    const int formed = PushoverTable.i_PO_Hinge_Formed(s);
    // The test for zero keeps the first step with each code. The two codes are tracked separately,
    // so a series that goes straight from 0 to 2 gets no record for the first yield.
    if (formed == 1 && hinge1 == 0) hinge1 = s;
    if (formed == 2 && hinge2 == 0) hinge2 = s;
  }
  if (hinge1 > 0) PlotRecord().I5(hinge1).Label("Line 17a: yieldpoint#");
  if (hinge2 > 0) PlotRecord().I5(hinge2).Label("Line 17a: yieldsecondpoint#");
}

}  // namespace

void Write_Pushover_Plot_Header() {
  const PushoverTable_t& po = PushoverTable;
  PlotRecord()
      .I5(po.i_PO_Pinned_Steps)
      .I5(po.i_PO_Fixed_Steps)
      .I5(AnalysisControls.i_Pushover_Head_Fixity)
      .Label(
          "Line 16po: # pinned-head pushover steps computed, # fixed-head pushover steps "
          "computed, pushover BC type");
}

// Call this while the node arrays still hold the solution of this step, since nothing is read by
// step number except the record itself. The step is passed by reference but is not changed here.
// The completion code is a constant 1, so call this just for steps that were solved.
void Write_Pushover_Step_Plot(int& step, void (*node_forces)(int)) {
  PlotRecord().I5(step).I5(1).Label(
      "Line 9po:  Load Number, completion code: 0 = no solution, 1 = completed");
  const NodeArrays_t& na = NodeArrays;
  const NodeResults_t& res = NodeResults;
  const bool soil_movement = OptionFlags.b_UseSoilMovement_ONE || OptionFlags.b_UseSoilMovement_ALL;
  const char* const units =
      RunOptions.IUNITS == i_Units_USCS
          ? ") : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
          : ") : nodal depth(m), y(m),  slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";
  const int nodes = PileAnalysisState.i_Number_of_Nodes;
  for (int n = 1; n <= nodes; ++n) {
    // NodeResults has room for one node at a time: slope, moment and shear carry no node index.
    // The callback must therefore fill them for node n before they are read below; without it each
    // record would repeat the values of an earlier node.
    node_forces(n);
    const double y = na.Y_at_Node(n);
    const double ysoil = soil_movement ? SoilProfile.YSoil_at_Node(n) : 0.0;
    // The soil reaction opposes the pile's movement relative to the soil. With Es = 100, y = 0.5
    // and a soil movement of 0.2, p = -100 * 0.3 = -30. Without soil movement ysoil is 0 and the
    // full deflection counts.
    double p = -na.Es_at_Node(n) * (y - ysoil);
    // An infinite Es times a zero relative deflection gives NaN, and a node that has not moved
    // carries no reaction, so 0 is written. A NaN at a node with nonzero y is left as it is.
    if (std::isnan(p) && y == 0) p = 0;
    PlotRecord()
        .R(na.X_at_Node(n))
        .R(Plot_Value(y))
        .R(Plot_Value(res.rd_Node_Slope))
        .R(Plot_Value(res.rd_Node_Moment))
        .R(Plot_Value(res.rd_Node_Shear))
        .R(Plot_Value(p))
        .R(na.EI_at_Node(n))
        .I3(PlasticHinges.b_Yielded_at_Node(n) ? 1 : 0)
        .Label("Line 10po(" + Format_Int(n, 3) + units);
  }
}

void Report_Pushover_Results() {
  if (!OptionFlags.b_ComputePushover) return;
  const AnalysisControls_t& c = AnalysisControls;
  const PushoverTable_t& po = PushoverTable;
  TextOut& r = Report();
  Print_Section_Heading("Results of Push-over Analysis");
  r.Line("Computation Methods Used for Push-over Analyses:");
  // The index is the head fixity code: 0 pinned, 1 fixed, 2 both. The same code selects the series
  // at the end of this function.
  static const char* const kFixity[] = {
      " - Computations use pinned-head conditions", " - Computations use fixed-head conditions",
      " - Computations use both pinned-head and fixed-head conditions"};
  static const char* const kDistribution[] = {
      " - Computations use a logarithmic distribution of pile-head deflections",
      " - Computations use an arithmetic distribution of pile-head deflections",
      " - Computations use user-defined pile-head deflections"};
  // The range check guards the array index. A code outside 0 to 2 leaves the line out here, and
  // further down it matches no series, so the table then has headings but no rows.
  if (c.i_Pushover_Head_Fixity >= 0 && c.i_Pushover_Head_Fixity <= 2) {
    r.Line(kFixity[c.i_Pushover_Head_Fixity]);
  }
  if (c.i_Pushover_Distribution >= 0 && c.i_Pushover_Distribution <= 2) {
    r.Line(kDistribution[c.i_Pushover_Distribution]);
    r.Empty();
  }
  Value_Int("Number of push-over steps", c.i_Pushover_Num_Points);
  Value_Line("Minimum pushover deflection", c.rd_Pushover_Min_Deflection,
             UnitLabels.c_Unit_Length.Trimmed());
  Value_Line("Maximum pushover deflection", c.rd_Pushover_Max_Deflection,
             UnitLabels.c_Unit_Length.Trimmed());
  Value_Line("Axial thrust force for pushover analysis", c.rd_Pushover_Axial_Thrust,
             UnitLabels.c_Unit_Force.Trimmed());
  r.Empty(2);

  // The column list and layout are set up once and shared by headings, dashes and rows, which
  // keeps them aligned.
  int kinds[kColumnSlots] = {};
  CellLayout layout;
  const int count = Columns(kinds, layout);
  const int unit_row = Unit_Row_of(RunOptions.IUNITS);
  // Passes 0 and 1 print the title lines and pass 2 prints the unit line for the current unit
  // system. A unit row of 0 means there is none, and the loop ends without printing the first
  // title line again.
  for (int hr = 0; hr <= 2; ++hr) {
    const int which = hr < 2 ? hr : unit_row;
    if (hr == 2 && which == 0) break;
    CellRow row(layout);
    for (int i = 0; i < count; ++i) row.Header(kKinds[kinds[i] - 1], which);
    row.End();
  }
  CellRow dashes(layout);
  for (int i = 0; i < count; ++i) dashes.Dashes(kKinds[kinds[i] - 1]);
  dashes.End();

  const int p = po.i_PO_Pinned_Steps, f = po.i_PO_Fixed_Steps;
  const int fixity = c.i_Pushover_Head_Fixity;
  PlotRecord().I5(p).I5(f).I5(fixity).Label(
      "Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed, "
      "pushover BC type");
  // With both head conditions the table holds the pinned steps first and the fixed steps after
  // them: p = 10 and f = 8 give rows 1 to 10 and then 11 to 18. In a fixed-head run the steps
  // start at 1, and the fixity text comes from each step's load type.
  if (fixity == 0 || fixity == 2) {
    Series(1, p, false, kinds, count, layout);
  } else if (fixity == 1) {
    Series(1, f, false, kinds, count, layout);
  }
  if (fixity == 2) Series(p + 1, p + f, true, kinds, count, layout);
}

}  // namespace tavro
