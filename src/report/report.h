// Report writers of the input echo and the results.
#pragma once

namespace tavro {

void Print_Input_Data();  // echo of the input, with its checks
// Result report of one load case (tables, plot Lines 9, 9a, 10, kept results).
void Report_Load_Case_Results(int& load_case, int& iteration, bool& converged, bool& analysed);
void Summarize_Pile_Head_Responses();  // summary of the pile-head responses of all cases
void Report_Stiffness_Matrix();        // pile-head stiffness matrix report

}  // namespace tavro
