#include "control/run_data/units.h"

#include <algorithm>
#include <cmath>

#include "control/run_data/run_data.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

struct UnitSet {
  const char *length_large, *length_small, *length, *force, *stress, *stress_large, *force_per_length,
      *unit_weight, *subgrade_modulus, *moment, *section_moment;
};

// Unit texts of systems 1 (US customary), 2 (SI) and 3 (generic).
const UnitSet kUnitSets[3] = {
    {"ft", "in", "in", "lbs", "psi", "psf", "lb/in", "pcf", "pci", "in-lb", "in-lb"},
    {"m", "mm", "m", "kN", "kPa", "kPa", "kN/m", "kN/m3", "kN/m3", "kN-m", "kN-m"},
    {"L", "L", "L", "F", "F/L2", "F/L2", "F/L", "F/L3", "F/L3", "F-L", "F-L"},
};

// Journal of the input values the call changed (the conversion, a default in
// place of a refused value), with their values as read,
// so the next call can put them back before it reads its own input.
constexpr int kJournalCapacity = 16384;
struct JournalEntry {
  double* where;
  double as_read;
};
JournalEntry g_Journal[kJournalCapacity];
int g_JournalSize = 0;

// A fresh process has nothing to put back.
const bool g_JournalRegistered = Register_Record_Reset([] { g_JournalSize = 0; });

void Journal(double& x) {
  if (g_JournalSize >= kJournalCapacity) {
    Index_Fault("unit conversion journal", g_JournalSize + 1, 1, kJournalCapacity);
  }
  g_Journal[g_JournalSize++] = {&x, x};
}
void Multiply(double& x, double factor) {
  Journal(x);
  x *= factor;
}
void Divide(double& x, double divisor) {
  Journal(x);
  x /= divisor;
}

}  // namespace

void Set_Unit_Labels(int& unit_system) {
  UnitLabels_t& u = UnitLabels;
  u.c_Slash.Set("/");
  u.c_Dash.Set("-");
  u.c_Exp_2.Set("2");
  u.c_Exp_3.Set("3");
  u.c_Exp_4.Set("4");
  u.c_Power.Set("**");
  if (unit_system < 1 || unit_system > 3) return;
  const UnitSet& s = kUnitSets[unit_system - 1];
  u.c_Unit_Length_Large.Set(s.length_large);
  u.c_Unit_Length_Small.Set(s.length_small);
  u.c_Unit_Length.Set(s.length);
  u.c_Unit_Force.Set(s.force);
  u.c_Unit_Stress.Set(s.stress);
  u.c_Unit_Stress_Large.Set(s.stress_large);
  u.c_Unit_Force_per_Length.Set(s.force_per_length);
  u.c_Unit_Unit_Weight.Set(s.unit_weight);
  u.c_Unit_Subgrade_Modulus.Set(s.subgrade_modulus);
  u.c_Unit_Moment.Set(s.moment);
  u.c_Unit_Section_Moment.Set(s.section_moment);
}

namespace {

// The sum of the section lengths as read, times factor, in twice double
// precision: what the pile length (their sum in doubles, converted) leaves of
// it, for the rows of the difference equations.
void Form_Pile_Length_Lo(double factor) {
  PileSectionSet_t& ps = PileSections;
  double hi = 0, lo = 0;  // the sum, hi + lo; each product and sum exact
  const int sections = std::min(ps.i_Number_of_Sections, kMaxSections);
  for (int s = 1; s <= sections; ++s) {
    const double length = PileSection(s).SectionLength;
    const double p = length * factor;
    const double sum = hi + p, b = sum - hi;
    lo += ((hi - (sum - b)) + (p - b)) + std::fma(length, factor, -p);
    hi = sum;
  }
  const double length = ps.PileLength * factor;
  ps.PileLength_Of_Lo = length;
  ps.PileLength_Lo = (hi - length) + lo;
}

}  // namespace

void Convert_Input_Units_USCS() {
  if (RunState.b_Units_Converted || RunOptions.IUNITS != i_Units_USCS) {
    RunState.b_Units_Converted = true;
    return;
  }
  Form_Pile_Length_Lo(kInchesPerFoot);

  Multiply(PileSections.PileLength, kInchesPerFoot);
  Multiply(PileAnalysisState.XGroundSurface, kInchesPerFoot);

  // For weak rock and vuggy limestone the strength column holds the uniaxial
  // compressive strength, given in psi: it keeps its value.
  bool keeps_strength[kMaxLayerPoints + 1] = {};
  for (int L = 1; L <= SoilProfile.i_Number_of_Layers && L <= kMaxLayers; ++L) {
    const int code = SoilLayerIndex.i_SoilLayer_py_Type(L);
    if (code == SoilCriterion::kWeakRock || code == SoilCriterion::kVuggyLimestone) {
      keeps_strength[2 * L - 1] = keeps_strength[2 * L] = true;
    }
  }
  for (int k = 1; k <= kMaxLayerPoints; ++k) {
    Multiply(SoilProfile.XSoil_Point(k), kInchesPerFoot);
    Multiply(SoilProfile.XGamma_Point(k), kInchesPerFoot);
    if (!keeps_strength[k]) Divide(SoilProfile.Cu_Point(k), kSquareInchesPerSquareFoot);
    Divide(SoilProfile.ResidualStrength_Point(k), kSquareInchesPerSquareFoot);
    Divide(SoilProfile.Gamma_Point(k), kCubicInchesPerCubicFoot);
  }
  for (int L = 1; L <= kMaxLayers + 1; ++L) {
    Multiply(SoilProfile.XLayerTop(L), kInchesPerFoot);
    Multiply(SoilProfile.XLayerBottom(L), kInchesPerFoot);
  }
  for (int p = 0; p <= kMaxSoilMoveProfiles; ++p) {
    for (int k = 1; k <= kMaxSoilMovePoints; ++k)
      Multiply(SoilProfile.SoilMove_Depth(k, p), kInchesPerFoot);
  }
  for (int k = 1; k <= kMaxPropStations; ++k)
    Multiply(PilePropertyTable.PileProp_X(k), kInchesPerFoot);
  const int depths = SoilLayerIndex.i_Number_of_PY_Output_Depths;
  for (int k = 1; k <= depths && k <= kMaxPYOutputDepths; ++k) {
    Multiply(PYOutputDepth.Rec(k).PY_Output_Depth, kInchesPerFoot);
  }
  PilePropertyTable.i_Num_PileProp_Points = 2 * PileSections.i_Number_of_Sections;
  for (int k = 1; k <= kMaxPYModifiers; ++k) Multiply(SoilProfile.PYMod_Depth(k), kInchesPerFoot);
  for (int k = 1; k <= kMaxUserPYCurves; ++k) Multiply(UserPYCurves.UserPY_P(k, 0), kInchesPerFoot);
  for (int s = 1; s <= kMaxSections; ++s) {
    PileSection_t& sec = PileSection(s);
    Multiply(sec.SectionLength, kInchesPerFoot);
    Multiply(sec.XSectionTop, kInchesPerFoot);
    Multiply(sec.XSectionBottom, kInchesPerFoot);
  }
  RunState.b_Units_Converted = true;
}

void Convert_Input_Units_SI() {
  Form_Pile_Length_Lo(1);
  RunState.b_Units_Converted = true;
}

void Replace_For_This_Call(double& x, double value) {
  Journal(x);
  x = value;
}

void Restore_As_Read_Units() {
  for (int i = g_JournalSize - 1; i >= 0; --i) *g_Journal[i].where = g_Journal[i].as_read;
  g_JournalSize = 0;
}

}  // namespace tavro
