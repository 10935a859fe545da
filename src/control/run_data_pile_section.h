// Run data of the pile-section input: the section records, the property
// stations and the pile length, filled by the SECTIONS reader.
#pragma once

#include "control/run_data_types.h"
#include "control/run_data_registry.h"

namespace tavro {

struct PileSectionSet_t {
  int i_Number_of_Sections = 0;
  double PileLength = 0;  // pile length (sum of the section lengths)
};

struct PilePropertyTable_t {
  int i_Num_PileProp_Points = 0;  // property stations (two per section)
};

TAVRO_RUN_RECORD(PileSectionSet_t, PileSections)
TAVRO_RUN_RECORD(PilePropertyTable_t, PilePropertyTable)

}  // namespace tavro
