// The SOIL LAYERS section: per layer its criterion code, top and bottom
// depth, and the properties the criterion needs at the layer's top (point
// 2a-1) and bottom (point 2a).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input_readers.h"
#include "input/soil_values.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

constexpr int kFirstCriterionCode = 1;
constexpr int kLastCriterionCode = SoilCriterion::kFrozenSoil;  // 19 and 20 are "Undefined"
constexpr int kMassRockCode = SoilCriterion::kMassiveRock;
constexpr int kUserPYCode = SoilCriterion::kUserPY;
// Relative difference within which a layer's top is the bottom of the layer above.
constexpr double kDepthMatch = 1e-9;

// The property a value of a criterion line is read into.
enum class Prop {
  Gamma, Cu, Phi, E50, J, Kpy, RQD, krm, SPT, Residual, qc, DMT, PMT, kElastic, quRock,
  Poisson, GSI, Ei, Erm, FieldTest, RockType, UserCount,
};

constexpr int kMaxPropsPerLine = 7;

struct CriterionLines {
  int count;  // values on each of the two lines (0: no lines)
  Prop props[kMaxPropsPerLine];
};

// Values of the top and bottom lines of every criterion, by code 1..18.
const CriterionLines kCriterionLines[kLastCriterionCode + 1] = {
    {0, {}},
    {3, {Prop::Gamma, Prop::Cu, Prop::E50}},                         // SoftClay
    {4, {Prop::Gamma, Prop::Cu, Prop::E50, Prop::J}},                // SoftClyJ
    {4, {Prop::Gamma, Prop::Cu, Prop::E50, Prop::Kpy}},              // StfClyBW
    {3, {Prop::Gamma, Prop::Cu, Prop::E50}},                         // StfClyAW
    {4, {Prop::Gamma, Prop::Cu, Prop::E50, Prop::Kpy}},              // StfClyAK
    {3, {Prop::Gamma, Prop::Phi, Prop::Kpy}},                        // Sand
    {3, {Prop::Gamma, Prop::Phi, Prop::Kpy}},                        // API Sand
    {1, {Prop::Gamma}},                                              // Liq Sand
    {4, {Prop::Gamma, Prop::SPT, Prop::Residual, Prop::E50}},        // HyLiqSnd
    {5, {Prop::Gamma, Prop::Cu, Prop::Kpy, Prop::RQD, Prop::krm}},   // WeakRock
    {2, {Prop::Gamma, Prop::Cu}},                                    // Vuggy LS
    {6, {Prop::Gamma, Prop::FieldTest, Prop::SPT, Prop::qc, Prop::DMT, Prop::PMT}},  // Piedmont
    {7, {Prop::Gamma, Prop::quRock, Prop::RockType, Prop::Poisson, Prop::GSI, Prop::Ei,
         Prop::Erm}},                                                // MassRock
    {2, {Prop::Gamma, Prop::qc}},                                    // KS Loess
    {5, {Prop::Gamma, Prop::Cu, Prop::Phi, Prop::E50, Prop::Kpy}},   // Cem Silt
    {2, {Prop::Gamma, Prop::kElastic}},                              // Elast SG
    {2, {Prop::Gamma, Prop::UserCount}},                             // User p-y
    {0, {}},                                                         // Frz Soil
};

// The real field of a property at point k of layer a (top: k = 2a-1).
double& Real_Field(Prop p, int k, int a, bool top) {
  SoilProfile_t& s = SoilProfile;
  switch (p) {
    case Prop::Gamma: return s.Gamma_Point(k);
    case Prop::Cu: return s.Cu_Point(k);
    case Prop::Phi: return s.Phi_Point(k);
    case Prop::E50: return s.E50_Point(k);
    case Prop::J: return s.J_Point(k);
    case Prop::Kpy: return top ? s.kpy_LayerTop(a) : s.kpy_LayerBottom(a);
    case Prop::RQD: return s.RQD_Point(k);
    case Prop::krm: return s.krm_Point(k);
    case Prop::SPT: return s.SPT_Point(k);
    case Prop::Residual: return s.ResidualStrength_Point(k);
    case Prop::qc: return s.qc_Point(k);
    case Prop::DMT: return s.DMT_Point(k);
    case Prop::PMT: return s.PMT_Point(k);
    case Prop::kElastic: return s.kElastic_Point(k);
    case Prop::quRock: return s.quRock_Point(k);
    case Prop::Poisson: return s.Poisson_Point(k);
    case Prop::GSI: return s.GSI_Point(k);
    case Prop::Ei: return s.Ei_Point(k);
    default: return s.Erm_Point(k);
  }
}

std::string Format_Depth(double x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", x);
  return buf;
}

// Reads the user p-y points of curve k: y ascending from 0, at least 2 points.
bool Read_User_Curve(int k, int a, int n) {
  if (!Count_Within(n, kMaxUserPYPoints, "points of a user p-y curve")) return false;
  if (!Value_Allowed(n >= 2, "the number of points of a user p-y curve (at least 2)", n)) {
    return false;
  }
  UserPYCurves.i_UserPY_Num_Points(k) = n;
  for (int j = 1; j <= n; ++j) {
    double& y = UserPYCurves.UserPY_Y(k, j);
    if (!Read_Values(y, UserPYCurves.UserPY_P(k, j))) return false;
    const double y_before = j == 1 ? 0.0 : UserPYCurves.UserPY_Y(k, j - 1);
    if (!User_PY_Point_Valid(a, k % 2 == 1, j, y, UserPYCurves.UserPY_P(k, j), y_before)) {
      return false;
    }
  }
  return true;
}

// Reads one criterion line of layer a into point k; the user p-y count is
// returned in user_count.
bool Read_Criterion_Line(const CriterionLines& lines, int k, int a, bool top, int& user_count) {
  Begin_Data_Read();
  for (int i = 0; i < lines.count; ++i) {
    const Prop p = lines.props[i];
    bool ok;
    if (p == Prop::FieldTest) {
      ok = Next_Value(SoilLayerIndex.i_FieldTest_Point(k));
    } else if (p == Prop::RockType) {
      ok = Next_Value(SoilLayerIndex.i_RockType_Point(k));
    } else if (p == Prop::UserCount) {
      ok = Next_Value(user_count);
    } else {
      ok = Next_Value(Real_Field(p, k, a, top));
    }
    if (!ok) return false;
  }
  return true;
}

bool Read_Layer(int a) {
  int code = 0;
  if (!Read_Values(code, SoilProfile.XLayerTop(a), SoilProfile.XLayerBottom(a))) return false;
  if (!Value_Allowed(code >= kFirstCriterionCode && code <= kLastCriterionCode,
                     "the p-y criterion code (1 to 18) of layer " + std::to_string(a), code)) {
    return false;
  }
  // The property points keep the depths as read, so a layer must start where
  // the one above ends: a gap or an overlap would leave depths on no layer.
  if (a > 1) {
    const double above = SoilProfile.XLayerBottom(a - 1);
    const double top = SoilProfile.XLayerTop(a);
    if (!Value_Allowed(std::fabs(top - above) <= kDepthMatch * std::max(1.0, std::fabs(above)),
                       "the top depth of layer " + std::to_string(a) + " (it must equal " +
                           Format_Depth(above) + ", the bottom of layer " +
                           std::to_string(a - 1) + ": layers may leave no gap and not overlap)",
                       top)) {
      return false;
    }
  }
  // Each layer starts where the layer above ends (the run sets the tops so),
  // so its bottom must lie below that depth: a layer of no or negative
  // thickness would be analysed with the wrong criteria.
  const double top_depth = a == 1 ? SoilProfile.XLayerTop(1) : SoilProfile.XLayerBottom(a - 1);
  if (!Value_Allowed(SoilProfile.XLayerBottom(a) > top_depth,
                     "the bottom depth of layer " + std::to_string(a) + " (it must lie below " +
                         Format_Depth(top_depth) + ", the top of the layer)",
                     SoilProfile.XLayerBottom(a))) {
    return false;
  }
  SoilLayerIndex.i_SoilLayer_py_Type(a) = code;
  const CriterionLines& lines = kCriterionLines[code];
  const int top = 2 * a - 1;
  const int bottom = 2 * a;
  if (code == kUserPYCode) {
    UserPYCurves.UserPY_P(top, 0) = SoilProfile.XLayerTop(a);
    UserPYCurves.UserPY_P(bottom, 0) = SoilProfile.XLayerBottom(a);
  }
  if (lines.count > 0) {
    int user_count = 0;
    if (!Read_Criterion_Line(lines, top, a, true, user_count)) return false;
    if (code == kUserPYCode && !Read_User_Curve(top, a, user_count)) return false;
    if (!Read_Criterion_Line(lines, bottom, a, false, user_count)) return false;
    if (code == kUserPYCode && !Read_User_Curve(bottom, a, user_count)) return false;
  }
  if (code == kMassRockCode) {
    SoilLayerIndex.i_RockType_Point(bottom) = SoilLayerIndex.i_RockType_Point(top);
    SoilProfile.GSI_Point(bottom) = SoilProfile.GSI_Point(top);
  }
  if (!Soil_Layer_Values_Valid(a, code)) return false;
  SoilProfile.XSoil_Point(top) = SoilProfile.XGamma_Point(top) = SoilProfile.XLayerTop(a);
  SoilProfile.XSoil_Point(bottom) = SoilProfile.XGamma_Point(bottom) = SoilProfile.XLayerBottom(a);
  return true;
}

}  // namespace

void Read_Soil_Layers() {
  RunMsg().Line("Reading soil layering data");
  int n = 0;
  if (!Read_Values(n)) return;
  if (!Value_Allowed(n >= 1, "the number of soil layers (at least 1)", n)) return;
  if (!Count_Within(n, kMaxLayers, "soil layers")) return;
  for (int a = 1; a <= n; ++a) {
    if (!Read_Layer(a)) return;
  }
  SoilLayerIndex.i_Number_of_Soil_Points = 2 * n;
  SoilLayerIndex.i_Number_of_Gamma_Points = 2 * n;
  SoilProfile.i_Number_of_Layers = n;
  PileAnalysisState.XGroundSurface = SoilProfile.XLayerTop(1);
}

}  // namespace tavro
