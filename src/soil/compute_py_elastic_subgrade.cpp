// Elastic subgrade p-y curves: a linear spring p = k b y, with the subgrade
// modulus k linear between the layer's two property points.
#include <string>

#include "control/run_data/errors.h"
#include "soil/py_generator.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace soil {

namespace {

constexpr int kPoints = 17;
constexpr double kStep = 0.0125;  // point spacing of the printed curve, times b (0 to 0.2 b)

// k at the station depth; a layer of zero thickness is refused.
bool Subgrade_Modulus(const PYStation& st, double& k) {
  const int L = st.L;
  const double x1 = SoilProfile.XSoil_Point(2 * L - 1), x2 = SoilProfile.XSoil_Point(2 * L);
  const double k1 = SoilProfile.kElastic_Point(2 * L - 1), k2 = SoilProfile.kElastic_Point(2 * L);
  if (!(x2 - x1 > 0)) {
    Input_Error_Bad_Value("SOIL LAYERS",
                          "thickness of elastic subgrade layer " + Int_Min(L) +
                              " (its two property points lie at the same depth)",
                          x2 - x1);
    return false;
  }
  k = k1 + (st.z - x1) * (k2 - k1) / (x2 - x1);
  return true;
}

void Print_Elastic_Subgrade(const PYStation& st, double k) {
  Write_Block_Heading("p-y Curve for Elastic Subgrade");
  Write_Layer_Lines(st, 10);
  Value_Fixed("Pile diameter", st.b, 3, Unit(UnitLabels.c_Unit_Length));
  Value_Fixed("Elastic subgrade modulus", k, 3, Unit(UnitLabels.c_Unit_Subgrade_Modulus));
  Value_Fixed("p-multiplier", st.pm, 5);
  Value_Fixed("y-multiplier", st.ym, 5);
  const double stretch = Stretch_Factor(st, (kPoints - 1) * kStep * st.b);
  double y[kPoints], p[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    y[i] = i * kStep * st.b * stretch;
    p[i] = k * st.b * y[i];
  }
  Write_PY_Curve(st, PY_Criterion(16), kPoints, y, p);
}

// The curve of a station: its subgrade modulus.
struct SubgradeCurve {
  double k = 0;
};

bool Build_Curve(PYStation& st, SubgradeCurve& cv) {
  if (!Read_Multipliers(st)) return false;
  return Subgrade_Modulus(st, cv.k);
}

void Print_Curve(const PYStation& st, const SubgradeCurve& cv) {
  Print_Elastic_Subgrade(st, cv.k);
}

bool Modulus(const PYStation& st, const SubgradeCurve& cv) {
  Store_Modulus(st, PY_Criterion(16), st.pm * cv.k * st.b / st.ym);
  return true;
}

constexpr PYStationFn Elastic_Subgrade_Station =
    Curve_Station<SubgradeCurve, Build_Curve, Print_Curve, Modulus>;

}  // namespace

}  // namespace soil

void Compute_PY_Elastic_Subgrade(int& L, PYPassMode mode) {
  soil::Run_PY_Generator(L, soil::PY_Criterion(16), soil::Elastic_Subgrade_Station, mode);
}

}  // namespace tavro
