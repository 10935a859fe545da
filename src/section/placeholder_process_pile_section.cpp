// Placeholder until this service is built (listed in docs/ARCHITECTURE.md
// under "not yet built"): it does nothing and produces no result.
#include "section/section.h"

namespace tavro {

void Process_Pile_Section() {}

}  // namespace tavro
