// Placeholder until this service is built (listed in docs/ARCHITECTURE.md
// under "not yet built"): it does nothing and produces no result.
#include "report/report.h"

namespace tavro {

void Summarize_Pile_Head_Responses() {}

}  // namespace tavro
