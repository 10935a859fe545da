// Slicing of every kind: the slice areas add up to the gross area of the
// outline and give its second moment; the confined zones and the bars add up
// to the gross slice; parts outside the section are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "control/run_data/errors.h"
#include "section/section_geometry.h"
#include "section/section_slicing_fixture.h"

namespace tavro {
namespace {

using namespace section_test;

// Takes the outside diameter and the wall, so the bore is D - 2t: for 24 and 0.5 it is 23 and the
// area 36.91.
double Ring_Area(double D, double t) {
  const double di = D - 2 * t;
  return kPi / 4 * (D * D - di * di);
}
// Second moment about a diameter, outer circle less bore: for 24 and 0.5, pi/64 * (331776 -
// 279841) = 2549.35.
double Ring_I(double D, double t) {
  const double di = D - 2 * t;
  return kPi / 64 * (D * D * D * D - di * di * di * di);
}
// Area of a circle of diameter D within depth h below its top (0 <= h <= D).
double Segment(double D, double h) {
  const double R = D / 2;
  // Keeps the argument of acos between -1 and 1 when h, a multiple of the slice thickness, passes
  // D by rounding. At the ends the formula gives 0 for h = 0 and the full circle pi * R^2 for h =
  // D.
  h = std::clamp(h, 0.0, D);
  // Sector less triangle. Past mid-depth R - h turns negative, so the triangle is added. The max
  // stops a rounding error from putting a tiny negative number under the root.
  return R * R * std::acos((R - h) / R) - (R - h) * std::sqrt(std::max(0.0, 2 * R * h - h * h));
}

// For the H used below: 2 * 14.5 * 0.7 + (14 - 1.4) * 0.5 = 20.3 + 6.3 = 26.6.
double H_Area(double d, double b, double tf, double tw) {
  return 2 * b * tf + (d - 2 * tf) * tw;
}

constexpr double Hd = 14, Hb = 14.5, Htf = 0.7, Htw = 0.5;

// D is the depth of the H and W its flange width for both axes. The kind alone decides which of
// them is sliced, so a weak-axis caller must not swap them. Concrete and reinforcement are
// switched off because the section is all steel.
void Set_H(int kind, double D, double W) {
  Working_Record(kind);
  EI_Vars.i_SectionMaterial = kAllSteelSection;
  EI_Vars.i_ConcreteLaw = kNoConcrete;
  EI_Vars.i_ReinforcementKind = kNoReinforcement;
  EI_Vars.StationDepth(1) = D;
  EI_Vars.StationWidth(1) = W;
  EI_Vars.rd_FlangeThickness = Htf;
  EI_Vars.rd_WebThickness = Htw;
}

// Writes the same points in the same order as the section set-up does for its octagon. It leaves
// the station depth alone, so a caller may set it or let the outline give the depth.
void Octagon(double D) {
  const double a = D / 2, b = 0.2071 * D;
  const double v[8][2] = {{b, -a}, {a, -b}, {a, b}, {b, a}, {-b, a}, {-a, b}, {-a, -b}, {-b, -a}};
  EI_Vars.i_NumOutlinePoints = 8;
  for (int i = 1; i <= 8; ++i) {
    EI_Vars.SectionOutline(i, 1) = v[i - 1][0];
    EI_Vars.SectionOutline(i, 2) = v[i - 1][1];
  }
}

// The square less four corner triangles with legs e. For D = 24, e = 12 - 4.9704 = 7.0296 and the
// area is 576 - 98.83 = 477.17.
double Octagon_Area(double D) {
  const double a = D / 2, e = a - 0.2071 * D;
  return 4 * a * a - 2 * e * e;
}
double Octagon_I(double D) {
  const double a = D / 2, e = a - 0.2071 * D;
  // A corner triangle has e^4 / 36 about its own centroid, which lies e / 3 in from the edge; the
  // second term moves it to the middle of the section with its area e^2 / 2.
  const double corner = e * e * e * e / 36 + e * e / 2 * (a - e / 3) * (a - e / 3);
  return 16 * a * a * a * a / 12 - 4 * corner;
}

// A core without a wall is a void: CoreSliceArea then holds the whole circle, although no material
// is there. That is why the cases with a void add it to reach the gross area and compare it with a
// full circle's second moment.
void Void_Core(double dv) {
  EI_Vars.i_NumCoreOutlinePoints = 1;
  EI_Vars.StationCoreDiameter(1) = dv;
  EI_Vars.rd_CoreWallThickness = 0;
}

// Sum of the material arrays of every slice.
SliceArray All_Materials() {
  // Concrete and bars are enough for the solid kinds that use this sum. A section with a casing, a
  // core or an H needs Plus with those arrays named, or its gross area comes out short.
  SliceArray a;
  for (int k = 1; k <= kNumSlices; ++k) {
    a(k) = EI_Vars.ConcreteSliceArea(k) + EI_Vars.RebarSliceArea(k);
  }
  return a;
}

// The work is held as functions because the slicing writes to the global record: setup must run
// after the reset for its own case, and gross and part must read the arrays after the slicing, not
// when the table is built.
struct SlicingCase {
  const char* name;
  std::function<void()> setup;
  std::function<SliceArray()> gross;  // slice by slice, the parts that fill the outline
  double gross_area;
  std::function<SliceArray()> part;  // the part whose second moment is checked
  double part_I;                     // 0: not checked
  // Relative to part_I. It is wider for thin walls, plates and voids than for solid sections,
  // while the area is held to 1e-9 throughout.
  double tol_I;
};

SliceArray Plus(std::initializer_list<const SliceArray*> parts) {
  // The loop adds onto this array, so the sum is right only because a new SliceArray starts at
  // zero.
  SliceArray a;
  for (const SliceArray* p : parts)
    for (int k = 1; k <= kNumSlices; ++k) a(k) += (*p)(k);
  return a;
}

// A reference, not a copy, so the lambdas below read the values present when they are called.
// Being const, it also keeps them from changing the record.
const auto& V = EI_Vars;

std::vector<SlicingCase> Cases() {
  std::vector<SlicingCase> c;
  // The bars displace concrete of the same area, so concrete and bars together give the plain
  // circle, 1017.88 in area, and also its second moment.
  c.push_back({"Circle",
               [] {
                 Working_Record(kDrilledShaftOrRoundPile);
                 EI_Vars.StationDepth(1) = 36;
                 Bars_On_Circle(10, 14.5, 1.0, 0.79);
               },
               All_Materials, kPi * 36 * 36 / 4, All_Materials, kPi * 36 * 36 * 36 * 36 / 64,
               5e-4});
  c.push_back({"Rectangle",
               [] {
                 Working_Record(kSquarePile);
                 EI_Vars.StationDepth(1) = 18;
                 EI_Vars.StationWidth(1) = 12;
                 EI_Vars.NumBars = 4;
                 const double xy[4][2] = {{-4, -7}, {4, -7}, {4, 7}, {-4, 7}};
                 for (int i = 1; i <= 4; ++i) {
                   EI_Vars.SectBarXY(i, 1) = xy[i - 1][0];
                   EI_Vars.SectBarXY(i, 2) = xy[i - 1][1];
                   EI_Vars.SectBarDiameter(i) = 1.0;
                   EI_Vars.SectBarArea(i) = 0.79;
                 }
               },
               All_Materials, 12 * 18, All_Materials, 12.0 * 18 * 18 * 18 / 12, 5e-4});
  c.push_back({"SteelPipe",
               [] {
                 Working_Record(kSteelPipePile);
                 EI_Vars.i_SectionMaterial = kAllSteelSection;
                 EI_Vars.i_ConcreteLaw = kNoConcrete;
                 EI_Vars.StationDepth(1) = 24;
                 EI_Vars.rd_ShellThickness = 0.5;
               },
               [] { return V.CasingSliceArea; }, Ring_Area(24, 0.5),
               [] { return V.CasingSliceArea; }, Ring_I(24, 0.5), 2e-3});
  c.push_back({"Octagon",
               [] {
                 Working_Record(kNoncircularPileShaft);
                 EI_Vars.StationDepth(1) = 24;
                 EI_Vars.StationWidth(1) = 24;
                 Octagon(24);
               },
               All_Materials, Octagon_Area(24), All_Materials, Octagon_I(24), 5e-4});
  // No station depth is set here; the outline has to supply it. The octagon case above sets both.
  c.push_back({"OctagonWithVoid",
               [] {
                 Working_Record(kCompositePile);
                 Octagon(24);
                 Void_Core(11);
               },
               [] { return Plus({&V.ConcreteSliceArea, &V.CoreSliceArea}); }, Octagon_Area(24),
               [] { return V.CoreSliceArea; }, kPi * 11 * 11 * 11 * 11 / 64, 2e-3});
  // Checks what remains of the concrete, not the void: 16^4 / 12 - pi * 8^4 / 64 = 5461.33 -
  // 201.06 = 5260.27. A void added to the core array but not taken from the concrete would fail
  // the area as well.
  c.push_back({"SquareWithVoid",
               [] {
                 Working_Record(kSquarePileWithCore);
                 EI_Vars.StationDepth(1) = 16;
                 EI_Vars.StationWidth(1) = 16;
                 Void_Core(8);
               },
               [] { return Plus({&V.ConcreteSliceArea, &V.CoreSliceArea}); }, 16 * 16,
               [] { return V.ConcreteSliceArea; },
               16.0 * 16 * 16 * 16 / 12 - kPi * 8 * 8 * 8 * 8 / 64, 2e-3});
  // The enclosing rectangle less the openings beside the web: 3315.67 - 2333.77 = 981.90.
  c.push_back({"HStrongAxis", [] { Set_H(kSteelHStrongPile, Hd, Hb); },
               [] { return V.HPSliceArea; }, H_Area(Hd, Hb, Htf, Htw),
               [] { return V.HPSliceArea; },
               Hb * Hd * Hd * Hd / 12 - (Hb - Htw) * std::pow(Hd - 2 * Htf, 3) / 12, 2e-3});
  // Flanges and web are both centred on the weak axis, so their own second moments simply add:
  // 355.67 + 0.13 = 355.80.
  c.push_back({"HWeakAxis", [] { Set_H(kSteelHWeakPile, Hd, Hb); },
               [] { return V.HPSliceArea; }, H_Area(Hd, Hb, Htf, Htw),
               [] { return V.HPSliceArea; },
               2 * Htf * Hb * Hb * Hb / 12 + (Hd - 2 * Htf) * Htw * Htw * Htw / 12, 2e-3});
  c.push_back({"CircleWithVoid",
               [] {
                 Working_Record(kDrilledShaftWithPipeInsert);
                 EI_Vars.StationDepth(1) = 24;
                 Void_Core(11);
                 Bars_On_Circle(8, 9.5, 0.5, 0.153);
               },
               [] { return Plus({&V.ConcreteSliceArea, &V.RebarSliceArea, &V.CoreSliceArea}); },
               kPi * 24 * 24 / 4, [] { return V.CoreSliceArea; }, kPi * 11 * 11 * 11 * 11 / 64,
               2e-3});
  c.push_back({"CasedCircle",
               [] {
                 Working_Record(kDrilledShaftWithPermanentCasing);
                 EI_Vars.StationDepth(1) = 36;
                 EI_Vars.rd_ShellThickness = 0.5;
                 Bars_On_Circle(12, 14, 1.128, 1.0);
               },
               [] { return Plus({&V.ConcreteSliceArea, &V.RebarSliceArea, &V.CasingSliceArea}); },
               kPi * 36 * 36 / 4, [] { return V.CasingSliceArea; }, Ring_I(36, 0.5), 2e-3});
  // Five arrays are needed to fill this outline, because the concrete inside the pipe is kept
  // apart from that of the shaft. It needs both the fill flag and a concrete law for the core. The
  // second moment checked is that of the steel ring alone.
  c.push_back({"CasedWithFilledPipeCore",
               [] {
                 Working_Record(kDrilledShaftWithCasingAndCore);
                 EI_Vars.StationDepth(1) = 36;
                 EI_Vars.rd_ShellThickness = 0.5;
                 EI_Vars.i_NumCoreOutlinePoints = 1;
                 EI_Vars.StationCoreDiameter(1) = 12;
                 EI_Vars.rd_CoreWallThickness = 0.5;
                 EI_Vars.b_FillCoreWithConcrete = true;
                 EI_Vars.i_CoreConcreteLaw = kStandardConcrete;
                 Bars_On_Circle(12, 14, 1.128, 1.0);
               },
               [] {
                 return Plus({&V.ConcreteSliceArea, &V.RebarSliceArea, &V.CasingSliceArea,
                              &V.CoreSliceArea, &V.CoreConcreteSliceArea});
               },
               kPi * 36 * 36 / 4, [] { return V.CoreSliceArea; }, Ring_I(12, 0.5), 2e-3});
  for (int kind : {kDrilledShaftWithCasingAndHStrongCore, kDrilledShaftWithCasingAndHWeakCore}) {
    const bool strong = kind == kDrilledShaftWithCasingAndHStrongCore;
    // The set-up takes kind by value because it runs long after the loop has ended; a reference
    // would point to a variable that no longer exists.
    c.push_back({strong ? "CasedWithHStrongCore" : "CasedWithHWeakCore",
                 [kind] {
                   Working_Record(kind);
                   EI_Vars.StationDepth(1) = 36;
                   EI_Vars.rd_ShellThickness = 0.5;
                   // An H core has its own depth and flange width fields, since StationDepth holds
                   // the shaft here. The slices are therefore 36 / 100 = 0.36 thick, coarser for
                   // the same H than when it is a pile of its own.
                   EI_Vars.StationCoreDepth(1) = Hd;
                   EI_Vars.StationCoreFlangeWidth(1) = Hb;
                   EI_Vars.rd_FlangeThickness = Htf;
                   EI_Vars.rd_WebThickness = Htw;
                   Bars_On_Circle(12, 14, 1.128, 1.0);
                 },
                 [] {
                   return Plus({&V.ConcreteSliceArea, &V.RebarSliceArea, &V.CasingSliceArea,
                                &V.HPSliceArea});
                 },
                 kPi * 36 * 36 / 4, [] { return V.HPSliceArea; },
                 strong ? Hb * Hd * Hd * Hd / 12 - (Hb - Htw) * std::pow(Hd - 2 * Htf, 3) / 12
                        : 2 * Htf * Hb * Hb * Hb / 12 + (Hd - 2 * Htf) * Htw * Htw * Htw / 12,
                 2e-3});
  }
  return c;
}

class SliceAreas : public SectionTest {};

// Areas are compared almost to rounding, since clipping a part into slices should lose nothing.
// The second moment has a wider tolerance because it is worked out from slice areas.
TEST_F(SliceAreas, EveryKindFillsItsOutline) {
  for (const SlicingCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // GoogleTest builds the fixture once for the whole test and not per case, so each turn of the
    // loop has to clear what the last one left in the global record.
    Reset_To_Fresh_Process_State();
    c.setup();
    Initialize_EI_Vars(0.0, EI_Vars.i_ConcreteLaw);
    ASSERT_FALSE(Failed()) << Report_Text();
    const double area = Sum(c.gross());
    EXPECT_NEAR(area, c.gross_area, 1e-9 * c.gross_area);
    if (c.part_I > 0) {
      EXPECT_NEAR(Second_Moment(c.part()), c.part_I, c.tol_I * c.part_I);
    }
    for (int k = 1; k <= kNumSlices; ++k) {
      // Bars are taken out of the concrete, so a slice with more bar than concrete would go below
      // zero. All-steel sections have no concrete to check.
      if (EI_Vars.i_SectionMaterial == kConcreteSection) {
        EXPECT_GE(EI_Vars.ConcreteSliceArea(k) + 1e-9, 0.0) << k;
      }
      // Slices are numbered from the top and measured to their middle: for a depth of 36 the first
      // lies at 0.18 and the last at 35.82.
      EXPECT_NEAR(EI_Vars.SliceMidDepth(k), (k - 0.5) * EI_Vars.rd_Depth / kNumSlices, 1e-12);
    }
  }
}

// Turning the H about its weak axis makes the flange width, 14.5, the sliced depth, in steps of
// 0.145. The strong axis follows without a reset, so the second slicing must overwrite the depth
// and thickness of the first.
TEST_F(SliceAreas, DepthAndSlicesOfTheHPiles) {
  Set_H(kSteelHWeakPile, Hd, Hb);
  Initialize_EI_Vars(0.0, kNoConcrete);
  EXPECT_DOUBLE_EQ(EI_Vars.rd_Depth, Hb);
  EXPECT_DOUBLE_EQ(EI_Vars.rd_SliceThickness, Hb / 100);
  EXPECT_EQ(EI_Vars.rd_Ec, 0.0);
  Set_H(kSteelHStrongPile, Hd, Hb);
  Initialize_EI_Vars(0.0, kNoConcrete);
  EXPECT_DOUBLE_EQ(EI_Vars.rd_Depth, Hd);
  // Heights are measured from mid-depth and positive upwards, so the upper edge of slice 1 is 14 /
  // 2 = 7.
  EXPECT_DOUBLE_EQ(EI_Vars.SliceY(0), Hd / 2);
  EXPECT_EQ(EI_Vars.i_HPTopSlice, 1);
  EXPECT_EQ(EI_Vars.i_HPBotSlice, 100);
}

// Confined kinds: confined + cover + bars = gross, slice by slice; the bars
// leave the confined concrete, not the cover as well.
TEST_F(SliceAreas, ConfinedZonesAndBarsMakeTheGrossSlice) {
  // The rectangle has slices of 0.24, so the cover ends 10.625 slices down; the circle has 0.36,
  // so it ends 7.08 down. In both the boundary cuts through a slice, which must then hold confined
  // and unconfined concrete.
  const double c = 2.55;  // not a whole number of slices
  for (int kind : {kRectangularPileConfined, kDrilledShaftConfined}) {
    SCOPED_TRACE(kind);
    Reset_To_Fresh_Process_State();
    Working_Record(kind);
    EI_Vars.rd_Cover = c;
    double gross_total = 0, core_total = 0;
    if (kind == kRectangularPileConfined) {
      EI_Vars.StationDepth(1) = 24;
      EI_Vars.StationWidth(1) = 18;
      // Bars on the edge of the core: partly in the cover.
      EI_Vars.NumBars = 4;
      // The core ends at 24 / 2 - 2.55 = 9.45, so the bar centres sit exactly on its edge and
      // about half of each bar lies in the cover.
      const double xy[4][2] = {{-6, -9.45}, {6, -9.45}, {6, 9.45}, {-6, 9.45}};
      for (int i = 1; i <= 4; ++i) {
        EI_Vars.SectBarXY(i, 1) = xy[i - 1][0];
        EI_Vars.SectBarXY(i, 2) = xy[i - 1][1];
        EI_Vars.SectBarDiameter(i) = 1.0;
        EI_Vars.SectBarArea(i) = 0.79;
      }
      gross_total = 18 * 24;
      core_total = (18 - 2 * c) * (24 - 2 * c);
    } else {
      EI_Vars.StationDepth(1) = 36;
      // The bar centres are at 15.15 and the core ends at 15.45; with a radius of 0.5 each bar
      // reaches 0.2 into the cover.
      Bars_On_Circle(10, 36 / 2 - c - 0.3, 1.0, 0.79);
      gross_total = kPi * 36 * 36 / 4;
      core_total = kPi * (36 - 2 * c) * (36 - 2 * c) / 4;
    }
    Initialize_EI_Vars(0.0, kStandardConcrete);
    ASSERT_FALSE(Failed());
    const double t = EI_Vars.rd_SliceThickness;
    double bars_removed_from_core = 0;
    for (int k = 1; k <= kNumSlices; ++k) {
      // The rectangle has the same strip in each slice, 18 * 0.24 = 4.32. For the circle a slice
      // is the difference between the segments above its lower and upper edges.
      const double gross = kind == kRectangularPileConfined
                               ? 18 * t
                               : Segment(36, k * t) - Segment(36, (k - 1) * t);
      // The tolerance is scaled to the whole section and not to the slice, because the end slices
      // of a circle are too small for a relative check.
      EXPECT_NEAR(EI_Vars.ConfinedSliceArea(k) + EI_Vars.UnconfinedSliceArea(k) +
                      EI_Vars.RebarSliceArea(k),
                  gross, 1e-9 * gross_total)
          << k;
      EXPECT_GE(EI_Vars.UnconfinedSliceArea(k), -1e-12);
      bars_removed_from_core += EI_Vars.RebarSliceArea(k);
    }
    // Four bars give 4 * 0.79 = 3.16, and the ten of the shaft 7.9, which is 2.5 times as much.
    EXPECT_NEAR(Sum(EI_Vars.RebarSliceArea), 3.16 * (kind == kDrilledShaftConfined ? 2.5 : 1.0),
                1e-9);
    // Bars lying partly in the cover take their cover part from the cover only.
    EXPECT_LT(Sum(EI_Vars.ConfinedSliceArea), core_total);
    // Together with the check above this brackets the core: it loses some bar area, but no more
    // than all of it. Taking the cover part of a bar from the core too would still fit here; the
    // slice-by-slice sum is what catches that.
    EXPECT_GT(Sum(EI_Vars.ConfinedSliceArea), core_total - bars_removed_from_core - 1e-9);
    EXPECT_NEAR(EI_Vars.rd_TotalConcreteArea + EI_Vars.rd_TotalRebarArea, gross_total,
                1e-9 * gross_total);
  }
}

// A bar needs only its centre inside the section: the part of one across the
// top or bottom edge stays with the slices at that edge (the slice search
// alone put a bar reaching above the top wholly into the bottom slice).
TEST_F(SliceAreas, ABarAcrossAnEdgeKeepsItsAreaAtThatEdge) {
  Working_Record(kDrilledShaftOrRoundPile);
  EI_Vars.StationDepth(1) = 24;
  Bars_On_Circle(4, 11.8, 1.0, 0.79);  // bars 2 and 4 reach 0.3 in past the top and bottom
  Initialize_EI_Vars(0.0, kStandardConcrete);
  ASSERT_EQ(RunState.ErrorStatus, 0);
  double top = 0, bottom = 0;
  // A slice is 0.24 thick, so three cover 0.72. The bar starts 11.8 - 0.5 = 11.3 from the centre,
  // 0.7 below the top, and so lies wholly within them. The expected area is the full 0.79,
  // including the part that reaches beyond the edge.
  for (int k = 1; k <= 3; ++k) top += EI_Vars.RebarSliceArea(k);
  for (int k = 98; k <= 100; ++k) bottom += EI_Vars.RebarSliceArea(k);
  EXPECT_NEAR(top, 0.79, 1e-12);
  EXPECT_NEAR(bottom, 0.79, 1e-12);
  EXPECT_NEAR(Sum(EI_Vars.RebarSliceArea), 4 * 0.79, 1e-12);
}

// Two kinds of refusal: dimensions that do not fit together end as a data error, 193, while a
// record that should never have reached the slicing ends as an internal error, 999.
TEST_F(SliceAreas, PartsOutsideTheSectionAreRefused) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    int status;
  } cases[] = {
      {"CoreLargerThanTheSection",
       [] {
         Working_Record(kDrilledShaftWithPipeInsert);
         EI_Vars.StationDepth(1) = 24;
         Void_Core(26);
       },
       193},
      {"BarInTheVoid",
       [] {
         Working_Record(kDrilledShaftWithPipeInsert);
         EI_Vars.StationDepth(1) = 24;
         Void_Core(23);  // a thin ring: the bars' area exceeds its concrete
         // The bars span radii from 10.5 to 11.5, and the void has radius 11.5, so they lie inside
         // the void with no concrete to displace.
         Bars_On_Circle(8, 11, 1.0, 0.79);
       },
       193},
      {"KindFourNeverSetUp",
       [] {
         Working_Record(kDrilledShaftWithHPileInsert);
         EI_Vars.StationDepth(1) = 24;
       },
       999},
      {"KindOutsideTheTable",
       [] {
         Working_Record(18);
         EI_Vars.StationDepth(1) = 24;
       },
       999},
      {"MoreBarsThanTheTable",
       [] {
         Working_Record(kDrilledShaftOrRoundPile);
         EI_Vars.StationDepth(1) = 24;
         EI_Vars.NumBars = kMaxBars + 1;
       },
       999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_To_Fresh_Process_State();
    c.setup();
    // A value that slicing cannot produce, so finding it afterwards shows that the array was not
    // written.
    EI_Vars.ConcreteSliceArea.Fill(-7.0);  // an earlier section's slicing
    if (std::string(c.name) == "BarInTheVoid") EI_Vars.ConcreteSliceArea.Fill(0.0);
    Initialize_EI_Vars(0.0, kStandardConcrete);
    EXPECT_EQ(RunState.ErrorStatus, c.status);
    if (c.status == 999) {
      // Asked only of the internal errors, which must stop before any slice is written; a data
      // error may be found while the slicing is under way.
      EXPECT_EQ(EI_Vars.ConcreteSliceArea(50), -7.0);  // nothing sliced
    }
  }
}

}  // namespace
}  // namespace tavro

namespace tavro {
namespace {

using namespace section_test;

// Thin plates: every plate of an H keeps its area, and the slices give the
// hand second moment, whatever the thickness of a web or flange or the width
// of the flanges. Before, points of the clipping closer than 1e-4 in were
// merged, so a web of 5e-5 in became a triangle across the H (2.8 times the
// stiffness) and weak-axis flanges of 1e-4 in a negative area.
struct ThinH {
  const char* name;
  int kind;
  double d, bf, tf, tw;
  double tol_I;  // 0: the second moment is not checked
};

// Takes the pile and the core kind alike. Any other kind counts as weak axis, so this is meant for
// H kinds only.
bool Strong(int kind) {
  return kind == kSteelHStrongPile || kind == kDrilledShaftWithCasingAndHStrongCore;
}

double Hand_I(int kind, double d, double bf, double tf, double tw) {
  return Strong(kind) ? (bf * d * d * d - (bf - tw) * std::pow(d - 2 * tf, 3)) / 12
                      : (2 * tf * bf * bf * bf + (d - 2 * tf) * tw * tw * tw) / 12;
}

// A core puts the H into the core fields of a 36 in cased shaft; a pile puts it into the station
// fields and switches concrete and bars off. The plate thicknesses go to the same two fields
// either way.
void Set_Thin_H(const ThinH& c) {
  Working_Record(c.kind);
  if (c.kind == kDrilledShaftWithCasingAndHStrongCore ||
      c.kind == kDrilledShaftWithCasingAndHWeakCore) {
    EI_Vars.StationDepth(1) = 36;
    EI_Vars.rd_ShellThickness = 0.5;
    EI_Vars.StationCoreDepth(1) = c.d;
    EI_Vars.StationCoreFlangeWidth(1) = c.bf;
  } else {
    EI_Vars.i_SectionMaterial = kAllSteelSection;
    EI_Vars.i_ConcreteLaw = kNoConcrete;
    EI_Vars.i_ReinforcementKind = kNoReinforcement;
    EI_Vars.StationDepth(1) = c.d;
    EI_Vars.StationWidth(1) = c.bf;
  }
  EI_Vars.rd_FlangeThickness = c.tf;
  EI_Vars.rd_WebThickness = c.tw;
}

TEST_F(SliceAreas, ThinHPlatesKeepTheirAreaAndTheHandSecondMoment) {
  // Half a percent, the same limit that decides below whether a weak-axis H is accepted.
  constexpr double k = 5e-3;
  const ThinH cases[] = {
      {"StrongWeb5e-5", kSteelHStrongPile, 14, 14.5, 0.71, 5e-5, k},
      {"StrongWeb1e-9", kSteelHStrongPile, 14, 14.5, 0.71, 1e-9, k},
      {"StrongFlange1e-4", kSteelHStrongPile, 14, 14.5, 1e-4, 0.44, k},
      {"StrongFlange1e-9", kSteelHStrongPile, 14, 14.5, 1e-9, 0.44, k},
      {"StrongFlangeWidth1e-5", kSteelHStrongPile, 14, 1e-5, 0.71, 5e-6, k},
      {"WeakWeb5e-5", kSteelHWeakPile, 14, 14.5, 0.71, 5e-5, k},
      {"WeakWeb1e-9", kSteelHWeakPile, 14, 14.5, 0.71, 1e-9, k},
      {"WeakFlangeWidth1e-5", kSteelHWeakPile, 14, 1e-5, 0.71, 1e-5, k},
      {"WeakFlangeWidth1e-5Web5e-6", kSteelHWeakPile, 14, 1e-5, 0.71, 5e-6, k},
      {"StrongCoreWeb1e-5", kDrilledShaftWithCasingAndHStrongCore, 14, 14.5, 0.71, 1e-5, k},
      {"StrongCoreFlange1e-4", kDrilledShaftWithCasingAndHStrongCore, 14, 14.5, 1e-4, 0.44, k},
      {"WeakCoreWeb1e-5", kDrilledShaftWithCasingAndHWeakCore, 14, 14.5, 0.71, 1e-5, k},
      // The core's web, a slice of the shaft thick, carries its inertia: only
      // its area is exact (the shaft's stiffness hardly depends on it).
      {"WeakCoreFlange1e-4", kDrilledShaftWithCasingAndHWeakCore, 14, 14.5, 1e-4, 0.44, 0},
      {"WeakCoreFlangeWidth1e-5", kDrilledShaftWithCasingAndHWeakCore, 14, 1e-5, 0.71, 1e-5, 0},
  };
  for (const ThinH& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_To_Fresh_Process_State();
    Set_Thin_H(c);
    Initialize_EI_Vars(0.0, EI_Vars.i_ConcreteLaw);
    ASSERT_FALSE(Failed()) << Report_Text();
    const double area = 2 * c.bf * c.tf + (c.d - 2 * c.tf) * c.tw;
    // Relative, because some of these sections are tiny: the weak H with width and web of 1e-5 has
    // an area of only about 1.4e-4, and a fixed tolerance could pass even if all of it were lost.
    EXPECT_NEAR(Sum(EI_Vars.HPSliceArea), area, 1e-6 * area);
    if (c.tol_I > 0) {
      const double I = Hand_I(c.kind, c.d, c.bf, c.tf, c.tw);
      EXPECT_NEAR(Second_Moment(EI_Vars.HPSliceArea), I, c.tol_I * I);
    }
    // The sum alone could hide a negative slice balanced by one that is too large.
    for (int s = 1; s <= kNumSlices; ++s) EXPECT_GE(EI_Vars.HPSliceArea(s), 0.0) << s;
  }
}

// A weak-axis H whose flanges are so thin that its web, a few slices thick,
// carries the section: the slices give 14 % more than the hand second moment
// at 1e-4 in. Refused, naming the flange thickness and the thinnest flange
// whose second moment the slicing gives within 0.5 %; that one is accepted.
TEST_F(SliceAreas, WeakHWhoseWebCarriesTheSectionIsRefusedBelowTheFlangeTheSlicingTakes) {
  struct Case {
    // The web's error is nearly constant while the flanges add stiffness: 14 % of 0.150 is about
    // 0.021 at 1e-4, and at 8.02e-3 the total is about 4.17, of which 0.021 is 0.5 %. The values
    // 7.9e-3 and 8.03e-3 lie close on either side of that limit.
    double tf;
    bool refused;
  } cases[] = {{1e-9, true}, {1e-4, true}, {7.9e-3, true}, {8.03e-3, false}, {0.71, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tf);
    Reset_To_Fresh_Process_State();
    // The reset has just cleared the global state, so the fixture's preparation is run again
    // before the section is filled in.
    SetUp();
    const ThinH h{"", kSteelHWeakPile, 14, 14.5, c.tf, 0.44, 0};
    Set_Thin_H(h);
    Initialize_EI_Vars(0.0, kNoConcrete);
    if (c.refused) {
      EXPECT_EQ(RunState.ErrorStatus, 193);
      EXPECT_NE(Report_Text().find("is not allowed for the flange thickness of the H shape (so "
                                   "thin that its web carries the section about the weak axis, "),
                std::string::npos);
      EXPECT_NE(Report_Text().find("the slicing takes a flange thickness of 8.02E-03 or more)"),
                std::string::npos)
          << Report_Text();
    } else {
      ASSERT_FALSE(Failed()) << Report_Text();
      // An accepted flange must really meet the promised half percent, so a limit set too low
      // fails here at 8.03e-3.
      const double I = Hand_I(h.kind, h.d, h.bf, h.tf, h.tw);
      EXPECT_NEAR(Second_Moment(EI_Vars.HPSliceArea), I, 5e-3 * I);
    }
  }
  // As written: millimetres in SI.
  Reset_To_Fresh_Process_State();
  SetUp();
  // The working dimensions are in metres, so a flange of 1e-7 must be reported as 0.0001 mm.
  // Printing the working value unchanged would show the user a number 1000 times smaller than the
  // one entered.
  Set_Thin_H({"", kSteelHWeakPile, 0.356, 0.368, 1e-7, 0.0112, 0});
  EI_Vars.i_SectionUnits = i_Units_SI;
  Initialize_EI_Vars(0.0, kNoConcrete);
  EXPECT_NE(Report_Text().find("the value 0.0001 is not allowed for the flange thickness"),
            std::string::npos)
      << Report_Text();
}

}  // namespace
}  // namespace tavro
