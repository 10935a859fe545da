// Slice material laws. Published curves used:
//   standard concrete: Hognestad parabola f'c (2x - x^2), x = eps/eps0, then
//     linear to 0.85 f'c at eps = 0.0038; tension mirrors the parabola to Fr;
//   confined concrete: Mander, Priestley and Park (1988),
//     f'cc r x / (r - 1 + x^r), x = eps/eps_cc;
//   bars with strain hardening: Park and Paulay,
//     fy [(m d + 2)/(60 d + 2) + d (60 - m) / (2 (30 rho + 1)^2)], d = |eps| - eps_sh;
//   strands: the PCI power formulas of the 250, 270 and 300 grades (ksi,
//     E = 28500 ksi), elastic-plastic smooth and deformed bars (E = 29000 ksi)
//     and elastic-brittle fibre composite cable.
// Each slice routine picks its law row once per evaluation and applies it to
// every slice; nothing is allocated.
#include "moment_curvature/slice_laws.h"

#include <cmath>

#include "control/run_data/run_data.h"

namespace tavro {

namespace {

using Slices = Array1<double, kNumSlices>;

// Also ends the parabola of core-filling concrete; confined concrete runs to eps_cu instead. Past
// its end each compression law returns kCrushedStress, the same number in ksi and kPa.
constexpr double kCrushingStrain = 0.0038;  // end of the standard concrete curve
constexpr double kCrushedStress = 0.001;    // token stress of a crushed slice
constexpr double kSoftening = 0.15;         // fall of the linear branch, fraction of f'c

double Sign(double x) {
  return x < 0.0 ? -1.0 : 1.0;
}

// ---- Strand and special-bar constants (ksi) ---------------------------------
constexpr double kPCIModulus = 28500.0;
constexpr double kBarModulus = 29000.0;

// Strength and modulus are held in both unit systems, so CFCC picks a pair and needs no
// Strand_Units. A row's pairs must agree on rupture strain: in the first, 362.596 / 24221.42 and
// 2500000 / 1.67e8 both give about 0.01497.
struct CFCCRow {
  double E_ksi, fu_ksi, E_kPa, fu_kPa;
};
constexpr int kNumCFCCSizes = 11;
constexpr CFCCRow kCFCC[kNumCFCCSizes] = {
    {24221.42, 362.596, 1.67e8, 2500000}, {22480.96, 354.435, 1.55e8, 2443730},
    {22480.96, 353.813, 1.55e8, 2439446}, {22480.96, 351.146, 1.55e8, 2421053},
    {22480.96, 338.758, 1.55e8, 2335640}, {22480.96, 335.959, 1.55e8, 2316347},
    {19870.26, 222.27, 1.37e8, 1532493},  {19870.26, 222.294, 1.37e8, 1532655},
    {19870.26, 214.845, 1.37e8, 1481297}, {18419.88, 206.322, 1.27e8, 1422530},
    {21030.57, 217.912, 1.45e8, 1502441},
};

double Strand_Units(const SteelLawValues& v) {
  return v.si ? kStrandKsiToKPa : 1.0;
}

double PCI250(double eps, const SteelLawValues& v, bool&) {
  const double e = eps + v.prestrain;
  double s = 0.0;
  // Line and curve nearly meet at this limit: at e = 0.0076 they give 28500 * 0.0076 = 216.6 ksi
  // and 250 - 0.04 / 0.0012 = 216.67. Moving the limit alone opens a jump, and at 0.0064 the curve
  // would divide by zero.
  if (e > -0.0076 && e <= 0.0076) {
    s = kPCIModulus * e;
  } else {
    s = Sign(e) * std::fmin(250.0, 250.0 - 0.04 / (std::fabs(e) - 0.0064));
  }
  return s * Strand_Units(v);
}

double PCI270(double eps, const SteelLawValues& v, bool&) {
  const double e = eps + v.prestrain;
  double s = 0.0;
  if (e >= -0.0086 && e <= 0.0086) {
    s = kPCIModulus * e;
  } else {
    s = Sign(e) * std::fmin(270.0, 270.0 - 0.04 / (std::fabs(e) - 0.007));
  }
  return s * Strand_Units(v);
}

double PCI300(double eps, const SteelLawValues& v, bool&) {
  const double e = eps + v.prestrain;
  double s = 0.0;
  if (e > -0.0088846 && e <= 0.0088846) {
    s = kPCIModulus * e;
  } else {
    s = Sign(e) * std::fmin(300.0, 300.0 - 0.0835 / (std::fabs(e) - 0.0071));
  }
  return s * Strand_Units(v);
}

double Plastic_Bar(double e, double fpu) {
  return std::fabs(e) <= fpu / kBarModulus ? kBarModulus * e : Sign(e) * fpu;
}

double Smooth145(double eps, const SteelLawValues& v, bool&) {
  const double e = eps + v.prestrain;
  // 0.005 is 145 / 29000, so the elastic line reaches the plateau exactly there; the two numbers
  // must change together.
  const double s = std::fabs(e) <= 0.005 ? kBarModulus * e : Sign(e) * 145.0;
  return s * Strand_Units(v);
}

double Smooth160(double eps, const SteelLawValues& v, bool&) {
  return Plastic_Bar(eps + v.prestrain, 160.0) * Strand_Units(v);
}

double Deformed(double eps, const SteelLawValues& v, bool&) {
  double fpu = 150.0;
  if (v.size_index == 1) fpu = 157.0;
  if (v.size_index == 3 || v.size_index == 5) fpu = 160.0;
  return Plastic_Bar(eps + v.prestrain, fpu) * Strand_Units(v);
}

double CFCC(double eps, const SteelLawValues& v, bool&) {
  if (v.size_index < 0 || v.size_index >= kNumCFCCSizes) return 0.0;
  const CFCCRow& row = kCFCC[v.size_index];
  const double E = v.si ? row.E_kPa : row.E_ksi, fu = v.si ? row.fu_kPa : row.fu_ksi;
  const double eu = fu / E;
  const double e = eps + v.prestrain;
  // Past the rupture strain the stress drops to zero instead of holding fu. Only the current
  // strain counts, so a slice carries stress again if a later trial brings it back within eu.
  return (e > -eu && e <= eu) ? E * e : 0.0;
}

// A kind without a row ends up with zero stress. Hardening_Steel has no row because
// Compute_Hardening_Rebar_Stress chooses it by flag, without consulting this table.
constexpr SteelLawRow kSteelLaws[] = {
    {kReinforcingBars, Elastic_Plastic_Steel}, {kPCI250Strand, PCI250},
    {kPCI270Strand, PCI270},                   {kPCI300Strand, PCI300},
    {kSmooth145Bars, Smooth145},               {kSmooth160Bars, Smooth160},
    {kDeformedBars, Deformed},                 {kCFCCStrand, CFCC},
};

// ---- Concrete ----------------------------------------------------------------

struct ConcreteLawRow {
  int code;                    // ConcreteLaw
  CompressionLaw compression;  // nullptr: no concrete
};
constexpr ConcreteLawRow kConcreteLaws[] = {
    {kNoConcrete, nullptr},
    {kStandardConcrete, Standard_Concrete_Compression},
};

// An unknown code gives nullptr, while kNoConcrete gives a row whose law is nullptr; a caller has
// to test for both.
const ConcreteLawRow* Concrete_Law(int code) {
  for (const ConcreteLawRow& row : kConcreteLaws)
    if (row.code == code) return &row;
  return nullptr;
}

ConcreteLawValues Concrete_Values() {
  ConcreteLawValues v;
  v.fc = EI_Vars.rd_Fc;
  v.eps0 = EI_Vars.rd_Eps0;
  v.fr = EI_Vars.rd_Fr;
  v.fcc = EI_Vars.rd_Fcc;
  v.eps_cc = EI_Vars.rd_EpsCC;
  v.r = EI_Vars.rd_ConfinedR;
  v.eps_cu = EI_Vars.rd_EpsCU;
  return v;
}

// Strain of the fibre opposite the compression edge at the search's depth.
double Opposite_Fibre_Strain(bool with_prestrain) {
  const double phi = EI_Vars.MC_Curvature(EI_Vars.i_curve, EI_Vars.i_ThrustIndex);
  // Negative when the neutral axis lies within the depth: 10 and 30 with phi = 0.0001 give -0.002.
  // Both curvature and axis depth come from the working record, not from the arguments of
  // Compute_Slice_Strains, so the caller must keep the two in step.
  const double eb = (EI_Vars.rd_Neutral_Axis_Depth - EI_Vars.rd_Depth) * phi;
  return with_prestrain ? eb + EI_Vars.rd_ConcretePrestrain : eb;
}

// One pass of a concrete law over the slices from the compression edge down.
// In tension a slice carries the mirrored parabola until one slice passes Fr
// (or the section is cracked by a tension thrust, when that flag is honoured);
// from then on no slice in tension carries stress. Returns the final cracked
// state.
bool Concrete_Slices(Slices& out, CompressionLaw compression, const ConcreteLawValues& v,
                     bool cracked, bool honour_tension_crack) {
  const bool tension_crack = honour_tension_crack && EI_Vars.b_CrackedByTension;
  for (int i = 1; i <= EI_Vars.i_NumSlices; ++i) {
    const double eps = EI_Vars.SliceStrain(i);
    if (eps <= 0.0) {
      double s = 0.0;
      if (!cracked) {
        const double st = Concrete_Tension(eps, v);
        // Both stresses are negative, so passing Fr means st < fr. With fc = 4, eps0 = 0.002 and
        // fr = -0.474, a strain of -0.0001 gives -0.39 and holds, while -0.00015 gives -0.58 and
        // cracks. The state has to latch because the parabola turns back after q = 1: at q = 1.95
        // it reads -0.39 again and would pass as uncracked.
        if (st < v.fr || tension_crack) {
          cracked = true;
        } else {
          s = st;
        }
      }
      out(i) = s;
    } else {
      out(i) = compression(eps, v);
    }
  }
  return cracked;
}

// Writes only first to last, so callers clear the whole array beforehand. The shared
// b_SteelYielded is raised here but never lowered.
void Steel_Slices(Slices& out, double E, double fy, int first, int last) {
  SteelLawValues v;
  v.E = E;
  v.fy = fy;
  bool yielded = false;
  for (int i = first; i <= last; ++i) out(i) = Elastic_Plastic_Steel(EI_Vars.SliceStrain(i), v, yielded);
  if (yielded) EI_Vars.b_SteelYielded = true;
}

SteelLawValues Reinforcement_Values() {
  SteelLawValues v;
  v.E = EI_Vars.rd_Es_Bar;
  v.fy = EI_Vars.rd_Fy_Bar;
  v.eps_su = EI_Vars.StrainHardeningParams(1);
  v.fsu_ratio = EI_Vars.StrainHardeningParams(2);
  v.eps_sh = EI_Vars.StrainHardeningParams(3);
  v.si = EI_Vars.i_SectionUnits == i_Units_SI;
  // Ordinary bars keep prestrain and size_index at 0. A strand section number out of range also
  // leaves size_index 0, which selects the first CFCC row or the 150 ksi deformed bar.
  if (EI_Vars.i_ReinforcementKind >= kFirstStrandKind) {
    v.prestrain = EI_Vars.rd_SteelPrestrain;
    const int s = RunState.i_Current_Section;
    if (s >= 1 && s <= kMaxSections) v.size_index = PileSection(s).StrandSize(1);
  }
  return v;
}

void Reinforcement_Slices(SteelLaw law, const SteelLawValues& v) {
  auto& out = EI_Vars.RebarSliceStress;
  out.Fill(0.0);
  if (law == nullptr) return;
  bool yielded = false;
  for (int i = 1; i <= EI_Vars.i_NumSlices; ++i) {
    // Skipping slices without bar area also protects the yield flag: a bare slice near the edge
    // could exceed the yield strain where there is no steel.
    if (EI_Vars.RebarSliceArea(i) > 0.0) out(i) = law(EI_Vars.SliceStrain(i), v, yielded);
  }
  if (yielded) EI_Vars.b_SteelYielded = true;
}

}  // namespace

// ---- Pointwise laws ----------------------------------------------------------

double Standard_Concrete_Compression(double eps, const ConcreteLawValues& v) {
  if (eps > kCrushingStrain) return kCrushedStress;
  const double x = eps / v.eps0;
  if (x < 1.0) return v.fc * (2.0 * x - x * x);
  // True here only when eps and eps0 are both 0.0038, where the line below would divide zero by
  // zero.
  if (v.eps0 >= kCrushingStrain) return v.fc;
  // With fc = 4 and eps0 = 0.002, a strain of 0.0029 is halfway down: 4 - 0.15 * 4 * 0.0009 /
  // 0.0018 = 3.7.
  return v.fc - kSoftening * v.fc * (eps - v.eps0) / (kCrushingStrain - v.eps0);
}

double Core_Concrete_Compression(double eps, const ConcreteLawValues& v) {
  if (eps > kCrushingStrain) return kCrushedStress;
  const double x = eps / v.eps0;
  // The parabola continues past the peak and turns negative after x = 2. With eps0 = 0.0018, a
  // strain of 0.0038 gives x = 2.11 and a factor of -0.23, which is held at 0.
  return std::fmax(0.0, v.fc * (2.0 * x - x * x));
}

double Confined_Concrete_Compression(double eps, const ConcreteLawValues& v) {
  if (eps > v.eps_cu) return kCrushedStress;
  const double x = eps / v.eps_cc;
  // At x = 1 the denominator equals r, so the stress is fcc; with r = 2, x = 0.5 gives 0.8 fcc.
  // The strain must be positive, since pow of a negative base with a fractional r is not a number.
  return v.fcc * v.r * x / (v.r - 1.0 + std::pow(x, v.r));
}

double Concrete_Tension(double eps, const ConcreteLawValues& v) {
  const double q = std::fabs(eps) / v.eps0;
  return -v.fc * (2.0 * q - q * q);
}

double Elastic_Plastic_Steel(double eps, const SteelLawValues& v, bool& yielded) {
  const double s = v.E * eps;
  if (s > v.fy) {
    yielded = true;
    return v.fy;
  }
  if (s < -v.fy) {
    yielded = true;
    return -v.fy;
  }
  return s;
}

double Hardening_Steel(double eps, const SteelLawValues& v, bool& yielded) {
  const double ey = v.fy / v.E, a = std::fabs(eps), s = Sign(eps);
  if (a >= ey) yielded = true;
  if (a <= ey) return v.E * eps;
  if (a <= v.eps_sh) return s * v.fy;
  if (a <= v.eps_su) {
    const double rho = v.eps_su - v.eps_sh;
    const double k = 30.0 * rho + 1.0;
    // This m makes the curve end at fsu_ratio * fy when d = rho. For rho = 0.1 and a ratio of 1.5,
    // k = 4 and m = 113.3, and the two terms at d = 0.1 are 1.667 and -0.167, together 1.5. rho
    // cannot be zero here, because a is above eps_sh but not above eps_su.
    const double m = (v.fsu_ratio * k * k - 60.0 * rho - 1.0) / (15.0 * rho * rho);
    const double d = a - v.eps_sh;
    return s * v.fy * ((m * d + 2.0) / (60.0 * d + 2.0) + d * (60.0 - m) / (2.0 * k * k));
  }
  // Beyond eps_su the bar holds its ultimate stress; this law has no rupture.
  return s * v.fsu_ratio * v.fy;
}

double Strand_Steel(int kind, double eps, const SteelLawValues& v) {
  const SteelLawRow* row = kind >= kFirstStrandKind ? Reinforcement_Law(kind) : nullptr;
  bool yielded = false;
  return row ? row->stress(eps, v, yielded) : 0.0;
}

const SteelLawRow* Reinforcement_Law(int kind) {
  for (const SteelLawRow& row : kSteelLaws)
    if (row.kind == kind) return &row;
  return nullptr;
}

// ---- Slice routines -------------------------------------------------------------

void Compute_Slice_Strains(double phi, double c) {
  // Must run before the law routines, which all read SliceStrain. With phi = 0.0001 and c = 10, a
  // slice at depth 4 gets +0.0006 and one at depth 16 gets -0.0006.
  for (int i = 1; i <= EI_Vars.i_NumSlices; ++i)
    EI_Vars.SliceStrain(i) = phi * (c - EI_Vars.SliceMidDepth(i));
}

void Compute_Concrete_Stress() {
  const ConcreteLawRow* row = Concrete_Law(EI_Vars.i_ConcreteLaw);
  if (row == nullptr || row->compression == nullptr) {
    EI_Vars.ConcreteSliceStress.Fill(0.0);
    return;
  }
  const ConcreteLawValues v = Concrete_Values();
  const bool start = Opposite_Fibre_Strain(true) < EI_Vars.rd_EpsTension;
  EI_Vars.b_ConcreteCracked = Concrete_Slices(EI_Vars.ConcreteSliceStress, row->compression, v,
                                              start, true);
}

void Compute_Unconfined_Concrete_Stress() {
  const ConcreteLawValues v = Concrete_Values();
  const bool start = Opposite_Fibre_Strain(true) < EI_Vars.rd_EpsTension;
  // Overwrites the crack flag, as the section and confined routines do, so after several of them
  // it holds the result of the last one called.
  EI_Vars.b_ConcreteCracked = Concrete_Slices(
      EI_Vars.UnconfinedSliceStress, Standard_Concrete_Compression, v, start, true);
}

void Compute_Confined_Concrete_Stress() {
  const ConcreteLawValues v = Concrete_Values();
  // The starting crack state leaves out the concrete prestrain here, unlike in the other concrete
  // routines.
  const bool start = Opposite_Fibre_Strain(false) < EI_Vars.rd_EpsTension;
  EI_Vars.b_ConcreteCracked = Concrete_Slices(
      EI_Vars.ConfinedSliceStress, Confined_Concrete_Compression, v, start, true);
}

void Compute_Core_Concrete_Stress() {
  if (EI_Vars.i_CoreConcreteLaw != kStandardConcrete) return;
  const ConcreteLawValues v = Concrete_Values();
  // The core starts from the flag as it stands, so a crack already recorded removes its tension
  // too. This routine can raise the flag but not clear it; a later call that assigns the flag
  // would discard a crack found here.
  if (Opposite_Fibre_Strain(true) < EI_Vars.rd_EpsTension) EI_Vars.b_ConcreteCracked = true;
  if (Concrete_Slices(EI_Vars.CoreConcreteSliceStress, Core_Concrete_Compression, v,
                      EI_Vars.b_ConcreteCracked, false))
    EI_Vars.b_ConcreteCracked = true;
}

void Compute_Rebar_Stress() {
  const SteelLawRow* row = Reinforcement_Law(EI_Vars.i_ReinforcementKind);
  Reinforcement_Slices(row ? row->stress : nullptr, Reinforcement_Values());
}

void Compute_Hardening_Rebar_Stress() {
  Reinforcement_Slices(EI_Vars.b_StrainHardening ? Hardening_Steel : Elastic_Plastic_Steel,
                       Reinforcement_Values());
}

void Compute_Casing_Stress() {
  EI_Vars.CasingSliceStress.Fill(0.0);
  if (EI_Vars.rd_ShellThickness <= 0.0) return;
  Steel_Slices(EI_Vars.CasingSliceStress, EI_Vars.rd_Es_Shell, EI_Vars.rd_Fy_Shell, 1,
               EI_Vars.i_NumSlices);
}

void Compute_Core_Stress() {
  EI_Vars.CoreSliceStress.Fill(0.0);
  if (EI_Vars.rd_CoreWallThickness <= 0.0) return;
  Steel_Slices(EI_Vars.CoreSliceStress, EI_Vars.rd_Es_Core, EI_Vars.rd_Fy_Core,
               EI_Vars.i_CoreTopSlice, EI_Vars.i_CoreBotSlice);
}

void Compute_HPile_Stress() {
  // Shares CoreSliceStress with Compute_Core_Stress, so whichever runs second erases the other's
  // stresses.
  EI_Vars.CoreSliceStress.Fill(0.0);
  Steel_Slices(EI_Vars.CoreSliceStress, EI_Vars.rd_Es_Core, EI_Vars.rd_Fy_Core,
               EI_Vars.i_HPTopSlice, EI_Vars.i_HPBotSlice);
}

}  // namespace tavro
