// Placeholders until these services are built: they do nothing and produce no result.
#include "control/analysis.h"

namespace tavro {

void Assign_Nodes_To_Layers(int /*number_of_nodes*/) {}
void Assign_PY_Output_Depths_To_Layers(int /*number_of_depths*/) {}
void Pile_Properties_at_Depth_X(double /*x*/) {}
void Two_Point_Line(double, double, double y1, double, double& slope, double& intercept) {
  slope = 0;
  intercept = y1;
}
double fn_DistLoad_at_Node(double /*x*/, int /*profile*/) { return 0; }
void Assign_Soil_Movement_To_Nodes(int /*number_of_nodes*/, int /*profile*/) {}
void Compute_Side_Resistance_Moments() {}
double fn_SideRes_at_Depth_X(double /*z*/) { return 0; }
double fn_Factored_DistLoad(int /*node*/, int /*combination*/) { return 0; }
void Compute_LRFD_Distributed_Loads() {}
void Compose_Node_Loads() {}
void Solve_Pile_Deflections(int /*iteration*/) {}
void Compute_Node_Forces(int /*node*/) {}
double fn_EI_at_Node(int /*node*/, int /*section*/, int /*thrust*/) { return 0; }
int Thrust_Interval(double /*z*/) { return 1; }
void Update_Nodal_EI(int /*thrust_interval*/, double /*z*/) {}
void Save_Nodal_EI() {}
void Damp_Nodal_EI(int /*iteration*/, int& /*counter*/, double /*z*/) {}
void Compute_Top_Deflection_vs_Pile_Length(int /*load_case*/) {}

}  // namespace tavro
