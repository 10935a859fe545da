// Per-section set-up: fills the working record from the section's input,
// classifies the section, writes its report block and sub-reports and starts
// the road to its moment-curvature tables.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "moment_curvature/moment_curvature.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"
#include "section/layout_rebar.h"
#include "section/section.h"
#include "section/section_errors.h"
#include "section/section_geometry.h"
#include "section/section_kinds.h"
#include "section/section_material_checks.h"
#include "section/section_reports.h"
#include "section/user_curves.h"

namespace tavro {

namespace {

constexpr double kCageOffsetTolerance = 1e-6;
constexpr double kOctagonHalfSide = 0.2071;  // half side of a regular octagon per width

double Pipe_Area(double d, double t) {
  const double di = d - 2.0 * t;
  return std::numbers::pi / 4.0 * (d * d - di * di);
}

double Pipe_Inertia(double d, double t) {
  const double di = d - 2.0 * t;
  return std::numbers::pi / 64.0 * (d * d * d * d - di * di * di * di);
}

double H_Area(double bf, double d, double tf, double tw) {
  return 2.0 * bf * tf + (d - 2.0 * tf) * tw;
}

// Back to the defaults, keeping what the working record carries from one
// section to the next: the unit system and unit texts of the section
// computations (kept when the run's unit system has none of its own).
void Reset_Working_Record() {
  const int units = EI_Vars.i_SectionUnits;
  const FixedText<8> length = EI_Vars.ch_LengthUnit, stress = EI_Vars.ch_StressUnit,
                     force = EI_Vars.ch_ForceUnit, area = EI_Vars.ch_AreaUnit,
                     inertia = EI_Vars.ch_InertiaUnit;
  Reset_EI_Vars();
  EI_Vars.i_SectionUnits = units;
  EI_Vars.ch_LengthUnit = length;
  EI_Vars.ch_StressUnit = stress;
  EI_Vars.ch_ForceUnit = force;
  EI_Vars.ch_AreaUnit = area;
  EI_Vars.ch_InertiaUnit = inertia;
}

struct UnitTexts {
  const char* length;
  const char* stress;
  const char* force;
  const char* area;
  const char* inertia;
  const char* unit_stress;
  const char* unit_force;
  const char* section_moment;
  const char* section_ei;
};

constexpr UnitTexts kUnitTexts[2] = {
    {"in", "ksi", "kips", "sq. in.", "in^4", "psi", "lbs", "in-kip", "kip-in^2"},
    {"m", "kPa", "kN", "sq. m", "m^4", "kPa", "kN", "kN-m", "kN-m^2"},
};

void Set_Section_Units() {
  const int u = RunOptions.IUNITS;
  if (u != i_Units_USCS && u != i_Units_SI) return;
  EI_Vars.i_SectionUnits = u;
  const UnitTexts& x = kUnitTexts[u - 1];
  EI_Vars.ch_LengthUnit.Set(x.length);
  EI_Vars.ch_StressUnit.Set(x.stress);
  EI_Vars.ch_ForceUnit.Set(x.force);
  EI_Vars.ch_AreaUnit.Set(x.area);
  EI_Vars.ch_InertiaUnit.Set(x.inertia);
  UnitLabels.c_Unit_Stress.Set(x.unit_stress);
  UnitLabels.c_Unit_Force.Set(x.unit_force);
  UnitLabels.c_Unit_Section_Moment.Set(x.section_moment);
  UnitLabels.c_Unit_Section_EI.Set(x.section_ei);
}

void Set_Octagon(double a, double b) {
  const double v[8][2] = {{b, -a}, {a, -b}, {a, b}, {b, a}, {-b, a}, {-a, b}, {-a, -b}, {-b, -a}};
  EI_Vars.i_NumOutlinePoints = 8;
  for (int i = 1; i <= 8; ++i) {
    EI_Vars.SectionOutline(i, 1) = v[i - 1][0];
    EI_Vars.SectionOutline(i, 2) = v[i - 1][1];
  }
}

void Set_Void_Core(const PileSection_t& ps) {
  EI_Vars.StationCoreDiameter(1) = ps.VoidDiameter;
  EI_Vars.i_NumCoreOutlinePoints = 1;
  EI_Vars.rd_CoreWallThickness = 0;
  EI_Vars.CoreOutline(1, 1) = 0;
  EI_Vars.CoreOutline(1, 2) = 0;
}

bool Is_AISC_Pipe(const PileSection_t& ps) {
  return (ps.SectionType == i_SectType_AISCStrong || ps.SectionType == i_SectType_AISCWeak) &&
         ps.AISC_TypeCode == i_AISC_Pipe_Code;
}

// Working kind of the section; 0 with an Input Data Error recorded when the
// section has no working kind it can be analysed as.
int Choose_Kind(int s, const PileSection_t& ps, const SectionTypeInfo& info) {
  switch (ps.SectionType) {
    case i_SectType_Rectangular:
    case i_SectType_DrilledShaft:
      return ps.b_Confined ? info.kind_alternative : info.kind;
    case i_SectType_CasedCore: {
      const int kind = Casing_And_Core_Kind(ps.b_PipeShape, ps.CoreKind);
      if (kind == 0)
        Input_Error_Bad_Value(Pile_Section_Name(s), "core kind of a casing-and-core shaft",
                              ps.CoreKind);
      return kind;
    }
    case i_SectType_PrestressSquare:
    case i_SectType_PrestressSquareVoid:
      return ps.CornerChamfer != 0 ? info.kind_alternative : info.kind;
    case i_SectType_AISCStrong:
    case i_SectType_AISCWeak:
      return Is_AISC_Pipe(ps) ? info.kind_alternative : info.kind;
    default:
      return info.kind;
  }
}

// The four values the first curvature step of an all-steel section needs.
// The extreme fibre lies half the depth of the section as sliced from its
// centre: half the section depth in strong-axis bending, half the flange width
// in weak-axis bending.
void Set_All_Steel_Constants(const PileSection_t& ps) {
  const int type = ps.SectionType;
  if (type == i_SectType_SteelPipe || Is_AISC_Pipe(ps)) {
    EI_Vars.rd_Steel_Area = Pipe_Area(ps.SectionDiameter, ps.WallThickness);
    EI_Vars.rd_Steel_Half_Depth = ps.SectionDiameter / 2.0;
  } else {
    EI_Vars.rd_Steel_Area =
        H_Area(ps.ShapeWidth, ps.ShapeDepth, ps.FlangeThickness, ps.WebThickness);
    const bool strong = type == i_SectType_HStrong || type == i_SectType_AISCStrong;
    EI_Vars.rd_Steel_Half_Depth = strong ? ps.ShapeDepth / 2.0 : ps.ShapeWidth / 2.0;
  }
  EI_Vars.rd_Steel_Fy = ps.SteelFy;
  EI_Vars.rd_Steel_E = ps.SteelE;
}

void Set_Shell(const PileSection_t& ps) {
  EI_Vars.rd_ShellThickness = ps.WallThickness;
  EI_Vars.rd_Fy_Shell = ps.SteelFy;
  EI_Vars.rd_Es_Shell = ps.SteelE;
}

// Core of a casing-and-core shaft. A pipe core takes its area and inertia
// from its dimensions, an H core from its dimensions about the bending axis,
// an AISC core (kinds 3 and 4, pipe or H) from the input.
void Set_Casing_Core(const PileSection_t& ps) {
  const bool aisc = ps.CoreKind == 3 || ps.CoreKind == 4;
  EI_Vars.rd_Fy_Core = ps.CoreFy;
  EI_Vars.rd_Es_Core = ps.CoreE;
  EI_Vars.i_NumCoreOutlinePoints = 1;
  EI_Vars.CoreOutline(1, 1) = 0;
  EI_Vars.CoreOutline(1, 2) = 0;
  double area = 0, inertia = 0;
  if (ps.b_PipeShape) {
    EI_Vars.StationCoreDiameter(1) = ps.CoreDiameter;
    EI_Vars.rd_CoreWallThickness = ps.CoreWallThickness;
    area = Pipe_Area(ps.CoreDiameter, ps.CoreWallThickness);
    inertia = Pipe_Inertia(ps.CoreDiameter, ps.CoreWallThickness);
  } else {
    const double bf = ps.ShapeWidth, d = ps.ShapeDepth, tf = ps.FlangeThickness,
                 tw = ps.WebThickness;
    const double hw = d - 2.0 * tf;
    EI_Vars.StationCoreFlangeWidth(1) = bf;
    EI_Vars.StationCoreDepth(1) = d;
    EI_Vars.rd_WebThickness = tw;
    EI_Vars.rd_FlangeThickness = tf;
    area = 2.0 * bf * tf + tw * hw;
    inertia = ps.CoreKind == 1 ? bf * d * d * d / 12.0 - (bf - tw) * hw * hw * hw / 12.0
                               : 2.0 * tf * bf * bf * bf / 12.0 + hw * tw * tw * tw / 12.0;
  }
  if (aisc) {
    area = ps.CoreArea;
    inertia = ps.CoreInertia;
  }
  EI_Vars.rd_CoreInertia = inertia;
  EI_Vars.rd_SteelShapeArea = area;
  EI_Vars.rd_CoreArea = area;
}

void Set_Up_Type(const PileSection_t& ps) {
  const double D = ps.SectionDiameter, t = ps.WallThickness;
  switch (ps.SectionType) {
    case i_SectType_Rectangular:
      EI_Vars.StationDepth(1) = ps.ShapeDepth;
      EI_Vars.StationWidth(1) = ps.ShapeWidth;
      EI_Vars.rd_AggregateSize = ps.AggregateSize;
      break;
    case i_SectType_DrilledShaft:
    case i_SectType_PrestressRound:
      EI_Vars.StationDepth(1) = D;
      EI_Vars.rd_AggregateSize = ps.AggregateSize;
      break;
    case i_SectType_Cased:
      EI_Vars.StationDepth(1) = D;
      Set_Shell(ps);
      EI_Vars.rd_AggregateSize = ps.AggregateSize;
      break;
    case i_SectType_CasedCore:
      EI_Vars.StationDepth(1) = D;
      EI_Vars.b_FillCoreWithConcrete = ps.b_FillCoreWithConcrete;
      EI_Vars.rd_AggregateSize = ps.AggregateSize;
      Set_Shell(ps);
      EI_Vars.rd_CasingArea = Pipe_Area(D, t);
      EI_Vars.rd_CasingInertia = Pipe_Inertia(D, t);
      Set_Casing_Core(ps);
      break;
    case i_SectType_SteelPipe:
      EI_Vars.StationDepth(1) = D;
      EI_Vars.rd_SteelShapeArea = Pipe_Area(D, t);
      Set_Shell(ps);
      break;
    case i_SectType_PrestressRoundVoid:
      EI_Vars.StationDepth(1) = D;
      EI_Vars.rd_AggregateSize = ps.AggregateSize;
      Set_Void_Core(ps);
      break;
    case i_SectType_PrestressSquare:
      EI_Vars.StationDepth(1) = D;
      EI_Vars.StationWidth(1) = D;
      if (ps.CornerChamfer != 0) Set_Octagon(D / 2.0, D / 2.0 - ps.CornerChamfer);
      EI_Vars.rd_AggregateSize = ps.AggregateSize;
      break;
    case i_SectType_PrestressSquareVoid:
      if (ps.CornerChamfer == 0) {
        EI_Vars.StationDepth(1) = D;
        EI_Vars.StationWidth(1) = D;
      } else {
        Set_Octagon(D / 2.0, D / 2.0 - ps.CornerChamfer);
      }
      EI_Vars.rd_AggregateSize = ps.AggregateSize;
      Set_Void_Core(ps);
      break;
    case i_SectType_PrestressOctagon:
      EI_Vars.StationDepth(1) = D;
      EI_Vars.StationWidth(1) = D;
      Set_Octagon(D / 2.0, kOctagonHalfSide * D);
      EI_Vars.rd_AggregateSize = ps.AggregateSize;
      break;
    case i_SectType_PrestressOctagonVoid:
      Set_Octagon(D / 2.0, kOctagonHalfSide * D);
      EI_Vars.rd_AggregateSize = ps.AggregateSize;
      Set_Void_Core(ps);
      break;
    case i_SectType_HStrong:
    case i_SectType_HWeak:
    case i_SectType_AISCStrong:
    case i_SectType_AISCWeak:
      if (Is_AISC_Pipe(ps)) {
        EI_Vars.StationDepth(1) = D;
        EI_Vars.rd_ShellThickness = t;
        EI_Vars.rd_SteelShapeArea = ps.AreaTop;
      } else {
        EI_Vars.StationDepth(1) = ps.ShapeDepth;
        EI_Vars.StationWidth(1) = ps.ShapeWidth;
        EI_Vars.rd_FlangeThickness = ps.FlangeThickness;
        EI_Vars.rd_WebThickness = ps.WebThickness;
        const bool aisc =
            ps.SectionType == i_SectType_AISCStrong || ps.SectionType == i_SectType_AISCWeak;
        EI_Vars.rd_SteelShapeArea =
            aisc ? ps.AreaTop
                 : H_Area(ps.ShapeWidth, ps.ShapeDepth, ps.FlangeThickness, ps.WebThickness);
      }
      EI_Vars.rd_Fy_Shell = ps.SteelFy;
      EI_Vars.rd_Es_Shell = ps.SteelE;
      break;
    default:
      break;
  }
}

// Diameter of the circle the bars of a drilled shaft stand on.
double Bar_Circle_Diameter(const PileSection_t& ps) {
  if (ps.SectionType == i_SectType_DrilledShaft) return ps.SectionDiameter;
  return ps.SectionDiameter - 2.0 * ps.WallThickness;
}

// Edge-to-edge spacing of bars just laid out on a circle (before the cage
// offset): between the first bars of two neighbouring bundles.
double Circle_Bar_Spacing(const PileSection_t& ps) {
  int a = 1, b = 2;
  if (ps.BarsPerBundle == 2) a = 2, b = 3;
  if (ps.BarsPerBundle == 3) a = 2, b = 4;
  const double dx = ps.BarX(a) - ps.BarX(b), dy = ps.BarY(a) - ps.BarY(b);
  return std::sqrt(dx * dx + dy * dy) - ps.BarDiameter;
}

// The working bar table of a bar-reinforced section (types 0-3); bars on a
// circle are laid out again. False when the section cannot go on.
bool Set_Up_Bars(int s, PileSection_t& ps, double& spacing) {
  if (ps.NumBars > kMaxBars) {
    Input_Error_Capacity(Pile_Section_Name(s), "reinforcing bars", ps.NumBars, kMaxBars);
    return false;
  }
  const int n = ps.NumBars > 0 ? ps.NumBars : 0;
  EI_Vars.NumBars = n;
  EI_Vars.rd_BarArea = ps.BarArea;
  EI_Vars.rd_Cover = ps.CoverThickness;
  EI_Vars.rd_Fy_Bar = ps.RebarFy;
  EI_Vars.rd_Es_Bar = ps.RebarE;
  EI_Vars.BarsPerBundle = ps.BarsPerBundle;
  EI_Vars.NumBundles = ps.NumBundles;

  if (ps.SectionType == i_SectType_Rectangular) {
    const bool layout = ps.b_RebarInCircle || ps.b_RebarRectangular;
    for (int i = 1; i <= n; ++i) {
      EI_Vars.SectBarArea(i) = layout ? ps.BarArea : ps.BarAreas(i);
      EI_Vars.SectBarDiameter(i) = ps.BarDiam(i);
      EI_Vars.SectBarXY(i, 1) = ps.BarX(i);
      EI_Vars.SectBarXY(i, 2) = ps.BarY(i);
    }
    return true;
  }
  if (!ps.b_RebarInCircle) {
    for (int i = 1; i <= n; ++i) {
      EI_Vars.SectBarDiameter(i) = ps.BarDiam(i);
      EI_Vars.SectBarArea(i) = ps.BarAreas(i);
      EI_Vars.SectBarXY(i, 1) = ps.BarX(i);
      EI_Vars.SectBarXY(i, 2) = ps.BarY(i);
    }
    return true;
  }
  for (int i = 1; i <= n; ++i) {
    EI_Vars.SectBarDiameter(i) = ps.BarDiameter;
    EI_Vars.SectBarArea(i) = ps.BarArea;
  }
  const double circle = Bar_Circle_Diameter(ps);
  const int bundles = ps.BarsPerBundle > 0 ? ps.NumBars / ps.BarsPerBundle : 0;
  bool done = false;
  Layout_Rebar_Circular(ps.BarX, ps.BarY, circle, ps.CoverThickness, ps.BarDiameter, bundles,
                        ps.BarsPerBundle, done);
  if (!done || Failed()) return false;
  spacing = Circle_Bar_Spacing(ps);
  for (int i = 1; i <= n; ++i) {
    EI_Vars.SectBarXY(i, 1) = ps.BarX(i);
    EI_Vars.SectBarXY(i, 2) = ps.BarY(i) + ps.RebarCageOffset;
  }
  return true;
}

// Bars that overlap describe no section: Input Data Error 93 where two bars
// of different bundles (bars of one bundle touch) lie closer than their
// diameters allow, by more than 1e-9 of the larger diameter. A generated
// layout is named by its number of bundles, bars given one by one by the
// diameter of the later bar of the pair.
bool Bars_Apart(const PileSection_t& ps) {
  const int n = EI_Vars.NumBars;
  const bool generated = ps.b_RebarInCircle || ps.b_RebarRectangular;
  const int per_bundle = generated && ps.BarsPerBundle > 1 ? ps.BarsPerBundle : 1;
  double least = HUGE_VAL;
  int first = 0, second = 0;
  for (int a = 1; a <= n; ++a) {
    for (int b = a + 1; b <= n; ++b) {
      if ((a - 1) / per_bundle == (b - 1) / per_bundle) continue;
      const double da = EI_Vars.SectBarDiameter(a), db = EI_Vars.SectBarDiameter(b);
      const double clear = std::hypot(EI_Vars.SectBarXY(a, 1) - EI_Vars.SectBarXY(b, 1),
                                      EI_Vars.SectBarXY(a, 2) - EI_Vars.SectBarXY(b, 2)) -
                           (da + db) / 2.0;
      if (clear < -1e-9 * std::fmax(da, db) && clear < least) least = clear, first = a, second = b;
    }
  }
  if (first == 0) return true;
  const bool si = RunOptions.IUNITS == i_Units_SI;
  const double f = si ? kMillimetresPerMetre : 1.0;
  const std::string unit = si ? " mm" : " in";
  const auto length = [&](double v) { return Bad_Value_Text(v * f) + unit; };
  // Three decimals, or four digits where three decimals would show 0 (an
  // overlap of 1E-6 in is an overlap, not "-0.000 in").
  const double overlap = least * f;
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.4g", overlap);
  const std::string spacing =
      (std::fabs(overlap) >= 0.0005 ? Format_Fixed(overlap, 0, 3) : std::string(digits)) + unit;
  if (generated) {
    const std::string bars = Format_Int(n) + " bars of " + length(ps.BarDiameter);
    Section_Bad_Value(std::string("the number of bundles of bars ") +
                          (ps.b_RebarInCircle ? "on the circle" : "of the rectangular layout") +
                          " (" + bars +
                          (per_bundle > 1 ? " in bundles of " + Format_Int(per_bundle) : "") +
                          " overlap: the edge-to-edge spacing " +
                          (per_bundle > 1 ? "between bundles " : "") + "is " + spacing + ")",
                      ps.NumBundles);
    return false;
  }
  const auto bar = [&](int j) {
    return "bar " + Format_Int(j) + " of " + length(EI_Vars.SectBarDiameter(j)) +
           " at x = " + length(EI_Vars.SectBarXY(j, 1)) +
           ", y = " + length(EI_Vars.SectBarXY(j, 2));
  };
  Section_Bad_Value("the diameter of bar " + Format_Int(second) + " (" + bar(second) +
                        " overlaps " + bar(first) + ": their edge-to-edge spacing is " + spacing +
                        ")",
                    EI_Vars.SectBarDiameter(second) * f);
  return false;
}

void Convert_Stresses_To_Ksi() {
  if (EI_Vars.i_SectionUnits != i_Units_USCS) return;
  EI_Vars.rd_Fc /= kPsiPerKsi;
  EI_Vars.rd_Fy_Bar /= kPsiPerKsi;
  EI_Vars.rd_Es_Bar /= kPsiPerKsi;
  EI_Vars.rd_Fy_Shell /= kPsiPerKsi;
  EI_Vars.rd_Es_Shell /= kPsiPerKsi;
  EI_Vars.rd_Fy_Core /= kPsiPerKsi;
  EI_Vars.rd_Es_Core /= kPsiPerKsi;
}

void Write_Back_Capacities(PileSection_t& ps) {
  const double f = RunOptions.IUNITS == i_Units_USCS ? kPoundsPerKip : 1.0;
  ps.AxialCapacity = EI_Vars.rd_NomCompCapacity * f;
  ps.TensileCapacity = EI_Vars.rd_NomTensCapacity * f;
}

// The sub-reports of the section's type, after its dimensions block.
void Write_Sub_Reports(PileSection_t& ps, const SectionTypeInfo& info) {
  if (info.block == SectionBlock::kPrestressed) {
    Report_Strand_Details();
    return;
  }
  if (!info.capacity_reports) return;
  Report_Axial_Capacity();
  Report_Tensile_Capacity();
  Write_Back_Capacities(ps);
  if (info.bars) Report_Rebar_Positions();
}

void Copy_Thrust_List() {
  EI_Vars.i_NumSectionThrusts = MPhiTables.i_Number_of_Thrusts;
  for (int t = 1; t <= kMaxThrusts; ++t) EI_Vars.SectionThrust(t) = MPhiTables.rd_Axial_Thrust(t);
}

}  // namespace

void Process_Pile_Section() {
  if (PileSections.i_Number_of_Sections <= 1) PileSections.i_Number_of_Sections = 1;
  int s = RunState.i_Current_Section;
  if (s < 1 || s > kMaxSections) {
    Input_Error_Bad_Value("SECTIONS", "pile section number", s);
    return;
  }
  PileSection_t& ps = PileSection(s);

  // 1. Constants of every section.
  Reset_Working_Record();
  EI_Vars.i_NumSlices = kNumSlices;
  EI_Vars.rd_NumSlices = kNumSlices;
  EI_Vars.i_MaxCurvaturePoints = kMaxCurvePoints;
  EI_Vars.rd_Pi = std::numbers::pi;
  EI_Vars.b_ElastoPlasticCurve = false;
  EI_Vars.b_NoMomentSoftening = true;
  RunState.b_Prestress_Done = false;

  // 2. Classification.
  const SectionTypeInfo* info = Section_Type_Info(ps.SectionType);
  if (info == nullptr) {
    Input_Error_Bad_Value(Pile_Section_Name(s), "section type", ps.SectionType);
    return;
  }
  if (info->road == StiffnessRoad::kRefused) {
    constexpr int kSectionTypeRefused = 1;  // the wording of error 93 for a refused type
    Raise_Input_Error(93, {Format_Int(s), Format_Int(ps.SectionType)}, kSectionTypeRefused);
    return;
  }
  const int kind = Choose_Kind(s, ps, *info);
  if (Failed()) return;
  EI_Vars.i_PileSectionKind = kind;
  RunState.i_Section_Kind_MC = Is_AISC_Pipe(ps) ? info->mc_class_alternative : info->mc_class;
  EI_Vars.i_SectionMaterial = info->material;
  EI_Vars.i_CoreConcreteLaw = info->core_concrete_law;
  EI_Vars.i_ReinforcementKind = info->reinforcement;
  if (info->elasto_plastic_option) EI_Vars.b_ElastoPlasticCurve = ps.b_ComputeElastoPlastic;
  if (info->softening_option) EI_Vars.b_NoMomentSoftening = ps.b_AdjustSoftening;
  if (info->material == kAllSteelSection) Set_All_Steel_Constants(ps);

  // 3. Bar flags and units.
  EI_Vars.b_RebarInCircle = ps.b_RebarInCircle;
  EI_Vars.b_RebarRectangular = ps.b_RebarRectangular;
  EI_Vars.b_CageOffsetApplied = std::fabs(ps.RebarCageOffset) > kCageOffsetTolerance;
  Set_Section_Units();

  // 4. Defaults.
  EI_Vars.LoadingAngle(1) = 0;
  EI_Vars.rd_StationPosition = 0;
  EI_Vars.i_NumStations = 1;
  EI_Vars.i_ConcreteLaw = info->concrete_law;
  EI_Vars.rd_Fc = ps.ConcreteFc;
  ps.AxialCapacity = 0;
  ps.TensileCapacity = 0;

  // 5, 6. Dimensions, materials and bars.
  Set_Up_Type(ps);
  double bar_spacing = 0;
  if (info->bars && (!Set_Up_Bars(s, ps, bar_spacing) || !Bars_Apart(ps))) return;
  Convert_Stresses_To_Ksi();
  if (info->material == kAllSteelSection) {
    EI_Vars.rd_Fy_Core = EI_Vars.rd_Fy_Shell;
    EI_Vars.rd_Es_Core = EI_Vars.rd_Es_Shell;
  }

  // Materials that would leave a law undefined are refused before the block.
  if (!Section_Materials_Valid(ps)) return;

  // 7. Report block and sub-reports.
  if (info->block != SectionBlock::kNone) {
    Report_Section_Dimensions(s, bar_spacing);
    Write_Sub_Reports(ps, *info);
  }

  // 8. Thrusts: the run's list (in an LRFD run the factored thrusts, sorted).
  Copy_Thrust_List();

  // 9. Road to the stiffness.
  EI_Vars.i_MC_Mode = 1;
  switch (info->road) {
    case StiffnessRoad::kElastic:
      Compute_Elastic_Section_EI(s);
      break;
    case StiffnessRoad::kElasticPlastic:
      Compute_ElasPlas_Stiffness(s);
      if (Failed()) return;
      PlasticHinges.b_Any_ElastoPlastic_Section = true;
      break;
    case StiffnessRoad::kUserCurves:
      Store_User_Curves(s);
      break;
    case StiffnessRoad::kMomentCurvature:
      Compute_Moment_Curvature(EI_Vars.i_MC_Mode, Initialize_EI_Vars);
      break;
    case StiffnessRoad::kRefused:
      break;
  }
}

}  // namespace tavro
