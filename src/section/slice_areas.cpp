// Area of every material in every slice of the current section, the net
// concrete area after every other material is removed, the area totals and
// the mid-depth of every slice. Slices are numbered from the top (1) down;
// slice k lies between SliceY(k-1) and SliceY(k).
#include <algorithm>
#include <cmath>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "report_io/report_io.h"
#include "section/section_errors.h"
#include "section/section_geometry.h"
#include "section/slicing_geometry.h"

namespace tavro {

namespace {

using Slices = Array1<double, kNumSlices>;

// Net areas may go below zero by rounding only; beyond this fraction of the
// slice's gross concrete a material lies where there is no concrete.
constexpr double kNetAreaTolerance = 1e-9;

double Circle_Area(double d) {
  return EI_Vars.rd_Pi * d * d / 4.0;
}

// Adds sign times the part in each slice of a circle of diameter dc whose top
// is at y_top and whose total area is area; kt and kb are its first and last
// slice.
void Circle_In_Slices(double dc, double y_top, double area, Slices& target, double sign, int& kt,
                      int& kb) {
  auto& C = EI_Vars.CumulativeSliceArea;
  C.Fill(0.0);
  kt = fn_FindSliceY(y_top);
  kb = fn_FindSliceY(y_top - dc);
  if (kt >= kb) {
    target(kt) += sign * area;
    return;
  }
  for (int k = kt; k < kb; ++k) C(k) = Circular_Segment_Area(dc, y_top - EI_Vars.SliceY(k));
  C(kb) = area;
  for (int k = kb; k > kt; --k) target(k) += sign * (C(k) - C(k - 1));
  target(kt) += sign * C(kt);
}

// The full section circle of diameter d, differenced into target.
void Section_Circle(double d, Slices& target) {
  const int n = EI_Vars.i_NumSlices;
  const double t = EI_Vars.rd_SliceThickness;
  double above = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double c = Circular_Segment_Area(d, k * t);
    target(k) = c - above;
    above = c;
  }
}

void Uniform_Slices() {
  const double a = EI_Vars.rd_Depth * EI_Vars.rd_Width / EI_Vars.rd_NumSlices;
  for (int k = 1; k <= EI_Vars.i_NumSlices; ++k) EI_Vars.ConcreteSliceArea(k) = a;
}

void Polygon_Slices() {
  const double t = EI_Vars.rd_SliceThickness;
  const int n = EI_Vars.i_NumOutlinePoints;
  const double coincident = Coincident_Squared(EI_Vars.RotatedOutline, n, t);
  double upper = EI_Vars.rd_YMax + t, lower = EI_Vars.rd_YMax;
  for (int k = 1; k <= EI_Vars.i_NumSlices; ++k) {
    upper -= t;
    lower -= t;
    EI_Vars.ConcreteSliceArea(k) =
        Polygon_Area_Between_Levels(EI_Vars.RotatedOutline, n, lower, upper, coincident);
  }
}

// Kind 12: the rectangle split into the confined core (cover c all round)
// and the cover concrete.
void Rectangle_Split() {
  const double W = EI_Vars.rd_Width, c = EI_Vars.rd_Cover;
  const double bc = W - 2.0 * c;
  const double yt = EI_Vars.rd_YMax - c, yb = EI_Vars.rd_YMin + c;
  for (int k = 1; k <= EI_Vars.i_NumSlices; ++k) {
    const double T = EI_Vars.SliceY(k - 1), B = EI_Vars.SliceY(k);
    const double gross = W * (T - B);
    const double confined = bc * std::max(0.0, std::min(T, yt) - std::max(B, yb));
    EI_Vars.ConfinedSliceArea(k) = confined;
    EI_Vars.UnconfinedSliceArea(k) = gross - confined;
    EI_Vars.ConcreteSliceArea(k) = gross;
  }
}

// Kind 13: the circle split into the confined core of diameter D - 2c and
// the cover concrete.
void Circle_Split() {
  const int n = EI_Vars.i_NumSlices;
  const double D = EI_Vars.rd_Depth, c = EI_Vars.rd_Cover, t = EI_Vars.rd_SliceThickness;
  const double dc = D - 2.0 * c, rc = D / 2.0 - c;
  Slices gross;
  Section_Circle(D, gross);
  double above = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double y = EI_Vars.SliceY(k);
    double cc = 0.0;
    if (dc <= 0.0 || y > rc) {
      cc = 0.0;
    } else if (y >= -rc) {
      cc = Circular_Segment_Area(dc, k * t - c);
    } else {
      cc = Circle_Area(dc);
    }
    const double confined = cc - above;
    above = cc;
    EI_Vars.ConfinedSliceArea(k) = confined;
    EI_Vars.UnconfinedSliceArea(k) = gross(k) - confined;
    EI_Vars.ConcreteSliceArea(k) = confined;
  }
}

bool Confined_Kind() {
  const int kind = EI_Vars.i_PileSectionKind;
  return kind == kRectangularPileConfined || kind == kDrilledShaftConfined;
}

// Gross concrete of every slice before the other materials are removed.
void Gross_Concrete(Slices& gross) {
  for (int k = 1; k <= EI_Vars.i_NumSlices; ++k) {
    gross(k) = EI_Vars.ConcreteSliceArea(k);
    if (Confined_Kind()) gross(k) = EI_Vars.ConfinedSliceArea(k) + EI_Vars.UnconfinedSliceArea(k);
  }
}

// Input Data Error 93 when a net concrete area is negative beyond rounding:
// a bar, core or casing where the section has no concrete.
void Check_Net_Concrete(const Slices& gross) {
  for (int k = 1; k <= EI_Vars.i_NumSlices; ++k) {
    const double floor = -kNetAreaTolerance * std::fabs(gross(k));
    double net = EI_Vars.ConcreteSliceArea(k);
    if (Confined_Kind()) net = std::min(EI_Vars.ConfinedSliceArea(k), EI_Vars.UnconfinedSliceArea(k));
    if (net < floor) {
      Section_Bad_Value("the net concrete area of a slice (reinforcement, core or casing "
                        "outside the concrete)",
                        net);
      return;
    }
  }
}

void Sum_Totals() {
  double concrete = 0.0, rebar = 0.0;
  for (int k = 1; k <= EI_Vars.i_NumSlices; ++k) {
    concrete += EI_Vars.ConcreteSliceArea(k);
    rebar += EI_Vars.RebarSliceArea(k);
    if (EI_Vars.i_PileSectionKind == kDrilledShaftConfined)
      concrete += EI_Vars.UnconfinedSliceArea(k);
  }
  EI_Vars.rd_TotalConcreteArea = concrete;
  EI_Vars.rd_TotalRebarArea = rebar;
}

// Removes the part of a bar in slice k from the concrete zones of a confined
// kind: from the confined concrete first, any remainder from the cover.
void Remove_From_Zones(int k, double part) {
  double& confined = EI_Vars.ConfinedSliceArea(k);
  const double take = std::min(part, std::max(confined, 0.0));
  confined -= take;
  EI_Vars.UnconfinedSliceArea(k) -= part - take;
}

// A weak-axis H is bent across its plates: the flanges are strips cut along
// their length, which the slices resolve whatever their thickness, and the web
// is a plate parallel to the slices, only a few slices thick. Its share of the
// second moment is then off by the slicing (by 21 % for a 0.44 in web in the
// slices of a 14.5 in flange width), which is negligible while the flanges
// carry the section. Both the sliced and the hand second moments are affine in
// the flange thickness tf, 2 tf F + (d - 2 tf) w with F and w those of a flange
// strip and of the web per unit width; this gives the smallest flange
// thickness whose sliced second moment is within kHSliceTolerance of the hand
// one. A thinner flange is refused (Input Data Error 93), naming the flange
// thickness as written and that smallest thickness.
constexpr double kHSliceTolerance = 0.005;

// The smallest x >= x0 with a + b x <= 0 (x0 itself when it holds there);
// infinite when there is none.
double Affine_Bound(double a, double b, double x0) {
  if (a + b * x0 <= 0.0) return x0;
  return b < 0.0 ? -a / b : HUGE_VAL;
}

void Check_Weak_H_Slicing() {
  const double d = EI_Vars.StationDepth(1), tf = EI_Vars.rd_FlangeThickness,
               tw = EI_Vars.rd_WebThickness, bf = EI_Vars.rd_Depth;
  double F_sliced = 0.0, w_sliced = 0.0;
  for (int k = 1; k <= EI_Vars.i_NumSlices; ++k) {
    const double top = EI_Vars.SliceY(k - 1), bottom = EI_Vars.SliceY(k);
    const double y = (top + bottom) / 2.0;
    const double web = std::max(0.0, std::min(top, tw / 2.0) - std::max(bottom, -tw / 2.0));
    F_sliced += (top - bottom) * y * y;
    w_sliced += web * y * y;
  }
  const double F_hand = bf * bf * bf / 12.0, w_hand = tw * tw * tw / 12.0;
  // Sliced minus hand, and the hand second moment, as a + b tf.
  const double e_a = d * (w_sliced - w_hand),
               e_b = 2.0 * ((F_sliced - F_hand) - (w_sliced - w_hand));
  const double h_a = d * w_hand, h_b = 2.0 * (F_hand - w_hand);
  const double e = e_a + e_b * tf, h = h_a + h_b * tf;
  if (std::fabs(e) <= kHSliceTolerance * h) return;
  const double smallest =
      std::max(Affine_Bound(e_a - kHSliceTolerance * h_a, e_b - kHSliceTolerance * h_b, tf),
               Affine_Bound(-e_a - kHSliceTolerance * h_a, -e_b - kHSliceTolerance * h_b, tf));
  const double as_written = EI_Vars.i_SectionUnits == i_Units_SI ? 1000.0 : 1.0;
  Section_Bad_Value(
      "the flange thickness of the H shape (so thin that its web carries the "
      "section about the weak axis, which the 100 slices across the flange width "
      "give a stiffness " +
          Format_Fixed(100.0 * std::fabs(e) / h, 0, 1) +
          " % off; the slicing takes a flange thickness of " +
          Format_Sci(smallest * as_written, 0, 2) + " or more)",
      tf * as_written);
}

}  // namespace

void Compute_Concrete_Slice_Areas() {
  Section_Circle(EI_Vars.rd_Depth, EI_Vars.ConcreteSliceArea);
}

void Compute_Rebar_Slice_Areas() {
  const int n = EI_Vars.i_NumSlices;
  EI_Vars.RebarSliceArea.Fill(0.0);
  if (EI_Vars.NumBars > kMaxBars) {
    Section_Internal_Error("Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = " +
                           Format_Int(EI_Vars.NumBars) + " (more than " + Format_Int(kMaxBars) +
                           " bars)");
    return;
  }
  const bool zones = Confined_Kind();
  auto& C = EI_Vars.CumulativeSliceArea;
  for (int b = 1; b <= EI_Vars.NumBars; ++b) {
    const double d = EI_Vars.SectBarDiameter(b), A = EI_Vars.SectBarArea(b);
    const double y_top = EI_Vars.RotatedBarXY(b, 2) + d / 2.0, y_bot = y_top - d;
    const double de = std::sqrt(std::max(0.0, 4.0 * A / EI_Vars.rd_Pi));
    // A bar centred on the top edge reaches above it: that part is in slice 1.
    const int kt = y_top > EI_Vars.SliceY(0) ? 1 : fn_FindSliceY(y_top);
    const int kb = fn_FindSliceY(y_bot);
    auto add = [&](int k, double part) {
      EI_Vars.RebarSliceArea(k) += part;
      if (zones) Remove_From_Zones(k, part);
    };
    if (kt >= kb) {
      add(kt, A);
      continue;
    }
    C.Fill(0.0);
    for (int k = kt; k < kb; ++k) C(k) = Circular_Segment_Area(de, y_top - EI_Vars.SliceY(k));
    C(kb) = A;
    for (int k = kb; k > kt; --k) add(k, C(k) - C(k - 1));
    add(kt, C(kt));
  }
  for (int k = 1; k <= n; ++k) {
    EI_Vars.ConcreteSliceArea(k) -= EI_Vars.RebarSliceArea(k);
    if (EI_Vars.i_PileSectionKind == kDrilledShaftConfined)
      EI_Vars.ConcreteSliceArea(k) = EI_Vars.ConfinedSliceArea(k);
  }
}

void Compute_Casing_Slice_Areas() {
  const int n = EI_Vars.i_NumSlices;
  const double D = EI_Vars.rd_Depth, ts = EI_Vars.rd_ShellThickness;
  auto& casing = EI_Vars.CasingSliceArea;
  casing.Fill(0.0);
  if (n == 1) {
    casing(1) = Circle_Area(D);
  } else {
    double above = 0.0;
    for (int k = 1; k <= n; ++k) {
      const double c =
          k < n ? Circular_Segment_Area(D, D / 2.0 - EI_Vars.SliceY(k)) : Circle_Area(D);
      casing(k) = c - above;
      above = c;
    }
  }
  if (ts <= 0.0) {
    casing.Fill(0.0);
    return;
  }
  const double di = D - 2.0 * ts;
  int kt = 0, kb = 0;
  Circle_In_Slices(di, D / 2.0 - ts, Circle_Area(di), casing, -1.0, kt, kb);
  if (EI_Vars.i_SectionMaterial != kAllSteelSection) {
    for (int k = 1; k <= n; ++k) EI_Vars.ConcreteSliceArea(k) -= casing(k);
  }
}

void Compute_Core_Slice_Areas(int j) {
  const int n = EI_Vars.i_NumSlices;
  const double dc = EI_Vars.StationCoreDiameter(j), yc = EI_Vars.RotatedCoreOutline(j, 2);
  const double tw = EI_Vars.rd_CoreWallThickness;
  auto& core = EI_Vars.CoreSliceArea;
  core.Fill(0.0);
  EI_Vars.CoreConcreteSliceArea.Fill(0.0);
  Circle_In_Slices(dc, yc + dc / 2.0, dc > 0.0 ? Circle_Area(dc) : 0.0, core, 1.0,
                   EI_Vars.i_CoreTopSlice, EI_Vars.i_CoreBotSlice);
  for (int k = 1; k <= n; ++k) EI_Vars.ConcreteSliceArea(k) -= core(k);
  if (tw <= 0.0 && !EI_Vars.b_FillCoreWithConcrete) return;
  const double di = dc - 2.0 * tw;
  Slices inside;
  Circle_In_Slices(di, yc + dc / 2.0 - tw, di > 0.0 ? Circle_Area(di) : 0.0, inside, 1.0,
                   EI_Vars.i_CoreFillTopSlice, EI_Vars.i_CoreFillBotSlice);
  for (int k = 1; k <= n; ++k) core(k) -= inside(k);
  if (EI_Vars.i_CoreConcreteLaw != kNoConcrete && EI_Vars.b_FillCoreWithConcrete) {
    for (int k = 1; k <= n; ++k) EI_Vars.CoreConcreteSliceArea(k) = inside(k);
  }
}

void Compute_HP_Slice_Areas() {
  const int n = EI_Vars.i_NumSlices;
  auto& hp = EI_Vars.HPSliceArea;
  hp.Fill(0.0);
  double y_min = 0, y_max = 0;
  Outline_Y_Range(EI_Vars.RotatedHOutline, EI_Vars.i_NumHOutlinePoints, y_min, y_max);
  EI_Vars.i_HPTopSlice = fn_FindSliceY(y_max);
  EI_Vars.i_HPBotSlice = fn_FindSliceY(y_min);
  const int m = EI_Vars.i_NumHOutlinePoints;
  const double coincident =
      Coincident_Squared(EI_Vars.RotatedHOutline, m, EI_Vars.rd_SliceThickness);
  for (int k = EI_Vars.i_HPTopSlice; k <= EI_Vars.i_HPBotSlice; ++k) {
    hp(k) = Polygon_Area_Between_Levels(EI_Vars.RotatedHOutline, m, EI_Vars.SliceY(k),
                                        EI_Vars.SliceY(k - 1), coincident);
  }
  for (int k = 1; k <= n; ++k) EI_Vars.ConcreteSliceArea(k) -= hp(k);
}

void Compute_Slice_Areas() {
  const int kind = EI_Vars.i_PileSectionKind;
  int one = 1;
  Slices gross;
  bool concrete = true;
  switch (kind) {
    case kSquarePile:
      Uniform_Slices();
      Gross_Concrete(gross);
      Compute_Rebar_Slice_Areas();
      break;
    case kSquarePileWithCore:
      Uniform_Slices();
      Gross_Concrete(gross);
      Compute_Rebar_Slice_Areas();
      Compute_Core_Slice_Areas(one);
      break;
    case kDrilledShaftOrRoundPile:
      Compute_Concrete_Slice_Areas();
      Gross_Concrete(gross);
      Compute_Rebar_Slice_Areas();
      break;
    case kDrilledShaftWithPipeInsert:
      Compute_Concrete_Slice_Areas();
      Gross_Concrete(gross);
      Compute_Rebar_Slice_Areas();
      Compute_Core_Slice_Areas(one);
      break;
    case kDrilledShaftWithPermanentCasing:
      Compute_Concrete_Slice_Areas();
      Gross_Concrete(gross);
      Compute_Casing_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      break;
    case kDrilledShaftWithCasingAndCore:
      Compute_Concrete_Slice_Areas();
      Gross_Concrete(gross);
      Compute_Casing_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      Compute_Core_Slice_Areas(one);
      break;
    case kSteelPipePile:
      concrete = false;
      Compute_Casing_Slice_Areas();
      break;
    case kNoncircularPileShaft:
      Polygon_Slices();
      Gross_Concrete(gross);
      Compute_Rebar_Slice_Areas();
      break;
    case kCompositePile:
      Polygon_Slices();
      Gross_Concrete(gross);
      Compute_Rebar_Slice_Areas();
      for (int j = 1; j <= EI_Vars.i_NumCoreOutlinePoints; ++j) Compute_Core_Slice_Areas(j);
      break;
    case kRectangularPileConfined:
      Rectangle_Split();
      Gross_Concrete(gross);
      Compute_Rebar_Slice_Areas();
      break;
    case kDrilledShaftConfined:
      Circle_Split();
      Gross_Concrete(gross);
      Compute_Rebar_Slice_Areas();
      break;
    case kDrilledShaftWithCasingAndHStrongCore:
    case kDrilledShaftWithCasingAndHWeakCore:
      Compute_Concrete_Slice_Areas();
      Gross_Concrete(gross);
      Compute_Casing_Slice_Areas();
      Compute_Rebar_Slice_Areas();
      Compute_HP_Slice_Areas();
      break;
    case kSteelHStrongPile:
      concrete = false;
      Compute_HP_Slice_Areas();
      break;
    case kSteelHWeakPile:
      concrete = false;
      Compute_HP_Slice_Areas();
      Check_Weak_H_Slicing();
      break;
    default:
      Section_Internal_Error("section kind " + Format_Int(kind) + " has no slicing");
      return;
  }
  if (Failed() || !concrete) return;
  Sum_Totals();
  Check_Net_Concrete(gross);
}

void Compute_Slice_Positions() {
  const double step = EI_Vars.rd_Depth / EI_Vars.rd_NumSlices;
  if (EI_Vars.i_NumSlices < 1) return;
  EI_Vars.SliceMidDepth(1) = step / 2.0;
  for (int k = 2; k <= EI_Vars.i_NumSlices; ++k)
    EI_Vars.SliceMidDepth(k) = EI_Vars.SliceMidDepth(k - 1) + step;
}

}  // namespace tavro
