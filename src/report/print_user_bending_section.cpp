// Description of a pile section with user-defined nonlinear bending: lists
// its curves, completes the column the input did not give, and decides
// whether every curve is bilinear (elasto-plastic).
#include <string>

#include "control/run_data/errors.h"
#include "report/echo.h"
#include "report/pile_section_lines.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

// Three points describe a bilinear curve here: the origin, the yield point and the end of the flat
// part. Is_Bilinear addresses them as 1, 2 and 3, so a change of this number needs new tests there
// too.
constexpr int kBilinearPoints = 3;

// Takes the three columns from the section itself, so the column that the input did not give must
// already be stored for point j. Both tables use this row, and their headings rely on its widths.
void Table_Row(const PileSection_t& s, int j, int t) {
  Write_Blanks(3);
  int w = 4;
  Write_Int_NoAdvance(j, w);
  Write_Blanks(7);
  Write_Real_Field(s.InputMoment(j, t), 20);
  Write_Blanks(5);
  Write_Real_Field(s.InputEI(j, t), 20);
  Write_Blanks(5);
  Write_Real_Field(s.InputCurvature(j, t), 20);
  End_Report_Line();
}

// True only if each curve runs (0, 0), (M, c1), (M, c2) with c1 nonzero and below c2. Moments 0,
// 500, 500 at curvatures 0, 0.001, 0.01 pass, while a third moment of 501 fails because the
// comparison is exact. Input given as EI is refused even though its curvatures have been computed
// by then.
bool Is_Bilinear(const PileSection_t& s, int thrusts) {
  if (thrusts < 1 || !s.b_InputCurvature || s.b_InputEI) return false;
  for (int t = 1; t <= thrusts; ++t) {
    if (s.NumInputPoints(t) != kBilinearPoints) return false;
    if (s.InputMoment(1, t) != 0 || s.InputCurvature(1, t) != 0) return false;
    if (s.InputMoment(2, t) != s.InputMoment(3, t)) return false;
    // A zero curvature at the second point would leave the first branch without a finite
    // stiffness. The negated comparison also turns away a NaN.
    if (s.InputCurvature(2, t) == 0 || !(s.InputCurvature(2, t) < s.InputCurvature(3, t))) {
      return false;
    }
  }
  return true;
}

}  // namespace

void Print_User_Bending_Section() {
  PileSection_t& s = Current_Pile_Section();
  const int section = RunState.i_Current_Section;
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  const bool si = RunOptions.IUNITS == i_Units_SI;
  // Cleared first so that the early returns below leave false and not the answer of an earlier
  // call.
  s.b_BilinearMCurves = false;

  Report().Line("   Section " + Int_Min(section) +
                " is a pile with user-defined nonlinear bending properties");
  Length_Line(s);
  Value_Line("   Section diameter", s.SectionDiameter, U(UnitLabels.c_Unit_Length));
  Shear_Line(s);
  Value_Int("   Number of axial thrust force values", s.NumInputThrusts);
  const int thrusts = s.NumInputThrusts;
  // Must come before the loop, which uses the thrust number as an index into the curve arrays.
  if (thrusts > kMaxInputThrusts) {
    Input_Error_Capacity("SECTIONS", "axial thrust curves of a user-defined section", thrusts,
                         kMaxInputThrusts);
    return;
  }

  for (int t = 1; t <= thrusts; ++t) {
    const int points = s.NumInputPoints(t);
    if (points > kMaxInputPoints) {
      Input_Error_Capacity("SECTIONS", "points of a user-defined bending curve", points,
                           kMaxInputPoints);
      return;
    }
    Report().Empty();
    Value_Line("   Axial Thrust Force No. (" + Int_Min(t) + ")", s.InputThrust(t),
               U(UnitLabels.c_Unit_Force));
    if (s.b_InputEI) {
      // A curvature is the moment divided by EI: an EI of 0 or less has none.
      for (int j = 1; j <= points; ++j) {
        // Written as a negation so that a NaN is refused as well. The whole curve is checked
        // before its table starts, so a bad EI leaves no half-printed table.
        if (!(s.InputEI(j, t) > 0)) {
          Input_Error_Bad_Value("SECTIONS",
                                "EI of point " + Int_Min(j) + " of moment-EI curve " + Int_Min(t) +
                                    " of pile section " + Int_Min(section),
                                s.InputEI(j, t));
          return;
        }
      }
      Report().Line(Value_Label("   Number of Moment-vs.-EI Points on Curve " + Int_Min(t)) +
                    Format_Int(points, 15));
      Report().Empty();
      Report().Line(
          "   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
      if (us) {
        Report().Line(
            "    No.              in-lbs                  lb-in2                  radians/inch   ");
      } else if (si) {
        Report().Line(
            "    No.            kN-meters                 kN-m2                  radians/meter   ");
      }
      Report().Line(
          "   -----      --------------------     --------------------     --------------------");
      for (int j = 1; j <= points; ++j) {
        // A moment of 1,000,000 with an EI of 2e9 gives a curvature of 0.0005. The result is
        // stored in the section, so it stays available after the report.
        s.InputCurvature(j, t) = s.InputMoment(j, t) / s.InputEI(j, t);
        Table_Row(s, j, t);
      }
    }
    if (s.b_InputCurvature) {
      Report().Line(Value_Label("   Number of Moment-vs.-Curvature Points on Curve " + Int_Min(t)) +
                    Format_Int(points, 15));
      Report().Empty();
      Report().Line(
          "   Point         Bending Moment            Computed EI            Bending Curvature ");
      if (us) {
        Report().Line(
            "    No.              in-lbs                   lb-in2                 radians/inch   ");
      } else if (si) {
        Report().Line(
            "    No.            kN-meters                  kN-m2                 radians/meter   ");
      }
      Report().Line(
          "   -----      --------------------     --------------------     --------------------");
      for (int j = 1; j <= points; ++j) {
        const double phi = s.InputCurvature(j, t);
        // This is the secant stiffness from the origin: a moment of 600,000 at 0.0003 gives 2e9.
        // Zero curvature has no quotient and gets 0, which the step after the loop looks for at
        // point 1.
        s.InputEI(j, t) = phi != 0 ? s.InputMoment(j, t) / phi : 0.0;
      }
      // A curve that starts at zero curvature takes the stiffness of its second point.
      if (points >= 2 && s.InputEI(1, t) == 0) s.InputEI(1, t) = s.InputEI(2, t);
      // Printing needs its own pass, because the EI of point 1 may be known only after that of
      // point 2.
      for (int j = 1; j <= points; ++j) Table_Row(s, j, t);
    }
  }
  // Judged after all curves have been read, since a single curve of another shape makes the whole
  // section not bilinear.
  s.b_BilinearMCurves = Is_Bilinear(s, thrusts);
  Report().Empty(2);
}

}  // namespace tavro
