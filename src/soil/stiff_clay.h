// Pieces shared by the three stiff clay criteria: the empirical coefficients
// As and Ac of stiff clay below free water (Reese, Cox and Koop 1975), the
// default eps50 and subgrade modulus by strength class, the depth of the
// ultimate resistance, the sloping-ground factor, the checks made once per
// layer, and the one place that writes the values that persist for the run.
#pragma once

#include "soil/py_generator.h"

namespace tavro {

// As(a) = min(0.6, 0.2345 + 0.2958796 a - 0.0786111 a^2 + 0.0068981 a^3), 0.6 for a > 3.3;
// Ac(a) = min(0.3, 0.2 + 0.153333 a - 0.075 a^2 + 0.011667 a^3), 0.3 for a > 1.5; a = z/b.
double Stiff_Clay_As(double a);
double Stiff_Clay_Ac(double a);

namespace soil {

enum class StiffClayKind {
  kFreeWater,    // "StfClyBW"
  kNoFreeWater,  // "StfClyAW"
  kWithK,        // "StfClyAK"
};

// Start of a call for layer L, before its node loop: the values that persist
// for the run (Stiff_Clay_Persistent_Inputs), the node-to-node state reset
// (PYCallState), then the checks of the layer's input. False after an error.
bool Begin_Stiff_Clay_Layer(int L, StiffClayKind kind);

// The values a stiff clay call changes for the rest of the run and later
// calls: NumberOfCycles raised to at least 1 (without free water, with k) and a
// bottom subgrade modulus of 0 or less replaced by the top one (with free
// water, with k).
void Stiff_Clay_Persistent_Inputs(int L, StiffClayKind kind);

// Default eps50 by the strength class of c: 0.011, 0.007, 0.005, 0.004.
double Stiff_Clay_Default_Eps50(double c, StiffClayKind kind);

// Subgrade modulus k at depth x of layer L: linear between the layer's top and
// bottom values, replaced by the default of the strength class of c where the
// criterion takes one.
double Stiff_Clay_k(int L, double x, double c, StiffClayKind kind);

// Range warnings on c (skipped at a layer interface).
void Stiff_Clay_Range_Warning(double c, bool at_interface, StiffClayKind kind);

// Depth for the ultimate resistance: the equivalent depth below a layer
// boundary with no rock above, or the depth below the top of layer 1 when
// layer 1 or 2 ends above the pile head.
double Stiff_Clay_Resistance_Depth(const PYStation& st);

// Sloping-ground factor of the wedge resistance for the station: 1 on flat
// ground, else 1/(1 + tan|theta|) when the pile moves down the slope side and
// half_sqrt2 cos|theta| / cos(pi/4 + |theta|) when it moves up; a direction
// value of 0 counts as negative.
double Stiff_Clay_Slope_Factor(const PYStation& st, double half_sqrt2);

// Print mode, the 17 points of the two quarter-power curves (without free
// water, with k): 0, then ((i - 1)/15)^4 (16 + 9.6 log10 N) y50 for i = 2..16
// and 1.25 (16 + 9.6 log10 N) y50, stretched to the pile deflection.
void Stiff_Clay_Quarter_Power_Points(const PYStation& st, double y50, double N, double (&y)[17]);

}  // namespace soil

}  // namespace tavro
