// Station values shared by the two sand criteria: the depth of the wedge, the
// subgrade modulus k of the layer at the depth, and the report lines of the
// slope angles.
#pragma once

#include "soil/py_generator.h"

namespace tavro::soil {

// The soil values at a sand station's depth: the average effective unit weight
// gbar above it, the unit weight gamma and the friction angle phi at it, then
// the station's multipliers; false when a lookup recorded an error.
bool Read_Sand_Station_Values(PYStation& st, double& gbar, double& gamma, double& phi);

// Depth of the wedge z_u: below the first layer the layering-corrected depth
// (the true depth under rock); the depth below the top of layer 1 whenever
// layer 1 or 2 ends above the pile head.
double Sand_Wedge_Depth(const PYStation& st);

// k of the layer at the station depth, linear from the top to the bottom
// value. A positive top value over a negative bottom value, or a layer of zero
// thickness with two values, is refused with Input Data Error 93; false then.
bool Sand_Layer_k(const PYStation& st, double& k);

// The slope-angle lines (ground slope, batter, effective slope) and, with two
// directions, the direction line.
void Write_Sand_Angle_Lines(const PYStation& st);

// Length in the report's units for the value lines of depths and widths.
void Write_Pile_Diameter_Line(std::string_view label, double b);

}  // namespace tavro::soil
