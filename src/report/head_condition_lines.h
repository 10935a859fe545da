// Value lines of a pile-head condition in the buckling and trial-length
// reports: a 13-character label, the value in a field of 15, one blank and
// the unit texts.
#pragma once

namespace tavro {

void Head_Shear_Line(double shear);           // "Shear      = ", no decimals, force unit
void Head_Moment_Line(double moment);         // "Moment     = ", no decimals, length-force
void Head_Slope_Line(double slope);           // "Slope      = ", 5 decimals, no unit
void Head_Restraint_Line(double restraint);   // "Rot. Rest. = ", scientific, length-force/Radian
void Head_Deflection_Line(double deflection); // "Deflection = ", 5 decimals, length unit
void Axial_Load_Line(double thrust);          // "Axial Load = ", no decimals, force unit

}  // namespace tavro
