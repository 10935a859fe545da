/*
 * Runs a station function over the nodes of one layer and supplies the steps such functions share,
 * from reading multipliers to storing the modulus or writing the curve. When not printing,
 * Run_PY_Generator either hands the station its kept entry or voids that entry, starts the warning
 * journal and has the curve built. Keep_Station_Curve then decides whether the build may be
 * reused, judging by the journal, the count of file writes and the flags that Deflection_Entering
 * and Direction_Value set in PYStationCache.
 */
#include "soil/py_generator.h"

#include <cmath>
#include <cstring>
#include <string>

#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro::soil {

namespace {

// True when the kept entry of a station holds: built in this generation for
// the same criterion and layer at the same position.
bool Entry_Holds(const PYStationEntry_t& e, const PYStation& st, const PYCriterion_t& crit) {
  // Positions are compared exactly, and generation 0 marks an entry with no usable curve. Nothing
  // else is checked, so a change in other inputs goes unnoticed until Invalidate_PY_Station_Cache
  // is called.
  return e.generation == PYStationCache.generation && e.generation != 0 &&
         e.code == crit.code && e.L == st.L && e.x_along == st.x_along && e.z == st.z;
}

// A kept station: its values back in place, the warnings of its build recorded again.
void Reuse_Entry(PYStation& st, const PYStationEntry_t& e) {
  st.b = e.b;
  st.pm = e.pm;
  st.ym = e.ym;
  st.reuse = &e;
  PYPassState.b_AtNode = e.at_node;
  PYCallState = e.call;
  for (int k = 0; k < e.num_warnings; ++k) Record_Warning(e.warnings[k]);
}

// Writes to the report, message and plot files so far.
unsigned long long Writes_To_Files() {
  return Report().Writes() + RunMsg().Writes() + Plot().Writes();
}

}  // namespace

void Run_PY_Generator(int L, const PYCriterion_t& crit, PYStationFn fn, PYPassMode mode) {
  const bool print = mode == PYPassMode::kPrint;
  // A print pass takes its depths from X_PY_Output instead of the nodes, so it neither uses nor
  // fills the cache.
  const bool keep = !print && crit.cache_curve && PYStationCache.generation != 0;
  int num_directions = 1;
  if (print && crit.two_directions && PYDirection.i_PY_Num_Directions == 2) num_directions = 2;
  // A reused station skips the pile properties at its depth; the pass leaves
  // them as a build of its last station would.
  bool properties_behind = false;
  double last_x = 0;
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
      last_x = st.x_along;
      PYStationEntry_t* e = keep ? &PYStationCache.entry(n) : nullptr;
      bool ok;
      if (e != nullptr && Entry_Holds(*e, st, crit)) {
        Reuse_Entry(st, *e);
        properties_behind = true;
        ok = fn(st);
      } else {
        Pile_Properties_at_Depth_X(st.x_along);
        properties_behind = false;
        st.b = PileAnalysisState.PileWidth_at_X;
        if (e != nullptr) {
          // Voided before the build: if fn fails or the curve is not kept, the half-filled entry
          // cannot match later. Keep_Station_Curve sets the generation again.
          e->generation = 0;
          e->code = crit.code;
          st.keep = e;
          // Flags, write count and journal must be reset before fn runs, so that they describe
          // this station's build alone.
          PYStationCache.b_Direction_Read = PYStationCache.b_Deflection_Read = false;
          PYStationCache.i_Writes_Before = Writes_To_Files();
          WarningJournal.i_Count = 0;
          WarningJournal.b_On = true;
        }
        ok = fn(st);
        // Keep_Station_Curve also stops the journal, but a station that fails or never calls it
        // would leave it running.
        WarningJournal.b_On = false;
      }
      if (!ok) {
        if (properties_behind) Pile_Properties_at_Depth_X(last_x);
        return;
      }
    }
  }
  if (properties_behind) Pile_Properties_at_Depth_X(last_x);
}

void Invalidate_PY_Station_Cache() {
  PYStationCache_t& c = PYStationCache;
  // Raising the number outdates the kept entries without touching them; they are cleared one by
  // one only when the counter wraps to 0.
  if (++c.generation == 0) {
    // The counter went round: no entry may match a generation it was not built in.
    for (int n = 1; n <= kNodeSlots; ++n) c.entry(n).generation = 0;
    c.generation = 1;
  }
}

// Must be called after the curve is built and before Deflection_Entering, whose flag would have
// the curve refused. The curve is copied byte by byte, so its type must be trivially copyable.
void Keep_Station_Curve(const PYStation& st, const void* curve, std::size_t bytes) {
  WarningJournal_t& j = WarningJournal;
  j.b_On = false;
  const PYStationCache_t& c = PYStationCache;
  if (st.keep == nullptr || bytes > sizeof st.keep->curve) return;
  // A build that wrote a message would write it again at every pass.
  if (j.i_Count > kPYStationWarnings || c.b_Deflection_Read) return;
  if (Writes_To_Files() != c.i_Writes_Before) return;
  // Away from printing, the direction follows the node's deflection, which can change between
  // passes. A build that read it is therefore kept only where SlopeMinusBatter is zero.
  if (c.b_Direction_Read && SoilProfile.SlopeMinusBatter != 0) return;
  PYStationEntry_t& e = *st.keep;
  e.L = st.L;
  e.x_along = st.x_along;
  e.z = st.z;
  e.b = st.b;
  e.pm = st.pm;
  e.ym = st.ym;
  e.at_node = PYPassState.b_AtNode;
  e.call = PYCallState;
  e.num_warnings = j.i_Count;
  for (int k = 0; k < j.i_Count; ++k) e.warnings[k] = j.codes[k];
  std::memcpy(e.curve, curve, bytes);
  // Set last, since this is what makes the entry valid for Entry_Holds.
  e.generation = c.generation;
}

const PYCriterion_t& PY_Criterion(int code) {
  // Codes count from 1, so code 10 reads element 9; the range is not checked, and code 0 would
  // read before the table.
  return kPYCriteria[code - 1];
}

bool Read_Multipliers(PYStation& st) {
  st.pm = fn_pMult_at_Depth_X(st.z);
  if (Failed()) return false;
  st.ym = fn_yMult_at_Depth_X(st.z);
  return !Failed();
}

double Equivalent_Top_Depth(int L) {
  // A value at or below kEqDepthNotSet means no equivalent depth was given, and the actual depth
  // of the layer top below ground is used.
  const double eq = SoilProfile.XLayerTop_Eq(L);
  if (eq > kEqDepthNotSet) return eq;
  return SoilProfile.XLayerTop(L) - PileAnalysisState.XGroundSurface;
}

double Ultimate_Resistance_Depth(const PYStation& st, const PYCriterion_t& crit) {
  if (crit.equivalent_depth && st.L > 1 && PYPassState.i_Rock_Layers_Above == 0) {
    // With an equivalent top depth of 90 for a layer top at 120, a station at 150 gets 90 + 30 =
    // 120.
    return Equivalent_Top_Depth(st.L) + (st.z - SoilProfile.XLayerTop(st.L));
  }
  return st.z0;
}

double Deflection_Entering(const PYStation& st) {
  PYStationCache.b_Deflection_Read = true;
  // Dividing by the y-multiplier enters the curve in its unscaled form: a relative deflection of
  // 0.5 with a multiplier of 2 reads the curve at 0.25.
  return std::fabs(NodeArrays.Y_at_Node(st.n) - SoilProfile.YSoil_at_Node(st.n)) / st.ym;
}

double Direction_Value(const PYStation& st) {
  // Only the sign is comparable between the two modes: printing returns 1 or -1, otherwise the
  // signed deflection itself comes back, which may be zero.
  if (st.print) return st.d == 2 ? -1.0 : 1.0;
  PYStationCache.b_Direction_Read = true;
  if (OptionFlags.b_UseOpppositeDirectionLoadforBatterandSoilMovement) {
    return NodeArrays.Y_at_Node(st.n) - SoilProfile.YSoil_at_Node(st.n);
  }
  return NodeArrays.Y_at_Node(st.n);
}

void Store_Modulus(const PYStation& st, const PYCriterion_t& crit, double Es) {
  NodeArrays.Es_at_Node(st.n) = Es;
  if (crit.load_term && (OptionFlags.b_UseSoilMovement_ONE || OptionFlags.b_UseSoilMovement_ALL)) {
    // A spring force Es (y - y_soil) splits into Es y and this fixed part, Es y_soil, which acts
    // as a load.
    NodeLoadTerms.SoilMoveLoad_at_Node(st.n) = SoilProfile.YSoil_at_Node(st.n) * Es;
  }
}

double Stretch_Factor(const PYStation& st, double y_largest) {
  if (OptionFlags.ExtendPYCurvesMaximumDisp == 0) return 1.0;
  const double y_pile = SoilProfile.Y_PY_Output(st.n);
  // Curves are only ever lengthened: a pile deflection of 3 against a largest point of 2 gives
  // 1.5, which moves that point to 3.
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
  // Two directions share one running number: station 3 gives curves 5 and 6.
  label += Int_Min(two ? 2 * (st.n - 1) + st.d : st.n);
  PlotRecord line7;
  line7.R(SoilProfile.X_PY_Output(st.n)).I5(num_points);
  if (two) line7.I5(st.d);
  line7.Label(label);

  const char* tail =
      si ? (line8_si ? line8_si : crit.line8_si) : (line8_us ? line8_us : crit.line8_us);
  for (int i = 0; i < num_points; ++i) {
    // y and p arrive without multipliers, which are applied here; a caller that had already
    // applied them would count them twice.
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

void Write_Diameter_Weight_Strength_Lines(const PYStation& st, std::string_view weight_label,
                                          std::string_view weight_label_us, double gamma,
                                          std::string_view strength_label, double c) {
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  if (us) {
    Value_Fixed("Pile diameter", st.b, 3, Unit(UnitLabels.c_Unit_Length));
  } else {
    Value_Fixed("Pile diameter", st.b * kMillimetresPerMetre, 3,
                Unit(UnitLabels.c_Unit_Length_Small));
  }
  // Unit weight is force per length cubed, the same dimension as a subgrade modulus, hence this
  // label. In US units 0.07 is printed again as 0.07 x 1728 = 120.96 per cubic foot.
  Value_Fixed(weight_label, gamma, 5, Unit(UnitLabels.c_Unit_Subgrade_Modulus));
  if (us) {
    Value_Fixed(weight_label_us, gamma * kCubicInchesPerCubicFoot, 3,
                Unit(UnitLabels.c_Unit_Unit_Weight));
  }
  Value_Fixed(strength_label, c, 3, Unit(UnitLabels.c_Unit_Stress));
  if (us) {
    Value_Fixed(strength_label, c * kSquareInchesPerSquareFoot, 3,
                Unit(UnitLabels.c_Unit_Stress_Large));
  }
}

}  // namespace tavro::soil
