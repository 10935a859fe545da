// Soil model and p-y curves.
#pragma once

namespace tavro {

void Compute_Layering_Correction();               // equivalent depths of the layers
void Compute_PY_Curves_At_Output_Depths(int& mode);  // p-y curves at the output depths

}  // namespace tavro
