// Placeholder until the LRFD report parts are built (listed in
// docs/ARCHITECTURE.md under "not yet built"): they write nothing.
#include "report/lrfd_report.h"

namespace tavro {

void Print_LRFD_Head_Loading(int /*combination*/) {}
void Write_LRFD_Factored_Cells(CellRow& /*row*/, int /*combination*/) {}
void Report_LRFD_Performance_Tables() {}

}  // namespace tavro
