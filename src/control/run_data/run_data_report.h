// Run data of the report writers: table layouts and the kept per-case results.
#pragma once

#include "control/run_data/run_data_registry.h"
#include "control/run_data/run_data_types.h"

namespace tavro {

// Column layouts of the result tables built from cells; each table's writer
// sets its own entry just before it writes the table.
inline constexpr int kCaseColumnSlots = 11;  // slots of the load-case node table
inline constexpr int kCaseColumnEmpty = 12;  // kind number of an empty load-case slot
inline constexpr int kSumColumnSlots = 10;   // slots of the pile-head summary table
inline constexpr int kSumColumnEmpty = 0;    // kind number of an empty summary slot
inline constexpr int kLRFDColumnSlots = 15;  // slots of the LRFD performance table
inline constexpr int kLRFDColumnEmpty = 17;  // kind number of an empty LRFD slot
inline constexpr int kMPhiColumnSlots = 14;  // slots of the moment-curvature table

struct ReportLayout_t {
  Array1<int, kCaseColumnSlots> i_Case_Column_Kind;  // load-case table: column kind 1-11, 12 empty
  int i_Case_Column_Width = 0;                       // load-case table: cell width (10 / 11)
  int i_Case_Column_Gap = 0;                         // load-case table: blanks between cells
  Array1<int, kSumColumnSlots> i_Sum_Column_Kind;    // summary table: column kind 1-11, 0 empty
  int i_Sum_Column_Width = 0;                        // summary table: cell width (10 / 12)
  int i_Sum_Column_Gap = 0;                          // summary table: blanks between cells
  Array1<int, kLRFDColumnSlots> i_LRFD_Column_Kind;  // LRFD table: column kind 1-15, 17 empty
  int i_LRFD_Column_Width = 0;                       // LRFD table: cell width
  int i_LRFD_Column_Gap = 0;                         // LRFD table: blanks between cells
  Array1<int, kMPhiColumnSlots> i_MPhi_Column_Kind;  // moment-curvature table: kind 1-14, 0 empty
  int i_MPhi_Column_Width = 0;                       // moment-curvature table: cell width (13 / 16)
  int i_MPhi_Column_Gap = 0;                         // moment-curvature table: blanks after a cell
};

// Pile-head results kept per load case (also per stiffness-matrix or pushover
// case), read by the summaries and the later analyses.
struct CaseHeadResults_t {
  Array1<bool, kMaxLoadCaseInput> b_Case_Solved;       // the case completed (converged)
  Array1<double, kMaxLoadCaseInput> YHead_Case;        // pile-head deflection y(1), raw
  Array1<double, kMaxLoadCaseInput> SHead_Case;        // pile-head slope, raw
  Array1<double, kMaxLoadCaseInput> MHead_Case;        // pile-head moment M(1), raw
  Array1<double, kMaxLoadCaseInput> VHead_Case;        // pile-head shear V(1), raw
  Array1<double, kMaxLoadCaseInput> TopV_Case;         // pile-head shear V(1)
  Array1<double, kMaxLoadCaseInput> TopY_Case;         // pile-head deflection y(1)
  Array1<double, kMaxLoadCaseInput> TopRotation_Case;  // pile-head slope (radians)
  Array1<double, kMaxLoadCaseInput> Mmax_Case;         // signed moment of largest magnitude
  Array1<double, kMaxLoadCaseInput> Vmax_Case;         // signed shear of largest magnitude
  Array1<double, kMaxLoadCaseInput> XMmax_Case;        // X of Mmax_Case below the head
  Array1<double, kMaxLoadCaseInput> XVmax_Case;        // X of Vmax_Case below the head
};

// Working values of the output verification of one load case: the
// equilibrium of every element of the finite-difference solution.
struct ForceBalanceState_t {
  double Ma = 0;     // moment two nodes back
  double Mb = 0;     // moment of the previous node
  double T = 0;      // shear term carried from the previous element
  double Theta = 0;  // slope term carried from the previous element
  double V_Head = 0;  // the head shear as printed (that of a refined answer in twice precision)
};

// Working values of the summary of pile-head responses.
struct HeadSummaryState_t {
  double rd_Max_Head_Deflection = 0;  // pile-head deflection of largest magnitude, signed
  double rd_Max_Head_Rotation = 0;    // pile-head rotation of largest magnitude, signed (rad)
};

// Working tables of the LRFD performance tables (section s, combination i),
// rebuilt by every Report_LRFD_Performance and read by the governing-case
// blocks. Moments in in-lb or kN-m, shears in lb or kN.
struct LRFDPerformance_t {
  Array2<double, kMaxSections, kMaxResultCases> LRFD_Mcap_Sect;    // factored moment capacity
  Array2<double, kMaxSections, kMaxResultCases> LRFD_Mmax_Sect;    // developed moment, signed
  Array2<double, kMaxSections, kMaxResultCases> LRFD_Mratio_Sect;  // |M / capacity|
  Array2<double, kMaxSections, kMaxResultCases> LRFD_Vcap_Sect;    // factored shear capacity
  Array2<double, kMaxSections, kMaxResultCases> LRFD_Vmax_Sect;    // developed shear, signed
  Array2<double, kMaxSections, kMaxResultCases> LRFD_Vratio_Sect;  // |V / capacity|
  Array2<int, kMaxSections, kMaxResultCases> i_LRFD_Mratio_Node;   // node of a tapered section's moment
  Array2<int, kMaxSections, kMaxResultCases> i_LRFD_Vratio_Node;   // node of the shear compared
  int i_LRFD_Gov_M_Case = 0, i_LRFD_Gov_M_Section = 0;  // greatest moment ratio (0: none)
  int i_LRFD_Gov_V_Case = 0, i_LRFD_Gov_V_Section = 0;  // greatest shear ratio (0: none)
  int i_LRFD_Fail_Count = 0;  // FAIL cells written by the current call
};

// Hoek-Brown material constant mi of the massive-rock layers, stored by the
// soil-layer echo from the rock type and read by the massive-rock p-y curves.
// Kept for the life of the process; a lookup replaces it.
struct HoekBrownIndex_t {
  Array1<double, kMaxLayerPoints> mi_Point;  // mi of property point k (2L-1 top, 2L bottom of L)
};

TAVRO_RUN_RECORD(ReportLayout_t, ReportLayout)
TAVRO_RUN_RECORD(CaseHeadResults_t, CaseHeadResults)
TAVRO_RUN_RECORD(ForceBalanceState_t, ForceBalanceState)
TAVRO_RUN_RECORD(HeadSummaryState_t, HeadSummaryState)
TAVRO_RUN_RECORD(LRFDPerformance_t, LRFDPerformance)
TAVRO_RUN_RECORD(HoekBrownIndex_t, HoekBrownIndex)

}  // namespace tavro
