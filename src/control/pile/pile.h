// Pile response: nodes, sections and layers along the pile, loads at the nodes,
// the finite-difference solution, the bending stiffness of the nodes and the
// forces of the nodes.
#pragma once

namespace tavro {

// ---- Nodes, sections and layers along the pile ------------------------------
// X_at_Node(1 .. n) := (k - 1) h, a node on a section boundary exactly there,
// the last node exactly at length.
void Place_Node_Depths(int number_of_nodes, double h, double length);
// The vertical depth x cos(batter) of a node, exactly a layer's top or bottom
// where it lies on one.
double Node_Vertical_Depth(double x, double cos_batter);
// Pile section of every node and first/last node of every section.
void Assign_Nodes_To_Sections(int number_of_nodes);
// Soil layer of every node and first/last node of every layer (from XV_at_Node).
void Assign_Nodes_To_Layers(int number_of_nodes);
// The same for the p-y output depths placed in XV_at_Node(1 .. m).
void Assign_PY_Output_Depths_To_Layers(int number_of_depths);
// Width, I, A, EI and second dimension at distance x along the pile from the head;
// left in PileAnalysisState (PileWidth_at_X ...).
void Pile_Properties_at_Depth_X(double x);
// Straight line through (x1, y1) and (x2, y2); flat (slope 0, intercept y1) when y1 == y2.
void Two_Point_Line(double x1, double x2, double y1, double y2, double& slope, double& intercept);

// ---- Loads at the nodes ----------------------------------------------------------
// Distributed load of profile p (0 common, c load case c) averaged over the tributary
// length of the node at distance x.
double fn_DistLoad_at_Node(double x, int profile);
// Soil movement of profile p at nodes 1 .. n into YSoil_at_Node.
void Assign_Soil_Movement_To_Nodes(int number_of_nodes, int profile);
// Side-resistance couples of the nodes (SideRes1_at_Node); sets b_SideRes_Moments_Done.
void Compute_Side_Resistance_Moments();
double fn_SideRes_at_Depth_X(double z);  // side resistance at vertical depth z
// Factored distributed load at node n for LRFD combination i.
double fn_Factored_DistLoad(int node, int combination);
// Nodal load intensities per LRFD load type (LRFD_Nodal_Load) and their report.
void Compute_LRFD_Distributed_Loads();
// The one place that builds the load term of the difference equation:
// Load_at_Node = DistLoad_at_Node + SoilMoveLoad_at_Node + SideRes1S_at_Node.
void Compose_Node_Loads();

// ---- Finite-difference solution --------------------------------------------------
// Deflections of every node for the current EI, Es, axial load and nodal loads;
// runtime error 11 on a vanishing divisor. iteration is 1 in a case's first solve.
void Solve_Pile_Deflections(int iteration);
// The hinge set of a case whose nodes are set up (sections, capacities,
// elastic stiffnesses): which nodes may carry their capacity, none plastic yet.
void Start_Hinge_Set();
// One pass of the solution: Solve_Pile_Deflections with the hinges of
// elastic-plastic sections solved exactly for the present soil moduli (the
// plastic set changed one node at a time until no node violates its law).
void Solve_Pile_With_Hinges(int iteration);
// The stiffness each elastic-plastic node shows for the solution in the node
// arrays (a plastic node's moment reads its capacity), as a pass leaves it:
// again after the pass's answer was refined.
void Show_Hinge_Stiffnesses();
// Whether the head deflection of the rows' own answer for the pass just
// solved (found in twice double precision from the band, the node arrays
// left as they are) lies below limit; false where the band gives none.
bool Head_Of_The_Rows_Under(double limit);

// ---- Stability of a solved case ------------------------------------------------
// True when the axial thrust of the solution in the node arrays lies past the
// critical load of the pile under that solution's bending and soil
// stiffnesses, or when a head shear acting alone moved the head against it.
bool Thrust_Past_Critical_Load();
// The energy part of that test alone: true when the thrust lies past the
// critical load of the rows the last pass solved (their bending stiffness,
// the soil moduli and the head's restraint), whatever answer they have.
bool Rows_Past_Critical_Load();
// True when the head moment the case prescribes (load types 1 and 4) passes
// the largest moment the section at the head carries under the case's
// thrust (its moment-curvature curves, weighted between the thrusts as its
// stiffness is), `capacity`: no answer carries it, since the head's secant
// stiffness falls by their ratio at every pass and its curvature grows
// without bound. False for elastic and elastic-plastic heads.
bool Head_Moment_Past_Capacity(double& capacity);

// ---- Bending stiffness of the nodes and nodal forces -------------------------
// Moment, shear, slope and combined stress of node n (go from the head down).
void Compute_Node_Forces(int node);
// The moment and shear of the largest magnitude along the pile, with their
// signs (the first node of each, from the head down).
void Largest_Node_Forces(double& moment, double& shear);
// Secant bending stiffness of node n from the curve of section s at thrust t.
double fn_EI_at_Node(int node, int section, int thrust);
// Thrust interval W of an axial load z in table units.
int Thrust_Interval(double z);
void Update_Nodal_EI(int thrust_interval, double z);  // EI of every node from the curves
// Magnitude of the curvature of node n in the last solution (0 at the tip).
double Node_Curvature(int n);
void Save_Nodal_EI();                                       // EIPrev := EI
void Damp_Nodal_EI(int iteration, int& counter, double z);  // averaging under tension

}  // namespace tavro
