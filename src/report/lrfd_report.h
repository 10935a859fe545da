// Parts of the result reports that need the LRFD factored loads.
#pragma once

#include "report/cell_table.h"

namespace tavro {

// Pile-head conditions of LRFD combination c: the factored loads applied (load type 1).
void Print_LRFD_Head_Loading(int combination);
// The factored shear, moment and axial load cells of combination c in the
// summary of pile responses.
void Write_LRFD_Factored_Cells(CellRow& row, int combination);
// Column layouts of the LRFD performance tables and the tables themselves.
void Report_LRFD_Performance_Tables();

}  // namespace tavro
