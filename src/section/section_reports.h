// Reports of the pile section set-up: the dimensions-and-properties block,
// the bar position table and the sub-reports of the section's type.
#pragma once

namespace tavro {

// The dimensions-and-properties block of section s (types 0-10, 15-18).
// bar_spacing is the edge-to-edge spacing of bars laid out on a circle.
void Report_Section_Dimensions(int s, double bar_spacing);

// The bar table of the working record with its note and smallest spacing.
void Report_Rebar_Positions();

// Smallest clear distance above 1e-4 between two bars of the working bar
// table and the two bars that have it; found is false when no pair qualifies.
void Min_Rebar_Spacing(double& spacing, int& first, int& second, bool& found);

// Confinement properties of a confined section (types 0 and 1).
void Compute_Confinement_Properties();

// Nominal axial compression and tension capacities of the section, left in
// EI_Vars.rd_NomCompCapacity and rd_NomTensCapacity.
void Report_Axial_Capacity();
void Report_Tensile_Capacity();

// Strands of a prestressed section (types 5-10): sets the reinforcement
// kind, the strand table and its cover.
void Report_Strand_Details();

}  // namespace tavro
