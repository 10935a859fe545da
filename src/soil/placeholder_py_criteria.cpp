// Placeholders for the p-y criteria not built yet (listed in docs/ARCHITECTURE.md
// under "not yet built"): each records internal error 999 naming its criterion,
// so a run that needs one ends cleanly instead of using a made-up curve.
#include "soil/py_generator.h"
#include "soil/soil.h"

namespace tavro {

void Compute_PY_Hybrid_Liquefied_Sand(int& /*L*/, PYPassMode /*mode*/) {
  soil::PY_Not_Available(9);
}

}  // namespace tavro
