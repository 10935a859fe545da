// Pile response: nodes, load cases and the analyses that repeat the iteration.
#pragma once

namespace tavro {

void Assign_Nodes_To_Sections(int number_of_nodes);
// Runs load cases 1 .. RunState.i_Number_of_Cases_Run; counts the analysed and
// converged cases in RunState.i_Cases_Analysed and i_Cases_Converged.
void Run_Load_Cases();
void Compute_Pile_Head_Stiffness_Matrix();
void Compute_Pushover();
void Compute_Pile_Buckling();

}  // namespace tavro
