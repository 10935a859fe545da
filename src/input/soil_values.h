// The domains of the soil layer values, the user p-y points and the p-y
// modifiers (soil_values.cpp): a value outside its domain describes no soil,
// or one whose resistance cannot be represented, and is refused with Input
// Data Error 93 naming the layer, the value as read and the rule.
#pragma once

#include <string_view>
#include <vector>

namespace tavro {

// The values of layer a with criterion code `code`, once both its lines are
// read; returns false when one is refused.
bool Soil_Layer_Values_Valid(int a, int code);

// Point j of the user p-y curve at the top (or bottom) of layer a, whose
// point before has the deflection y_before (not read for the first point).
bool User_PY_Point_Valid(int a, bool top, int j, double y, double p, double y_before);

// The multipliers of p-y modifier row i.
bool PY_Modifier_Valid(double p_mult, double y_mult);

// The floor above 0 of a row, in US customary units and in SI as compared.
struct SoilValueFloor {
  std::string_view what;
  double us, si;
};
std::vector<SoilValueFloor> Soil_Value_Floors();

// The value names of the table, in the words of the messages.
std::vector<std::string_view> Soil_Value_Names();

}  // namespace tavro
