// Run data of the pile response: the node-to-section map, the nodal load terms
// and the fixed working arrays of the finite-difference solution and of the
// load-case iteration.
#pragma once

#include "control/run_data_types.h"
#include "control/run_data_registry.h"

namespace tavro {

// Pile section of every node and the node range of every section.
struct SectionNodeMap_t {
  Array1<int, kNodeResultSlots> i_Section_of_Node;     // pile section of node n
  Array1<int, kMaxSections> i_First_Node_of_Section;   // first node of section s (0: none)
  Array1<int, kMaxSections> i_Last_Node_of_Section;    // last node of section s (0: none)
};

// Terms of the nodal load; Load_at_Node is composed from them in one place
// (Compose_Node_Loads), so no pass replaces one term by another.
struct NodeLoadTerms_t {
  Array1<double, kNodeSlots> SoilMoveLoad_at_Node;  // soil-movement load YSoil * Es (force/length)
  Array1<double, kNodeSlots> YSoil_at_Node;         // lateral soil movement at node n (length)
  Array1<double, kNodeSlots> SideRes2_at_Node;      // unused side-resistance formulations,
  Array1<double, kNodeSlots> SideRes3_at_Node;      //   cleared with formulation 1
  Array1<double, kNodeSlots> SideRes4_at_Node;
  Array1<double, kNodeSlots> SideRes4S_at_Node;
};

// Working storage of the finite-difference solution, rewritten by every solve.
struct SolverWork_t {
  // Recursion coefficients: y(n) = A(n) + T(n) + B(n) y(n-1) - C(n) y(n-2); D(n) the divisor.
  Array1<double, kNodeSlots> A, T, B, C, D;
  Array2<double, 5, 5> HeadMatrix;  // head system (row i = equation i)
  Array1<double, 5> HeadRhs;        // its right-hand side
  Array1<double, 5> HeadSolution;   // its solution (kept from the previous solve on failure)
};

// State of the load case being iterated.
struct LoadCaseState_t {
  double PileLength0 = 0;        // L0: pile length kept before the load cases (length)
  int i_Iteration = 0;           // iteration number of the case
  int i_EI_Change_Counter = 0;   // k: stiffness-change counter of Damp_Nodal_EI
  int i_Thrust_Interval = 0;     // W: thrust interval of the case's axial load
  double Z_Axial_Table = 0;      // Z: axial load in table units (kips in US units)
  double Y1_Head = 0;            // pile-head deflection of the last solution (length)
  bool b_Case_Analysed = false;  // the case was set up and iterated
  bool b_Case_Converged = false; // a solution was accepted
};

// Nodal load intensity per LRFD load type (rebuilt by Compute_LRFD_Distributed_Loads).
struct LRFDTables_t {
  Array2<double, kNodeResultSlots, 13> LRFD_Nodal_Load;  // load type j at node n (force/length)
};

// Input fields this subsystem reads that the readers have not declared yet.
// Each moves to its owner's record as soon as the owner declares it.
struct PendingSection_t {
  int SectionType = 0;      // 11 elastic, 12 elastic with moment capacity, ...
  int ElasticShape = 0;     // 1 rectangle, 2 circle, 3 pipe, 4/5 H-pile, 6 embedded pole
  double ElasticModulus = 0;                 // E of an elastic section
  double WidthTop = 0, WidthBottom = 0;      // width at the top and bottom
  double ShapeDepthTop = 0, ShapeDepthBottom = 0;  // depth of a rectangle / wall of a pipe
  double AreaTop = 0, AreaBottom = 0;        // area at the top and bottom
  double InertiaTop = 0, InertiaBottom = 0;  // moment of inertia at the top and bottom
  double SectionDiameter = 0;                // diameter of the drilled hole (shape 6)
};
struct PendingInput_t {
  Array1<double, 2 * kMaxSections> PileProp_X;       // station depth along the pile
  Array1<double, 2 * kMaxSections> PileProp_Width;   // width b
  Array1<double, 2 * kMaxSections> PileProp_Depth2;  // second dimension (embedded pole)
  Array1<double, 2 * kMaxSections> PileProp_I;       // moment of inertia
  Array1<double, 2 * kMaxSections> PileProp_E;       // modulus of elasticity
  Array1<double, 2 * kMaxSections> PileProp_A;       // area
  Array1<PendingSection_t, kMaxSections> Section;    // pile-section records
  double BatterAngle = 0;                             // pile batter (radians)
  Array1<int, kMaxLayerPoints> i_TopNodeInLayer;      // first node of layer L (0: none)
  Array1<int, kMaxLayerPoints> i_BottomNodeInLayer;   // last node of layer L (0: none)
  Array1<int, kMaxLayers> i_SoilLayer_py_Type;        // criterion code of layer L
  Array1<int, 100, 0> i_DistLoad_Points;              // points of profile p (0 common)
  Array2<double, 50, 100, 1, 0> rd_DistLoad_Depth;    // depth of point k of profile p
  Array2<double, 50, 100, 1, 0> rd_DistLoad_Value;    // intensity (force/length)
  Array1<int, 100, 0> i_SoilMove_Num_Points;          // points of movement profile p
  Array2<double, 100, 100, 1, 0> SoilMove_Depth;      // depth of point k of profile p
  Array2<double, 100, 100, 1, 0> SoilMove_Value;      // movement (length)
  int i_SideRes_Num_Points = 0;
  Array1<double, 52> SideRes_Depth, SideRes_Value;    // side resistance table
  int i_TipShear_Num_Points = 0;
  Array1<double, 52> TipShear_Y, TipShear_V;          // tip displacement, tip shear
  int i_TipMoment_Num_Points = 0;
  Array1<double, 52> TipMoment_Rotation, TipMoment_M; // tip rotation, tip moment
  bool b_UseTipShear = false, b_UseTipMoment = false, b_UseSideResistanceMoment = false;
  bool b_UseDistributedLoading_ONE = false, b_UseDistributedLoading_ALL = false;
  bool b_UseSoilMovement_ONE = false, b_UseSoilMovement_ALL = false;
  Array1<bool, kMaxLoadCaseInput> b_Compute_TopY_vs_Length;  // deflection against length
  Array1<double, kMaxResultCases> LRFD_Factored_H, LRFD_Factored_M, LRFD_Factored_P;
  Array2<double, 13, kMaxResultCases> LRFD_Load_Factor;  // factor of load type j in combination i
};

TAVRO_RUN_RECORD(SectionNodeMap_t, SectionNodeMap)
TAVRO_RUN_RECORD(NodeLoadTerms_t, NodeLoadTerms)
TAVRO_RUN_RECORD(SolverWork_t, SolverWork)
TAVRO_RUN_RECORD(LoadCaseState_t, LoadCaseState)
TAVRO_RUN_RECORD(LRFDTables_t, LRFDTables)
TAVRO_RUN_RECORD(PendingInput_t, PendingInput)

}  // namespace tavro
