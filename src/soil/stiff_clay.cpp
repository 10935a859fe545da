/*
 * Supplies the coefficients, default moduli, depths and curve points from which the stiff clay
 * springs of a layer are built. Begin_Stiff_Clay_Layer has to run first for a layer: it settles
 * the cycle count and bottom modulus, clears the node-to-node state, then checks the input that
 * the later functions divide by or take logarithms of. A strength class found from c in the run's
 * units selects both the default eps50 and the default k. Layer data, units and loading type are
 * read from shared program state, and the cycle count and bottom modulus are also written there.
 */
#include "soil/stiff_clay.h"

#include <cmath>
#include <string>

#include "control/run_data/errors.h"
#include "soil/soft_clay_curve.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

// The cubic reaches about 0.603 at a = 3.3, so the cap already holds there and the early return
// causes no jump. At a = 1 the result is about 0.459.
double Stiff_Clay_As(double a) {
  if (a > 3.3) return 0.6;
  return std::fmin(0.6, 0.2345 + 0.2958796 * a - 0.0786111 * a * a + 0.0068981 * a * a * a);
}

// Built like Stiff_Clay_As: at a = 1.5 the cubic is just over 0.3, so the cap meets the constant
// branch smoothly. At a = 1 the result is 0.29.
double Stiff_Clay_Ac(double a) {
  if (a > 1.5) return 0.3;
  return std::fmin(0.3, 0.2 + 0.153333 * a - 0.075 * a * a + 0.011667 * a * a * a);
}

namespace soil {

namespace {

constexpr double kFlat = 1e-20;  // slope or direction taken as zero
constexpr double kQuarterPi = 0.7853981633974483;

// Upper bounds of the strength classes 1..3 (class 4 above), lower-inclusive.
struct StrengthClasses {
  double us[3];  // psi: 1000, 2000, 4000 psf
  double si[3];  // kPa
};
constexpr StrengthClasses kClassesFreeWater = {
    {6.944444444444445, 13.88888888888889, 27.77777777777778},
    {47.88025898033334, 95.76051796066668, 191.52103592133335}};
// Also used for kWithK. The kPa bounds differ from the free-water ones by less than 0.00001.
constexpr StrengthClasses kClassesNoFreeWater = {
    {6.944444444444445, 13.88888888888889, 27.77777777777778},
    {47.88025694, 95.76051388, 191.5210278}};

// Default subgrade modulus per class: static and cyclic, pci and kN/m^3.
struct DefaultK {
  // Each row is indexed by Strength_Class, so its four values must stay in order of rising
  // strength.
  double static_us[4], cyclic_us[4], static_si[4], cyclic_si[4];
};
constexpr DefaultK kDefaultKFreeWater = {{250, 500, 1000, 2000},
                                         {100, 200, 400, 800},
                                         {67861.775, 135723.55, 271447.1, 542894.2},
                                         {27144.71, 54289.42, 108578.84, 217157.68}};
constexpr DefaultK kDefaultKWithK = {{250, 500, 1000, 2000},
                                     {100, 200, 400, 800},
                                     {67861.8, 135723.6, 271447.2, 542894.4},
                                     {27144.71, 54289.4, 108578.9, 217157.7}};

constexpr double kDefaultEps50[4] = {0.011, 0.007, 0.005, 0.004};

// Range of c without a warning: 500 to 8000 psf.
constexpr double kWarnLowUS = 3.4722222222222223, kWarnHighUS = 55.55555555555556;
// The integers are warning numbers; Stiff_Clay_Range_Warning passes them on negated.
struct RangeWarnings {
  double low_si, high_si;  // kPa
  int low_us, high_us, low_si_n, high_si_n;
};
constexpr RangeWarnings kWarnFreeWater = {23.940129, 383.04206667, 3051, 3052, 3053, 3054};
constexpr RangeWarnings kWarnNoFreeWater = {23.94, 383.04, 3061, 3062, 3063, 3064};
constexpr RangeWarnings kWarnWithK = {23.94, 383.04, 3261, 3262, 3263, 3264};

bool Default_Units() {
  return RunOptions.IUNITS == i_Units_USCS || RunOptions.IUNITS == i_Units_SI;
}

bool Takes_k(StiffClayKind kind) {
  return kind != StiffClayKind::kNoFreeWater;
}

// Strength class 0..3 of c in the run's units.
int Strength_Class(double c, StiffClayKind kind) {
  const StrengthClasses& t =
      kind == StiffClayKind::kFreeWater ? kClassesFreeWater : kClassesNoFreeWater;
  // Any unit system but US reads the kPa bounds, so c must be in kPa there.
  const double* bound = RunOptions.IUNITS == i_Units_USCS ? t.us : t.si;
  for (int i = 0; i < 3; ++i) {
    // A value on a bound belongs to the higher class. In US units c = 10 psi lies between 6.94 and
    // 13.9, giving class 1 and a default eps50 of 0.007.
    if (c < bound[i]) return i;
  }
  return 3;
}

// True when the criterion replaces the layer's top k by its default table.
bool Uses_Default_k(double k_top, StiffClayKind kind) {
  if (!Default_Units()) return false;
  // With free water a negative top k also selects the default; for kWithK only an exact 0 does,
  // and a negative k is refused by Check_Stiff_Clay_Input.
  return kind == StiffClayKind::kFreeWater ? k_top <= 0 : k_top == 0;
}

void Refuse_Layer(int L, const std::string& what, double value) {
  Input_Error_Bad_Value("SOIL LAYERS", what + " of stiff clay layer " + Int_Min(L), value);
}

// The layer's input that would give a negative or undefined spring.
bool Check_Stiff_Clay_Input(int L, StiffClayKind kind) {
  if (Takes_k(kind)) {
    const double kt = SoilProfile.kpy_LayerTop(L), kb = SoilProfile.kpy_LayerBottom(L);
    if (!Uses_Default_k(kt, kind)) {
      if (kt < 0) {
        Refuse_Layer(L, "subgrade modulus k at the top (a negative k gives a negative spring)", kt);
        return false;
      }
      if (kt == 0 && kb <= 0) {
        Refuse_Layer(L, "subgrade modulus k (no default in these units, k would be 0)", kb);
        return false;
      }
    }
    // Equal values need no thickness, because Stiff_Clay_k returns before its division. The
    // negated comparison also refuses a NaN thickness.
    if (kt != kb && !(SoilProfile.XLayerBottom(L) - SoilProfile.XLayerTop(L) > 0)) {
      Refuse_Layer(L, "thickness (k varies over a layer without thickness)",
                   SoilProfile.XLayerBottom(L) - SoilProfile.XLayerTop(L));
      return false;
    }
  }
  if (!Default_Units()) {
    for (int k : {2 * L - 1, 2 * L}) {
      if (SoilProfile.E50_Point(k) <= 0) {
        Refuse_Layer(L,
                     std::string("Epsilon-50 at the ") + (k == 2 * L ? "bottom" : "top") +
                         " (no default in these units)",
                     SoilProfile.E50_Point(k));
        return false;
      }
    }
  }
  return Check_Clay_Slope(L);
}

}  // namespace

void Stiff_Clay_Persistent_Inputs(int L, StiffClayKind kind) {
  if (kind != StiffClayKind::kFreeWater) {
    double& N = PileAnalysisState.NumberOfCycles;
    // Written this way so that a NaN count also becomes 1. The logarithm in
    // Stiff_Clay_Quarter_Power_Points is then never negative.
    if (!(N >= 1.0)) N = 1.0;
  }
  if (Takes_k(kind) && SoilProfile.kpy_LayerBottom(L) <= 0) {
    SoilProfile.kpy_LayerBottom(L) = SoilProfile.kpy_LayerTop(L);
  }
}

bool Begin_Stiff_Clay_Layer(int L, StiffClayKind kind) {
  // Runs before the check, which must see the bottom k already replaced by the top one; otherwise
  // a bottom k left at 0 would count as varying with depth.
  Stiff_Clay_Persistent_Inputs(L, kind);
  PYCallState = PYCallState_t{};
  return Check_Stiff_Clay_Input(L, kind);
}

double Stiff_Clay_Default_Eps50(double c, StiffClayKind kind) {
  return kDefaultEps50[Strength_Class(c, kind)];
}

double Stiff_Clay_k(int L, double x, double c, StiffClayKind kind) {
  const double kt = SoilProfile.kpy_LayerTop(L), kb = SoilProfile.kpy_LayerBottom(L);
  // The top value alone decides: when it calls for the default, a bottom value that was given is
  // ignored.
  if (Uses_Default_k(kt, kind)) {
    const DefaultK& t = kind == StiffClayKind::kFreeWater ? kDefaultKFreeWater : kDefaultKWithK;
    const bool us = RunOptions.IUNITS == i_Units_USCS;
    const double* row = OptionFlags.b_Loading_Cyclic ? (us ? t.cyclic_us : t.cyclic_si)
                                                     : (us ? t.static_us : t.static_si);
    return row[Strength_Class(c, kind)];
  }
  if (kt == kb) return kt;
  const double top = SoilProfile.XLayerTop(L), bot = SoilProfile.XLayerBottom(L);
  return kt + (kb - kt) * (x - top) / (bot - top);
}

void Stiff_Clay_Range_Warning(double c, bool at_interface, StiffClayKind kind) {
  if (at_interface) return;
  const RangeWarnings& w = kind == StiffClayKind::kFreeWater     ? kWarnFreeWater
                           : kind == StiffClayKind::kNoFreeWater ? kWarnNoFreeWater
                                                                 : kWarnWithK;
  if (RunOptions.IUNITS == i_Units_USCS) {
    if (c < kWarnLowUS) Record_Warning(-w.low_us);
    if (c > kWarnHighUS) Record_Warning(-w.high_us);
  } else if (RunOptions.IUNITS == i_Units_SI) {
    if (c < w.low_si) Record_Warning(-w.low_si_n);
    if (c > w.high_si) Record_Warning(-w.high_si_n);
  }
}

double Stiff_Clay_Resistance_Depth(const PYStation& st) {
  constexpr double kTol = 1.0e-8;
  double z = st.z0;
  if (st.L == 1) return z;
  // Adds the distance into the layer to its equivalent top depth: 30 plus 20 into the layer gives
  // 50. With rock above, st.z0 stands.
  if (PYPassState.i_Rock_Layers_Above == 0) {
    z = Equivalent_Top_Depth(st.L) + (st.z - SoilProfile.XLayerTop(st.L));
  }
  // Comes last because it overrides both results above. Layer 2 can be read since layer 1 has
  // already returned.
  if (SoilProfile.XLayerBottom(1) < -kTol || SoilProfile.XLayerBottom(2) < -kTol) {
    z = st.z - SoilProfile.XLayerTop(1);
  }
  return z;
}

double Stiff_Clay_Slope_Factor(const PYStation& st, double half_sqrt2) {
  const double theta = SoilProfile.SlopeMinusBatter;
  const double at = std::fabs(theta);
  if (at <= kFlat) return 1.0;
  const bool positive = Direction_Value(st) > kFlat;
  // Equal signs of direction and slope angle mean down-slope movement. An angle of 0.1 rad then
  // gives about 0.91.
  const bool down_slope = positive == (theta > 0);
  return down_slope ? 1.0 / (1.0 + std::tan(at))
                    : half_sqrt2 * std::cos(at) / std::cos(kQuarterPi + at);
}

void Stiff_Clay_Quarter_Power_Points(const PYStation& st, double y50, double N, double (&y)[17]) {
  // One cycle gives 16 y50 and ten cycles give 25.6 y50; N must be positive.
  const double span = (16.0 + 9.6 * std::log10(N)) * y50;
  y[0] = 0.0;
  for (int i = 2; i <= 16; ++i) {
    const double t = (i - 1) / 15.0;
    // The fourth power undoes the quarter-power curve, so equal steps of t are equal steps of
    // resistance and the points crowd near zero, where the curve is steepest.
    y[i - 1] = t * t * t * t * span;
  }
  y[16] = 1.25 * span;
  // Taken from the last point before scaling; one common factor keeps the spacing ratios and
  // leaves the first point at 0.
  const double stretch = Stretch_Factor(st, y[16]);
  for (double& v : y) v *= stretch;
}

}  // namespace soil

}  // namespace tavro
