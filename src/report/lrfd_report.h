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

// One performance table in the columns of ReportLayout.i_LRFD_Column_Kind:
// every combination and section judged against its factored capacity, and
// the closing line with the number of FAIL cells. A combination without a
// solution is listed with blank values and FAIL in every check.
void Report_LRFD_Performance();
// The combination and section with the greatest moment ratio (and shear
// ratio, when section 1 has a shear capacity), from the last table.
void Report_LRFD_Governing_Case();

}  // namespace tavro
