// Strength of the ground at a depth: undrained shear strength (or uniaxial
// strength of weak rock), massive-rock strength and RQD. Linear within a layer;
// at a layer interface the two layers' values are chosen or blended by the kinds
// of the two soils.
#include <cmath>
#include <string>

#include "control/run_data/errors.h"
#include "soil/soil.h"
#include "soil/soil_layers.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace {

// Depths this close to a soil point count as lying on it, so a depth reached by summing increments
// still finds its interface. fn_RQD_at_Depth_X does not use it and compares depths exactly.
constexpr double kTol = 1e-6;  // depth tolerance of the strength lookups (length unit)

// The numbers are printed in the listing of runtime error 30, so renumbering changes the report. A
// side classed kNone matches no pair rule in Strength_At_Depth and ends in that error, unless the
// interface is at the pile tip.
enum SoilInterfaceClass {
  kNone = 0,
  kCohesive = 1,
  kCohesionless = 2,
  kRock = 3,
  kUserPY = 4,
  kElasticSubgrade = 5
};

struct ClassOfCode {
  int code;
  int cls;
};

// The class of every criterion code; cemented silt, hybrid liquefied sand and
// Piedmont soil are decided in Interface_Class.
constexpr ClassOfCode kClasses[] = {
    {SoilCriterion::kSoftClay, kCohesive},
    {SoilCriterion::kSoftClayWithJ, kCohesive},
    {SoilCriterion::kStiffClayFreeWater, kCohesive},
    {SoilCriterion::kStiffClayNoFreeWater, kCohesive},
    {SoilCriterion::kStiffClayWithK, kCohesive},
    {SoilCriterion::kSand, kCohesionless},
    {SoilCriterion::kApiSand, kCohesionless},
    {SoilCriterion::kLiquefiedSand, kCohesionless},
    {SoilCriterion::kHybridLiquefiedSand, kNone},
    {SoilCriterion::kWeakRock, kRock},
    {SoilCriterion::kVuggyLimestone, kRock},
    {SoilCriterion::kPiedmont, kNone},
    {SoilCriterion::kMassiveRock, kRock},
    {SoilCriterion::kLoess, kCohesionless},
    {SoilCriterion::kCementedSilt, kNone},
    {SoilCriterion::kElasticSubgrade, kElasticSubgrade},
    {SoilCriterion::kUserPY, kUserPY},
    {SoilCriterion::kFrozenSoil, kNone},
    {19, kNone},  // "Undefined"
    {20, kNone},  // "Undefined"
};
// Interface_Class reads row code - 1 without searching, so the rows must stay in code order from 1
// with no gaps; code 19, for example, is read from index 18.
static_assert(Holds_Criterion_Codes(kClasses, 1, kMaxSoilCriterionCodes));

// Kind of a layer's soil at an interface; qu selects the massive-rock table.
int Interface_Class(int L, double value_at_interface, bool qu) {
  const int code = Layer_Criterion_Code(L);
  // Must come before the table lookup, which would read index -1 for code 0.
  if (code == 0) return kNone;
  // Cemented silt has no fixed class: a positive cohesion on its side of the interface makes it
  // act as clay, anything else as sand.
  if (code == SoilCriterion::kCementedSilt)
    return value_at_interface > 0 ? kCohesive : kCohesionless;
  // In the massive-rock lookup these two soils keep the table's kNone, so no pair rule applies to
  // them there.
  if (!qu && (code == SoilCriterion::kHybridLiquefiedSand || code == SoilCriterion::kPiedmont)) {
    return kCohesionless;
  }
  return kClasses[code - 1].cls;
}

const char* TF(bool b) {
  return b ? "T" : "F";
}

// Interface not found: the internal-error listing (report only), status 999.
void Interface_Not_Found(double x, bool at_tip, int ktop, int kbot, bool qu) {
  // Reached only from the interface branch of Strength_At_Depth, so the interface flag is printed
  // as T and the middle flag as F without a test. ktop and kbot are the last pair the search
  // tried, not a match.
  TextOut& r = Report();
  r.Empty(2);
  soil::Write_Lines(r,
                    {"Internal error in function C (undrained shear strength)",
                     "The layer interface cannot be located", "Please contact Kelmar for support"});
  r.Empty();
  r.Line("Elevation             = " + soil::Fixed_Min(x, 6, r.Sep()));
  if (qu) {
    r.Line(std::string("b_XElevAtLayerInterface         = ") + TF(true));
    r.Line(std::string("b_XElevInPileMiddle            = ") + TF(false));
    r.Line(std::string("b_XElevAtPileTip               = ") + TF(at_tip));
  } else {
    r.Line(std::string("b_AtInterface         = ") + TF(true));
    r.Line(std::string("b_InMiddle            = ") + TF(false));
    r.Line(std::string("b_AtTip               = ") + TF(at_tip));
  }
  r.Line(std::string("b_AtNode              = ") + TF(PYPassState.b_AtNode));
  r.Line("Layer index above     = " + soil::Int_Min(ktop));
  r.Line("Layer index below     = " + soil::Int_Min(kbot));
  r.Line("DABS(X-XLayerBottom(KTOP))    = " +
         soil::Fixed_Min(std::fabs(x - SoilProfile.XLayerBottom(ktop)), 6, r.Sep()));
  r.Line("DABS(X-XLayerTop(KBOT))    = " +
         soil::Fixed_Min(std::fabs(x - SoilProfile.XLayerTop(kbot)), 6, r.Sep()));
  Raise_Error(kInternalErrorStatus);
}

std::string Code_Of_Layer(int L) {
  if (L < 1 || L > kMaxLayers) return "0";
  return soil::Int_Min(SoilLayerIndex.i_SoilLayer_py_Type(L));
}

// The massive-rock wording of runtime error 30 and input errors 5 and 60
// (fn_HB_qu_at_Depth_X).
constexpr int kRockStrengthWording = 1;

// Runtime Error 30: no interface rule for the pair of soil classes (report only).
void No_Interface_Rule(double x, int a, int b, int k, bool at_tip, int ktop, int kbot, bool qu) {
  // Layer L owns points 2L - 1 and 2L, so point k at the bottom of the upper layer gives the two
  // layers as k / 2 and k / 2 + 1: k = 4 means layers 2 and 3.
  const char sep = Report().Sep();
  if (!qu) {
    Raise_Runtime_Error(
        30, {Format_Fixed(x, 6, 2, sep), Format_Fixed(x / 12.0, 6, 2, sep),
             soil::Int_Min(a) + " = " + std::string(soil::Layer_Criterion_Text(ktop)),
             soil::Int_Min(b) + " = " + std::string(soil::Layer_Criterion_Text(kbot)),
             soil::Int_Min(k), TF(at_tip), Code_Of_Layer(k / 2), Code_Of_Layer(k / 2 + 1)});
    return;
  }
  Raise_Runtime_Error(30,
                      {soil::Fixed_Min(x, 6, sep), soil::Int_Min(a), soil::Int_Min(b),
                       soil::Int_Min(k), TF(at_tip), Code_Of_Layer(k / 2), Code_Of_Layer(k / 2 + 1)},
                      kRockStrengthWording);
}

// Input Data Error 5: the depth lies below the deepest strength point.
void Below_Strength_Profile(double x, bool qu) {
  const int n = SoilLayerIndex.i_Number_of_Soil_Points;
  // With no points at all the report shows a deepest depth of 0 instead of reading element 0.
  const double deepest = n >= 1 ? SoilProfile.XSoil_Point(n) : 0.0;
  const char sep = Report().Sep();
  Raise_Input_Error(5,
                    {soil::Fixed_Min(x, 4, sep) + " " + soil::Length_Unit(),
                     soil::Fixed_Min(deepest, 4, sep) + " " + soil::Length_Unit()},
                    qu ? kRockStrengthWording : 0);
}

// Input Data Error 60: zero depth increment between the two points of a layer.
void Zero_Depth_Increment(double x, bool qu) {
  Raise_Input_Error(60, {soil::Fixed_Min(x, 3, Report().Sep()), soil::Length_Unit()},
                    qu ? kRockStrengthWording : 0);
}

// Common lookup of fn_c and fn_HB_qu_at_Depth_X; qu selects the massive-rock strength.
double Strength_At_Depth(double x, bool qu) {
  const int n = SoilLayerIndex.i_Number_of_Soil_Points;
  const auto& XS = SoilProfile.XSoil_Point;
  const auto& V = qu ? SoilProfile.quRock_Point : SoilProfile.Cu_Point;
  const auto& Cu = SoilProfile.Cu_Point;

  // Shared state, cleared and set again by each lookup, so it describes the latest depth asked
  // for. The first and last points are left out because an interface needs a layer on both sides.
  PYPassState.b_AtNode = false;
  for (int k = 2; k <= n - 1; ++k) {
    if (std::fabs(x - XS(k)) <= kTol) PYPassState.b_AtNode = true;
  }
  const bool at_tip = (x == PileSections.PileLength);

  int k = 0;
  for (int j = 2; j <= n; ++j) {
    // The first match is the upper of two coincident points: with points at 0, 100, 100 and 200, x
    // = 100 gives k = 2, so k closes the upper layer and k + 1 opens the lower one.
    if (x <= XS(j) + kTol) {
      k = j;
      break;
    }
  }
  if (n < 2 || k == 0) {
    Below_Strength_Profile(x, qu);
    return 0.0;
  }
  // Settled before the interface rules, which read point k + 1; the deepest point has no such
  // neighbour.
  if (std::fabs(x - XS(n)) <= kTol) return V(n);

  if (!PYPassState.b_AtNode) {
    const double dz = XS(k) - XS(k - 1);
    // For k above 2 the search has already passed XS(k - 1), so only a first layer without
    // thickness can bring zero or less here.
    if (dz <= 0) {
      Zero_Depth_Increment(x, qu);
      return 0.0;
    }
    return V(k - 1) + (x - XS(k - 1)) * (V(k) - V(k - 1)) / dz;
  }

  // On a layer interface: the layer above and the layer below.
  int ktop = 0, kbot = 0;
  bool found = false;
  for (int L = 2; L <= SoilProfile.i_Number_of_Layers; ++L) {
    ktop = L - 1;
    kbot = L;
    // The layer bounds are stored apart from the soil points, so both layers must confirm that x
    // is their common boundary. The first matching pair wins.
    if (std::fabs(x - SoilProfile.XLayerBottom(L - 1)) < kTol &&
        std::fabs(x - SoilProfile.XLayerTop(L)) < kTol) {
      found = true;
      break;
    }
  }
  if (!found) {
    Interface_Not_Found(x, at_tip, ktop, kbot, qu);
    return 0.0;
  }
  // The classes are decided from cohesion even when qu is set, each from the point on its own side
  // of the interface.
  const int A = Interface_Class(ktop, Cu(k), qu);
  const int B = Interface_Class(kbot, Cu(k + 1), qu);
  if (!qu) {
    const double a = Cu(k), b = Cu(k + 1);
    // At the pile tip the layer above decides alone, whatever the classes are, so even a kNone
    // pair raises no error.
    if (at_tip) return a;
    const bool b_other = (B == kCohesionless || B == kUserPY || B == kElasticSubgrade);
    const bool b_cr = (B == kCohesive || B == kRock);
    if (A == kCohesive && B == kCohesive) return (a + b) * 0.5;
    // Uniaxial strength is twice the undrained shear strength, so the clay value is doubled before
    // averaging with rock: clay of 10 over rock of 100 gives (20 + 100) / 2 = 60.
    if (A == kCohesive && B == kRock) return (2 * a + b) * 0.5;
    if (A == kCohesive && b_other) return a;
    if (A == kRock && B == kCohesive) return (2 * b + a) * 0.5;
    if (A == kRock && B == kRock) return (a + b) * 0.5;
    if (A == kRock && b_other) return a;
    if (A == kCohesionless && b_cr) return b;
    // Two cohesionless layers have strength 0 without an error. Other pairs drawn only from
    // cohesionless, user p-y and elastic subgrade soils fall through to No_Interface_Rule.
    if (A == kCohesionless && B == kCohesionless) return 0.0;
    if ((A == kUserPY || A == kElasticSubgrade) && b_cr) return b;
  } else {
    // Where clay meets rock, the clay side comes from the cohesion points and the rock side from
    // the massive-rock points. Two cohesionless layers have no rule in this branch and end in
    // runtime error 30.
    const double ca = Cu(k), cb = Cu(k + 1), qa = V(k), qb = V(k + 1);
    if (at_tip) return qa;
    const bool b_other = (B == kCohesionless || B == kUserPY || B == kElasticSubgrade);
    const bool b_cr = (B == kCohesive || B == kRock);
    if (A == kCohesive && B == kCohesive) return (ca + qb) * 0.5;
    if (A == kCohesive && B == kRock) return (2 * ca + qb) * 0.5;
    if (A == kCohesive && b_other) return qa;
    if (A == kRock && B == kCohesive) return (2 * cb + qa) * 0.5;
    if (A == kRock && B == kRock) return (qa + qb) * 0.5;
    if (A == kRock && b_other) return qa;
    if ((A == kCohesionless || A == kUserPY || A == kElasticSubgrade) && b_cr) return qb;
  }
  No_Interface_Rule(x, A, B, k, at_tip, ktop, kbot, qu);
  return 0.0;
}

}  // namespace

double fn_c(double x) {
  return Strength_At_Depth(x, false);
}

double fn_HB_qu_at_Depth_X(double x) {
  return Strength_At_Depth(x, true);
}

double fn_RQD_at_Depth_X(double x) {
  const int n = SoilLayerIndex.i_Number_of_Soil_Points;
  const auto& XS = SoilProfile.XSoil_Point;
  const auto& R = SoilProfile.RQD_Point;
  int k = 0;
  for (int j = 2; j <= n; ++j) {
    // Picks the upper of two coincident points, so k + 1 below is the top of the next layer.
    if (XS(j) >= x) {
      k = j;
      break;
    }
  }
  if (n < 2 || k == 0) {
    Raise_Input_Error(31, {Format_Sci(x, 12, 4, Report().Sep())});
    return 0.0;
  }
  double r;
  if (x == XS(n)) {
    r = R(k);
  } else if (x == XS(k)) {
    if (k < n && XS(k + 1) == XS(k)) {
      const double ra = R(k), rb = R(k + 1);
      // A value below 1e-20 counts as not given and the other side stands alone: 0 over 60 gives
      // 60, while 80 over 60 gives 70.
      r = rb < 1e-20 ? ra : (ra < 1e-20 ? rb : (ra + rb) * 0.5);
    } else {
      r = R(k);
    }
  } else {
    const double dz = XS(k) - XS(k - 1);
    r = dz > 0 ? R(k - 1) + (R(k) - R(k - 1)) / dz * (x - XS(k - 1)) : R(k);
  }
  // Checked after interpolation, so it covers the value actually returned; a NaN also fails the
  // test and is reported as input error 49.
  if (r >= 0 && r <= 100) return r;
  Raise_Input_Error(49, {Format_Sci(r, 12, 4, Report().Sep())});
  return 0.0;
}

}  // namespace tavro
