// The analyses: the load-case loop and the analyses that repeat the case
// iteration for special cases.
#pragma once

namespace tavro {

// ---- Load cases and further analyses ------------------------------------------
// Runs load cases 1 .. RunState.i_Number_of_Cases_Run; counts the analysed and
// converged cases in RunState.i_Cases_Analysed and i_Cases_Converged.
void Run_Load_Cases();
// Results of load case c just solved (or not): node forces, maxima, the
// per-section maxima, the deflection envelope, the kept per-node and
// pile-head results and the output verification, into NodeResults,
// CaseNodeResults, LoadCaseResults and CaseHeadResults. Writes nothing;
// Report_Load_Case_Results writes them.
void Compute_Load_Case_Results(int& load_case, bool converged);
// The first value that the results of the answer in the node arrays are
// printed from (deflection, stiffnesses, moment, shear, slope, stress, soil
// reaction, in node order, then the imbalances) that is not a finite number:
// its name, and its node in `node`; nullptr when every one is finite.
const char* First_Value_Not_Finite(int& node);
// Pile-head deflection against embedment length for load case j.
void Compute_Top_Deflection_vs_Pile_Length(int load_case);
void Compute_Pile_Head_Stiffness_Matrix();
void Compute_Pushover();
void Compute_Pile_Buckling();

}  // namespace tavro
