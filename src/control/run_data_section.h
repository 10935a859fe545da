// Run data of the pile section model and the moment-curvature analysis:
// the section working record and the moment-curvature tables.
#pragma once

#include "control/run_data_types.h"
#include "control/run_data_registry.h"

namespace tavro {

// Moment-curvature tables of every section and thrust; points in ascending
// curvature. USCS tables hold kip-in and kip-in^2, SI tables kN-m and kN-m^2.
struct MPhiTables_t {
  int i_Number_of_Thrusts = 0;
  Array1<double, kMaxThrusts> rd_Axial_Thrust;  // ascending, table units (kips in USCS)
  Array3<double, kMaxSections, kMaxThrusts, kMaxCurvePoints> rd_MPhi_Curvature;  // phi
  Array3<double, kMaxSections, kMaxThrusts, kMaxCurvePoints> rd_MPhi_Moment;     // M
  Array3<double, kMaxSections, kMaxThrusts, kMaxCurvePoints> rd_MPhi_EI;         // M / phi
  Array2<int, kMaxSections, kMaxThrusts> i_Num_MPhi_Points;       // points of the curve
  Array2<int, kMaxSections, kMaxThrusts> ib_EP_Curve;             // > 0: elastic-plastic curve
  Array2<int, kMaxSections, kMaxThrusts> i_Plastic_Moment_Point;  // point of the plastic moment
  Array2<double, kMaxSections, kMaxThrusts> rd_Nominal_Moment_Cap;  // analysis units
};

TAVRO_RUN_RECORD(MPhiTables_t, MPhiTables)

}  // namespace tavro
