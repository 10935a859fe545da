// The SECTIONS block: the section count, then per section its number, type
// code, value lines and blocks; the pile length and the property stations.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "control/run_data/errors.h"
#include "input/input_sections.h"
#include "input/sections_readers.h"
#include "report_io/report_io.h"
#include "section/section_errors.h"
#include "section/unit_bounds.h"

namespace tavro {

namespace {

constexpr int kUserCurvesMinPoints = 2;  // a user bending curve needs a segment
// The least EI of a user curve point (given, or its moment over its curvature)
// and the least moment other than 0, lb-in2 and in-lb as written. Measured on
// a 24 in pile, 60 ft in soft clay under 20 kips: an EI
// of 0.3 ended with no deflection at all, 1E-15 to 1E-40 with a deflection
// that is not a number, 1E-60 and less (1E-306 too) on a small pivot, and 1
// at the deflection limit (a pile that bends so easily); moments of 1E-6 with
// an EI of 1 to 10 (1E-10 with one of 1E+10) ended with a deflection that is
// not a number, 1E-100 and less (1E-310 too) on a small pivot, and 1E-3 at the
// deflection limit. In SI the same physical floors, converted exactly.
constexpr double kMinUserEI = 100;     // lb-in2
constexpr double kMinUserMoment = 1;   // in-lb
constexpr double kMinUserEISI = kMinUserEI * kKiloNewtonSquareMetresPerPoundSquareInch;  // kN-m2
constexpr double kMinUserMomentSI = kMinUserMoment * kKiloNewtonMetresPerInchPound;      // kN-m

// How the property stations of a section are filled.
enum class StationKind { ShapeWidth, Diameter, SteelPipe, HStrong, HWeak, AISC, Elastic };

struct ValueLine {
  double PileSection_t::*field;
  double si_divisor;
};

using BlockReader = void (*)();

// Value lines after the section length, and the blocks, of one section type.
struct SectionTypeLayout {
  int num_values;
  ValueLine values[7];
  int num_blocks;
  BlockReader blocks[5];
  StationKind stations;
};

constexpr ValueLine kShear = {&PileSection_t::ShearCapacity, kSI_None};
constexpr ValueLine kDiameter = {&PileSection_t::SectionDiameter, kSI_Length};
constexpr ValueLine kWall = {&PileSection_t::WallThickness, kSI_Length};
constexpr ValueLine kSteelFy = {&PileSection_t::SteelFy, kSI_None};
constexpr ValueLine kSteelE = {&PileSection_t::SteelE, kSI_None};
constexpr ValueLine kVoid = {&PileSection_t::VoidDiameter, kSI_Length};
constexpr ValueLine kChamfer = {&PileSection_t::CornerChamfer, kSI_Length};
constexpr ValueLine kShapeWidth = {&PileSection_t::ShapeWidth, kSI_Length};
constexpr ValueLine kShapeDepth = {&PileSection_t::ShapeDepth, kSI_Length};
constexpr ValueLine kFlange = {&PileSection_t::FlangeThickness, kSI_Length};
constexpr ValueLine kWeb = {&PileSection_t::WebThickness, kSI_Length};
constexpr ValueLine kShearBottom = {&PileSection_t::ShearCapacityBottom, kSI_None};

// Indexed by the section type code 0 .. 18 (14 is refused before use).
const SectionTypeLayout kTypeLayouts[] = {
    // 0 rectangular concrete pile
    {3,
     {kShear, kShapeDepth, kShapeWidth},
     5,
     {Read_Concrete, Read_Rebar, Read_Confinement, Read_ElastoPlastic_Option,
      Read_Softening_Option},
     StationKind::ShapeWidth},
    // 1 drilled shaft
    {2,
     {kShear, kDiameter},
     5,
     {Read_Concrete, Read_Rebar, Read_Confinement, Read_ElastoPlastic_Option,
      Read_Softening_Option},
     StationKind::Diameter},
    // 2 drilled shaft with permanent casing
    {5,
     {kShear, kDiameter, kWall, kSteelFy, kSteelE},
     4,
     {Read_Concrete, Read_Rebar, Read_ElastoPlastic_Option, Read_Softening_Option},
     StationKind::Diameter},
    // 3 drilled shaft with casing and core
    {5,
     {kShear, kDiameter, kWall, kSteelFy, kSteelE},
     5,
     {Read_Core, Read_Concrete, Read_Rebar, Read_ElastoPlastic_Option, Read_Softening_Option},
     StationKind::Diameter},
    // 4 steel pipe pile
    {5,
     {kShear, kDiameter, kWall, kSteelFy, kSteelE},
     1,
     {Read_ElastoPlastic_Option},
     StationKind::SteelPipe},
    // 5 round prestressed pile
    {2,
     {kShear, kDiameter},
     4,
     {Read_Concrete, Read_Strands, Read_ElastoPlastic_Option, Read_Softening_Option},
     StationKind::Diameter},
    // 6 round prestressed pile with void
    {3,
     {kShear, kDiameter, kVoid},
     4,
     {Read_Concrete, Read_Strands, Read_ElastoPlastic_Option, Read_Softening_Option},
     StationKind::Diameter},
    // 7 square prestressed pile
    {3,
     {kShear, kDiameter, kChamfer},
     4,
     {Read_Concrete, Read_Strands, Read_ElastoPlastic_Option, Read_Softening_Option},
     StationKind::Diameter},
    // 8 square prestressed pile with void
    {4,
     {kShear, kDiameter, kVoid, kChamfer},
     4,
     {Read_Concrete, Read_Strands, Read_ElastoPlastic_Option, Read_Softening_Option},
     StationKind::Diameter},
    // 9 octagonal prestressed pile
    {2,
     {kShear, kDiameter},
     4,
     {Read_Concrete, Read_Strands, Read_ElastoPlastic_Option, Read_Softening_Option},
     StationKind::Diameter},
    // 10 octagonal prestressed pile with void
    {3,
     {kShear, kDiameter, kVoid},
     4,
     {Read_Concrete, Read_Strands, Read_ElastoPlastic_Option, Read_Softening_Option},
     StationKind::Diameter},
    // 11 elastic pile
    {0, {}, 1, {Read_Elastic_Section}, StationKind::Elastic},
    // 12 elastic pile with a moment capacity
    {2, {kShear, kShearBottom}, 1, {Read_ElasPlas_Section}, StationKind::Elastic},
    // 13 user-defined bending curves (read after the extent)
    {2, {kShear, kDiameter}, 0, {}, StationKind::Diameter},
    // 14 micropile: refused
    {0, {}, 0, {}, StationKind::Diameter},
    // 15 steel H-pile, strong axis
    {7,
     {kShear, kShapeWidth, kShapeDepth, kFlange, kWeb, kSteelFy, kSteelE},
     1,
     {Read_ElastoPlastic_Option},
     StationKind::HStrong},
    // 16 steel H-pile, weak axis
    {7,
     {kShear, kShapeWidth, kShapeDepth, kFlange, kWeb, kSteelFy, kSteelE},
     1,
     {Read_ElastoPlastic_Option},
     StationKind::HWeak},
    // 17 AISC section, strong axis (value lines read by Read_AISC_Section_Lines)
    {1, {kShear}, 1, {Read_ElastoPlastic_Option}, StationKind::AISC},
    // 18 AISC section, weak axis
    {1, {kShear}, 1, {Read_ElastoPlastic_Option}, StationKind::AISC},
};
static_assert(sizeof(kTypeLayouts) / sizeof(kTypeLayouts[0]) == kNumSectionTypes);

// The AISC lines of types 17 and 18, after the shear line.
bool Read_AISC_Section_Lines(PileSection_t& p) {
  p.b_PipeShape = false;
  int unused = 0;
  if (!Read_Int_Line(p.AISC_TypeCode) || !Read_Int_Line(unused)) return false;
  KeywordLine text;
  if (!Read_Text_Line(text)) return false;
  p.AISC_TypeName.Set(text.Full());
  if (!Read_Text_Line(text)) return false;
  p.AISC_SectionName.Set(text.Full());
  if (p.AISC_TypeCode == i_AISC_Pipe_Code) {
    if (!Read_Real_Line(p.SectionDiameter, kSI_Length) ||
        !Read_Real_Line(p.WallThickness, kSI_Length)) {
      return false;
    }
    p.b_PipeShape = true;
  } else {
    if (!Read_Real_Line(p.ShapeWidth, kSI_Length) || !Read_Real_Line(p.ShapeDepth, kSI_Length) ||
        !Read_Real_Line(p.FlangeThickness, kSI_Length) ||
        !Read_Real_Line(p.WebThickness, kSI_Length)) {
      return false;
    }
  }
  return Read_Real_Line(p.AreaTop, kSI_Area) && Read_Real_Line(p.InertiaTop, kSI_Inertia) &&
         Read_Real_Line(p.PlasticModulusZ, kSI_Modulus) && Read_Real_Line(p.SteelFy) &&
         Read_Real_Line(p.SteelE);
}

void Set_Stations(int s, double width, double inertia, double modulus, double area) {
  PilePropertyTable_t& t = PilePropertyTable;
  for (int k : {2 * s - 1, 2 * s}) {
    t.PileProp_Width(k) = width;
    t.PileProp_I(k) = inertia;
    t.PileProp_E(k) = modulus;
    t.PileProp_A(k) = area;
  }
}

void Set_Station_Widths(int s, double top, double bottom) {
  PilePropertyTable.PileProp_Width(2 * s - 1) = top;
  PilePropertyTable.PileProp_Width(2 * s) = bottom;
}

// Elastic sections: areas and widths by elastic shape (the elastic readers
// have written the inertias and moduli).
void Set_Elastic_Stations(int s, const PileSection_t& p) {
  PilePropertyTable_t& t = PilePropertyTable;
  t.PileProp_A(2 * s - 1) = p.AreaTop;
  t.PileProp_A(2 * s) = p.AreaBottom;
  switch (p.ElasticShape) {
    case 1:
    case 2:
    case 3:
      Set_Station_Widths(s, p.WidthTop, p.WidthBottom);
      break;
    case 4:
    case 7:
      Set_Station_Widths(s, p.WidthTop, p.WidthTop);
      t.PileProp_A(2 * s) = p.AreaTop;
      break;
    case 5:
    case 8:
      // An AISC pipe is round: its width is the diameter about either axis.
      if (p.ElasticShape == 8 && p.AISC_TypeCode == i_AISC_Pipe_Code) {
        Set_Station_Widths(s, p.WidthTop, p.WidthTop);
      } else {
        Set_Station_Widths(s, p.ShapeDepthTop, p.ShapeDepthTop);
      }
      t.PileProp_A(2 * s) = p.AreaTop;
      break;
    case 6:
      Set_Station_Widths(s, p.SectionDiameter, p.SectionDiameter);
      break;
    case 9:
      Set_Station_Widths(s, p.WidthTop, p.WidthBottom);
      if (p.SectionType == i_SectType_Elastic) t.PileProp_A(2 * s) = p.AreaTop;
      break;
    default:
      break;
  }
}

// Adds the section to the pile length and fills its two property stations;
// its top is the bottom of the section above exactly (the new length less
// the section's can round an ulp above or below it, and a node on the
// boundary would then lie in both sections or in neither).
void Record_Extent(int s, PileSection_t& p, StationKind kind) {
  const double top = PileSections.PileLength;
  PileSections.PileLength += p.SectionLength;
  PilePropertyTable_t& t = PilePropertyTable;
  t.PileProp_X(2 * s - 1) = top;
  t.PileProp_X(2 * s) = PileSections.PileLength;
  p.XSectionTop = t.PileProp_X(2 * s - 1);
  p.XSectionBottom = t.PileProp_X(2 * s);
  switch (kind) {
    case StationKind::ShapeWidth:
      Set_Station_Widths(s, p.ShapeWidth, p.ShapeWidth);
      break;
    case StationKind::Diameter:
      Set_Station_Widths(s, p.SectionDiameter, p.SectionDiameter);
      break;
    case StationKind::SteelPipe: {
      const double D = p.SectionDiameter;
      const double Di = D - 2 * p.WallThickness;
      Set_Stations(s, D, std::numbers::pi / 64 * (std::pow(D, 4) - std::pow(Di, 4)), p.SteelE,
                   std::numbers::pi / 4 * (D * D - Di * Di));
      break;
    }
    case StationKind::HStrong:
    case StationKind::HWeak: {
      const double b = p.ShapeWidth, d = p.ShapeDepth, tf = p.FlangeThickness, tw = p.WebThickness;
      const double web = d - 2 * tf;
      const double I = kind == StationKind::HStrong
                           ? b * d * d * d / 12 - (b - tw) * web * web * web / 12
                           : 2 * tf * b * b * b / 12 + web * tw * tw * tw / 12;
      // The soil faces the flanges about the strong axis, the depth about the weak axis.
      Set_Stations(s, kind == StationKind::HStrong ? b : d, I, p.SteelE, 2 * b * tf + tw * web);
      break;
    }
    case StationKind::AISC: {
      // A pipe faces the soil with its diameter, a weak-axis shape with its depth.
      const double width = p.b_PipeShape                          ? p.SectionDiameter
                           : p.SectionType == i_SectType_AISCWeak ? p.ShapeDepth
                                                                  : p.ShapeWidth;
      Set_Stations(s, width, p.InertiaTop, p.SteelE, p.AreaTop);
      break;
    }
    case StationKind::Elastic:
      Set_Elastic_Stations(s, p);
      break;
  }
}

// Dimensions so large that the section properties overflow are refused.
bool Stations_Finite(int s) {
  const PilePropertyTable_t& t = PilePropertyTable;
  for (int k : {2 * s - 1, 2 * s}) {
    for (double v : {t.PileProp_X(k), t.PileProp_Width(k), t.PileProp_I(k), t.PileProp_E(k),
                     t.PileProp_A(k)}) {
      if (!std::isfinite(v)) {
        return Value_Refused("the section dimensions (their properties overflow)", v);
      }
    }
  }
  return true;
}

// The curves of a user-defined bending section: per thrust the thrust, the
// point count and per point the moment and then EI (code 13) or curvature
// (code -13). Curvatures must rise from point to point.
bool Read_User_Curves(PileSection_t& p) {
  int curves = 0;
  if (!Read_Int_Line(curves)) return false;
  if (curves > 0 && !Count_Within(curves, kMaxInputThrusts, "user bending curves")) return false;
  p.NumInputThrusts = curves;
  if (curves <= 0) return true;
  for (int t = 1; t <= p.NumInputThrusts; ++t) {
    int n = 0;
    if (!Read_Real_Line(p.InputThrust(t)) || !Read_Int_Line(n)) return false;
    if (!Count_Within(n, kMaxInputPoints, "points of a user bending curve")) return false;
    if (n < kUserCurvesMinPoints) {
      return Value_Refused("the number of points of a user bending curve (at least 2)", n);
    }
    p.NumInputPoints(t) = n;
    for (int j = 1; j <= n; ++j) {
      double moment = 0, second = 0;
      if (!Read_Real_Line(moment) || !Read_Real_Line(second)) return false;
      const bool si = SI_Input();
      const double least_moment = si ? kMinUserMomentSI : kMinUserMoment;
      const double least_ei = si ? kMinUserEISI : kMinUserEI;
      if (moment != 0 && !(std::fabs(moment) >= least_moment)) {
        return Value_Refused(std::string("the moment of a curve point (other than 0, at least ") +
                                 Bad_Value_Text(Bound_Figure(least_moment, true)) +
                                 (si ? " kN-m)" : " in-lb)"),
                             moment);
      }
      const std::string ei_rule = " (at least " + Bad_Value_Text(Bound_Figure(least_ei, true)) +
                                  (si ? " kN-m2)" : " lb-in2)");
      double curvature = 0, ei = 0;
      if (p.b_InputEI) {
        if (!(second > 0))
          return Value_Refused("the bending stiffness EI of a curve point", second);
        if (!(second >= least_ei)) {
          return Value_Refused(std::string("the bending stiffness EI of a curve point") + ei_rule,
                               second);
        }
        ei = second;
        curvature = moment / ei;
      } else {
        if (second == 0 && moment != 0) {
          return Value_Refused("the curvature of a curve point with a non-zero moment", second);
        }
        curvature = second;
        ei = curvature != 0 ? moment / curvature : 0;
      }
      if (!std::isfinite(curvature) || !std::isfinite(ei)) {
        return Value_Refused("a curve point whose curvature or EI overflows", second);
      }
      if (!p.b_InputEI && moment != 0 && !(std::fabs(ei) >= least_ei)) {
        return Value_Refused(
            std::string("the curvature of a curve point, whose moment over it gives an EI below "
                        "the least allowed") +
                ei_rule,
            second);
      }
      if (j > 1 && !(curvature > p.InputCurvature(j - 1, t))) {
        return Value_Refused("a curvature that does not exceed the one of the point before",
                             curvature);
      }
      p.InputMoment(j, t) = moment;
      p.InputEI(j, t) = ei;
      p.InputCurvature(j, t) = curvature;
    }
  }
  return true;
}

// The out-of-order section number message and the Input Error 99 block.
void Section_Out_Of_Order(int expected, int found) {
  TextOut& r = Report();
  r.Line("SECTION DATA OUT-OF-ORDER");
  r.Empty();
  r.Line("Expecting section number " + std::to_string(expected) + ", but section number " +
         std::to_string(found) + " was found");
  constexpr int kSectionOutOfOrder = 1;  // the wording of error 99 without the line
  Raise_Input_Error(99, {}, kSectionOutOfOrder);
}

// A section is read whole: whatever its type does not read is zero, as in a
// fresh process, never a value that an earlier call read into the record or
// its two property stations (a drilled shaft would otherwise carry the area and
// inertia of an earlier call's pipe into its stresses).
void Blank_Section(int s) {
  PileSection(s).Blank();
  PilePropertyTable_t& t = PilePropertyTable;
  for (int k : {2 * s - 1, 2 * s}) {
    t.PileProp_X(k) = t.PileProp_Width(k) = t.PileProp_Depth2(k) = 0;
    t.PileProp_I(k) = t.PileProp_E(k) = t.PileProp_A(k) = 0;
  }
}

// Reads section s; false when an error has been recorded.
bool Read_One_Section(int s) {
  RunState.i_Current_Section = s;
  Blank_Section(s);
  Set_Input_Section(Current_Section_Name());
  Progress_Line("Reading section properties for Section ");
  int number = 0;
  if (!Read_Int_Line(number)) return false;
  if (number != s) {
    Section_Out_Of_Order(s, number);
    return false;
  }
  int code = 0;
  if (!Read_Int_Line(code)) return false;
  PileSection_t& p = Current_Section();
  if (code == -i_SectType_UserCurves) {
    p.b_InputCurvature = true;
    p.b_InputEI = false;
    code = i_SectType_UserCurves;
  } else if (code == i_SectType_UserCurves) {
    p.b_InputEI = true;
    p.b_InputCurvature = false;
  }
  if (code < 0 || code >= kNumSectionTypes) return Value_Refused("the section type code", code);
  if (code == i_SectType_Micropile) {
    return Value_Refused("the section type code (micropiles cannot be analysed)", code);
  }
  p.SectionType = code;
  const SectionTypeLayout& layout = kTypeLayouts[code];

  if (!Read_Real_Line(p.SectionLength)) return false;
  if (!(p.SectionLength > 0)) return Value_Refused("the section length", p.SectionLength);
  for (int i = 0; i < layout.num_values; ++i) {
    if (!Read_Real_Line(p.*(layout.values[i].field), layout.values[i].si_divisor)) return false;
  }
  if (code == i_SectType_Rectangular) p.SectionDiameter = p.ShapeWidth;
  if (layout.stations == StationKind::AISC && !Read_AISC_Section_Lines(p)) return false;
  if (code != i_SectType_Elastic) p.b_ShearCapacityGiven = p.ShearCapacity > 0;
  // The domains first, so a value past its own end is named before a rule
  // of its shape that it breaks with another value.
  if (!Section_Values_Valid(p, false)) return false;
  // An H (types 15 and 16, and 17 and 18 unless a pipe) is sliced and faces
  // the soil by its dimensions, which must describe an H.
  const bool h_shape = layout.stations == StationKind::HStrong ||
                       layout.stations == StationKind::HWeak ||
                       (layout.stations == StationKind::AISC && !p.b_PipeShape);
  if (h_shape && !H_Shape_Valid(p.ShapeWidth, p.ShapeDepth, p.FlangeThickness, p.WebThickness)) {
    return false;
  }
  // A steel pipe (type 4, and 17 and 18 when a pipe) is sliced by its diameter
  // and wall, which must describe a pipe.
  const bool pipe = layout.stations == StationKind::SteelPipe ||
                    (layout.stations == StationKind::AISC && p.b_PipeShape);
  if (pipe && !Pipe_Wall_Valid(p.SectionDiameter, p.WallThickness, "pipe")) return false;

  for (int i = 0; i < layout.num_blocks; ++i) {
    layout.blocks[i]();
    if (Failed()) return false;
  }
  if (!Section_Values_Valid(p, true)) return false;
  Record_Extent(s, p, layout.stations);
  if (!Stations_Finite(s)) return false;
  if (code == i_SectType_UserCurves) return Read_User_Curves(p);
  return true;
}

}  // namespace

void Read_Sections() {
  Set_Input_Section("SECTIONS");
  int count = 0;
  if (!Read_Int_Line(count)) return;
  if (!Count_Within(count, kMaxSections, "pile sections")) return;
  PileSections.i_Number_of_Sections = count;
  PileSections.PileLength = 0;
  PilePropertyTable.PileProp_X(1) = 0;
  // A count of 0 or less reads no section and leaves no station.
  PilePropertyTable.i_Num_PileProp_Points = 2 * std::max(count, 0);
  RunState.i_Current_Section = 1;
  if (count <= 0) return;
  for (int s = 1; s <= count; ++s) {
    if (!Read_One_Section(s)) return;
  }
}

}  // namespace tavro
