// Soil model and p-y curves.
#pragma once

namespace tavro {

// Secant soil modulus (and soil-movement load term) of every node from the
// p-y criterion of its layer; iteration is 1 before the first iteration.
void Compute_PY_For_All_Layers(int& iteration);
void Compute_Layering_Correction();               // equivalent depths of the layers
void Compute_PY_Curves_At_Output_Depths(int& mode);  // p-y curves at the output depths

}  // namespace tavro
