// The section working record per thrust: initialisation at a loading angle,
// the slicing of the cross-section into horizontal strips with the area of
// every material in every slice, and the prestrains of a strand section.
#pragma once

namespace tavro {

// Builds the outlines of the current section's kind, turns outlines, core
// centres and bars to the loading angle (radians), lays out the slice
// boundaries, slices the section, sets the concrete-law parameters of
// section_concrete_law and, for a strand section, the prestrains. An outline
// part outside the section, a slice with a negative net concrete area or a
// kind without a slicing records an error; the caller tests Failed().
void Initialize_EI_Vars(double angle, int section_concrete_law);

// Area of every material in every slice and the area totals of the kind.
void Compute_Slice_Areas();
// Concrete of the full circle of diameter rd_Depth.
void Compute_Concrete_Slice_Areas();
// Bars or strands, removed from the concrete (from the confined concrete of
// kinds 12 and 13 first, then from the cover).
void Compute_Rebar_Slice_Areas();
// Casing or pipe wall, removed from the concrete of concrete sections.
void Compute_Casing_Slice_Areas();
// Steel core or void j and the concrete inside it, removed from the concrete.
void Compute_Core_Slice_Areas(int j);
// Steel H section or H core, removed from the concrete.
void Compute_HP_Slice_Areas();
// SliceMidDepth: depth of the middle of every slice below the top.
void Compute_Slice_Positions();

// Concrete and steel prestrains of a strand section after losses, its axial
// capacities and cracking load, and (once per section) the prestress block.
void Calc_Bending_Strains_Due_To_Prestressing();

}  // namespace tavro
