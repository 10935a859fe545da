// Initialisation of the section working record at one loading angle: the
// outlines of the rectangular and H-shaped kinds, the rotation of outlines,
// core centres and bars, the slice boundaries, then the slicing, the concrete
// law parameters and the prestrains of a strand section.
#include <cmath>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "moment_curvature/concrete_law_parameters.h"
#include "report_io/report_io.h"
#include "section/section_errors.h"
#include "section/section_geometry.h"
#include "section/section_kinds.h"
#include "section/slicing_geometry.h"

namespace tavro {

namespace {

static_assert(kMaxBars == kMaxOutlinePoints, "bars are rotated as a point table");

// A part may touch the section's top or bottom boundary up to rounding.
constexpr double kEdgeTolerance = 1e-9;

void Set_Point(PointTable& p, int i, double x, double y) {
  p(i, 1) = x;
  p(i, 2) = y;
}

void Rectangle_Outline() {
  const double w = EI_Vars.rd_Width / 2.0, d = EI_Vars.rd_Depth / 2.0;
  auto& o = EI_Vars.SectionOutline;
  Set_Point(o, 1, -w, -d);
  Set_Point(o, 2, w, -d);
  Set_Point(o, 3, w, d);
  Set_Point(o, 4, -w, d);
}

// The 12 vertices of an H of depth d, flange width b, web tw and flange tf,
// counter-clockwise; flanges horizontal (strong axis) or vertical (weak axis).
void H_Outline(double d, double b, double tw, double tf, bool strong) {
  auto& h = EI_Vars.HOutline;
  h.Fill(0.0);
  if (strong) {
    const double v[12][2] = {{-b / 2, -d / 2},      {b / 2, -d / 2},       {b / 2, tf - d / 2},
                             {tw / 2, tf - d / 2},  {tw / 2, d / 2 - tf},  {b / 2, d / 2 - tf},
                             {b / 2, d / 2},        {-b / 2, d / 2},       {-b / 2, d / 2 - tf},
                             {-tw / 2, d / 2 - tf}, {-tw / 2, tf - d / 2}, {-b / 2, tf - d / 2}};
    for (int i = 1; i <= 12; ++i) Set_Point(h, i, v[i - 1][0], v[i - 1][1]);
  } else {
    const double v[12][2] = {{-d / 2, -b / 2},      {tf - d / 2, -b / 2},  {tf - d / 2, -tw / 2},
                             {d / 2 - tf, -tw / 2}, {d / 2 - tf, -b / 2},  {d / 2, -b / 2},
                             {d / 2, b / 2},        {d / 2 - tf, b / 2},   {d / 2 - tf, tw / 2},
                             {tf - d / 2, tw / 2},  {tf - d / 2, b / 2},   {-d / 2, b / 2}};
    for (int i = 1; i <= 12; ++i) Set_Point(h, i, v[i - 1][0], v[i - 1][1]);
  }
  EI_Vars.i_NumHOutlinePoints = 12;
}

void Rotate_Bars() {
  Rotate_Section_Outline(EI_Vars.SectBarXY, EI_Vars.RotatedBarXY, EI_Vars.NumBars);
}

void Rotate_Core(int n) {
  Rotate_Section_Outline(EI_Vars.CoreOutline, EI_Vars.RotatedCoreOutline, n);
}

void Rotate_H() {
  Rotate_Section_Outline(EI_Vars.HOutline, EI_Vars.RotatedHOutline, EI_Vars.i_NumHOutlinePoints);
}

void Slices_From_Outline(int n) {
  Outline_Y_Range(EI_Vars.RotatedOutline, n, EI_Vars.rd_YMin, EI_Vars.rd_YMax);
  EI_Vars.rd_Depth = EI_Vars.rd_YMax - EI_Vars.rd_YMin;
  EI_Vars.rd_SliceThickness = std::fabs(EI_Vars.rd_YMax - EI_Vars.rd_YMin) / EI_Vars.rd_NumSlices;
  for (int k = 0; k <= EI_Vars.i_NumSlices; ++k)
    EI_Vars.SliceY(k) = EI_Vars.rd_YMax - k * EI_Vars.rd_SliceThickness;
}

void Slices_Centred(double h) {
  EI_Vars.rd_SliceThickness = h / EI_Vars.rd_NumSlices;
  for (int k = 0; k <= EI_Vars.i_NumSlices; ++k)
    EI_Vars.SliceY(k) = h / 2.0 - k * EI_Vars.rd_SliceThickness;
}

void Rotated_Rectangle() {
  Rectangle_Outline();
  Rotate_Section_Outline(EI_Vars.SectionOutline, EI_Vars.RotatedOutline, 4);
  Slices_From_Outline(4);
}

// Outline, rotation and slice layout of the kind; false (with internal
// error 999) for a kind the set-up never assigns.
bool Lay_Out_Kind(double D, double W) {
  const int kind = EI_Vars.i_PileSectionKind;
  switch (kind) {
    case kSquarePile:
      Rotated_Rectangle();
      Rotate_Bars();
      break;
    case kSquarePileWithCore:
      Rotated_Rectangle();
      Rotate_Bars();
      Rotate_Core(1);
      break;
    case kDrilledShaftOrRoundPile:
    case kDrilledShaftConfined:
      Rotate_Bars();
      Slices_Centred(EI_Vars.rd_Depth);
      break;
    case kDrilledShaftWithPipeInsert:
    case kDrilledShaftWithCasingAndCore:
      Rotate_Bars();
      Rotate_Core(1);
      Slices_Centred(D);
      break;
    case kDrilledShaftWithPermanentCasing:
      Rotate_Bars();
      Slices_Centred(D);
      break;
    case kSteelPipePile:
      EI_Vars.rd_Depth = D;
      Slices_Centred(D);
      break;
    case kNoncircularPileShaft:
    case kCompositePile:
      Rotate_Section_Outline(EI_Vars.SectionOutline, EI_Vars.RotatedOutline,
                             EI_Vars.i_NumOutlinePoints);
      Rotate_Bars();
      if (kind == kCompositePile && EI_Vars.i_NumCoreOutlinePoints > 0)
        Rotate_Core(EI_Vars.i_NumCoreOutlinePoints);
      Slices_From_Outline(EI_Vars.i_NumOutlinePoints);
      break;
    case kRectangularPileConfined:
      EI_Vars.i_NumOutlinePoints = 4;
      Rotated_Rectangle();
      Rotate_Bars();
      break;
    case kDrilledShaftWithCasingAndHStrongCore:
    case kDrilledShaftWithCasingAndHWeakCore:
      H_Outline(EI_Vars.StationCoreDepth(1), EI_Vars.StationCoreFlangeWidth(1),
                EI_Vars.rd_WebThickness, EI_Vars.rd_FlangeThickness,
                kind == kDrilledShaftWithCasingAndHStrongCore);
      Rotate_H();
      Rotate_Bars();
      Slices_Centred(D);
      break;
    case kSteelHStrongPile:
    case kSteelHWeakPile:
      H_Outline(D, W, EI_Vars.rd_WebThickness, EI_Vars.rd_FlangeThickness,
                kind == kSteelHStrongPile);
      Rotate_H();
      Outline_Y_Range(EI_Vars.RotatedHOutline, 12, EI_Vars.rd_YMin, EI_Vars.rd_YMax);
      EI_Vars.rd_Depth = EI_Vars.rd_YMax - EI_Vars.rd_YMin;
      Slices_Centred(kind == kSteelHStrongPile ? D : W);
      break;
    default:
      Section_Internal_Error("section kind " + Format_Int(kind) +
                             " reaches the slicing, but no section is set up as that kind");
      return false;
  }
  return true;
}

bool Outside(double y_low, double y_high) {
  const double tol = kEdgeTolerance * std::fmax(1.0, std::fabs(EI_Vars.rd_Depth));
  return y_high > EI_Vars.SliceY(0) + tol || y_low < EI_Vars.SliceY(EI_Vars.i_NumSlices) - tol;
}

// Input Data Error 93 when a core or H part lies beyond the top or the
// bottom of the section, where its area would be lost to the slicing. A bar
// or strand needs only its centre inside the section (the reader's rule):
// the part of one on an edge that lies beyond it goes to the edge's slice.
bool Parts_Inside_Section() {
  const int kind = EI_Vars.i_PileSectionKind;
  const bool core = kind == kSquarePileWithCore || kind == kDrilledShaftWithPipeInsert ||
                    kind == kDrilledShaftWithCasingAndCore || kind == kCompositePile;
  if (core) {
    const int n = kind == kCompositePile ? EI_Vars.i_NumCoreOutlinePoints : 1;
    for (int j = 1; j <= n; ++j) {
      const double y = EI_Vars.RotatedCoreOutline(j, 2), r = EI_Vars.StationCoreDiameter(j) / 2.0;
      if (Outside(y - r, y + r)) {
        Section_Bad_Value("the diameter of a core or void larger than the section",
                          EI_Vars.StationCoreDiameter(j));
        return false;
      }
    }
  }
  if (kind == kDrilledShaftWithCasingAndHStrongCore || kind == kDrilledShaftWithCasingAndHWeakCore) {
    double lo = 0, hi = 0;
    Outline_Y_Range(EI_Vars.RotatedHOutline, EI_Vars.i_NumHOutlinePoints, lo, hi);
    if (Outside(lo, hi)) {
      Section_Bad_Value("the extent of an H core larger than the section", hi - lo);
      return false;
    }
  }
  return true;
}

}  // namespace

void Initialize_EI_Vars(double angle, int section_concrete_law) {
  const int kind = EI_Vars.i_PileSectionKind;
  const PileSectionKindInfo* info = Pile_Section_Kind_Info(kind);
  if (info == nullptr || !info->assigned) {
    Section_Internal_Error("section kind " + Format_Int(kind) +
                           " reaches the slicing, but no section is set up as that kind");
    return;
  }
  if (EI_Vars.NumBars > kMaxBars) {
    Section_Internal_Error("Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = " +
                           Format_Int(EI_Vars.NumBars) + " (more than " + Format_Int(kMaxBars) +
                           " bars)");
    return;
  }

  // 1. Depth and width; 2. rotation.
  const double D = EI_Vars.StationDepth(1), W = EI_Vars.StationWidth(1);
  EI_Vars.rd_Depth = D;
  const bool rectangle =
      kind == kSquarePile || kind == kSquarePileWithCore || kind == kRectangularPileConfined;
  EI_Vars.rd_Width = rectangle ? W : D;
  const double s = std::sin(angle), c = std::cos(angle);
  EI_Vars.RotationMatrix(1, 1) = c;
  EI_Vars.RotationMatrix(2, 1) = s;
  EI_Vars.RotationMatrix(1, 2) = -s;
  EI_Vars.RotationMatrix(2, 2) = c;

  // 3, 4. Outlines, rotation, slice boundaries.
  if (!Lay_Out_Kind(D, W)) return;
  if (!Parts_Inside_Section()) return;

  // 5. Slicing, concrete law, prestrains.
  Compute_Slice_Areas();
  if (Failed()) return;
  Compute_Slice_Positions();
  Compute_Concrete_Parameters(section_concrete_law);
  if (Failed()) return;
  if (EI_Vars.i_ReinforcementKind >= kFirstStrandKind && EI_Vars.i_AngleIndex == 1)
    Calc_Bending_Strains_Due_To_Prestressing();
}

}  // namespace tavro
