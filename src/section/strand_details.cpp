// Strands of a prestressed section: copies the strand data of the section
// record into the working record (the strands become the reinforcement) and
// reports them in the strand details and strand geometry blocks.
#include <string>
#include <string_view>

#include "control/run_data/run_data.h"
#include "report_io/line_forms.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "section/section_errors.h"
#include "section/section_reports.h"

namespace tavro {

namespace {

// Moves the strand data of the current section into EI_Vars and prints two report blocks from it,
// in one pass of Report_Strand_Details. Strength, modulus, cover and prestress are copied first,
// since the detail lines print strength and modulus from the copies. The strand count is then
// checked against kMaxBars before the bar tables are filled, with one row printed per strand. The
// kStrandTypes table supplies the reinforcement kind, the type text and the stress-strain notes.
constexpr double kKPaPerKsiStrand = 6894.75729;  // psi strengths of the catalogue to kPa
// Index of the CFCC row in kStrandTypes, so it has to move with that row.
constexpr int kCFCCType = 6;

struct StrandTypeRow {
  int reinforcement_kind;
  const char* text;  // from column 56
  const char* law1;  // law lines (empty: none)
  const char* law2;
};
// Indexed directly by StrandType, so the row order is part of the input coding: type 1 gives PCI
// 270.
constexpr StrandTypeRow kStrandTypes[kNumStrandTypes] = {
    {kPCI250Strand, "=    PCI 250", "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation",
     "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)"},
    {kPCI270Strand, "=    PCI 270", "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
     "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)"},
    {kPCI300Strand, "=    PCI 300", "Stress-strain curve defined using grade 300 equation",
     "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))"},
    {kSmooth145Bars, "= Smooth 145 ksi bars", "", ""},
    {kSmooth160Bars, "= Smooth 160 ksi bars", "", ""},
    {kDeformedBars, "= Deformed bars (150-160 ksi)", "", ""},
    {kCFCCStrand, "= Cable Fiber Composite Cable (CFCC)", "", ""},
};

void Value(std::string_view label, double v, int w, int d, std::string_view unit) {
  Put_Value_Label(label);
  Report().Fixed(v, w, d);
  Report().Put(" ");
  Report().Put(unit);
  Report().EndLine();
}

// Columns count from 1: the line is filled with blanks to column - 1 characters before the text is
// added, so "  No." (5 characters) grows to 11 for column 12. A line already longer is not cut;
// the text follows it.
std::string At_Column(std::string line, int column, std::string_view text) {
  if (static_cast<int>(line.size()) < column - 1) line.resize(column - 1, ' ');
  return line + std::string(text);
}

}  // namespace

void Report_Strand_Details() {
  const PileSection_t& ps = PileSection(RunState.i_Current_Section);
  const bool us = EI_Vars.i_SectionUnits == i_Units_USCS;
  // Guards the index into kStrandTypes. Outside the range no type lines print and the
  // reinforcement kind keeps its earlier value.
  const bool known = ps.StrandType >= 0 && ps.StrandType < kNumStrandTypes;
  EI_Vars.rd_InitialPrestressForce = ps.PrestressForce;
  EI_Vars.rd_PrestressLossFraction = ps.PrestressLossFraction;
  EI_Vars.rd_Cover = ps.StrandCover;
  EI_Vars.rd_Es_Bar = ps.RebarE;
  if (us) {
    EI_Vars.rd_Fy_Bar = ps.StrandFpu / kPsiPerKsi;
  } else {
    // In SI the CFCC strength is taken as it stands; the others go from psi to kPa: 270000 *
    // 6894.75729 / 1000 is about 1861584 kPa.
    EI_Vars.rd_Fy_Bar =
        ps.StrandType == kCFCCType ? ps.StrandFpu : ps.StrandFpu * kKPaPerKsiStrand / kPsiPerKsi;
  }
  if (known) EI_Vars.i_ReinforcementKind = kStrandTypes[ps.StrandType].reinforcement_kind;

  const std::string_view stress = EI_Vars.ch_StressUnit.Trimmed();
  Report().Empty();
  Report().Line("Prestressing Strand Details:");
  Report().Line(std::string(28, '-'));
  Report().Empty();
  if (known) {
    const StrandTypeRow& row = kStrandTypes[ps.StrandType];
    Report().Line(Tab("Strand Type", kValueLabelColumns + 1) + row.text);
    Value("Yield Stress, fpu", EI_Vars.rd_Fy_Bar, 10, 0, stress);
    Value("Elasticity Modulus, Es", EI_Vars.rd_Es_Bar, 10, 0, stress);
  }
  for (const StrandTypeRow& row : kStrandTypes) {
    // An empty first law line marks a kind without notes, as for the plain and deformed bars and
    // CFCC.
    if (row.reinforcement_kind != EI_Vars.i_ReinforcementKind || row.law1[0] == '\0') continue;
    Report().Line(row.law1);
    Report().Line(row.law2);
  }
  Value_Int("Number of Reinforcing Strands", ps.NumStrands, 10);
  // Has to precede the copy loop, which writes one bar row per strand; on this return NumBars and
  // the bar tables are left unchanged.
  if (ps.NumStrands > kMaxBars) {
    Section_Internal_Error("the strand table holds " + Format_Int(ps.NumStrands) +
                           " strands, more than " + Format_Int(kMaxBars));
    return;
  }
  // A negative count is stored as 0, so the loop below copies and prints nothing.
  EI_Vars.NumBars = ps.NumStrands > 0 ? ps.NumStrands : 0;
  // A manual layout's per-strand areas are in the geometry table below.
  if (ps.b_AutopositionStrands) {
    Value("Cross-sectional Area of Single Strand", ps.StrandArea, 10, us ? 3 : 7,
          EI_Vars.ch_AreaUnit.Trimmed());
    Value("Concrete Cover Thickness Over Strands", ps.StrandCover, 10, us ? 3 : 5,
          EI_Vars.ch_LengthUnit.Trimmed());
  }

  const std::string length = UnitLabels.c_Unit_Length.Str();
  Report().Empty();
  Report().Line("Prestressing Strand Geometry:");
  Report().Line(std::string(29, '-'));
  Report().Empty();
  Report().Line("Strand     Diameter       Area            X             Y");
  std::string units = At_Column("  No.", 12, length);
  units = At_Column(units, 29, "sq. " + length);
  units = At_Column(units, 43, length);
  units = At_Column(units, 57, length);
  Report().Line(units);
  Report().Line("------    ---------    ----------    ----------    ----------");
  const int d = us ? 3 : 6;
  for (int k = 1; k <= EI_Vars.NumBars; ++k) {
    EI_Vars.SectBarDiameter(k) = ps.BarDiam(k);
    EI_Vars.SectBarXY(k, 1) = ps.BarX(k);
    EI_Vars.SectBarXY(k, 2) = ps.BarY(k);
    // Autopositioned strands share one area; a manual layout gives each strand its own.
    EI_Vars.SectBarArea(k) = ps.b_AutopositionStrands ? ps.StrandArea : ps.BarAreas(k);
    Report().Int(k, 4);
    Report().Fixed(EI_Vars.SectBarDiameter(k), 14, d);
    Report().Fixed(EI_Vars.SectBarArea(k), 14, d);
    Report().Fixed(EI_Vars.SectBarXY(k, 1), 14, d);
    Report().Fixed(EI_Vars.SectBarXY(k, 2), 14, d);
    Report().EndLine();
  }
}

}  // namespace tavro
