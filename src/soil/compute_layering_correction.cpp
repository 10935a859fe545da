// Layering correction by the equivalent-depth method of Georgiadis (1983): the
// top of every soil layer below the first gets the depth at which the layer's
// own soil, reaching up to the ground surface, would build up the same
// integrated ultimate resistance F0 as the layers that lie above it. F1, the
// resistance of a layer over its own thickness, is integrated by Simpson's
// rule (100 panels); the search walks down in steps of one centimetre and
// integrates by trapezoids until the running integral reaches F0.
#include <cmath>
#include <numbers>
#include <string>

#include "control/pile/pile.h"
#include "control/run_data/errors.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "soil/sand_resistance.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"
#include "soil/stiff_clay.h"

namespace tavro {

namespace soil {

namespace {

constexpr double kStepUS = 0.39370078740157477;      // one centimetre in inches
constexpr double kStepSI = 0.01;                     // one centimetre in metres
constexpr double kZeroF0 = 1e-14;                    // F0 at or below: nothing to match
constexpr double kSearchDepthLimit = 100.0;          // times PileLength: give up the search
constexpr double kCyclicP3 = 0.7211247851537042;     // 0.5 3^(1/3): cyclic soft clay plateau
constexpr double kMinPhi = 1e-10;                    // friction angle taken as missing, degrees
constexpr int kPanels = 100;                         // Simpson panels of F1
constexpr double kLbin_per_kNm = 5.710146660845636;  // lb/in per kN/m
constexpr double kKNm3_per_pci = 271.4471312;
constexpr double kPsfPerKPa = 20.8854351212083;

// Cemented c-phi soil: the factor A against z/b.
constexpr double kCemRatios[10] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
constexpr double kCemAStatic[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88};
constexpr double kCemACyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88};

// The criteria the correction tells apart.
enum class Kind {
  kSoftClay,
  kSoftClayJ,
  kStiffFreeWater,
  kStiffNoWater,
  kStiffWithK,
  kSand,
  kApiSand,
  kLiqSand,
  kHybridLiqSand,
  kCemSilt,
  kUser,
  kLoess,
  kRock,
  kOther
};
struct KindOfCode {
  int code;
  Kind kind;
};
// Every criterion code and its kind; rock for the correction: it and every
// layer below keep their true depths.
constexpr KindOfCode kKinds[] = {
    {SoilCriterion::kSoftClay, Kind::kSoftClay},
    {SoilCriterion::kSoftClayWithJ, Kind::kSoftClayJ},
    {SoilCriterion::kStiffClayFreeWater, Kind::kStiffFreeWater},
    {SoilCriterion::kStiffClayNoFreeWater, Kind::kStiffNoWater},
    {SoilCriterion::kStiffClayWithK, Kind::kStiffWithK},
    {SoilCriterion::kSand, Kind::kSand},
    {SoilCriterion::kApiSand, Kind::kApiSand},
    {SoilCriterion::kLiquefiedSand, Kind::kLiqSand},
    {SoilCriterion::kHybridLiquefiedSand, Kind::kHybridLiqSand},
    {SoilCriterion::kWeakRock, Kind::kRock},
    {SoilCriterion::kVuggyLimestone, Kind::kRock},
    {SoilCriterion::kPiedmont, Kind::kRock},
    {SoilCriterion::kMassiveRock, Kind::kRock},
    {SoilCriterion::kLoess, Kind::kLoess},
    {SoilCriterion::kCementedSilt, Kind::kCemSilt},
    {SoilCriterion::kElasticSubgrade, Kind::kOther},
    {SoilCriterion::kUserPY, Kind::kUser},
    {SoilCriterion::kFrozenSoil, Kind::kRock},
    {19, Kind::kOther},  // "Undefined"
    {20, Kind::kOther},  // "Undefined"
};
static_assert(Holds_Criterion_Codes(kKinds, 1, kMaxSoilCriterionCodes));

Kind Layer_Kind(int L) {
  const int code = Layer_Criterion_Code(L);
  return code == 0 ? Kind::kOther : kKinds[code - 1].kind;
}

double Ground() {
  return PileAnalysisState.XGroundSurface;
}

// Pile width at a depth below the pile head (the head's width above it).
double Width_At(double z) {
  Pile_Properties_at_Depth_X(std::fmax(z, 0.0));
  return PileAnalysisState.PileWidth_at_X;
}

bool US() {
  return RunOptions.IUNITS == i_Units_USCS;
}

// ---- Resistances ------------------------------------------------------------

// Soft clay: pu = min(c b (3 + g z/c + J z/b), 9 c b).
double Soft_Clay_pu(double c, double b, double g, double J, double z) {
  return std::fmin(c * b * (3.0 + g * z / c + J * z / b), 9.0 * c * b);
}

// Stiff clay below free water: the residual resistance of the curve.
double Free_Water_pr(double pc, double z, double b, bool cyclic) {
  const double As = Stiff_Clay_As(z / b);
  if (!cyclic) return pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
  return pc * (0.936 * Stiff_Clay_Ac(z / b) - 0.102 * 4.1 * As);
}

// The frictional resistances at a friction angle (degrees).
struct Frictional {
  SandAngles a;
  ApiSandCoefficients C;
  explicit Frictional(double phi_deg) {
    a = Sand_Angles(phi_deg * std::numbers::pi / 180.0);
    C = Api_Sand_Coefficients(a, a.Ka);
  }
  // Reese sand: A min(wedge at z, flow at z_d).
  double Sand(double g, double z, double zd, double b, bool cyclic) const {
    double A = 0, B = 0;
    Sand_AB_Coefficients(z, b, cyclic, A, B);
    return A *
           std::fmin(Sand_Wedge_Resistance(a, g, z, b, a.Ka), Sand_Flow_Resistance(a, g, zd, b));
  }
  // API form: A min((C1 z + C2 b) g z, C3 b g z_d).
  double Api(double g, double z, double zd, double b, double A) const {
    return A * std::fmin(Api_Sand_Shallow(C, g, z, b), Api_Sand_Deep(C, g, zd, b));
  }
};

double Api_Sand_A(double z, double b, bool cyclic) {
  return cyclic ? 0.9 : std::fmax(0.9, 3.0 - 0.8 * z / b);
}

double Cem_Silt_A(double z, double b, bool cyclic) {
  return fn_Coef_vs_XoverB(z, b, cyclic ? kCemACyclic : kCemAStatic, kCemRatios);
}

// Liquefied sand: the resistance at 150 mm, kN/m (zg below the ground, run units).
double Liquefied_P(int a, double b, double zg, double g) {
  const double b_m = US() ? 0.0254 * b : b;
  const double z_m = US() ? 0.0254 * zg : zg;
  const double g_kN = US() ? kKNm3_per_pci * g : g;
  const double z_n = a > 1 ? z_m * g_kN / 10.0 : z_m;
  const double P150 = Rollins_P150(Rollins_Coefficients(z_n));
  return Liquefied_Diameter_Factor_Continuous(b_m) * std::fmin(P150, 15.0);
}

// Residual strength of a hybrid liquefied sand layer at z (psi or kPa).
double Residual_Strength(int a, double z) {
  const double top = SoilProfile.XLayerTop(a), bot = SoilProfile.XLayerBottom(a);
  const double t = bot - top > 0 ? (z - top) / (bot - top) : 0.0;
  const double r1 = SoilProfile.ResidualStrength_Point(2 * a - 1);
  const double r2 = SoilProfile.ResidualStrength_Point(2 * a);
  if (r1 > 0 || r2 > 0) return r1 + t * (r2 - r1);
  const double N = SoilProfile.SPT_Point(2 * a - 1) +
                   t * (SoilProfile.SPT_Point(2 * a) - SoilProfile.SPT_Point(2 * a - 1));
  double psf;
  if (N > 16) {
    return US() ? 5.15614817361111 : 35.55038871304321;
  } else if (N >= 5) {
    psf = ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
  } else {
    psf = N / 5.0 * 87.928907;
  }
  return US() ? psf / kSquareInchesPerSquareFoot : psf / kPsfPerKPa;
}

// ---- The friction angle of a frictional layer ---------------------------------

// The friction-angle error of a criterion, in its layering-correction wording.
struct FrictionError {
  int number;
  int variant;
};
constexpr int kLayeringWording = 1;
constexpr FrictionError kSandPhiError = {8, kLayeringWording};
constexpr FrictionError kApiPhiError = {1, kLayeringWording};
constexpr FrictionError kSiltPhiError = {10, kLayeringWording};

// phi of the layer's top point, else of its bottom point; false after the error.
bool Layer_Phi(int a, const FrictionError& e, double& phi) {
  phi = SoilProfile.Phi_Point(2 * a - 1);
  if (phi < kMinPhi) phi = SoilProfile.Phi_Point(2 * a);
  if (phi >= kMinPhi) return true;
  Raise_Input_Error(e.number, {Format_Int(a, 10)}, e.variant);
  return false;
}

// ---- The search ---------------------------------------------------------------

// Walks z_k = k D down from the ground surface in layer a's own soil, H_k the
// running trapezoid integral of p minus F0(a), to the first H_k >= 0, and sets
// the equivalent depth where the integral equals F0(a). p(z, z_d) gives the
// resistance at z, the deep term evaluated at z_d. The layer keeps its true
// depth where no step is defined (generic units), where F0 or a resistance is
// not finite, or where the search passes 100 pile lengths unmatched.
template <class Resistance>
void Equivalent_Depth_Search(int a, Resistance&& p) {
  SoilProfile.XLayerTop_Eq(a) = SoilProfile.XLayerTop(a) - Ground();
  const double F0 = LayeringIntegrals.F0(a);
  if (std::fabs(F0) <= kZeroF0 || !std::isfinite(F0)) return;
  double step;
  if (RunOptions.IUNITS == i_Units_USCS) {
    step = kStepUS;
  } else if (RunOptions.IUNITS == i_Units_SI) {
    step = kStepSI;
  } else {
    return;
  }
  const double true_top = SoilProfile.XLayerTop(a) - Ground();
  const double limit = kSearchDepthLimit * PileSections.PileLength;
  double H_prev = -F0;
  double p_prev = p(0.0, step);
  if (!std::isfinite(p_prev)) return;
  for (long k = 1;; ++k) {
    const double z = k * step;
    if (z > limit) return;
    const double zd =
        k == 1 ? step : std::fmax(z, std::fmax(0.0, (1.0 - std::fabs(H_prev / F0)) * true_top));
    const double pk = p(z, zd);
    if (!std::isfinite(pk)) return;
    const double H = H_prev + (p_prev + pk) * step / 2.0;
    if (H >= 0) {
      SoilProfile.XLayerTop_Eq(a) = (z - step) - step * H_prev / (H - H_prev);
      return;
    }
    H_prev = H;
    p_prev = pk;
  }
}

// The soil of a search, taken once at the top of the layer.
struct TopSoil {
  double g = 0;  // average effective unit weight from the ground surface
  double b = 0;  // pile width
  bool cyclic = false;
};
TopSoil Top_Soil(int a) {
  TopSoil t;
  t.g = fn_Gavg_to_Depth_X(SoilProfile.XLayerTop(a));
  t.b = Width_At(SoilProfile.XLayerTop(a));
  t.cyclic = OptionFlags.b_Loading_Cyclic;
  return t;
}

void Search_Clay(int a, Kind kind) {
  const TopSoil t = Top_Soil(a);
  const double G = Ground();
  const double c = SoilProfile.Cu_Point(2 * a - 1);
  switch (kind) {
    case Kind::kSoftClay:
    case Kind::kSoftClayJ: {
      double J = kind == Kind::kSoftClay ? SoilProfile.J_SoftClay
                                         : fn_J_at_Depth_X(SoilProfile.XLayerTop(a));
      if (J <= 0) J = 0.5;
      const double xr = 6.0 * c * t.b / (t.g * t.b + c * J);
      Equivalent_Depth_Search(a, [&](double z, double) {
        const double pl = Soft_Clay_pu(c, t.b, t.g, J, z);
        if (!t.cyclic) return pl;
        return xr > G + z ? kCyclicP3 * pl * z / xr : kCyclicP3 * pl;
      });
      break;
    }
    case Kind::kStiffFreeWater: {
      const double c_a = fn_Cavg_to_Depth_X(SoilProfile.XLayerTop(a));
      Equivalent_Depth_Search(a, [&](double z, double) {
        const double pc = std::fmin((2.0 * c_a + t.g * z) * t.b + 2.83 * c_a * z, 11.0 * c * t.b);
        const double As = Stiff_Clay_As(z / t.b);
        if (!t.cyclic) return pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
        return pc * (0.936 * Stiff_Clay_Ac(z / t.b) - 0.41819999999999996 * As);
      });
      break;
    }
    default:  // the two stiff clays above free water
      Equivalent_Depth_Search(a, [&](double z, double) {
        return std::fmin(c * t.b * (3.0 + t.g * z / c + 0.5 * z / t.b), 9.0 * c * t.b);
      });
      break;
  }
}

}  // namespace

void Equiv_Depth_Sand(int a) {
  SoilProfile.XLayerTop_Eq(a) = SoilProfile.XLayerTop(a) - Ground();
  double phi = 0;
  if (!Layer_Phi(a, kSandPhiError, phi)) return;
  const TopSoil t = Top_Soil(a);
  const Frictional fr(phi);
  Equivalent_Depth_Search(
      a, [&](double z, double zd) { return z == 0 ? 0.0 : fr.Sand(t.g, z, zd, t.b, t.cyclic); });
}

void Equiv_Depth_API_Sand(int a) {
  SoilProfile.XLayerTop_Eq(a) = SoilProfile.XLayerTop(a) - Ground();
  double phi = 0;
  if (!Layer_Phi(a, kApiPhiError, phi)) return;
  const TopSoil t = Top_Soil(a);
  const Frictional fr(phi);
  Equivalent_Depth_Search(a, [&](double z, double zd) {
    return z == 0 ? 0.0 : fr.Api(t.g, z, zd, t.b, Api_Sand_A(z, t.b, t.cyclic));
  });
}

void Equiv_Depth_Cem_Silt(int a) {
  SoilProfile.XLayerTop_Eq(a) = SoilProfile.XLayerTop(a) - Ground();
  double phi = 0;
  if (!Layer_Phi(a, kSiltPhiError, phi)) return;
  const TopSoil t = Top_Soil(a);
  const Frictional fr(phi);
  Equivalent_Depth_Search(a, [&](double z, double zd) {
    return z == 0 ? 0.0 : fr.Api(t.g, z, zd, t.b, Cem_Silt_A(z, t.b, t.cyclic));
  });
}

namespace {

// The ultimate resistance of layer a at sample i of F1: z below the pile head,
// zg below the ground, za the equivalent depth below the ground, zd = G + za.
double F1_Integrand(int a, Kind kind, int i, double z, double zg, double za) {
  const double b = Width_At(z);
  const double g = fn_Gavg_to_Depth_X(z);
  const double zd = Ground() + za;
  const bool cyclic = OptionFlags.b_Loading_Cyclic;
  switch (kind) {
    case Kind::kSoftClay:
    case Kind::kSoftClayJ: {
      const double c = fn_c(z);
      if (RunState.ErrorStatus != 0) {
        RunMsg().Line(
            "An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
      }
      const double J = kind == Kind::kSoftClay ? 0.5 : fn_J_at_Depth_X(z);
      const double pl = Soft_Clay_pu(c, b, g, J, za);
      if (!cyclic) return pl;
      const double xr = 6.0 * c * b / (g * b + c * J);
      return xr > zd ? kCyclicP3 * pl * za / xr : kCyclicP3 * pl;
    }
    case Kind::kStiffFreeWater: {
      const double c = fn_c(z);
      const double pc = std::fmin((2.0 * b + 2.83 * za) * c + g * b * za, 11.0 * c * b);
      return Free_Water_pr(pc, za, b, cyclic);
    }
    case Kind::kStiffNoWater:
    case Kind::kStiffWithK: {
      const double c = fn_c(z);
      return std::fmin(c * b * (3.0 + g * za / c + 0.5 * za / b), 9.0 * c * b);
    }
    case Kind::kSand: {
      const Frictional fr(fn_Phi_at_Depth_X(z));
      if (z > PileSections.PileLength) {
        RunMsg().Line("Xpnt falls below the pile tip for point " + Int_Min(i) + " at " +
                      Fixed_Min(z, 4, RunMsg().Sep()) + Unit(UnitLabels.c_Unit_Length));
      }
      return fr.Sand(g, za, zg, b, cyclic);
    }
    case Kind::kApiSand: {
      const Frictional fr(fn_Phi_at_Depth_X(z));
      return fr.Api(g, za, zg, b, Api_Sand_A(zg, b, cyclic));
    }
    case Kind::kCemSilt: {
      const Frictional fr(fn_Phi_at_Depth_X(z));
      return fr.Api(g, za, zg, b, Cem_Silt_A(za, b, cyclic));
    }
    case Kind::kLiqSand: {
      const double p = Liquefied_P(a, b, zg, g);
      return US() ? p * kLbin_per_kNm : p;
    }
    case Kind::kHybridLiqSand: {
      const double Sr = Residual_Strength(a, z);
      double pr = std::fmin(b * Sr * (3.0 + g * zg / Sr + 0.5 * zg / b), 9.0 * b * Sr);
      if (US()) pr /= kLbin_per_kNm;
      const double p = std::fmin(pr, Liquefied_P(a, b, zg, g));
      return US() ? p * kLbin_per_kNm : p;
    }
    case Kind::kUser: {
      const int t = 2 * a - 1, bt = 2 * a;
      const double Pt = UserPYCurves.UserPY_P(t, UserPYCurves.i_UserPY_Num_Points(t));
      const double Pb = UserPYCurves.UserPY_P(bt, UserPYCurves.i_UserPY_Num_Points(bt));
      const double dt = UserPYCurves.UserPY_P(t, 0), db = UserPYCurves.UserPY_P(bt, 0);
      return Pt + (z - dt) * (Pb - Pt) / (db - dt);
    }
    case Kind::kLoess: {
      int layer = a;
      double qc = fn_Loess_qc_at_Depth_X(layer, RunOptions.IUNITS, z);
      if (z < 2.0 * b) qc *= z / (2.0 * b) + 0.5;
      // Fewer than one cycle counts as one here (ln 0 would be minus infinity).
      double N = std::fabs(PileAnalysisState.NumberOfCycles);
      if (N < 1.0) N = 1.0;
      return 0.409 * b * qc / (1.0 + 0.24 * std::log(N));
    }
    default:
      return 0.0;
  }
}

// The report table of the equivalent depths and integrals.
void Write_Layering_Table(int N) {
  Print_Section_Heading("Layering Correction Equivalent Depths of Soil & Rock Layers");
  Write_Lines(Report(),
              {"         Top of    Equivalent                                                ",
               "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
               "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
               " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer"});
  if (RunOptions.IUNITS == i_Units_USCS) {
    Report().Line("           ft          ft         Above    Rock Layer      lbs         lbs   ");
  } else if (RunOptions.IUNITS == i_Units_SI) {
    Report().Line("         meters      meters       Above    Rock Layer      kN          kN    ");
  }
  Report().Line("-----  ----------  ----------  ----------  ----------  ----------  ----------");
  const double depth_unit = US() ? kInchesPerFoot : 1.0;
  const bool depths = RunOptions.IUNITS == i_Units_USCS || RunOptions.IUNITS == i_Units_SI;
  for (int L = 1; L <= N; ++L) {
    int w = 3;
    Write_Int_NoAdvance(L, w);
    Write_Blanks(4);
    if (depths) {
      Write_Real_Field(SoilProfile.XLayerTop(L) / depth_unit, 10);
      Write_Blanks(2);
      Write_Real_Field(SoilProfile.XLayerTop_Eq(L) / depth_unit, 10);
    }
    Write_Blanks(2);
    Report().Put(L == 1 ? "    N.A.  "
                        : (LayeringIntegrals.b_SameTypeAsAbove(L) ? "    Yes   " : "    No    "));
    Write_Blanks(2);
    if (LayeringIntegrals.b_RockOrBelowRock(L)) {
      Report().Put("    Yes   ");
      Write_Blanks(2);
      Report().Put("    N.A.    ");
      Write_Blanks(2);
      Report().Put("    N.A.    ");
      End_Report_Line();
      continue;
    }
    Report().Put("    No      ");
    Write_Real_Field(LayeringIntegrals.F0(L), 10);
    Write_Blanks(2);
    if (L == N) {
      Report().Put("    N.A.  ");
    } else {
      Write_Real_Field(LayeringIntegrals.F1(L), 10);
    }
    End_Report_Line();
  }
  Report().Empty();
  Write_Lines(Report(),
              {"Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ",
               "       for Layer n. Layering correction equivalent depths are computed only ",
               "       for soil types with both shallow-depth and deep-depth expressions for ",
               "       peak lateral load transfer. These soil types are soft and stiff clays, ",
               "       non-liquefied sands, and cemented c-phi soil. ", "", ""});
}

// Refuses a user p-y layer whose two curves lie at one depth (F1 divides by it).
bool Check_User_Curve_Depths(int a) {
  const double dt = UserPYCurves.UserPY_P(2 * a - 1, 0), db = UserPYCurves.UserPY_P(2 * a, 0);
  if (db - dt > 0) return true;
  Input_Error_Bad_Value("SOIL LAYERS",
                        "depth between the two user p-y curves of layer " + Int_Min(a) +
                            " (the layer has no thickness)",
                        db - dt);
  return false;
}

}  // namespace

void F1_Of_Layer(int a) {
  const Kind kind = Layer_Kind(a);
  LayeringIntegrals.F1(a) = 0.0;
  if (kind == Kind::kUser && !Check_User_Curve_Depths(a)) return;
  const double top = SoilProfile.XLayerTop(a), G = Ground();
  const double h =
      (std::fmin(PileSections.PileLength, SoilProfile.XLayerBottom(a)) - top) / kPanels;
  if (G < 0 && h < 0) {
    RunMsg().Line(
        "An error has occurred in the computation of F1 DeltaX in the layering computations");
  }
  const double eq_top = a > 1 ? SoilProfile.XLayerTop_Eq(a) : 0.0;
  double sum = 0;
  for (int i = 0; i <= kPanels; ++i) {
    if (kind == Kind::kHybridLiqSand) {
      // ends the integral at once when it fails; F1 stays 0
      fn_E50_at_Depth_X(top + i * h);
      if (Failed()) return;
    }
    const double p = F1_Integrand(a, kind, i, top + i * h, top - G + i * h, eq_top + i * h);
    const double weight = (i == 0 || i == kPanels) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
    sum += weight * p;
  }
  LayeringIntegrals.F1(a) = h / 3.0 * sum;
}

}  // namespace soil

void Compute_F1(int L) {
  soil::F1_Of_Layer(L);
}
void Compute_Equiv_Depth_Sand(int L) {
  soil::Equiv_Depth_Sand(L);
}
void Compute_Equiv_Depth_API_Sand(int L) {
  soil::Equiv_Depth_API_Sand(L);
}
void Compute_Equiv_Depth_Cem_Silt(int L) {
  soil::Equiv_Depth_Cem_Silt(L);
}

void Compute_Layering_Correction() {
  using namespace soil;
  RunMsg().Line("Starting computations of layering depth corrections");
  RunMsg().Empty();
  const int N = std::min(SoilProfile.i_Number_of_Layers, kMaxLayers);
  if (N < 1) return;
  if (N == 1) {
    SoilProfile.XLayerTop_Eq(1) = 0.0;
    return;
  }
  const double G = PileAnalysisState.XGroundSurface;
  for (int L = 2; L <= N; ++L) SoilProfile.XLayerTop_Eq(L) = SoilProfile.XLayerTop(L) - G;
  LayeringIntegrals = LayeringIntegrals_t{};

  for (int k = 1; k <= N; ++k) {
    if (Layer_Kind(k) != Kind::kRock) continue;
    for (int L = k; L <= N; ++L) LayeringIntegrals.b_RockOrBelowRock(L) = true;
    break;
  }

  LayeringIntegrals.F0(1) = 0.0;
  Compute_F1(1);
  LayeringIntegrals.F0(2) = LayeringIntegrals.F1(1);

  for (int a = 2; a <= N; ++a) {
    if (!OptionFlags.b_UseLayeringCorrection) return;  // every depth stays the true one
    if (LayeringIntegrals.b_RockOrBelowRock(a) ||
        SoilProfile.XLayerTop(a) >= PileSections.PileLength) {
      SoilProfile.XLayerTop_Eq(a) = SoilProfile.XLayerTop(a) - G;
      continue;
    }
    const Kind kind = Layer_Kind(a);
    bool continues_above = false;
    if (SoilLayerIndex.i_SoilLayer_py_Type(a) == SoilLayerIndex.i_SoilLayer_py_Type(a - 1)) {
      LayeringIntegrals.b_SameTypeAsAbove(a) = true;
      continues_above = !OptionFlags.b_UseinSoilsofSameType;
    }
    if (continues_above) {
      SoilProfile.XLayerTop_Eq(a) =
          SoilProfile.XLayerTop_Eq(a - 1) +
          (SoilProfile.XLayerBottom(a - 1) - SoilProfile.XLayerTop(a - 1));
    } else {
      switch (kind) {
        case Kind::kSoftClay:
        case Kind::kSoftClayJ:
        case Kind::kStiffFreeWater:
        case Kind::kStiffNoWater:
        case Kind::kStiffWithK:
          Search_Clay(a, kind);
          break;
        case Kind::kSand:
          Compute_Equiv_Depth_Sand(a);
          break;
        case Kind::kApiSand:
          Compute_Equiv_Depth_API_Sand(a);
          break;
        case Kind::kCemSilt:
          Compute_Equiv_Depth_Cem_Silt(a);
          break;
        default:
          break;  // the true depth
      }
    }
    if (a < N) {
      Compute_F1(a);
      LayeringIntegrals.F0(a + 1) = LayeringIntegrals.F0(a) + LayeringIntegrals.F1(a);
    }
  }
  Write_Layering_Table(N);
}

}  // namespace tavro
