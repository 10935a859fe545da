// Placeholder until the load-case report is built (listed in
// docs/ARCHITECTURE.md under "not yet built"): it writes nothing.
#include "report/report.h"

namespace tavro {

void Report_Load_Case_Results(int& /*load_case*/, int& /*iteration*/, bool& /*converged*/,
                              bool& /*analysed*/) {}

}  // namespace tavro
