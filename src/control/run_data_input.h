// Run data filled by the input reader: options, soil layers, loading and the
// analysis controls. Records and fields are added here by the reader.
#pragma once

#include "control/run_data_types.h"
#include "control/run_data_registry.h"

namespace tavro {

struct RunOptions_t {
  int IUNITS = 0;                       // UnitSystem: 1 US customary, 2 SI
  int i_Analysis_Type = 0;              // AnalysisType: 2 bending properties only, 3 full analysis
  double rd_ConvergenceTolerance = 0;   // largest change of deflection for convergence
  double rd_MaxDeflectionLimit = 0;     // deflection limit of a load case
  int i_IterationsLimit = 0;            // iteration limit of a load case
  int i_Axial_Thrust_Mode = 0;          // axial-thrust mode
  int NumberPileIncrements = 0;         // pile increments N
};

struct OptionFlags_t {
  bool b_PrintSummaryOnly = false;
  bool b_PrintNarrowReport = false;
  bool b_Loading_Cyclic = false;
  bool b_PrintMPhiTables = false;
  bool b_UseLRFD = false;
  bool b_ComputeInteraction = false;
  bool b_ComputeKmatrix = false;
  bool b_ComputePushover = false;
  bool b_ComputePileBuckling = false;
  bool b_UseOpppositeDirectionLoadforBatterandSoilMovement = false;
  int PrintPYCurves = 0;              // non-zero: p-y generators run in print mode
  int ExtendPYCurvesMaximumDisp = 0;  // 0 print now, 1 place the depths and print later
};

// Pile-head load cases.
struct LoadCases_t {
  int i_Number_of_Load_Cases = 0;
  Array1<int, kMaxLoadCaseInput> i_Load_Type;             // LoadType 1-5
  Array1<double, kMaxLoadCaseInput> rd_Load_Condition1;   // first pile-head condition
  Array1<double, kMaxLoadCaseInput> rd_Load_Condition2;   // second pile-head condition
  Array1<double, kMaxLoadCaseInput> rd_Load_Axial_Thrust; // axial load
  Array1<bool, kMaxLoadCaseInput> b_Run_Analysis;         // the case is analysed
};

struct LRFDLoadInput_t {
  int i_Number_of_LRFD_Combinations = 0;  // load combinations of an LRFD run
};

TAVRO_RUN_RECORD(RunOptions_t, RunOptions)
TAVRO_RUN_RECORD(OptionFlags_t, OptionFlags)
TAVRO_RUN_RECORD(LoadCases_t, LoadCases)
TAVRO_RUN_RECORD(LRFDLoadInput_t, LRFDLoadInput)

}  // namespace tavro
