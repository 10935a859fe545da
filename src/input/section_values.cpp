// The domains of the section values: one row per value, the rule the reader
// applies, the words of its Input Data Error 93 and the bound docs/INPUT.md
// gives. A value outside its domain describes no physical section, or one
// whose areas, inertias, stiffnesses or stresses cannot be represented.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "control/run_data/errors.h"
#include "input/sections_readers.h"
#include "section/unit_bounds.h"

namespace tavro {

namespace {

// The ends of the domains as written, in US customary units and in SI (mm,
// mm2, mm4): the SI ends are the US ends converted exactly, and a value is
// compared with the end converted as the reader converts the value, so an
// end written as the guide gives it lies inside in both unit systems. The
// stress and force floors below are not short decimals in both systems: the
// guide and the refusals print them rounded into the domain (Bound_Figure).
// The largest dimension of a cross-section, 1,000 in (25,400 mm): its square
// and fourth power bound the areas and the inertias. Larger sections are too
// stiff for the pile equations (a 10,000 in shaft stopped on a small pivot).
// The smallest dimension, wall or plate, 1e-9 in, and area, 1e-18 in2:
// smaller values describe nothing and underflow the products of the tables.
constexpr double kMaxDimensionUS = 1.0e3;         // in
constexpr double kMaxDimensionSI = 25400;         // mm
constexpr double kMinDimensionUS = 1.0e-9;        // in
constexpr double kMinDimensionSI = 2.54e-8;       // mm
constexpr double kMaxAreaUS = 1.0e6;              // in2
constexpr double kMaxAreaSI = 6.4516e8;           // mm2
constexpr double kMinAreaUS = 1.0e-18;            // in2
constexpr double kMinAreaSI = 6.4516e-16;         // mm2
constexpr double kMaxInertiaUS = 1.0e12;          // in4
constexpr double kMaxInertiaSI = 4.162314256e17;  // mm4
// An elastic pile of inertia 1e-20 in4 (E 3.6e6 psi) ended with a head
// deflection that is not a number; 1e-16 in4 still ran.
constexpr double kMinInertiaUS = 1.0e-12;         // in4
constexpr double kMinInertiaSI = 4.162314256e-7;  // mm4
// The narrowest pile facing the soil, 1e-3 in: an elastic pile 1e-8 in wide
// ended normally with a negative head deflection, one of 1e-9 in on a small
// pivot; from 1e-7 in it has no solution, as a pile without soil.
constexpr double kMinWidthUS = 1.0e-3;  // in
constexpr double kMinWidthSI = 0.0254;  // mm
// Moduli, f'c and yield stresses, psi or kPa as read: a steel of modulus
// 1e16 already deflected 13 % off the rigid pile, one of 1e20 stopped on a
// small pivot; 1e-310 underflowed the curvature steps. The ceiling is the
// same number in both systems, far above any material. The floors are one
// physical value in both, the lesser of the two the table had (1e-6 psi and
// 1e-6 kPa, 1e-6 lb and 1e-6 kN), converted exactly: 1e-6 kPa and 1e-6 lb.
constexpr double kMaxStressValue = 1.0e15;
constexpr double kMinStressSI = 1.0e-6;                             // kPa
constexpr double kMinStressUS = kMinStressSI / kKiloPascalsPerPsi;  // psi
constexpr double kMinForceUS = 1.0e-6;                              // lb
constexpr double kMinForceSI = kMinForceUS * kKiloNewtonsPerPound;  // kN
constexpr double kMaxHardeningRatio = 100;  // fsu / fy
constexpr double kMaxStrain = 1;            // the ultimate strain of hardened bars
constexpr double kMinStrain = 1.0e-6;       // the strains of hardening

// What a value measures: its SI divisor and its bounds.
enum class Measure {
  Length,
  Area,
  Inertia,
  Stiffness,
  Strength,
  Force,
  Fraction,
  Count,
  Ratio,
  Strain
};

// The lower end of a domain.
enum class Lower {
  Positive,     // greater than 0
  NonNegative,  // 0 or more
  Width,        // a station width: 0 or less is left to Input Data Error 27
  Shape,        // a plate or wall: 0 or less is left to the rule of its shape,
                // which also bounds it by the shape's dimensions
  Dimension,    // a dimension of a shape: 0 or less is left to the rule of the shape
};

// The upper end of a domain besides the bound of its measure.
enum class Upper {
  None,
  HalfDiameter,   // at most half the section's diameter or side (a wall, a chamfer)
  Diameter,       // below the section's diameter or width (a void)
  One,            // at most 1 (a fraction)
  Cover,          // at most the cover over the bars (a transverse bar)
  BarSquare,      // at most the square of the transverse bar's diameter (its area)
  AtLeastBar,     // at least the transverse bar's diameter (a spacing)
  FitSpacing,     // no more bars than fit in the spacing, s / db (bars at one spacing)
  BelowUltimate,  // below the ultimate strain (the onset of hardening)
};

// Where the part a value belongs to exists: a value of an absent part is not
// judged (a host writes 0 for it).
enum class Part {
  Always,
  Casing,     // types 2 and 3: a casing of wall above 0
  Core,       // type 3: any core but a pipe of diameter 0 or less
  Confined,   // a confined section
  Hardening,  // a confined section with strain hardening of its bars
  Pipe,       // a steel pipe of diameter above 0 (type 4, the AISC pipes)
  HPlates,    // an H shape (types 15 and 16; 17 and 18 unless a pipe)
  PipeCore,   // type 3: a pipe core (of any diameter: 0 or less is no core)
  HCore,      // type 3: an H core
};

// When a value is judged: after the value lines of its type (before any
// block reads it), at the end of the core block (before the core's fit) or
// after the blocks.
enum class Stage { ValueLines, Core, Blocks };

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

using Value = double (*)(const PileSection_t&);

struct Rule {
  Value field;
  const char* what;
  Measure measure;
  Lower lower;
  Upper upper;
  Types types;
  Stage stage;
  Part part = Part::Always;
};

// The value of a field, and of a count or a hardening parameter.
template <auto F>
double Of(const PileSection_t& p) {
  return static_cast<double>(p.*F);
}
template <int I>
double Hardening_Of(const PileSection_t& p) {
  return p.StrainHardening(I);
}

using P = PileSection_t;
using M = Measure;
using L = Lower;
using U = Upper;
constexpr Stage kLines = Stage::ValueLines;
constexpr Stage kBlocks = Stage::Blocks;
constexpr Stage kCoreBlock = Stage::Core;

constexpr Part kCasing = Part::Casing;
constexpr Part kCorePart = Part::Core;
constexpr Part kConf = Part::Confined;
constexpr Part kHard = Part::Hardening;
constexpr Types kConfinable = T({i_SectType_Rectangular, i_SectType_DrilledShaft});
constexpr Types kPipes = T({i_SectType_SteelPipe}) | kAISC;

// The H shapes' own rules (H_Shape_Valid), the pipe walls' (Pipe_Wall_Valid),
// the core fit (Core_Valid) and the positive elastic values of the elastic
// reader stand beside these rows; a row here adds what they leave open.

constexpr Rule kRules[] = {
    {Of<&P::ShapeDepth>, "the depth of the section", M::Length, L::Positive, U::None, kRectangle,
     kLines},
    {Of<&P::ShapeWidth>, "the width of the section", M::Length, L::Width, U::None, kRectangle,
     kLines},
    {Of<&P::SectionDiameter>, "the diameter of the section", M::Length, L::Width, U::None,
     kRoundConcrete | kCased | T({i_SectType_SteelPipe}) | kAISC, kLines},
    {Of<&P::SectionDiameter>, "the side width of the section", M::Length, L::Width, U::None,
     kSquare, kLines},
    {Of<&P::ShapeWidth>, "the flange width of the H shape", M::Length, L::Width, U::None, kHShape,
     kLines, Part::HPlates},
    {Of<&P::ShapeDepth>, "the depth of the H shape", M::Length, L::Dimension, U::None, kHShape,
     kLines, Part::HPlates},
    {Of<&P::FlangeThickness>, "the flange thickness of the H shape", M::Length, L::Shape, U::None,
     kHShape, kLines, Part::HPlates},
    {Of<&P::WebThickness>, "the web thickness of the H shape", M::Length, L::Shape, U::None,
     kHShape, kLines, Part::HPlates},
    {Of<&P::WallThickness>, "the wall thickness of the casing", M::Length, L::NonNegative,
     U::HalfDiameter, kCased, kLines},
    {Of<&P::WallThickness>, "the wall thickness of the pipe", M::Length, L::Shape, U::None, kPipes,
     kLines, Part::Pipe},
    {Of<&P::SteelFy>, "the yield stress of the steel", M::Strength, L::Positive, U::None,
     kCased | kSteelShape, kLines, kCasing},
    {Of<&P::SteelE>, "the elastic modulus of the steel", M::Stiffness, L::Positive, U::None,
     kCased | kSteelShape, kLines, kCasing},
    {Of<&P::VoidDiameter>, "the void diameter", M::Length, L::NonNegative, U::Diameter, kVoided,
     kLines},
    {Of<&P::CornerChamfer>, "the corner chamfer", M::Length, L::NonNegative, U::HalfDiameter,
     kSquare, kLines},
    {Of<&P::CoreDiameter>, "the diameter of the pipe core", M::Length, L::Shape, U::None, kCore,
     kCoreBlock, Part::PipeCore},
    {Of<&P::CoreWallThickness>, "the wall thickness of the pipe core", M::Length, L::Shape, U::None,
     kCore, kCoreBlock, Part::PipeCore},
    {Of<&P::ShapeWidth>, "the flange width of the H core", M::Length, L::Shape, U::None, kCore,
     kCoreBlock, Part::HCore},
    {Of<&P::ShapeDepth>, "the depth of the H core", M::Length, L::Shape, U::None, kCore, kCoreBlock,
     Part::HCore},
    {Of<&P::FlangeThickness>, "the flange thickness of the H core", M::Length, L::Shape, U::None,
     kCore, kCoreBlock, Part::HCore},
    {Of<&P::WebThickness>, "the web thickness of the H core", M::Length, L::Shape, U::None, kCore,
     kCoreBlock, Part::HCore},
    {Of<&P::CoreFy>, "the yield stress of the core", M::Strength, L::Positive, U::None, kCore,
     kBlocks, kCorePart},
    {Of<&P::CoreE>, "the elastic modulus of the core", M::Stiffness, L::Positive, U::None, kCore,
     kBlocks, kCorePart},
    {Of<&P::ConcreteFc>, "the concrete compressive strength", M::Stiffness, L::Positive, U::None,
     kConcrete, kBlocks},
    {Of<&P::PrestressForce>, "the prestressing force", M::Force, L::NonNegative, U::None,
     kPrestressed, kBlocks},
    {Of<&P::PrestressLossFraction>, "the fraction of prestress lost", M::Fraction, L::NonNegative,
     U::One, kPrestressed, kBlocks},
    {Of<&P::ElasticModulus>, "the elastic modulus", M::Stiffness, L::Positive, U::None, kElastic,
     kBlocks},
    {Of<&P::WidthTop>, "the width at the top", M::Length, L::Width, U::None, kElastic, kBlocks},
    {Of<&P::WidthBottom>, "the width at the bottom", M::Length, L::Width, U::None, kElastic,
     kBlocks},
    {Of<&P::SectionDiameter>, "the diameter of the drilled hole", M::Length, L::Width, U::None,
     kElastic, kBlocks},
    {Of<&P::ShapeDepthTop>, "the second dimension at the top", M::Length, L::NonNegative, U::None,
     kElastic, kBlocks},
    {Of<&P::ShapeDepthBottom>, "the second dimension at the bottom", M::Length, L::NonNegative,
     U::None, kElastic, kBlocks},
    {Of<&P::AreaTop>, "the area at the top", M::Area, L::Positive, U::None, kElastic, kBlocks},
    {Of<&P::AreaBottom>, "the area at the bottom", M::Area, L::NonNegative, U::None, kElastic,
     kBlocks},
    {Of<&P::InertiaTop>, "the moment of inertia at the top", M::Inertia, L::Positive, U::None,
     kElastic, kBlocks},
    {Of<&P::InertiaBottom>, "the moment of inertia at the bottom", M::Inertia, L::NonNegative,
     U::None, kElastic, kBlocks},
    // Confinement, after the bars (the cover) it is judged against.
    {Of<&P::TransverseBarFy>, "the yield stress of the transverse bars", M::Strength, L::Positive,
     U::None, kConfinable, kBlocks, kConf},
    {Of<&P::TransverseBarDiameter>, "the diameter of the transverse bars", M::Length, L::Positive,
     U::Cover, kConfinable, kBlocks, kConf},
    {Of<&P::TransverseBarArea>, "the area of a transverse bar", M::Area, L::Positive, U::BarSquare,
     kConfinable, kBlocks, kConf},
    {Of<&P::TransverseBarSpacing>, "the spacing of the transverse bars", M::Length, L::Positive,
     U::AtLeastBar, kConfinable, kBlocks, kConf},
    {Of<&P::NumTransverseBars>, "the number of transverse bars at one spacing", M::Count,
     L::Positive, U::FitSpacing, kConfinable, kBlocks, kConf},
    {Hardening_Of<1>, "the ratio fsu/fy of strain hardening", M::Ratio, L::Positive, U::None,
     kConfinable, kBlocks, kHard},
    {Hardening_Of<3>, "the ultimate strain of strain hardening", M::Strain, L::Positive, U::None,
     kConfinable, kBlocks, kHard},
    {Hardening_Of<2>, "the strain at the onset of strain hardening", M::Strain, L::Positive,
     U::BelowUltimate, kConfinable, kBlocks, kHard},
};

// The bars of a generated layout share one area; given bars have their own.
constexpr const char* kBarAreaWhat = "the area of a bar";
constexpr const char* kBarFyWhat = "the yield stress of the bars";
constexpr const char* kBarEWhat = "the elastic modulus of the bars";

// The ends of a measure's domain as written, in both unit systems: the
// smallest value above 0 it allows (0 where any is) and the largest
// (infinity where only a finite value is required, or the shape bounds it).
SectionValueEnds Ends_Of(Measure m, Lower lower) {
  // {smallest US, largest US, smallest SI, largest SI}
  SectionValueEnds e{0, HUGE_VAL, 0, HUGE_VAL};
  switch (m) {
    case M::Length:
      e = lower == L::Width
              ? SectionValueEnds{kMinWidthUS, kMaxDimensionUS, kMinWidthSI, kMaxDimensionSI}
              : SectionValueEnds{kMinDimensionUS, kMaxDimensionUS, kMinDimensionSI,
                                 kMaxDimensionSI};
      break;
    case M::Area:
      e = {kMinAreaUS, kMaxAreaUS, kMinAreaSI, kMaxAreaSI};
      break;
    case M::Inertia:
      e = {kMinInertiaUS, kMaxInertiaUS, kMinInertiaSI, kMaxInertiaSI};
      break;
    case M::Stiffness:
    case M::Strength:
      e = {kMinStressUS, kMaxStressValue, kMinStressSI, kMaxStressValue};
      break;
    case M::Force:
      e = {kMinForceUS, HUGE_VAL, kMinForceSI, HUGE_VAL};
      break;
    case M::Ratio:  // fsu at least fy
      e = {1, kMaxHardeningRatio, 1, kMaxHardeningRatio};
      break;
    case M::Count:
      e = {1, HUGE_VAL, 1, HUGE_VAL};
      break;
    case M::Strain:
      e = {kMinStrain, kMaxStrain, kMinStrain, kMaxStrain};
      break;
    case M::Fraction:
      break;
  }
  if (lower == L::Shape) e.largest = e.largest_si = HUGE_VAL;  // a plate or wall: its shape's rule
  return e;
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

// An end as written, as the reader stores a value written so.
double As_Stored(double written, Measure m) {
  return SI_Input() ? written / Divisor_Of(m) : written;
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

// The unit of a floor: stresses and forces too, whose floors differ in
// number between the unit systems.
std::string Floor_Unit_Of(Measure m) {
  const bool si = SI_Input();
  switch (m) {
    case M::Stiffness:
    case M::Strength:
      return si ? " kPa" : " psi";
    case M::Force:
      return si ? " kN" : " lb";
    default:
      return Unit_Of(m);
  }
}

bool Refuse(const char* what, const std::string& why, double stored, Measure m) {
  Input_Error_Bad_Value(Input_Section(), std::string(what) + " (" + why + ")",
                        std::string_view(Value_As_Written(stored, SI_Input() ? Divisor_Of(m) : 1)));
  return false;
}

// What the diameter of a section type is called: the side of a square, the
// width of an octagon.
const char* Diameter_Noun(int type) {
  if (kSquare & (1u << type)) return "the side width";
  if (kOctagon & (1u << type)) return "the width";
  return "the diameter";
}

// The ends of a domain that another value of the section sets.
bool Judge_Against(const char* what, double v, Measure m, Upper upper, const PileSection_t& p,
                   const char* diameter_noun) {
  const double diameter = p.SectionDiameter;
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
  const double db = p.TransverseBarDiameter;
  switch (upper) {
    case U::One:
      if (v > 1) return Refuse(what, "more than 1", v, m);
      break;
    case U::Cover:  // a section without bars has no cover
      if (p.NumBars > 0 && !(v <= p.CoverThickness)) {
        return Refuse(what,
                      "larger than the cover over the bars, " +
                          Limit_Text(p.CoverThickness, M::Length) + Unit_Of(M::Length),
                      v, m);
      }
      break;
    case U::BarSquare:  // the longitudinal bars' rule: the least diameter allows the least area
      if (!(v <= db * db * (1 + 1e-9))) {
        return Refuse(what,
                      "larger than the square of the transverse bar diameter, " +
                          Limit_Text(db * db, M::Area) + Unit_Of(M::Area),
                      v, m);
      }
      break;
    case U::AtLeastBar:
      if (!(v >= db)) {
        return Refuse(what,
                      "smaller than the transverse bar diameter, " + Limit_Text(db, M::Length) +
                          Unit_Of(M::Length),
                      v, m);
      }
      break;
    case U::FitSpacing:
      if (!(v * db <= p.TransverseBarSpacing * (1 + 1e-9))) {
        return Refuse(what,
                      "more than fit in the spacing, " +
                          Bad_Value_Text(std::floor(p.TransverseBarSpacing / db * (1 + 1e-9))),
                      v, m);
      }
      break;
    case U::BelowUltimate:
      if (!(v < p.StrainHardening(3))) {
        return Refuse(
            what, "not below the ultimate strain, " + Bad_Value_Text(p.StrainHardening(3)), v, m);
      }
      break;
    default:
      break;
  }
  return true;
}

bool Judge(const char* what, double v, Measure m, Lower lower, Upper upper,
           const PileSection_t* p = nullptr, const char* diameter_noun = "the diameter") {
  if (std::isnan(v)) return Refuse(what, "not a number", v, m);
  if (lower == L::Positive && !(v > 0)) return Refuse(what, "it must be greater than 0", v, m);
  if (lower == L::NonNegative && v < 0) return Refuse(what, "it may not be negative", v, m);
  const SectionValueEnds e = Ends_Of(m, lower);
  const bool si = SI_Input();
  const double largest = si ? e.largest_si : e.largest;
  if (!(v <= As_Stored(largest, m)) || !std::isfinite(v)) {
    const std::string limit = std::isfinite(largest)
                                  ? "larger than the largest allowed, " +
                                        Bad_Value_Text(Bound_Figure(largest, false)) + Unit_Of(m)
                                  : "it must be finite";
    return Refuse(what, limit, v, m);
  }
  const double smallest = si ? e.smallest_si : e.smallest;
  if (v > 0 && v < As_Stored(smallest, m)) {
    return Refuse(what,
                  "smaller than the smallest allowed, " +
                      Bad_Value_Text(Bound_Figure(smallest, true)) + Floor_Unit_Of(m),
                  v, m);
  }
  return p == nullptr || Judge_Against(what, v, m, upper, *p, diameter_noun);
}

// Whether the part a value belongs to is there.
bool Part_Present(Part part, const PileSection_t& p) {
  const int type = p.SectionType;
  const bool cased = (kCased & (1u << type)) != 0;
  switch (part) {
    case Part::Always:
      return true;
    case Part::Casing:
      return !cased || p.WallThickness > 0;
    case Part::Core:
      return !(p.b_PipeShape && !(p.CoreDiameter > 0));
    case Part::Confined:
      return p.b_Confined;
    case Part::Hardening:
      return p.b_Confined && p.b_StrainHardening;
    case Part::Pipe:
      return (type == i_SectType_SteelPipe || p.b_PipeShape) && p.SectionDiameter > 0;
    case Part::HPlates:
      return !((kAISC & (1u << type)) && p.b_PipeShape);
    case Part::PipeCore:
      return p.b_PipeShape;
    case Part::HCore:
      return !p.b_PipeShape;
  }
  return true;
}

// The bars of a concrete section: a bar of area 0 is allowed (no bar), its
// steel must have a yield stress and a modulus.
bool Bars_Valid(const PileSection_t& p) {
  if (p.NumBars <= 0) return true;
  if (!Judge(kBarFyWhat, p.RebarFy, M::Strength, L::Positive, U::None) ||
      !Judge(kBarEWhat, p.RebarE, M::Stiffness, L::Positive, U::None)) {
    return false;
  }
  // A bar's area is at most the square of its diameter (of one above 0).
  const auto fits = [](double a, double d) {
    return !(d > 0) || a <= d * d * (1 + 1e-9) ||
           Refuse(kBarAreaWhat,
                  "larger than the square of the bar diameter, " + Limit_Text(d * d, M::Area) +
                      Unit_Of(M::Area),
                  a, M::Area);
  };
  const bool generated = p.b_RebarInCircle || p.b_RebarRectangular;
  if (generated) {
    return Judge(kBarAreaWhat, p.BarArea, M::Area, L::NonNegative, U::None) &&
           fits(p.BarArea, p.BarDiameter);
  }
  for (int j = 1; j <= p.NumBars && j <= kMaxBarPositions; ++j) {
    if (!Judge(kBarAreaWhat, p.BarAreas(j), M::Area, L::NonNegative, U::None) ||
        !fits(p.BarAreas(j), p.BarDiam(j)))
      return false;
  }
  return true;
}

// The outline a bar or strand must lie in, as a centre inside
// |x|, |y| <= half and |x| + |y| <= corner (an octagon; a square's corner is
// its whole side, a circle has only its radius), and a hole it must not lie
// in. The centre decides; touching within 1e-9 is inside.
struct Outline {
  double half_x = 0, half_y = 0, corner = 0, radius = 0, hole = 0;
  const char* x_what = nullptr;  // the value that sets each edge
  const char* y_what = nullptr;
  const char* corner_what = nullptr;
  const char* radius_what = nullptr;
  double x_value = 0, y_value = 0, corner_value = 0, radius_value = 0;
};

Outline Concrete_Outline(const PileSection_t& p) {
  Outline o;
  const int type = p.SectionType;
  const double D = p.SectionDiameter;
  if (type == i_SectType_Rectangular) {
    o.half_x = p.ShapeWidth / 2;
    o.half_y = p.ShapeDepth / 2;
    o.corner = o.half_x + o.half_y;
    o.x_what = "the width of the section";
    o.y_what = "the depth of the section";
    o.x_value = p.ShapeWidth;
    o.y_value = p.ShapeDepth;
  } else if (kSquare & (1u << type)) {
    o.half_x = o.half_y = D / 2;
    o.corner = D - p.CornerChamfer;
    o.x_what = o.y_what = "the side width of the section";
    o.x_value = o.y_value = D;
    o.corner_what = p.CornerChamfer > 0 ? "the corner chamfer" : "the side width of the section";
    o.corner_value = p.CornerChamfer > 0 ? p.CornerChamfer : D;
  } else if (kOctagon & (1u << type)) {
    o.half_x = o.half_y = D / 2;
    o.corner = D * std::numbers::sqrt2 / 2;
    o.x_what = o.y_what = o.corner_what = "the width of the section";
    o.x_value = o.y_value = o.corner_value = D;
  } else {
    // A casing is part of the section: its bars lie within the diameter.
    o.radius = D / 2;
    o.radius_what = "the diameter of the section";
    o.radius_value = D;
  }
  if (kVoided & (1u << type)) o.hole = p.VoidDiameter / 2;
  return o;
}

std::string Position_Text(double x, double y) {
  const std::string u = Unit_Of(M::Length);
  return "x = " + Limit_Text(x, M::Length) + u + ", y = " + Limit_Text(y, M::Length) + u;
}

// Every bar or strand inside the concrete of its section.
bool Positions_Valid(const PileSection_t& p) {
  const int type = p.SectionType;
  const bool strands = (kPrestressed & (1u << type)) != 0;
  const int n = std::min(strands ? p.NumStrands : p.NumBars, kMaxBarPositions);
  if (n <= 0) return true;
  const Outline o = Concrete_Outline(p);
  const double tol = 1e-9 * std::max(p.SectionDiameter, std::max(p.ShapeDepth, p.ShapeWidth));
  for (int j = 1; j <= n; ++j) {
    const double x = p.BarX(j), y = p.BarY(j);
    const double ax = std::fabs(x), ay = std::fabs(y), r = std::hypot(x, y);
    const char* what = nullptr;
    double value = 0;
    const char* where = "outside the concrete";
    if (o.radius_what != nullptr) {
      if (!(r <= o.radius + tol)) what = o.radius_what, value = o.radius_value;
    } else if (!(ax <= o.half_x + tol)) {
      what = o.x_what, value = o.x_value;
    } else if (!(ay <= o.half_y + tol)) {
      what = o.y_what, value = o.y_value;
    } else if (!(ax + ay <= o.corner + tol)) {
      what = o.corner_what, value = o.corner_value;
      where = "outside the concrete, beyond the cut corner";
    }
    if (what == nullptr && o.hole > 0 && r < o.hole - tol) {
      what = "the void diameter", value = p.VoidDiameter;
      where = "in the void";
    }
    if (what == nullptr) continue;
    const std::string item = std::string(strands ? "strand " : "bar ") + std::to_string(j);
    return Refuse(what, item + ", at " + Position_Text(x, y) + ", lies " + where, value, M::Length);
  }
  return true;
}

}  // namespace

namespace {

bool Stage_Valid(const PileSection_t& p, Stage stage) {
  const int type = p.SectionType;
  for (const Rule& r : kRules) {
    if (r.stage != stage || !(r.types & (1u << type)) || !Part_Present(r.part, p)) continue;
    if (!Judge(r.what, r.field(p), r.measure, r.lower, r.upper, &p, Diameter_Noun(type))) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool Core_Values_Valid(const PileSection_t& p) {
  return Stage_Valid(p, kCoreBlock);
}

bool Section_Values_Valid(const PileSection_t& p, bool after_blocks) {
  const Stage stage = after_blocks ? kBlocks : kLines;
  const int type = p.SectionType;
  if (type < 0 || type >= kNumSectionTypes) return true;
  if (!Stage_Valid(p, stage)) return false;
  if (after_blocks && (kBarred & (1u << type)) && !Bars_Valid(p)) return false;
  if (after_blocks && (kConcrete & (1u << type))) return Positions_Valid(p);
  return true;
}

std::vector<SectionValueDomain> Section_Value_Domains() {
  std::vector<SectionValueDomain> domains;
  const auto row = [](const char* what, Measure m, Lower lower) {
    return SectionValueDomain{what, Ends_Of(m, lower), Divisor_Of(m)};
  };
  for (const Rule& r : kRules) domains.push_back(row(r.what, r.measure, r.lower));
  domains.push_back(row(kBarFyWhat, M::Strength, L::Positive));
  domains.push_back(row(kBarEWhat, M::Stiffness, L::Positive));
  domains.push_back(row(kBarAreaWhat, M::Area, L::NonNegative));
  return domains;
}

bool Section_Value_Within_Ends(std::string_view what, double v) {
  for (const Rule& r : kRules) {
    if (what == r.what) return Judge(r.what, v, r.measure, r.lower, r.upper);
  }
  if (what == kBarAreaWhat) return Judge(kBarAreaWhat, v, M::Area, L::NonNegative, U::None);
  if (what == kBarFyWhat) return Judge(kBarFyWhat, v, M::Strength, L::Positive, U::None);
  return Judge(kBarEWhat, v, M::Stiffness, L::Positive, U::None);
}

std::vector<std::string_view> Section_Value_Names() {
  std::vector<std::string_view> names;
  for (const SectionValueDomain& d : Section_Value_Domains()) names.push_back(d.what);
  return names;
}

}  // namespace tavro
