// Run data of the analyses that repeat the case iteration: the pile-head
// stiffness matrix, the pushover steps, the buckling trials and the trial
// pile lengths.
#pragma once

#include "control/run_data/run_data_registry.h"
#include "control/run_data/run_data_types.h"

namespace tavro {

inline constexpr int kMaxPushoverSteps = 204;  // two series of up to 101 steps
inline constexpr int kMaxBucklingPoints = 101;
inline constexpr int kMaxTrialLengths = 20;    // trial lengths of one load case

// Pile-head stiffness matrix: the head values of load case 1 the cases start from.
struct KmatCases_t {
  Array1<double, 3> rd_Kmat_Saved_Head_Values;  // condition 1, condition 2, axial thrust of case 1
  int i_Kmat_Saved_Load_Type = 0;               // load type of case 1 as analysed
};

// Results of every pushover step and the plastic-hinge bookkeeping of each series.
struct PushoverTable_t {
  Array1<double, kMaxPushoverSteps> PO_TopY;   // pile-head deflection
  Array1<double, kMaxPushoverSteps> PO_TopM;   // pile-head moment
  Array1<double, kMaxPushoverSteps> PO_Shear;  // pile-head shear, signed
  Array1<double, kMaxPushoverSteps> PO_Mmax;   // largest |M| along the pile
  Array1<double, kMaxPushoverSteps> PO_XMmax;  // its distance below the head (in or m)
  Array1<double, kMaxPushoverSteps> PO_MaxV;   // largest |V| along the pile
  Array1<double, kMaxPushoverSteps> PO_XMaxV;  // its distance below the head
  Array1<int, kMaxPushoverSteps> i_PO_Hinge_Formed;  // 0 none, 1 first hinge, 2 second hinge
  Array1<double, kMaxPushoverSteps> PO_XHinge;  // distance of the hinge formed at the step
  Array1<FixedText<7>, kMaxPushoverSteps> PO_RunMsg;  // blank, "P.Hinge", "PHinge1", "PHinge2"
  int i_PO_Pinned_Steps = 0;  // planned, then converged pinned-head steps
  int i_PO_Fixed_Steps = 0;   // planned, then converged fixed-head steps
  bool b_PO_Pin_Hinge1 = false, b_PO_Pin_Hinge2 = false;  // hinges of the pinned-head series
  int i_PO_Pin_Hinge_Last_Node = 0;                       // last node of its first hinge zone
  bool b_PO_Fix_Hinge1 = false, b_PO_Fix_Hinge2 = false;  // hinges of the fixed-head series
  int i_PO_Fix_Hinge_Last_Node = 0;
};

// Recorded buckling trials and the hyperbolic fit of thrust against head deflection.
struct BucklingTable_t {
  Array1<double, kMaxBucklingPoints> Buckling_Thrust;  // axial thrust of point j
  Array1<double, kMaxBucklingPoints> Buckling_Ytop;    // its pile-head deflection
  Array1<double, kMaxBucklingPoints> Buckling_Mmax;    // signed moment of largest magnitude
  Array1<double, kMaxBucklingPoints> Buckling_Vmax;    // signed shear of largest magnitude
  int i_Buckling_Points = 0;      // r: points recorded
  int i_Buckling_Fit_Points = 0;  // r after the sign test (the points the fit uses)
  double Buckling_Fit_Capacity = 0;  // capacity from the fit, before limiting
  double Buckling_Capacity = 0;      // capacity after limiting
  double Buckling_Fit_a = 0;         // slope a of the fitted line z = a x + b
  double Buckling_Fit_b = 0;         // intercept b
  double Buckling_R2 = 0;            // coefficient of determination of the fit
};

// Pile-head deflection against pile length for the last load case that asked for it.
struct TrialLengthTable_t {
  Array1<double, kMaxTrialLengths> TrialLength;       // pile length of trial j (in or m)
  Array1<double, kMaxTrialLengths> TrialLength_Ytop;  // its pile-head deflection
  Array1<double, kMaxTrialLengths> TrialLength_Mmax;  // signed moment of largest magnitude
  Array1<double, kMaxTrialLengths> TrialLength_Vmax;  // signed shear of largest magnitude
  Array1<int, kMaxLoadCaseInput> i_TrialLength_Count;  // trials recorded for load case q
};

TAVRO_RUN_RECORD(KmatCases_t, KmatCases)
TAVRO_RUN_RECORD(PushoverTable_t, PushoverTable)
TAVRO_RUN_RECORD(BucklingTable_t, BucklingTable)
TAVRO_RUN_RECORD(TrialLengthTable_t, TrialLengthTable)

}  // namespace tavro
