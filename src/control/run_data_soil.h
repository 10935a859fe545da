// Run data of the soil profile: layers, property points, equivalent depths.
// Records and fields are added here by the reader and the soil model.
#pragma once

#include "control/run_data_types.h"
#include "control/run_data_registry.h"

namespace tavro {

struct SoilProfile_t {
  int i_Number_of_Layers = 0;
  Array1<double, kMaxLayers + 1> XLayerTop;     // top of layer L below the pile head
  Array1<double, kMaxLayers + 1> XLayerBottom;  // bottom of layer L
  Array1<double, kMaxLayers> XLayerTop_Eq;      // equivalent depth of the top of layer L
  Array1<bool, kMaxLayers> b_BelowRockLayer;    // a rock layer lies above layer L
  double J_SoftClay = 0;                        // J of the soft clay criterion
};

TAVRO_RUN_RECORD(SoilProfile_t, SoilProfile)

}  // namespace tavro
