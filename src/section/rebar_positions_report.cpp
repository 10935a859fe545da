// The bar table of the section as the computations use it, where the
// positions came from, and the smallest clear spacing between two bars.
#include <cmath>
#include <string>

#include "control/run_data/run_data.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "section/section_reports.h"

namespace tavro {

namespace {

constexpr double kTouching = 1e-4;             // clear distances up to this are touching bars
constexpr double kZeroCoordinate = 9.9999e-6;  // smaller coordinates print as 0.00000

// Half the sum of the diameters comes off the centre distance, so 0 means contact and a negative
// result means overlap. Two bars of diameter 1.0 with centres 3.5 apart give 2.5.
double Clear_Distance(int a, int b) {
  const double dx = EI_Vars.SectBarXY(a, 1) - EI_Vars.SectBarXY(b, 1);
  const double dy = EI_Vars.SectBarXY(a, 2) - EI_Vars.SectBarXY(b, 2);
  return std::sqrt(dx * dx + dy * dy) -
         (EI_Vars.SectBarDiameter(a) + EI_Vars.SectBarDiameter(b)) / 2.0;
}

// A rounding residue such as -6e-17 is replaced by the literal 0.0, which also drops its sign.
// Both branches ask for 12 columns, so the table stays aligned.
void Coordinate(double v) {
  if (std::fabs(v) > kZeroCoordinate) {
    Write_Real_Field(v, 12);
  } else {
    Report().Fixed(0.0, 12, 5);
  }
}

// A fixed number with d decimals in as few columns as it needs.
std::string Least_Fixed(double v, int d) {
  std::string text = Format_Fixed(v, 40, d, Report().Sep());
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? text : text.substr(first);
}

}  // namespace

// Measures each unordered pair once. When no pair qualifies, spacing stays 0 and first and second
// stay at the bar count, so a caller must test found before using them.
void Min_Rebar_Spacing(double& spacing, int& first, int& second, bool& found) {
  const int n = EI_Vars.NumBars;
  spacing = 0;
  first = second = n;
  found = false;
  if (n <= 1) return;
  const int m = EI_Vars.BarsPerBundle;
  // The test m > 1 also keeps a zero bundle size out of the divisions in the loop.
  const bool bundled = (EI_Vars.b_RebarInCircle || EI_Vars.b_RebarRectangular) && m > 1;
  for (int a = 1; a <= n; ++a) {
    for (int b = a + 1; b <= n; ++b) {
      // Relies on bars being numbered bundle after bundle. With m = 2, bars 1 and 2 both give
      // index 0 and are skipped, while bars 2 and 3 give 0 and 1 and are measured.
      if (bundled && (a - 1) / m == (b - 1) / m) continue;  // bars of one bundle touch
      const double c = Clear_Distance(a, b);
      // Overlapping bars have a negative c and drop out together with the touching ones. The
      // strict comparison keeps the earliest pair when several share the minimum.
      if (c > kTouching && (!found || c < spacing)) {
        spacing = c;
        first = a;
        second = b;
        found = true;
      }
    }
  }
}

void Report_Rebar_Positions() {
  const int n = EI_Vars.NumBars;
  if (n <= 0) return;
  const int units = EI_Vars.i_SectionUnits;
  if (units == i_Units_USCS || units == i_Units_SI) {
    Report().Line("Reinforcing Bar Dimensions and Positions Used in Computations:");
    Report().Empty();
    Report().Line("     Bar          Bar Diam.      Bar Area          X              Y     ");
    Report().Line(units == i_Units_USCS
                      ? "    Number         inches         sq. in.        inches         inches  "
                      : "    Number         meters         sq. m.         meters         meters  ");
    Report().Line("  ----------     ----------     ----------     ----------     ----------");
  }
  for (int i = 1; i <= n; ++i) {
    // The widths follow the heading: 7 + 8 + 12 ends the diameter at column 27, and each further 3
    // + 12 ends a field at 42, 57 and 72, the right edges of the dashes.
    int w = 7;
    Write_Int_NoAdvance(i, w);
    Write_Blanks(8);
    Write_Real_Field(EI_Vars.SectBarDiameter(i), 12);
    Write_Blanks(3);
    Write_Real_Field(EI_Vars.b_RebarInCircle ? EI_Vars.rd_BarArea : EI_Vars.SectBarArea(i), 12);
    Write_Blanks(3);
    Coordinate(EI_Vars.SectBarXY(i, 1));
    Write_Blanks(3);
    Coordinate(EI_Vars.SectBarXY(i, 2));
    End_Report_Line();
  }
  Report().Empty(2);
  if (EI_Vars.b_RebarInCircle || EI_Vars.b_RebarRectangular) {
    Report().Line("NOTE: The positions of the above rebars were computed by Tavro");
  } else if (EI_Vars.b_CageOffsetApplied) {
    Report().Line(
        "NOTE: The positions of the above rebars were input by the user and offset was applied");
  } else {
    Report().Line("NOTE: The positions of the above rebars were input by the user");
  }
  Report().Empty();
  if (n == 1) return;

  double spacing = 0;
  int a = 0, b = 0;
  bool found = false;
  Min_Rebar_Spacing(spacing, a, b, found);
  if (!found) return;  // every pair of bars touches
  Report().Put("Minimum spacing between any two bars not equal to zero = ");
  if (units == i_Units_USCS) {
    Report().Fixed(spacing, 6, 3);
    Report().Put(" inches");
  } else {
    Report().Fixed(spacing * kMillimetresPerMetre, 6, 2);
    Report().Put(" millimeters");
  }
  Report().EndLine();
  Report().Line("between bars " + Format_Int(a) + " and " + Format_Int(b) + ".");
  Report().Empty();
  // A zero aggregate size skips the division. The ratio uses the unconverted spacing, not the
  // millimetres printed above; 3.0 over 0.75 gives 4.00.
  if (EI_Vars.rd_AggregateSize != 0) {
    Report().Line("Ratio of bar spacing to maximum aggregate size = " +
                  Least_Fixed(spacing / EI_Vars.rd_AggregateSize, 2));
    Report().Empty();
  }
}

}  // namespace tavro
