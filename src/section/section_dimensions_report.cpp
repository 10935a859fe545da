// The dimensions-and-properties block of a pile section: its dimensions,
// its materials as the computations use them and the areas and ratios
// derived from them.
#include <cmath>
#include <string>
#include <string_view>

#include "control/run_data/run_data.h"
#include "report_io/line_forms.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "section/section_reports.h"

namespace tavro {

namespace {

// Every unit code other than US customary is handled as metric throughout these blocks.
bool Us() {
  return RunOptions.IUNITS == i_Units_USCS;
}

void Title(std::string_view text) {
  Report().Empty();
  Report().Line(text);
}

// The count must not be negative, because the cast to an unsigned size would turn it into a huge
// length. Callers pass a count suited to their title, such as 55 for the 55 characters of the
// rectangular pile title.
void Rule(int n) {
  Report().Line(std::string(static_cast<std::size_t>(n), '-'));
  Report().Empty();
}

void Value(std::string_view label, double v, std::string_view unit) {
  Put_Value_Label(label);
  Write_Real_Field(v, kValueWidth);
  Write_Trimmed_Text(unit);
}

// A value whose unit follows it without a blank.
void Value_Appended(std::string_view label, double v, std::string_view unit) {
  Put_Value_Label(label);
  Write_Real_Field(v, kValueWidth);
  Report().Put(unit);
  Report().EndLine();
}

// The stored length is in inches under US customary units and is printed in feet, so 600 becomes
// 50 ft; a metric length is printed as stored. The width can be overridden so that the line
// matches the 10 columns of Fixed_Line.
void Length_Line(const PileSection_t& ps, int width = kValueWidth) {
  Put_Value_Label("Length of Section");
  Write_Real_Field(Us() ? ps.SectionLength / kInchesPerFoot : ps.SectionLength, width);
  Report().Put(Us() ? " ft" : " m");
  Report().EndLine();
}

void Bar_Count_Line() {
  Put_Value_Label("Number of Reinforcing Bars");
  int w = kValueWidth;
  Write_Int_NoAdvance(EI_Vars.NumBars, w);
  Write_Text(EI_Vars.NumBars == 1 ? " bar    " : " bars   ");
}

void Int_Line(std::string_view label, int v) {
  Put_Value_Label(label);
  int w = kValueWidth;
  Write_Int_NoAdvance(v, w);
  End_Report_Line();
}

// Expects a value already multiplied by 100; nothing is scaled here.
void Percent_Line(std::string_view label, double v) {
  Put_Value_Label(label);
  Report().Fixed(v, kValueWidth, 2);
  Report().Put(" percent");
  Report().EndLine();
}

void Ratio_Line(std::string_view label, double v) {
  Put_Value_Label(label);
  Report().Fixed(v, kValueWidth, 2);
  Report().EndLine();
}

// Fixed number of 10 columns with 3 decimals and the length unit.
void Fixed_Line(std::string_view label, double v) {
  Put_Value_Label(label);
  Report().Fixed(v, 10, 3);
  Report().Put(" ");
  Report().Put(UnitLabels.c_Unit_Length.Trimmed());
  Report().EndLine();
}

// Stresses of bars, casing and core: psi in US customary units.
void Stress(std::string_view label, double v) {
  // The US branch scales from ksi, so a stored 60 prints as 60000, and takes its label from
  // UnitLabels. The metric branch prints the stored number with the label from EI_Vars; value and
  // label must be changed together.
  if (Us()) {
    Value(label, v * kPsiPerKsi, UnitLabels.c_Unit_Stress.Trimmed());
  } else {
    Value(label, v, EI_Vars.ch_StressUnit.Trimmed());
  }
}

std::string_view L() {
  return EI_Vars.ch_LengthUnit.Trimmed();
}
std::string_view A() {
  return EI_Vars.ch_AreaUnit.Trimmed();
}
std::string_view I() {
  return EI_Vars.ch_InertiaUnit.Trimmed();
}

// Areas and inertias depend on EI_Vars.rd_Pi, which must therefore be set before a block is
// printed.
double Pi() {
  return EI_Vars.rd_Pi;
}
// Outer circle less inner circle, the inner diameter being d - 2t. For d = 10 and t = 1 this is
// pi/4 * (100 - 64) = 28.27.
double Pipe_Area(double d, double t) {
  return Pi() / 4.0 * (d * d - (d - 2 * t) * (d - 2 * t));
}
// The same difference of circles with fourth powers: d = 10 and t = 1 give pi/64 * (10000 - 4096)
// = 289.8.
double Pipe_Inertia(double d, double t) {
  const double di = d - 2 * t;
  return Pi() / 64.0 * (d * d * d * d - di * di * di * di);
}

// Adds the area of each bar instead of multiplying one area by the count, so bars of different
// sizes are counted correctly. Without bars the sum is 0.
double Total_Bar_Area() {
  double as = 0;
  for (int i = 1; i <= EI_Vars.NumBars; ++i) as += EI_Vars.SectBarArea(i);
  return as;
}

// Bundles of a circular layout; the spacing of neighbouring bundles needs two.
bool Spacing_Shown() {
  // The division is by whole bundles: 12 bars in bundles of 3 make 4 and show the spacing, while 3
  // bars in one bundle make 1 and do not. Testing u > 0 first prevents a division by zero.
  const int u = EI_Vars.BarsPerBundle;
  return EI_Vars.b_RebarInCircle && u > 0 && EI_Vars.NumBars / u >= 2;
}

// Spacing, aggregate size and their ratio of bars on a circle.
void Spacing_Lines(const PileSection_t& ps, double spacing) {
  // Layouts that are not circular print none of these lines, not even the aggregate size. A circle
  // with fewer than two bundles still prints the aggregate size, but neither the spacing nor the
  // ratio.
  if (!EI_Vars.b_RebarInCircle) return;
  const bool shown = Spacing_Shown();
  if (shown) Value("Edge-to-Edge Bar Spacing", spacing, L());
  Value("Maximum Concrete Aggregate Size", ps.AggregateSize, L());
  if (shown && ps.AggregateSize > 0) {
    Ratio_Line("Ratio of Bar Spacing to Aggregate Size", spacing / ps.AggregateSize);
  }
}

// Printing is not the only effect: the last statement runs Compute_Confinement_Properties, so
// dropping this call from a block would also drop that computation. Any ConfinementType other than
// 1 is reported as a spiral.
void Confinement_Lines(const PileSection_t& ps) {
  Write_Text("Confined Section");
  Write_Text(ps.ConfinementType == 1 ? "Type: Hoop" : "Type: Spiral");
  Int_Line("Number of Transverse Bars (per spacing)", ps.NumTransverseBars);
  Value("Spacing of Transverse Bars", ps.TransverseBarSpacing, L());
  Value("Yield Stress of Transverse Bars", ps.TransverseBarFy,
        Us() ? UnitLabels.c_Unit_Stress.Trimmed() : EI_Vars.ch_StressUnit.Trimmed());
  // The stored area is that of one transverse bar, so 2 bars of 0.20 are listed as 0.40.
  Value("Total Area of Confinement Steel", ps.NumTransverseBars * ps.TransverseBarArea, A());
  Compute_Confinement_Properties();
}

void Rectangular_Block(const PileSection_t& ps) {
  const double d = ps.ShapeDepth, bf = ps.ShapeWidth;
  const double ag = d * bf, as = Total_Bar_Area();
  Title("Dimensions and Properties of Rectangular Concrete Pile:");
  Rule(55);
  Length_Line(ps);
  Value("Depth of Section", d, L());
  Value("Width of Section", bf, L());
  // Cover is listed for generated bar layouts only; with other layouts the line is left out.
  if (EI_Vars.b_RebarInCircle || EI_Vars.b_RebarRectangular) {
    Value("Concrete Cover Thickness (to edge of long. rebar)", ps.CoverThickness, L());
  }
  Bar_Count_Line();
  Stress("Yield Stress of Reinforcing Bars", EI_Vars.rd_Fy_Bar);
  Stress("Modulus of Elasticity of Reinforcing Bars", EI_Vars.rd_Es_Bar);
  Stress("Compressive Strength of Concrete", EI_Vars.rd_Fc);
  if (Us()) {
    // The strength is held in ksi and the formula needs psi under the root. A strength of 4 gives
    // -7.5 * sqrt(4000) = -474.3.
    Value("Modulus of Rupture of Concrete", -7.5 * std::sqrt(kPsiPerKsi * EI_Vars.rd_Fc),
          UnitLabels.c_Unit_Stress.Trimmed());
  } else {
    // The metric form of the same formula: 51.7106796825 is 7.5 * 6.894757291, and the quotient
    // under the root turns the strength into psi. A strength of 27579 kPa gives about 4000 under
    // the root and a result near -3270.5 kPa, which matches -474.3 psi.
    Value("Modulus of Rupture of Concrete",
          -51.7106796825 * std::sqrt(kPsiPerKsi * EI_Vars.rd_Fc / 6894.757291),
          EI_Vars.ch_StressUnit.Trimmed());
  }
  Value("Gross Area of Pile", ag, A());
  Value("Total Area of Reinforcing Steel", as, A());
  // Dividing by one hundredth of the gross area yields percent directly: 8 over 0.01 * 400 is 2.
  Value("Area Ratio of Steel Reinforcement", as / (0.01 * ag), "percent");
  if (ps.b_Confined) Confinement_Lines(ps);
}

// The gross area is the full circle of the shaft, and the steel ratio is taken against it. The
// spacing comes from the caller and is only passed on to Spacing_Lines, which decides whether it
// appears.
void Drilled_Shaft_Block(const PileSection_t& ps, double spacing) {
  const double D = ps.SectionDiameter;
  const double ag = Pi() / 4.0 * D * D, as = Total_Bar_Area();
  Title("Dimensions and Properties of Drilled Shaft (Bored Pile):");
  Rule(56);
  Length_Line(ps);
  Value("Shaft Diameter ", D, L());
  if (EI_Vars.b_RebarInCircle) {
    Value("Concrete Cover Thickness (to edge of long. rebar)", ps.CoverThickness, L());
  }
  Bar_Count_Line();
  Stress("Yield Stress of Reinforcing Bars", EI_Vars.rd_Fy_Bar);
  Stress("Modulus of Elasticity of Reinforcing Bars", EI_Vars.rd_Es_Bar);
  Value("Gross Area of Shaft", ag, A());
  Value("Total Area of Reinforcing Steel", as, A());
  Percent_Line("Area Ratio of Steel Reinforcement ", 100.0 * as / ag);
  Spacing_Lines(ps, spacing);
  Value("Offset of Center of Rebar Cage from Center of Pile", ps.RebarCageOffset, L());
  if (ps.b_Confined) Confinement_Lines(ps);
  if (ps.b_ComputeElastoPlastic) {
    Write_Text("Compute Equivalent Elastoplastic (CALTRANS) Moment Curvature");
  }
}

void Cased_Shaft_Block(const PileSection_t& ps, double spacing) {
  const double D = ps.SectionDiameter, t = ps.WallThickness;
  // The diameter is the outside of the casing, so the gross area includes the casing wall.
  const double ag = Pi() / 4.0 * D * D, as = Total_Bar_Area();
  const double acs = Pipe_Area(D, t), ics = Pipe_Inertia(D, t);
  Title("Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:");
  Rule(78);
  Length_Line(ps);
  Value("Outer Diameter of Casing", D, L());
  if (EI_Vars.b_RebarInCircle)
    Value("Concrete Cover Thickness Inside Casing", ps.CoverThickness, L());
  Value("Casing Wall Thickness", EI_Vars.rd_ShellThickness, L());
  Value("Moment of Inertia of Steel Casing", ics, I());
  Stress("Yield Stress of Casing", EI_Vars.rd_Fy_Shell);
  Stress("Elastic Modulus of Casing", EI_Vars.rd_Es_Shell);
  Bar_Count_Line();
  Value("Area of Single Reinforcing Bar", EI_Vars.rd_BarArea, A());
  Spacing_Lines(ps, spacing);
  Value("Offset of Center of Rebar Cage from Center of Pile", ps.RebarCageOffset, L());
  Stress("Yield Stress of Reinforcing Bars", EI_Vars.rd_Fy_Bar);
  Stress("Modulus of Elasticity of Reinforcing Bars", EI_Vars.rd_Es_Bar);
  Value("Gross Area of Pile", ag, A());
  // Casing and bars are both taken out of the gross circle. With D = 48, t = 0.5 and 20 of bar
  // area, 1809.6 - 74.6 - 20 leaves 1714.9.
  Value("Area of Concrete", ag - acs - as, A());
  Value("Cross-sectional Area of Steel Casing", acs, A());
  Value("Area of All Steel (Casing and Bars)", acs + as, A());
  Percent_Line("Area Ratio of All Steel to Gross Area of Pile", 100.0 * (acs + as) / ag);
}

// Indexed directly by CoreKind from 0 to 4, so the order of the titles is fixed by those codes. A
// new kind needs an entry here and a wider range test in Cased_Core_Block.
constexpr std::string_view kCoreTitles[5] = {
    "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:",
    "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Strong Axis "
    "Core/Insert:",
    "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Weak Axis "
    "Core/Insert:",
    "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Strong Axis "
    "Core/Insert:",
    "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Weak Axis "
    "Core/Insert:",
};

void Cased_Core_Block(const PileSection_t& ps, double spacing) {
  const double D = ps.SectionDiameter, t = ps.WallThickness;
  const double Dc = ps.CoreDiameter, tc = ps.CoreWallThickness;
  const double bf = ps.ShapeWidth, d = ps.ShapeDepth, tf = ps.FlangeThickness, tw = ps.WebThickness;
  // Clear height of the web between the flanges, so the flange and web areas added below do not
  // overlap.
  const double hw = d - 2 * tf;
  const bool pipe = ps.b_PipeShape;
  const bool aisc = ps.CoreKind == 3 || ps.CoreKind == 4;
  const double ag = Pi() / 4.0 * D * D, as = Total_Bar_Area(), acs = EI_Vars.rd_CasingArea;
  // Steel area of the core: the input area of an AISC core, else from its dimensions.
  const double ak = aisc ? EI_Vars.rd_CoreArea : pipe ? Pipe_Area(Dc, tc) : 2 * bf * tf + tw * hw;
  // Area enclosed by the outside of the core: the whole circle for a pipe, but just the steel for
  // an H or AISC shape, which encloses no void.
  const double agk = pipe ? Pi() / 4.0 * Dc * Dc : ak;
  // The area the concrete loses to the core. For a pipe with Dc = 20 and tc = 1, a filled core
  // removes only the 59.7 of steel, while an empty one removes the full circle of 314.2. For other
  // shapes the two are equal.
  const double ax = ps.b_FillCoreWithConcrete ? ak : agk;

  // The range test guards the array access. A kind outside it gets a blank line instead of a
  // title, and the rest of the block is still printed.
  if (ps.CoreKind >= 0 && ps.CoreKind <= 4) {
    Title(kCoreTitles[ps.CoreKind]);
  } else {
    Report().Empty();
  }
  Rule(84);
  Length_Line(ps);
  Value("Outside Diameter of Casing", D, L());
  if (EI_Vars.b_RebarInCircle)
    Value("Concrete Cover Thickness Inside Casing", ps.CoverThickness, L());
  Value("Casing Wall Thickness", t, L());
  Value("Moment of Inertia of Steel Casing", EI_Vars.rd_CasingInertia, I());
  if (pipe) {
    Value("Outside Diameter of Core", Dc, L());
    Value("Core Wall Thickness", tc, L());
  } else {
    Value("Width Flange of Core/Insert", bf, L());
    Value("Depth of Core/Insert       ", d, L());
    Value("Flange Thickness of Core/Insert", tf, L());
    Value("Web Thickness of Core/Insert", tw, L());
  }
  Value("Moment of Inertia of Steel Core/Insert", EI_Vars.rd_CoreInertia, I());
  Stress("Yield Stress of Casing", EI_Vars.rd_Fy_Shell);
  Stress("Elastic Modulus of Casing", EI_Vars.rd_Es_Shell);
  Stress("Yield Stress of Core/Insert", EI_Vars.rd_Fy_Core);
  Stress("Elastic Modulus of Core/Insert", EI_Vars.rd_Es_Core);
  Bar_Count_Line();
  // With no bars the count line above still reports 0, and the lines that describe a bar or the
  // cage are omitted.
  if (EI_Vars.NumBars > 0) {
    Value("Area of Single Reinforcing Bar", EI_Vars.rd_BarArea, A());
    Value("Area of All Reinforcing Bars", as, A());
    Spacing_Lines(ps, spacing);
    Value("Offset of Center of Rebar Cage from Center of Pile", ps.RebarCageOffset, L());
    Stress("Yield Stress of Reinforcing Bars", EI_Vars.rd_Fy_Bar);
    Stress("Modulus of Elasticity of Reinforcing Bars", EI_Vars.rd_Es_Bar);
  }
  Value("Gross Area of Pile", ag, A());
  // Uses ax and not ak, so the inside of an empty pipe core is not counted as concrete.
  Value("Area of Concrete", ag - as - acs - ax, A());
  Value("Cross-sectional Area of Steel Casing", acs, A());
  Value("Cross-sectional Area of Steel Core/Insert", EI_Vars.rd_CoreArea, A());
  // Uses ak, the steel alone, so the total does not depend on whether the core is filled.
  Value("Area of All Steel (Casing, Core/Insert, and Bars)", as + acs + ak, A());
  Percent_Line("Area Ratio of All Steel to Gross Area", 100.0 * (as + acs + ak) / ag);
  Report().Empty();
  Write_Text(ps.b_FillCoreWithConcrete ? "Note that the core is assumed to be filled with concrete."
                                       : "Note that the core is assumed to be void of concrete.");
}

// Both the strong and the weak axis AISC types can hold a pipe, and only the type code tells.
// Steel_Block then lists diameter and wall in place of flange and web dimensions.
bool Aisc_Pipe(const PileSection_t& ps) {
  return (ps.SectionType == i_SectType_AISCStrong || ps.SectionType == i_SectType_AISCWeak) &&
         ps.AISC_TypeCode == i_AISC_Pipe_Code;
}

// The switch settles title, area, inertia and plastic modulus for the kind; the common lines after
// it print them and derive stiffness and plastic moment from them. A new kind must set all four
// there, or zeros and an empty title are printed.
void Steel_Block(const PileSection_t& ps) {
  const int type = ps.SectionType;
  const double D = ps.SectionDiameter, t = ps.WallThickness;
  const double bf = ps.ShapeWidth, d = ps.ShapeDepth, tf = ps.FlangeThickness, tw = ps.WebThickness;
  const double hw = d - 2 * tf;
  const bool pipe = type == i_SectType_SteelPipe || Aisc_Pipe(ps);
  double a = 0, inertia = 0, z = 0;
  std::string_view title;
  switch (type) {
    case i_SectType_SteelPipe:
      title = "Dimensions and Properties of Steel Pipe Pile:";
      a = Pipe_Area(D, t);
      inertia = Pipe_Inertia(D, t);
      // Plastic modulus of a solid circle, d^3 / 6, for the outside less the inside: D = 10 and t
      // = 1 give (1000 - 512) / 6 = 81.33.
      z = (D * D * D - (D - 2 * t) * (D - 2 * t) * (D - 2 * t)) / 6.0;
      break;
    case i_SectType_HStrong:
      title = "Dimensions and Properties of Steel H Strong Axis:";
      a = tw * hw + 2 * bf * tf;
      // The full bf by d rectangle less the empty parts beside the web. With bf = d = 10 and tf =
      // tw = 1, hw is 8 and the result is 833.3 - 384 = 449.3.
      inertia = bf * d * d * d / 12.0 - (bf - tw) * hw * hw * hw / 12.0;
      // Two flanges whose centres lie d - tf apart, plus the web: the same section gives 90 + 16 =
      // 106.
      z = bf * tf * (d - tf) + tw * hw * hw / 4.0;
      break;
    case i_SectType_HWeak:
      title = "Dimensions and Properties of Steel H Weak Axis:";
      a = tw * hw + 2 * bf * tf;
      // About the weak axis the flanges bend across their width and the web across its thickness,
      // so the same section gives only 166.7 + 0.7 = 167.3.
      inertia = 2 * tf * bf * bf * bf / 12.0 + hw * tw * tw * tw / 12.0;
      z = bf * bf * tf / 2.0 + tw * tw * hw / 4.0;
      break;
    default:
      title = pipe ? "Dimensions and Properties of Steel AISC Pipe:"
              : type == i_SectType_AISCStrong
                  ? "Dimensions and Properties of Steel AISC Strong Axis:"
                  : "Dimensions and Properties of Steel AISC Weak Axis:";
      // AISC shapes, pipes included, take these properties from the section record. The dimensions
      // printed below do not enter them, so the record must hold matching values.
      a = ps.AreaTop;
      inertia = ps.InertiaTop;
      z = ps.PlasticModulusZ;
      break;
  }
  Title(title);
  Rule(45);
  Length_Line(ps);
  if (pipe) {
    Value("Outer Diameter of Pipe", D, L());
    Value("Pipe Wall Thickness", t, L());
  } else {
    Value("Flange Width       ", bf, L());
    Value("Section Depth      ", d, L());
    Value("Flange Thickness   ", tf, L());
    Value("Web Thickness      ", tw, L());
  }
  const std::string_view stress = EI_Vars.ch_StressUnit.Trimmed();
  Value("Yield Stress of Pipe", EI_Vars.rd_Fy_Shell, stress);
  Value("Elastic Modulus", EI_Vars.rd_Es_Shell, stress);
  Value("Cross-sectional Area", a, A());
  Value("Moment of Inertia", inertia, I());
  // A plain product without a conversion factor, so the unit label has to suit the stored stress
  // and inertia units. The plastic moment below follows the same rule.
  Value("Elastic Bending Stiffness", EI_Vars.rd_Es_Shell * inertia,
        UnitLabels.c_Unit_Section_EI.Trimmed());
  // The joined unit text is a temporary that lives until the call returns, so Value_Appended must
  // not keep the view.
  Value_Appended("Plastic Modulus, Z", z, std::string(L()) + "^3");
  Value_Appended("Plastic Moment Capacity = Fy Z", EI_Vars.rd_Fy_Shell * z,
                 UnitLabels.c_Unit_Section_Moment.Trimmed());
}

// SectionDiameter serves as the diameter of round piles and as the width of square and octagonal
// ones. A section type without a case prints nothing at all.
void Prestressed_Block(const PileSection_t& ps) {
  const double D = ps.SectionDiameter;
  switch (ps.SectionType) {
    case i_SectType_PrestressRound:
      Title("Dimensions and Properties of Circular Prestressed Pile:");
      Rule(55);
      Length_Line(ps);
      Value("Diameter", D, UnitLabels.c_Unit_Length.Trimmed());
      break;
    case i_SectType_PrestressRoundVoid:
      Title("Dimensions and Properties of Hollow Core Circular Prestressed Pile:");
      Rule(67);
      Length_Line(ps);
      Fixed_Line("Outside Diameter", D);
      Fixed_Line("Inside Diameter ", ps.VoidDiameter);
      Report().Empty();
      break;
    case i_SectType_PrestressSquare:
      Title("Dimensions of Square Prestressed Pile Section:");
      Rule(46);
      // The width of 10 lines the length up with the 10-column numbers that Fixed_Line writes
      // below.
      Length_Line(ps, 10);
      Fixed_Line("Pile Width    ", D);
      Fixed_Line("Corner Chamfer", ps.CornerChamfer);
      Report().Empty();
      break;
    case i_SectType_PrestressSquareVoid:
      Title("Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:");
      Rule(78);
      Length_Line(ps, 10);
      Fixed_Line("Pile Width", D);
      Fixed_Line("Corner Chamfer", ps.CornerChamfer);
      Report().Empty();
      Fixed_Line("Inside Void Diameter", ps.VoidDiameter);
      break;
    case i_SectType_PrestressOctagon:
      Title("Dimensions and Properties of Octagonal Prestressed Pile:");
      Rule(56);
      Length_Line(ps, 10);
      Fixed_Line("Pile Width", D);
      break;
    case i_SectType_PrestressOctagonVoid:
      Title("Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:");
      Rule(81);
      Length_Line(ps, 10);
      Fixed_Line("Pile Width", D);
      Fixed_Line("Inside Void Diameter", ps.VoidDiameter);
      break;
    default:
      break;
  }
}

}  // namespace

// The section record comes from the index s, but bars, strengths and unit labels come from the
// shared EI_Vars, which must already describe the same section. The spacing is used by the drilled
// and cased shaft kinds only. Types not listed go to the prestressed block, which ignores those it
// does not know.
void Report_Section_Dimensions(int s, double bar_spacing) {
  const PileSection_t& ps = PileSection(s);
  switch (ps.SectionType) {
    case i_SectType_Rectangular:
      Rectangular_Block(ps);
      break;
    case i_SectType_DrilledShaft:
      Drilled_Shaft_Block(ps, bar_spacing);
      break;
    case i_SectType_Cased:
      Cased_Shaft_Block(ps, bar_spacing);
      break;
    case i_SectType_CasedCore:
      Cased_Core_Block(ps, bar_spacing);
      break;
    case i_SectType_SteelPipe:
    case i_SectType_HStrong:
    case i_SectType_HWeak:
    case i_SectType_AISCStrong:
    case i_SectType_AISCWeak:
      Steel_Block(ps);
      break;
    default:
      Prestressed_Block(ps);
      break;
  }
}

}  // namespace tavro
