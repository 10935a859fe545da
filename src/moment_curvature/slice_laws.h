// Slice material laws of the moment-curvature analysis. The slice routines
// work on all slices of the working record at once: Compute_Slice_Strains
// fills SliceStrain for a curvature and a trial neutral-axis depth, each law
// routine writes one per-slice stress array. Each routine picks its law row
// once per evaluation and then applies that row's pointwise law (strain in,
// stress out) to every slice. Strains and stresses are compression positive;
// stresses in ksi (US customary sections) or kPa (SI sections).
#pragma once

namespace tavro {

// SliceStrain(i) := phi * (c - SliceMidDepth(i)).
void Compute_Slice_Strains(double phi, double c);

// Section concrete by i_ConcreteLaw into ConcreteSliceStress; assigns
// b_ConcreteCracked (law 2).
void Compute_Concrete_Stress();
// Cover concrete of kinds 12 and 13 (the standard law) into
// UnconfinedSliceStress; assigns b_ConcreteCracked.
void Compute_Unconfined_Concrete_Stress();
// Confined core concrete of kinds 12 and 13 into ConfinedSliceStress;
// assigns b_ConcreteCracked.
void Compute_Confined_Concrete_Stress();
// Concrete filling a steel pipe core by i_CoreConcreteLaw into
// CoreConcreteSliceStress; may set b_ConcreteCracked.
void Compute_Core_Concrete_Stress();
// Bars or strands by i_ReinforcementKind into RebarSliceStress.
void Compute_Rebar_Stress();
// Bars of kinds 12 and 13 (strain hardening when on) into RebarSliceStress.
void Compute_Hardening_Rebar_Stress();
// Casing or pipe wall into CasingSliceStress.
void Compute_Casing_Stress();
// Steel pipe core into CoreSliceStress (core slices).
void Compute_Core_Stress();
// Steel H section into CoreSliceStress (H slices).
void Compute_HPile_Stress();

// ---- Pointwise laws ----------------------------------------------------------

// Concrete law values: strength f'c, strain at peak eps0, tensile strength Fr
// (negative); confined strength, strain at it, exponent r and ultimate strain.
struct ConcreteLawValues {
  double fc = 0, eps0 = 0, fr = 0;
  double fcc = 0, eps_cc = 0, r = 0, eps_cu = 0;
};

// Compression stress at a strain eps > 0.
using CompressionLaw = double (*)(double eps, const ConcreteLawValues& v);

// Standard concrete: parabola to eps0, linear to 0.85 f'c at 0.0038, then 0.001.
double Standard_Concrete_Compression(double eps, const ConcreteLawValues& v);
// Concrete filling a core: the parabola to 0.0038 (never below 0), then 0.001.
double Core_Concrete_Compression(double eps, const ConcreteLawValues& v);
// Confined concrete (Mander): f'cc r x / (r - 1 + x^r), x = eps/eps_cc, to
// eps_cu, then 0.001.
double Confined_Concrete_Compression(double eps, const ConcreteLawValues& v);
// Uncracked tension stress at eps <= 0: -f'c (2Q - Q^2), Q = |eps| / eps0.
double Concrete_Tension(double eps, const ConcreteLawValues& v);

// Reinforcement law values: modulus and yield stress (or fpu), the steel
// prestrain, the strain-hardening values, the strand size index and whether
// the section is in SI units.
struct SteelLawValues {
  double E = 0, fy = 0, prestrain = 0;
  double eps_su = 0, fsu_ratio = 0, eps_sh = 0;
  int size_index = 0;
  bool si = false;
};

// Stress at the strain eps of the slice; sets yielded where the law yields.
using SteelLaw = double (*)(double eps, const SteelLawValues& v, bool& yielded);

// Elastic-perfectly plastic: E eps clamped to +-fy (strictly beyond sets yielded).
double Elastic_Plastic_Steel(double eps, const SteelLawValues& v, bool& yielded);
// Bars with strain hardening (Park and Paulay); |eps| >= fy/E sets yielded.
double Hardening_Steel(double eps, const SteelLawValues& v, bool& yielded);
// Strands and special bars (kinds 4-10) at eps + prestrain; never yield.
double Strand_Steel(int kind, double eps, const SteelLawValues& v);

// One row of the reinforcement law table.
struct SteelLawRow {
  int kind;  // ReinforcementKind
  SteelLaw stress;
};
// Row of a reinforcement kind; nullptr for kinds without a law (1, 3, others).
const SteelLawRow* Reinforcement_Law(int kind);

// ksi to kPa of the strand laws.
inline constexpr double kStrandKsiToKPa = 6894.757291;

}  // namespace tavro
