// The steps of the analyses that repeat the case iteration, as pure functions
// of their controls: the stiffness-matrix cases, the pushover steps, the
// buckling thrusts and their hyperbolic fit, the trial pile lengths, and the
// plastic-hinge bookkeeping of a pushover step.
#pragma once

namespace tavro {

// ---- Pile-head stiffness matrix --------------------------------------------------
// Value k of n values up to vmax: arithmetic (distribution 1) k vmax / n;
// logarithmic (0) v1 = vmax / n, then v1 + (vmax - v1) ln k / ln n.
// Any other distribution gives 0.
double Kmat_Step_Value(int k, int n, int distribution, double vmax);

// One special pile-head case: load type and its two head values.
struct HeadCase {
  int load_type = 0;
  double condition1 = 0, condition2 = 0;
};

// Case i of the 2n stiffness cases for a method (0 shear/moment, 1 and 2
// deflection/slope) and the two maxima (shear and moment, or deflection and
// rotation). Another method gives no case (load type 0).
HeadCase Kmat_Case(int i, int n, int method, int distribution, double max1, double max2);

// The two maxima of the stiffness cases, from the methods' sources.
struct KmatMaxima {
  double first = 0, second = 0;  // shear and moment (method 0), deflection and rotation (1, 2)
  bool usable = false;           // false: the matrix cannot be formed (no solution of case 1,
                                 // or a maximum of no magnitude without a default)
};
// Sources of the maxima: load case 1 as analysed (its load type, head values and
// whether it was solved, with its computed head shear, moment, deflection and
// rotation), the input maxima of method 2 and the unit system.
struct KmatSources {
  int method = 0, iunits = 0;
  int case1_type = 0;
  double case1_condition1 = 0, case1_condition2 = 0;
  bool case1_solved = false;
  double case1_shear = 0, case1_moment = 0, case1_deflection = 0, case1_rotation = 0;
  double input_deflection = 0, input_rotation = 0;
};
KmatMaxima Kmat_Maxima(const KmatSources& s);

// ---- Pushover --------------------------------------------------------------------
// Head deflection of step k of p for distributions 0 (logarithmic) and 1
// (arithmetic) from ymin to ymax, negated when direction is 1. One step gives ymin.
double Pushover_Step_Deflection(int k, int p, int distribution, double ymin, double ymax,
                                int direction);

// Plastic hinges of pushover step s at node i, after that node's forces:
// marks the step and the series (1 pinned head, 2 fixed head) as the node has
// yielded. Reads PlasticHinges, writes PushoverTable.
void Track_Plastic_Hinges(int step, int node, int series);

// ---- Buckling --------------------------------------------------------------------
// Thrust of trial k of n from pmin to pmax; one trial gives pmin.
double Buckling_Trial_Thrust(int k, int n, double pmin, double pmax);

// The hyperbolic fit of the recorded points of BucklingTable and the capacity
// limited by pmax and the peak thrust; fills the fit members of BucklingTable.
void Fit_Buckling_Points(double pmax);

// ---- Pile-head deflection against pile length -------------------------------------
inline constexpr int kMaxLengthTrials = 20;
// Length of trial t from the length l0 at the call, shortened by 5 % of l0 a trial.
double Trial_Pile_Length(int t, double l0);
// True when trial length lt leaves an embedded length of less than 5 % of l0.
bool Trial_Length_Too_Short(double lt, double l0, double ground_surface);

}  // namespace tavro
