// Moment-curvature analysis: the roads from a processed section to its
// tables in MPhiTables.
#pragma once

namespace tavro {

// Moment-curvature analysis of a section described by its cross-section
// (types 0-10, 15-18), on the working record that Process_Pile_Section set up.
void Compute_Moment_Curvature(int& mode);

// Straight-line tables of an elastic section (type 11) for every thrust.
void Compute_Elastic_Section_EI(int& s);

// Elastic-perfectly-plastic tables of an elastic section with a moment
// capacity (type 12), and the moment and shear capacities of its nodes.
void Compute_ElasPlas_Stiffness(int& s);

// Records the thrusts of the working record (SectionThrust) as the thrusts of
// the curves of section s in MPhiTables.
void Store_Section_Thrusts(int s);

// Thrust interval of the axial load z (table units) among the thrusts of the
// curves of section s: 1 when z <= T(1), the first k with T(k) <= z < T(k+1),
// else n = MPhiTables.i_Num_Section_Thrusts(s); 0 when the section has no curve.
int Section_Thrust_Interval(int s, double z);

}  // namespace tavro
