// Hybrid liquefied sand against the lower of its two curves computed here from
// the published forms (in metres and kN): the residual-strength curve of soft
// clay form and the dilative curve of Rollins et al. (2005). The crossings of
// the printed curves are found here by scanning and bisection, not by the
// closed forms of the generator.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "soil_fixture.h"

namespace tavro::soil_test {
namespace {

constexpr double kPsfPerKPa = 20.8854351212083;

// One depth of a hybrid liquefied sand layer, in SI. Sr_kPa < 0: from N; eps50 <= 0: from N.
struct Hybrid {
  int layer = 1;
  double z = 0, zg = 0, b = 0, g = 0, N = 0, Sr_kPa = -1, eps50 = 0;

  double Sr() const {
    if (Sr_kPa >= 0) return Sr_kPa;
    if (N < 5) return 0;
    const double n = std::min(N, 16.0);
    return (0.083467 * n * n * n + 2.000777 * n * n - 12.642774 * n + 90.689977) / kPsfPerKPa;
  }
  double Eps50() const {
    return eps50 > 0 ? eps50 : std::clamp(0.1537 * std::exp(-0.229 * N), 0.0005, 0.05);
  }
  double y50() const { return 2.5 * b * Eps50(); }
  double pu_res() const {
    const double s = Sr();
    return s > 0 ? std::min((3 + g * z / s + 0.5 * z / b) * s * b, 9 * s * b) : 0.0;
  }
  double z_n() const { return layer == 1 ? zg : g * zg / 10; }
  double A() const { return 3e-7 * std::pow(1 + z_n(), 6.05); }
  double B() const { return 2.8 * std::pow(1 + z_n(), 0.11); }
  double C() const { return 2.85 * std::pow(1 + z_n(), -0.41); }
  double Pd() const {
    return b >= 0.3 ? 3.81 * std::log(b) + 5.6 : (b / 0.3) * (3.81 * std::log(0.3) + 5.6);
  }
  double pu_dil() const { return Pd() * std::min(A() * std::pow(150 * B(), C()), 15.0); }

  double R(double y) const {
    return y <= 8 * y50() ? 0.5 * pu_res() * std::cbrt(y / y50()) : pu_res();
  }
  double D(double y) const { return std::min(pu_dil(), Pd() * A() * std::pow(1000 * B() * y, C())); }
  double p(double y) const { return std::min(R(y), D(y)); }

  // Where f changes sign between lo and hi.
  template <class F>
  static double Bisect(F f, double lo, double hi) {
    for (int i = 0; i < 200; ++i) {
      const double mid = 0.5 * (lo + hi);
      ((f(lo) < 0) == (f(mid) < 0) ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
  }
  // The deflections where the two curves cross, found on a fine logarithmic scan.
  std::vector<double> Crossings() const {
    std::vector<double> out;
    auto f = [this](double y) { return R(y) - D(y); };
    const double hi = 4 * std::max(8 * y50(), 0.15);
    double prev = 1e-9;
    for (int i = 1; i <= 40000; ++i) {
      const double y = 1e-9 * std::pow(hi / 1e-9, i / 40000.0);
      if ((f(prev) < 0) != (f(y) < 0)) out.push_back(Bisect(f, prev, y));
      prev = y;
    }
    return out;
  }
  // The deflection where the dilative curve reaches its peak.
  double yu_dil() const {
    return Bisect([this](double y) { return Pd() * A() * std::pow(1000 * B() * y, C()) - pu_dil(); },
                  0, 0.15 + 1e-12);
  }
};

class HybridTest : public SoilTest {
 protected:
  // The station's layer from its ground surface, in the run's units: in
  // layer 2 a soft clay layer of the same unit weight lies above, 0 to 2 m.
  void Profile(int units, const Hybrid& h, double eps_top, double eps_bot, double pile_length = 12) {
    const bool si = units == i_Units_SI;
    const double l = si ? 1.0 : 1.0 / kM_per_in, w = si ? 1.0 : 1.0 / kKNm3_per_pci;
    const double s = si ? 1.0 : 1.0 / kKPa_per_psi;
    Units(units);
    const double bottom = std::max(12.0, h.z + 1.0);
    if (h.layer == 1) {
      Layers({{9, 0, bottom * l, h.g * w, h.g * w, 0, 0, eps_top, eps_bot}});
    } else {
      Layers({{1, 0, 2 * l, h.g * w, h.g * w, 20 * s, 20 * s, 0.01, 0.01},
              {9, 2 * l, bottom * l, h.g * w, h.g * w, 0, 0, eps_top, eps_bot}});
    }
    const int L = h.layer;
    SoilProfile.SPT_Point(2 * L - 1) = SoilProfile.SPT_Point(2 * L) = h.N;
    const double sr = h.Sr_kPa >= 0 ? h.Sr_kPa * s : 0.0;
    SoilProfile.ResidualStrength_Point(2 * L - 1) = SoilProfile.ResidualStrength_Point(2 * L) = sr;
    Pile(h.b * l, pile_length * l, 120);
  }
  // Es at the station with pile deflection y_m (metres), the node the only one of its layer.
  double Es_at(int units, const Hybrid& h, double y_m) {
    Station_At(units, h, y_m);
    Run_Pass();
    EXPECT_FALSE(Failed()) << RunState.ErrorStatus;
    return NodeArrays.Es_at_Node(2);
  }
  void Station_At(int units, const Hybrid& h, double y_m) {
    const double l = units == i_Units_SI ? 1.0 : 1.0 / kM_per_in;
    const int L = SoilProfile.i_Number_of_Layers;
    NodeArrays.X_at_Node(2) = NodeArrays.XV_at_Node(2) = h.z * l;
    NodeArrays.Y_at_Node(2) = y_m * l;
    for (int k = 1; k <= L; ++k) SoilLayerIndex.i_TopNodeInLayer(k) = 0;
    SoilLayerIndex.i_TopNodeInLayer(L) = SoilLayerIndex.i_BottomNodeInLayer(L) = 2;
  }
  // Expected Es in the run's units for pile deflection y_m and multipliers pm, ym.
  static double Es_expected(int units, const Hybrid& h, double y_m, double pm, double ym) {
    if (y_m == 0) return 0;
    const double ys = y_m / ym;
    const double es = pm * h.p(ys) / (ym * ys);  // kPa
    return units == i_Units_SI ? es : es / kKPa_per_psi;
  }

  struct Curve {
    std::vector<double> y, p;
  };
  std::vector<Curve> Plot_Curves() {
    std::vector<Curve> out;
    for (const std::string& l : Split(Plot_Text())) {
      if (l.size() < 126) continue;
      if (l.compare(119, 7, "Line 7:") == 0) out.emplace_back();
      if (l.compare(119, 7, "Line 8(") == 0) {
        out.back().y.push_back(std::stod(l.substr(0, 15)));
        out.back().p.push_back(std::stod(l.substr(15, 15)));
      }
    }
    return out;
  }
  // The value of the report's value line with this label (the first one).
  double Report_Value(const std::string& report, const std::string& label) {
    const std::size_t at = report.find("\n" + label);
    if (at == std::string::npos) return NAN;
    return std::stod(report.substr(at + 1 + 57, 12));
  }
  void Print_At(const Hybrid& h) {
    OptionFlags.PrintPYCurves = 1;
    SoilLayerIndex.i_Number_of_PY_Output_Depths = 1;
    PYOutputDepth.Rec(1).PY_Output_Depth = RunOptions.IUNITS == i_Units_SI ? h.z : h.z / kM_per_in;
    int mode = 0;
    Compute_PY_Curves_At_Output_Depths(mode);
  }
};

// Stations that give each way of crossing (the case numbers of the printed block).
struct PrintCase {
  const char* what;
  Hybrid h;
  int crossings;      // 0, 1 or 2
  bool on_plateau;    // a single crossing on the residual plateau
  const char* note;   // first words of the note after the layer, or "" for none
};
const PrintCase kPrintCases[] = {
    {"dilative below the residual curve", {1, 0.5, 0.5, 0.3, 9, 8, 10, 0.05}, 0, false,
     "NOTE: The dilative curve defines the whole p-y curve"},
    {"dilative below, residual peak first", {1, 0.5, 0.5, 0.3, 9, 8, 10, 0.0005}, 0, false, ""},
    {"one crossing on the rising residual curve", {1, 0.5, 0.5, 0.3, 9, 8, 0.2, 0.05}, 1, false,
     "NOTE: The lower section of the p-y curve"},
    {"residual peak first, crossing on its rising part", {1, 0.5, 0.5, 0.3, 9, 8, 0.2, 0.01}, 1,
     false, "NOTE: The lower section of the p-y curve"},
    {"residual peak first, crossing before the dilative peak",
     {1, 0.5, 0.5, 0.3, 9, 8, 0.2, 0.0005}, 1, true,
     "NOTE: The dilative curve for liquefied sand intercepts"},
    {"crossing on the plateau beyond the rising parts' crossing",
     {1, 0.5, 0.5, 0.3, 9, 8, 1, 0.0005}, 1, true,
     "NOTE: The dilative curve for liquefied sand intercepts"},
    {"two crossings", {1, 0.5, 0.5, 0.6, 9, 8, 20, 0.05}, 2, false,
     "NOTE: The dilative and residual stress curves used to compute this p-y curve "},
    {"case 2 with the crossing at a small fraction of pu_res",
     {1, 0.5, 0.5, 1.0, 9, 8, 0.001, 0.05}, 1, false, "NOTE: The lower section of the p-y curve"},
};

TEST_F(HybridTest, SecantModulusIsTheLowerCurveInBothUnitSystems) {
  struct Case {
    Hybrid h;
    double pm, ym;
  };
  // Stations of every way of crossing, Sr given and from N (below 5, in the fit,
  // above 16), eps50 given and from N, a pile below and above 0.3 m, layer 2.
  std::vector<Case> cases;
  for (const PrintCase& c : kPrintCases) cases.push_back({c.h, 1, 1});
  cases.push_back({{1, 3.0, 3.0, 0.6, 9, 4, -1, 0.01}, 1, 1});    // N < 5: no residual strength
  cases.push_back({{1, 3.0, 3.0, 0.6, 9, 10, -1, 0}, 1, 1});      // Sr and eps50 from N
  cases.push_back({{1, 3.0, 3.0, 0.25, 9, 20, -1, 0}, 1, 1});     // N > 16
  cases.push_back({{2, 6.0, 6.0, 1.2, 9, 12, 15, 0.02}, 1, 1});   // stress-normalised depth
  cases.push_back({{2, 10.0, 10.0, 0.9, 10, 12, -1, 0}, 0.5, 2}); // multipliers, deep
  const double ys[] = {0.0, 1e-6, 0.002, 0.01, 0.05, 0.12, 0.3, 1.2};
  for (const Case& c : cases) {
    for (int units : {i_Units_USCS, i_Units_SI}) {
      for (double y : ys) {
        SetUp();
        Profile(units, c.h, c.h.eps50, c.h.eps50);
        const double l = units == i_Units_SI ? 1.0 : 1.0 / kM_per_in;
        if (c.pm != 1 || c.ym != 1) Modifiers(0, c.pm, c.ym, 12 * l, c.pm, c.ym);
        const double expected = Es_expected(units, c.h, y, c.pm, c.ym);
        const double es = Es_at(units, c.h, y);
        EXPECT_NEAR(es, expected, 1e-6 * std::fabs(expected) + 1e-12)
            << "z " << c.h.z << " b " << c.h.b << " N " << c.h.N << " y " << y << " units "
            << units;
      }
    }
  }
}

TEST_F(HybridTest, Eps50IsDecidedAtEveryNode) {
  // eps50 runs from +0.02 at the top to -0.02 at the bottom: the upper nodes use
  // it, the lower ones (zero or less) compute it from N, within one pass.
  const Hybrid top{1, 2.0, 2.0, 0.6, 9, 10, 5, 0.02 * (1 - 2 * 2.0 / 12)};
  const Hybrid low{1, 10.0, 10.0, 0.6, 9, 10, 5, 0};
  Profile(i_Units_SI, top, 0.02, -0.02);
  NodeArrays.X_at_Node(2) = NodeArrays.XV_at_Node(2) = top.z;
  NodeArrays.X_at_Node(3) = NodeArrays.XV_at_Node(3) = low.z;
  NodeArrays.Y_at_Node(2) = NodeArrays.Y_at_Node(3) = 0.01;
  SoilLayerIndex.i_TopNodeInLayer(1) = 2;
  SoilLayerIndex.i_BottomNodeInLayer(1) = 3;
  Run_Pass();
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  const double e_top = Es_expected(i_Units_SI, top, 0.01, 1, 1);
  const double e_low = Es_expected(i_Units_SI, low, 0.01, 1, 1);
  EXPECT_NEAR(NodeArrays.Es_at_Node(2), e_top, 1e-6 * e_top);
  EXPECT_NEAR(NodeArrays.Es_at_Node(3), e_low, 1e-6 * e_low);
  EXPECT_TRUE(std::isfinite(NodeArrays.Es_at_Node(3)));
}

TEST_F(HybridTest, PrintedCurveFollowsItsCrossings) {
  for (const PrintCase& c : kPrintCases) {
    for (int units : {i_Units_SI, i_Units_USCS}) {
      SetUp();
      Profile(units, c.h, c.h.eps50, c.h.eps50);
      Print_At(c.h);
      ASSERT_FALSE(Failed()) << c.what << " " << RunState.ErrorStatus;
      const double to_y = units == i_Units_SI ? 1.0 : kM_per_in;
      const double to_p = units == i_Units_SI ? 1.0 : kKNm_per_lbin;
      const std::vector<Curve> curves = Plot_Curves();
      ASSERT_EQ(curves.size(), 1u) << c.what;
      const Curve& cv = curves[0];
      ASSERT_EQ(cv.y.size(), 17u) << c.what;
      std::vector<double> y(17), p(17);
      for (int j = 0; j < 17; ++j) {
        y[j] = cv.y[j] * to_y;
        p[j] = cv.p[j] * to_p;
      }
      // From 0, never decreasing, each point on the curve.
      EXPECT_EQ(y[0], 0.0) << c.what;
      for (int j = 1; j < 17; ++j) EXPECT_GE(y[j], y[j - 1]) << c.what << " point " << j + 1;
      for (int j = 0; j < 17; ++j) {
        EXPECT_NEAR(p[j], c.h.p(y[j]), 1e-6 * c.h.pu_dil()) << c.what << " point " << j + 1;
      }
      EXPECT_NEAR(y[16], 1.5 * y[15], 1e-6 * y[16]) << c.what;

      const std::vector<double> x = c.h.Crossings();
      ASSERT_EQ(static_cast<int>(x.size()), c.crossings) << c.what;
      const std::string report = Report_Text();
      EXPECT_EQ(Report_Value(report, "Number of intersection points between curves"), c.crossings)
          << c.what;
      const double tol = 1e-6 * y[16];
      const double tol_line = 5.1e-6 * to_y;  // the block's deflections have 5 decimals
      if (c.crossings == 0) {
        EXPECT_NEAR(y[15], c.h.yu_dil(), tol) << c.what;  // to the dilative peak
      } else if (c.crossings == 1 && c.on_plateau) {
        EXPECT_NEAR(y[15], x[0], tol) << c.what;  // the curve is flat beyond the crossing
        EXPECT_NEAR(Report_Value(report, "Intersection point y_i") * to_y, x[0], tol_line);
        EXPECT_NEAR(Report_Value(report, "Intersection point p_i") * to_p, c.h.pu_res(),
                    1e-3 * c.h.pu_res());
      } else if (c.crossings == 1) {
        // Up to the crossing, then on to the farther peak; the crossing is a point.
        EXPECT_NEAR(y[15], std::max(c.h.yu_dil(), 8 * c.h.y50()), tol) << c.what;
        EXPECT_TRUE(std::any_of(y.begin(), y.end(),
                                [&](double v) { return std::fabs(v - x[0]) <= 1e-6 * x[0]; }))
            << c.what;
        EXPECT_NEAR(Report_Value(report, "Intersection point y_i") * to_y, x[0], tol_line);
      } else {
        EXPECT_NEAR(y[8], x[0], 1e-6 * x[0]) << c.what;
        EXPECT_NEAR(y[15], x[1], 1e-6 * x[1]) << c.what;
        EXPECT_NEAR(Report_Value(report, "First intersection point y_1i") * to_y, x[0], tol_line);
        EXPECT_NEAR(Report_Value(report, "Second intersection point y_2i") * to_y, x[1], tol_line);
      }
      if (*c.note) {
        EXPECT_NE(report.find(c.note), std::string::npos) << c.what;
      } else {
        EXPECT_EQ(report.find("NOTE:"), std::string::npos) << c.what;
      }
    }
  }
}

TEST_F(HybridTest, ReportBlockOfComputedStrengthInUsUnits) {
  // Layer 2, 6 m down, N = 20: Sr from N at 16 blows (742.49 psf), eps50 from N (0.0016).
  const Hybrid h{2, 6.0, 6.0, 0.6, 9, 20, -1, 0};
  Profile(i_Units_USCS, h, 0, 0);
  Print_At(h);
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  const std::string r = Report_Text();
  EXPECT_NE(r.find("p-y Curve Computed Using the Hybrid Model for Liquefied Sand\n" +
                   std::string(60, '-') + "\n\n"),
            std::string::npos);
  EXPECT_NEAR(Report_Value(r, "Depth of p-y curve below pile head"), 6.0 / 0.3048, 1e-3);
  EXPECT_NEAR(Report_Value(r, "Normalized depth below ground surface in meters"), 9 * 6.0 / 10,
              1e-3);
  EXPECT_NEAR(Report_Value(r, "Input value for SPT blowcount (N1)60-cs"), 20, 1e-9);
  EXPECT_NEAR(Report_Value(r, "Computed value for residual shear strength"), 742.4853, 1e-4);
  EXPECT_NEAR(Report_Value(r, "Value of Epsilon_50 computed from STP blowcount"),
              0.1537 * std::exp(-0.229 * 20), 1e-4);
  // 5 decimals of pci
  EXPECT_NEAR(Report_Value(r, "Average Effective Unit Weight") * 271.4471312, 9, 2e-3);
  EXPECT_NE(r.find("by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)"),
            std::string::npos);
  EXPECT_EQ(r.find("WARNING: The normalized depth"), std::string::npos);
  EXPECT_NEAR(Report_Value(r, "Pu on Residual Curve") * kKNm_per_lbin, h.pu_res(),
              1e-5 * h.pu_res());
  EXPECT_NEAR(Report_Value(r, "Upper limit for Pu") * kKNm_per_lbin, h.pu_dil(), 1e-5 * h.pu_dil());
  EXPECT_NE(Plot_Text().find("Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. "
                             "points on p-y curve no. 1"),
            std::string::npos);
}

TEST_F(HybridTest, PrintedCurveStretchesToThePileDeflection) {
  const Hybrid h = kPrintCases[0].h;
  for (int units : {i_Units_SI, i_Units_USCS}) {
    SetUp();
    Profile(units, h, h.eps50, h.eps50);
    const double l = units == i_Units_SI ? 1.0 : 1.0 / kM_per_in;
    OptionFlags.ExtendPYCurvesMaximumDisp = 1;
    SoilProfile.Y_PY_Output(1) = 0.5 * l;  // beyond 1.5 yu_dil = 0.225 m
    Print_At(h);
    ASSERT_FALSE(Failed());
    const Curve c = Plot_Curves().at(0);
    EXPECT_NEAR(c.y[16], 0.5 * l, 1e-6 * l) << units;
    EXPECT_NEAR(c.y[15], 0.5 * l / 1.5, 1e-6 * l) << units;
  }
}

TEST_F(HybridTest, InputThatGivesNoCurveIsRefused) {
  struct Case {
    const char* what;
    int units;
    bool flat_layer;
    Hybrid h;
    const char* text;
  };
  const Hybrid h{1, 2.0, 2.0, 0.6, 9, 10, 5, 0.01};
  // 785 kN/m3 (5,000 pcf) above 8 m of ground: a normalised depth of 628 m,
  // where C = 0.2030 and the dilative curve rises slower than the residual
  // one (before: internal error 999 on the printed curve); a layer 1 curve
  // 200 m deep likewise.
  const Hybrid heavy{2, 8.0, 8.0, 0.6, 785, 10, 5, 0.01};
  const Hybrid deep{1, 200.0, 200.0, 0.6, 9, 10, 5, 0.01};
  const Case cases[] = {
      {"generic units", 3, false, h, "HyLiqSnd needs US customary or SI units"},
      {"no thickness, two blow counts", i_Units_SI, true, h,
       "the thickness of hybrid liquefied sand layer 1"},
      {"heavy soil above, SI", i_Units_SI, false, heavy,
       "the value 628.000 is not allowed for the normalized depth in meters of the p-y curve of "
       "hybrid liquefied sand layer 2 at depth 8.000 m (average effective unit weight "
       "785.000 kN/m3): there the exponent C of the dilative curve, 0.2030, is not above the 1/3 "
       "of the residual curve"},
      {"heavy soil above, US", i_Units_USCS, false, heavy,
       "hybrid liquefied sand layer 2 at depth 314.961 in (average effective unit weight "
       "4997.216 pcf)"},
      {"deep layer 1", i_Units_SI, false, deep, "the value 200.000 is not allowed"},
  };
  for (const Case& c : cases) {
    SetUp();
    const int units = c.units == i_Units_USCS ? i_Units_USCS : i_Units_SI;
    Profile(units, c.h, c.h.eps50, c.h.eps50, 250);
    if (c.units != units) Units(c.units);
    if (c.flat_layer) {
      SoilProfile.XLayerBottom(1) = SoilProfile.XLayerTop(1) = 2.0;
      SoilProfile.SPT_Point(2) = 12;
    }
    NodeArrays.Es_at_Node.Fill(50000.0);
    if (c.flat_layer) {
      One_Node(2.0, 0.01);
    } else {
      Station_At(units, c.h, 0.01);
    }
    Run_Pass();
    EXPECT_EQ(RunState.ErrorStatus, 193) << c.what;
    EXPECT_NE(Report_Text().find(c.text), std::string::npos) << c.what << Report_Text();
    EXPECT_EQ(NodeArrays.Es_at_Node(2), 50000.0) << c.what;
  }
}

// Just above the depth where C reaches 1/3 (a normalised depth of 180 m) the
// curve is still computed, without Inf or NaN.
TEST_F(HybridTest, CurveJustShallowerThanTheLimitIsComputed) {
  const Hybrid h{2, 8.0, 8.0, 0.6, 225, 10, 5, 0.01};  // z_n = 180 m
  ASSERT_GT(h.C(), 1.0 / 3.0);
  Profile(i_Units_SI, h, h.eps50, h.eps50, 250);
  const double es = Es_at(i_Units_SI, h, 0.01);
  EXPECT_TRUE(std::isfinite(es));
  EXPECT_NEAR(es, Es_expected(i_Units_SI, h, 0.01, 1, 1), 1e-6 * es);
}

}  // namespace
}  // namespace tavro::soil_test
