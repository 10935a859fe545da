// Run data of the soil profile: layers, property points, user p-y curves,
// soil movements, angles, p-y modifiers, output depths, equivalent depths.
// Layer a owns property points 2a-1 (its top) and 2a (its bottom).
#pragma once

#include "control/run_data/run_data_types.h"
#include "control/run_data/run_data_registry.h"

namespace tavro {

inline constexpr int kMaxUserPYCurves = kMaxLayerPoints;  // two user curves per layer
inline constexpr int kMaxUserPYPoints = 49;               // points of one user p-y curve
inline constexpr int kMaxSoilMovePoints = 100;            // points of a soil-movement profile
inline constexpr int kMinSoilMovePoints = 2;
inline constexpr int kMaxSoilMoveProfiles = 100;          // profiles 0 (common) .. 100 (per case)
inline constexpr int kMaxPYModifiers = 80;                // p-y modifier rows
inline constexpr int kMaxPYOutputDepths = 100;            // depths of printed p-y curves
inline constexpr int kMaxPYOutputYValues = 50;            // deflection values of one output depth

// Real values of the soil profile. Depths are along the pile from the pile
// head, in feet (US customary, converted to inches after the echo) or meters.
struct SoilProfile_t {
  int i_Number_of_Layers = 0;                    // layers in use
  Array1<double, kMaxLayers + 1> XLayerTop;      // top of layer a below the pile head
  Array1<double, kMaxLayers + 1> XLayerBottom;   // bottom of layer a
  Array1<double, kMaxLayers> XLayerTop_Eq;       // equivalent depth of the top of layer a
  Array1<bool, kMaxLayers> b_BelowRockLayer;     // a rock layer lies above layer a
  double J_SoftClay = 0;                         // J of the soft clay criterion
  Array1<double, kMaxLayerPoints> XSoil_Point;   // depth of property point k
  Array1<double, kMaxLayerPoints> XGamma_Point;  // depth of unit-weight point k
  Array1<double, kMaxLayerPoints> Gamma_Point;   // effective unit weight, pcf or kN/m^3
  Array1<double, kMaxLayerPoints> Cu_Point;      // undrained cohesion (rock: uniaxial strength)
  Array1<double, kMaxLayerPoints> Phi_Point;     // friction angle, degrees
  Array1<double, kMaxLayerPoints> E50_Point;     // Epsilon-50 (0: criterion default)
  Array1<double, kMaxLayerPoints> kpy_LayerTop;     // subgrade k at the top of layer a (rock: Eir)
  Array1<double, kMaxLayerPoints> kpy_LayerBottom;  // subgrade k at the bottom of layer a
  Array1<double, kMaxLayerPoints> J_Point;       // J of soft clay with user J
  Array1<double, kMaxLayerPoints> RQD_Point;     // rock quality designation, percent
  Array1<double, kMaxLayerPoints> krm_Point;     // k rm of weak rock
  Array1<double, kMaxLayerPoints> SPT_Point;     // SPT blow count ((N1)60-cs or N60)
  Array1<double, kMaxLayerPoints> ResidualStrength_Point;  // residual strength, psf or kPa
  Array1<double, kMaxLayerPoints> qc_Point;      // cone tip resistance
  Array1<double, kMaxLayerPoints> DMT_Point;     // dilatometer modulus
  Array1<double, kMaxLayerPoints> PMT_Point;     // pressuremeter modulus
  Array1<double, kMaxLayerPoints> kElastic_Point;  // elastic subgrade modulus
  Array1<double, kMaxLayerPoints> quRock_Point;  // uniaxial strength of massive rock
  Array1<double, kMaxLayerPoints> GSI_Point;     // Geologic Strength Index
  Array1<double, kMaxLayerPoints> Poisson_Point; // Poisson's ratio of the rock
  Array1<double, kMaxLayerPoints> Ei_Point;      // modulus of the intact rock
  Array1<double, kMaxLayerPoints> Erm_Point;     // modulus of the rock mass
  // Soil movements: profile 0 common, profile p that of load case p.
  Array2<double, kMaxSoilMovePoints, kMaxSoilMoveProfiles, 1, 0> SoilMove_Depth;  // ft/in or m
  Array2<double, kMaxSoilMovePoints, kMaxSoilMoveProfiles, 1, 0> SoilMove_Value;  // in or m
  Array1<double, kNodeSlots> YSoil_at_Node;      // lateral soil movement at node n
  // Ground slope and pile batter.
  double GroundSlopeAngle = 0;                   // ground slope, radians
  double BatterAngle = 0;                        // pile batter, radians
  double SlopeMinusBatter = 0;                   // slope minus batter, radians
  // p-y modifier rows by depth.
  Array1<double, kMaxPYModifiers> PYMod_Depth;   // depth below the head, ft/in or m
  Array1<double, kMaxPYModifiers> PYMod_pMult;   // p-multiplier
  Array1<double, kMaxPYModifiers> PYMod_yMult;   // y-multiplier
  // Output depths as the p-y print pass places them.
  Array1<double, kMaxPYOutputDepths> X_PY_Output;  // depth of output curve f below the head
  Array1<double, kMaxPYOutputDepths> Y_PY_Output;  // pile deflection at that depth
};

// Integer values of the soil profile and option values kept with it.
struct SoilLayerIndex_t {
  Array1<int, kMaxLayerPoints> i_SoilLayer_py_Type;  // SoilCriterion code 1-18 of layer a
  Array1<int, kMaxLayerPoints> i_RockType_Point;     // rock type 1-71 of massive rock
  Array1<int, kMaxLayerPoints> i_FieldTest_Point;    // Piedmont test: 1 SPT, 2 CPT, 3 DMT, 4 PMT
  int i_Number_of_Soil_Points = 0;                   // property points, 2 per layer
  int i_Number_of_Gamma_Points = 0;                  // unit-weight points, the same
  Array1<int, kMaxLayers> i_TopNodeInLayer;          // first node of layer a
  Array1<int, kMaxLayers> i_BottomNodeInLayer;       // last node of layer a
  Array1<int, kMaxSoilMoveProfiles, 0> i_SoilMove_Num_Points;  // points of profile p, 2..100
  int i_Number_of_PYModifiers = 0;                   // p-y modifier rows
  int i_Number_of_PY_Output_Depths = 0;              // output depth records in use
};

// User p-y curves: curve 2a-1 at the top of layer a, 2a at its bottom.
struct UserPYCurves_t {
  Array2<double, kMaxUserPYCurves, kMaxUserPYPoints> UserPY_Y;        // y of point j, in or m
  Array2<double, kMaxUserPYCurves, kMaxUserPYPoints, 1, 0> UserPY_P;  // p of point j; (k,0) depth
  Array1<int, kMaxUserPYCurves> i_UserPY_Num_Points;                   // points of curve k
};

// One depth at which p-y curves are printed.
struct PYOutputDepthRecord_t {
  double PY_Output_Depth = 0;                          // depth below the head, ft/in or m
  Array1<double, kMaxPYOutputYValues> PY_Output_Y;     // optional deflections of the curve
  int i_PY_Output_Num_Y = 0;                           // number of those deflections
  int i_PY_Output_Flag = 0;                            // further integer of the record
};

struct PYOutputDepth_t {
  Array1<PYOutputDepthRecord_t, kMaxPYOutputDepths> Rec;  // records 1..i_Number_of_PY_Output_Depths
};

TAVRO_RUN_RECORD(SoilProfile_t, SoilProfile)
TAVRO_RUN_RECORD(SoilLayerIndex_t, SoilLayerIndex)
TAVRO_RUN_RECORD(UserPYCurves_t, UserPYCurves)
TAVRO_RUN_RECORD(PYOutputDepth_t, PYOutputDepth)

}  // namespace tavro
