// Report blocks and plot records of the moment-curvature analysis: concrete
// properties, thrust lists, run-message definitions, one table per thrust in
// the column set of the section kind, the elasto-plastic table, the plot
// records of the stored curves and the nominal capacity summary with the
// factored capacities.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "moment_curvature/mc_analysis.h"
#include "report_io/line_forms.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

constexpr double kShrinkBelow = 1000.0;  // values below it are written 4 columns narrower
constexpr int kMsgKind = 9;        // the run-message column
// The longest layout, that of the cored shafts, fills 11 slots, so 12 reach every column. A longer
// layout needs this raised, or its last cells would appear in the heading but not in the rows.
constexpr int kRowSlots = 12;      // slots a table row goes through
// A wide column takes 13 + 1 = 14 characters and a narrow one 16 + 3 = 19. The cored layout with
// ten numeric columns and the three message letters is 10 * 14 + 3 = 143 characters wide; the
// narrow layout is 4 * 19 + 3 = 79.
constexpr int kWideWidth = 13, kWideGap = 1;
constexpr int kNarrowWidth = 16, kNarrowGap = 3;
// 12^4 = 20736, the divisor that turns in^4 into ft^4.
constexpr double kFeetPerInch4 =
    kInchesPerFoot * kInchesPerFoot * kInchesPerFoot * kInchesPerFoot;  // in^4 per ft^4

bool Us() {
  return EI_Vars.i_SectionUnits == i_Units_USCS;
}

// Pads but does not truncate: a text already past the column is returned as it is, and whatever is
// appended next moves to the right.
std::string Pad_To(std::string s, std::size_t columns) {
  if (s.size() < columns) s.resize(columns, ' ');
  return s;
}

// n must not be negative, because the cast to size_t would turn it into a huge length.
std::string Dashes(int n) {
  return std::string(static_cast<std::size_t>(n), '-');
}

void Lines(std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) Report().Line(l);
}

// Title cells of the column kinds 1-14: line 1, line 2, US and SI unit line.
struct ColumnCells {
  // The members are selected through a pointer to member in Write_Column_Line, so one routine can
  // write any of the four heading lines.
  const char* line1;
  const char* line2;
  const char* us;
  const char* si;
};
// Indexed by column kind minus 1, so the order of the entries is the numbering used by
// Column_Value and by the layouts; inserting an entry in the middle would put titles over the
// wrong values. Entry 9 only holds the place of the message column, whose text is passed
// separately.
constexpr ColumnCells kColumnCells[kMPhiColumnSlots] = {
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run", "Msg", "   ", "   "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conf ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
};

// Value of column kind k at point p of thrust t.
double Column_Value(int k, int p, int t) {
  const EI_Vars_t& e = EI_Vars;
  // Kinds 10 and 12 read the same table under different titles: casing stress for cased shafts,
  // total stress for steel piles. No layout contains both. Kind 9 has no number to return and
  // falls to the default.
  switch (k) {
    case 1: return e.MC_Curvature(p, t);
    case 2: return e.MC_Moment(p, t);
    case 3: return e.MC_EI(p, t);
    case 4: return e.MC_NeutralAxis(p, t);
    case 5: return e.MC_MaxCompStrain(p, t);
    case 6: return e.MC_OppositeFibreStrain(p, t);
    case 7: return e.MC_ReportTable7(p, t);
    case 8: return e.MC_ReportTable8(p, t);
    case 10:
    case 12: return e.MC_ReportTable10(p, t);
    case 11: return e.MC_ReportTable11(p, t);
    case 13: return e.MC_ReportTable13(p, t);
    case 14: return e.MC_ReportTable14(p, t);
    default: return 0.0;
  }
}

// Column layout of the section kind and reinforcement; false when it has none.
bool Set_Column_Layout() {
  const EI_Vars_t& e = EI_Vars;
  const int kind = e.i_PileSectionKind;
  const bool bars = e.i_ReinforcementKind == kReinforcingBars;
  // Reinforcement kinds above kReinforcingBars are treated as prestressing strands throughout this
  // code.
  const bool strands = e.i_ReinforcementKind > kReinforcingBars;
  std::initializer_list<int> layout = {};
  // These lists are static because assigning an initializer_list copies a reference to its
  // elements, not the elements. A braced list assigned to layout inside a branch would be gone by
  // the time the slots are filled.
  static constexpr std::initializer_list<int> kPlain = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Kind 9 closes each list because the message cell is written without a column width or a
  // trailing gap. Each list also begins with 1, 2, 3, which the elasto-plastic table relies on.
  static constexpr std::initializer_list<int> kCased = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9};
  static constexpr std::initializer_list<int> kCored = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9};
  static constexpr std::initializer_list<int> kSteel = {1, 2, 3, 4, 12, 9};
  static constexpr std::initializer_list<int> kConfined = {1, 2, 3, 4, 5, 6, 13, 14, 8, 9};
  static constexpr std::initializer_list<int> kNarrow = {1, 2, 3, 4, 9};
  const bool strand_kind = kind == kSquarePile || kind == kSquarePileWithCore ||
                           kind == kDrilledShaftOrRoundPile ||
                           kind == kDrilledShaftWithPipeInsert || kind == kNoncircularPileShaft ||
                           kind == kCompositePile;
  // Strands select the plain layout for six section kinds, bars for two of them. The cored, steel
  // and confined branches further down do not look at the reinforcement.
  if (((kind == kSquarePile || kind == kDrilledShaftOrRoundPile) && bars) ||
      (strand_kind && strands)) {
    layout = kPlain;
  } else if (kind == kDrilledShaftWithPermanentCasing && bars) {
    layout = kCased;
  } else if (kind == kDrilledShaftWithCasingAndCore ||
             kind == kDrilledShaftWithCasingAndHStrongCore ||
             kind == kDrilledShaftWithCasingAndHWeakCore) {
    layout = kCored;
  } else if (kind == kSteelPipePile || kind == kSteelHStrongPile || kind == kSteelHWeakPile) {
    layout = kSteel;
  } else if (kind == kRectangularPileConfined || kind == kDrilledShaftConfined) {
    layout = kConfined;
  } else {
    // Leaves ReportLayout untouched; Report_Moment_Curvature_Heading turns this result into an
    // internal error.
    return false;
  }
  ReportLayout_t& r = ReportLayout;
  r.i_MPhi_Column_Width = kWideWidth;
  r.i_MPhi_Column_Gap = kWideGap;
  // The narrow choice replaces the columns after the kind was matched, so a section kind without a
  // layout is still refused in a narrow report.
  if (OptionFlags.b_PrintNarrowReport) {
    layout = kNarrow;
    r.i_MPhi_Column_Width = kNarrowWidth;
    r.i_MPhi_Column_Gap = kNarrowGap;
  }
  // Clears what a longer layout left behind. After a cored shaft (11 slots), a steel pile fills 6,
  // and slots 7 to 11 would still hold kinds 7, 8, 10, 11 and 9 and print extra columns.
  r.i_MPhi_Column_Kind.Fill(0);
  int i = 0;
  // Slots count from 1, hence the increment before the store.
  for (int k : layout) r.i_MPhi_Column_Kind(++i) = k;
  return true;
}

// False for the message column and for unused slots, which hold 0. The range test also keeps the
// index k - 1 inside kColumnCells.
bool Numeric_Kind(int k) {
  return k >= 1 && k <= kMPhiColumnSlots && k != kMsgKind;
}

// Writes one heading line over the first slots of the current layout, with the same width and gap
// as the table rows so that titles and numbers line up. With dashes set, cell is not read and a
// rule of full column width is written instead.
void Write_Column_Line(int slots, const char* ColumnCells::*cell, const char* msg_text,
                       bool dashes) {
  const ReportLayout_t& r = ReportLayout;
  const int w = r.i_MPhi_Column_Width, g = r.i_MPhi_Column_Gap;
  for (int i = 1; i <= slots; ++i) {
    const int k = r.i_MPhi_Column_Kind(i);
    if (k == kMsgKind) {
      // msg_text has to be three characters long, like the three letters of a row, since nothing
      // pads it.
      Report().Put(msg_text);
    } else if (Numeric_Kind(k)) {
      if (dashes) {
        Report().Put(Dashes(w));
      } else {
        Write_Field_In_Width(kColumnCells[k - 1].*cell, w);
      }
      Write_Blanks(g);
    }
  }
  End_Report_Line();
}

// Signed value of largest magnitude over the slices (the first wins ties).
double Peak(const Array1<double, kNumSlices>& a) {
  // The raw array v counts from 0, unlike the slots and points accessed through parentheses, which
  // count from 1.
  double peak = a.v[0];
  // The strict comparison keeps the first of equal magnitudes: stresses of 40, -60 and 60 give
  // -60. Steel goes through this function because its governing stress may be tension, which is
  // negative.
  for (int i = 1; i < kNumSlices; ++i)
    if (std::fabs(a.v[i]) > std::fabs(peak)) peak = a.v[i];
  return peak;
}

// Algebraic maximum, used for concrete, where compression is positive. Slices at -0.5 and 0.3 give
// 0.3, while Peak would return the tension -0.5.
double Largest(const Array1<double, kNumSlices>& a) {
  return *std::max_element(a.v, a.v + kNumSlices);
}


// Moment in the summary unit: kip-ft in US customary units.
void Write_EP_Value(const char* label, double x, const char* unit, bool shrink_small) {
  // Writes one summary line below the elasto-plastic table: indent, label, value and unit. The
  // field width comes from the current layout, so Set_Column_Layout must have run first.
  const int w = ReportLayout.i_MPhi_Column_Width;
  Report().Put("     ");
  Report().Put(label);
  // The four blanks make up for the narrower field, so the unit stays in its column. In the wide
  // layout 850 is written as 4 blanks and 9 columns, 1500 as 13 columns.
  if (shrink_small && x < kShrinkBelow) {
    Write_Blanks(4);
    Write_Real_Field(x, w - 4);
  } else {
    Write_Real_Field(x, w);
  }
  Report().Put(unit);
  End_Report_Line();
}

// Factored thrust and moment of thrust t for the resistance factor phi_r,
// with the cap of the thrust (0: none); true when the thrust was capped.
struct FactoredRow {
  // Factored thrust, factored moment and the bending stiffness at that moment.
  double pu, mu, ei;
  bool capped;
};

// Scales the nominal thrust and moment by phi_r, limits the thrust, then reads the stiffness off
// the curve of thrust t. It needs the working tables of the curve and rd_NomCompCapacity to be in
// place.
FactoredRow Factored_Row(int t, double phi_r, double cap_fraction) {
  EI_Vars_t& e = EI_Vars;
  FactoredRow row{phi_r * e.SectionThrust(t), phi_r * e.MC_NominalMoment(t), 0.0, false};
  // The limit acts on the thrust alone; mu and ei still belong to the curve of the unreduced
  // thrust. With phi_r = 0.65, a cap fraction of 0.52 and a compression capacity of 1000, a thrust
  // of 900 gives 585, which is capped to 520 and marked.
  if (cap_fraction > 0) {
    const double cap = cap_fraction * e.rd_NomCompCapacity;
    if (row.pu > cap) {
      row.pu = cap;
      row.capped = true;
    }
  }
  // The interpolation takes the thrust index by non-const reference, so it is given a copy. A
  // curve without points yields a stiffness of 0.
  int tt = t;
  Interpolate_EI_At_Moment(tt, row.mu, row.ei, e.MC_Moment, e.MC_EI, e.i_MC_NumPoints(t));
  return row;
}

// Prints two tables from the working record: the nominal capacities with their strains, then the
// same thrusts repeated for three resistance factors. With T = 0 the headings and notes appear
// without rows.
void Report_Concrete_Summary(int T) {
  EI_Vars_t& e = EI_Vars;
  Lines({"Moment values interpolated at maximum compressive strain = 0.003",
         "or maximum developed moment if pile fails at smaller strains.", "",
         " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp."});
  // The labels start in columns 20, 41 and 62 so that they stand over the fixed-width values of
  // the rows below.
  std::string units = Pad_To("  No.", 19) + std::string(e.ch_ForceUnit.Trimmed());
  units = Pad_To(units, 40) + std::string(UnitLabels.c_Unit_Section_Moment.Trimmed());
  units = Pad_To(units, 61) + "Strain";
  Report().Line(units);
  Report().Line(" ----         ----------------     ------------------     ------------");
  for (int t = 1; t <= T; ++t) {
    Report().Int(t, 4);
    Report().Fixed(e.SectionThrust(t), 22, 3);
    Report().Fixed(e.MC_NominalMoment(t), 22, 3);
    Report().Fixed(e.MC_NominalStrain(t), 21, 8);
    End_Report_Line();
  }
  Lines({"", "Note that the values of moment capacity in the table above are not ",
         "factored by a strength reduction factor (phi-factor).", "",
         "In ACI 318, the value of the strength reduction factor depends on whether ",
         "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.75).", "",
         "The above values should be multiplied by the appropriate strength reduction ",
         "factor to compute ultimate moment capacity according to ACI 318, ",
         "or the value required by the design standard being followed.", "",
         "The following table presents factored moment capacities and corresponding ",
         "bending stiffnesses computed for common resistance factor values used for ",
         "reinforced concrete sections.", "",
         "Axial     Resist.       Nominal        Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.",
         "Load      Factor       Ax. Thrust    Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom "});
  // The unit line follows the run's unit system, while the numbers are in the section's units; the
  // two must agree for the heading to be right.
  if (RunOptions.IUNITS == i_Units_USCS) {
    Report().Line(" No.                      kips         in-kips        kips         in-kips      kip-in^2  ");
  } else if (RunOptions.IUNITS == i_Units_SI) {
    Report().Line(" No.                       kN           kN-m           kN            kN-m        kN-m^2   ");
  }
  Report().Line("-----  ------------   ------------  ------------  ------------  ------------  ------------");

  // The cap fractions are the resistance factors times the ACI 318 limits on axial load, 0.80 for
  // ties and 0.85 for spirals: 0.80 * 0.65 = 0.52 and 0.85 * 0.75 = 0.6375. A fraction of 0 means
  // no cap.
  constexpr struct {
    double phi_r, cap_fraction;
  } kFactors[] = {{0.65, 0.52}, {0.75, 0.6375}, {0.9, 0.0}};
  // Collected over the three factors, so the footnote on the asterisk is printed once, and only if
  // some row carries one.
  bool any_capped = false;
  for (int f = 0; f < 3; ++f) {
    const bool marked = kFactors[f].cap_fraction > 0;
    // The factor is the outer loop, so rows are grouped by factor: four thrusts give three groups
    // of four rows, and the thrust number starts again at 1 in each group.
    for (int t = 1; t <= T; ++t) {
      const FactoredRow row = Factored_Row(t, kFactors[f].phi_r, kFactors[f].cap_fraction);
      any_capped = any_capped || row.capped;
      Report().Int(t, 4);
      Write_Blanks(6);
      Report().Fixed(kFactors[f].phi_r, 5, 2);
      Write_Blanks(7);
      Write_Real_Field(e.SectionThrust(t), 12);
      Write_Blanks(2);
      Write_Real_Field(e.MC_NominalMoment(t), 12);
      Write_Blanks(2);
      Write_Real_Field(row.pu, 12);
      // Both branches take two columns, a mark plus a blank or two blanks, so the factored moments
      // stay aligned between the groups.
      if (marked) {
        Report().Put(row.capped ? "*" : " ");
        Write_Blanks(1);
      } else {
        Write_Blanks(2);
      }
      Write_Real_Field(row.mu, 12);
      Write_Blanks(2);
      Write_Real_Field(row.ei, 12);
      End_Report_Line();
    }
    // Separates the groups; the last one is followed by the footnote or the closing blank lines
    // instead.
    if (f < 2) Report().Line(" ");
  }
  if (any_capped) {
    Report().Empty();
    Report().Line("* Maximum axial load including effects of accidental eccentricity (ACI 318) ");
    Report().Line(" ");
  }
  Report().Empty(2);
}

// Steel sections get the nominal table alone, with no strain column and no factored rows; the
// closing note leaves the reduction to the design code in use.
void Report_Steel_Summary(int T) {
  const EI_Vars_t& e = EI_Vars;
  Lines({"                                            Nominal    ",
         "Load               Axial                    Moment     ",
         " No.              Thrust                   Capacity    "});
  if (RunOptions.IUNITS == i_Units_USCS) {
    Report().Line("                   kips                     in-kips    ");
  } else if (RunOptions.IUNITS == i_Units_SI) {
    Report().Line("                    kN                       kN-m      ");
  }
  Report().Line("----         ----------------          ----------------");
  for (int t = 1; t <= T; ++t) {
    Report().Int(t, 3);
    Write_Blanks(10);
    Write_Real_Field(e.SectionThrust(t), 16);
    Write_Blanks(10);
    Write_Real_Field(e.MC_NominalMoment(t), 16);
    End_Report_Line();
  }
  Lines({"", "Note that the values in the above table are not factored by a strength",
         "reduction factor for LRFD.", "",
         "The value of the strength reduction factor depends on the provisions of the ",
         "LRFD code being followed.", "",
         "The above values should be multiplied by the appropriate strength reduction ",
         "factor to compute ultimate moment capacity according to the LRFD structural ",
         "design standard being followed."});
  Report().Empty(4);
}

// Keeps loops over the thrusts inside the tables: a negative count becomes 0 and one above
// kMaxThrusts is cut to it.
int Thrust_Count() {
  return std::clamp(EI_Vars.i_NumSectionThrusts, 0, kMaxThrusts);
}

}  // namespace

void Report_Concrete_Properties() {
  const EI_Vars_t& e = EI_Vars;
  Report().Empty();
  Report().Line("Concrete Properties:");
  Report().Line(Dashes(20));
  Report().Empty();
  // Sections with another concrete law get the heading but no values, since the parameters printed
  // below are those of the standard law.
  if (e.i_ConcreteLaw != kStandardConcrete) return;
  const bool us = Us();
  // The record keeps US stresses in ksi and the report shows them in psi: f'c = 4 ksi is written
  // as 4000, and Ec = 57 sqrt(4000) = 3605 ksi as about 3,605,000. SI values stay as they are,
  // which is why the unit label has two sources.
  const double f = us ? kPsiPerKsi : 1.0;
  const std::string stress(us ? UnitLabels.c_Unit_Stress.Trimmed() : e.ch_StressUnit.Trimmed());
  Value_Line("Compressive Strength of Concrete", f * e.rd_Fc, stress);
  Value_Line("Modulus of Elasticity of Concrete", f * e.rd_Ec, stress);
  // The label follows the same test that selects the rupture factor in
  // Compute_Concrete_Parameters. The value is printed with its sign, negative for tension: about
  // -474 psi for f'c = 4 ksi with bars.
  Value_Line(e.i_ReinforcementKind == kReinforcingBars
                 ? "Modulus of Rupture of Concrete"
                 : "Modulus of Rupture of Prestressed Concrete",
             f * e.rd_Fr, stress);
  // Strains have no dimension, so they are neither scaled nor given a unit.
  Value_Line("Compression Strain at Peak Stress", e.rd_Eps0, "");
  Value_Line("Tensile Strain at Fracture of Concrete", e.rd_EpsTension, "");
  Value_Line("Maximum Coarse Aggregate Size", e.rd_AggregateSize, e.ch_LengthUnit.Trimmed());
}

void Report_EI_Only_Thrusts(bool dropped) {
  // The caller sets dropped when thrusts were left out of the list, so the reader knows why the
  // count may be lower than the input.
  if (dropped) {
    Report().Empty();
    Report().Line(
        "The following computations were performed only for the axial thrust values in the "
        "valid range.");
  }
  Report().Empty(2);
  Report().Line("Input Axial Thrust Forces:");
  Report().Line(Dashes(26));
  Report().Empty();
  Report().Line("Number of Axial Thrust Force Values Determined from Input Data = " +
                Format_Int(EI_Vars.i_NumSectionThrusts));
  Report().Empty();
  // The three thrust-list functions differ in their plot tag, 3d, 3c or 3a, which identifies the
  // kind of analysis in the plot data.
  PlotRecord()
      .I5(EI_Vars.i_NumSectionThrusts)
      .Label("Line 3d : Number of axial thrusts for EI-only computations");
}

void Report_LRFD_Thrusts() {
  Report().Empty(2);
  Report().Line("Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = " +
                Format_Int(EI_Vars.i_NumSectionThrusts));
  Report().Empty();
  PlotRecord()
      .I5(EI_Vars.i_NumSectionThrusts)
      .Label("Line 3c : Number of axial thrusts for LRFD analyses");
}

void Report_Conventional_Thrusts() {
  Report().Empty(2);
  Report().Line("Number of Axial Thrust Force Values Determined from Pile-head Loadings = " +
                Format_Int(EI_Vars.i_NumSectionThrusts));
  Report().Empty();
  // The plot record takes its count from MPhiTables, while the report line above uses the working
  // record, so both counts must be set before this call.
  PlotRecord()
      .I5(MPhiTables.i_Number_of_Thrusts)
      .Label("Line 3a : Number of axial thrusts for conventional analysis");
}

void Report_Thrust_Table() {
  const EI_Vars_t& e = EI_Vars;
  Report().Line("   Number     Axial Thrust Force");
  Report().Line(Pad_To("", 19) + std::string(e.ch_ForceUnit.Trimmed()));
  Report().Line("   ------     ------------------");
  // Uses the clamped count, because each row reads the thrust array.
  const int T = Thrust_Count();
  for (int t = 1; t <= T; ++t) {
    Report().Int(t, 7);
    Write_Blanks(9);
    Report().Fixed(e.SectionThrust(t), 12, 3);
    End_Report_Line();
  }
}

void Report_Run_Message_Definitions() {
  if (OptionFlags.b_PrintSummaryOnly) return;
  // The letter Y has two meanings: yielded reinforcement in a concrete section, a yielded pipe
  // part in an all-steel one. The letters themselves are printed by Report_Moment_Curvature_Rows.
  if (EI_Vars.i_SectionMaterial != kAllSteelSection) {
    Report().Empty(2);
    Lines({"Definitions of Run Messages and Notes:", Dashes(38), "",
           "  C = concrete in section has cracked in tension.",
           "  Y = stress in reinforcing steel has reached yield stress.",
           "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
           "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
           "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
           "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
           "      section depth.",
           "",
           "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
           "Position of neutral axis is measured from edge of compression side of pile.",
           "Compressive stresses and strains are positive in sign.",
           "Tensile stresses and strains are negative in sign."});
  } else {
    Lines({"", "Definition of Run Messages:", "", "   Y = part of pipe section has yielded."});
  }
}

void Report_Moment_Curvature_Heading(int table) {
  // Returns before the column layout is set. Report_Moment_Curvature_Rows uses that layout and
  // does not test this option itself.
  if (OptionFlags.b_PrintSummaryOnly) return;
  const EI_Vars_t& e = EI_Vars;
  // Table 0 is the computed curve of the current thrust, so i_ThrustIndex must already point to
  // it; other values head the elasto-plastic table.
  if (table == 0) {
    Report().Empty(2);
    Report().Put("Axial Thrust Force = ");
    Report().Fixed(e.SectionThrust(e.i_ThrustIndex), 10, 3);
    Report().Put(" ");
    Report().Put(e.ch_ForceUnit.Full());
    End_Report_Line();
    Report().Empty();
  } else {
    Report().Empty();
    Report().Line("Equivalent Elastoplastic (CALTRANS) Moment Curvature ");
    Report().Empty();
  }
  // Chooses the columns for both the heading and the rows that follow, so it has to come before
  // the column titles. On failure the error is recorded and the caller finds it through Failed().
  if (!Set_Column_Layout()) {
    Internal_Error("Section " + Format_Int(RunState.i_Current_Section) + " of section kind " +
                   Format_Int(e.i_PileSectionKind) + " with reinforcement kind " +
                   Format_Int(e.i_ReinforcementKind) +
                   " has no moment-curvature report layout");
    return;
  }
  Write_Moment_Curvature_Columns(table);
}

void Write_Moment_Curvature_Columns(int table) {
  // The elasto-plastic table shows curvature, moment and stiffness, which are the first three
  // slots of every layout, narrow or wide. Its heading therefore stops before the message column.
  const int slots = table == 0 ? kMPhiColumnSlots : 3;
  Write_Column_Line(slots, &ColumnCells::line1, "Run", false);
  Write_Column_Line(slots, &ColumnCells::line2, "Msg", false);
  if (RunOptions.IUNITS == i_Units_USCS) Write_Column_Line(slots, &ColumnCells::us, "   ", false);
  if (RunOptions.IUNITS == i_Units_SI) Write_Column_Line(slots, &ColumnCells::si, "   ", false);
  // The cell argument only fills the parameter here; the dashes flag makes the routine ignore it.
  Write_Column_Line(slots, &ColumnCells::line1, "---", true);
}

// Condenses the slice stresses of the current strain state into one value per material for the
// point i_curve of the current thrust. The slice arrays are overwritten by the next force
// evaluation, so this must run while they still belong to that point.
void Store_Component_Maxima() {
  EI_Vars_t& e = EI_Vars;
  const int p = e.i_curve, t = e.i_ThrustIndex;
  const int kind = e.i_PileSectionKind;
  const bool bars = e.i_ReinforcementKind == kReinforcingBars;
  // Strand sections are handled before the switch, whatever their kind, and fill the two stress
  // columns of the plain layout.
  if (e.i_ReinforcementKind > kReinforcingBars) {
    e.MC_ReportTable7(p, t) = Largest(e.ConcreteSliceStress);
    e.MC_ReportTable8(p, t) = Peak(e.RebarSliceStress);
    return;
  }
  switch (kind) {
    case kSquarePile:
    case kDrilledShaftOrRoundPile:
      // Without bars there is nothing to store, and the table entries keep their previous values.
      if (!bars) return;
      e.MC_ReportTable7(p, t) = Largest(e.ConcreteSliceStress);
      e.MC_ReportTable8(p, t) = Peak(e.RebarSliceStress);
      break;
    case kDrilledShaftWithPermanentCasing:
      if (!bars) return;
      e.MC_ReportTable7(p, t) = Largest(e.ConcreteSliceStress);
      e.MC_ReportTable8(p, t) = Peak(e.RebarSliceStress);
      e.MC_ReportTable10(p, t) = Peak(e.CasingSliceStress);
      break;
    case kDrilledShaftWithCasingAndCore:
    case kDrilledShaftWithCasingAndHStrongCore:
    case kDrilledShaftWithCasingAndHWeakCore:
      e.MC_ReportTable7(p, t) = Largest(e.ConcreteSliceStress);
      e.MC_ReportTable8(p, t) = Peak(e.RebarSliceStress);
      e.MC_ReportTable10(p, t) = Peak(e.CasingSliceStress);
      e.MC_ReportTable11(p, t) = Peak(e.CoreSliceStress);
      break;
    case kSteelPipePile:
      // A steel pipe carries its stresses in the casing slices and an H section in the core
      // slices. Both go to table 10, which the steel layout prints as total stress.
      e.MC_ReportTable10(p, t) = Peak(e.CasingSliceStress);
      break;
    case kSteelHStrongPile:
    case kSteelHWeakPile:
      e.MC_ReportTable10(p, t) = Peak(e.CoreSliceStress);
      break;
    case kRectangularPileConfined:
    case kDrilledShaftConfined:
      // Confined sections keep the two concrete zones apart, in tables 13 and 14 instead of 7.
      e.MC_ReportTable8(p, t) = Peak(e.RebarSliceStress);
      e.MC_ReportTable13(p, t) = Largest(e.ConfinedSliceStress);
      e.MC_ReportTable14(p, t) = Largest(e.UnconfinedSliceStress);
      break;
    default:
      break;
  }
}

void Report_Moment_Curvature_Rows(int t) {
  const EI_Vars_t& e = EI_Vars;
  const ReportLayout_t& r = ReportLayout;
  const int w = r.i_MPhi_Column_Width, g = r.i_MPhi_Column_Gap;
  // Limits the count to the table size; a curve without points prints no rows.
  const int n = std::clamp(e.i_MC_NumPoints(t), 0, kMaxCurvePoints);
  for (int p = 1; p <= n; ++p) {
    for (int i = 1; i <= kRowSlots; ++i) {
      const int k = r.i_MPhi_Column_Kind(i);
      if (k == kMsgKind) {
        // The second letter comes from MC_Message3 and the third from MC_Message2, so the printed
        // order is not that of the names. The array has no terminating null, hence the explicit
        // length of 3 in the view.
        const char letters[3] = {e.MC_Message1(p, t), e.MC_Message3(p, t), e.MC_Message2(p, t)};
        Report().Put(std::string_view(letters, 3));
      } else if (Numeric_Kind(k)) {
        Write_Real_Field(Column_Value(k, p, t), w);
        Write_Blanks(g);
      }
    }
    End_Report_Line();
  }
}

// Meant for a curve that reached the point limit; the function does not check this itself, so the
// caller decides.
void Report_Full_Curve_Warning(int t) {
  Report().Empty();
  Report().Line("Warning: " + Format_Int(EI_Vars.i_MaxCurvaturePoints) +
                " values were calculated for moment-curvature for axial thrust " + Format_Int(t) +
                ".");
  Report().Empty();
  Lines({"This usually indicates that the pile is too weak or is under-reinforced,",
         "where all reinforcing steel has yielded.",
         "The input data should be examined and the amount of steel reinforcement ",
         "should be increased if necessary.", ""});
}

void Report_ElastoPlastic_Block(int t) {
  const EI_Vars_t& e = EI_Vars;
  Report_Moment_Curvature_Heading(1);
  // The heading fails when the section kind has no layout; going on would print with widths that
  // do not belong to it.
  if (Failed()) return;
  // Read after the heading, which is what sets them.
  const int w = ReportLayout.i_MPhi_Column_Width, g = ReportLayout.i_MPhi_Column_Gap;
  for (int j = 1; j <= kNumEPPoints; ++j) {
    Write_Real_Field(e.MC_EP_Curvature(j, t), w);
    Write_Blanks(g);
    Write_Real_Field(e.MC_EP_Moment(j, t), w);
    Write_Blanks(g);
    Write_Real_Field(e.MC_EP_EI(j, t), w);
    Write_Blanks(g);
    End_Report_Line();
  }
  Report().Empty();
  const bool us = Us();
  // Point 4 of the elasto-plastic curve supplies the plastic moment and point 3 the yield
  // curvature. In US units the moment goes from in-kips to kip-ft: 6000 becomes 500, which then
  // takes the narrower field.
  const double mp = e.MC_EP_Moment(4, t);
  Write_EP_Value("Mp     = ", us ? mp / kInchesPerFoot : mp, us ? " kip-ft" : " kN-m  ", true);
  // The cracked inertia is printed only for a curve with a cracking moment. In US units 41472 in^4
  // becomes 41472 / 20736 = 2 ft^4.
  if (e.MC_CrackingMoment(t) > 0) {
    Write_EP_Value("Icr    = ", us ? e.MC_EP_Icr(t) / kFeetPerInch4 : e.MC_EP_Icr(t),
                   us ? " ft^4  " : " m^4   ", false);
  }
  const char* curvature_unit = us ? " rad/in " : " rad/m ,";
  Write_EP_Value("Phi yi = ", e.MC_EP_Curvature(3, t), curvature_unit, false);
  // Plastic curvature is the length of the branch after yield: points 3 and 4 at 0.0002 and 0.0030
  // give 0.0028.
  Write_EP_Value("Phi p  = ", e.MC_EP_Curvature(4, t) - e.MC_EP_Curvature(3, t), curvature_unit,
                 false);
}

void Report_No_ElastoPlastic_Curve() {
  // The wording depends on the reinforcement because the curve starts from a cracking point in
  // prestressed sections and from a yield point in the others.
  const bool prestressed = EI_Vars.i_ReinforcementKind > kReinforcingBars;
  Report().Empty();
  Report().Line(prestressed ? "No equivalent elasto-plastic curve was computed for this axial "
                              "thrust because the moment-curvature curve has no cracking point."
                            : "No equivalent elasto-plastic curve was computed for this axial "
                              "thrust because the moment-curvature curve has no yield point.");
}

// Reads the curve from MPhiTables, so it must have been stored there first. The thrust comes from
// a list indexed by t alone and the compression capacity from the working record, so both must
// still belong to section s.
void Plot_Stored_Curve(int s, int t) {
  const MPhiTables_t& mp = MPhiTables;
  const bool us = Us();
  const int n = mp.i_Num_MPhi_Points(s, t);
  const std::string tail = Format_Int(s) + ", Thrust " + Format_Int(t);
  // The stored US capacity is in in-lb and is divided by 1000 for the label's in-kips: 6,000,000
  // becomes 6000. The moments of the points below are written without conversion.
  PlotRecord()
      .I5(n)
      .Gap10()
      .R(mp.rd_Axial_Thrust(t))
      .R(mp.rd_Nominal_Moment_Cap(s, t) / (us ? kPoundsPerKip : 1.0))
      .R(EI_Vars.rd_NomCompCapacity)
      .Label(std::string(us ? "Line 4acde : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. "
                              "Moment Cap. (in-kips), Axial Compr. Capacity (kips), Section "
                            : "Line 4acde : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. "
                              "Moment Cap. (kN-m), Axial Compr. Capacity (kN), Section ") +
             tail);
  LabelText label;
  label
      .Text(us ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
               : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=")
      .Int(s)
      .Text(", AxLd#=")
      .Int(t)
      .Text(", CurvPnt#=");
  const int head = label.Size();  // the points' labels differ in their number alone
  for (int p = 1; p <= n; ++p) {
    // Drops the number of the previous point; without it the numbers would run together as 1, 12,
    // 123.
    label.Cut(head);
    PlotRecord()
        .R(mp.rd_MPhi_Moment(s, t, p))
        .R(mp.rd_MPhi_EI(s, t, p))
        .R(mp.rd_MPhi_Curvature(s, t, p))
        .Label(label.Int(p).View());
  }
}

void Plot_ElastoPlastic_Curve(int s, int t) {
  const MPhiTables_t& mp = MPhiTables;
  const bool us = Us();
  // The opening record announces i_Num_EP_Points, while the loop below writes kNumEPPoints
  // records; the two must be equal for the plot data to be read back correctly.
  PlotRecord()
      .I5(mp.i_Num_EP_Points(s, t))
      .Gap10()
      .Label("Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section " + Format_Int(s) +
             ", Thrust " + Format_Int(t));
  LabelText label;
  label
      .Text(us ? "Line 5ace : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
               : "Line 5ace : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=")
      .Int(s)
      .Text(", AxLd#=")
      .Int(t)
      .Text(", CurvPnt#=");
  const int head = label.Size();
  for (int j = 1; j <= kNumEPPoints; ++j) {
    label.Cut(head);
    PlotRecord()
        .R(mp.rd_EP_Moment(s, t, j))
        .R(mp.rd_EP_EI(s, t, j))
        .R(mp.rd_EP_Curvature(s, t, j))
        .Label(label.Int(j).View());
  }
}

void Report_Nominal_Capacity_Summary(int s) {
  Report().Empty(2);
  Report().Line(Dashes(80));
  Report().Line("   Summary of Results for Nominal Moment Capacity for Section " + Format_Int(s));
  Report().Line(Dashes(80));
  Report().Empty();
  // Any section that is not entirely steel gets the concrete tables with factored capacities. The
  // values come from the working record, so s only supplies the number in the title and must be
  // the section just analysed.
  if (EI_Vars.i_SectionMaterial != kAllSteelSection) {
    Report_Concrete_Summary(Thrust_Count());
  } else {
    Report_Steel_Summary(Thrust_Count());
  }
}

}  // namespace tavro
