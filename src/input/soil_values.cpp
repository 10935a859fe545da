// The domains of the soil layer values: one row per value and criterion set,
// the rule the reader applies when the layer's two lines are read, the words
// of its Input Data Error 93 and the bound docs/INPUT.md gives. Where a
// criterion has an error of its own for a value (a cohesion, friction angle
// or rock strength of 0 or less met at a node, an RQD outside 0 to 100, a k rm
// or a Poisson's ratio out of range), the row leaves that end to it.
#include "input/soil_values.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/tokenizer.h"
#include "section/unit_bounds.h"

namespace tavro {

namespace {

// Every strength, modulus, subgrade k, field-test value, J and user p-y value
// but the initial stiffnesses below, as written: from 1E+50 on the iteration
// loses its answer or the pile's equations their pivots. Measured on the 24 in
// elastic pile of each criterion, US and SI: each of these values at 1E+10 to
// 1E+20 by decades, and the double below 1E+20, ended normally with answers
// that follow the value smoothly; the elastic subgrade, the user curve's p and
// the soft clay cohesion within 1.4E-7 of their exact solve.
constexpr double kMaxSoilValue = 1.0e20;
// The cohesion of cemented c-phi soil, psf or kPa: from about 5E+18 kPa
// (8E+19 psf) its curve's points, computed from a cohesion term that swamps
// the friction term, may fall out of the order of any curve shape (Runtime
// Error 46). Measured on a 24 in elastic pile in US and SI units: 8 of 1,421
// cohesions from 1E+4 to 1E+20 psf failed, the least 7.96E+19 psf; 112 of 300
// from 1E+17 to 1E+20 kPa, the least 5.1E+18 kPa; none of the 164 below it.
constexpr double kMaxCementedCohesion = 1.0e17;
// The subgrade k of stiff clay with free water, stiff clay with k, sand, API
// sand and cemented c-phi soil (pci or kN/m3) and the initial modulus of weak
// rock (psi or kPa), some four decades above any soil's. With a steeper start
// the pile's first passes deflect less than the convergence tolerance and the
// iteration stops with the soil resisting far past its ultimate (sand at
// 1E+17: 2,778 lb/in at 0.6 ft, 6.4E-5 in at the head where the curves give
// 0.0856 in), an answer that is no solution of the curves. Measured on the 24
// in elastic seed piles under 10 kips, tolerance 1E-5 in (2.54E-7 m), against
// the answer at a tolerance of 1E-8 in: at 100 increments the answers left
// their value from 5E+13 (API sand) and 2E+14 to 1E+16 (the others), at 500
// increments from 5E+11 (stiff clay with k: 3.5 tolerances off, 11 at 1E+13),
// 1E+13 (stiff clay with free water: 24), 5E+12 (API sand) and 5E+13
// (cemented c-phi soil: 19); up to 1E+11 every grid of 100, 300 and 500
// increments kept the spread of ordinary values, US and SI.
constexpr double kMaxInitialStiffness = 1.0e11;
// The effective unit weight: about seven times that of the heaviest metal;
// from 1E+150 pcf the sand resistance overflows.
constexpr double kMaxUnitWeightUS = 1.0e4;  // pcf
constexpr double kMaxUnitWeightSI = 1570;   // kN/m3
// The floors below are one physical value in both unit systems: the lesser
// of the two the table had (the same number in pcf and kN/m3, in psi and
// kPa), the other converted exactly.
// The least effective unit weight, 0.001 pcf: a thousandth of the lightest
// soil's; a positive denormal gave the sand a soil modulus that is not a number.
constexpr double kMinUnitWeight = 1.0e-3;                                              // pcf
constexpr double kMinUnitWeightSI = kMinUnitWeight * kKiloNewtonsPerCubicMetrePerPcf;  // kN/m3
// Sand and API sand, whose resistance is in proportion to the unit weight:
// measured on a 24 in elastic pile, 0 ended with a soil modulus that is not a
// number (Runtime Error 31) or a small pivot (11), 0.001 on a small pivot,
// 0.01 and 0.1 at the deflection limit, 0.5 and 1 normally (5.3 and 2.9 in
// at the head under 10 kips). A sixtieth of a real sand's: 1 pcf (0.157
// kN/m3; an SI sand of 0.5 kN/m3, 3.2 pcf, computes).
constexpr double kMinSandUnitWeight = 1;  // pcf
constexpr double kMinSandUnitWeightSI =
    kMinSandUnitWeight * kKiloNewtonsPerCubicMetrePerPcf;  // kN/m3
constexpr double kMaxStrain = 1;  // Epsilon-50
// The smallest Epsilon-50 but 0, far below any soil's: a denormal one made the
// soil modulus not a number, and 1E-300 left the pile's equations no pivot.
constexpr double kMinStrain = 1.0e-6;
constexpr double kRightAngle = 90;  // degrees: tan(45 + phi/2) is infinite
constexpr double kMaxIndex = 100;   // GSI
// The p-y modifiers: a thousandfold change of the soil at most. Measured on
// soft clay, a p-multiplier of 1E+20 ended with Runtime Error 28, a
// y-multiplier of 1E+20 with a small pivot and one of 1E-310 with a soil
// modulus that is not a number; 1E-10 to 1E+4 computed.
constexpr double kMaxMultiplier = 1.0e3;
// The least positive rock modulus, 1 kPa, far below any rock's. Massive
// rock: a denormal one made the rock's springs infinite, and from 1E-10 down
// the pile ends with no solution or a deflection against its load. Weak rock
// (its initial modulus): measured on a 24 in elastic pile, 1E-12 and below
// (1E-310 too) ended with a small pivot, 3E-12 to 1E-4 at the deflection
// limit, 0.01 and above normally.
constexpr double kMinRockModulusSI = 1;                                     // kPa
constexpr double kMinRockModulus = kMinRockModulusSI / kKiloPascalsPerPsi;  // psi
constexpr double kMinYMultiplier = 1.0e-3;

// The lower end of a domain.
enum class Lower {
  Positive,          // greater than 0
  UnitWeight,        // at least kMinUnitWeight
  SandUnitWeight,    // at least kMinSandUnitWeight
  ZeroOrUnitWeight,  // 0 (a criterion that computes without it), or at least kMinUnitWeight
  YMultiplier,       // at least kMinYMultiplier
  NonNegative,       // 0 or more (0 may ask for the criterion's default)
  DefaultOrStrain,   // 0 or less (the criterion's default), or a strain of at least kMinStrain
  Meaning,           // any: 0 or less has the criterion's meaning (a default, the top's value)
  SandK,             // the top's k of 0 or less asks for the default for the whole layer;
                     // below a positive top k the bottom k may not be negative
  Criterion,         // left to the criterion's own error
  RockModulus,       // 0 or less left to the criterion's error; else at least kMinRockModulus
};

// The upper end of a domain.
enum class Upper {
  Value,
  CementedCohesion,
  InitialStiffness,
  UnitWeight,
  Strain,
  Angle,
  Index,
  Multiplier,
  Criterion
};

// Which points of the layer a value lies at.
enum class Where { Points, LayerK };

using Codes = unsigned;
constexpr Codes C(std::initializer_list<int> codes) {
  Codes m = 0;
  for (int c : codes) m |= 1u << c;
  return m;
}
namespace S = SoilCriterion;
constexpr Codes kClays = C({S::kSoftClay, S::kSoftClayWithJ, S::kStiffClayFreeWater,
                            S::kStiffClayNoFreeWater, S::kStiffClayWithK});
constexpr Codes kAllCriteria = (1u << (S::kUserPY + 1)) - 2u;  // codes 1 to 17
constexpr Codes kSands = C({S::kSand, S::kApiSand});

using Points = Array1<double, kMaxLayerPoints>;

struct Rule {
  Points SoilProfile_t::*field;  // the point values (for Where::LayerK the top k)
  Where where;
  const char* what;
  Codes codes;
  Lower lower;
  Upper upper;
  int field_test;  // Piedmont: the field test (1 to 4) that uses the value, 0 any
};

using P = SoilProfile_t;
using L = Lower;
using U = Upper;
constexpr Where kPt = Where::Points;

constexpr Rule kRules[] = {
    // Sand and API sand compute no answer without a unit weight (Runtime Errors 31 and 11),
    // nor on much less than a real soil's; every other criterion computes with 0 or does
    // not read it.
    {&P::Gamma_Point, kPt, "the effective unit weight", kAllCriteria & ~kSands, L::ZeroOrUnitWeight,
     U::UnitWeight, 0},
    {&P::Gamma_Point, kPt, "the effective unit weight", kSands, L::SandUnitWeight, U::UnitWeight,
     0},
    {&P::Cu_Point, kPt, "the undrained cohesion", kClays, L::Criterion, U::Value, 0},
    {&P::Cu_Point, kPt, "the cohesion of cemented c-phi soil", C({S::kCementedSilt}), L::Criterion,
     U::CementedCohesion, 0},
    {&P::Cu_Point, kPt, "the uniaxial compressive strength of the rock",
     C({S::kWeakRock, S::kVuggyLimestone}), L::Criterion, U::Value, 0},
    {&P::Phi_Point, kPt, "the friction angle", C({S::kSand, S::kApiSand, S::kCementedSilt}),
     L::Criterion, U::Angle, 0},
    {&P::E50_Point, kPt, "Epsilon-50", kClays | C({S::kHybridLiquefiedSand, S::kCementedSilt}),
     L::DefaultOrStrain, U::Strain, 0},
    {&P::J_Point, kPt, "the J factor", C({S::kSoftClayWithJ}), L::NonNegative, U::Value, 0},
    // Stiff clay with free water: a top k of 0 or less asks for the default, a bottom k of 0 or
    // less takes the top's. Stiff clay with k: the same, but for a negative top k, which its
    // criterion refuses. Cemented c-phi soil: a top k of 0 or less asks for the default, a
    // bottom k of 0 takes the top's, a negative one its criterion refuses.
    {&P::kpy_LayerTop, Where::LayerK, "the subgrade modulus k",
     C({S::kStiffClayFreeWater, S::kStiffClayWithK, S::kCementedSilt}), L::Meaning,
     U::InitialStiffness, 0},
    {&P::kpy_LayerTop, Where::LayerK, "the subgrade modulus k", kSands, L::SandK,
     U::InitialStiffness, 0},
    {&P::kpy_LayerTop, Where::LayerK, "the initial modulus of the rock", C({S::kWeakRock}),
     L::RockModulus, U::InitialStiffness, 0},
    {&P::RQD_Point, kPt, "the RQD", C({S::kWeakRock}), L::Criterion, U::Criterion, 0},
    {&P::krm_Point, kPt, "k rm", C({S::kWeakRock}), L::Criterion, U::Criterion, 0},
    {&P::SPT_Point, kPt, "the SPT blow count", C({S::kHybridLiquefiedSand}), L::NonNegative,
     U::Value, 0},
    // Both 0 or less: the residual strength comes from the blow count; else it is interpolated.
    {&P::ResidualStrength_Point, kPt, "the residual strength", C({S::kHybridLiquefiedSand}),
     L::Meaning, U::Value, 0},
    {&P::SPT_Point, kPt, "the SPT N60", C({S::kPiedmont}), L::NonNegative, U::Value, 1},
    {&P::qc_Point, kPt, "the cone tip resistance", C({S::kPiedmont}), L::NonNegative, U::Value, 2},
    {&P::DMT_Point, kPt, "the dilatometer modulus", C({S::kPiedmont}), L::NonNegative, U::Value, 3},
    {&P::PMT_Point, kPt, "the pressuremeter modulus", C({S::kPiedmont}), L::NonNegative, U::Value,
     4},
    {&P::quRock_Point, kPt, "the uniaxial compressive strength of massive rock",
     C({S::kMassiveRock}), L::Criterion, U::Value, 0},
    {&P::Poisson_Point, kPt, "Poisson's ratio", C({S::kMassiveRock}), L::Criterion, U::Criterion,
     0},
    {&P::GSI_Point, kPt, "the GSI", C({S::kMassiveRock}), L::NonNegative, U::Index, 0},
    {&P::Ei_Point, kPt, "the intact rock modulus", C({S::kMassiveRock}), L::RockModulus, U::Value,
     0},
    {&P::Erm_Point, kPt, "the rock mass modulus", C({S::kMassiveRock}), L::RockModulus, U::Value,
     0},
    {&P::qc_Point, kPt, "the cone tip resistance of loess", C({S::kLoess}), L::NonNegative,
     U::Value, 0},
    {&P::kElastic_Point, kPt, "the elastic subgrade modulus", C({S::kElasticSubgrade}),
     L::NonNegative, U::Value, 0},
};

constexpr const char* kUserPWhat = "the soil resistance p of a user p-y point";
constexpr const char* kUserYWhat = "the deflection y of a user p-y point";
constexpr const char* kPMultWhat = "a p-multiplier";
constexpr const char* kYMultWhat = "a y-multiplier";

std::string Number(double v) {
  return Bad_Value_Text(v);
}

bool SI() {
  return RunOptions.IUNITS == i_Units_SI;
}

// A floor of the unit system of the input, and its figure as printed.
double Floor(double us, double si) {
  return SI() ? si : us;
}
std::string Floor_Text(double us, double si) {
  return Number(Bound_Figure(Floor(us, si), true));
}

double Unit_Weight_Bound() {
  return RunOptions.IUNITS == i_Units_SI ? kMaxUnitWeightSI : kMaxUnitWeightUS;
}

// The rule a value breaks, "" when it keeps its domain.
std::string Broken(double v, Lower lower, Upper upper) {
  if (lower == L::Positive && !(v > 0)) return "it must be greater than 0";
  if (lower == L::YMultiplier && !(v >= kMinYMultiplier)) {
    return "smaller than the smallest allowed, " + Number(kMinYMultiplier);
  }
  if (lower == L::UnitWeight && !(v >= Floor(kMinUnitWeight, kMinUnitWeightSI))) {
    return "smaller than the smallest allowed, " + Floor_Text(kMinUnitWeight, kMinUnitWeightSI);
  }
  if (lower == L::SandUnitWeight && !(v >= Floor(kMinSandUnitWeight, kMinSandUnitWeightSI))) {
    return "smaller than the smallest allowed, " +
           Floor_Text(kMinSandUnitWeight, kMinSandUnitWeightSI);
  }
  if (lower == L::NonNegative && v < 0) return "it may not be negative";
  if (lower == L::RockModulus && v > 0 && v < Floor(kMinRockModulus, kMinRockModulusSI)) {
    return "smaller than the smallest allowed, " + Floor_Text(kMinRockModulus, kMinRockModulusSI);
  }
  if (lower == L::ZeroOrUnitWeight && v < 0) return "it may not be negative";
  if (lower == L::ZeroOrUnitWeight && v > 0 && v < Floor(kMinUnitWeight, kMinUnitWeightSI)) {
    return "0, or at least " + Floor_Text(kMinUnitWeight, kMinUnitWeightSI);
  }
  if (lower == L::DefaultOrStrain && v > 0 && v < kMinStrain) {
    return "0 or less for the default, or a strain of at least " + Number(kMinStrain);
  }
  switch (upper) {
    case U::Value:
      if (!(v <= kMaxSoilValue)) return "larger than the largest allowed, " + Number(kMaxSoilValue);
      break;
    case U::CementedCohesion:
      if (!(v <= kMaxCementedCohesion)) {
        return "larger than the largest allowed, " + Number(kMaxCementedCohesion);
      }
      break;
    case U::InitialStiffness:
      if (!(v <= kMaxInitialStiffness)) {
        return "larger than the largest allowed, " + Number(kMaxInitialStiffness);
      }
      break;
    case U::UnitWeight:
      if (!(v <= Unit_Weight_Bound())) {
        return "larger than the largest allowed, " + Number(Unit_Weight_Bound()) +
               (RunOptions.IUNITS == i_Units_SI ? " kN/m3" : " pcf");
      }
      break;
    case U::Strain:
      if (!(v <= kMaxStrain)) return "a strain larger than " + Number(kMaxStrain);
      break;
    case U::Angle:
      if (!(v < kRightAngle)) return "it must be less than 90 degrees";
      break;
    case U::Multiplier:
      if (!(v <= kMaxMultiplier))
        return "larger than the largest allowed, " + Number(kMaxMultiplier);
      break;
    case U::Index:
      if (!(v <= kMaxIndex)) return "larger than " + Number(kMaxIndex);
      break;
    case U::Criterion:
      break;
  }
  return "";
}

bool Judge(std::string_view what, const std::string& at, double v, Lower lower, Upper upper) {
  const std::string why = Broken(v, lower, upper);
  if (why.empty()) return true;
  const std::string where = at.empty() ? "" : " " + at;
  Input_Error_Bad_Value(Input_Section(), std::string(what) + where + " (" + why + ")",
                        std::string_view(Value_As_Written(v)));
  return false;
}

std::string At(bool top, int a) {
  return std::string(top ? "at the top" : "at the bottom") + " of layer " + std::to_string(a);
}

}  // namespace

bool Soil_Layer_Values_Valid(int a, int code) {
  if (code < 0 || code >= 32) return true;
  const SoilProfile_t& s = SoilProfile;
  const int field_test = SoilLayerIndex.i_FieldTest_Point(2 * a - 1);
  for (const Rule& r : kRules) {
    if (!(r.codes & (1u << code))) continue;
    if (r.field_test != 0 && r.field_test != field_test) continue;
    for (const bool top : {true, false}) {
      const double v = r.where == Where::LayerK ? (top ? s.kpy_LayerTop(a) : s.kpy_LayerBottom(a))
                                                : (s.*(r.field))(top ? 2 * a - 1 : 2 * a);
      Lower lower = r.lower;
      if (lower == L::SandK) {
        lower = !top && s.kpy_LayerTop(a) > 0 ? L::NonNegative : L::Meaning;
      }
      if (!Judge(r.what, At(top, a), v, lower, r.upper)) return false;
    }
  }
  return true;
}

bool User_PY_Point_Valid(int a, bool top, int j, double y, double p, double y_before) {
  const std::string at = std::to_string(j) + " " + At(top, a);
  if (j == 1 ? y != 0 : !(y > y_before)) {
    Input_Error_Bad_Value(
        Input_Section(),
        std::string(kUserYWhat) + " " + at + " (0 at the first point, rising from point to point)",
        std::string_view(Value_As_Written(y)));
    return false;
  }
  return Judge(kUserYWhat, at, y, L::NonNegative, U::Value) &&
         Judge(kUserPWhat, at, p, L::NonNegative, U::Value);
}

bool PY_Modifier_Valid(double p_mult, double y_mult) {
  if (!(y_mult > 0)) return Judge(kYMultWhat, "", y_mult, L::Positive, U::Multiplier);
  return Judge(kPMultWhat, "", p_mult, L::NonNegative, U::Multiplier) &&
         Judge(kYMultWhat, "", y_mult, L::YMultiplier, U::Multiplier);
}

std::vector<SoilValueFloor> Soil_Value_Floors() {
  std::vector<SoilValueFloor> floors;
  for (const Rule& r : kRules) {
    switch (r.lower) {
      case L::UnitWeight:
      case L::ZeroOrUnitWeight:
        floors.push_back({r.what, kMinUnitWeight, kMinUnitWeightSI});
        break;
      case L::SandUnitWeight:
        floors.push_back({r.what, kMinSandUnitWeight, kMinSandUnitWeightSI});
        break;
      case L::RockModulus:
        floors.push_back({r.what, kMinRockModulus, kMinRockModulusSI});
        break;
      case L::DefaultOrStrain:
        floors.push_back({r.what, kMinStrain, kMinStrain});
        break;
      default:
        break;
    }
  }
  floors.push_back({kYMultWhat, kMinYMultiplier, kMinYMultiplier});
  return floors;
}

std::vector<std::string_view> Soil_Value_Names() {
  std::vector<std::string_view> names;
  for (const Rule& r : kRules) names.push_back(r.what);
  for (const char* what : {kUserYWhat, kUserPWhat, kPMultWhat, kYMultWhat}) names.push_back(what);
  return names;
}

}  // namespace tavro
