// Soft clay p-y curves (Matlock 1970), static and cyclic, with the reduction of
// the ultimate resistance on sloping ground. The curve itself is shared with the
// soft clay criterion with input J.
#include <cmath>
#include <numbers>
#include <string>

#include "control/run_data/errors.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "soil/soft_clay_curve.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace soil {

namespace {

// Calibration constants of the curve.
constexpr double kP3Factor = 0.7211247851537042;      // 0.5 * 3^(1/3): static p/pu at 3 y50
constexpr double kElimFactor = 0.010772173450159421;  // 0.5 * (1e-5)^(1/3)
// The divisor is three times kSmallY, so E_lim is the tangent of the cube-root curve at 1e-5 y50,
// one third of its secant there: about 359 pu/y50 against 1077 pu/y50. Record_Jump_Node captures
// both sides of that step.
constexpr double kElimDivisor = 3.0e-5;               // E_lim = kElimFactor pu / (3e-5 y50)
constexpr double kSmallY = 1.0e-5;                    // small-deflection limit, times y50
constexpr double kDeepNp = 9.0;                       // wedge factor of flow-around failure
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kHalfSqrt2 = 0.70710678119;
constexpr double kFlat = 1e-20;                    // slope or direction taken as zero
constexpr double kCubeRoot3 = 1.4422495703074083;  // 3^(1/3)

// Default eps50 by the strength class of c (lower-inclusive bounds).
struct Eps50Class {
  double c_us;  // psi
  double c_si;  // kPa
  double eps50;
};
// Strongest class first, because Default_Eps50 stops at the first row whose bound c reaches. At c
// = 10 psi the first row fails and the second gives 0.005; at 3 psi no row matches and
// kEps50Softest stands.
constexpr Eps50Class kEps50Classes[] = {
    {27.77777777777778, 191.52103592133335, 0.004},
    {6.944444444444445, 47.88025898033334, 0.005},
    {3.4722222222222223, 23.94012949016667, 0.01},
};
constexpr double kEps50Softest = 0.02;

// Range warning on c: above 1250 psf / 59.85 kPa.
constexpr double kWarnCohesionUS = 8.680555555555555;
constexpr double kWarnCohesionSI = 59.850323725416665;

// Keeps a positive eps50; zero or less asks for the default, which is chosen from c, so cv.c must
// be set first. It fails only when a default is needed and the unit system is neither of the two
// handled here.
bool Default_Eps50(SoftClayCurve& cv, SoftClayKind kind) {
  if (cv.eps50 > 0) return true;
  const int units = RunOptions.IUNITS;
  if (units != i_Units_USCS && units != i_Units_SI) {
    Raise_Runtime_Error(kind == SoftClayKind::kDefaultJ ? 37 : 38);
    return false;
  }
  cv.eps50 = kEps50Softest;
  for (const Eps50Class& k : kEps50Classes) {
    if (cv.c >= (units == i_Units_USCS ? k.c_us : k.c_si)) {
      cv.eps50 = k.eps50;
      break;
    }
  }
  return true;
}

void Range_Warning(double c, bool at_interface) {
  // A node on a layer interface gives no range warning, whatever its strength.
  if (at_interface) return;
  if (RunOptions.IUNITS == i_Units_USCS && c > kWarnCohesionUS) Record_Warning(-3041);
  if (RunOptions.IUNITS == i_Units_SI && c > kWarnCohesionSI) Record_Warning(-3042);
}

void Zero_Cohesion_Error(SoftClayKind kind) {
  if (kind == SoftClayKind::kDefaultJ) {
    Raise_Input_Error(12);
    return;
  }
  Raise_Input_Error(71);
}

// Runtime errors 33 to 36 (status n): the modulus is not a number at the node.
void Modulus_Not_A_Number(const PYStation& st, int n) {
  Raise_Error(n, {Int_Min(st.n)});
}

}  // namespace

// The clay slope factor turns negative beyond 45 degrees of effective slope.
bool Check_Clay_Slope(int L) {
  const double theta = SoilProfile.SlopeMinusBatter;
  // The comparison is strict because at exactly 45 degrees the cosine in the denominator of
  // f_minus would reach zero.
  if (std::fabs(theta) < kQuarterPi) return true;
  Input_Error_Bad_Value("PILE BATTER AND SLOPE",
                        "effective slope angle (ground slope minus batter, degrees) for the clay "
                        "p-y curves of soil layer " +
                            Int_Min(L) + ", which must lie within -45 and 45 degrees",
                        theta * 180.0 / std::numbers::pi);
  return false;
}

// Divides by c and b, so the build calls it only after Strength_Refused has let c through. With c
// = 5 psi, gamma = 0.05 pci, z = 60 in, b = 30 in and J = 0.5 it gives 3 + 0.6 + 1 = 4.6.
double Soft_Clay_Np(double c, double gamma, double z, double b, double J) {
  return 3.0 + gamma * z / c + J * z / b;
}

// With the same numbers pu = 4.6 * 5 * 30 = 690 lb/in. Once Np reaches 9 more depth adds nothing,
// and pu stays at 1350 lb/in.
double Soft_Clay_Ultimate(double Np, double c, double b) {
  return Np < kDeepNp ? Np * c * b : kDeepNp * c * b;
}

double Soft_Clay_Static_p(double pu, double y50, double y) {
  // The two pieces meet at 8 y50, where the cube root is 2 and half of pu doubles to pu.
  return y <= 8.0 * y50 ? 0.5 * pu * std::cbrt(y / y50) : pu;
}

// Expects y >= 0 on the curve before multipliers; the modulus code applies pm and ym. The limit
// test is strict, so y exactly at 1e-5 y50 already takes the curve branch, which Record_Jump_Node
// relies on for its upper value.
double SoftClayCurve::p(double y) const {
  if (y < kSmallY * y50) return E_lim * y;
  if (!cyclic) return Soft_Clay_Static_p(pu, y50, y);
  const double cube = 0.5 * pu * std::cbrt(y / y50);
  if (y <= 3.0 * y50) return cube;
  // At or below the transition depth there is no loss of resistance after 3 y50. Above it p falls
  // linearly over the 12 y50 up to 15 y50: with p3 = 497.6 and p15 = 132.7 lb/in, y = 9 y50 is
  // halfway and gives 315.1.
  if (z_u >= xr) return p3;
  if (y <= 15.0 * y50) return p3 + (y - 3.0 * y50) * (p15 - p3) / (12.0 * y50);
  return p15;
}

bool Build_Soft_Clay_Curve(PYStation& st, SoftClayKind kind, SoftClayCurve& cv) {
  const bool api = kind == SoftClayKind::kInputJ;
  const int L = st.L;
  cv.c = fn_c(st.z);
  if (Failed()) return false;
  // The flag lives in shared pass state, so it is copied right after fn_c, before the next lookup
  // runs, and handed to Range_Warning later.
  const bool at_interface = PYPassState.b_AtNode;
  cv.gamma = fn_Gavg_to_Depth_X(st.z);
  if (Failed()) return false;
  if (api) {
    cv.J = fn_J_at_Depth_X(st.z);
    if (Failed()) return false;
  } else {
    cv.J = SoilProfile.J_SoftClay;
  }
  if (!Read_Multipliers(st)) return false;

  // Depth for the ultimate resistance: the equivalent depth below a layer
  // boundary, or the depth below the top of layer 1 when layer 1 or 2 ends
  // above the pile head.
  cv.z_u = st.z0;
  if (L != 1) {
    // With rock layers above, z_u stays at st.z0. Otherwise a node 30 in below the layer top, with
    // an equivalent top depth of 50 in, gets z_u = 80 in.
    if (PYPassState.i_Rock_Layers_Above == 0) {
      cv.z_u = Equivalent_Top_Depth(L) + (st.z - SoilProfile.XLayerTop(L));
    }
    // Both values are the same length, in inches and in metres. The margin keeps a layer bottom
    // that is at the pile head but for rounding from counting as above it. This test comes last,
    // so it overrides the equivalent depth.
    const double tol = RunOptions.IUNITS == i_Units_USCS ? 1.0e-8 : 2.54e-10;
    if (SoilProfile.XLayerBottom(1) < -tol || SoilProfile.XLayerBottom(2) < -tol) {
      cv.z_u = st.z - SoilProfile.XLayerTop(1);
    }
  }

  const bool first_node = st.n == PileAnalysisState.i_Layer_Top_Node;
  if (!api) {
    cv.eps50 = fn_E50_at_Depth_X(st.z);
    if (Failed()) return false;
    if (!Default_Eps50(cv, kind)) return false;
    Range_Warning(cv.c, at_interface);
    if (Strength_Refused(cv.c, first_node)) {
      Zero_Cohesion_Error(kind);
      return false;
    }
  } else {
    // Here the strength is checked before eps50 is looked up, the reverse of the branch above. The
    // order decides which error is raised when both inputs are bad, so the two branches can't
    // simply be merged.
    Range_Warning(cv.c, at_interface);
    if (Strength_Refused(cv.c, first_node)) {
      Zero_Cohesion_Error(kind);
      return false;
    }
    cv.eps50 = fn_E50_at_Depth_X(st.z);
    if (Failed()) return false;
    if (!Default_Eps50(cv, kind)) return false;
  }
  if (!Check_Clay_Slope(L)) return false;

  const double b = st.b, c = cv.c, J = cv.J, z = cv.z_u;
  // This is the depth at which Np reaches 9 on flat ground, found by solving Soft_Clay_Np for z.
  // With c = 5, gamma = 0.05, b = 30 and J = 0.5 it is 900 / 4 = 225 in, and Np there is 3 + 2.25
  // + 3.75 = 9.
  cv.xr = 6.0 * b * c / (cv.gamma * b + J * c);
  // The negated test also sends a not-a-number xr to the floor of 2.5 b, which a plain less-than
  // would let pass.
  if (!(cv.xr >= 2.5 * b)) cv.xr = 2.5 * b;
  // Kept without the slope factor because the report prints the flat-ground resistance from it.
  cv.Np_flat = Soft_Clay_Np(c, cv.gamma, z, b, J);

  const double theta = SoilProfile.SlopeMinusBatter;
  const double at = std::fabs(theta);
  cv.f_plus = 1.0 / (1.0 + std::tan(at));
  // Equal to 1 / (1 - tan(at)), the counterpart of f_plus. At 20 degrees f_plus is 0.733 and
  // f_minus 1.572; on level ground both are 1.
  cv.f_minus = kHalfSqrt2 * std::cos(at) / std::cos(kQuarterPi + at);
  const double s = Direction_Value(st);
  if (std::fabs(s) <= kFlat || at <= kFlat) {
    cv.f_s = 1.0;
  } else {
    // Movement with the same sign as the effective slope gets the reduction, movement against it
    // the increase. Write_Soft_Clay_Slope_Lines has to follow the same rule.
    cv.f_s = ((s > 0) == (theta > 0)) ? cv.f_plus : cv.f_minus;
  }
  double Np = cv.Np_flat;
  if (at > kFlat) Np *= cv.f_s;
  // The slope factor is already in Np, so the limit of 9 applies after it: a flat Np of 8 raised
  // by 1.572 is 12.6 and is cut back to 9.
  cv.pu = Soft_Clay_Ultimate(Np, c, b);

  cv.y50 = 2.5 * cv.eps50 * b;
  cv.p3 = kP3Factor * cv.pu;
  // Resistance left after the cyclic drop, in proportion to depth: p3 = 497.6 at z = 60 and xr =
  // 225 in gives 132.7 lb/in. The minimum stops it from exceeding p3 below xr.
  cv.p15 = std::fmin(cv.p3, cv.p3 * z / cv.xr);
  cv.E_lim = kElimFactor * cv.pu / (kElimDivisor * cv.y50);
  cv.cyclic = OptionFlags.b_Loading_Cyclic;
  // The node's deflection at the small-deflection limit, once per curve, for
  // the iteration's hold of a node that flips across it (not under soil
  // movement).
  if (!st.print && SoilProfile.YSoil_at_Node(st.n) == 0.0) {
    // Multiplying by ym turns the limit on the curve into a deflection of the pile.
    SmallDeflectionJump.Limit_Y_at_Node(st.n) = kSmallY * cv.y50 * st.ym;
  }
  return true;
}

namespace {

// A node the iteration found in a cycle across its limit: its side and the
// two branches there, for its hold. Apart from the modulus, so that the
// plain pass stays as lean as it was.
__attribute__((noinline)) void Record_Jump_Node(const PYStation& st, const SoftClayCurve& cv,
                                                double y) {
  SmallDeflectionJump_t& jump = SmallDeflectionJump;
  if (!jump.b_Jump_at_Node(st.n)) return;
  const double y_star = kSmallY * cv.y50;
  jump.b_Below_at_Node(st.n) = y < y_star;
  jump.Es_Low_at_Node(st.n) = st.pm * cv.E_lim / st.ym;
  // Evaluated exactly at the limit, where p takes the cube-root branch, so this is about three
  // times Es_Low_at_Node.
  jump.Es_High_at_Node(st.n) = cv.p(y_star) * st.pm / (st.ym * y_star);
}

}  // namespace

// The modulus itself, inlined into the soft-clay station of its own file,
// whose pass runs it at every node.
[[gnu::always_inline]] static inline bool Modulus_From_Curve(const PYStation& st, SoftClayKind kind,
                                                             const SoftClayCurve& cv) {
  const bool api = kind == SoftClayKind::kInputJ;
  const double y = Deflection_Entering(st);
  const double y_star = kSmallY * cv.y50;  // the small-deflection limit
  if (SmallDeflectionJump.i_Jump_Nodes > 0) [[unlikely]] {
    Record_Jump_Node(st, cv, y);
  }
  double Es;
  // Must use the same strict test as SoftClayCurve::p. It also keeps y = 0 away from the division
  // below.
  if (y < y_star) {
    Es = st.pm * cv.E_lim / st.ym;
    // Catches infinity as well as not-a-number, before anything is stored for the node.
    if (!std::isfinite(Es)) {
      Modulus_Not_A_Number(st, api ? 235 : 233);
      return false;
    }
  } else {
    Es = cv.p(y) * st.pm / (st.ym * y);
    if (!std::isfinite(Es)) {
      Modulus_Not_A_Number(st, api ? 236 : 234);
      return false;
    }
  }
  Store_Modulus(st, PY_Criterion(api ? 2 : 1), Es);
  return true;
}

// Callable form for users of the shared curve; the station in this file goes through Modulus and
// gets the inlined body directly.
bool Soft_Clay_Modulus(const PYStation& st, SoftClayKind kind, const SoftClayCurve& cv) {
  return Modulus_From_Curve(st, kind, cv);
}

void Soft_Clay_Print_Points(const PYStation& st, SoftClayKind kind, const SoftClayCurve& cv,
                            double (&y)[17], double (&p)[17]) {
  static constexpr double kApiCyclic[17] = {0,   0.05, 0.1, 0.2, 0.3, 0.4, 0.5,  0.6, 0.8,
                                            1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
  double g[17];
  g[0] = 0.0;
  if (!cv.cyclic) {
    for (int i = 2; i <= 15; ++i) {
      // Cubing evenly spaced t makes the points evenly spaced in p: each step adds pu/15, and t =
      // 2 lands on 8 y50. The last point, at 8.5 y50, shows the plateau.
      const double t = 2.0 * (i - 1) / 15.0;
      g[i - 1] = t * t * t;
    }
    g[15] = 8.0;
    g[16] = 8.5;
  } else if (kind == SoftClayKind::kInputJ) {
    for (int i = 0; i < 17; ++i) g[i] = kApiCyclic[i];
  } else {
    for (int i = 2; i <= 14; ++i) {
      // Same idea for the cyclic curve: 14 equal steps in p up to p3 at 3 y50, then the end of the
      // falling line and one point on the residual.
      const double t = (i - 1) / 14.0 * kCubeRoot3;
      g[i - 1] = t * t * t;
    }
    g[14] = 3.0;
    g[15] = 15.0;
    g[16] = 16.0;
  }
  const double stretch = Stretch_Factor(st, g[16] * cv.y50);
  for (int i = 0; i < 17; ++i) {
    y[i] = g[i] * cv.y50 * stretch;
    // p is read from the curve at the stretched y, so the printed pairs stay on the curve whatever
    // the stretch.
    p[i] = cv.p(y[i]);
  }
}

void Write_Soft_Clay_Depth_Lines(const PYStation& st, const SoftClayCurve& cv) {
  constexpr double kDeg = 180.0 / std::numbers::pi;
  Write_Layer_Lines(st, 12);
  Value_Fixed("Equiv. depth of p-y curve below ground surface", Report_Length_Large(cv.z_u), 3,
              Unit(UnitLabels.c_Unit_Length_Large));
  Value_Fixed("Ground slope angle", SoilProfile.GroundSlopeAngle * kDeg, 3, "degrees");
  Value_Fixed("Pile batter angle", SoilProfile.BatterAngle * kDeg, 3, "degrees");
  Value_Fixed("Effective slope angle", SoilProfile.SlopeMinusBatter * kDeg, 3, "degrees");
  if (st.num_directions == 2) {
    Report().Line(Tab("Direction of movement", kValueLabelColumns + 1) +
                  (st.d == 1 ? "=     Positive" : "=     Negative"));
  }
}

void Write_Soft_Clay_Slope_Lines(const SoftClayCurve& cv) {
  const bool pos_plus = SoilProfile.SlopeMinusBatter >= kFlat;
  Value_Fixed("Positive-y Sloping Ground Factor", pos_plus ? cv.f_plus : cv.f_minus, 3);
  Value_Fixed("Negative-y Sloping Ground Factor", pos_plus ? cv.f_minus : cv.f_plus, 3);
  Value_Fixed("Sloping Ground Factor", cv.f_s, 3);
}

namespace {

void Print_Soft_Clay(const PYStation& st, const SoftClayCurve& cv) {
  const bool cycles = PileAnalysisState.NumberOfCycles >= 2;
  const std::string fpl = Unit(UnitLabels.c_Unit_Force_per_Length);
  Write_Block_Heading(cycles
                          ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                          : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
  Write_Soft_Clay_Depth_Lines(st, cv);
  Write_Diameter_Weight_Strength_Lines(st, "Average effective unit weight",
                                       "Average effective unit weight", cv.gamma,
                                       "Undrained cohesion", cv.c);
  Value_Fixed("Epsilon_50", cv.eps50, 4);
  Value_Fixed("J (default value)", cv.J, 4);
  Value_Fixed("Transition depth Xr", Report_Length_Large(cv.xr), 3,
              Unit(UnitLabels.c_Unit_Length_Large));
  // Not limited to 9 c b; the next value is that limit, and the smaller of the two is the
  // flat-ground pu.
  Value_Fixed("Static pu_s for flat ground", cv.c * st.b * cv.Np_flat, 3, fpl);
  Value_Fixed("Static pu_d for flat ground", 9.0 * cv.c * st.b, 3, fpl);
  Value_Fixed("y_50", cv.y50, 5, Unit(UnitLabels.c_Unit_Length));
  Value_Fixed("p-multiplier", st.pm, 3);
  Value_Fixed("y-multiplier", st.ym, 3);
  if (cycles) {
    Value_Fixed("Number of cycles of loading", std::trunc(PileAnalysisState.NumberOfCycles), 0,
                "cycles");
  }
  Write_Soft_Clay_Slope_Lines(cv);
  Value_Fixed("Positive-y, static pu", cv.pu, 3, fpl);
  if (cycles) Value_Fixed("Positive-y, cyclic pu", cv.p3, 3, fpl);

  double y[17], p[17];
  Soft_Clay_Print_Points(st, SoftClayKind::kDefaultJ, cv, y, p);
  Write_PY_Curve(st, PY_Criterion(1), 17, y, p);
}

bool Build_Curve(PYStation& st, SoftClayCurve& cv) {
  // Build_Curve and Modulus fix the kind, so that they fit the Curve_Station template.
  return Build_Soft_Clay_Curve(st, SoftClayKind::kDefaultJ, cv);
}

bool Modulus(const PYStation& st, const SoftClayCurve& cv) {
  return Modulus_From_Curve(st, SoftClayKind::kDefaultJ, cv);
}

constexpr PYStationFn Soft_Clay_Station =
    Curve_Station<SoftClayCurve, Build_Curve, Print_Soft_Clay, Modulus>;

}  // namespace

}  // namespace soil

void Compute_PY_Soft_Clay(int& L, PYPassMode mode) {
  soil::Run_PY_Generator(L, soil::PY_Criterion(1), soil::Soft_Clay_Station, mode);
}

}  // namespace tavro
