// Massive rock p-y curves against Liang et al. (2009) computed here: the
// hyperbola with K_i from the rock-mass modulus options and p_u from the
// Hoek-Brown strength, the stiffness the curve reads, the input checks and the
// printed curve.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "rock_fixture.h"

namespace tavro::soil_test {
namespace {

constexpr double kPi = std::numbers::pi;

// Hoek-Brown strength at sigma_3 with the equivalent friction and cohesion.
struct HB {
  double s1, sn, tau, phi, c;
  HB(double s3, double qu, double mb, double s, double a) {
    s1 = s3 + qu * std::pow(mb * s3 / qu + s, a);
    sn = (s1 - s3) * (s1 - s3) / (0.5 * qu * mb + 2 * (s1 - s3)) + s3;
    tau = (sn - s3) * std::sqrt(qu * mb / (2 * (s1 - s3)) + 1);
    phi = kPi / 2 - std::asin(std::min(1.0, 2 * tau / (s1 - s3)));
    c = tau - sn * std::tan(phi);
  }
};

// Liang, Yang and Nusairat (2009) for a rock layer from the ground surface,
// uniform unit weight g (so every average unit weight is g).
struct Liang {
  double qu, nu, GSI, mi, Ei, Erm_in, EI, b, g, H, z;
  double Erm() const { return Erm_in > 0 ? Erm_in : Ei / 100 * std::exp(GSI / 21.7); }
  double Ki() const {
    return b / 12 * Erm() * std::exp(-2 * nu) * std::pow(EI / (Erm() * std::pow(b, 4)), 0.284);
  }
  double mb() const { return mi * std::exp((GSI - 100) / 28); }
  double s() const { return std::exp((GSI - 100) / 9); }
  double a() const { return std::max(0.5, 0.65 - GSI / 200); }
  double pus() const {
    const double ss = 0;  // rock at the ground surface
    const HB h(g * H / 3, qu, mb(), s(), a());
    const double phi = h.phi, c = h.c, th = phi / 2, be = kPi / 4 + phi / 2;
    const double Ka = std::pow(std::tan(kPi / 4 - phi / 2), 2), Ko = 1 - std::sin(phi);
    const double sm = ss + 0.5 * H * g;
    const double C1 = H * std::tan(be) / std::cos(th) * (sm * Ko * std::tan(phi) + c);
    const double T = (2 * H * std::tan(be) * std::tan(th) + b) * c;
    const double C2 = (((ss + g * H) * b + (2 * ss + g * H) * H * std::tan(be) * std::tan(th)) *
                           std::tan(be) +
                       2 * C1 * std::cos(th) * std::cos(be) + T) /
                      (std::sin(be) - std::tan(phi) * std::cos(be));
    const double C3 = T / std::cos(be) + C2 * std::tan(phi);
    const double C4 = H * std::tan(be) * Ko * sm / std::cos(th);
    const double Zo = 2 * c / (std::sqrt(Ka) * g) - ss / g;
    const double C5 = std::max(0.0, (H - Zo) * Ko * b * g);
    return (2 * C1 * std::cos(th) + C3) * std::sin(be) + C2 * std::cos(be) -
           2 * C4 * std::sin(th) - C5;
  }
  double pud() const {
    const HB h(z * g, qu, mb(), s(), a());
    const double Ka = std::pow(std::tan(kPi / 4 - h.phi / 2), 2);
    const double Pa = std::max(z * g * Ka - 2 * std::sqrt(Ka) * h.c, 0.0);
    return (kPi / 4 * h.s1 - Pa + 2 * 5.4194 * std::sqrt(qu) / 3) * b;
  }
  double pu() const { return std::min(pus(), pud()); }
  double p(double y) const { return y / (1 / Ki() + y / pu()); }
};

class MassiveRockTest : public RockTest {
 protected:
  // A 24 in pile (E I = 2.9e10 lb-in^2) in massive rock 0 to 600 in.
  Liang Set(double x, double Erm_in, double GSI = 50) {
    Layers({{13, 0, 600, 0.04, 0.04}});
    Both(SoilProfile.quRock_Point, 1, 5000, 5000);
    Both(SoilProfile.Poisson_Point, 1, 0.25, 0.25);
    Both(SoilProfile.GSI_Point, 1, GSI, GSI);
    Both(SoilProfile.Ei_Point, 1, 1e6, 1e6);
    Both(SoilProfile.Erm_Point, 1, Erm_in, Erm_in);
    Both(HoekBrownIndex.mi_Point, 1, 10, 10);
    Pile(24, 600, 50);
    NodeArrays.EIInitial_at_Node.Fill(2.9e10);
    One_Node(x, 0);
    return Liang{5000, 0.25, GSI, 10, 1e6, Erm_in, 2.9e10, 24, 0.04, x, x};
  }
};

TEST_F(MassiveRockTest, SecantModulusFollowsTheHyperbola) {
  struct Case {
    double x, Erm_in, y_over_yr;  // y_r = p_u / K_i
    double pm, ym;
  };
  const Case cases[] = {
      {12, 0, 0.5, 1, 1},     {120, 0, 0.5, 1, 1},   {480, 0, 3, 1, 1},   // computed E_rm
      {120, 2e5, 0.5, 1, 1},  {120, 2e5, 10, 1, 1},                       // E_rm from input
      {120, 0, 0, 1, 1},      {120, 0, 0, 0.6, 2.5}, {120, 0, 2, 0.6, 2.5}};
  for (const Case& k : cases) {
    SetUp();
    const Liang r = Set(k.x, k.Erm_in);
    Modifiers(0, k.pm, k.ym, 1e6, k.pm, k.ym);
    const double y = k.y_over_yr * r.pu() / r.Ki();
    const double expected = y == 0 ? k.pm * r.Ki() / k.ym : k.pm * r.p(y) / (k.ym * y);
    EXPECT_NEAR(Es_at(2, y * k.ym), expected, 1e-9 * expected) << k.x << " " << k.y_over_yr;
  }
}

// The node's initial stiffness enters K_i; where a node has none, the node
// above, and at the layer's first node the pile's E I (here 29e6 x 1000).
TEST_F(MassiveRockTest, BendingStiffnessOfTheNodeOrTheNodeAbove) {
  Liang r = Set(120, 0);
  NodeArrays.EIInitial_at_Node(2) = 5.8e10;
  r.EI = 5.8e10;
  EXPECT_NEAR(Es_at(2, 0), r.Ki(), 1e-9 * r.Ki());
  NodeArrays.EIInitial_at_Node(2) = std::nan("");
  NodeArrays.EIInitial_at_Node(1) = 1.0e10;
  r.EI = 1.0e10;
  EXPECT_NEAR(Es_at(2, 0), r.Ki(), 1e-9 * r.Ki());
  NodeArrays.EIInitial_at_Node(1) = 0;
  r.EI = 2.9e10;
  EXPECT_NEAR(Es_at(2, 0), r.Ki(), 1e-9 * r.Ki()) << "never a stiffness of 0";
  EXPECT_GT(NodeArrays.Es_at_Node(1), 0.0);
}

TEST_F(MassiveRockTest, InputChecks) {
  struct Case {
    const char* what;
    void (*change)();
    int status;
    const char* heading;
  };
  const Case cases[] = {
      {"strength 0", [] { Both(SoilProfile.quRock_Point, 1, 0, 0); }, 193, "No. 93"},
      {"Poisson 0", [] { Both(SoilProfile.Poisson_Point, 1, 0, 0); }, 185, "No. 85 *****"},
      {"Poisson 0.5", [] { Both(SoilProfile.Poisson_Point, 1, 0.5, 0.5); }, 186, "No. 86 *****"},
      {"Poisson just below 0.5", [] { Both(SoilProfile.Poisson_Point, 1, 0.4999, 0.4999); }, 0,
       nullptr},
      {"E_rm negative", [] { Both(SoilProfile.Erm_Point, 1, -1, -1); }, 189, "No. 89 *****"},
      {"both moduli 0", [] { Both(SoilProfile.Ei_Point, 1, 0, 0); }, 182, "No. 82 ****"},
      {"E_rm given, E_i 0", [] {
         Both(SoilProfile.Ei_Point, 1, 0, 0);
         Both(SoilProfile.Erm_Point, 1, 2e5, 2e5);
       }, 0, nullptr},
  };
  for (const Case& k : cases) {
    SetUp();
    Set(120, 0);
    k.change();
    NodeArrays.Y_at_Node(2) = 0.01;
    Run_Pass();
    EXPECT_EQ(RunState.ErrorStatus, k.status) << k.what;
    if (k.heading) {
      EXPECT_NE(Report_Text().find(k.heading), std::string::npos) << k.what;
      EXPECT_NE(Msg_Text().find(k.heading), std::string::npos) << k.what;
    }
  }
  // A node outside the layer's property points (error 83 names the depths).
  SetUp();
  Set(120, 0);
  SoilProfile.XSoil_Point(1) = 24;
  Run_Pass();
  EXPECT_EQ(RunState.ErrorStatus, 183);
  EXPECT_NE(Report_Text().find("Nodal point depth of layer = ,0.000 in"), std::string::npos);
}

TEST_F(MassiveRockTest, ModulusRatioWarnings) {
  Set(120, 0);
  Both(SoilProfile.Ei_Point, 1, 2e5, 2e5);  // E_i / q_u = 40 < 75
  Es_at(2, 0.01);
  EXPECT_GT(WarningRegistry.WarnCount(331), 0);
  EXPECT_EQ(WarningRegistry.WarnCount(330), 0);
  SetUp();
  Set(120, 4e4);  // E_rm / q_u = 8 < 10
  Es_at(2, 0.01);
  EXPECT_GT(WarningRegistry.WarnCount(330), 0);
  EXPECT_EQ(WarningRegistry.WarnCount(331), 0);
}

// Printed points at response fractions f of p_u: y = y_r f / (1 - f), the
// last at 28.8 y_r where p = 0.9664 p_u. The stiffness comes from the section.
TEST_F(MassiveRockTest, PrintedCurveAtResponseFractions) {
  Liang r = Set(120, 0);
  PileSections.i_Number_of_Sections = 1;
  SectionNodeMap.i_First_Node_of_Section(1) = 1;
  // Before the load cases the first node has no stiffness yet: the section's
  // first curve point at the first thrust, in kip-in^2, gives it.
  NodeArrays.EIInitial_at_Node(1) = 0;
  PileSection(1).SectionType = 1;
  MPhiTables.i_Num_MPhi_Points(1, 1) = 10;
  MPhiTables.rd_MPhi_EI(1, 1, 1) = 2.9e7;
  Print_At(1, {120});
  ASSERT_FALSE(Failed()) << RunState.ErrorStatus;
  const std::vector<PlotLine> pts = Line8();
  ASSERT_EQ(pts.size(), 17u);
  const double f[16] = {0,   0.1, 0.2,  0.3,   0.4,  0.5,  0.6,  0.7,
                        0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};
  const double yr = r.pu() / r.Ki();
  for (int i = 0; i < 17; ++i) {
    const double y = i < 16 ? yr * f[i] / (1 - f[i]) : 28.8 * yr;
    const double p = (i < 16 ? f[i] : 28.8 / 29.8) * r.pu();  // 0.9664 p_u at the last
    EXPECT_NEAR(pts[i].Field(0), y, 1e-6 * y + 1e-15) << i;
    EXPECT_NEAR(pts[i].Field(1), p, 1e-6 * p + 1e-12) << i;
  }
  EXPECT_EQ(pts[0].label, "Line 8(1): y (in), p (lb/in), for Massive Rock");
  const std::string report = Report_Text();
  EXPECT_TRUE(Has_Line(
      report, "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009"));
  EXPECT_TRUE(Has_Line(report, Value("Hoek-Brown Material Index, mi", "        10")));
  EXPECT_TRUE(Has_Line(report, "Computation Option 1: Rock mass modulus value computed internally."));
  EXPECT_NE(report.find(r.pud() > r.pus() ? "p_u (shallow conditions control)"
                                          : "p_u (deep conditions control)"),
            std::string::npos);
  // A section stiffness when the section's first node has one.
  SetUp();
  r = Set(120, 0);
  PileSections.i_Number_of_Sections = 1;
  SectionNodeMap.i_First_Node_of_Section(1) = 1;
  NodeArrays.EIInitial_at_Node(1) = 5.8e10;
  r.EI = 5.8e10;
  Print_At(1, {120});
  const std::vector<PlotLine> pts2 = Line8();
  ASSERT_EQ(pts2.size(), 17u);
  const double y5 = r.pu() / r.Ki() * 0.4 / 0.6;
  EXPECT_NEAR(pts2[4].Field(0), y5, 1e-6 * y5);
}

}  // namespace
}  // namespace tavro::soil_test
