// Hybrid p-y curves of liquefied sand: at every depth the lower of two curves,
//   the residual-strength curve of soft-clay form (J = 0.5),
//     R = 0.5 pu_res (y/y50)^(1/3) up to 8 y50, pu_res beyond,
//     pu_res = min[(3 + g z/Sr + 0.5 z/b) Sr b, 9 Sr b],  y50 = 2.5 eps50 b,
//   and the dilative curve of Rollins et al. (2005),
//     D = Pd A (1000 B y)^C up to its peak Pd min(A (150 B)^C, 15) (kN/m, y in m),
// with the continuous diameter factor Pd. The curve arithmetic is in metres,
// kN and kPa whatever the units of the run. How the two curves cross (not at
// all, once, twice) places the printed points and gives the block's notes.
#include <algorithm>
#include <cmath>
#include <string>

#include "control/run_data/errors.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "soil/py_generator.h"
#include "soil/sand_resistance.h"
#include "soil/sand_station.h"
#include "soil/soft_clay_curve.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace soil {

namespace {

constexpr int kCode = 9;
constexpr int kPoints = 17;
constexpr double kM_per_in = 0.0254;
constexpr double kM_per_ft = 0.3048;
constexpr double kKNm3_per_pci = 271.4471312;
constexpr double kLbin_per_kNm = 5.710146660845636;
constexpr double kPcf_per_kNm3 = 6.36588050287927;
constexpr double kPsf_per_kPa = 20.8854351212083;
constexpr double kJ = 0.5;                  // J of the residual curve
constexpr double kResidualExponent = 1.0 / 3.0;  // R rises as y^(1/3)
constexpr double kPLimit = 15.0;            // kN/m, peak of the dilative curve before Pd
constexpr double kY150 = 0.15;              // m
constexpr double kTenKNm3 = 10.0;           // the stress that normalises the depth, kN/m^3
constexpr double kDeepNormalisedZ = 6.0;    // m, deepest normalised depth of the method
constexpr double kSrAtN16_psi = 5.15614817361111;
constexpr double kSrAtN16_kPa = 35.55038871304321;

// How the residual and the dilative curves cross.
enum HybridCase {
  kNoCase = 0,
  kDilativeOnly = 1,     // the dilative curve lies below the residual curve
  kDilativeThenResidual = 2,
  kDilativeThenPlateau = 3,  // the dilative curve meets the residual plateau
  kTwoCrossings = 4,
  kDilativeOnlyNoNote = 5,
};

struct HybridCurve {
  bool us = true;
  // Soil values at the depth (run units for N; Sr in psi and kPa).
  double N = 0, Sr_psi = 0, Sr_kPa = 0, eps50 = 0;
  bool Sr_computed = false, eps50_given = false;
  double gbar_SI = 0;       // kN/m^3
  double z_m = 0, zg_m = 0, b_m = 0, z_n = 0;
  // Residual curve (m, kN/m).
  double pu_res = 0, y50 = 0, yu_res = 0;
  // Dilative curve.
  RollinsCoefficients r;
  double Pd = 0, pu_dil = 0, yu_dil = 0;
  // Crossing of the rising parts.
  double y_1i = 0, p_1i = 0;

  double Residual(double y) const { return Soft_Clay_Static_p(pu_res, y50, y); }
  double D(double y) const { return Pd * r.A * std::pow(kMillimetresPerMetre * r.B * y, r.C); }
  double Dilative(double y) const { return y <= yu_dil ? D(y) : pu_dil; }
  // p (kN/m) at y (m), before multipliers.
  double p(double y) const { return std::min(Residual(y), Dilative(y)); }
};

// The value of the layer at depth z, linear from its top to its bottom value.
// A layer of no thickness whose two values differ is refused (Input Data Error 93).
bool Layer_Value(const PYStation& st, double top_value, double bottom_value, const char* what,
                 double& v) {
  v = top_value;
  if (bottom_value == top_value) return true;
  const double top = SoilProfile.XLayerTop(st.L), bot = SoilProfile.XLayerBottom(st.L);
  if (!(bot - top != 0)) {
    Input_Error_Bad_Value("SOIL LAYERS",
                          std::string("the thickness of hybrid liquefied sand layer ") +
                              Int_Min(st.L) + " (its " + what + " differs between top and bottom)",
                          bot - top);
    return false;
  }
  v = top_value + (st.z - top) * (bottom_value - top_value) / (bot - top);
  return true;
}

// Residual strength from the blow count (psf): a cubic fit between 5 and 16
// blows, none below 5; above 16 the value at 16 stands.
void Residual_Strength_From_N(HybridCurve& cv) {
  if (cv.N > 16.0) {
    cv.Sr_psi = kSrAtN16_psi;
    cv.Sr_kPa = kSrAtN16_kPa;
    return;
  }
  const double N = cv.N;
  const double psf =
      N < 5.0 ? 0.0 : 0.083467 * N * N * N + 2.000777 * N * N - 12.642774 * N + 90.689977;
  cv.Sr_psi = psf / kSquareInchesPerSquareFoot;
  cv.Sr_kPa = psf / kPsf_per_kPa;
}

// The two curves meet as the criterion assumes (the dilative curve below the
// residual one at small deflections) only while the dilative curve rises
// faster near 0, C > 1/3: C falls with the normalised depth, to 1/3 at
// 186.55 m. A deeper normalised depth, from a very heavy soil above the curve
// (5,000 pcf) or a very deep one, is beyond the method and Input Data Error 93
// naming the layer, the depth, the average unit weight and that depth.
bool Dilative_Exponent_In_Range(const PYStation& st, const HybridCurve& cv) {
  if (cv.r.C > kResidualExponent) return true;
  const std::string gamma = cv.us ? Fixed_Min(kPcf_per_kNm3 * cv.gbar_SI, 3) + " pcf"
                                  : Fixed_Min(cv.gbar_SI, 3) + " kN/m3";
  Input_Error_Bad_Value(
      "SOIL LAYERS",
      "the normalized depth in meters of the p-y curve of hybrid liquefied sand layer " +
          Int_Min(st.L) + " at depth " + Fixed_Min(st.z, 3) + " " + Length_Unit() +
          " (average effective unit weight " + gamma + "): there the exponent C of the " +
          "dilative curve, " + Fixed_Min(cv.r.C, 4) +
          ", is not above the 1/3 of the residual curve, so the two curves cannot be combined",
      Fixed_Min(cv.z_n, 3));
  return false;
}

bool Build_Hybrid_Curve(PYStation& st, HybridCurve& cv) {
  if (!Read_Multipliers(st)) return false;
  const double gbar = fn_Gavg_to_Depth_X(st.z);
  if (Failed()) return false;
  const double e50 = fn_E50_at_Depth_X(st.z);
  if (Failed()) return false;
  const int units = RunOptions.IUNITS;
  if (units != i_Units_USCS && units != i_Units_SI) {
    Input_Error_Bad_Value("SOIL LAYERS",
                          "the unit system of hybrid liquefied sand layer " + Int_Min(st.L) +
                              " (HyLiqSnd needs US customary or SI units)",
                          static_cast<double>(units));
    return false;
  }
  cv.us = units == i_Units_USCS;
  const int L = st.L;
  cv.b_m = cv.us ? kM_per_in * st.b : st.b;
  cv.Pd = Liquefied_Diameter_Factor_Continuous(cv.b_m);

  if (!Layer_Value(st, SoilProfile.SPT_Point(2 * L - 1), SoilProfile.SPT_Point(2 * L),
                   "blow count", cv.N)) {
    return false;
  }
  const double sr_top = SoilProfile.ResidualStrength_Point(2 * L - 1);
  const double sr_bot = SoilProfile.ResidualStrength_Point(2 * L);
  cv.Sr_computed = sr_top <= 0 && sr_bot <= 0;
  if (cv.Sr_computed) {
    Residual_Strength_From_N(cv);
  } else {
    double sr = 0;
    if (!Layer_Value(st, sr_top, sr_bot, "residual strength", sr)) return false;
    cv.Sr_psi = cv.us ? sr : sr * kPsf_per_kPa / kSquareInchesPerSquareFoot;
    cv.Sr_kPa = cv.us ? sr * kSquareInchesPerSquareFoot / kPsf_per_kPa : sr;
  }

  // eps50 as given at this node, else from the blow count.
  cv.eps50_given = e50 > 0;
  cv.eps50 = cv.eps50_given ? e50 : std::clamp(0.1537 * std::exp(-0.229 * cv.N), 0.0005, 0.05);

  // Residual curve, its ultimate resistance in the run's units (z below the pile head).
  const double Sr = cv.us ? cv.Sr_psi : cv.Sr_kPa;
  if (Sr > 0) {
    const double pu = Soft_Clay_Ultimate(Soft_Clay_Np(Sr, gbar, st.z, st.b, kJ), Sr, st.b);
    cv.pu_res = cv.us ? pu / kLbin_per_kNm : pu;
  }
  cv.y50 = 2.5 * cv.b_m * cv.eps50;
  cv.yu_res = 8.0 * cv.y50;

  // From here on metres and kN.
  cv.z_m = cv.us ? kM_per_in * st.z : st.z;
  cv.zg_m = cv.us ? kM_per_in * st.z0 : st.z0;
  cv.gbar_SI = cv.us ? kKNm3_per_pci * gbar : gbar;
  cv.z_n = L == 1 ? cv.zg_m : cv.gbar_SI * cv.zg_m / kTenKNm3;

  cv.r = Rollins_Coefficients(cv.z_n);
  if (!Dilative_Exponent_In_Range(st, cv)) return false;
  const double P150 = Rollins_P150(cv.r);
  cv.pu_dil = cv.Pd * std::min(P150, kPLimit);
  cv.yu_dil = P150 < kPLimit
                  ? kY150
                  : std::exp(std::log(cv.pu_dil / (cv.Pd * cv.r.A)) / cv.r.C - std::log(cv.r.B)) /
                        kMillimetresPerMetre;

  // Where D meets the rising residual curve.
  const double base =
      std::pow(cv.y50, -1.0 / 3.0) * cv.pu_res /
      (2.0 * std::pow(kMillimetresPerMetre, cv.r.C) * cv.Pd * cv.r.A * std::pow(cv.r.B, cv.r.C));
  cv.y_1i = std::pow(base, 1.0 / (cv.r.C - 1.0 / 3.0));
  cv.p_1i = cv.D(cv.y_1i);
  return true;
}

// The crossing case from the peaks of the two curves and the first crossing;
// kNoCase for the two combinations that the geometry of the curves excludes.
HybridCase Classify(const HybridCurve& cv) {
  const bool F = cv.yu_res > cv.yu_dil;
  const bool G = cv.pu_dil > cv.pu_res;
  const bool H = cv.y_1i > cv.yu_dil;
  if (F && !G && H) return kDilativeOnly;
  if (F && G && !H) return kDilativeThenResidual;
  if (!F && G && H) return kDilativeThenPlateau;
  if (F && !G && !H) return kTwoCrossings;
  if (!F && !G && H) return kDilativeOnlyNoNote;
  // The residual curve peaks first and the rising parts cross before the
  // dilative peak: on the residual curve's rising part, or beyond it, where
  // the dilative curve meets the plateau.
  if (!F && G && !H) return cv.y_1i <= cv.yu_res ? kDilativeThenResidual : kDilativeThenPlateau;
  return kNoCase;
}

// Where the dilative curve reaches the residual plateau (case 3), m.
double Plateau_Crossing(const HybridCurve& cv) {
  return std::pow(cv.pu_res / (cv.Pd * cv.r.A), 1.0 / cv.r.C) / (kMillimetresPerMetre * cv.r.B);
}

// Where the rising residual curve reaches the dilative peak (case 4), m.
double Second_Crossing(const HybridCurve& cv) {
  const double t = 2.0 * cv.pu_dil / cv.pu_res;
  return cv.y50 * t * t * t;
}

// The 17 printed deflections (m), from 0 and never decreasing.
void Grid(const HybridCurve& cv, HybridCase c, double (&y)[kPoints]) {
  auto even_to = [&y](double y_end) {
    for (int j = 1; j <= 16; ++j) y[j - 1] = (j - 1) * y_end / 15.0;
    y[16] = 1.5 * y_end;
  };
  switch (c) {
    case kDilativeOnly:
    case kDilativeOnlyNoNote:
      even_to(cv.yu_dil);
      return;
    case kDilativeThenPlateau:
      even_to(Plateau_Crossing(cv));
      return;
    case kTwoCrossings: {
      const double y2 = Second_Crossing(cv);
      for (int j = 1; j <= 8; ++j) y[j - 1] = (j - 1) * cv.y_1i / 8.0;
      y[8] = cv.y_1i;
      for (int k = 1; k <= 6; ++k) y[8 + k] = cv.y_1i + k * (y2 - cv.y_1i) / 7.0;
      y[15] = y2;
      y[16] = 1.5 * y2;
      return;
    }
    case kDilativeThenResidual: {
      // v points up to the crossing (point v at y_1i), then even steps to yu_res.
      int v = 7;
      if (cv.pu_res > 0) v = static_cast<int>(std::trunc(17.0 * cv.p_1i / cv.pu_res)) - 1;
      v = std::clamp(v, 2, 15);
      y[0] = 0.0;
      for (int j = 2; j <= v; ++j) y[j - 1] = (j - 1) * cv.y_1i / (v - 1);
      for (int j = v + 1; j <= 16; ++j) {
        y[j - 1] = cv.y_1i + (j - v) * (cv.yu_res - cv.y_1i) / (16 - v);
      }
      const double y_end = std::max(cv.yu_dil, cv.yu_res);
      y[15] = y_end;
      y[16] = 1.5 * y_end;
      return;
    }
    case kNoCase:
      break;
  }
}

void Print_Hybrid(const PYStation& st, const HybridCurve& cv, HybridCase c) {
  const bool us = cv.us;
  const char* len = us ? "in" : "m";
  const char* fpl = us ? "lb/in" : "kN/m";
  auto Y = [us](double y_m) { return us ? y_m / kM_per_in : y_m; };
  auto P = [us](double p_kNm) { return us ? p_kNm * kLbin_per_kNm : p_kNm; };

  Report().Empty(2);
  Report().Line("p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
  Report().Line(std::string(60, '-'));
  Report().Empty();
  if (us) {
    Value_Fixed("Depth of top of Layer " + Int_Min(st.L) + " below pile head",
                SoilProfile.XLayerTop(st.L) / kInchesPerFoot, 3, "ft");
    Value_Fixed("Depth of p-y curve below pile head", cv.z_m / kM_per_ft, 3, "ft");
    Value_Fixed("Depth of p-y curve below ground surface", cv.zg_m / kM_per_ft, 3, "ft");
  } else {
    Value_Fixed("Depth of top of Layer " + Int_Min(st.L) + " below pile head",
                SoilProfile.XLayerTop(st.L), 3, "m");
    Value_Fixed("Depth of p-y curve below pile head", PileAnalysisState.XGroundSurface + st.z0,
                3, "m");
    Value_Fixed("Depth of p-y curve below ground surface", st.z0, 3, "m");
  }
  if (st.L > 1) Value_Fixed("Normalized depth below ground surface in meters", cv.z_n, 3, "m");
  Write_Pile_Diameter_Line("Pile Diameter", st.b);
  Value_Fixed("Pile Diameter in meters ", cv.b_m, 3, "m");
  if (us) {
    Value_Fixed("Average Effective Unit Weight",
                kPcf_per_kNm3 * cv.gbar_SI / kCubicInchesPerCubicFoot, 5, "pci");
    Value_Fixed("Average Effective Unit Weight", kPcf_per_kNm3 * cv.gbar_SI, 3, "pcf");
  } else {
    Value_Fixed("Average Effective Unit Weight", cv.gbar_SI, 5, "kN/m3");
  }
  if (cv.Sr_computed) {
    Value_Fixed("Input value for SPT blowcount (N1)60-cs", cv.N, 1, us ? "bl/ft" : "bl/0.3 m");
    Value_Fixed("Computed value for residual shear strength",
                us ? cv.Sr_psi * kSquareInchesPerSquareFoot : cv.Sr_kPa, 4, us ? "psf" : "kPa");
  }
  Value_Fixed(cv.eps50_given ? "Input value for Epsilon_50"
                             : "Value of Epsilon_50 computed from STP blowcount",
              cv.eps50, 4);
  const char sep = Report().Sep();
  Value_Line("A Coefficient ", cv.r.A > 0.0001 ? Format_Fixed(cv.r.A, 12, 6, sep)
                                               : Format_Sci(cv.r.A, 12, 5, sep));
  Value_Fixed("B Coefficient ", cv.r.B, 6);
  Value_Fixed("C Coefficient ", cv.r.C, 6);
  Value_Fixed("Diameter Factor Pd", cv.Pd, 6);
  Value_Fixed("Y50 on Residual Curve", Y(cv.y50), 5, len);
  Value_Fixed("Yu on Residual Curve", Y(cv.yu_res), 5, len);
  Value_Fixed("Pu on Residual Curve", P(cv.pu_res), 3, fpl);
  Value_Fixed("Yu on Dilative Curve ", Y(cv.yu_dil), 5, len);
  Value_Fixed("Pu on Dilative Curve", P(cv.pu_dil), 3, fpl);
  constexpr const char* kCount = "Number of intersection points between curves";
  switch (c) {
    case kDilativeOnly:
    case kDilativeOnlyNoNote:
      Value_Int(kCount, 0);
      break;
    case kDilativeThenResidual:
    case kDilativeThenPlateau: {
      const bool plateau = c == kDilativeThenPlateau;
      Value_Int(kCount, 1);
      Value_Fixed("Intersection point y_i ", Y(plateau ? Plateau_Crossing(cv) : cv.y_1i), 5, len);
      Value_Fixed("Intersection point p_i ", P(plateau ? cv.pu_res : cv.p_1i), 3, fpl);
      break;
    }
    case kTwoCrossings:
      Value_Int(kCount, 2);
      Value_Fixed("First intersection point y_1i ", Y(cv.y_1i), 5, len);
      Value_Fixed("First intersection point p_1i ", P(cv.p_1i), 3, fpl);
      Value_Fixed("Second intersection point y_2i ", Y(Second_Crossing(cv)), 5, len);
      Value_Fixed("Second intersection point p_2i ", P(cv.pu_dil), 3, fpl);
      break;
    case kNoCase:
      break;
  }
  Value_Fixed("Upper limit for Pu", P(cv.pu_dil), 3, fpl);
  Value_Fixed("p-multiplier", st.pm, 5);
  Value_Fixed("y-multiplier", st.ym, 5);
  Report().Empty();
  if (st.L > 1) {
    Report().Line(
        "The depth of the p-y curve was normalized to the initial vertical stress divided ");
    Report().Line(us ? "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)"
                     : "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
    Report().Empty();
  }
  if (cv.z_n > kDeepNormalisedZ) {
    Report().Line(
        "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
    Report().Line(us ? "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)"
                     : "of 6.0 meters recommended by Rollins, et al. (2005)");
    Report().Empty();
  }

  double y[kPoints] = {}, p[kPoints];
  Grid(cv, c, y);
  const double stretch = Stretch_Factor(st, Y(y[kPoints - 1]));
  for (int j = 0; j < kPoints; ++j) {
    const double y_m = y[j] * stretch;
    p[j] = P(cv.p(y_m));
    y[j] = Y(y_m);
  }
  Write_PY_Curve(st, PY_Criterion(kCode), kPoints, y, p);
  Report().Empty();
}

// The closing note of the layer's block, by the case of its last curve.
void Write_Hybrid_Note(int c) {
  switch (c) {
    case kDilativeOnly:
      Write_Lines(Report(),
                  {"NOTE: The dilative curve defines the whole p-y curve for liquefied sand ",
                   "because it underlies the residual stress curve."});
      break;
    case kDilativeThenResidual:
      Write_Lines(
          Report(),
          {"NOTE: The lower section of the p-y curve is defined by dilative curve for ",
           "liquefied sand and the upper section is defined by residual stress curve.",
           "The intersection point of the two curves is detailed above."});
      break;
    case kDilativeThenPlateau:
      Write_Lines(Report(),
                  {"NOTE: The dilative curve for liquefied sand intercepts the residual stress ",
                   RunOptions.IUNITS == i_Units_USCS
                       ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                       : "curve at a pile displacement less than 0.150 meters (150 mm).",
                   "The intersection point of the two curves is detailed above."});
      break;
    case kTwoCrossings:
      Write_Lines(
          Report(),
          {"NOTE: The dilative and residual stress curves used to compute this p-y curve ",
           "cross twice and the hybrid p-y curve is defined by the lower portions of the ",
           "two curves. The first section of the p-y curve is defined by the dilative ",
           "curve for liquefied sand, the middle section of the p-y curve is defined by ",
           "the parabolic section of the residual strength curve, and the upper section ",
           "of the p-y curve is defined by the peak strength of the dilative curve for ",
           "liquefied sand. The intersection points of the two curves are detailed above."});
      break;
    default:
      break;
  }
}

bool Print_Curve(const PYStation& st, const HybridCurve& cv) {
  const HybridCase c = Classify(cv);
  if (c == kNoCase) {
    Internal_Error("the residual and dilative curves of hybrid liquefied sand layer " +
                   Int_Min(st.L) + " at depth " + Fixed_Min(st.z, 3) + " " + Length_Unit() +
                   " cross in a way their shapes exclude");
    return false;
  }
  PYCallState.i_HybridCurveCase = c;
  Print_Hybrid(st, cv, c);
  return true;
}

bool Modulus(const PYStation& st, const HybridCurve& cv) {
  const double y = Deflection_Entering(st);
  double Es = 0.0;
  if (y != 0) {
    const double y_m = cv.us ? kM_per_in * y : y;
    const double p_kNm = cv.p(y_m);
    Es = st.pm / st.ym * (cv.us ? p_kNm * kLbin_per_kNm : p_kNm) / y;
  }
  Store_Modulus(st, PY_Criterion(kCode), Es);
  return true;
}

constexpr PYStationFn Hybrid_Liquefied_Sand_Station =
    Curve_Station<HybridCurve, Build_Hybrid_Curve, Print_Curve, Modulus>;

}  // namespace

}  // namespace soil

void Compute_PY_Hybrid_Liquefied_Sand(int& L, PYPassMode mode) {
  PYCallState = PYCallState_t{};
  soil::Run_PY_Generator(L, soil::PY_Criterion(9), soil::Hybrid_Liquefied_Sand_Station, mode);
  if (Failed() || mode != PYPassMode::kPrint) return;
  soil::Write_Hybrid_Note(PYCallState.i_HybridCurveCase);
}

}  // namespace tavro
