// Loess p-y curves against the published cone-resistance curve, computed here:
// pu = b 0.409 qc / (1 + 0.24 log10 N) with qc reduced by 0.5 + 0.5 x/(2 b)
// above x = 2 b, Ei = pu / yr, p = Ei y / (1 + (y/yr) (1 + 0.1 exp(-y/yr))).
#include <cmath>
#include <string>

#include "soil_fixture.h"

namespace tavro::soil_test {
namespace {

struct Loess {
  double qc, b, x, N, yr;
  double pu() const {
    const double q = x < 2 * b ? qc * (0.5 + 0.5 * x / (2 * b)) : qc;
    return b * 0.409 * q / (1 + 0.24 * std::log10(N));
  }
  double p(double y) const { return pu() / yr * y / (1 + y / yr * (1 + 0.1 * std::exp(-y / yr))); }
};

class LoessTest : public SoilTest {
 protected:
  // Layer 0-50 ft with qc from 400 to 900 (psi), 18 in pile; the unit system's lengths.
  Loess Set(int units, double x_in, double y_in, bool cyclic, double N) {
    const bool si = units == i_Units_SI;
    const double f = si ? kM_per_in : 1.0;
    Units(units);
    Layers({{14, 0, 600 * f, 0.03, 0.03}});
    SoilProfile.qc_Point(1) = 400;
    SoilProfile.qc_Point(2) = 900;
    Pile(18 * f, 600 * f, 50);
    One_Node(x_in * f, y_in * f);
    OptionFlags.b_Loading_Cyclic = cyclic;
    PileAnalysisState.NumberOfCycles = N;
    return Loess{400 + 500 * x_in / 600, 18 * f, x_in * f, cyclic ? N : 1.0,
                 si ? 0.0029718 : 0.117};
  }
};

TEST_F(LoessTest, SecantModulusFollowsTheConeResistanceCurve) {
  struct Row {
    int units;
    bool cyclic;
    double N, x, y;  // x, y in inches
    double pm, ym;
  };
  const Row rows[] = {
      {1, false, 5, 120, 0.05, 1, 1},  // static: N = 1 whatever NumberOfCycles holds
      {1, true, 5, 120, 0.05, 1, 1},    {1, true, 10.05, 120, 2.0, 1, 1},
      {1, false, 1, 12, 0.3, 1, 1},  // near the head: reduced resistance
      {1, false, 1, 120, 0, 1, 1},   // y = 0: the initial modulus
      {2, true, 3, 120, 0.5, 1, 1},     {2, false, 1, 20, 0.1, 1, 1},
      {1, true, 3, 200, 0.4, 0.6, 1.5},
  };
  for (const Row& r : rows) {
    SetUp();
    Loess ref = Set(r.units, r.x, r.y, r.cyclic, r.N);
    if (r.pm != 1 || r.ym != 1) Modifiers(0, r.pm, r.ym, 600, r.pm, r.ym);
    Run_Pass();
    ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
    const double y = std::fabs(r.y * (r.units == 2 ? kM_per_in : 1)) / r.ym;
    const double es = y == 0 ? ref.pu() / ref.yr : ref.p(y) / y;
    EXPECT_NEAR(NodeArrays.Es_at_Node(2), es * r.pm / r.ym, 1e-9 * es) << r.units << " " << r.x;
  }
  // At y = 50 yr the curve is about 0.98 pu.
  const Loess l{500, 18, 100, 1, 0.117};
  EXPECT_NEAR(l.p(50 * 0.117) / l.pu(), 0.98, 0.005);
}

TEST_F(LoessTest, MoreThanTenCyclesIsInputError70) {
  for (double N : {10.2, -11.0}) {
    SetUp();
    Set(1, 120, 0.1, true, N);
    NodeArrays.Es_at_Node.Fill(50000.0);
    Run_Pass();
    EXPECT_EQ(RunState.ErrorStatus, 170) << N;
    EXPECT_EQ(NodeArrays.Es_at_Node(2), 50000.0);
    EXPECT_NE(Report_Text().find("Problem: Soil layer 1 is a loess and the input value for the "
                                 "number of cycles of loading = " +
                                 Format_Fixed(N, 12, 1)),
              std::string::npos);
  }
  SetUp();
  Set(1, 120, 0.1, false, 50);  // static loading: the count is not used
  Run_Pass();
  EXPECT_FALSE(Failed());
}

TEST_F(LoessTest, PrintedCurveAndSoilMovementLoad) {
  Set(1, 120, 0, false, 1);
  OptionFlags.PrintPYCurves = 1;
  SoilLayerIndex.i_Number_of_PY_Output_Depths = 1;
  PYOutputDepth.Rec(1).PY_Output_Depth = 24;
  int mode = 0;
  Compute_PY_Curves_At_Output_Depths(mode);
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  const std::vector<std::string> plot = Split(Plot_Text());
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1].substr(119),
            "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1");
  const double T[17] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};
  const Loess ref{400 + 500 * 24.0 / 600, 18, 24, 1, 0.117};
  for (int i = 0; i < 17; ++i) {
    EXPECT_NEAR(std::stod(plot[2 + i].substr(0, 15)), T[i] * 0.117, 1e-9);
    EXPECT_NEAR(std::stod(plot[2 + i].substr(15, 15)), ref.p(T[i] * 0.117), 1e-6 * ref.pu());
  }
  const std::string report = Report_Text();
  EXPECT_NE(report.find("\nDepth Adj. Cone tip resistance"), std::string::npos);

  // Soil movement adds no load in loess layers.
  SetUp();
  Set(1, 120, 0.2, false, 1);
  OptionFlags.b_UseSoilMovement_ALL = true;
  SoilProfile.YSoil_at_Node(2) = 0.1;
  Run_Pass();
  EXPECT_EQ(NodeLoadTerms.SoilMoveLoad_at_Node(2), 0.0);
  EXPECT_GT(NodeArrays.Es_at_Node(2), 0.0);
}

TEST_F(LoessTest, ZeroThicknessLayerIsRefused) {
  Set(1, 0, 0.1, false, 1);
  SoilProfile.XSoil_Point(2) = 0;
  Run_Pass();
  EXPECT_EQ(RunState.ErrorStatus, 193);
}

}  // namespace
}  // namespace tavro::soil_test
