// Placeholders for the p-y criteria not built yet (listed in docs/ARCHITECTURE.md
// under "not yet built"): each records internal error 999 naming its criterion,
// so a run that needs one ends cleanly instead of using a made-up curve.
#include "soil/py_generator.h"
#include "soil/soil.h"

namespace tavro {

void Compute_PY_Reese_Sand(int& /*L*/) {
  soil::PY_Not_Available(6);
}
void Compute_PY_API_Sand(int& /*L*/) {
  soil::PY_Not_Available(7);
}
void Compute_PY_Liquefied_Sand(int& /*L*/) {
  soil::PY_Not_Available(8);
}
void Compute_PY_Hybrid_Liquefied_Sand(int& /*L*/) {
  soil::PY_Not_Available(9);
}
void Compute_PY_Weak_Rock(int& /*L*/) {
  soil::PY_Not_Available(10);
}
void Compute_PY_Vuggy_Limestone(int& /*L*/) {
  soil::PY_Not_Available(11);
}
void Compute_PY_Piedmont_Residual_Soil(int& /*L*/) {
  soil::PY_Not_Available(12);
}
void Compute_PY_Massive_Rock(int& /*L*/) {
  soil::PY_Not_Available(13);
}
void Compute_PY_Cemented_Silt(int& /*L*/) {
  soil::PY_Not_Available(15);
}

}  // namespace tavro
