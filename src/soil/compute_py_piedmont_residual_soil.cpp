// Piedmont residual soil p-y curves (Simpson and Brown 2003), from one field
// test (SPT, CPT, DMT or PMT) giving the initial p-y modulus E_py:
//   p = E_py b y                                  y < 0.001 b,
//   p = E_py b y (1 - ln(1000 y / b) / (1 + ln 37.5))  up to 0.0375 b,
//   p = 0.00811202840151955 b^2 E_py              beyond.
#include <cmath>
#include <string>

#include "control/run_data/errors.h"
#include "report_io/report_io.h"
#include "soil/py_generator.h"
#include "soil/sand_station.h"
#include "soil/soil.h"
#include "soil/soil_messages.h"

namespace tavro {

namespace soil {

namespace {

constexpr int kCode = 12;
constexpr int kPoints = 17;
constexpr double kY1 = 0.001;                       // times b: end of the linear part
constexpr double kY2 = 0.0375;                      // times b: start of the plateau
constexpr double kLogFactor = 0.21624703162973105;  // 1 / (1 + ln 37.5)
constexpr double kPlateau = 0.00811202840151955;    // times b^2 E_py
constexpr double kPsi_in_kPa = 6.894757293168;
constexpr double kM_per_in = 0.0254;

// Per test type: the factor of E_py (US customary), the report texts.
struct FieldTest {
  double factor_us;  // E_py (psi/in) per test unit (N60, or psi)
  double factor_si;  // E_py (kPa/m) per test unit (N60, or kPa)
  const char* type_label;
  const char* type_name;
  const char* value_label;
  const char* unit_us;
  const char* unit_si;
};
constexpr FieldTest kFieldTests[4] = {
    {22.0, 151.684660449696 / kM_per_in, "Type of Field Test", "Standard Penetration Test",
     "SPT  N60-value", " blows/ft", " blows/0.3 m"},
    {0.813581360593824, 0.813581360593824 / kM_per_in, "Type of Field Test",
     "Cone Penetration Test", "CPT qc", " psi", " kPa"},
    {0.076, 0.52400155404 / kPsi_in_kPa / kM_per_in, "Type of Field Test", "Dilatometer Test",
     "DMT Edmt", " psi", " kPa"},
    {0.235, 1.6202679631499999 / kPsi_in_kPa / kM_per_in, "Type of Field Test              ",
     "Pressuremeter Test", "DMT Epmt    ", " psi", " kPa"},
};

struct PiedmontCurve {
  int type = 0;  // 1..4
  double V = 0;  // test value at the depth
  double E = 0;  // initial p-y modulus
  double b = 0;

  double p(double y) const {
    if (y < kY1 * b) return E * b * y;
    if (y < kY2 * b) return E * b * y * (1.0 - kLogFactor * std::log(1000.0 * y / b));
    return kPlateau * b * b * E;
  }
};

// The initial p-y modulus of layer L at depth z; test value in V. False after
// refusing a test type outside 1..4, a unit system without a modulus or a
// layer whose two points lie at one depth (Input Data Error 93).
bool Piedmont_Initial_Modulus(int L, int units, double z, double& V, double& E) {
  const int t = 2 * L - 1;
  const int type = SoilLayerIndex.i_FieldTest_Point(t);
  if (type < 1 || type > 4) {
    Input_Error_Bad_Value(
        "SOIL LAYERS",
        "the field test type of Piedmont layer " + Int_Min(L) + " (1 SPT, 2 CPT, 3 DMT, 4 PMT)",
        static_cast<double>(type));
    return false;
  }
  if (units != i_Units_USCS && units != i_Units_SI) {
    Input_Error_Bad_Value("SOIL LAYERS",
                          "the unit system of Piedmont layer " + Int_Min(L) +
                              " (Piedmont needs US customary or SI units)",
                          static_cast<double>(units));
    return false;
  }
  const double x1 = SoilProfile.XSoil_Point(t), x2 = SoilProfile.XSoil_Point(t + 1);
  if (!(x2 - x1 != 0)) {
    Input_Error_Bad_Value("SOIL LAYERS",
                          "the thickness of Piedmont layer " + Int_Min(L) +
                              " (its two property points lie at the same depth)",
                          x2 - x1);
    return false;
  }
  const Array1<double, kMaxLayerPoints>* values[4] = {&SoilProfile.SPT_Point, &SoilProfile.qc_Point,
                                                      &SoilProfile.DMT_Point,
                                                      &SoilProfile.PMT_Point};
  const Array1<double, kMaxLayerPoints>& v = *values[type - 1];
  V = v(t) + (z - x1) * (v(t + 1) - v(t)) / (x2 - x1);
  const FieldTest& f = kFieldTests[type - 1];
  E = V * (units == i_Units_USCS ? f.factor_us : f.factor_si);
  return true;
}

void Print_Piedmont(const PYStation& st, const PiedmontCurve& cv) {
  const bool us = RunOptions.IUNITS == i_Units_USCS;
  const std::string large = Unit(UnitLabels.c_Unit_Length_Large);
  const FieldTest& f = kFieldTests[cv.type - 1];
  Write_Block_Heading("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
  Write_Layer_Lines(st, 10);
  Write_Pile_Diameter_Line("Pile diameter", st.b);
  Value_Line(f.type_label, f.type_name);
  Value_Fixed(f.value_label, cv.V, 3, us ? f.unit_us : f.unit_si);
  Value_Fixed("Initial p-y Modulus from Field Tests", cv.E, 3,
              Unit(UnitLabels.c_Unit_Stress) + "/" + Unit(UnitLabels.c_Unit_Length));
  Value_Fixed("p-multiplier", st.pm, 5);
  Value_Fixed("y-multiplier", st.ym, 5);
  const double y1 = kY1 * st.b, y2 = kY2 * st.b;
  double y[kPoints], p[kPoints];
  y[0] = 0;
  y[1] = y1;
  for (int j = 3; j <= 15; ++j) y[j - 1] = y1 + (j - 2) * (y2 - y1) / 14.0;
  y[15] = y2;
  y[16] = 1.05 * y2;
  const double stretch = Stretch_Factor(st, 1.05 * y2);
  for (int j = 0; j < kPoints; ++j) {
    y[j] *= stretch;
    p[j] = cv.p(y[j]);
  }
  Write_PY_Curve(st, PY_Criterion(kCode), kPoints, y, p);
}

bool Build_Curve(PYStation& st, PiedmontCurve& cv) {
  if (!Read_Multipliers(st)) return false;
  cv.b = st.b;
  cv.type = SoilLayerIndex.i_FieldTest_Point(2 * st.L - 1);
  return Piedmont_Initial_Modulus(st.L, RunOptions.IUNITS, st.z, cv.V, cv.E);
}

bool Modulus(const PYStation& st, const PiedmontCurve& cv) {
  const double y = Deflection_Entering(st);
  const double Es = y < 1e-14 ? cv.E * cv.b * st.pm / st.ym : cv.p(y) * st.pm / (y * st.ym);
  Store_Modulus(st, PY_Criterion(kCode), Es);
  return true;
}

constexpr PYStationFn Piedmont_Station =
    Curve_Station<PiedmontCurve, Build_Curve, Print_Piedmont, Modulus>;

}  // namespace

}  // namespace soil

void Compute_PY_Piedmont_Residual_Soil(int& L, PYPassMode mode) {
  soil::Run_PY_Generator(L, soil::PY_Criterion(12), soil::Piedmont_Station, mode);
}

}  // namespace tavro
