// Run data of the pile section model and the moment-curvature analysis:
// the section working record and the moment-curvature tables.
#pragma once

#include "control/run_data_types.h"
#include "control/run_data_registry.h"

namespace tavro {

struct MPhiTables_t {
  int i_Number_of_Thrusts = 0;
  Array1<double, kMaxThrusts> rd_Axial_Thrust;  // ascending, table units (kips in USCS)
};

TAVRO_RUN_RECORD(MPhiTables_t, MPhiTables)

}  // namespace tavro
