// Placeholder until this service is built (listed in docs/ARCHITECTURE.md
// under "not yet built"): it does nothing and produces no result.
#include "report/report.h"

namespace tavro {

void Print_Input_Data() {}

}  // namespace tavro
