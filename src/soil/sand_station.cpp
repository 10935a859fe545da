/*
 * Gathers what a sand p-y curve needs at one station and writes the matching report lines. Values
 * come from the shared soil profile at the station's depth; the readers return false once an error
 * is recorded, so a caller must stop there. The wedge depth also depends on the rock count that
 * the dispatcher keeps in PYPassState, so it is valid only during the pass over the layers.
 */
#include "soil/sand_station.h"

#include <numbers>
#include <string>

#include "control/run_data/errors.h"
#include "report_io/unit_factors.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro::soil {

namespace {
constexpr double kAboveHead = -1.0e-8;  // a layer bottom above the pile head
}

bool Read_Sand_Station_Values(PYStation& st, double& gbar, double& gamma, double& phi) {
  gbar = fn_Gavg_to_Depth_X(st.z);
  // The lookups return a plain number, so an error shows only through Failed(); testing after each
  // one stops before the next lookup.
  if (Failed()) return false;
  gamma = fn_Gamma_at_Depth_X(st.z);
  if (Failed()) return false;
  phi = fn_Phi_at_Depth_X(st.z);
  if (Failed()) return false;
  return Read_Multipliers(st);
}

double Sand_Wedge_Depth(const PYStation& st) {
  const int L = st.L;
  double z_u = L == 1 ? st.z - SoilProfile.XLayerTop(1) : st.z0;
  if (L != 1 && PYPassState.i_Rock_Layers_Above == 0) {
    // With an equivalent top of 90, a true top of 120 and a station at 150, z_u is 90 + 30 = 120.
    z_u = Equivalent_Top_Depth(L) + (st.z - SoilProfile.XLayerTop(L));
  }
  // Runs last because it overrides both choices above, whatever the layer.
  if (SoilProfile.XLayerBottom(1) < kAboveHead || SoilProfile.XLayerBottom(2) < kAboveHead) {
    z_u = st.z - SoilProfile.XLayerTop(1);
  }
  return z_u;
}

bool Sand_Layer_k(const PYStation& st, double& k) {
  const int L = st.L;
  const double k_top = SoilProfile.kpy_LayerTop(L), k_bot = SoilProfile.kpy_LayerBottom(L);
  k = k_top;
  // Leaving early for a constant k also lets a layer of zero thickness pass, as nothing is
  // divided.
  if (k_bot == k_top) return true;
  if (k_top > 0 && k_bot < 0) {
    Input_Error_Bad_Value("SOIL LAYERS",
                          "the subgrade modulus k at the bottom of sand layer " + Int_Min(L) +
                              " (a positive k at the top needs a bottom k of zero or more)",
                          k_bot);
    return false;
  }
  const double top = SoilProfile.XLayerTop(L), bot = SoilProfile.XLayerBottom(L);
  if (!(bot - top != 0)) {
    Input_Error_Bad_Value(
        "SOIL LAYERS",
        "the thickness of sand layer " + Int_Min(L) + " (its k differs between top and bottom)",
        bot - top);
    return false;
  }
  // A k of 50 at depth 0 and 90 at depth 100 gives 60 at depth 25.
  k = k_top + (st.z - top) * (k_bot - k_top) / (bot - top);
  return true;
}

void Write_Sand_Angle_Lines(const PYStation& st) {
  constexpr double kDeg = 180.0 / std::numbers::pi;
  Value_Fixed("Ground slope angle", SoilProfile.GroundSlopeAngle * kDeg, 3, "degrees");
  Value_Fixed("Pile batter angle", SoilProfile.BatterAngle * kDeg, 3, "degrees");
  Value_Fixed("Effective slope angle", SoilProfile.SlopeMinusBatter * kDeg, 3, "degrees");
  if (st.num_directions == 2) {
    Report().Line(Tab("Direction of movement", kValueLabelColumns + 1) +
                  (st.d == 1 ? "=     Positive" : "=     Negative"));
  }
}

void Write_Pile_Diameter_Line(std::string_view label, double b) {
  // Only SI runs convert, 0.6 m printing as 600.000; other unit systems keep the model's length
  // unit.
  if (RunOptions.IUNITS == i_Units_SI) {
    Value_Fixed(label, b * kMillimetresPerMetre, 3, Unit(UnitLabels.c_Unit_Length_Small));
  } else {
    Value_Fixed(label, b, 3, Unit(UnitLabels.c_Unit_Length));
  }
}

}  // namespace tavro::soil
