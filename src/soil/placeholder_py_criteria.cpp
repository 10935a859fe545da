// Placeholders for the p-y criteria not built yet (listed in docs/ARCHITECTURE.md
// under "not yet built"): each records internal error 999 naming its criterion,
// so a run that needs one ends cleanly instead of using a made-up curve.
#include "soil/py_generator.h"
#include "soil/soil.h"

namespace tavro {

void Compute_PY_Stiff_Clay_With_Free_Water(int& /*L*/) {
  soil::PY_Not_Available(3);
}
void Compute_PY_Stiff_Clay_Without_Free_Water(int& /*L*/) {
  soil::PY_Not_Available(4);
}
void Compute_PY_Stiff_Clay_With_K(int& /*L*/) {
  soil::PY_Not_Available(5);
}
void Compute_PY_Hybrid_Liquefied_Sand(int& /*L*/) {
  soil::PY_Not_Available(9);
}
}
void Compute_PY_Loess(int& /*L*/) {
  soil::PY_Not_Available(14);
}

}  // namespace tavro
