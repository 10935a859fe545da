// Soil and rock properties at a depth from the two property points of each
// layer, the p-y modifiers of pile groups, and depth averages of unit weight and
// cohesion. A lookup records only its own errors; it never clears the status.
#include <cmath>
#include <string>

#include "control/run_data/errors.h"
#include "report_io/unit_factors.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace {

constexpr double kMissing = 1e-20;  // a point value below this counts as not given
constexpr double kTol = 1e-6;       // depth tolerance of the averages (length unit)

enum class InterfaceRule { kMissingAware, kUpperMissing };

double Blend(double va, double vb, InterfaceRule rule) {
  if (rule == InterfaceRule::kMissingAware) {
    if (vb < kMissing) return va;
    if (va < kMissing) return vb;
    return (va + vb) * 0.5;
  }
  if (va < kMissing) return vb >= kMissing ? vb : va;
  return (va + vb) * 0.5;
}

// The point rule over a property of the layer points. Returns false when no
// point lies at or below x.
bool Point_Rule(double x, const Array1<double, kMaxLayerPoints>& v, InterfaceRule rule,
                bool deepest_value_at_n, double& result) {
  const int n = SoilLayerIndex.i_Number_of_Soil_Points;
  const auto& XS = SoilProfile.XSoil_Point;
  int k = 0;
  for (int j = 2; j <= n; ++j) {
    if (XS(j) >= x) {
      k = j;
      break;
    }
  }
  if (k == 0) return false;
  if (x == XS(n)) {
    result = deepest_value_at_n ? v(n) : v(k);
  } else if (x == XS(k)) {
    if (k < n && XS(k + 1) == XS(k)) {
      result = (x == PileSections.PileLength) ? v(k) : Blend(v(k), v(k + 1), rule);
    } else {
      result = v(k);
    }
  } else {
    const double dz = XS(k) - XS(k - 1);
    result = dz > 0 ? v(k - 1) + (x - XS(k - 1)) * (v(k) - v(k - 1)) / dz : v(k);
  }
  return true;
}

// Depth shown in the property messages: feet in US customary runs, metres in SI.
bool Message_Depth(double z, double& shown) {
  if (RunOptions.IUNITS == i_Units_USCS) {
    shown = z / kInchesPerFoot;
    return true;
  }
  if (RunOptions.IUNITS == i_Units_SI) {
    shown = z;
    return true;
  }
  return false;
}

// Input Data Error 4: the depth (none in generic units) with the unit words of
// the report and of the message file.
void Friction_Angle_Below_Profile(double x) {
  double shown = 0;
  if (!Message_Depth(x, shown)) {
    Raise_Input_Error(4);
    return;
  }
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  Raise_Input_Error(4, {soil::Fixed_Min(shown, 3, Report().Sep()), us ? " feet." : " meters.",
                        us ? " feet" : " meters"});
}

// Input Data Error 15: the depth and the unit words of the report and of the
// message file; in generic units the block has no depth line.
constexpr int kUnitWeightNoDepthLine = 1;

void Unit_Weight_Below_Profile(double z) {
  double shown = 0;
  if (!Message_Depth(z, shown)) {
    Raise_Input_Error(15, {}, kUnitWeightNoDepthLine);
    return;
  }
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  Raise_Input_Error(15, {soil::Fixed_Min(shown, 4, Report().Sep()), us ? " ft" : " m ",
                         us ? " feet." : " meters. "});
}

void Cohesion_Below_Profile(double z, double below) {
  Raise_Input_Error(3, {Format_Sci(z, 12, 4, Report().Sep()),
                       Format_Sci(below, 12, 4, Report().Sep())});
}

// First positive unit weight (the last one when none is positive).
double Surface_Unit_Weight() {
  const int m = SoilLayerIndex.i_Number_of_Gamma_Points;
  for (int k = 1; k <= m; ++k) {
    if (SoilProfile.Gamma_Point(k) > 0) return SoilProfile.Gamma_Point(k);
  }
  return SoilProfile.Gamma_Point(m);
}

// Average of v over depth from the ground surface to z (trapezoids).
double Depth_Average(double z, const Array1<double, kMaxLayerPoints>& depth,
                     const Array1<double, kMaxLayerPoints>& v, int m, bool unit_weight) {
  const double G = PileAnalysisState.XGroundSurface;
  const double d = z - G;
  if (z < G) return 0.0;
  const int n = SoilLayerIndex.i_Number_of_Soil_Points;
  if (m < 2 || n < 1) {
    if (unit_weight) {
      Unit_Weight_Below_Profile(z);
    } else {
      Cohesion_Below_Profile(z, z);
    }
    return 0.0;
  }
  if (d < kTol) return unit_weight ? Surface_Unit_Weight() : fn_c(z);
  double sum = 0.0;
  for (int k = 2; k <= m; ++k) {
    if (depth(k) <= z) {
      sum += (v(k - 1) + v(k)) * 0.5 * (depth(k) - depth(k - 1)) / d;
      continue;
    }
    const double seg = depth(k) - depth(k - 1);
    if (seg >= kTol) {
      const double vz = v(k - 1) + (z - depth(k - 1)) * (v(k) - v(k - 1)) / seg;
      sum += (v(k - 1) + vz) * 0.5 * (z - depth(k - 1)) / d;
    }
    return sum;
  }
  const double deepest = SoilProfile.XSoil_Point(n);
  if (z > depth(m) && std::fabs(z - deepest) >= kTol * PileAnalysisState.IncrementLength) {
    if (unit_weight) {
      Unit_Weight_Below_Profile(z);
    } else {
      Cohesion_Below_Profile(z, z - deepest);
    }
  }
  return sum;
}

// Linear value between the two points of layer L at x; a layer of zero
// thickness is refused (Input Data Error 93 naming the layer and depth).
bool Layer_Linear(int L, double x, const Array1<double, kMaxLayerPoints>& v, const char* what,
                  double& result) {
  const double x1 = SoilProfile.XSoil_Point(2 * L - 1), x2 = SoilProfile.XSoil_Point(2 * L);
  if (x2 - x1 <= 0) {
    Input_Error_Bad_Value("SOIL LAYERS",
                          std::string(what) + " of layer " + soil::Int_Min(L) + " at depth " +
                              soil::Fixed_Min(x, 4) + " " + soil::Length_Unit() +
                              ": the layer has no thickness",
                          x2 - x1);
    return false;
  }
  result = v(2 * L - 1) + (x - x1) * (v(2 * L) - v(2 * L - 1)) / (x2 - x1);
  return true;
}

double Modifier(double z, const Array1<double, 80>& v) {
  const int r = SoilLayerIndex.i_Number_of_PYModifiers;
  const auto& D = SoilProfile.PYMod_Depth;
  if (!OptionFlags.b_UsePYModifiers || r < 2 || r > 80 || z < D(1) || z > D(r)) return 1.0;
  int i = r;
  for (int j = 2; j <= r; ++j) {
    if (D(j) >= z) {
      i = j;
      break;
    }
  }
  if (z == D(r)) return v(i);
  if (z == D(i)) return (i < r && D(i + 1) == D(i)) ? v(i + 1) : v(i);
  const double dz = D(i) - D(i - 1);
  return dz > 0 ? v(i - 1) + (z - D(i - 1)) * (v(i) - v(i - 1)) / dz : v(i);
}

}  // namespace

double fn_pMult_at_Depth_X(double z) {
  return Modifier(z, SoilProfile.PYMod_pMult);
}

double fn_yMult_at_Depth_X(double z) {
  return Modifier(z, SoilProfile.PYMod_yMult);
}

double fn_Gavg_to_Depth_X(double z) {
  return Depth_Average(z, SoilProfile.XGamma_Point, SoilProfile.Gamma_Point,
                       SoilLayerIndex.i_Number_of_Gamma_Points, true);
}

double fn_Cavg_to_Depth_X(double z) {
  return Depth_Average(z, SoilProfile.XSoil_Point, SoilProfile.Cu_Point,
                       SoilLayerIndex.i_Number_of_Soil_Points, false);
}

double fn_Gamma_at_Depth_X(double z) {
  const double G = PileAnalysisState.XGroundSurface;
  const int m = SoilLayerIndex.i_Number_of_Gamma_Points;
  const auto& XG = SoilProfile.XGamma_Point;
  const auto& V = SoilProfile.Gamma_Point;
  if (z < G) return 0.0;
  if (m < 2) {
    Unit_Weight_Below_Profile(z);
    return 0.0;
  }
  if (z - G < kTol) return Surface_Unit_Weight();
  for (int k = 2; k <= m; ++k) {
    if (XG(k) > z) {
      const double seg = XG(k) - XG(k - 1);
      if (seg < kTol) return 0.0;
      return V(k - 1) + (z - XG(k - 1)) * (V(k) - V(k - 1)) / seg;
    }
  }
  if (z == XG(m)) return V(m);
  const int n = SoilLayerIndex.i_Number_of_Soil_Points;
  if (n >= 1 &&
      std::fabs(z - SoilProfile.XSoil_Point(n)) < kTol * PileAnalysisState.IncrementLength) {
    return 0.0;
  }
  Unit_Weight_Below_Profile(z);
  return 0.0;
}

double fn_Phi_at_Depth_X(double x) {
  double r = 0;
  if (!Point_Rule(x, SoilProfile.Phi_Point, InterfaceRule::kMissingAware, false, r)) {
    Friction_Angle_Below_Profile(x);
    return 0.0;
  }
  return r;
}

double fn_J_at_Depth_X(double x) {
  double r = 0;
  if (!Point_Rule(x, SoilProfile.J_Point, InterfaceRule::kMissingAware, false, r)) return 0.0;
  return r;
}

double fn_E50_at_Depth_X(double x) {
  double r = 0;
  // Below the deepest point the deepest value stands (callers never ask for one).
  if (!Point_Rule(x, SoilProfile.E50_Point, InterfaceRule::kUpperMissing, true, r)) {
    const int n = SoilLayerIndex.i_Number_of_Soil_Points;
    return n >= 1 ? SoilProfile.E50_Point(n) : 0.0;
  }
  return r;
}

double fn_Loess_qc_at_Depth_X(int L, int /*unused*/, double x) {
  double r = 0;
  if (!Layer_Linear(L, x, SoilProfile.qc_Point, "cone tip resistance", r)) return 0.0;
  return r;
}

double fn_Layer_Table_Value(int L, double x) {
  if (x > SoilProfile.XSoil_Point(2 * L)) {
    Input_Error_Bad_Value("SOIL LAYERS",
                          "intact rock modulus of layer " + soil::Int_Min(L) + ": depth " +
                              soil::Fixed_Min(x, 4) + " " + soil::Length_Unit() +
                              " lies below the bottom of the layer",
                          x);
    return 0.0;
  }
  double r = 0;
  if (!Layer_Linear(L, x, SoilProfile.Ei_Point, "intact rock modulus", r)) return 0.0;
  return r;
}

double fn_WeakRock_Layer_Value(int L, double x) {
  const double top = SoilProfile.XLayerTop(L), bot = SoilProfile.XLayerBottom(L);
  if (top == bot) {
    Raise_Runtime_Error(20);
    return 0.0;
  }
  return SoilProfile.kpy_LayerTop(L) +
         (x - top) * (SoilProfile.kpy_LayerBottom(L) - SoilProfile.kpy_LayerTop(L)) / (bot - top);
}

double fn_krm_at_Depth_X(double x, int L) {
  const int n = SoilLayerIndex.i_Number_of_Soil_Points;
  const auto& XS = SoilProfile.XSoil_Point;
  const auto& K = SoilProfile.krm_Point;
  int k = n;
  for (int j = 2; j <= n; ++j) {
    if (XS(j - 1) < x && x <= XS(j)) {
      k = j;
      break;
    }
  }
  if (n >= 1 && x == XS(n)) return K(n);
  if (k >= 1 && x == XS(k)) {
    if (k < n && x != PileSections.PileLength && XS(k + 1) == XS(k) && K(k + 1) > 0) {
      return K(k + 1);
    }
    return K(k);
  }
  double r = 0;
  if (!Layer_Linear(L, x, K, "k_rm", r)) return 0.0;
  return r;
}

double fn_Coef_vs_XoverB(double x, double b, const double (&values)[10],
                         const double (&ratios)[10]) {
  const double t = x / b;
  if (t > ratios[9]) return values[9];
  int i = 10;
  for (int j = 2; j <= 10; ++j) {
    if (ratios[j - 1] > t) {
      i = j;
      break;
    }
  }
  const double r0 = ratios[i - 2], r1 = ratios[i - 1];
  return values[i - 2] + (t - r0) * (values[i - 1] - values[i - 2]) / (r1 - r0);
}

}  // namespace tavro
