// Summary of the pile-head responses of all load cases, plot Line 13 and the
// largest pile-head deflection and rotation of the run.
#include <algorithm>
#include <cmath>
#include <string>

#include "report/cell_table.h"
#include "report/echo.h"
#include "report/lrfd_report.h"
#include "report/report.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

constexpr double kPiTenDecimals = 3.141592654;

// The values are stored in the layout slots and also select the heading as kSumColumns[kind - 1],
// so a new column needs a matching row there and a case in Write_Conventional_Row. The print order
// is not set here but in Set_Summary_Layout.
enum SumColumn {
  kCaseNo = 1,
  kLoadType1,
  kLoad1,
  kLoadType2,
  kLoad2,
  kAxial,
  kHeadDeflection,
  kMaxMoment,
  kMaxShear,
  kHeadRotation,
  kLoadTypeNo,
};

// Rows follow the order of SumColumn. The four texts of a row are two title lines, the US unit and
// the SI unit, and the heading loop picks among them by index 0 to 3.
const ColumnKind kSumColumns[11] = {
    {"Load      ", "Case      ", " No.      ", " No.      ", HeaderForm::First4, 4},
    {"Load      ", "Type      ", " 1        ", " 1        ", HeaderForm::First5, 5},
    {"          ", " Pile-head", "  Load 1  ", "  Load 1  "},
    {"   Load   ", "   Type   ", "    2     ", "    2     ", HeaderForm::Centred10, 10},
    {"          ", " Pile-head", "  Load 2  ", "  Load 2  "},
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    "},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   "},
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    "},
    {" Pile-head", " Rotation ", "  radians ", "  radians "},
    {"    ", "Load", "Type", "Type", HeaderForm::First4, 4},
};

// The unit systems of the label tables: US customary, SI, generic (F and L).
enum LabelUnits { kLabelsUS, kLabelsSI, kLabelsGeneric };

// A unit system that is neither US customary nor SI falls through to the generic force and length
// labels, so the result can index the label arrays without a check.
LabelUnits Label_Units(int iunits) {
  if (iunits == i_Units_USCS) return kLabelsUS;
  if (iunits == i_Units_SI) return kLabelsSI;
  return kLabelsGeneric;
}

struct TypeLabels {
  const char* load1[3];  // by LabelUnits
  const char* load2[3];
};

// The row is the load type less one. Each label is padded to ten characters, the width of the
// second label column; the first label column cuts its text to 5, so the meaningful part of a
// load1 label has to fit in the first five characters.
constexpr TypeLabels kTypeLabels[5] = {
    {{"V, lb     ", "V, kN     ", "V, F      "}, {" M, in-lb ", "  M, kN-m ", "  M, F-L  "}},
    {{"V, lb     ", "V, kN     ", "V, F      "}, {"  S, rad  ", "  S, rad  ", "  S, rad  "}},
    {{"V, lb     ", "V, kN     ", "V, F      "}, {"R, in-lb/r", " R, kN-m/r", " R, F-L/r "}},
    {{"y, in     ", "y, m      ", "y, L      "}, {" M, in-lb ", "  M, kN-m ", "  M, F-L  "}},
    {{"y, in     ", "y, m      ", "y, L      "}, {"  S, rad  ", "  S, rad  ", "  S, rad  "}},
};

// The choice of columns is kept in ReportLayout, where the heading, the dashes and the rows read
// it back. It has to run before Summary_Layout or a row is used; Write_Conventional_Header sees to
// that. The LRFD table does not use this layout.
void Set_Summary_Layout() {
  auto& l = ReportLayout;
  // Clearing first marks the slots that are not assigned below as empty. Without it a narrow
  // layout set after a wide one would keep the old columns in slots 7 to 10.
  l.i_Sum_Column_Kind.Fill(kSumColumnEmpty);
  if (OptionFlags.b_PrintNarrowReport) {
    const int kinds[6] = {kCaseNo,       kLoadTypeNo, kHeadDeflection,
                          kHeadRotation, kMaxShear,   kMaxMoment};
    for (int i = 0; i < 6; ++i) l.i_Sum_Column_Kind(i + 1) = kinds[i];
    l.i_Sum_Column_Width = 12;
    l.i_Sum_Column_Gap = 3;
  } else {
    // Slot order is print order, and it differs from the enum: rotation comes before shear, and
    // shear before moment.
    const int kinds[10] = {kCaseNo, kLoadType1,      kLoad1,        kLoadType2, kLoad2,
                           kAxial,  kHeadDeflection, kHeadRotation, kMaxShear,  kMaxMoment};
    for (int i = 0; i < 10; ++i) l.i_Sum_Column_Kind(i + 1) = kinds[i];
    l.i_Sum_Column_Width = 10;
    l.i_Sum_Column_Gap = 1;
  }
}

CellLayout Summary_Layout() {
  return CellLayout{ReportLayout.i_Sum_Column_Width, ReportLayout.i_Sum_Column_Gap,
                    GapPlace::Before};
}

const char* const kDefinitionsUS[5] = {
    "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
    "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
    "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
    "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
    "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians"};
const char* const kDefinitionsSI[5] = {
    "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ",
    "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians",
    "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.",
    "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m",
    "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians"};
const char* const kDefinitionsGeneric[5] = {
    "Load Type 1: Load 1 = Shear, V, F, and Load 2 = Moment, M, F-L",
    "Load Type 2: Load 1 = Shear, V, F, and Load 2 = Slope, S, radians",
    "Load Type 3: Load 1 = Shear, V, F, and Load 2 = Rot. Stiffness, R, F-L/rad.",
    "Load Type 4: Load 1 = Top Deflection, y, L, and Load 2 = Moment, M, F-L",
    "Load Type 5: Load 1 = Top Deflection, y, L, and Load 2 = Slope, S, radians"};

// Prints the load type definitions, then sets the layout and writes the headings with it. The rows
// of the table depend on that layout, so this must come before the first call of
// Write_Conventional_Row.
void Write_Conventional_Header() {
  const int iunits = RunOptions.IUNITS;
  Report().Line("Definitions of Pile-head Loading Conditions:");
  Report().Empty();
  const LabelUnits u = Label_Units(iunits);
  // The three arrays must keep the same length, because the conditional expression has to yield
  // one array type for the loop to run over.
  for (const char* l : u == kLabelsUS   ? kDefinitionsUS
                       : u == kLabelsSI ? kDefinitionsSI
                                        : kDefinitionsGeneric) {
    Report().Line(l);
  }
  Report().Empty(2);
  Set_Summary_Layout();
  const int unit_row = Unit_Row_of(iunits);
  for (int r = 0; r < 4; ++r) {
    if (r >= 2 && r != unit_row) continue;
    CellRow row(Summary_Layout());
    for (int slot = 1; slot <= kSumColumnSlots; ++slot) {
      const int kind = ReportLayout.i_Sum_Column_Kind(slot);
      // The check skips empty slots and keeps the index inside the eleven heading rows.
      if (kind >= 1 && kind <= 11) row.Header(kSumColumns[kind - 1], r);
    }
    row.End();
  }
  CellRow row(Summary_Layout());
  for (int slot = 1; slot <= kSumColumnSlots; ++slot) {
    const int kind = ReportLayout.i_Sum_Column_Kind(slot);
    if (kind >= 1 && kind <= 11) row.Dashes(kSumColumns[kind - 1]);
  }
  row.End();
}

// The heading is fixed text, so its columns must match the cell widths and the cell order of
// Write_LRFD_Row. For units other than US customary and SI no heading is written, while the rows
// still are.
void Write_LRFD_Header() {
  const int iunits = RunOptions.IUNITS;
  if (iunits != i_Units_USCS && iunits != i_Units_SI) return;
  const bool us = iunits == i_Units_USCS;
  // The narrow form has no columns for head shear, head moment and axial load, just as
  // Write_LRFD_Row leaves out the factored cells in that case.
  if (OptionFlags.b_PrintNarrowReport) {
    Lines_To_Report({"                         Maximum        Maximum                 ",
                     "Load     Pile-head       Moment          Shear        Pile-Head ",
                     "Case    Deflection       in Pile        in Pile       Rotation  ",
                     us ? " No.      inches         in-lbs           lbs          radians  "
                        : " No.      meters          kN-m            kN           radians  ",
                     "----   ------------   ------------   ------------   ------------"});
    return;
  }
  Report().Line(
      "                                                                          Maximum        "
      "Maximum                    ");
  if (us) {
    Lines_To_Report(
        {"Load     Pile-head       Pile-head        Axial        Pile-head          Moment         "
         " "
         "Shear          Pile-Head  ",
         "Case       Shear           Moment        Loading       Deflection         in Pile        "
         "in Pile         Rotation   ",
         " No.        lbs            in-lbs          lbs           inches            in-lbs        "
         "  "
         "lbs            radians   "});
  } else {
    Lines_To_Report(
        {"Load     Pile-head       Pile-head        Axial         Pile-head         Moment         "
         " "
         "Shear          Pile-Head  ",
         "Case       Shear           Moment        Loading        Deflection        in Pile        "
         "in Pile         Rotation   ",
         " No.        kN              kN-m           kN             meters           kN-m          "
         "  "
         "kN             radians   "});
  }
  Report().Line(
      "----  --------------  --------------  --------------  --------------  --------------  "
      "--------------  --------------");
}

// The label of the row's load type in the width of its column (blank outside 1-5).
std::string Type_Label(int type, bool load1, LabelUnits u, int width) {
  // Starting from ten blanks gives an unknown type a blank cell, so the columns after it stay in
  // place. For type 4 in SI units, the first label at width 5 becomes "y, m" and one blank.
  std::string label(10, ' ');
  if (type >= 1 && type <= 5) {
    const TypeLabels& t = kTypeLabels[type - 1];
    label = load1 ? t.load1[u] : t.load2[u];
  }
  return label.substr(0, static_cast<std::size_t>(width));
}

// Writes one cell per filled slot, in slot order, so the row follows the same column choice as the
// heading. The slots come from ReportLayout and must have been set by then.
void Write_Conventional_Row(int c) {
  const auto& lc = LoadCases;
  const auto& h = CaseHeadResults;
  const LabelUnits u = Label_Units(RunOptions.IUNITS);
  // The type comes from the shared analysis state and not from the load case, so the caller has to
  // set i_BC_Type for case c before calling.
  const int type = PileAnalysisState.i_BC_Type;
  CellRow row(Summary_Layout());
  for (int slot = 1; slot <= kSumColumnSlots; ++slot) {
    switch (ReportLayout.i_Sum_Column_Kind(slot)) {
      case kCaseNo:
        // Three digits and a blank make up the 4 characters of the column heading.
        row.Text(Format_Int(c, 3) + " ");
        break;
      case kLoadType1:
        row.Text(Type_Label(type, true, u, 5));
        break;
      case kLoad1:
        row.Value(lc.rd_Load_Condition1(c));
        break;
      case kLoadType2:
        row.Text(Type_Label(type, false, u, 10));
        break;
      case kLoad2:
        row.Value(lc.rd_Load_Condition2(c));
        break;
      case kAxial:
        row.Value(lc.rd_Load_Axial_Thrust(c));
        break;
      case kHeadDeflection:
        row.Value(h.TopY_Case(c));
        break;
      case kMaxMoment:
        row.Value(h.Mmax_Case(c));
        break;
      case kMaxShear:
        row.Value(h.Vmax_Case(c));
        break;
      case kHeadRotation:
        row.Value(h.TopRotation_Case(c));
        break;
      case kLoadTypeNo:
        row.Text(Format_Int(type, 3) + " ");
        break;
      default:
        break;
    }
  }
  row.End();
}

void Write_LRFD_Row(int c) {
  const auto& h = CaseHeadResults;
  const bool narrow = OptionFlags.b_PrintNarrowReport;
  // The widths reproduce the dashes of Write_LRFD_Header. A narrow cell takes 2 + 13 = 15
  // characters, matching 3 blanks and 12 dashes; a wide one takes 2 + 14 = 16, matching 2 blanks
  // and 14 dashes.
  CellRow row(CellLayout{narrow ? 13 : 14, 2, GapPlace::Before});
  row.Text(Format_Int(c, 3) + " ");
  // The factored cells belong between the case number and the deflection, where the wide heading
  // has head shear, head moment and axial load.
  if (!narrow) Write_LRFD_Factored_Cells(row, c);
  row.Value(h.TopY_Case(c));
  row.Value(h.Mmax_Case(c));
  row.Value(h.Vmax_Case(c));
  row.Value(h.TopRotation_Case(c));
  row.End();
}

// Compares magnitudes but stores the signed value, so the report shows the direction of the
// extreme. Values 0.5, -0.8 and 0.7 leave -0.8. Of two equal magnitudes the first stays, and a NaN
// does not replace the value because the comparison is false.
void Raise(double& largest, double v) {
  if (std::fabs(v) > std::fabs(largest)) largest = v;
}

}  // namespace

// Heading first, then one row per solved case while the extremes build up, then the plot records
// and the two maximum lines. In an LRFD run the performance tables follow at the end.
void Summarize_Pile_Head_Responses() {
  auto& st = HeadSummaryState;
  const bool lrfd = OptionFlags.b_UseLRFD;
  const int iunits = RunOptions.IUNITS;
  const auto& h = CaseHeadResults;
  // Both extremes live in shared state, so they are reset to keep values of an earlier call out.
  // If no case was solved they stay 0 and are reported as 0.
  st.rd_Max_Head_Deflection = 0;
  st.rd_Max_Head_Rotation = 0;
  Print_Section_Heading(lrfd ? "Summary of Pile Responses for LRFD Analyses"
                             : "Summary of Pile-head Responses for Conventional Analyses");
  if (lrfd) {
    Write_LRFD_Header();
  } else {
    Write_Conventional_Header();
  }
  // The limit keeps the case index within the number of load cases that can be entered, even if
  // the stored count is larger.
  const int cases = std::min(LoadCases.i_Number_of_Load_Cases, kMaxLoadCaseInput);
  for (int c = 1; c <= cases; ++c) {
    if (!h.b_Case_Solved(c)) continue;
    // The conventional row takes its load type from this field, so it is set before the row is
    // written. LRFD cases count as type 1, shear and moment. The field is not restored, so after
    // the loop it holds the type of the last solved case.
    PileAnalysisState.i_BC_Type = lrfd ? 1 : LoadCases.i_Load_Type(c);
    if (lrfd) {
      Write_LRFD_Row(c);
    } else {
      Write_Conventional_Row(c);
    }
    Raise(st.rd_Max_Head_Deflection, h.TopY_Case(c));
    Raise(st.rd_Max_Head_Rotation, h.TopRotation_Case(c));
  }
  const char* line_13 =
      iunits == i_Units_USCS
          ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
          : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)";
  for (int c = 1; c <= cases; ++c) {
    if (!h.b_Case_Solved(c)) continue;
    PlotRecord()
        .R(h.TopV_Case(c))
        .R(h.TopY_Case(c))
        .R(h.Mmax_Case(c))
        .R(h.Vmax_Case(c))
        .R(h.TopRotation_Case(c))
        .Label(line_13);
  }
  const LabelUnits u = Label_Units(iunits);
  Report().Empty(2);
  Report().Line("Maximum pile-head deflection = " + Fixed15_Point(st.rd_Max_Head_Deflection, 10) +
                (u == kLabelsUS ? " inches" : (u == kLabelsSI ? " meters" : " L")));
  // The degrees are derived from the signed rotation and keep its sign: 0.01 rad gives 180 * 0.01
  // / 3.141592654, about 0.573 deg.
  Report().Line("Maximum pile-head rotation   = " + Fixed15_Point(st.rd_Max_Head_Rotation, 10) +
                " radians = " + Fixed15_Point(180.0 * st.rd_Max_Head_Rotation / kPiTenDecimals, 6) +
                " deg. ");
  if (lrfd) {
    Print_Section_Heading("LRFD Performance by Load Case Combination");
    Report_LRFD_Performance_Tables();
  }
}

}  // namespace tavro
