// The domains of the section values: one row per value, the rule the reader
// applies, the words of its Input Data Error 93 and the bound docs/INPUT.md
// gives. A value outside its domain describes no physical section, or one
// whose areas, inertias, stiffnesses or stresses cannot be represented.
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "control/run_data/errors.h"
#include "input/sections_readers.h"

namespace tavro {

namespace {

// The largest dimension of a cross-section: 10,000 in (254 m). Its area and
// inertia bounds follow from it.
constexpr double kMaxDimensionUS = 1.0e4;      // in
constexpr double kMaxDimensionSI = 254.0;      // m
constexpr double kMaxStiffnessValue = 1.0e20;  // moduli and f'c, psi or kPa as read

// What a value measures: its SI divisor and its bound.
enum class Measure { Length, Area, Inertia, Stiffness, Strength, Force, Fraction };

// The lower end of a domain.
enum class Lower {
  Positive,     // greater than 0
  NonNegative,  // 0 or more
  Width,        // a station width: 0 or less is left to Input Data Error 27
};

// The upper end of a domain besides the bound of its measure.
enum class Upper {
  None,
  HalfDiameter,  // at most half the section's diameter or side (a wall, a chamfer)
  Diameter,      // below the section's diameter or width (a void)
  One,           // at most 1 (a fraction)
};

// When a value is judged: after the value lines of its type (before any
// block reads it) or after the blocks.
enum class Stage { ValueLines, Blocks };

// A set of section types as a bit mask.
using Types = unsigned;
constexpr Types T(std::initializer_list<int> codes) {
  Types m = 0;
  for (int c : codes) m |= 1u << c;
  return m;
}
constexpr Types kRectangle = T({i_SectType_Rectangular});
constexpr Types kRoundConcrete =
    T({i_SectType_DrilledShaft, i_SectType_PrestressRound, i_SectType_PrestressRoundVoid,
       i_SectType_PrestressOctagon, i_SectType_PrestressOctagonVoid, i_SectType_UserCurves});
constexpr Types kCased = T({i_SectType_Cased, i_SectType_CasedCore});
constexpr Types kAISC = T({i_SectType_AISCStrong, i_SectType_AISCWeak});
constexpr Types kHShape = T({i_SectType_HStrong, i_SectType_HWeak}) | kAISC;
constexpr Types kSteelShape = T({i_SectType_SteelPipe}) | kHShape;
constexpr Types kSquare = T({i_SectType_PrestressSquare, i_SectType_PrestressSquareVoid});
constexpr Types kOctagon = T({i_SectType_PrestressOctagon, i_SectType_PrestressOctagonVoid});
constexpr Types kVoided = T({i_SectType_PrestressRoundVoid, i_SectType_PrestressSquareVoid,
                             i_SectType_PrestressOctagonVoid});
constexpr Types kPrestressed = T({i_SectType_PrestressRound, i_SectType_PrestressRoundVoid,
                                  i_SectType_PrestressOctagon, i_SectType_PrestressOctagonVoid}) |
                               kSquare;
constexpr Types kBarred =
    T({i_SectType_Rectangular, i_SectType_DrilledShaft, i_SectType_Cased, i_SectType_CasedCore});
constexpr Types kConcrete = kBarred | kPrestressed;
constexpr Types kElastic = T({i_SectType_Elastic, i_SectType_ElasticPlastic});
constexpr Types kCore = T({i_SectType_CasedCore});

struct Rule {
  double PileSection_t::*field;
  const char* what;
  Measure measure;
  Lower lower;
  Upper upper;
  Types types;
  Stage stage;
};

using P = PileSection_t;
using M = Measure;
using L = Lower;
using U = Upper;
constexpr Stage kLines = Stage::ValueLines;
constexpr Stage kBlocks = Stage::Blocks;

// The H shapes' own rules (H_Shape_Valid), the pipe walls' (Pipe_Wall_Valid),
// the core fit (Core_Valid) and the positive elastic values of the elastic
// reader stand beside these rows; a row here adds what they leave open.
constexpr Rule kRules[] = {
    {&P::ShapeDepth, "the depth of the section", M::Length, L::Positive, U::None, kRectangle,
     kLines},
    {&P::ShapeWidth, "the width of the section", M::Length, L::Width, U::None, kRectangle, kLines},
    {&P::SectionDiameter, "the diameter of the section", M::Length, L::Width, U::None,
     kRoundConcrete | kCased | T({i_SectType_SteelPipe}) | kAISC, kLines},
    {&P::SectionDiameter, "the side width of the section", M::Length, L::Width, U::None, kSquare,
     kLines},
    {&P::ShapeWidth, "the flange width of the H shape", M::Length, L::Width, U::None, kHShape,
     kLines},
    {&P::ShapeDepth, "the depth of the H shape", M::Length, L::Width, U::None, kHShape, kLines},
    {&P::WallThickness, "the wall thickness of the casing", M::Length, L::NonNegative,
     U::HalfDiameter, kCased, kLines},
    {&P::SteelFy, "the yield stress of the steel", M::Strength, L::Positive, U::None,
     kCased | kSteelShape, kLines},
    {&P::SteelE, "the elastic modulus of the steel", M::Stiffness, L::Positive, U::None,
     kCased | kSteelShape, kLines},
    {&P::VoidDiameter, "the void diameter", M::Length, L::NonNegative, U::Diameter, kVoided,
     kLines},
    {&P::CornerChamfer, "the corner chamfer", M::Length, L::NonNegative, U::HalfDiameter, kSquare,
     kLines},
    {&P::CoreFy, "the yield stress of the core", M::Strength, L::Positive, U::None, kCore, kBlocks},
    {&P::CoreE, "the elastic modulus of the core", M::Stiffness, L::Positive, U::None, kCore,
     kBlocks},
    {&P::ConcreteFc, "the concrete compressive strength", M::Stiffness, L::Positive, U::None,
     kConcrete, kBlocks},
    {&P::PrestressForce, "the prestressing force", M::Force, L::NonNegative, U::None, kPrestressed,
     kBlocks},
    {&P::PrestressLossFraction, "the fraction of prestress lost", M::Fraction, L::NonNegative,
     U::One, kPrestressed, kBlocks},
    {&P::ElasticModulus, "the elastic modulus", M::Stiffness, L::Positive, U::None, kElastic,
     kBlocks},
    {&P::WidthTop, "the width at the top", M::Length, L::Width, U::None, kElastic, kBlocks},
    {&P::WidthBottom, "the width at the bottom", M::Length, L::Width, U::None, kElastic, kBlocks},
    {&P::SectionDiameter, "the diameter of the drilled hole", M::Length, L::NonNegative, U::None,
     kElastic, kBlocks},
    {&P::ShapeDepthTop, "the second dimension at the top", M::Length, L::NonNegative, U::None,
     kElastic, kBlocks},
    {&P::ShapeDepthBottom, "the second dimension at the bottom", M::Length, L::NonNegative, U::None,
     kElastic, kBlocks},
    {&P::AreaTop, "the area at the top", M::Area, L::Positive, U::None, kElastic, kBlocks},
    {&P::AreaBottom, "the area at the bottom", M::Area, L::NonNegative, U::None, kElastic, kBlocks},
    {&P::InertiaTop, "the moment of inertia at the top", M::Inertia, L::Positive, U::None, kElastic,
     kBlocks},
    {&P::InertiaBottom, "the moment of inertia at the bottom", M::Inertia, L::NonNegative, U::None,
     kElastic, kBlocks},
};

// The bars of a generated layout share one area; given bars have their own.
constexpr const char* kBarAreaWhat = "the area of a bar";
constexpr const char* kBarFyWhat = "the yield stress of the bars";
constexpr const char* kBarEWhat = "the elastic modulus of the bars";

double Dimension_Bound() {
  return SI_Input() ? kMaxDimensionSI : kMaxDimensionUS;
}

// The bound of a measure, as stored, and the SI divisor of its input.
double Bound_Of(Measure m) {
  const double l = Dimension_Bound();
  switch (m) {
    case M::Length:
      return l;
    case M::Area:
      return l * l;
    case M::Inertia:
      return l * l * l * l;
    case M::Stiffness:
      return kMaxStiffnessValue;
    case M::Strength:
    case M::Force:
    case M::Fraction:
      break;
  }
  return HUGE_VAL;  // only a finite value is required
}

double Divisor_Of(Measure m) {
  switch (m) {
    case M::Length:
      return kSI_Length;
    case M::Area:
      return kSI_Area;
    case M::Inertia:
      return kSI_Inertia;
    default:
      return kSI_None;
  }
}

// A value or a limit as written in the input (SI lengths are stored in metres).
double As_Written(double stored, Measure m) {
  return SI_Input() ? stored * Divisor_Of(m) : stored;
}

std::string Limit_Text(double stored_limit, Measure m) {
  return Bad_Value_Text(As_Written(stored_limit, m));
}

std::string Unit_Of(Measure m) {
  const bool si = SI_Input();
  switch (m) {
    case M::Length:
      return si ? " mm" : " in";
    case M::Area:
      return si ? " mm2" : " in2";
    case M::Inertia:
      return si ? " mm4" : " in4";
    default:
      return "";
  }
}

bool Refuse(const char* what, const std::string& why, double stored, Measure m) {
  return Value_Refused(std::string(what) + " (" + why + ")", As_Written(stored, m));
}

// What the diameter of a section type is called: the side of a square, the
// width of an octagon.
const char* Diameter_Noun(int type) {
  if (kSquare & (1u << type)) return "the side width";
  if (kOctagon & (1u << type)) return "the width";
  return "the diameter";
}

bool Judge(const char* what, double v, Measure m, Lower lower, Upper upper, double diameter,
           const char* diameter_noun = "the diameter") {
  if (std::isnan(v)) return Refuse(what, "not a number", v, m);
  if (lower == L::Positive && !(v > 0)) return Refuse(what, "it must be greater than 0", v, m);
  if (lower == L::NonNegative && v < 0) return Refuse(what, "it may not be negative", v, m);
  const double bound = Bound_Of(m);
  if (!(v <= bound) || !std::isfinite(v)) {
    const std::string limit = std::isfinite(bound) ? "larger than the largest allowed, " +
                                                         Limit_Text(bound, m) + Unit_Of(m)
                                                   : "it must be finite";
    return Refuse(what, limit, v, m);
  }
  if (diameter > 0) {
    if (upper == U::HalfDiameter && !(2 * v <= diameter)) {
      return Refuse(what,
                    std::string("more than half ") + diameter_noun + ", " +
                        Limit_Text(diameter / 2, m) + Unit_Of(m),
                    v, m);
    }
    if (upper == U::Diameter && !(v < diameter)) {
      return Refuse(what,
                    std::string("not smaller than ") + diameter_noun + ", " +
                        Limit_Text(diameter, m) + Unit_Of(m),
                    v, m);
    }
  }
  if (upper == U::One && v > 1) return Refuse(what, "more than 1", v, m);
  return true;
}

// The bars of a concrete section: a bar of area 0 is allowed (no bar), its
// steel must have a yield stress and a modulus.
bool Bars_Valid(const PileSection_t& p) {
  if (p.NumBars <= 0) return true;
  if (!Judge(kBarFyWhat, p.RebarFy, M::Strength, L::Positive, U::None, 0) ||
      !Judge(kBarEWhat, p.RebarE, M::Stiffness, L::Positive, U::None, 0)) {
    return false;
  }
  const bool generated = p.b_RebarInCircle || p.b_RebarRectangular;
  if (generated) return Judge(kBarAreaWhat, p.BarArea, M::Area, L::NonNegative, U::None, 0);
  for (int j = 1; j <= p.NumBars && j <= kMaxBarPositions; ++j) {
    if (!Judge(kBarAreaWhat, p.BarAreas(j), M::Area, L::NonNegative, U::None, 0)) return false;
  }
  return true;
}

}  // namespace

bool Section_Values_Valid(const PileSection_t& p, bool after_blocks) {
  const Stage stage = after_blocks ? kBlocks : kLines;
  const int type = p.SectionType;
  if (type < 0 || type >= kNumSectionTypes) return true;
  for (const Rule& r : kRules) {
    if (r.stage != stage || !(r.types & (1u << type))) continue;
    if (!Judge(r.what, p.*(r.field), r.measure, r.lower, r.upper, p.SectionDiameter,
               Diameter_Noun(type))) {
      return false;
    }
  }
  if (after_blocks && (kBarred & (1u << type))) return Bars_Valid(p);
  return true;
}

std::vector<std::string_view> Section_Value_Names() {
  std::vector<std::string_view> names;
  for (const Rule& r : kRules) names.push_back(r.what);
  for (const char* what : {kBarFyWhat, kBarEWhat, kBarAreaWhat}) names.push_back(what);
  return names;
}

}  // namespace tavro
