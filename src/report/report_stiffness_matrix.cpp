// Pile-head stiffness matrix: the four head stiffness terms of every step of
// the 2N solved stiffness cases, two report tables and plot Lines 14 and 15.
// Cases 1..N imposed head deflections, cases N+1..2N head rotations.
#include <cmath>
#include <string>

#include "control/run_data/run_data.h"
#include "report/report.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

constexpr int kCell = 13;  // width of every table value

std::string Rule() { return std::string(80, '-'); }

const char* const kDashes = "  -----------  -----------  -----------  -----------  -----------  -----------";

// SHead_Case fills the rotation column and VHead_Case the shear column, so the similar names must
// not be swapped. The deflection keeps its sign while the other head values are written as
// magnitudes. The caller passes the two stiffnesses because their divisor differs: deflection in
// the first table, rotation in the second.
void Row(int c, double k_a, double k_b) {
  const CaseHeadResults_t& h = CaseHeadResults;
  Write_Real_Field(h.YHead_Case(c), kCell);
  Write_Real_Field(std::fabs(h.SHead_Case(c)), kCell);
  Write_Real_Field(std::fabs(h.VHead_Case(c)), kCell);
  Write_Real_Field(std::fabs(h.MHead_Case(c)), kCell);
  Write_Real_Field(k_a, kCell);
  Write_Real_Field(k_b, kCell);
  End_Report_Line();
}

}  // namespace

void Report_Stiffness_Matrix() {
  TextOut& r = Report();
  const CaseHeadResults_t& h = CaseHeadResults;
  const int n = AnalysisControls.i_Kmat_Num_Points;
  const int method = AnalysisControls.i_Kmat_Method;
  // Units other than US customary take the SI headings.
  const bool us = RunOptions.IUNITS == i_Units_USCS;

  r.Empty(2);
  r.Line(Rule());
  r.Line(std::string(19, ' ') + "Computed Pile-head Stiffness Matrix Values");
  r.Line(std::string(18, ' ') + "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head");
  r.Line(Rule());
  r.Empty();

  const char* const kType5 = "and rotation (Type 5) pile-head condition. ";
  const char* const kDeflectionLine =
      "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ";
  // The method changes just the explanatory text, here and above the second table; the ratios are
  // formed the same way for each method. An unknown method prints no explanation, but the tables
  // still follow.
  switch (method) {
    case 0:
      r.Line("Computations are based on the pile-head loads defined in Load Case 1");
      r.Empty(2);
      r.Line("The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ");
      r.Line("shear force and rotation (Type 2) pile-head condition. ");
      break;
    case 1:
      r.Line("Computations are based on the maximum displacements computed in Load Case 1");
      r.Empty(2);
      r.Line(kDeflectionLine);
      r.Line(kType5);
      break;
    case 2:
      r.Line("Computations are based on input pile-head deflection and rotation values.");
      r.Empty();
      r.Line(kDeflectionLine);
      r.Line(kType5);
      break;
    default:
      break;
  }

  // Deflection steps pair with the rotation step of the same rank.
  PlotRecord().I5(n).Label("Line 14: Number of stiffness matrix K-values computed");
  // With n = 5, record 2 combines cases 2 and 7. Deflection case i supplies V, K22, K32 and ytop,
  // while rotation case c supplies M, K23, K33 and theta. The magnitudes are taken after dividing,
  // so the signs of reaction and displacement do not matter.
  for (int i = 1; i <= n; ++i) {
    const int c = n + i;
    PlotRecord()
        .R(std::fabs(h.VHead_Case(i)))
        .R(std::fabs(h.MHead_Case(c)))
        .R(std::fabs(h.VHead_Case(i) / h.YHead_Case(i)))
        .R(std::fabs(h.VHead_Case(c) / h.SHead_Case(c)))
        .R(std::fabs(h.MHead_Case(i) / h.YHead_Case(i)))
        .R(std::fabs(h.MHead_Case(c) / h.SHead_Case(c)))
        .R(std::fabs(h.YHead_Case(i)))
        .R(std::fabs(h.SHead_Case(c)))
        .LabelDirect("  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
  }

  r.Empty();
  r.Line("  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)");
  r.Empty();
  r.Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
  r.Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
  r.Line(us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
            : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
  r.Line(kDashes);
  // A shear of -50 at a deflection of 0.25 gives K[2,2] = 200, and a moment of -3000 gives K[3,2]
  // = 12000. The imposed deflection has to be nonzero for these to be finite.
  for (int i = 1; i <= n; ++i) {
    Row(i, std::fabs(h.VHead_Case(i) / h.YHead_Case(i)),
        std::fabs(h.MHead_Case(i) / h.YHead_Case(i)));
  }

  const char* const kRotationBasisLine =
      "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ";
  // Methods 1 and 2 impose displacements in both halves of the cases and so share one text. Method
  // 0 imposes a moment in this half, hence its different condition type.
  switch (method) {
    case 0:
      r.Empty();
      r.Line(kRotationBasisLine);
      r.Line("and moment (Type 4) pile-head condition. ");
      break;
    case 1:
    case 2:
      r.Empty();
      r.Line(kRotationBasisLine);
      r.Line(kType5);
      break;
    default:
      break;
  }
  r.Empty();
  r.Line("  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)");
  r.Empty();
  r.Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
  if (us) {
    r.Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ");
    r.Line("     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ");
  } else {
    r.Line("   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
    r.Line("     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
  }
  r.Line(kDashes);
  // These are the rotation cases, so the divisor is the head rotation: a shear of 20 at 0.01 rad
  // gives K[2,3] = 2000. The index runs to 2n inclusive because cases count from 1.
  for (int c = n + 1; c <= 2 * n; ++c) {
    Row(c, std::fabs(h.VHead_Case(c) / h.SHead_Case(c)),
        std::fabs(h.MHead_Case(c) / h.SHead_Case(c)));
  }
  End_Report_Line();
}

}  // namespace tavro
