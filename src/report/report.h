// Report writers of the input echo and the results.
#pragma once

namespace tavro {

void Print_Input_Data();               // echo of the input, with its checks
void Summarize_Pile_Head_Responses();  // summary of the pile-head responses of all cases
void Report_Stiffness_Matrix();        // pile-head stiffness matrix report

}  // namespace tavro
