// Moment-curvature analysis of a section described by its cross-section: for
// every axial thrust the curvature rises step by step, each point's neutral
// axis is found by the search, and the curve stops at the material's failure
// strain, at a non-positive moment or after 150 points. The finished curves
// give the nominal capacities and, on request, the elasto-plastic curves, and
// are handed to MPhiTables for the pile analysis.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "moment_curvature/mc_analysis.h"
#include "moment_curvature/moment_curvature.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

// Curvature stepping: the first step per 24 in of diameter, and the factors
// by which the step grows at given points.
constexpr double kFirstStepUS = 1.25e-6;                // rad/in
constexpr double kFirstStepSI = 4.9212598425196856e-5;  // rad/m (1.25e-6 / 0.0254)
constexpr double kDiameterPerStepUS = 24.0;             // in
constexpr double kDiameterPerStepSI = 0.0254 * 24.0;    // m
constexpr double kSteelFirstStrainFactor = 1.7;  // first step of a steel section: 1.7 eps_y ...
constexpr double kSteelFirstStepDivisor = 80.0;  // ... over the half depth, in 80 steps
constexpr double kSteelFailureStrainFactor = 5.0;  // a steel section fails at 5 eps_y

// Failure of a concrete section and the tension-controlled test.
constexpr double kConcreteFailureStrain = 0.0038;
constexpr double kTensionControlledBarStrain = -0.005;
constexpr double kTensionControlledConcreteStrain = 0.003;
constexpr double kPrestressedMinDepthFraction = 0.1;  // c below 0.1 h stops the curve

constexpr int kSearchFailed = Runtime_Error_Status(16);
constexpr int kWarningFullCurve = 305;

bool Is_Confined_Kind(int kind) {
  return kind == kRectangularPileConfined || kind == kDrilledShaftConfined;
}

// Runtime errors 24-27, 49, 50: the case number (empty where the error has
// none), the two values as F15.3 and the force unit.
void Thrust_Error(int n, const std::string& case_no, double v1, double v2) {
  Raise_Runtime_Error(n, {case_no, Format_Fixed(v1, 15, 3, Report().Sep()),
                          Format_Fixed(v2, 15, 3, Report().Sep()), EI_Vars.ch_ForceUnit.Full()});
}

// Steel sections step in curvature from their yield strain; their constants
// must allow the divisions.
bool Check_All_Steel_Constants(int s) {
  const EI_Vars_t& e = EI_Vars;
  const struct {
    const char* what;
    double value;
  } checks[] = {{"steel modulus of elasticity", e.rd_Steel_E},
                {"steel cross-sectional area", e.rd_Steel_Area},
                {"distance to the extreme steel fibre", e.rd_Steel_Half_Depth}};
  for (const auto& c : checks) {
    if (c.value > 0 && std::isfinite(c.value)) continue;
    Input_Error_Bad_Value(Pile_Section_Name(s), c.what, c.value);
    return false;
  }
  return true;
}

// Thrust list of a run of bending properties only: input fractions of the
// capacities become forces (modes 0 and 1), then only thrusts strictly inside
// the capacities are kept.
void Filter_EI_Only_Thrusts() {
  EI_Vars_t& e = EI_Vars;
  const double pn = e.rd_NomCompCapacity, pt = e.rd_NomTensCapacity;
  if (RunOptions.i_Axial_Thrust_Mode == 0 || RunOptions.i_Axial_Thrust_Mode == 1) {
    const int m = std::clamp(MPhiTables.i_Number_of_Thrusts, 0, kMaxThrusts);
    for (int t = 1; t <= m; ++t) {
      const double x = e.SectionThrust(t);
      e.SectionThrust(t) = x >= 0 ? x * pn : std::fabs(x) * pt;
    }
  }
  const int n = std::clamp(e.i_NumSectionThrusts, 0, kMaxThrusts);
  int kept = 0;
  for (int t = 1; t <= n; ++t) {
    const double x = e.SectionThrust(t);
    if (pt < x && x < pn) e.SectionThrust(++kept) = x;
  }
  for (int t = kept + 1; t <= kMaxThrusts; ++t) e.SectionThrust(t) = 0;
  const bool dropped = kept != e.i_NumSectionThrusts;
  e.i_NumSectionThrusts = kept;
  MPhiTables.i_Number_of_Thrusts = kept;
  Report_EI_Only_Thrusts(dropped);
}

// Raises `above` for a thrust x at list place t over the compression capacity
// pn, `below` for one under the tensile capacity pt; false when it raised one.
bool Thrust_Within(int t, double x, double pn, double pt, int above, int below) {
  if (x > pn) {
    Thrust_Error(above, Format_Int(t), x, pn);
    return false;
  }
  if (x < pt) {
    Thrust_Error(below, Format_Int(t), x, pt);
    return false;
  }
  return true;
}

// The combinations' thrusts (their own list) against the nominal capacities.
// The pushover and buckling thrusts merged into the list for their curves are
// checked as a run without LRFD checks them, but for buckling loads above the
// compression capacity: they are the last entries of the sorted list and get
// no curve of this section (the buckling analysis lowers its range to the
// first section's capacity).
bool Check_LRFD_Thrusts() {
  EI_Vars_t& e = EI_Vars;
  const LRFDTables_t& lt = LRFDTables;
  const double pn = e.rd_NomCompCapacity, pt = e.rd_NomTensCapacity;
  const int nc = std::clamp(lt.i_Number_of_LRFD_Combination_Thrusts, 0, kMaxThrusts);
  for (int t = 1; t <= nc; ++t) {
    const double x = lt.LRFD_Combination_Thrust(t);
    if (!Thrust_Within(t, x, pn, pt, 26, 27)) return false;
  }
  const int n = std::clamp(MPhiTables.i_Number_of_Thrusts, 0, kMaxThrusts);
  int kept = n;
  for (int t = 1; t <= n; ++t) {
    const int source = lt.i_LRFD_Thrust_Source(t);
    if ((source & kLRFDThrustCombination) != 0) continue;
    const double x = e.SectionThrust(t);
    const bool pushover = (source & kLRFDThrustPushover) != 0;
    if (x > pn && !pushover) {
      kept = std::min(kept, t - 1);
      continue;
    }
    if (!Thrust_Within(t, x, pn, pt, 24, 25)) return false;
  }
  e.i_NumSectionThrusts = std::min(e.i_NumSectionThrusts, kept);
  Report_LRFD_Thrusts();
  return true;
}

bool Check_Conventional_Thrusts() {
  const EI_Vars_t& e = EI_Vars;
  const double pn = e.rd_NomCompCapacity, pt = e.rd_NomTensCapacity;
  if (OptionFlags.b_ComputePileBuckling) {
    const double f = e.i_SectionUnits == i_Units_USCS ? kPoundsPerKip : 1.0;
    const double pmin = AnalysisControls.rd_Buckling_Min_Compression / f;
    const double pmax = AnalysisControls.rd_Buckling_Max_Compression / f;
    if (pmin > pn) {
      Thrust_Error(49, "", pmin, pn);
      return false;
    }
    if (pmax > pn) {
      Thrust_Error(50, "", pmax, pn);
      return false;
    }
  }
  const int n = std::clamp(MPhiTables.i_Number_of_Thrusts, 0, kMaxThrusts);
  for (int t = 1; t <= n; ++t) {
    const double x = e.SectionThrust(t);
    if (!Thrust_Within(t, x, pn, pt, 24, 25)) return false;
  }
  Report_Conventional_Thrusts();
  return true;
}

// Strain of the most-tensioned bar (0 when every bar is in compression).
double Most_Tensioned_Bar_Strain(double c, double phi) {
  const EI_Vars_t& e = EI_Vars;
  const int n = std::clamp(e.NumBars, 0, kMaxBars);
  double least = 0;
  for (int j = 1; j <= n; ++j)
    least = std::min(least, (e.RotatedBarXY(j, 2) + c - e.rd_Depth / 2.0) * phi);
  return least;
}

// Steel constants of an all-steel section in the units of the section (ksi
// for US customary input given in psi).
struct SteelConstants {
  double E = 0, fy = 0, area = 0, half_depth = 0;
  double eps_y() const { return fy / E; }
};

SteelConstants All_Steel_Constants() {
  const EI_Vars_t& e = EI_Vars;
  const double f = e.i_SectionUnits == i_Units_USCS ? kPsiPerKsi : 1.0;
  return {e.rd_Steel_E / f, e.rd_Steel_Fy / f, e.rd_Steel_Area, e.rd_Steel_Half_Depth};
}

// The curve of thrust t from its first point; its point count is left in
// i_MC_NumPoints(t).
void Compute_Curve(int t, double first_step, const SteelConstants& steel) {
  EI_Vars_t& e = EI_Vars;
  const int kind = e.i_PileSectionKind;
  const bool all_steel = e.i_SectionMaterial == kAllSteelSection;
  const bool strands = e.i_ReinforcementKind > kReinforcingBars;
  const bool bar_strain = (kind == kSquarePile || kind == kDrilledShaftOrRoundPile) &&
                          e.i_ReinforcementKind == kReinforcingBars;
  const double thrust = e.SectionThrust(t);
  const double steel_limit =
      all_steel ? kSteelFailureStrainFactor * steel.eps_y() - thrust / (steel.area * steel.E) : 0;

  double step = first_step;
  int n = 0;
  const int last = std::min(e.i_MaxCurvaturePoints, kMaxCurvePoints);
  for (int p = 1; p <= last; ++p) {
    e.i_curve = p;
    if ((p == 15 || p == 30) && Is_Confined_Kind(kind)) step *= 2;
    if (p == 40) step *= 2;
    if (p == 80) step *= 4;
    if (p == 120) step *= 6;
    e.MC_Curvature(p, t) = p == 1 ? step : e.MC_Curvature(p - 1, t) + step;

    const bool was_yielded = e.b_SteelYielded, was_cracked = e.b_ConcreteCracked;
    Find_Neutral_Axis(t);
    if (RunState.ErrorStatus == kSearchFailed) {
      RunState.ErrorStatus = 0;
      break;
    }
    if (Failed()) return;
    if (e.b_SteelYielded && !was_yielded) e.i_FirstYieldPoint(t) = p;
    if (e.b_ConcreteCracked && !was_cracked) e.i_FirstCrackPoint(t) = p;

    Store_Component_Maxima();
    const double c = e.MC_NeutralAxis(p, t), phi = e.MC_Curvature(p, t);
    e.MC_BarStrain(p, t) = bar_strain ? Most_Tensioned_Bar_Strain(c, phi) : 0.0;
    Compute_Section_Moment(t);
    n = p;

    const double eps_c = e.MC_MaxCompStrain(p, t), eps_o = e.MC_OppositeFibreStrain(p, t);
    e.MC_Message1(p, t) = e.b_ConcreteCracked ? 'C' : ' ';
    e.MC_Message3(p, t) = e.b_SteelYielded ? 'Y' : ' ';
    e.MC_Message2(p, t) = kind >= 1 && kind <= 8 &&
                                  e.MC_BarStrain(p, t) < kTensionControlledBarStrain &&
                                  eps_c >= kTensionControlledConcreteStrain
                              ? 'T'
                              : ' ';
    bool stop = false;
    if (all_steel) {
      stop = std::max(std::fabs(eps_c), std::fabs(eps_o)) >= steel_limit;
    } else {
      stop = Is_Confined_Kind(kind) ? eps_c >= e.rd_EpsCU : eps_c >= kConcreteFailureStrain;
      if (strands && c < kPrestressedMinDepthFraction * e.rd_Depth) {
        stop = true;
        e.MC_Message3(p, t) = 'Z';
      }
    }
    if (e.MC_Moment(p, t) <= 0) stop = true;
    if (stop) break;
  }
  e.i_MC_NumPoints(t) = n;
}

// The curves of every thrust of the section, with their capacities, report
// rows and elasto-plastic curves. A concrete curve that has no point before
// the section cracks at first_step (none at all, or its first one cracked) is
// computed again from depth_step when that is smaller.
bool Compute_Curves(double first_step, double depth_step, SectionInitializer initialize) {
  EI_Vars_t& e = EI_Vars;
  const bool concrete = e.i_SectionMaterial != kAllSteelSection;
  const bool summary_only = OptionFlags.b_PrintSummaryOnly;
  const SteelConstants steel = concrete ? SteelConstants{} : All_Steel_Constants();
  const int T = std::clamp(e.i_NumSectionThrusts, 0, kMaxThrusts);
  for (int t = 1; t <= T; ++t) {
    e.i_ThrustIndex = t;
    const double thrust = e.SectionThrust(t);
    double step = first_step;
    if (!concrete) {
      step = (kSteelFirstStrainFactor * steel.eps_y() - thrust / (steel.area * steel.E)) /
             steel.half_depth / kSteelFirstStepDivisor;
    }
    if (t > 1 && thrust != e.SectionThrust(t - 1)) {
      initialize(e.LoadingAngle(e.i_AngleIndex) * std::numbers::pi / 180.0, e.i_ConcreteLaw);
      if (Failed()) return false;
    }
    e.b_RebarYielded = false;
    e.b_SteelYielded = false;
    e.i_FirstYieldPoint(t) = 0;
    e.i_FirstCrackPoint(t) = 0;
    if (concrete && thrust < 0 && thrust < e.rd_CrackingLoad) {
      e.b_CrackedByTension = e.b_ConcreteCracked = true;
      if (e.rd_TotalBarArea > 0) e.rd_SteelPrestrain = thrust / (e.rd_TotalBarArea * e.rd_Es_Bar);
      if (e.rd_TotalStrandArea > 0)
        e.rd_SteelPrestrain = thrust / (e.rd_TotalStrandArea * e.rd_Es_Bar);
    } else {
      e.b_CrackedByTension = e.b_ConcreteCracked = false;
    }
    Report_Moment_Curvature_Heading(0);
    if (Failed()) return false;

    const bool cracked_at_start = e.b_ConcreteCracked;
    Compute_Curve(t, step, steel);
    if (Failed()) return false;
    const bool no_point_before_cracking =
        e.i_MC_NumPoints(t) == 0 || e.i_FirstCrackPoint(t) == 1;
    if (concrete && no_point_before_cracking && depth_step < step) {
      // A curve changes only its own points and the flags of its start.
      e.b_CrackedByTension = e.b_ConcreteCracked = cracked_at_start;
      e.b_RebarYielded = e.b_SteelYielded = false;
      e.i_FirstYieldPoint(t) = e.i_FirstCrackPoint(t) = 0;
      Compute_Curve(t, depth_step, steel);
      if (Failed()) return false;
    }

    Compute_Nominal_Moment_Capacity(t);
    if (!summary_only) Report_Moment_Curvature_Rows(t);
    if (!summary_only && concrete && !Is_Confined_Kind(e.i_PileSectionKind) &&
        e.i_curve >= e.i_MaxCurvaturePoints && thrust >= 0) {
      Report_Full_Curve_Warning(t);
      Record_Warning(-kWarningFullCurve);
    }
    if (e.b_ElastoPlasticCurve) {
      Compute_ElastoPlastic_Curve(t);
      if (!summary_only) {
        if (e.ib_MC_EP_Made(t) == 1) {
          Report_ElastoPlastic_Block(t);
        } else {
          Report_No_ElastoPlastic_Curve();
        }
      }
      if (Failed()) return false;
    }
  }
  return true;
}

// The curves into MPhiTables with their plot records; an elasto-plastic
// curve replaces the computed one.
void Hand_Over_Curves(int s) {
  EI_Vars_t& e = EI_Vars;
  MPhiTables_t& mp = MPhiTables;
  const double f = e.i_SectionUnits == i_Units_USCS ? kPoundsPerKip : 1.0;
  const int T = std::clamp(e.i_NumSectionThrusts, 0, kMaxThrusts);
  for (int t = 1; t <= T; ++t) {
    mp.rd_Axial_Thrust(t) = e.SectionThrust(t);
    const int n = std::clamp(e.i_MC_NumPoints(t), 0, kMaxCurvePoints);
    mp.i_Num_MPhi_Points(s, t) = n;
    mp.i_Num_EP_Points(s, t) = kNumEPPoints;
    mp.rd_Nominal_Moment_Cap(s, t) = e.MC_NominalMoment(t) * f;
    for (int p = 1; p <= n; ++p) {
      mp.rd_MPhi_Moment(s, t, p) = e.MC_Moment(p, t);
      mp.rd_MPhi_EI(s, t, p) = e.MC_EI(p, t);
      mp.rd_MPhi_Curvature(s, t, p) = e.MC_Curvature(p, t);
    }
    Plot_Stored_Curve(s, t);
    mp.ib_EP_Curve(s, t) = 0;
    mp.i_Plastic_Moment_Point(s, t) = 0;
    if (!e.b_ElastoPlasticCurve || e.ib_MC_EP_Made(t) != 1) continue;
    for (int j = 1; j <= kNumEPPoints; ++j) {
      mp.rd_EP_Moment(s, t, j) = e.MC_EP_Moment(j, t);
      mp.rd_EP_EI(s, t, j) = e.MC_EP_EI(j, t);
      mp.rd_EP_Curvature(s, t, j) = e.MC_EP_Curvature(j, t);
    }
    Plot_ElastoPlastic_Curve(s, t);
    PlasticHinges.b_Any_ElastoPlastic_Section = true;
    mp.i_Num_MPhi_Points(s, t) = kNumEPPoints;
    mp.ib_EP_Curve(s, t) = 1;
    mp.i_Plastic_Moment_Point(s, t) = 3;
    for (int j = 1; j <= kNumEPPoints; ++j) {
      mp.rd_MPhi_Moment(s, t, j) = e.MC_EP_Moment(j, t);
      mp.rd_MPhi_EI(s, t, j) = e.MC_EP_EI(j, t);
      mp.rd_MPhi_Curvature(s, t, j) = e.MC_EP_Curvature(j, t);
    }
  }
  Store_Section_Thrusts(s);
}

}  // namespace

void Compute_Moment_Curvature(int& /*mode*/, SectionInitializer initialize) {
  EI_Vars_t& e = EI_Vars;
  const int s = RunState.i_Current_Section;
  PileSection_t& ps = PileSection(s);
  // The section computations and their material laws exist in US customary
  // and SI units only.
  if (RunOptions.IUNITS != i_Units_USCS && RunOptions.IUNITS != i_Units_SI) {
    Input_Error_Bad_Value(Pile_Section_Name(s),
                          "unit system of a section analysed by moment-curvature (1 US "
                          "customary or 2 SI)",
                          RunOptions.IUNITS);
    return;
  }
  const bool us = e.i_SectionUnits == i_Units_USCS;
  const bool concrete = e.i_SectionMaterial != kAllSteelSection;
  if (!concrete && !Check_All_Steel_Constants(s)) return;

  // 1. First curvature step, one step per 24 in of diameter; a rectangle's
  // diameter is its width. A rectangle much deeper than wide may crack at
  // that step (a plain 18 by 200 in one had no point at all): a thrust whose
  // curve has no point before it cracks then steps by its depth.
  const double per_step = us ? kDiameterPerStepUS : kDiameterPerStepSI;
  const double base_step = us ? kFirstStepUS : kFirstStepSI;
  auto step_for = [&](double size) {
    return base_step / std::max(1.0, std::round(size / per_step));
  };
  const double first_step = step_for(ps.SectionDiameter);
  const double depth_step = ps.SectionType == i_SectType_Rectangular
                                ? step_for(std::max(ps.SectionDiameter, ps.ShapeDepth))
                                : first_step;

  // 2. Working record of the first thrust.
  e.i_AngleIndex = 1;
  e.i_ThrustIndex = 1;
  initialize(e.LoadingAngle(1) * std::numbers::pi / 180.0, e.i_ConcreteLaw);
  if (Failed()) return;

  // 3. Capacities of a prestressed section back to its input record.
  if (e.i_ReinforcementKind > kReinforcingBars) {
    const double f = RunOptions.IUNITS == i_Units_USCS ? kPoundsPerKip : 1.0;
    ps.AxialCapacity = e.rd_NomCompCapacity * f;
    ps.TensileCapacity = e.rd_NomTensCapacity * f;
  }

  // 4, 5. Concrete properties and the thrust list.
  if (concrete) Report_Concrete_Properties();
  if (RunOptions.i_Analysis_Type == i_Type_EI_Only) {
    Filter_EI_Only_Thrusts();
  } else if (OptionFlags.b_UseLRFD) {
    if (!Check_LRFD_Thrusts()) return;
  } else {
    if (!Check_Conventional_Thrusts()) return;
  }

  // 6. Thrust table and run messages.
  Report_Thrust_Table();
  Report_Run_Message_Definitions();
  e.MC_ReportTable8.Fill(0.0);

  // 7-9. Curves, hand-over, summary.
  if (!Compute_Curves(first_step, depth_step, initialize)) return;
  Hand_Over_Curves(s);
  Report_Nominal_Capacity_Summary(s);
}

}  // namespace tavro
