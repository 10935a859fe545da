// The LRFD LOADS section (loads of the thirteen load types, each with its
// pile-head forces and an optional distributed lateral load) and the LRFD
// FACTORS AND CASES section (load combinations: a factor per load type, the
// resistance factors for moment and shear, and a name line).
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input_readers.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

constexpr int kFirstLRFDLoadType = 1;
constexpr int kMinDistPoints = 2;            // a distributed load needs two points at least
constexpr double kDefaultResistance = 0.75;  // resistance factor taken for 0 or less

std::string I0(long long v) {
  return std::to_string(v);
}

bool Read_Distributed_Points(int g, int m) {
  auto& in = LRFDLoadInput;
  for (int k = 1; k <= m; ++k) {
    int point = 0;
    double& depth = in.LRFD_DistLoad_X(k, g);
    if (!Read_Values(point, depth, in.LRFD_DistLoad_W(k, g))) return false;
    if (point != k) {
      Raise_Input_Error(96, {I0(g), I0(point), I0(k)});
      return false;
    }
    // Equal depths make a step; a shallower depth would fold the profile back.
    if (k > 1 && !Value_Allowed(depth >= in.LRFD_DistLoad_X(k - 1, g),
                                "the depth of point " + I0(k) + " of LRFD load " + I0(g) +
                                    " (depths must not decrease)",
                                depth)) {
      return false;
    }
  }
  return true;
}

bool Read_LRFD_Load(int g) {
  auto& in = LRFDLoadInput;
  int number = 0, type = 0, m = 0;
  if (!Read_Values(number, type, in.LRFD_Load_H(g), in.LRFD_Load_M(g), in.LRFD_Load_V(g), m)) {
    return false;
  }
  if (number != g) {
    Raise_Input_Error(97, {I0(number), I0(g)});
    return false;
  }
  // The per-type totals and nodal loads exist for the thirteen load types only.
  if (!Value_Allowed(type >= kFirstLRFDLoadType && type <= kLRFDLoadTypes,
                     "the load type (1 to 13) of LRFD load " + I0(g), type)) {
    return false;
  }
  in.i_LRFD_Load_Type(g) = type;
  if (m != 0 && (m < kMinDistPoints || m > kMaxLRFDDistPoints)) {
    Raise_Input_Error(95, {I0(g), I0(m)});
    return false;
  }
  in.i_LRFD_Num_Dist_Points(g) = m;
  return Read_Distributed_Points(g, m);
}

bool Read_Combination(int i) {
  auto& in = LRFDLoadInput;
  int number = 0;  // read, not tested and not kept
  double f[kLRFDLoadTypes] = {};
  double phi_m = 0, phi_v = 0;
  if (!Read_Values(number, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11],
                   f[12], phi_m, phi_v)) {
    return false;
  }
  if (!Read_Text_Line(in.LRFD_Combination_Name(i))) return false;
  double sum = 0;
  for (int j = 1; j <= kLRFDLoadTypes; ++j) {
    in.LRFD_Load_Factor(j, i) = f[j - 1];
    sum += f[j - 1];
  }
  in.LRFD_M_Resistance(i) = phi_m > 0 ? phi_m : kDefaultResistance;
  in.LRFD_V_Resistance(i) = phi_v > 0 ? phi_v : kDefaultResistance;
  if (sum <= 0) {
    // The section reads on; the keyword loop stops after it.
    Raise_Input_Error(72, {I0(i)});
  }
  return true;
}

}  // namespace

void Read_LRFD_Loads() {
  RunMsg().Line("Reading LRFD load data");
  int n = 0;
  if (!Read_Values(n)) return;
  if (n < 1 || n > kMaxLRFDLoads) {
    Raise_Input_Error(98, {I0(n)});
    return;
  }
  LRFDLoadInput.i_Number_of_LRFD_Loads = n;
  for (int g = 1; g <= n; ++g) {
    if (!Read_LRFD_Load(g)) return;
  }
}

void Read_LRFD_Factors() {
  RunMsg().Line("Reading LRFD load and resistance factor data ");
  int n = 0;
  if (!Read_Values(n)) return;
  if (n < 1 || n > kMaxLRFDCombinations) {
    Raise_Input_Error(94, {I0(n)});
    return;
  }
  LRFDLoadInput.i_Number_of_LRFD_Combinations = n;
  for (int i = 1; i <= n; ++i) {
    if (!Read_Combination(i)) return;
  }
}

}  // namespace tavro
