// Prestrains of a strand section after losses (Pe = (1 - loss) Pi):
//   concrete  eps_pc = Pe / (Ac Ec),   strands  eps_ps = -Pe / (As Es),
// with Ac and As the concrete and strand areas of the current slicing; the
// axial capacities and cracking load of the section and the PCI estimate of
// its nominal moment, and once per section the prestress block of the report.
#include <string>
#include <string_view>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "report_io/line_forms.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "section/section_errors.h"
#include "section/section_geometry.h"

namespace tavro {

namespace {

struct MnEstimate {
  int section_type;
  double c;
  const char* label;
};
// Coefficients of the moment estimate by section type. The label repeats the coefficient as text
// for the report, so the two must be changed together. A type without a row gets an estimate of 0.
constexpr MnEstimate kMnEstimates[] = {
    {i_SectType_PrestressRound, 0.32, "Mn = 0.32 D As fpu"},
    {i_SectType_PrestressRoundVoid, 0.34, "Mn = 0.34 D As fpu"},
    {i_SectType_PrestressSquare, 0.37, "Mn = 0.37 D As fpu"},
    {i_SectType_PrestressSquareVoid, 0.38, "Mn = 0.38 D As fpu"},
    {i_SectType_PrestressOctagon, 0.32, "Mn = 0.32 D As fpu"},
    {i_SectType_PrestressOctagonVoid, 0.34, "Mn = 0.34 D As fpu"},
};

// Builds the area unit from "sq." and the length unit of the section, with d as the number of
// decimals.
void Area_Value(std::string_view label, double v, int d) {
  Put_Value_Label(label);
  Report().Fixed(v, kValueWidth, d);
  Report().Put(" sq.");
  Report().Put(EI_Vars.ch_LengthUnit.Trimmed());
  Report().EndLine();
}

void Area_Error(int n, double value) {
  Raise_Runtime_Error(n, {Format_Fixed(value, 0, 5, Report().Sep())});
}

// Takes the prestrains, capacities, cracking load and moment label from the working record, so it
// may run only after the calculation has stored them there.
void Prestress_Block(double pi, double loss, double ac, double as, double fpc, double fc,
                     double mn) {
  const bool us = EI_Vars.i_SectionUnits == i_Units_USCS;
  const std::string_view force = EI_Vars.ch_ForceUnit.Trimmed();
  const std::string_view stress = EI_Vars.ch_StressUnit.Trimmed();
  const double ag = ac + as;
  Report().Empty();
  Report().Line("Computation of Loss of Prestress:");
  Report().Line("---------------------------------");
  Report().Empty();
  // In USCS units the prestressing force is held in pounds but printed in kips; SI forces are
  // printed as they stand.
  const double f = us ? kPoundsPerKip : 1.0;
  Value_Fixed("Initial Prestressing Force", pi / f, 3, force);
  Value_Fixed("Fraction of Loss of Prestress", loss, 3, "");
  Value_Fixed("Effective Prestressing Force After Losses", pi * (1.0 - loss) / f, 3, force);
  // Areas in square metres are small numbers, so they get six decimals instead of three.
  Area_Value("Area of Concrete, Ac      ", ac, us ? 3 : 6);
  Area_Value("Area of Steel, As         ", as, us ? 3 : 6);
  Value_Fixed("Stress in Concrete After Losses, f_pc", fpc, 3, stress);
  Value_Fixed("Stress in Steel After Losses", EI_Vars.rd_SteelPrestrain * EI_Vars.rd_Es_Bar, 3,
              stress);
  Value_Fixed("Compressive Strain in Concrete After Losses", EI_Vars.rd_ConcretePrestrain, 7, "");
  Value_Fixed("Tensile Strain in Steel After Losses", EI_Vars.rd_SteelPrestrain, 7, "");
  Value_Fixed("Axial Tension Load for Cracking of Concrete", EI_Vars.rd_CrackingLoad, 3, force);
  Report().Empty();
  Report().Line("Estimated Structural Capacities Computed Using PCI Equations:");
  Report().Line("-------------------------------------------------------------");
  Report().Empty();
  Value_Fixed("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", EI_Vars.rd_NomCompCapacity, 3,
              force);
  // This load is worked out for the report only; unlike Pn and Nt it is not kept in the working
  // record.
  Value_Fixed("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag",
              ag * (0.33 * fc - 0.27 * fpc), 3, force);
  Value_Fixed("Axial Capacity in Tension, Nt = As fpu", EI_Vars.rd_NomTensCapacity, 3, force);
  Value_Fixed("Nom. Moment Capacity, " + EI_Vars.MnEstimateLabel.Str(), mn, 3,
              UnitLabels.c_Unit_Section_Moment.Trimmed());
  Report().Empty();
  Report().Line("Note:  The estimate of nominal moment capacity is based on equations that    ");
  Report().Line("assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
  Report().Line("of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
  Report().Line("zero. When input values for these factors are different, the estimated value ");
  Report().Line("of nominal moment capacity will differ from the capacity computed by Tavro   ");
  Report().Line("and should be considered only as an approximate check.");
  Report().Empty();
}

}  // namespace

// Sums the areas, checks them and the strand stress, then derives strains and capacities and
// prints last. Each error return comes before the prestrains and capacities are stored, so they
// keep their earlier values and no block is printed.
void Calc_Bending_Strains_Due_To_Prestressing() {
  EI_Vars.i_curve = 1;
  // Areas are summed over the slices, so the prestrains match the section as sliced rather than
  // its nominal dimensions.
  double ac = 0.0, as = 0.0;
  for (int k = 1; k <= EI_Vars.i_NumSlices; ++k) {
    ac += EI_Vars.ConcreteSliceArea(k);
    as += EI_Vars.RebarSliceArea(k);
  }
  EI_Vars.rd_TotalStrandArea = as;
  // Both areas are divisors further down, so a zero has to stop the calculation here.
  if (ac <= 0.0) {
    Area_Error(14, ac);
    return;
  }
  if (as <= 0.0) {
    Area_Error(15, as);
    return;
  }
  EI_Vars.SliceStrain.Fill(0.0);
  const double pi = EI_Vars.rd_InitialPrestressForce, loss = EI_Vars.rd_PrestressLossFraction;
  const double pe = (1.0 - loss) * pi;
  // Brings pounds per sq. in. to ksi, the unit of the moduli and strengths here. For 400,000 lb, a
  // loss of 0.15 and 2 sq. in. of strand, pe is 340,000 lb and the strand stress 170 ksi.
  const double k = EI_Vars.i_SectionUnits == i_Units_USCS ? kPsiPerKsi : 1.0;
  // The strands cannot hold a stress after losses above their strength
  // (ksi from pounds and sq. in., kPa from kN and m2).
  const double fpu = EI_Vars.rd_Fy_Bar, strand_stress = pe / (as * k);
  if (strand_stress > fpu) {
    const std::string unit = " " + std::string(EI_Vars.ch_StressUnit.Trimmed());
    Section_Bad_Value(
        "the prestressing force (its stress after losses, " + Bad_Value_Text(strand_stress) + unit +
            ", exceeds the strength of the strands, " + Bad_Value_Text(fpu) + unit + ")",
        pi);
    return;
  }
  const double ec = EI_Vars.rd_Ec, es = EI_Vars.rd_Es_Bar;
  // Compression is positive and tension negative. Strain times modulus times area gives the same
  // force with opposite signs in concrete and strands, so the prestress is in balance over the
  // section.
  EI_Vars.rd_ConcretePrestrain = pe / (ac * k * ec);
  EI_Vars.rd_SteelPrestrain = -pe / (as * k * es);
  const double fpc = EI_Vars.rd_ConcretePrestrain * ec;
  const double fc = EI_Vars.rd_Fc, eps_t = EI_Vars.rd_EpsTension;
  // With f'c = 6 ksi, fpc = 0.85 ksi and a gross area of 402 sq. in. this is (5.1 - 0.51) * 402,
  // about 1845 kips.
  EI_Vars.rd_NomCompCapacity = (0.85 * fc - 0.60 * fpc) * (ac + as);
  // The strand term leaves out the concrete prestrain (as the published rule).
  EI_Vars.rd_CrackingLoad = ac * ec * eps_t + (eps_t + EI_Vars.rd_SteelPrestrain) * as * es;
  // Negative because it is a tension: 2 sq. in. at 270 ksi give -540 kips.
  EI_Vars.rd_NomTensCapacity = -as * fpu;

  double mn = 0.0;
  const int s = RunState.i_Current_Section;
  const int type = PileSection(s).SectionType;
  for (const MnEstimate& e : kMnEstimates) {
    if (e.section_type != type) continue;
    // For a solid square pile 20 in deep with 2 sq. in. of 270 ksi strand: 0.37 * 20 * 2 * 270 =
    // 3996 in-kip.
    mn = e.c * EI_Vars.rd_Depth * as * fpu;
    EI_Vars.MnEstimateLabel.Set(e.label);
  }
  // Process_Pile_Section clears this flag for each section, so repeated calls within a section
  // renew the strains and capacities without printing the block again.
  if (!RunState.b_Prestress_Done) {
    Prestress_Block(pi, loss, ac, as, fpc, fc, mn);
    RunState.b_Prestress_Done = true;
  }
}

}  // namespace tavro
