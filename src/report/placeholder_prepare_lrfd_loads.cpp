// Placeholder until the LRFD loading groups and factored loads are built
// (listed in docs/ARCHITECTURE.md under "not yet built"): it writes nothing
// and computes no factored loads.
#include "report/echo.h"

namespace tavro {

void Prepare_LRFD_Loads() {}

}  // namespace tavro
