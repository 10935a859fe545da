// Moment-curvature analysis: the roads from a processed section to its
// tables in MPhiTables.
#pragma once

namespace tavro {

// Initialisation of the working record at a loading angle (radians) for the
// section concrete law: the slicing, law parameters and prestrains of the
// section set-up, which owns it.
using SectionInitializer = void (*)(double angle, int section_concrete_law);

// Moment-curvature analysis of a section described by its cross-section
// (types 0-10, 15-18), on the working record that Process_Pile_Section set up;
// initialize slices the section for the first thrust and each new thrust value.
void Compute_Moment_Curvature(int& mode, SectionInitializer initialize);

// Straight-line tables of an elastic section (type 11) for every thrust.
void Compute_Elastic_Section_EI(int& s);

// Elastic-perfectly-plastic tables of an elastic section with a moment
// capacity (type 12), and the moment and shear capacities of its nodes.
void Compute_ElasPlas_Stiffness(int& s);

// The moment and shear capacities of the nodes of every type-12 section on
// the current grid (node depths and section map), as its set-up gives them:
// every grid a case is solved on gets the capacities of its own sections.
void Set_Elastic_Plastic_Node_Capacities();

// Records the thrusts of the working record (SectionThrust) as the thrusts of
// the curves of section s in MPhiTables.
void Store_Section_Thrusts(int s);

// Thrust interval of the axial load z (table units) among the thrusts of the
// curves of section s: 1 when z <= T(1), the first k with T(k) <= z < T(k+1),
// else n = MPhiTables.i_Num_Section_Thrusts(s); 0 when the section has no curve.
int Section_Thrust_Interval(int s, double z);

}  // namespace tavro
