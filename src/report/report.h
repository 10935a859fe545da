// Report writers of the input echo and the results.
#pragma once

namespace tavro {

void Print_Input_Data();  // echo of the input, with its checks
// Result report of one load case (tables, plot Lines 9, 9a, 10, kept results).
void Report_Load_Case_Results(int& load_case, int& iteration, bool& converged, bool& analysed);
void Summarize_Pile_Head_Responses();  // summary of the pile-head responses of all cases
void Report_Stiffness_Matrix();        // pile-head stiffness matrix report
// Pushover: plot Line 16po with the planned step counts; Lines 9po and 10po of
// a solved step while the node arrays hold it; the results table with Lines 16,
// 17 and 17a.
void Write_Pushover_Plot_Header();
// node_forces computes the forces of node n into NodeResults (the pile room's
// Compute_Node_Forces, passed in: the report room does not compute).
void Write_Pushover_Step_Plot(int& step, void (*node_forces)(int));
void Report_Pushover_Results();
// Buckling: the results section with the points, the fit and plot Lines 17a
// and 18 (BucklingTable as the analysis left it); without any point it raises
// runtime error 47.
void Report_Pile_Buckling();
// Pile-head deflection against pile length of load case q: the table and
// plot Line 11a with its Line 12 records, or Line 11b.
void Report_Top_Deflection_vs_Pile_Length(int load_case);

}  // namespace tavro
