// Loess p-y curves from the cone tip resistance (Johnson, Parsons, Han and
// Brennan 2006):
//   pu0 = 0.409 qc (reduced by 0.5 + 0.5 x/(2 b) above x = 2 b),
//   pu = b pu0 / (1 + 0.24 log10 N),  Ei = pu / yr,
//   p = Ei y / (1 + (y/yr) (1 + 0.1 exp(-y/yr))),  yr = 0.117 in (2.9718 mm).
#include <cmath>
#include <string>

#include "control/run_data/errors.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "soil/py_generator.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace soil {

namespace {

constexpr int kCode = 14;
constexpr int kPoints = 17;
constexpr double kYrUS = 0.117;      // reference deflection, in
constexpr double kYrSI = 0.0029718;  // the same in metres
// The margin above 10 lets a count of ten pass even if it carries a small rounding error.
constexpr double kMaxCycles = 10.1;  // the model holds for 1 to 10 cycles
// Deflections as multiples of yr, close together where the curve bends and wide apart where it
// flattens; the last is 50 yr, or 5.85 in.
constexpr double kPoints_T[kPoints] = {0, 0.25, 0.5, 0.75, 1,  1.5, 2,  3, 4,
                                       6, 8,    12,  16,   23, 30,  40, 50};

struct LoessCurve {
  double qc_adj = 0, pu0 = 0, pu = 0, Ei = 0, yr = 0;
  // Starts with slope Ei and approaches Ei yr = pu without reaching it: about 0.49 pu at y = yr
  // and 0.98 pu at 50 yr.
  double p(double y) const { return Ei * y / (1.0 + (y / yr) * (1.0 + 0.1 * std::exp(-y / yr))); }
};

// Static loading counts as one cycle, whose logarithm is zero, so pu is then not reduced.
double Load_Cycles() {
  return OptionFlags.b_Loading_Cyclic ? PileAnalysisState.NumberOfCycles : 1.0;
}

// Compares the magnitude, as Build_Curve also takes the absolute value before the logarithm. Too
// many cycles raise input error 70 with the layer and the count.
bool Check_Cycles(int L) {
  const double N = Load_Cycles();
  if (!(std::fabs(N) > kMaxCycles)) return true;
  Raise_Input_Error(70, {Int_Min(L), Format_Fixed(N, 12, 1, Report().Sep())});
  return false;
}

bool Build_Curve(PYStation& st, LoessCurve& cv) {
  if (!Read_Multipliers(st)) return false;
  int L = st.L;
  const double qc = fn_Loess_qc_at_Depth_X(L, RunOptions.IUNITS, st.z);
  if (Failed()) return false;
  // The near-surface reduction follows the distance from the pile head.
  const double x = st.x_along, b = st.b;
  // The factor grows from 0.5 at x = 0 to 1 at x = 2b, so the resistance has no jump there; at x =
  // b it is 0.75.
  cv.qc_adj = x < 2.0 * b ? qc * (0.5 + 0.5 * x / (2.0 * b)) : qc;
  cv.pu0 = 0.409 * cv.qc_adj;
  // Ten cycles divide pu by 1.24, a loss of about 19%. Ei follows from pu, so the initial
  // stiffness falls in the same proportion.
  cv.pu = b * cv.pu0 / (1.0 + 0.24 * std::log10(std::fabs(Load_Cycles())));
  cv.yr = RunOptions.IUNITS == i_Units_USCS ? kYrUS : kYrSI;
  cv.Ei = cv.pu / cv.yr;
  return true;
}

void Print_Curve(const PYStation& st, const LoessCurve& cv) {
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  const std::string stress = Unit(UnitLabels.c_Unit_Stress);
  Write_Block_Heading("p-y Curve for Loess");
  Write_Layer_Lines(st, 10);
  if (us) {
    Value_Fixed("Pile diameter", st.b, 3, Unit(UnitLabels.c_Unit_Length));
  } else {
    Value_Fixed("Pile diameter", st.b * kMillimetresPerMetre, 3,
                Unit(UnitLabels.c_Unit_Length_Small));
  }
  // This test must match the one in Build_Curve, or the label would misstate whether qc_adj was
  // reduced.
  Value_Fixed(st.x_along < 2.0 * st.b ? "Depth Adj. Cone tip resistance" : "Cone tip resistance",
              cv.qc_adj, 3, stress);
  Value_Fixed("Initial Modulus, Ei", cv.Ei, 3, stress);
  Value_Fixed("p_u0", cv.pu0, 3, stress);
  Value_Fixed("p_u", cv.pu, 3, Unit(UnitLabels.c_Unit_Force_per_Length));
  Value_Int("Number of Cycles of Loading", static_cast<long long>(std::trunc(Load_Cycles())), 12,
            "cycles");
  Value_Fixed("p-multiplier", st.pm, 5);
  Value_Fixed("y-multiplier", st.ym, 5);

  const double stretch = Stretch_Factor(st, kPoints_T[kPoints - 1] * cv.yr);
  double y[kPoints], p[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    y[i] = kPoints_T[i] * cv.yr * stretch;
    p[i] = cv.p(y[i]);
  }
  Write_PY_Curve(st, PY_Criterion(kCode), kPoints, y, p);
}

// Uses p/y with y already cancelled, so zero deflection needs no special case and gives Ei pm/ym.
bool Modulus(const PYStation& st, const LoessCurve& cv) {
  const double y = Deflection_Entering(st);
  const double Es =
      (st.pm / st.ym) * cv.Ei / (1.0 + (y / cv.yr) * (1.0 + 0.1 * std::exp(-y / cv.yr)));
  Store_Modulus(st, PY_Criterion(kCode), Es);
  return true;
}

constexpr PYStationFn Station = Curve_Station<LoessCurve, Build_Curve, Print_Curve, Modulus>;

}  // namespace

}  // namespace soil

// The cycle check comes first, so that a refused count stops the layer before any curve is built.
void Compute_PY_Loess(int& L, PYPassMode mode) {
  if (!soil::Check_Cycles(L)) return;
  soil::Run_PY_Generator(L, soil::PY_Criterion(soil::kCode), soil::Station, mode);
}

}  // namespace tavro
