// Placeholder until the LRFD distributed loads are built (listed in
// docs/ARCHITECTURE.md under "not yet built"): unreachable while the reader
// refuses LRFD input.
#include "control/pile/pile.h"

namespace tavro {

void Compute_LRFD_Distributed_Loads() {}

}  // namespace tavro
