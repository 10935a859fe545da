// The slice material laws at chosen strains, each boundary on both sides,
// against the published curves written out here; the concrete law
// parameters; the slice routines' cracking and yielding flags.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "control/run_data/run_data.h"
#include "moment_curvature/concrete_law_parameters.h"
#include "moment_curvature/slice_laws.h"

namespace tavro {
namespace {

// One ksi in kPa: 4 ksi is 27579.03 kPa. Expected SI values are the US ones times this factor.
constexpr double kKsiToKPa = 6894.757291;

// Takes fc in ksi and derives the tension limit as 7.5 sqrt(f'c in psi), divided by 1000 to return
// to ksi. For fc = 4 that is -0.4743; tension is negative throughout. The confined-curve fields
// keep their defaults.
ConcreteLawValues Concrete(double fc, double eps0) {
  ConcreteLawValues v;
  v.fc = fc;
  v.eps0 = eps0;
  v.fr = -0.0075 * std::sqrt(1000 * fc);
  return v;
}

TEST(ConcreteLaws, StandardCurveAtItsBranchesAndBoundaries) {
  const double fc = 4, e0 = 0.002;
  const ConcreteLawValues v = Concrete(fc, e0);
  auto parabola = [&](double e) { return fc * (2 * e / e0 - (e / e0) * (e / e0)); };
  auto linear = [&](double e) { return fc - 0.15 * fc * (e - e0) / (0.0038 - e0); };
  const struct {
    double eps, stress;
  } cases[] = {
      {1e-4, parabola(1e-4)},       {0.0019999, parabola(0.0019999)},
      {0.002, fc},                  {0.003, linear(0.003)},
      {0.0038, 0.85 * fc},          {0.0038000001, 0.001},
      {0.01, 0.001},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Standard_Concrete_Compression(c.eps, v), c.stress, 1e-12) << c.eps;
  // A peak strain at or beyond 0.0038 has no descending branch.
  EXPECT_DOUBLE_EQ(Standard_Concrete_Compression(0.0038, Concrete(fc, 0.0038)), fc);
  // The lambda is bound to e0 = 0.002, so the value for a peak at 0.004 is written out: 4 (1.5 -
  // 0.5625) = 3.75 ksi, still on the rising branch.
  EXPECT_DOUBLE_EQ(Standard_Concrete_Compression(0.003, Concrete(fc, 0.004)), parabola(0.003) * 0 +
                       fc * (2 * 0.003 / 0.004 - 0.75 * 0.75));
  // Tension mirrors the parabola.
  EXPECT_NEAR(Concrete_Tension(-1e-4, v), -parabola(1e-4), 1e-12);
  EXPECT_EQ(Concrete_Tension(0.0, v), 0.0);
}

TEST(ConcreteLaws, CoreFillingParabolaNeverTurnsToTension) {
  const double fc = 3, e0 = 0.0015;  // 2 e0 = 0.003 < 0.0038
  const ConcreteLawValues v = Concrete(fc, e0);
  EXPECT_NEAR(Core_Concrete_Compression(0.0015, v), fc, 1e-12);
  // Past the peak the core law stays on the parabola instead of a straight line: 3 (3.333 - 2.778)
  // = 1.667 ksi.
  EXPECT_NEAR(Core_Concrete_Compression(0.0025, v), fc * (2 * 0.0025 / e0 - std::pow(0.0025 / e0, 2)),
              1e-12);
  // The parabola crosses zero at 0.003 and would give -2.33 ksi here, so it is cut off at zero.
  // Only beyond 0.0038 does the residual 0.001 take over.
  EXPECT_EQ(Core_Concrete_Compression(0.0035, v), 0.0);  // the parabola would be negative
  EXPECT_EQ(Core_Concrete_Compression(0.0038, v), 0.0);
  EXPECT_EQ(Core_Concrete_Compression(0.0039, v), 0.001);
  // With e0 = 0.002 the parabola at 0.0038 is 0.19 f'c.
  EXPECT_NEAR(Core_Concrete_Compression(0.0038, Concrete(fc, 0.002)), 0.19 * fc, 1e-12);
}

TEST(ConcreteLaws, ConfinedCurveOfMander) {
  ConcreteLawValues v;
  v.fcc = 5.5392;
  v.eps_cc = 0.005848;
  v.r = 1.3564;
  v.eps_cu = 0.015933;
  auto mander = [&](double e) {
    const double x = e / v.eps_cc;
    return v.fcc * v.r * x / (v.r - 1 + std::pow(x, v.r));
  };
  // At eps_cc the ratio x is 1 and the denominator becomes r, so the stress must equal fcc
  // whatever r is. The ultimate strain eps_cu still lies on the curve; anything above it gets the
  // residual.
  EXPECT_NEAR(Confined_Concrete_Compression(v.eps_cc, v), v.fcc, 1e-12);
  EXPECT_NEAR(Confined_Concrete_Compression(0.001, v), mander(0.001), 1e-12);
  EXPECT_NEAR(Confined_Concrete_Compression(v.eps_cu, v), mander(v.eps_cu), 1e-12);
  EXPECT_EQ(Confined_Concrete_Compression(v.eps_cu * 1.0000001, v), 0.001);
}

TEST(SteelLaws, ElasticPlasticAndHardening) {
  SteelLawValues v;
  v.E = 29000;
  v.fy = 60;
  bool y = false;
  EXPECT_DOUBLE_EQ(Elastic_Plastic_Steel(60.0 / 29000, v, y), 60.0);
  EXPECT_FALSE(y);  // exactly fy: not yielded
  EXPECT_EQ(Elastic_Plastic_Steel(0.01, v, y), 60.0);
  EXPECT_TRUE(y);
  // The flag is cleared by hand so that the compression check cannot pass on the yield recorded by
  // the tension call.
  y = false;
  EXPECT_EQ(Elastic_Plastic_Steel(-0.01, v, y), -60.0);
  EXPECT_TRUE(y);

  v.eps_su = 0.09;
  v.fsu_ratio = 1.5;
  v.eps_sh = 0.008;
  const double rho = v.eps_su - v.eps_sh, k = 30 * rho + 1;
  // m is the factor that makes the curve reach fsu_ratio at the end of hardening. Here rho =
  // 0.082, k = 3.46 and m is about 119.35; at d = rho the two terms of park are 1.703 and -0.203,
  // whose sum 1.5 gives 90 ksi. At d = 0 they are 1 and 0, which gives fy.
  const double m = (1.5 * k * k - 60 * rho - 1) / (15 * rho * rho);
  auto park = [&](double e) {
    const double d = e - v.eps_sh;
    return 60 * ((m * d + 2) / (60 * d + 2) + d * (60 - m) / (2 * k * k));
  };
  const double ey = 60.0 / 29000;
  y = false;
  EXPECT_DOUBLE_EQ(Hardening_Steel(ey, v, y), 29000 * ey);
  EXPECT_TRUE(y);  // exactly the yield strain sets the flag
  y = false;
  EXPECT_DOUBLE_EQ(Hardening_Steel(ey * 0.999, v, y), 29000 * ey * 0.999);
  EXPECT_FALSE(y);
  // Between the yield strain and eps_sh, both ends included, the stress stays on the flat plateau
  // at fy.
  EXPECT_DOUBLE_EQ(Hardening_Steel(0.005, v, y), 60);
  EXPECT_DOUBLE_EQ(Hardening_Steel(0.008, v, y), 60);
  // The curve starts with a slope of about 1630 ksi, so 1e-9 of strain adds about 1.6e-6 ksi,
  // which the tolerance has to cover.
  EXPECT_NEAR(Hardening_Steel(0.008 + 1e-9, v, y), 60, 1e-5);  // the curve starts at fy
  EXPECT_NEAR(Hardening_Steel(-0.04, v, y), -park(0.04), 1e-12);
  EXPECT_NEAR(Hardening_Steel(0.09, v, y), park(0.09), 1e-12);
  EXPECT_NEAR(park(0.09), 90, 1e-9);  // the curve ends at fsu
  // Beyond eps_su the stress is held at fsu; this law has no rupture, unlike the fibre composite
  // cable.
  EXPECT_DOUBLE_EQ(Hardening_Steel(0.2, v, y), 90);
}

TEST(SteelLaws, StrandsAtEveryBranchAndBoundary) {
  SteelLawValues v;
  // The limit strain can fall on a different branch for each sign. For kPCI250Strand, +0.0076 is
  // still linear (216.6 ksi), while -0.0076 is already on the curve (-216.667 ksi). The 1e-9
  // tolerance tells the two apart, so changing a strict comparison to an inclusive one fails here.
  const struct {
    int kind;
    double eps, stress;  // ksi
  } cases[] = {
      {kPCI250Strand, 0.0076, 28500 * 0.0076},
      {kPCI250Strand, 0.0077, 250 - 0.04 / (0.0077 - 0.0064)},
      {kPCI250Strand, -0.0076, -(250 - 0.04 / (0.0076 - 0.0064))},
      {kPCI250Strand, -0.0075, 28500 * -0.0075},
      {kPCI270Strand, 0.0086, 28500 * 0.0086},
      {kPCI270Strand, -0.0086, -28500 * 0.0086},
      {kPCI270Strand, 0.0087, 270 - 0.04 / (0.0087 - 0.007)},
      {kPCI270Strand, -0.05, -(270 - 0.04 / (0.05 - 0.007))},
      {kPCI300Strand, 0.0088846, 28500 * 0.0088846},
      {kPCI300Strand, -0.0088846, -(300 - 0.0835 / (0.0088846 - 0.0071))},
      {kPCI300Strand, 0.02, 300 - 0.0835 / (0.02 - 0.0071)},
      {kSmooth145Bars, 0.005, 145},
      {kSmooth145Bars, -0.005, -145},
      {kSmooth145Bars, 0.004, 29000 * 0.004},
      {kSmooth160Bars, 160.0 / 29000, 160},
      {kSmooth160Bars, 0.006, 160},
      {kSmooth160Bars, -0.005, -145},
      {kDeformedBars, 0.01, 150},  // size index 0
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Strand_Steel(c.kind, c.eps, v), c.stress, 1e-9) << c.kind << " " << c.eps;
  }
  // The prestrain adds to the slice strain; SI stresses are the ksi values in kPa.
  v.prestrain = -0.005;
  // The total strain is 0.001 - 0.005 = -0.004, so a slice in compression gives -114 ksi here.
  EXPECT_NEAR(Strand_Steel(kPCI270Strand, 0.001, v), 28500 * -0.004, 1e-9);
  v.si = true;
  EXPECT_NEAR(Strand_Steel(kPCI270Strand, 0.001, v), 28500 * -0.004 * kKsiToKPa, 1e-6);
  // Drops the prestrain and the SI switch, which would otherwise carry over into the size loop.
  v = SteelLawValues{};
  // Strain -0.02 is far into the flat part, so each size must return its own limit with the sign
  // of the strain.
  for (int size : {1, 2, 3, 5}) {
    v.size_index = size;
    const double fpu = size == 1 ? 157 : size == 2 ? 150 : 160;
    EXPECT_DOUBLE_EQ(Strand_Steel(kDeformedBars, -0.02, v), -fpu) << size;
  }
}

TEST(SteelLaws, FibreCompositeCableRupturesAtItsUltimateStrain) {
  SteelLawValues v;
  v.size_index = 0;
  // The rupture strain is strength over modulus, about 0.01497.
  const double E = 24221.42, eu = 362.596 / 24221.42;
  EXPECT_NEAR(Strand_Steel(kCFCCStrand, eu, v), E * eu, 1e-9);
  EXPECT_EQ(Strand_Steel(kCFCCStrand, eu * 1.000001, v), 0.0);
  // The limit is inclusive in positive strain only: +eu still carries its full stress, -eu has
  // already ruptured.
  EXPECT_EQ(Strand_Steel(kCFCCStrand, -eu, v), 0.0);
  EXPECT_NEAR(Strand_Steel(kCFCCStrand, -eu * 0.999, v), -E * eu * 0.999, 1e-9);
  v.si = true;  // the kPa table directly
  // Expects 167000 kPa. Converting the ksi modulus instead would give about 167000.8, far outside
  // the tolerance.
  EXPECT_NEAR(Strand_Steel(kCFCCStrand, 0.001, v), 1.67e8 * 0.001, 1e-6);
  v.size_index = 11;
  EXPECT_EQ(Strand_Steel(kCFCCStrand, 0.001, v), 0.0);
}

TEST(LawTable, OneRowPerReinforcementLaw) {
  for (int kind = kReinforcingBars; kind <= kCFCCStrand; ++kind) {
    // This kind lies inside the looped range but has no law, so its lookup must give null.
    if (kind == kFirstStrandKind) {
      EXPECT_EQ(Reinforcement_Law(kind), nullptr);
      continue;
    }
    ASSERT_NE(Reinforcement_Law(kind), nullptr) << kind;
    // Comparing the row's own kind catches a table whose rows have been shifted or reordered.
    EXPECT_EQ(Reinforcement_Law(kind)->kind, kind);
  }
  EXPECT_EQ(Reinforcement_Law(kNoReinforcement), nullptr);
  EXPECT_EQ(Reinforcement_Law(11), nullptr);
}

class LawParameters : public ::testing::Test {
 protected:
  // The parameters live in the global EI_Vars, so each test starts from a reset state and does not
  // depend on which test ran before.
  void SetUp() override { Reset_To_Fresh_Process_State(); }
};

TEST_F(LawParameters, StandardConcreteInUSAndSI) {
  EI_Vars.i_SectionUnits = i_Units_USCS;
  EI_Vars.rd_Fc = 4;
  EI_Vars.i_ReinforcementKind = kReinforcingBars;
  Compute_Concrete_Parameters(kStandardConcrete);
  const double ec = 57000 * std::sqrt(4000.0) / 1000, fr = -7.5 * std::sqrt(4000.0) / 1000;
  // et is the strain where the mirrored parabola reaches Fr. With fr / 4 = -0.1186 the root is
  // 0.9388, so et = -0.001886 x 0.0612 = -0.000115.
  const double e0 = 1.7 * 4 / ec, et = -e0 * (1 - std::sqrt(1 + fr / 4));
  EXPECT_NEAR(EI_Vars.rd_Ec, ec, 1e-9);
  EXPECT_NEAR(EI_Vars.rd_Fr, fr, 1e-12);
  EXPECT_NEAR(EI_Vars.rd_Eps0, e0, 1e-15);
  EXPECT_NEAR(EI_Vars.rd_EpsTension, et, 1e-15);
  // Fixed numbers check the result independently of the formulas repeated above.
  EXPECT_NEAR(EI_Vars.rd_Ec, 3605.0, 0.05);
  EXPECT_NEAR(EI_Vars.rd_EpsTension, -0.00011537, 1e-8);
  // Strand sections: 4 sqrt(f'c).
  EI_Vars.i_ReinforcementKind = kPCI270Strand;
  Compute_Concrete_Parameters(kStandardConcrete);
  EXPECT_NEAR(EI_Vars.rd_Fr, -4 * std::sqrt(4000.0) / 1000, 1e-12);

  // SI: the same strains, Ec and Fr in kPa; f'c keeps its value as read.
  EI_Vars.i_SectionUnits = i_Units_SI;
  EI_Vars.i_ReinforcementKind = kReinforcingBars;
  EI_Vars.rd_Fc = 4 * kKsiToKPa;
  EI_Vars.rd_Es_Bar = 200e6;
  // Repeated calls would expose a unit conversion written back to the shared inputs, since it
  // would compound with each call; f'c and the bar modulus must therefore come back exactly equal.
  for (int repeat = 0; repeat < 3; ++repeat) Compute_Concrete_Parameters(kStandardConcrete);
  EXPECT_EQ(EI_Vars.rd_Fc, 4 * kKsiToKPa);
  EXPECT_EQ(EI_Vars.rd_Es_Bar, 200e6);
  EXPECT_NEAR(EI_Vars.rd_Ec, ec * kKsiToKPa, 1e-6);
  EXPECT_NEAR(EI_Vars.rd_Fr, fr * kKsiToKPa, 1e-9);
  EXPECT_NEAR(EI_Vars.rd_Eps0, e0, 1e-14);
  EXPECT_NEAR(EI_Vars.rd_EpsTension, et, 1e-14);

  // An arbitrary marker value shows that the call without concrete leaves this field alone while
  // it sets Ec to zero.
  EI_Vars.rd_Eps0 = 0.123;
  Compute_Concrete_Parameters(kNoConcrete);
  EXPECT_EQ(EI_Vars.rd_Ec, 0.0);
  EXPECT_EQ(EI_Vars.rd_Eps0, 0.123);  // no law reads it for a steel section
}

// Slice routines on a 10-in deep working record.
class SliceRoutines : public LawParameters {
 protected:
  void SetUp() override {
    // The base reset must come first, as it would wipe the record built below. Units,
    // reinforcement kind and f'c must likewise be set before the parameters are computed from
    // them.
    LawParameters::SetUp();
    EI_Vars.i_NumSlices = kNumSlices;
    EI_Vars.rd_Depth = 10;
    for (int k = 1; k <= kNumSlices; ++k) EI_Vars.SliceMidDepth(k) = (k - 0.5) * 0.1;
    EI_Vars.i_SectionUnits = i_Units_USCS;
    EI_Vars.i_ConcreteLaw = kStandardConcrete;
    EI_Vars.i_ReinforcementKind = kReinforcingBars;
    EI_Vars.rd_Fc = 4;
    Compute_Concrete_Parameters(kStandardConcrete);
    EI_Vars.i_curve = 1;
    EI_Vars.i_ThrustIndex = 1;
    RunState.i_Current_Section = 1;
  }
  // Stores the curvature at point 1 of thrust 1, matching the indices chosen in SetUp, and the
  // axis depth, then derives the slice strains from the same pair. Strain at depth y is phi (c -
  // y), positive in compression above the axis.
  void Strain_State(double phi, double c) {
    EI_Vars.MC_Curvature(1, 1) = phi;
    EI_Vars.rd_Neutral_Axis_Depth = c;
    Compute_Slice_Strains(phi, c);
  }
};

TEST_F(SliceRoutines, ConcreteCracksAtTheFirstSliceBeyondFr) {
  // Neutral axis at 9.95: only slice 100 in tension, strain -phi * 0.05.
  Strain_State(0.002 / 5, 9.95);
  Compute_Concrete_Stress();
  // The bottom fibre, at depth 10, reaches only 0.0004 x 0.05 = 2e-5 in tension, about a sixth of
  // eps_t.
  EXPECT_FALSE(EI_Vars.b_ConcreteCracked);
  EXPECT_NEAR(EI_Vars.ConcreteSliceStress(100), 0.0, 1e-12);  // on the axis
  EXPECT_GT(EI_Vars.ConcreteSliceStress(1), 0.0);

  // Axis at mid-depth, small curvature: the tension slices keep stress until
  // the first one beyond Fr; it and all below it carry none.
  const double et = EI_Vars.rd_EpsTension;
  Strain_State(-et / 3.0, 5.0);  // the bottom fibre at 5/3 of eps_t
  Compute_Concrete_Stress();
  EXPECT_TRUE(EI_Vars.b_ConcreteCracked);  // the opposite fibre beyond eps_t
  // Slices 51 to 80 are themselves below eps_t (slice 80 is at 2.95/3 of it), yet once the section
  // counts as cracked they lose their tension too.
  for (int k = 51; k <= 100; ++k) EXPECT_EQ(EI_Vars.ConcreteSliceStress(k), 0.0) << k;

  Strain_State(-et / 6.0, 5.0);  // bottom fibre at 5/6 of eps_t
  Compute_Concrete_Stress();
  EXPECT_FALSE(EI_Vars.b_ConcreteCracked);
  EXPECT_LT(EI_Vars.ConcreteSliceStress(100), 0.0);
  // Slice 100 is centred 4.95 in below the axis, at 0.825 of eps_t, so its stress lies between Fr
  // and zero.
  EXPECT_GT(EI_Vars.ConcreteSliceStress(100), EI_Vars.rd_Fr);

  // The strains are unchanged from the uncracked case above; this flag alone makes the section
  // cracked and removes all tension.
  EI_Vars.b_CrackedByTension = true;
  Compute_Concrete_Stress();
  EXPECT_TRUE(EI_Vars.b_ConcreteCracked);
  for (int k = 51; k <= 100; ++k) EXPECT_EQ(EI_Vars.ConcreteSliceStress(k), 0.0) << k;
}

TEST_F(SliceRoutines, BarsYieldAndEmptySlicesCarryNothing) {
  EI_Vars.rd_Es_Bar = 29000;
  EI_Vars.rd_Fy_Bar = 60;
  EI_Vars.RebarSliceArea(5) = 1;
  EI_Vars.RebarSliceArea(95) = 1;
  Strain_State(0.001, 5.0);  // +-0.0045 at slices 5 and 95
  EI_Vars.b_SteelYielded = false;
  Compute_Rebar_Stress();
  EXPECT_EQ(EI_Vars.RebarSliceStress(5), 60.0);
  EXPECT_EQ(EI_Vars.RebarSliceStress(95), -60.0);
  // Slice 50 has a strain of 0.00005, which would mean 1.45 ksi, but it holds no bar area and so
  // gets zero.
  EXPECT_EQ(EI_Vars.RebarSliceStress(50), 0.0);
  EXPECT_TRUE(EI_Vars.b_SteelYielded);

  // Slice 1 is still strained to 0.00495, so only the zero thickness keeps the casing free of
  // stress. The flag is cleared again because the bars have just set it.
  EI_Vars.rd_ShellThickness = 0;
  EI_Vars.b_SteelYielded = false;
  Compute_Casing_Stress();
  EXPECT_EQ(EI_Vars.CasingSliceStress(1), 0.0);
  EXPECT_FALSE(EI_Vars.b_SteelYielded);
}

}  // namespace
}  // namespace tavro
