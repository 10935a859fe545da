// Run data of the pile sections: the section records, the property stations
// and the moment-curvature tables. Fields are added by the section reader,
// the section model and the moment-curvature analysis.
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

struct MPhiTables_t {
  int i_Number_of_Thrusts = 0;
  Array1<double, kMaxThrusts> rd_Axial_Thrust;  // ascending, table units (kips in USCS)
};

TAVRO_RUN_RECORD(PileSectionSet_t, PileSections)
TAVRO_RUN_RECORD(PilePropertyTable_t, PilePropertyTable)
TAVRO_RUN_RECORD(MPhiTables_t, MPhiTables)

}  // namespace tavro
