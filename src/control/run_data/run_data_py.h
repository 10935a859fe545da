// Run data of the p-y criteria and their passes over the layers: the state of
// the current pass, the curve direction, and the table of the seventeen
// criteria that both passes read.
#pragma once

#include <cstddef>

#include "control/run_data/run_data_registry.h"
#include "control/run_data/run_data_soil.h"
#include "control/run_data/run_data_types.h"

namespace tavro {

inline constexpr int kNumPYCriteria = 17;           // criteria with a generator (codes 1..17)
inline constexpr double kEqDepthNotSet = -10000.0;  // XLayerTop_Eq mark: no equivalent depth

// The criterion names by code: the one table of the codes 1..20 and their texts.
// Codes 1..18 hold 8-character names (blank padded), 19 and 20 "Undefined".
// The entry fills `c_Soil_Criterion_Name` from it and the p-y criterion table
// takes its names from it.
inline constexpr const char* kSoilCriterionNames[kMaxSoilCriterionCodes] = {
    "SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand    ", "API Sand",
    "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont", "MassRock", "KS Loess",
    "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};

// The name of criterion code 1..20.
constexpr const char* Soil_Criterion_Name(int code) {
  return kSoilCriterionNames[code - 1];
}

// The criterion codes by name: the index of each criterion in kSoilCriterionNames.
namespace SoilCriterion {
inline constexpr int kSoftClay = 1;              // "SoftClay"
inline constexpr int kSoftClayWithJ = 2;         // "SoftClyJ"
inline constexpr int kStiffClayFreeWater = 3;    // "StfClyBW"
inline constexpr int kStiffClayNoFreeWater = 4;  // "StfClyAW"
inline constexpr int kStiffClayWithK = 5;        // "StfClyAK"
inline constexpr int kSand = 6;                  // "Sand"
inline constexpr int kApiSand = 7;               // "API Sand"
inline constexpr int kLiquefiedSand = 8;         // "Liq Sand"
inline constexpr int kHybridLiquefiedSand = 9;   // "HyLiqSnd"
inline constexpr int kWeakRock = 10;             // "WeakRock"
inline constexpr int kVuggyLimestone = 11;       // "Vuggy LS"
inline constexpr int kPiedmont = 12;             // "Piedmont"
inline constexpr int kMassiveRock = 13;          // "MassRock"
inline constexpr int kLoess = 14;                // "KS Loess"
inline constexpr int kCementedSilt = 15;         // "Cem Silt"
inline constexpr int kElasticSubgrade = 16;      // "Elast SG"
inline constexpr int kUserPY = 17;               // "User p-y"
inline constexpr int kFrozenSoil = 18;           // "Frz Soil"
}  // namespace SoilCriterion

// The criterion code of layer L: 0 when the layer or its code lies outside the tables.
inline int Layer_Criterion_Code(int L) {
  if (L < 1 || L > kMaxLayers) return 0;
  const int code = SoilLayerIndex.i_SoilLayer_py_Type(L);
  return code >= 1 && code <= kMaxSoilCriterionCodes ? code : 0;
}

// True when a table of rows keyed by criterion code (`row.code`) holds the codes
// first..last, each once and in order, so that the row of code c is rows[c - first].
template <class Row, std::size_t N>
constexpr bool Holds_Criterion_Codes(const Row (&rows)[N], int first, int last) {
  if (static_cast<int>(N) != last - first + 1) return false;
  for (std::size_t k = 0; k < N; ++k) {
    if (rows[k].code != first + static_cast<int>(k)) return false;
  }
  return true;
}

// State of the p-y pass being run (solver pass or print pass).
struct PYPassState_t {
  int i_Rock_Layers_Above = 0;  // rock layers met so far in this pass (print pass: 0 or 1)
  bool b_AtNode = false;        // last strength lookup fell on a layer interface (within 1e-6)
};

// Direction of the curve being built: sloping ground gives a (+) and a (-) curve.
struct PYDirection_t {
  int i_PY_Direction = 0;       // 1 (+) or 2 (-); the passes preset 0
  int i_PY_Num_Directions = 0;  // 1, or 2 in the print pass on sloping ground
};

// What the dispatcher does with the rock counter after a layer's generator.
enum class PYRockRule {
  kMarkIfBelowRock,  // mark the layer when rock lies above it
  kCountThenMark,    // count the layer as rock, then mark it (it marks itself)
  kMarkThenCount,    // mark when rock lies above, then count the layer as rock
  kNever,            // neither mark nor count
};

// What a p-y pass does with the curves: the solver pass writes the secant
// modulus of every node, the print pass writes the curves at the output depths.
enum class PYPassMode { kSolve, kPrint };

using PYGenerator = void (*)(int& layer, PYPassMode mode);

// Which case set-ups compute the criterion's layers once before the first pass.
enum class PYPrePass {
  kNone,            // no pre-pass
  kLoadCases,       // the load cases' set-up only
  kEveryCase,       // the load cases' and the repeated analyses' set-ups
};

// One p-y criterion: its name, generator and its place in the generator contract,
// with the plot texts of its curves (Line 7 after "Line 7:  ", Line 8 after "Line 8(" i).
struct PYCriterion_t {
  int code;                  // SoilCriterion code
  const char* name;          // 8-character criterion name, blank padded
  PYGenerator generator;     // Compute_PY_... of the criterion
  bool two_directions;       // print mode gives (+) and (-) curves on sloping ground
  bool equivalent_depth;     // ultimate resistance at the layering-corrected depth
  PYRockRule rock;           // rock counter rule of the dispatcher
  bool load_term;            // writes the soil-movement load term
  const char* line7_us;      // one-direction Line 7 text, US customary
  const char* line7_si;      // one-direction Line 7 text, SI
  const char* line7_two_us;  // two-direction text after "(+) "/"(-) " (null: as line7_us)
  const char* line7_two_si;  // the same in SI (null: as line7_si)
  const char* line8_us;      // Line 8 text after the point number, US customary
  const char* line8_si;      // the same in SI
  PYPrePass pre_pass;        // layers computed once before the first pass of a case
  bool cache_curve;          // its station curves are kept for the load case (see
                             // PYStationCache): they depend on nothing that changes
                             // within a case but the deflection and the direction
};

// The criteria in the dispatcher's order of comparison (codes 1 to 17).
extern const PYCriterion_t kPYCriteria[kNumPYCriteria];

// Values a generator carries from node to node within one call of it; the
// generator resets them at the start of every call.
struct PYCallState_t {
  double c_prev = 0;  // stiff clay with free water: c of the node (and direction) done last
  int i_HybridCurveCase = 0;  // hybrid liquefied sand: crossing case of the curve printed last
};

// The integrals and marks of the layering correction, per layer; cleared at its start.
struct LayeringIntegrals_t {
  Array1<double, kMaxLayers> F0;  // ultimate resistance integrated from the ground surface
                                  // to the layer top, lbs or kN
  Array1<double, kMaxLayers> F1;  // the same over the layer's own thickness within the pile
  Array1<bool, kMaxLayers> b_RockOrBelowRock;  // first rock layer of the profile or below it
  Array1<bool, kMaxLayers> b_SameTypeAsAbove;  // same criterion code as the layer above
};

// The curves of the stations of the solver passes, kept for the load case: a
// criterion that caches its curve builds it at the first pass that meets the
// station and then only evaluates p(y)/y. An entry holds only for the same
// generation (bumped at the start of every case and at every first iteration),
// the same criterion, layer and node position.
inline constexpr int kPYCurveBytes = 256;     // room for the largest cached curve
inline constexpr int kPYStationWarnings = 8;  // warnings a build may record and be kept

struct PYStationEntry_t {
  unsigned generation = 0;  // 0: never built
  int code = 0;             // criterion of the build
  int L = 0;                // layer of the build
  double x_along = 0, z = 0;  // station position of the build
  double b = 0, pm = 0, ym = 0;  // the station's width and multipliers (set by a build)
  bool at_node = false;     // PYPassState.b_AtNode after the build
  PYCallState_t call;       // PYCallState after the build
  int num_warnings = 0;     // warnings the build recorded, recorded again at every reuse
  int warnings[kPYStationWarnings] = {};
  alignas(double) unsigned char curve[kPYCurveBytes] = {};  // the criterion's curve object
};

struct PYStationCache_t {
  unsigned generation = 0;              // current generation; 0 before the first case
  Array1<PYStationEntry_t, kNodeSlots> entry;  // by node
  // Set while a station is built: what the build read of the iteration state.
  bool b_Direction_Read = false;
  bool b_Deflection_Read = false;
  unsigned long long i_Writes_Before = 0;  // writes to the three files before the build
};

// Warnings recorded while the journal is on (a station build), so that a
// reused curve records them again.
struct WarningJournal_t {
  bool b_On = false;
  int i_Count = 0;                       // warnings recorded while on (may exceed the room)
  int codes[kPYStationWarnings] = {};
};

TAVRO_RUN_RECORD(PYPassState_t, PYPassState)
TAVRO_RUN_RECORD(PYStationCache_t, PYStationCache)
TAVRO_RUN_RECORD(WarningJournal_t, WarningJournal)
TAVRO_RUN_RECORD(PYCallState_t, PYCallState)
TAVRO_RUN_RECORD(LayeringIntegrals_t, LayeringIntegrals)
TAVRO_RUN_RECORD(PYDirection_t, PYDirection)

}  // namespace tavro
