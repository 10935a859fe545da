// Elastic sections (type 11) and elastic sections with a moment capacity
// (type 12): their moment-curvature tables are built from E, I and Mp alone,
// the same curve for every thrust.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "moment_curvature/moment_curvature.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

constexpr int kTablePoints = kMaxCurvePoints;  // 150 points per curve
constexpr int kElasticBranchPoints = 100;      // points up to the yield curvature
constexpr double kTinyMoment = 9.9999e-99;     // smaller moments are stored as 0
constexpr double kPlasticRise = 2e-8;          // moment rise per plastic point, fraction of Mp
constexpr double kPlasticStep = 20.0;          // plastic curvature step, in elastic steps

// Shapes whose properties may vary along the section get bottom tables.
bool Has_Bottom_Tables(int shape) {
  switch (shape) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 9:
      return true;
    default:
      return false;
  }
}

bool Uscs() {
  return EI_Vars.i_SectionUnits == i_Units_USCS;
}

// Refuses values the tables would divide by or make meaningless.
bool Check_Positive(int s, std::string_view what, double value) {
  if (value > 0 && std::isfinite(value)) return true;
  Input_Error_Bad_Value(Pile_Section_Name(s), what, value);
  return false;
}

// The yield curvature Mp / EI spaces the points of the table: one that is 0,
// subnormal or infinite leaves curvatures of 0 and an EI of Inf. Refused
// naming the plastic moment.
bool Check_Yield_Curvature(int s, std::string_view moment, double mp, double ei) {
  const double phi_y = mp / ei;
  if (std::isnormal(phi_y) && phi_y > 0) return true;
  Input_Error_Bad_Value(
      Pile_Section_Name(s),
      std::string(moment) + " (its yield curvature Mp / EI is not a positive normal number)", mp);
  return false;
}

// One table (top or bottom) of section s.
struct TableRef {
  Array3<double, kMaxSections, kMaxThrusts, kMaxCurvePoints>* curvature;
  Array3<double, kMaxSections, kMaxThrusts, kMaxCurvePoints>* moment;
  Array3<double, kMaxSections, kMaxThrusts, kMaxCurvePoints>* ei;
  Array2<int, kMaxSections, kMaxThrusts>* count;
  Array2<double, kMaxSections, kMaxThrusts>* capacity;
};

TableRef Top_Table() {
  return {&MPhiTables.rd_MPhi_Curvature, &MPhiTables.rd_MPhi_Moment, &MPhiTables.rd_MPhi_EI,
          &MPhiTables.i_Num_MPhi_Points, &MPhiTables.rd_Nominal_Moment_Cap};
}

TableRef Bottom_Table() {
  return {&MPhiTables.rd_MPhi_Curvature_Bot, &MPhiTables.rd_MPhi_Moment_Bot,
          &MPhiTables.rd_MPhi_EI_Bot, &MPhiTables.i_Num_MPhi_Points_Bot,
          &MPhiTables.rd_Nominal_Moment_Cap_Bot};
}

double Drop_Tiny(double m) {
  return std::fabs(m) < kTinyMoment ? 0.0 : m;
}

// Straight line M = EI phi at phi = 10, 20, ... 1500.
void Fill_Elastic_Table(const TableRef& tab, int s, int t, double ei) {
  const double f = Uscs() ? kPoundsPerKip : 1.0;
  for (int p = 1; p <= kTablePoints; ++p) {
    const double phi = 10.0 * p;
    (*tab.curvature)(s, t, p) = phi;
    (*tab.ei)(s, t, p) = ei / f;
    (*tab.moment)(s, t, p) = Drop_Tiny(phi * ei) / f;
  }
  (*tab.count)(s, t) = kTablePoints;
  (*tab.capacity)(s, t) = (*tab.moment)(s, t, kTablePoints);
}

// Elastic branch up to the yield curvature Mp / EI in 100 steps, then 50
// plastic points whose moment rises by 2e-8 Mp per point.
void Fill_Elastic_Plastic_Table(const TableRef& tab, int s, int t, double ei, double mp) {
  const double f = Uscs() ? kPoundsPerKip : 1.0;
  const double phi_y = mp / ei;
  const double step = phi_y / kElasticBranchPoints;
  for (int p = 1; p <= kElasticBranchPoints; ++p) {
    const double phi = p * step;
    (*tab.curvature)(s, t, p) = phi;
    (*tab.ei)(s, t, p) = ei / f;
    (*tab.moment)(s, t, p) = Drop_Tiny(phi * ei) / f;
  }
  for (int k = 1; k <= kTablePoints - kElasticBranchPoints; ++k) {
    const int p = kElasticBranchPoints + k;
    const double phi = phi_y + k * kPlasticStep * step;
    const double m = mp * (1.0 + k * kPlasticRise);
    (*tab.curvature)(s, t, p) = phi;
    (*tab.moment)(s, t, p) = m / f;
    (*tab.ei)(s, t, p) = m / phi / f;
  }
  (*tab.count)(s, t) = kTablePoints;
  (*tab.capacity)(s, t) = (*tab.moment)(s, t, kTablePoints);
}

// Plot records of one curve: the "4" record opening it and its "5" points.
void Plot_Curve(const TableRef& tab, int s, int t, std::string_view head_label,
                std::string_view point_label, std::string_view point_tail) {
  const double f = Uscs() ? kPoundsPerKip : 1.0;
  PlotRecord()
      .I5((*tab.count)(s, t))
      .Gap10()
      .R(EI_Vars.SectionThrust(t))
      .R((*tab.capacity)(s, t) / f)
      .Label(head_label);
  const int n = (*tab.count)(s, t);
  LabelText label;
  label.Text(point_label).Int(s).Text(", AxLd#=").Int(t).Text(point_tail);
  const int head = label.Size();  // the points' labels differ in their number alone
  PlotRealText ei;                // EI repeats along the elastic branch
  for (int p = 1; p <= n; ++p) {
    label.Cut(head);
    PlotRecord()
        .R((*tab.moment)(s, t, p))
        .R((*tab.ei)(s, t, p), ei)
        .R((*tab.curvature)(s, t, p))
        .Label(label.Int(p).View());
  }
}

int Number_Of_Curves() {
  return std::min(std::max(EI_Vars.i_NumSectionThrusts, 0), kMaxThrusts);
}

void Clear_Curve_Markers(int s, int t) {
  MPhiTables.ib_EP_Curve(s, t) = 0;
  MPhiTables.i_Plastic_Moment_Point(s, t) = 0;
}

// Value of a quantity at x on the line through its bottom value qb at the
// section bottom, with slope (qb - qt) / L.
double Along_Section(const PileSection_t& ps, double qt, double qb, double x) {
  return qb + (x - ps.XSectionBottom) * (qb - qt) / ps.SectionLength;
}

double Shear_Capacity_At(const PileSection_t& ps, double x) {
  if (!ps.b_Tapered) return ps.ShearCapacity;
  return Along_Section(ps, ps.ShearCapacity, ps.ShearCapacityBottom, x);
}

// Moment capacity at x: the top section's extreme-fibre stress at its plastic
// moment times the elastic section modulus of the shape at x, where the shape
// varies; otherwise the plastic moment of the top or the interpolated one.
double Moment_Capacity_At(const PileSection_t& ps, double x, double sigma) {
  const double mp_line = Along_Section(ps, ps.PlasticMomentTop, ps.PlasticMomentBottom, x);
  const double pi = EI_Vars.rd_Pi;
  const bool width_varies = ps.WidthBottom != ps.WidthTop;
  const bool depth_varies = ps.ShapeDepthBottom != ps.ShapeDepthTop;
  const double b = Along_Section(ps, ps.WidthTop, ps.WidthBottom, x);
  const double h = Along_Section(ps, ps.ShapeDepthTop, ps.ShapeDepthBottom, x);
  switch (ps.ElasticShape) {
    case 1: {  // rectangle
      if (!width_varies && !depth_varies) return ps.PlasticMomentTop;
      const double c = h / 2.0;
      return sigma * b * h * h * h / 12.0 / c;
    }
    case 2:
    case 6: {  // solid circle
      if (!width_varies) return ps.PlasticMomentTop;
      const double c = b / 2.0;
      return sigma * (pi / 64.0) * b * b * b * b / c;
    }
    case 3: {  // pipe
      if (!width_varies && !depth_varies) return ps.PlasticMomentTop;
      const double c = b / 2.0;
      const double di = b - 2.0 * h;
      return sigma * (pi / 64.0) * (b * b * b * b - di * di * di * di) / c;
    }
    case 4:
    case 5:
      return ps.PlasticMomentTop;
    default:  // AISC shapes and general sections
      return mp_line;
  }
}

// Fibre depth of the top section for its extreme-fibre stress.
double Top_Fibre_Depth(const PileSection_t& ps) {
  switch (ps.ElasticShape) {
    case 1:
      return ps.ShapeDepthTop;
    case 2:
    case 3:
    case 6:
      return ps.WidthTop;
    default:
      return 0.0;
  }
}

// Node capacities of section s; only when the nodes were placed in this run
// and the section holds at least one of them.
void Set_Node_Capacities(int s) {
  if (RunOptions.i_Analysis_Type != i_Type_Full_Analysis) return;
  const int first = SectionNodeMap.i_First_Node_of_Section(s);
  const int last = SectionNodeMap.i_Last_Node_of_Section(s);
  const int nodes = PileAnalysisState.i_Number_of_Nodes;
  if (first < 1 || last < first || last > nodes || last > kNodeSlots) return;
  const PileSection_t& ps = PileSection(s);
  const double sigma = ps.PlasticMomentTop * (Top_Fibre_Depth(ps) / 2.0) / ps.InertiaTop;
  for (int n = first; n <= last; ++n) {
    const double x = NodeArrays.X_at_Node(n);
    if (n == 1) {
      NodeArrays.Mcap_at_Node(1) = ps.PlasticMomentTop;
      NodeArrays.Vcap_at_Node(1) = Shear_Capacity_At(ps, 0.0);
      continue;
    }
    if (!(x > ps.XSectionTop && x <= ps.XSectionBottom)) continue;
    NodeArrays.Vcap_at_Node(n) = Shear_Capacity_At(ps, x);
    NodeArrays.Mcap_at_Node(n) = Moment_Capacity_At(ps, x, sigma);
  }
}

}  // namespace

void Store_Section_Thrusts(int s) {
  const int n = std::min(std::max(EI_Vars.i_NumSectionThrusts, 0), kMaxThrusts);
  MPhiTables.i_Num_Section_Thrusts(s) = n;
  for (int t = 1; t <= kMaxThrusts; ++t)
    MPhiTables.rd_Section_Thrust(s, t) = EI_Vars.SectionThrust(t);
}

int Section_Thrust_Interval(int s, double z) {
  const int n = std::min(MPhiTables.i_Num_Section_Thrusts(s), kMaxThrusts);
  if (n < 1) return 0;
  if (z <= MPhiTables.rd_Section_Thrust(s, 1)) return 1;
  for (int k = 1; k < n; ++k) {
    if (MPhiTables.rd_Section_Thrust(s, k) <= z && z < MPhiTables.rd_Section_Thrust(s, k + 1))
      return k;
  }
  return n;
}

void Compute_Elastic_Section_EI(int& s) {
  const PileSection_t& ps = PileSection(s);
  const double ei_top = ps.ElasticModulus * ps.InertiaTop;
  const bool bottom = Has_Bottom_Tables(ps.ElasticShape);
  const double ei_bot = ps.ElasticModulus * ps.InertiaBottom;
  if (!Check_Positive(s, "bending stiffness E I at the top", ei_top)) return;
  if (bottom && !Check_Positive(s, "bending stiffness E I at the bottom", ei_bot)) return;

  const int T = Number_Of_Curves();
  for (int t = 1; t <= T; ++t) {
    Fill_Elastic_Table(Top_Table(), s, t, ei_top);
    if (bottom) Fill_Elastic_Table(Bottom_Table(), s, t, ei_bot);
    Clear_Curve_Markers(s, t);
  }
  Store_Section_Thrusts(s);

  const bool us = Uscs();
  PlotRecord().I5(T).Label("Line 3e : Number of axial thrusts for elastic section");
  for (int t = 1; t <= T; ++t) {
    if (us)
      MPhiTables.rd_Nominal_Moment_Cap(s, t) = kPoundsPerKip * MPhiTables.rd_MPhi_Moment(s, t, 150);
    Plot_Curve(
        Top_Table(), s, t,
        us ? "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment "
             "Cap. (in-kips) for linear EI pile at top of section"
           : "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment "
             "Cap. (kN-m) for linear EI pile at top of section",
        us ? "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
           : "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
        ", CurvPnt#=");
    if (!bottom) continue;
    if (us) {
      MPhiTables.rd_Nominal_Moment_Cap_Bot(s, t) =
          kPoundsPerKip * MPhiTables.rd_MPhi_Moment_Bot(s, t, 150);
    }
    Plot_Curve(Bottom_Table(), s, t,
               us ? "Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment "
                    "Cap. (in-kips) for linear EI pile at bottom of section"
                  : "Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment "
                    "Cap. (kN-m) for linear EI pile at bottom of section",
               us ? "Line 5eb : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for "
                    "Sect#="
                  : "Line 5eb : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
               ", CurvPnt#=");
  }

  Report().Line("Moment-curvature properties were derived from elastic section properties");
  Report().Empty(2);
}

void Set_Elastic_Plastic_Node_Capacities() {
  const int sections = std::min(PileSections.i_Number_of_Sections, kMaxSections);
  for (int s = 1; s <= sections; ++s) {
    if (PileSection(s).SectionType == i_SectType_ElasticPlastic) Set_Node_Capacities(s);
  }
}

void Compute_ElasPlas_Stiffness(int& s) {
  RunMsg().Line("Start of computing elastic-plastic stiffness and moment capacity of Section " +
                Format_Int(s));
  const PileSection_t& ps = PileSection(s);
  const bool bottom = Has_Bottom_Tables(ps.ElasticShape);
  const double ei_top = ps.ElasticModulus * ps.InertiaTop;
  const double ei_bot = ps.ElasticModulus * ps.InertiaBottom;
  if (!Check_Positive(s, "bending stiffness E I at the top", ei_top)) return;
  if (!Check_Positive(s, "plastic moment at the top", ps.PlasticMomentTop)) return;
  if (!Check_Positive(s, "section length", ps.SectionLength)) return;
  if (bottom) {
    if (!Check_Positive(s, "bending stiffness E I at the bottom", ei_bot)) return;
    if (!Check_Positive(s, "plastic moment at the bottom", ps.PlasticMomentBottom)) return;
  }
  if (!Check_Yield_Curvature(s, "plastic moment at the top", ps.PlasticMomentTop, ei_top)) return;
  if (bottom &&
      !Check_Yield_Curvature(s, "plastic moment at the bottom", ps.PlasticMomentBottom, ei_bot)) {
    return;
  }

  Set_Node_Capacities(s);

  const int T = Number_Of_Curves();
  for (int t = 1; t <= T; ++t) {
    Fill_Elastic_Plastic_Table(Top_Table(), s, t, ei_top, ps.PlasticMomentTop);
    if (bottom) Fill_Elastic_Plastic_Table(Bottom_Table(), s, t, ei_bot, ps.PlasticMomentBottom);
    Clear_Curve_Markers(s, t);
  }
  Store_Section_Thrusts(s);

  const bool us = Uscs();
  PlotRecord().I5(T).Label("Line 3f : Number of axial thrusts for elastic-plastic section");
  for (int t = 1; t <= T; ++t) {
    if (us) MPhiTables.rd_Nominal_Moment_Cap(s, t) *= kPoundsPerKip;
    Plot_Curve(
        Top_Table(), s, t,
        us ? "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. "
             "(in-kip) at top of section"
           : "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. "
             "(kN-m) at top of section",
        us ? "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#="
           : "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
        ", Pnt#=");
    if (!bottom) continue;
    if (us) MPhiTables.rd_Nominal_Moment_Cap_Bot(s, t) *= kPoundsPerKip;
    Plot_Curve(Bottom_Table(), s, t,
               us ? "Line 4fb : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                    "(in-kip) at bottom of section"
                  : "Line 4fb : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. "
                    "(kN-m) at bottom of section",
               us ? "Line 5fb : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for "
                    "Sect#="
                  : "Line 5fb: Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
               ", Pnt#=");
  }

  Report().Line("Moment-curvature properties were derived from elastic-plastic section properties");
  Report().Empty(2);
  RunMsg().Line("Completed computing elastic-plastic stiffness of Section " + Format_Int(s));
}

}  // namespace tavro
