// p-y curves printed at the user's depths: the output depths take the place of
// the nodes, every layer's generator runs in print mode, and the node grid is
// put back. Also the two writers of the p-y table.
#include <cmath>
#include <string>

#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "report_io/report_io.h"
#include "soil/py_generator.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace {

constexpr double kSlopeTol = 1e-14;  // |slope - batter| above this gives two curve directions

// A depth above the ground surface: the non-fatal Input Data Error 23.
void Depth_Above_Ground(int f, double depth) {
  const char sep = Report().Sep();
  Raise_Input_Error(23, {soil::Int_Min(f), soil::Fixed_Min(depth, 3, sep),
                         soil::Fixed_Min(PileAnalysisState.XGroundSurface, 3, sep),
                         soil::Length_Unit()});
  PlotRecord().R(depth).I5(0).Label("Line 7:  p-y curve depth, no. p-y points");
}

// Puts the analysis node grid back after the output depths borrowed it.
void Restore_Node_Grid() {
  const int N = RunOptions.NumberPileIncrements;
  if (N < 1 || N > kMaxIncrements) return;
  const double L = PileSections.PileLength;
  const double h = L / N;
  const double cb = std::cos(SoilProfile.BatterAngle);
  PileAnalysisState.IncrementLength = h;
  PileAnalysisState.i_Number_of_Nodes = N + 1;
  Place_Node_Depths(N + 1, h, L);
  for (int n = 1; n <= N + 1; ++n) {
    NodeArrays.XV_at_Node(n) = Node_Vertical_Depth(NodeArrays.X_at_Node(n), cb);
  }
  Assign_Nodes_To_Layers(N + 1);
  Assign_Nodes_To_Sections(N + 1);
}

// Pile deflection at every output depth from the deflection envelope, read at
// the depth's distance along the pile.
void Deflections_At_Output_Depths(int count) {
  const int N = RunOptions.NumberPileIncrements;
  const double h = N >= 1 ? PileSections.PileLength / N : 0.0;
  const auto& e = LoadCaseResults.rd_Max_Deflection_Envelope;
  for (int f = 1; f <= count; ++f) {
    SoilProfile.Y_PY_Output(f) = 0.0;
    if (N < 1 || N > kMaxIncrements || h <= 0) continue;
    const double x = NodeArrays.X_at_Node(f);
    for (int j = 0; j <= N - 1; ++j) {
      if (j * h <= x && x <= (j + 1) * h) {
        SoilProfile.Y_PY_Output(f) = e(j + 1) + (e(j + 2) - e(j + 1)) / h * (x - j * h);
        break;
      }
    }
  }
  if (N >= 1) PileAnalysisState.IncrementLength = h;
}

// Number of curves that follow in the plot file.
int Number_Of_Output_Curves(int count, int num_directions) {
  if (num_directions == 1) return count;
  int total = 0;
  for (int L = 1; L <= SoilProfile.i_Number_of_Layers && L <= kMaxLayers; ++L) {
    const int top = SoilLayerIndex.i_TopNodeInLayer(L);
    if (top == 0) continue;
    const int depths = SoilLayerIndex.i_BottomNodeInLayer(L) - top + 1;
    const PYCriterion_t* crit = Find_PY_Criterion(L);
    if (crit != nullptr) total += depths * (crit->two_directions ? 2 : 1);
  }
  return total;
}

}  // namespace

void Compute_PY_Curves_At_Output_Depths(int& mode) {
  PYDirection.i_PY_Direction = 0;
  PYDirection.i_PY_Num_Directions = std::fabs(SoilProfile.SlopeMinusBatter) > kSlopeTol ? 2 : 1;
  if (mode != 1) {
    RunMsg().Empty();
    RunMsg().Line("Computing p-y curves for output at user-specified depths.");
    Print_Section_Heading("p-y Curves Reported for Specified Depths");
  }

  int count = SoilLayerIndex.i_Number_of_PY_Output_Depths;
  if (count > kMaxPYOutputDepths) {
    Input_Error_Capacity("DEPTHS OF PRINTED P-Y CURVES", "p-y output depths", count,
                         kMaxPYOutputDepths);
    return;
  }
  if (count < 0) count = 0;
  const double cb = std::cos(SoilProfile.BatterAngle);
  for (int f = 1; f <= count; ++f) {
    const double d = PYOutputDepth.Rec(f).PY_Output_Depth;
    if (d < PileAnalysisState.XGroundSurface) {
      Depth_Above_Ground(f, d);
      Restore_Node_Grid();
      return;
    }
    NodeArrays.XV_at_Node(f) = d;
    NodeArrays.X_at_Node(f) = d / cb;
    SoilProfile.X_PY_Output(f) = d;
  }
  if (mode == 1) return;
  if (mode == 2) Deflections_At_Output_Depths(count);

  Assign_PY_Output_Depths_To_Layers(count);
  PlotRecord()
      .I5(Number_Of_Output_Curves(count, PYDirection.i_PY_Num_Directions))
      .Label("Line 6 : number of output p-y curves");

  for (int L = 1; L <= SoilProfile.i_Number_of_Layers && L <= kMaxLayers; ++L) {
    PYPassState.i_Rock_Layers_Above = SoilProfile.b_BelowRockLayer(L) ? 1 : 0;
    if (SoilLayerIndex.i_TopNodeInLayer(L) == 0) continue;
    PileAnalysisState.i_Layer_Top_Node = SoilLayerIndex.i_TopNodeInLayer(L);
    PileAnalysisState.i_Layer_Bottom_Node = SoilLayerIndex.i_BottomNodeInLayer(L);
    if (!soil::Check_Criterion_Code(L)) return;
    if (const PYCriterion_t* crit = Find_PY_Criterion(L)) {
      int layer = L;
      crit->generator(layer, PYPassMode::kPrint);
    }
    if (Failed()) return;
    Report().Empty(3);
  }
  Restore_Node_Grid();
}

void Write_PY_Table_Heading(int& units) {
  TextOut& r = Report();
  if (units == i_Units_USCS) {
    r.Empty();
    r.Line("   y, inches         p, lbs/in   ");
  } else if (units == i_Units_SI) {
    r.Empty();
    r.Line("   y, meters          p, kN/m    ");
  }
  r.Line("---------------   ---------------");
}

namespace {

// One 12-character cell of the p-y table, its form chosen by magnitude.
std::string PY_Table_Field(double v) {
  const char sep = Report().Sep();
  if (std::isnan(v)) return "Not-a-Number";
  const double a = std::fabs(v) < 1e-12 ? 0.0 : std::fabs(v);
  if (a == 0) return " " + Format_Fixed(0.0, 11, 5, sep);
  if (a > 99999999.99) return Format_Sci(v, 12, 5, sep);
  if (a > 99999.99999) return " " + Format_Fixed(v, 11, 0, sep);
  if (a > 0.001) return " " + Format_Fixed(v, 11, 5, sep);
  if (a >= 1e-5) return " " + Format_Fixed(v, 11, 8, sep);
  return Format_Sci(v, 12, 5, sep);
}

}  // namespace

void Write_PY_Table_Row(double& y, double& p) {
  Report().Line("  " + PY_Table_Field(y) + "      " + PY_Table_Field(p));
}

}  // namespace tavro
