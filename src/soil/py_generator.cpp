#include "soil/py_generator.h"

#include <cmath>
#include <string>

#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "report_io/report_io.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro::soil {

void Run_PY_Generator(int L, const PYCriterion_t& crit, PYStationFn fn) {
  const bool print = OptionFlags.PrintPYCurves != 0;
  int num_directions = 1;
  if (print && crit.two_directions && PYDirection.i_PY_Num_Directions == 2) num_directions = 2;
  for (int n = PileAnalysisState.i_Layer_Top_Node; n <= PileAnalysisState.i_Layer_Bottom_Node;
       ++n) {
    for (int d = 1; d <= num_directions; ++d) {
      if (crit.two_directions) PYDirection.i_PY_Direction = d;
      PYStation st;
      st.L = L;
      st.n = n;
      st.d = d;
      st.num_directions = num_directions;
      st.print = print;
      st.x_along = NodeArrays.X_at_Node(n);
      st.z = print ? SoilProfile.X_PY_Output(n) : NodeArrays.XV_at_Node(n);
      st.z0 = st.z - PileAnalysisState.XGroundSurface;
      Pile_Properties_at_Depth_X(st.x_along);
      st.b = PileAnalysisState.PileWidth_at_X;
      if (!fn(st)) return;
    }
  }
}

const PYCriterion_t& PY_Criterion(int code) {
  return kPYCriteria[code - 1];
}

bool Read_Multipliers(PYStation& st) {
  st.pm = fn_pMult_at_Depth_X(st.z);
  if (Failed()) return false;
  st.ym = fn_yMult_at_Depth_X(st.z);
  return !Failed();
}

double Equivalent_Top_Depth(int L) {
  const double eq = SoilProfile.XLayerTop_Eq(L);
  if (eq > kEqDepthNotSet) return eq;
  return SoilProfile.XLayerTop(L) - PileAnalysisState.XGroundSurface;
}

double Ultimate_Resistance_Depth(const PYStation& st, const PYCriterion_t& crit) {
  if (crit.equivalent_depth && st.L > 1 && PYPassState.i_Rock_Layers_Above == 0) {
    return Equivalent_Top_Depth(st.L) + (st.z - SoilProfile.XLayerTop(st.L));
  }
  return st.z0;
}

double Deflection_Entering(const PYStation& st) {
  return std::fabs(NodeArrays.Y_at_Node(st.n) - SoilProfile.YSoil_at_Node(st.n)) / st.ym;
}

double Direction_Value(const PYStation& st) {
  if (st.print) return st.d == 2 ? -1.0 : 1.0;
  if (OptionFlags.b_UseOpppositeDirectionLoadforBatterandSoilMovement) {
    return NodeArrays.Y_at_Node(st.n) - SoilProfile.YSoil_at_Node(st.n);
  }
  return NodeArrays.Y_at_Node(st.n);
}

void Store_Modulus(const PYStation& st, const PYCriterion_t& crit, double Es) {
  NodeArrays.Es_at_Node(st.n) = Es;
  if (crit.load_term && (OptionFlags.b_UseSoilMovement_ONE || OptionFlags.b_UseSoilMovement_ALL)) {
    NodeLoadTerms.SoilMoveLoad_at_Node(st.n) = SoilProfile.YSoil_at_Node(st.n) * Es;
  }
}

double Stretch_Factor(const PYStation& st, double y_largest) {
  if (OptionFlags.ExtendPYCurvesMaximumDisp == 0) return 1.0;
  const double y_pile = SoilProfile.Y_PY_Output(st.n);
  if (y_pile > y_largest && y_largest > 0) return y_pile / y_largest;
  return 1.0;
}

void Write_PY_Curve(const PYStation& st, const PYCriterion_t& crit, int num_points, const double* y,
                    const double* p, const char* line8_us, const char* line8_si,
                    PYRowWriter row) {
  const bool si = RunOptions.IUNITS != i_Units_USCS;
  int units = RunOptions.IUNITS;
  Write_PY_Table_Heading(units);

  const bool two = st.num_directions == 2;
  std::string label = "Line 7:  ";
  if (two) {
    label += st.d == 1 ? "(+) " : "(-) ";
    const char* t = si ? crit.line7_two_si : crit.line7_two_us;
    label += t ? t : (si ? crit.line7_si : crit.line7_us);
  } else {
    label += si ? crit.line7_si : crit.line7_us;
  }
  label += Int_Min(two ? 2 * (st.n - 1) + st.d : st.n);
  PlotRecord line7;
  line7.R(SoilProfile.X_PY_Output(st.n)).I5(num_points);
  if (two) line7.I5(st.d);
  line7.Label(label);

  const char* tail =
      si ? (line8_si ? line8_si : crit.line8_si) : (line8_us ? line8_us : crit.line8_us);
  for (int i = 0; i < num_points; ++i) {
    double yy = st.ym * y[i];
    double pp = st.pm * p[i];
    if (row) {
      row(yy, pp);
    } else {
      Write_PY_Table_Row(yy, pp);
    }
    PlotRecord line8;
    line8.R(yy).R(pp).Label("Line 8(" + Int_Min(i + 1) + tail);
  }
}

void Write_Block_Heading(std::string_view text) {
  Report().Empty(2);
  Report().Line(text);
  Report().Empty();
}

void Write_Layer_Lines(const PYStation& st, int layer_number_width) {
  const std::string large = Unit(UnitLabels.c_Unit_Length_Large);
  Value_Int("Soil Layer Number", st.L, layer_number_width);
  Value_Fixed("Depth of top of Layer " + Int_Min(st.L) + " below pile head",
              Report_Length_Large(SoilProfile.XLayerTop(st.L)), 3, large);
  Value_Fixed("Depth of p-y curve below pile head", Report_Length_Large(st.z), 3, large);
  Value_Fixed("Depth of p-y curve below ground surface", Report_Length_Large(st.z0), 3, large);
}

void PY_Not_Available(int code) {
  Raise_Not_Built(std::string("p-y criterion ") + FixedText<8>(PY_Criterion(code).name).Str());
}

}  // namespace tavro::soil
