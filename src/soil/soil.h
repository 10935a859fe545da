// Soil model and p-y curves: the passes over the layers, the p-y generators of
// the seventeen criteria, and the soil and rock properties at a depth.
#pragma once

#include "control/run_data/run_data.h"

namespace tavro {

// ---- Passes -------------------------------------------------------------------
// Secant soil modulus (and soil-movement load term) of every node from the
// p-y criterion of its layer; iteration is 1 before the first iteration.
void Compute_PY_For_All_Layers(int& iteration);
void Compute_Layering_Correction();  // equivalent depths of the layers
// Pieces of the layering correction for layer L: F1, the ultimate resistance
// integrated over the layer within the pile, and the equivalent-depth searches
// of the three frictional criteria (Input Data Error 8, 1 or 10 when the
// layer gives no friction angle).
void Compute_F1(int L);
void Compute_Equiv_Depth_Sand(int L);
void Compute_Equiv_Depth_API_Sand(int L);
void Compute_Equiv_Depth_Cem_Silt(int L);
// p-y curves at the output depths: mode 0 print now, 1 place and check the
// depths only, 2 print stretched to the deflection envelope.
void Compute_PY_Curves_At_Output_Depths(int& mode);

// The criterion that the dispatcher selects for layer L (its code text compared
// with the criterion names in table order), or null when none matches.
const PYCriterion_t* Find_PY_Criterion(int L);

// p-y table of the print pass: heading for the unit system, one row (y, p).
void Write_PY_Table_Heading(int& units);
void Write_PY_Table_Row(double& y, double& p);

// ---- Generators (one per criterion; layer L, in the mode of the pass) ---------------
void Compute_PY_Soft_Clay(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_API_Soft_Clay_With_J(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_Stiff_Clay_With_Free_Water(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_Stiff_Clay_Without_Free_Water(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_Stiff_Clay_With_K(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_Reese_Sand(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_API_Sand(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_Liquefied_Sand(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_Hybrid_Liquefied_Sand(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_Weak_Rock(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_Vuggy_Limestone(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_Piedmont_Residual_Soil(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_Massive_Rock(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_Loess(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_Cemented_Silt(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_Elastic_Subgrade(int& L, PYPassMode mode = PYPassMode::kSolve);
void Compute_PY_User_Input_Curves(int& L, PYPassMode mode = PYPassMode::kSolve);

// p of user curve k at deflection y (linear between points, from (0, 0) to the
// first point, constant beyond the last).
double fn_User_PY_p_at_y(double y, int k);

// ---- Soil strength at a depth (x: vertical depth below the pile head) --------------
// Each sets PYPassState.b_AtNode; on an error it records it and returns 0.
// A cohesion or friction angle met at a node is refused below 1e-10; at the
// first node of its layer only when negative, since 0 at the top of a layer
// describes a soil and a negative value none.
inline bool Strength_Refused(double v, bool first_node) {
  return first_node ? v < 0 : v < 1.0e-10;
}

double fn_c(double x);                 // undrained shear strength (rock: uniaxial strength)
double fn_HB_qu_at_Depth_X(double x);  // uniaxial compressive strength of massive rock
double fn_RQD_at_Depth_X(double x);    // rock quality designation, percent

// ---- Soil properties at a depth ------------------------------------------------------
double fn_pMult_at_Depth_X(double z);  // p-multiplier (1 without modifiers)
double fn_yMult_at_Depth_X(double z);  // y-multiplier (1 without modifiers)
double fn_Gavg_to_Depth_X(double z);   // average effective unit weight from the ground surface
double fn_Gamma_at_Depth_X(double z);  // effective unit weight
double fn_Phi_at_Depth_X(double x);    // friction angle, degrees
double fn_J_at_Depth_X(double x);      // J of the soft clay criterion with J
double fn_E50_at_Depth_X(double x);    // strain at half the peak deviator stress (0: not given)
double fn_Cavg_to_Depth_X(double z);   // average cohesion from the ground surface
double fn_Loess_qc_at_Depth_X(int L, int unused, double x);  // cone tip resistance in layer L
double fn_krm_at_Depth_X(double x, int L);                   // k_rm of weak rock
double fn_Layer_Table_Value(int L, double x);     // intact-rock modulus of massive-rock layer L
double fn_WeakRock_Layer_Value(int L, double x);  // initial modulus of weak-rock layer L
// Coefficient at x/b from a table of 10 ratios (ascending) and their values.
double fn_Coef_vs_XoverB(double x, double b, const double (&values)[10],
                         const double (&ratios)[10]);

}  // namespace tavro
