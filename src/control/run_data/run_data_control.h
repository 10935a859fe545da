// Run data owned by the analysis control: run status, files, warning
// registry, node arrays, analysis scalars, plastic hinges, criterion names,
// unit labels and the result arrays of the load cases.
#pragma once

#include "control/run_data/run_data_types.h"
#include "control/run_data/run_data_registry.h"

namespace tavro {

// Code constants, the same at every call.
inline constexpr int i_Units_USCS = 1;
inline constexpr int i_Units_SI = 2;
inline constexpr int i_Type_EI_Only = 2;
inline constexpr int i_Type_Full_Analysis = 3;

struct RunState_t {
  int ErrorStatus = 0;             // 0 none, 100+n input error n, 200+n runtime error n, 999 internal
  int i_Current_Section = 0;       // section being read, echoed or computed
  int i_Number_of_Cases_Run = 0;   // load cases the loop runs (LRFD: combinations)
  int i_Current_Load_Case = 0;     // load case being analysed
  int i_Kmat_Current_Case = 0;     // pile-head stiffness case being analysed
  int i_DistLoad_Profile = 0;      // 0 common distributed-load profile, c that of load case c
  bool b_Kmat_Running = false;     // the pile-head stiffness cases are running
  bool b_Units_Converted = false;  // input quantities are in analysis units
  int b_SideRes_Moments_Done = 0;  // selector of the side-resistance terms in the solver
  int i_EI_Change_Limit = 3;       // limit of the stiffness-change counter
  int i_Section_Kind_MC = 0;       // section kind of the moment-curvature pass (section model)
  bool b_Prestress_Done = false;   // prestress strains computed (section model)
  int i_Verify_Node_1 = 0;         // node range of the output verification (load-case report)
  int i_Verify_Node_2 = 0;
  // Counters of the load-case loop, read by the end of the run.
  int i_Cases_Analysed = 0;        // A: analysed load cases
  int i_Cases_Converged = 0;       // C: converged load cases
  double t0 = 0.0;                 // wall-clock seconds at the start of the call
  double t_mc = 0.0;               // wall-clock seconds spent in the section computations
};

struct RunFiles_t {
  FixedText<5> c_Decimal_Mode{"POINT"};  // "POINT" or "COMMA"
  FixedText<11> c_Version_Text;          // "2019-11.009"
  FixedText<kFileNameLength> c_Input_File_Name;
  FixedText<kFileNameLength> c_Report_File_Name;
  FixedText<kFileNameLength> c_Plot_File_Name;
  FixedText<kFileNameLength> c_Run_Message_File_Name;
};

inline constexpr int kMaxListedWarningKinds = 64;  // kinds a clear visits one by one

struct WarningRegistry_t {
  int i_Number_of_Warnings = 0;                 // non-zero once any warning was recorded
  // Times warning k was recorded (<= 10000) since the start of the call, and
  // again from the start of every load case; the kinds counted since the last
  // clear are listed, so a clear touches only those.
  ListedArray1<int, kMaxWarningKinds, kMaxListedWarningKinds> WarnCount;
  // WarnCount(k) as it stood when warning k was last recorded, cleared only at
  // the start of a call: the summary's count, so a kind recorded only before
  // the load cases or in an earlier case is still listed.
  ListedArray1<int, kMaxWarningKinds, kMaxListedWarningKinds> LastCount;
};

struct SoilCriterionNames_t {
  Array1<FixedText<10>, kMaxSoilCriterionCodes> c_Soil_Criterion_Name;
};

// Per-node arrays (node 1 the pile head, node N+1 the tip).
struct NodeArrays_t {
  Array1<double, kNodeSlots> X_at_Node;          // distance from the head along the pile, (n-1)h
  Array1<double, kNodeSlots> XV_at_Node;         // vertical depth below the head, X cos(batter)
  Array1<double, kNodeSlots> Y_at_Node;          // lateral deflection
  Array1<double, kNodeSlots> Es_at_Node;         // secant soil modulus p/y
  Array1<double, kNodeSlots> EI_at_Node;         // bending stiffness used by the solution
  Array1<double, kNodeSlots> EIPrev_at_Node;     // EI of the previous iteration
  Array1<double, kNodeSlots> EIInitial_at_Node;  // initial (elastic) bending stiffness
  Array1<double, kNodeSlots> M_EI_at_Node;       // moment as the stiffness update uses it
  Array1<double, kNodeSlots> Slope_at_Node;      // slope
  Array1<double, kNodeSlots> Mcap_at_Node;       // moment capacity (elastic-plastic sections)
  Array1<double, kNodeSlots> Vcap_at_Node;       // shear capacity
  Array1<double, kNodeSlots> DistLoad_at_Node;   // distributed lateral load of the case
  Array1<double, kNodeSlots> Load_at_Node;       // load term of the difference equation
  Array1<double, kNodeSlots> AxialLoad_at_Node;  // axial load
  Array1<double, kNodeSlots> SideRes1_at_Node;   // side-resistance moment couple
  Array1<double, kNodeSlots> SideRes1S_at_Node;  // that couple signed by the local rotation
};

struct PileAnalysisState_t {
  double PileWidth_at_X = 0, PileI_at_X = 0, PileA_at_X = 0, PileEI_at_X = 0, PileDepth2_at_X = 0;
  double XGroundSurface = 0;   // ground surface below the pile head (input)
  double NumberOfCycles = 0;   // load cycles for cyclic loading (input)
  double AxialLoad = 0;        // axial load on the head for the case being solved
  double IncrementLength = 0;  // h = pile length / N
  double dYmax = 0, Delta_dYmax = 0, dYmax_Prev = 0, dYmax_Min = 0;
  int i_Node_dYmax = 0;
  int i_BC_Type = 0;  // LoadType 1-5 of the case being solved
  double BC_TopY = 0, BC_TopV = 0, BC_TopM = 0, BC_TopS = 0, BC_TopR = 0;
  double TipShear = 0, TipMoment = 0;
  double Y_Ghost0 = 0, Y_GhostM1 = 0;  // deflections of the two nodes above the head
  int i_Number_of_Nodes = 0;           // N + 1
  int i_Layer_Top_Node = 0, i_Layer_Bottom_Node = 0;
  int i_Print_Increment = 0;
  Array1<int, kNodeSlots> i_Layer_of_Node;
  double rd_Max_Force_Imbalance = 0, rd_Max_Moment_Imbalance = 0;
};

struct PlasticHinges_t {
  Array1<bool, kNodeSlots> b_Yielded_at_Node;
  bool b_Plastic_Hinge = false;
  bool b_Second_Hinge = false;
  int i_Hinge1_Last_Node = 0;
  bool b_Any_ElastoPlastic_Section = false;
};

struct NodeResults_t {
  double rd_Node_Moment = 0, rd_Node_Shear = 0, rd_Node_Slope = 0, rd_Node_Combined_Stress = 0,
         rd_Head_Slope = 0;
  double rd_Max_Moment = 0, rd_Max_Shear = 0, rd_Max_Combined_Stress = 0;
  double rd_Node_Soil_Reaction = 0, rd_X_Max_Moment = 0, rd_X_Max_Shear = 0;
};

struct LoadCaseResults_t {
  // Per node and load case; cleared at every call over the extent used.
  TrackedArray2<double, kNodeResultSlots, kMaxResultCases> rd_Case_Deflection;
  TrackedArray2<double, kNodeResultSlots, kMaxResultCases> rd_Case_Moment;
  TrackedArray2<double, kNodeResultSlots, kMaxResultCases> rd_Case_Shear;
  TrackedArray2<double, kNodeResultSlots, kMaxResultCases> rd_Case_Soil_Reaction;
  TrackedArray2<double, kNodeResultSlots, kMaxResultCases> rd_Case_EI;
  Array1<double, kNodeSlots> rd_Max_Deflection_Envelope;
  TrackedArray2<double, kMaxSections, kMaxResultCases> rd_Max_Moment_Sect;
  TrackedArray2<double, kMaxSections, kMaxResultCases> rd_Max_Shear_Sect;
  Array2<int, kMaxSections, kMaxResultCases> i_Node_Max_Moment_Sect;
  Array2<int, kMaxSections, kMaxResultCases> i_Node_Max_Shear_Sect;
};

// Unit texts beside report values (blank padded to their widths).
struct UnitLabels_t {
  FixedText<1> c_Slash, c_Dash, c_Exp_2, c_Exp_3, c_Exp_4;
  FixedText<2> c_Power;
  FixedText<2> c_Unit_Length_Large, c_Unit_Length_Small;
  FixedText<3> c_Unit_Length, c_Unit_Force;
  FixedText<4> c_Unit_Stress, c_Unit_Stress_Large;
  FixedText<5> c_Unit_Force_per_Length, c_Unit_Unit_Weight, c_Unit_Subgrade_Modulus, c_Unit_Moment;
  FixedText<8> c_Unit_Section_Moment, c_Unit_Section_EI;
};

TAVRO_RUN_RECORD(RunState_t, RunState)
TAVRO_RUN_RECORD(RunFiles_t, RunFiles)
TAVRO_RUN_RECORD(WarningRegistry_t, WarningRegistry)
TAVRO_RUN_RECORD(SoilCriterionNames_t, SoilCriterionNames)
TAVRO_RUN_RECORD(NodeArrays_t, NodeArrays)
TAVRO_RUN_RECORD(PileAnalysisState_t, PileAnalysisState)
TAVRO_RUN_RECORD(PlasticHinges_t, PlasticHinges)
TAVRO_RUN_RECORD(NodeResults_t, NodeResults)
TAVRO_RUN_RECORD(LoadCaseResults_t, LoadCaseResults)
TAVRO_RUN_RECORD(UnitLabels_t, UnitLabels)

}  // namespace tavro
