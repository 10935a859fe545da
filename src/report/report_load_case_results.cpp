// Results of one load case: pile-head conditions, the table of values at the
// nodes, the output verification, footnotes and the output summary, the plot
// records of the case, and the results kept for the later reports.
#include <algorithm>
#include <cmath>
#include <string>

#include "control/run_data/run_data.h"
#include "control/run_data/errors.h"
#include "report/cell_table.h"
#include "report/echo.h"
#include "report/lrfd_report.h"
#include "report/report.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

constexpr double kPlotZero = 1e-20;  // node values below this magnitude are written as 0
// A prescribed head rotation smaller than this in magnitude is reported as a fixed head.
constexpr double kFixedHeadSlope = 1e-10;
// Imbalances within which the solution is accepted: 1 in-lb and 1 lb, or the
// same in kN-m and kN.
constexpr double kMomentImbalanceUS = 1.0, kForceImbalanceUS = 1.0;
// One in-lb is about 0.11298 N-m and one lb about 4.448222 N, which gives these values after
// division by 1000.
constexpr double kMomentImbalanceSI = 1.1298e-4, kForceImbalanceSI = 4.448222e-3;

// The numbers start at 1 and select the entry kind - 1 of kCaseColumns, so both lists must keep
// the same order. Set_Case_Layout also counts from kDepth to kDistLoad, so the values between them
// must stay consecutive.
enum CaseColumn {
  kDepth = 1,
  kDeflection,
  kMoment,
  kShear,
  kSlope,
  kStress,
  kStiffness,
  kSoilReaction,
  kSoilSpring,
  kDistLoad,
  kSideRes,
};

// Each entry holds two title rows, then the US unit and the SI unit. Write_Table_Header picks
// these texts by row index 0 to 3.
const ColumnKind kCaseColumns[11] = {
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  lb-in^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*H   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
    {"  Eq. DLL ", " Side Res.", "  lb/inch ", "   kN/m   "},
};

// Removes numerical noise: 3e-21 becomes 0, and a negative zero loses its sign. A NaN fails the
// comparison and passes through unchanged.
double Plot_Value(double v) {
  return std::fabs(v) < kPlotZero ? 0.0 : v;
}

bool US() {
  return RunOptions.IUNITS == i_Units_USCS;
}
bool SI() {
  return RunOptions.IUNITS == i_Units_SI;
}

// Chooses which column goes into which slot, for the header and the node rows alike. It must run
// before Case_Layout is used, because that function reads the width and gap set here.
void Set_Case_Layout() {
  auto& l = ReportLayout;
  // Emptied first, since the narrow layout fills just six slots and would otherwise keep columns
  // left from a wide one.
  l.i_Case_Column_Kind.Fill(kCaseColumnEmpty);
  if (OptionFlags.b_PrintNarrowReport) {
    const int kinds[6] = {kDepth, kDeflection, kMoment, kShear, kSoilReaction, kStiffness};
    for (int i = 0; i < 6; ++i) l.i_Case_Column_Kind(i + 1) = kinds[i];
    // Six cells of 11 with gaps of 2 take 78 characters, which stays within the 80 of the heading
    // rule.
    l.i_Case_Column_Width = 11;
    l.i_Case_Column_Gap = 2;
  } else {
    for (int k = kDepth; k <= kDistLoad; ++k) l.i_Case_Column_Kind(k) = k;
    // Slot 11 follows the ten standard columns, so the side-resistance column comes last when that
    // option is on.
    if (OptionFlags.b_UseSideResistanceMoment) l.i_Case_Column_Kind(11) = kSideRes;
    l.i_Case_Column_Width = 10;
    l.i_Case_Column_Gap = 1;
  }
}

// Built anew from ReportLayout at each call, so that titles, dashes and values share one width and
// gap.
CellLayout Case_Layout() {
  return CellLayout{ReportLayout.i_Case_Column_Width, ReportLayout.i_Case_Column_Gap,
                    GapPlace::After};
}

void Write_Case_Heading(int c) {
  const std::string rule(80, '-');
  Report().Empty(2);
  Report().Line(rule);
  Report().Line(std::string(17, ' ') + "Computed Values of Pile Loading and Deflection");
  if (OptionFlags.b_UseLRFD) {
    Report().Line(std::string(17, ' ') + "for Lateral Loading for LRFD Load Case Number " +
                  Int_Min(c));
  } else {
    Report().Line(std::string(19, ' ') + "for Lateral Loading for Load Case Number " + Int_Min(c));
  }
  Report().Line(rule);
  Report().Empty();
  // The range test protects the index into the combination names, whose limit is a different
  // constant from the one that the caller checks.
  if (OptionFlags.b_UseLRFD && c >= 1 && c <= kMaxLRFDCombinations) {
    Report().Empty();
    Report().Line("Load Case No. " + Int_Min(c) + ":  " +
                  std::string(LRFDLoadInput.LRFD_Combination_Name(c).Full()));
    Report().Empty(2);
  }
}

void Head_Line(const char* label, const std::string& value, const char* unit) {
  Report().Line(Tab(label, 56) + "= " + value + unit);
}

// The meaning of the two load conditions depends on the type: v1 is a shear for types 1 to 3 and a
// displacement for 4 and 5, while v2 is a moment for 1 and 4, a rotation for 2 and 5, and a
// rotational stiffness for 3. LRFD cases leave before this and use their own printout.
void Write_Pile_Head_Conditions(int c) {
  if (OptionFlags.b_UseLRFD) {
    Print_LRFD_Head_Loading(c);
    return;
  }
  const auto& lc = LoadCases;
  const int type = lc.i_Load_Type(c);
  const double v1 = lc.rd_Load_Condition1(c), v2 = lc.rd_Load_Condition2(c);
  const double p = lc.rd_Load_Axial_Thrust(c);
  // An unknown type prints nothing at all, not even the closing blank line. This also means that
  // the default branch of the switch is not reached.
  if (type < 1 || type > 5) return;
  const bool us = US();
  // Unit texts by system: US customary, SI, or the generic F and L.
  auto unit = [](const char* us_text, const char* si_text, const char* generic) {
    return US() ? us_text : (SI() ? si_text : generic);
  };
  const char* force = unit(" lbs", " kN", " F");
  const char* moment = unit(" in-lbs", " kN-m", " F-L");
  const char* length = unit(" inches", " meters", " L");
  switch (type) {
    case 1:
      Report().Line("Pile-head conditions are Shear and Moment (Loading Type 1)");
      Report().Empty();
      // Three decimals outside US units keep a similar resolution: 0.001 kN is about 0.22 lb,
      // whereas a single decimal would round to steps of roughly 22 lb.
      Head_Line("Shear force at pile head", Fixed(v1, 12, us ? 1 : 3), force);
      Head_Line("Applied moment at pile head", Fixed(v2, 12, us ? 1 : 3), moment);
      Head_Line("Axial thrust load on pile head", Fixed(p, 12, us ? 1 : 3), force);
      break;
    case 2:
      Report().Line("Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
      Report().Empty();
      Head_Line("Shear force at pile head", Fixed(v1, 12, 1), force);
      // Rotations are written in scientific form because a small one, such as 0.00002, would show
      // as 0.000 in a fixed format with three decimals.
      Head_Line("Rotation of pile head", Sci(v2, 12, 3), " radians");
      Head_Line("Axial load at pile head", Fixed(p, 12, 1), force);
      break;
    case 3:
      Report().Line("Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
      Head_Line("Shear force at pile head", Fixed(v1, 12, us ? 1 : 3), unit(" lb", " kN", " F"));
      Head_Line("Rotational stiffness", Fixed(v2, 12, us ? 1 : 3),
                unit(" in-lb/rad", " kN-m/rad", " F-L/rad"));
      Head_Line("Axial load at pile head", Fixed(p, 12, us ? 1 : 3), force);
      break;
    case 4:
      Report().Line("Pile-head conditions are Displacement and Moment (Loading Type 4)");
      Head_Line("Displacement of pile head", Fixed(v1, 12, 6), length);
      Head_Line("Moment at pile head", Fixed(v2, 12, us ? 1 : 3), moment);
      Head_Line("Axial load at pile head", Fixed(p, 12, us ? 1 : 3), force);
      break;
    case 5:
      Report().Line(
          "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
      Head_Line("Displacement of pile head", Fixed(v1, 12, 6), length);
      Head_Line("Rotation of pile head", Sci(v2, 12, 3), " radians");
      Head_Line("Axial load on pile head", Fixed(p, 12, us ? 1 : 3), force);
      break;
    default:
      break;
  }
  if (type == 2) {
    // The sign is ignored: -5e-11 counts as zero slope, and 0.002 as a rotated head.
    Report().Line(
        std::fabs(v2) < kFixedHeadSlope
            ? "(Zero slope for this load indicates fixed-head conditions)"
            : "(Non-zero slope for this load does indicates rotated pile-head condition)");
    Report().Empty();
  }
  Report().Empty();
}

// Goes through the same slots as the node rows do, so each title stands above its values.
// Set_Case_Layout must have run.
void Write_Table_Header() {
  const int unit_row = Unit_Row_of(RunOptions.IUNITS);
  for (int r = 0; r < 4; ++r) {
    // Rows 0 and 1 are titles and always appear. Of the two unit rows, just the one matching the
    // unit system is kept.
    if (r >= 2 && r != unit_row) continue;
    CellRow row(Case_Layout());
    for (int slot = 1; slot <= kCaseColumnSlots; ++slot) {
      const int kind = ReportLayout.i_Case_Column_Kind(slot);
      // Skips unused slots and also keeps kind - 1 inside the column table.
      if (kind < 1 || kind > 11) continue;
      row.Header(kCaseColumns[kind - 1], r);
    }
    row.End();
  }
  CellRow row(Case_Layout());
  for (int slot = 1; slot <= kCaseColumnSlots; ++slot) {
    const int kind = ReportLayout.i_Case_Column_Kind(slot);
    if (kind >= 1 && kind <= 11) row.Dashes(kCaseColumns[kind - 1]);
  }
  row.End();
}

// ---- Output verification ------------------------------------------------------

// The largest imbalances of the results step, within the limits or as warning 5501.
void Write_Verification() {
  // Gathers the two imbalances with the nodes where they occur. The node numbers are used only in
  // the run message, not in the report.
  struct {
    double moment, force;
    int moment_node, force_node;
  } const worst{PileAnalysisState.rd_Max_Moment_Imbalance, PileAnalysisState.rd_Max_Force_Imbalance,
                CaseNodeResults.i_Node_Moment_Imbalance, CaseNodeResults.i_Node_Force_Imbalance};
  const bool si = SI();
  // Both imbalances must be within their limits, and a value exactly at a limit still passes.
  // Either sign counts through the absolute value. A NaN fails the comparison, so it ends in the
  // warning. Generic units are judged by the US limits.
  const bool within = std::fabs(worst.moment) <= (si ? kMomentImbalanceSI : kMomentImbalanceUS) &&
                      std::fabs(worst.force) <= (si ? kForceImbalanceSI : kForceImbalanceUS);
  if (within) {
    // Only the good news is held back in summary-only and stiffness-matrix runs. The warning below
    // is written in those runs too.
    if (!OptionFlags.b_PrintSummaryOnly && !OptionFlags.b_ComputeKmatrix) {
      Report().Empty();
      Report().Line(
          "Output Verification: Computed forces and moments are within specified convergence "
          "limits.");
      Report().Empty();
    }
    return;
  }
  const std::string len = U(UnitLabels.c_Unit_Length), force = U(UnitLabels.c_Unit_Force);
  const std::string moment_unit = len + "-" + force;
  Lines_To_Report(
      {"", "",
       si ? "**** Warning - Possible Solution Error 5501 ****"
          : "**** Warning - POSSIBLE Solution ERROR 5501 ****",
       "", "Problem: The force and moment imbalances may be too large for a good solution.", "",
       "The cause of the imbalance may be due to extreme changes in magnitude",
       si ? "of nonlinear bending stiffness within the top three nodal points of the pile"
          : "of nonlinear bending stiffness within three nodal points of the top of the pile",
       "which may affect the finite difference computation of shear force.", "",
       "Solution: Please examine curves and printed output for deflection, moment, ",
       "shear force, and number of iterations to determine if computed values are ",
       "reasonable. If the shear force shows large changes, increase the number of ",
       "pile increments and repeat the analysis.", ""});
  Report().Put("Maximum internal moment imbalance for pile        = ");
  Write_Real_Field(worst.moment, 12);
  Report().Line(" " + moment_unit);
  Report().Put("Maximum internal lateral force imbalance for pile = ");
  Write_Real_Field(worst.force, 12);
  Report().Line(" " + force);
  // The run message repeats the warning for the user at the run itself and adds the node of each
  // imbalance, which helps to find the place in the pile.
  Lines_To_RunMsg(
      {"",
       si ? "**** Warning - Possible Solution Error 550 ****"
          : "**** Warning - POSSIBLE Solution ERROR 550 ****",
       "", "Force and moment imbalances may be too large for a good solution.", "",
       "The cause of the imbalance may be due to extreme changes in magnitude",
       si ? "of nonlinear bending stiffness within the top three nodal points of the pile"
          : "of nonlinear bending stiffness within three nodal points of the top of the pile",
       "which may affect the finite difference computation of shear force.", "",
       "Please examine curves and printed output for deflection, moment, shear force,",
       "and number of iterations to determine if computed values are reasonable.",
       "If the shear force shows large changes, increase the number of nodal points",
       "(pile increments) and repeat the analysis.", "",
       "Maximum internal moment imbalance for pile solution         = " + Sci(worst.moment, 12, 5) +
           " " + moment_unit + " at node " + Int_Min(worst.moment_node),
       "Maximum internal lateral force imbalance for pile  solution = " + Sci(worst.force, 12, 5) +
           " " + force + " at node " + Int_Min(worst.force_node)});
}

// ---- Footnotes and the output summary ----------------------------------------------

void Write_Footnotes(int k) {
  // The stress note explains the asterisk in the units of the stress column, and the narrow layout
  // does not have that column.
  if (!OptionFlags.b_PrintSummaryOnly && !OptionFlags.b_PrintNarrowReport) {
    bool all_elastic = true;
    // Limited to kMaxSections so that the loop does not index past the sections that can be
    // stored.
    const int sections = std::min(PileSections.i_Number_of_Sections, kMaxSections);
    for (int s = 1; s <= sections; ++s) {
      // One section that is not elastic is enough to switch to the longer note, because the table
      // then holds stresses that do not describe the real materials.
      all_elastic = all_elastic && PileSection(s).SectionType == i_SectType_Elastic;
    }
    Report().Empty();
    if (all_elastic) {
      Report().Line("* The above values of total stress are combined axial and bending stresses.");
    } else {
      Lines_To_Report(
          {"* This analysis computed pile response using nonlinear moment-curvature rela-",
           "  tionships. Values of total stress due to combined axial and bending stresses",
           "  are computed only for elastic sections only and do not equal the actual",
           "  stresses in concrete and steel. Stresses in concrete and steel may be inter-",
           "  polated from the output for nonlinear bending properties relative to the",
           "  magnitude of bending moment developed in the pile."});
    }
    Report().Empty();
  }
  // With k above 1 a printed soil spring stands for k increments and not for one, so the reader is
  // told which length was used.
  if (k > 1) {
    Report().Line("* Soil Spring is estimated using space increment for printing, H.");
    Report().Empty();
  }
}

// Counts the neighbouring node pairs whose deflections have opposite signs. Values 0.5, 0.1, -0.2,
// -0.1 give 1, from the second to the third. The comparisons are strict, so a pair that contains
// an exact zero adds nothing.
int Zero_Deflection_Points(int last) {
  int count = 0;
  for (int n = 1; n <= last; ++n) {
    const double a = NodeArrays.Y_at_Node(n), b = NodeArrays.Y_at_Node(n + 1);
    if ((a > 0 && b < 0) || (a < 0 && b > 0)) ++count;
  }
  return count;
}

void Summary_Line(const char* label, double v, const char* unit) {
  Report().Put(label);
  Write_Real_Field(v, 14);
  Report().Line(unit);
}

void Write_Output_Summary(int c, int iterations, int last) {
  const auto& r = NodeResults;
  const bool us = US(), si = SI();
  // Depths are held in inches in US units but reported in feet, so 240 inches print as 20. Other
  // unit systems print the stored depth, and the remaining values of the summary are not
  // converted.
  const double depth_factor = us ? 1.0 / kInchesPerFoot : 1.0;
  const char* depth_unit =
      us ? " feet below pile head" : (si ? " meters below pile head" : " L below pile head");
  Report().Empty();
  Report().Line("Output Summary for Load Case No. " + Int_Min(c) + ":");
  Report().Empty();
  Summary_Line("Pile-head deflection             = ", NodeArrays.Y_at_Node(1),
               us ? " inches" : (si ? " meters" : " L"));
  Summary_Line("Computed slope at pile head      = ", r.rd_Head_Slope, " radians");
  Summary_Line("Maximum bending moment           = ", r.rd_Max_Moment,
               us ? " inch-lbs" : (si ? " kN-m" : " F-L"));
  Summary_Line("Maximum shear force              = ", r.rd_Max_Shear,
               us ? " lbs" : (si ? " kN" : " F"));
  Summary_Line("Depth of maximum bending moment  = ", r.rd_X_Max_Moment * depth_factor,
               depth_unit);
  Summary_Line("Depth of maximum shear force     = ", r.rd_X_Max_Shear * depth_factor,
               depth_unit);
  int w = 14;
  Report().Put("Number of iterations             = ");
  Write_Int_NoAdvance(iterations, w);
  End_Report_Line();
  // Set again so that the second count gets a field of 14 whatever the first call left in the
  // variable.
  w = 14;
  Report().Put("Number of zero deflection points = ");
  Write_Int_NoAdvance(Zero_Deflection_Points(last), w);
  End_Report_Line();
  Report().Empty();
}

}  // namespace

// Writes the report and the plot records of the case side by side. Report tables depend on the
// print options, but the plot records do not, so a summary-only run still yields complete plots. A
// case without convergence ends after its completion record, and the node results are not read for
// it.
void Report_Load_Case_Results(int& load_case, int& iterations, bool& converged, bool& analysed) {
  const int c = load_case;
  const auto& ps = PileAnalysisState;
  const auto& na = NodeArrays;
  const auto& at = CaseNodeResults;
  const bool full_report = !OptionFlags.b_PrintSummaryOnly;
  const int last = ps.i_Number_of_Nodes;
  // Tested before anything is written, because c indexes the load case arrays further down.
  if (c < 1 || c > kMaxLoadCaseInput) {
    Input_Error_Bad_Value("LOADING", "load case number", std::to_string(c));
    return;
  }

  if (converged && full_report) Write_Case_Heading(c);
  // The plot data need this line once, ahead of the cases, so it goes out with case 1. It stands
  // before the convergence test and is therefore written even when case 1 has no solution.
  if (c == 1) {
    PlotRecord()
        .I5(LoadCases.i_Number_of_Load_Cases)
        .I5(last)
        .I5(RunOptions.IUNITS)
        .Label("Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
  }
  const char* line_9a =
      "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed, 2 = not analyzed";
  if (!converged) {
    // The code separates a case that was tried and failed (0) from one that was not analysed (2).
    // Converged cases get 1 below.
    PlotRecord().I5(c).I5(analysed ? 0 : 2).Label(line_9a);
    return;
  }
  PlotRecord().I5(c).I5(1).Label(line_9a);
  if (full_report) Write_Pile_Head_Conditions(c);

  // Needed before the header and before the node rows, which both take their columns from it.
  Set_Case_Layout();
  if (full_report) Write_Table_Header();

  // A print increment below 1 (never set in a fresh process) prints every node.
  const int k = std::max(ps.i_Print_Increment, 1);
  // The pile length that one printed node stands for: a k of 2 with increments of 6 inches gives
  // 12 inches.
  const double spring_length = k * ps.IncrementLength;
  const bool us = US();
  const char* line_10_units =
      us ? ") : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
         : ") : nodal depth(m), y(m), slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";
  int print_node = 1;
  for (int n = 1; n <= last; ++n) {
    const double m = at.Moment_at_Node(n), v = at.Shear_at_Node(n), s = at.Slope_at_Node(n);
    const double p = at.SoilReaction_at_Node(n);
    const double x = na.X_at_Node(n), y = na.Y_at_Node(n);
    // Written for every node, whatever the print increment, so the plotted curves keep the full
    // resolution of the solution.
    PlotRecord()
        .R(x)
        .R(Plot_Value(y))
        .R(Plot_Value(s))
        .R(Plot_Value(m))
        .R(Plot_Value(v))
        .R(Plot_Value(p))
        .R(na.EI_at_Node(n))
        .I3(PlasticHinges.b_Yielded_at_Node(n) ? 1 : 0)
        .Label("Line 10(" + Format_Int(n, 3) + line_10_units);

    if (n == print_node) {
      // Node 1 is always printed, then every k-th one. With 101 nodes and k = 2, node 101 is
      // printed and the next becomes 102, which ends the series. With 100 nodes the last printed
      // node is 99. The minimum keeps a huge k from overflowing the sum.
      print_node = n + std::min(k, last + 1 - n);  // past the last node without overflow
      if (full_report) {
        CellRow row(Case_Layout());
        for (int slot = 1; slot <= kCaseColumnSlots; ++slot) {
          const int kind = ReportLayout.i_Case_Column_Kind(slot);
          // A new column kind needs a case here as well as an entry in kCaseColumns, otherwise its
          // title would stand above no value.
          switch (kind) {
            case kDepth:
              row.Value(us ? x / kInchesPerFoot : x);
              break;
            case kDeflection:
              row.Value(Plot_Value(y));
              break;
            case kMoment:
              row.Value(Plot_Value(m));
              break;
            case kShear:
              row.Value(Plot_Value(v));
              break;
            case kSlope:
              row.Value(s);
              break;
            case kStress:
              row.Value(at.Stress_at_Node(n));
              break;
            case kStiffness:
              row.Value(na.EI_at_Node(n));
              break;
            case kSoilReaction:
              row.Value(Plot_Value(p));
              break;
            case kSoilSpring: {
              const double spring = na.Es_at_Node(n) * spring_length;
              // The end nodes have pile on one side only and so get half the length. With Es = 100
              // and a length of 12, inner nodes show 1200 and the ends 600.
              row.Value(n == 1 || n == last ? spring / 2 : spring);
              break;
            }
            case kDistLoad:
              row.Value(na.DistLoad_at_Node(n), false);
              break;
            case kSideRes:
              // The side-resistance term of the node load alone.
              row.Gap();
              row.Value(na.SideRes1S_at_Node(n), false);
              break;
            default:
              break;
          }
        }
        row.End();
      }
    }
  }
  // Piles with fewer than three nodes get no verdict on the imbalances.
  if (last >= 3) Write_Verification();
  // Receives the increment after its lower limit of 1 was applied, so the spring note agrees with
  // the lengths used in the table.
  Write_Footnotes(k);

  if (full_report) Write_Output_Summary(c, iterations, last);
}

}  // namespace tavro
