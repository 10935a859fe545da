// Finite-difference solution of the pile as a beam-column on springs: a
// recursion from the tip up, a small head system for the pile-head condition,
// and a back-substitution that measures the change of deflection.
#include "control/pile/solve_pile_fd.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "control/pile/pile.h"
#include "control/pile/twice.h"
#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

constexpr double kSmallPivot = 1e-50;

// A divisor that the equations cannot use (an exact or practical zero).
bool Vanishes(double d) {
  return std::fabs(d) < kSmallPivot;
}

// Linear interpolation in a resistance curve by the magnitude v of its first column;
// beyond the last point the last value holds.
double Curve_Value(const Array1<double, kMaxTipPoints>& xs, const Array1<double, kMaxTipPoints>& ys,
                   int points, double v) {
  const int n = std::min(points, kMaxTipPoints);
  if (n < 1) return 0.0;
  for (int k = 2; k <= n; ++k) {
    if (v <= xs(k)) {
      const double dx = xs(k) - xs(k - 1);
      if (dx == 0.0) return ys(k);
      return ys(k - 1) + (v - xs(k - 1)) * (ys(k) - ys(k - 1)) / dx;
    }
  }
  return ys(n);
}

// What the double hi leaves of the value v it rounds (v's twice-precision
// parts within a few ulps of hi), so that hi + lo is v.
double Lo_Of(double hi, Twice v) {
  return (v.hi - hi) + v.lo;
}

// A double split into halves of 26 bits (Veltkamp), whose products are exact.
struct Halves {
  double hi = 0, lo = 0;
};
inline Halves Split(double a) {
  const double t = 134217729.0 * a;  // 2^27 + 1
  const double hi = t - (t - a);
  return {hi, a - hi};
}

// The low part of a b where p = a b rounded and b = bh + bl (bh a double,
// split into b_halves): exact products without an fma instruction, so the
// loop over the nodes stays a few operations a node. 0 where a is too large
// to split (its low part then lies below any residual the rows can show).
inline double Product_Lo(double p, double a, Halves b_halves, double bl) {
  const Halves h = Split(a);
  const double e = ((h.hi * b_halves.hi - p) + h.hi * b_halves.lo + h.lo * b_halves.hi) +
                   h.lo * b_halves.lo + a * bl;
  return std::isfinite(e) ? e : 0.0;
}

// The head equations that failed, after the error block of each file.
void Write_Head_Equations(TextOut& f) {
  const SolverWork_t& w = SolverWork;
  f.Line("[A] matrix ");
  f.Empty();
  for (int i = 1; i <= 5; ++i) {
    std::string line;
    for (int j = 1; j <= 5; ++j) {
      line += "A[" + Format_Int(i) + "," + Format_Int(j) + "] = ";
      line += Format_Sci(w.HeadMatrix(i, j), 12, 4, f.Sep()) + "     ";
    }
    f.Line(line);
  }
  f.Empty();
  f.Empty(2);
  f.Line("{b} vector ");
  f.Empty();
  for (int i = 1; i <= 5; ++i) {
    f.Line("b{" + Format_Int(i) + "} = " + Format_Sci(w.HeadRhs(i), 12, 4, f.Sep()));
  }
  f.Empty();
  f.Empty(2);
  f.Line("{x} vector ");
  f.Empty();
  for (int i = 1; i <= 5; ++i) {
    f.Line("x{" + Format_Int(i) + "} = " + Format_Sci(w.HeadSolution(i), 12, 4, f.Sep()));
  }
  f.Empty();
}

}  // namespace

void Report_Small_Pivot(int node, double pivot) {
  Raise_Runtime_Error(11, {Format_Int(node), Format_Sci(pivot, 12, 5, Report().Sep()),
                           Format_Sci(pivot, 12, 5, RunMsg().Sep())});
  Write_Head_Equations(Report());
  Write_Head_Equations(RunMsg());
}

namespace {

// Where an elimination stopped: its step d (0 when it solved the system) and
// the pivot it found there.
struct EliminationStop {
  int step = 0;
  double pivot = 0;
};

// Gaussian elimination of the leading n x n head system, with or without the
// exchange of rows for the largest pivot of each column. A pivot below the
// limit stops it before the solution is written. Without exchanges the last
// pivot is not tested: a zero shows as a non-finite deflection.
EliminationStop Eliminate_Head_System(int n, bool exchange_rows) {
  SolverWork_t& w = SolverWork;
  auto& a = w.HeadMatrix;
  auto& b = w.HeadRhs;
  for (int d = 1; d <= (exchange_rows ? n : n - 1); ++d) {
    int p = d;
    if (exchange_rows) {
      for (int i = d + 1; i <= n; ++i) {
        if (std::fabs(a(i, d)) > std::fabs(a(p, d))) p = i;
      }
    }
    if (Vanishes(a(p, d))) return {d, a(p, d)};
    if (p != d) {
      for (int j = 1; j <= n; ++j) std::swap(a(d, j), a(p, j));
      std::swap(b(d), b(p));
    }
    for (int i = d + 1; i <= n; ++i) {
      if (a(i, d) == 0.0) continue;
      const double f = a(i, d) / a(d, d);
      for (int j = d + 1; j <= n; ++j) a(i, j) = a(i, j) - f * a(d, j);
      b(i) = b(i) - f * b(d);
    }
  }
  auto& x = w.HeadSolution;
  x(n) = b(n) / a(n, n);
  for (int i = n - 1; i >= 1; --i) {
    double sum = b(i);
    for (int j = i + 1; j <= n; ++j) sum -= a(i, j) * x(j);
    x(i) = sum / a(i, i);
  }
  return {};
}

}  // namespace

namespace {

// A solution that is not finite from a finite system: a last pivot that
// cancelled to nothing.
bool Head_Solution_Lost(int n) {
  for (int i = 1; i <= n; ++i) {
    if (!std::isfinite(SolverWork.HeadRhs(i))) return false;
  }
  for (int i = 1; i <= n; ++i) {
    if (!std::isfinite(SolverWork.HeadSolution(i))) return true;
  }
  return false;
}

}  // namespace

HeadSolve Solve_Head_System(int n, bool exchange_rows, bool held) {
  SolverWork_t& w = SolverWork;
  const auto matrix = w.HeadMatrix;
  const auto rhs = w.HeadRhs;
  const auto solution = w.HeadSolution;
  const EliminationStop stop = Eliminate_Head_System(n, exchange_rows);
  if (!held) {
    // Nothing holds the pile: the system is singular, whatever its pivots
    // after rounding. The block shows where the elimination stopped on a
    // small pivot; where it met none, it says that nothing holds the pile.
    w.HeadSolution = solution;
    if (stop.step == 0) {
      constexpr int kNothingHolds = 1;  // the wording of error 11
      Raise_Runtime_Error(11, {}, kNothingHolds);
    } else {
      Report_Small_Pivot(stop.step, stop.pivot);
    }
    return HeadSolve::kSingular;
  }
  if (stop.step == 0 && !Head_Solution_Lost(n)) return HeadSolve::kSolved;
  if (exchange_rows) return HeadSolve::kPivotLost;
  // Rows that are nearly alike leave a pivot that cancels to nothing though
  // the system has a solution: solve it again with row exchanges.
  w.HeadMatrix = matrix;
  w.HeadRhs = rhs;
  if (Eliminate_Head_System(n, true).step == 0 && !Head_Solution_Lost(n)) {
    return HeadSolve::kSolved;
  }
  return HeadSolve::kPivotLost;
}

namespace {

// What the stiffness e of node k leaves of the product of the deck's modulus
// and moment of inertia of its section, where e is that product rounded (an
// elastic or elastic-plastic section); 0 for any other stiffness.
double Stiffness_Lo(int k, double e) {
  const int s = SectionNodeMap.i_Section_of_Node(k);
  if (e == 0 || s < 1 || s > kMaxSections) return 0.0;
  const PileSection_t& sec = PileSection(s);
  if (sec.SectionType != i_SectType_Elastic && sec.SectionType != i_SectType_ElasticPlastic) {
    return 0.0;
  }
  const double m = sec.ElasticModulus;
  for (const double inertia : {sec.InertiaTop, sec.InertiaBottom}) {
    if (m * inertia == e) return Product_Lo(e, m, Split(inertia), 0.0);
  }
  return 0.0;
}

// The low part of a head row's coefficient c of the curvatures: that of the
// stiffness of the node above the head or of node 2 it is.
double Head_Stiffness_Lo(double c) {
  const PileRows_t& pr = PileRows;
  for (const int k : {0, 2}) {
    if (c == pr.E(k)) return pr.E_Lo(k);
    if (c == -pr.E(k)) return -pr.E_Lo(k);
  }
  return 0.0;
}

// The pile length as read (the sum of the section lengths in twice double
// precision) where PileLength is its double; PileLength alone otherwise.
Twice Length_As_Read() {
  const PileSectionSet_t& ps = PileSections;
  const double length = ps.PileLength;
  return {length, length == ps.PileLength_Of_Lo ? ps.PileLength_Lo : 0.0};
}

// h = L / N as the rows read it, with what its rounding left of L / N.
Twice Increment_As_Read() {
  const PileAnalysisState_t& st = PileAnalysisState;
  const double h = st.IncrementLength;
  const Twice length = Length_As_Read();
  const double increments = st.i_Number_of_Nodes - 1;
  if (h != length.hi / increments) return {h, 0.0};
  return {h, (std::fma(-h, increments, length.hi) + length.lo) / increments};
}

// A soil layer's depth point x (inches) as the deck gives it: in US units
// the feet read times 12, exactly, where x is their product rounded.
Twice Depth_As_Read(double x) {
  if (RunOptions.IUNITS != i_Units_USCS) return {x, 0.0};
  const double feet = x / kInchesPerFoot;
  if (feet * kInchesPerFoot != x) return {x, 0.0};
  return Times(Twice{feet, 0.0}, kInchesPerFoot);
}

// The depth of node k as its p-y station reads it (a pile without batter):
// (k - 1) h, the tip at L, in twice double precision from h's and L's own.
Twice Node_Depth_As_Read(int k, Twice h) {
  const NodeArrays_t& na = NodeArrays;
  const double z = na.XV_at_Node(k);
  if (z != na.X_at_Node(k)) return {z, 0.0};
  if (k == PileAnalysisState.i_Number_of_Nodes && z == PileSections.PileLength) {
    return Length_As_Read();
  }
  if (z != (k - 1) * h.hi) return {z, 0.0};
  return Times(h, k - 1);
}

}  // namespace

void Form_Row_Low_Parts() {
  PileRows_t& pr = PileRows;
  if (pr.b_Low_Parts_Formed) return;
  pr.b_Low_Parts_Formed = true;
  pr.b_Band_Low_Parts_Formed = false;
  const PileAnalysisState_t& st = PileAnalysisState;
  const NodeArrays_t& na = NodeArrays;
  const HingeSet_t& hs = HingeSet;
  const int n1 = st.i_Number_of_Nodes;
  const double h = st.IncrementLength, h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
  const Twice ht = Increment_As_Read();
  const double h_lo = ht.lo;
  const Twice h2t = Times(ht, ht), h3t = Times(h2t, ht), h4t = Times(h2t, h2t);
  // h^4 as the double the rows read (h2 h2) and what it leaves of h^4.
  const Halves h4_halves = Split(h4);
  const double h4_lo = Lo_Of(h4, h4t);
  // The thrust's and the tip's terms, with h's low part.
  const double mt = st.TipMoment, vt = st.TipShear;
  pr.QH2_Lo = Lo_Of(pr.QH2, Times(h2t, st.AxialLoad));
  pr.Tip_Load_N_Lo = Lo_Of(pr.Tip_Load_N, Times(h2t, -mt));
  pr.Tip_Load_N1_Lo = Lo_Of(pr.Tip_Load_N1, Add(Times(h3t, -2 * vt), Times(h2t, 2 * mt)));
  // The head rows: what h's rounding changes in their terms of h, to first
  // order (h times the derivative by h of each, times h_lo / h). Row 1 of
  // head types 1 to 3 reads Q h^2 (y(2) - y(0)) = 2 h^3 V - h^2 M(2), row 2
  // of type 3 (h R / 2) (y(2) - y(0)) = h^2 M(1); the other right-hand sides
  // are a moment times h^2, a slope times 2 h or a deflection.
  const int bc = st.i_BC_Type;
  const double h_share = h != 0 ? h_lo / h : 0.0;
  for (int i = 1; i <= 2; ++i) {
    const double slope = pr.HeadRow(i, 4), rhs = pr.HeadRow(i, 6);
    int slope_power = 0;
    double rhs_h = 0;
    if (bc >= 1 && bc <= 3 && i == 1) {
      slope_power = 2;
      rhs_h = 2 * rhs + 2 * h3 * st.BC_TopV;
    } else if (bc == 3) {
      slope_power = 1;
      rhs_h = 2 * rhs;
    } else if ((bc == 1 && i == 2) || (bc == 4 && i == 1)) {
      rhs_h = 2 * rhs;
    } else if ((bc == 2 && i == 2) || (bc == 5 && i == 1)) {
      rhs_h = rhs;
    }
    pr.HeadRow_Lo(i, 4) += slope_power * slope * h_share;
    pr.HeadRow_Lo(i, 6) += rhs_h * h_share;
  }
  const bool hinges = hs.b_Active && hs.i_Plastic_Nodes > 0;
  auto mk = [&](int k) -> double {
    if (!hinges || k < 1 || k > n1 || hs.i_Plastic_Sign_at_Node(k) == 0) return 0.0;
    return hs.i_Plastic_Sign_at_Node(k) * na.Mcap_at_Node(k);
  };
  for (int k = 1; k <= n1; ++k) {
    pr.S_Lo(k) = pr.L_Lo(k) = 0;
    if (pr.b_Held(k)) continue;
    // A value the node arrays no longer give keeps its double alone.
    const double es = na.Es_at_Node(k);
    if (pr.S(k) == es * h4) pr.S_Lo(k) = Product_Lo(pr.S(k), es, h4_halves, h4_lo);
    const double load = na.Load_at_Node(k);
    const double m = hinges ? mk(k - 1) - 2 * mk(k) + mk(k + 1) : 0.0;
    if (m == 0) {
      if (load != 0 && pr.L(k) == load * h4) {
        pr.L_Lo(k) = Product_Lo(pr.L(k), load, h4_halves, h4_lo);
      }
    } else if (pr.L(k) == (load - m / h2) * h4) {
      // W h^4 = Load h^4 - (M(k-1) - 2 M(k) + M(k+1)) h^2.
      const Twice moments = Add(Sum(mk(k - 1), mk(k + 1)), -2 * mk(k));
      pr.L_Lo(k) = Lo_Of(pr.L(k), Add(Times(h4t, load), Negate(Times(moments, h2t))));
    }
  }
}

void Form_Band_Low_Parts() {
  Form_Row_Low_Parts();
  PileRows_t& pr = PileRows;
  if (pr.b_Band_Low_Parts_Formed) return;
  pr.b_Band_Low_Parts_Formed = true;
  const PileAnalysisState_t& st = PileAnalysisState;
  const NodeArrays_t& na = NodeArrays;
  const SoilProfile_t& soil = SoilProfile;
  const int n1 = st.i_Number_of_Nodes;
  const double h = st.IncrementLength, h4 = (h * h) * (h * h);
  // The stiffnesses: node 2 reads that of the head unless it keeps its own law.
  for (int k = 1; k <= n1; ++k) pr.E_Lo(k) = Stiffness_Lo(k, pr.E(k));
  pr.E_Lo(0) = Stiffness_Lo(1, pr.E(0));
  if (!(HingeSet.b_Active && HingeSet.b_Own_Node2_Law) && pr.E(2) == pr.E(1)) {
    pr.E_Lo(2) = pr.E_Lo(1);
  }
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 3; ++j) pr.HeadRow_Lo(i, j) = Head_Stiffness_Lo(pr.HeadRow(i, j));
  }
  // A spring of an elastic subgrade on a section of one width b is k b, k
  // the layer's modulus at the node's depth z, linear between its points
  // (x1, k1) and (x2, k2): what its double leaves of it, times h^4, with z,
  // x1 and x2 as the deck gives them (near the critical thrust a rounding of
  // 1E-16 in a spring moves the answer by 1E-16 over the distance to it).
  const Twice ht = Increment_As_Read();
  for (int k = 1; k <= n1; ++k) {
    const double es = na.Es_at_Node(k);
    if (pr.b_Held(k) || es == 0 || pr.S(k) != es * h4) continue;
    const int layer = st.i_Layer_of_Node(k), s = SectionNodeMap.i_Section_of_Node(k);
    if (layer < 1 || layer > kMaxLayers || s < 1 || s > kMaxSections) continue;
    if (SoilLayerIndex.i_SoilLayer_py_Type(layer) != 16) continue;
    const double k1 = soil.kElastic_Point(2 * layer - 1), k2 = soil.kElastic_Point(2 * layer);
    const double b = PileSection(s).WidthTop;
    if (b != PileSection(s).WidthBottom) continue;
    Twice modulus{k1, 0.0};
    if (k1 != k2) {
      // The modulus as the station forms it in doubles, that of es only.
      const double x1 = soil.XSoil_Point(2 * layer - 1), x2 = soil.XSoil_Point(2 * layer);
      const double z = na.XV_at_Node(k);
      if (!(x2 - x1 > 0) || (k1 + (z - x1) * (k2 - k1) / (x2 - x1)) * b != es) continue;
      const Twice x1t = Depth_As_Read(x1);
      const Twice below = Add(Node_Depth_As_Read(k, ht), Negate(x1t));
      const Twice thickness = Add(Depth_As_Read(x2), Negate(x1t));
      modulus = Add(Divide(Times(below, Sum(k2, -k1)), thickness), k1);
    } else if (k1 * b != es) {
      continue;
    }
    const double lo = Add(Times(modulus, b), -es).hi * h4;
    if (std::isfinite(lo)) pr.S_Lo(k) += lo;
  }
}

void Solve_Pile_Deflections(int iteration) {
  PileAnalysisState_t& st = PileAnalysisState;
  NodeArrays_t& na = NodeArrays;
  SolverWork_t& w = SolverWork;
  const int n1 = st.i_Number_of_Nodes;  // the tip node
  const int n = n1 - 1;
  if (n1 < 3 || n1 > kMaxNodes) {
    const std::string line =
        "Internal error: the difference equations need 3 to 501 nodes; there are " +
        Format_Int(n1) + ".";
    Report().Line(line);
    RunMsg().Line(line);
    Raise_Error(kInternalErrorStatus);
    return;
  }
  const double h = st.IncrementLength;
  const double h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
  const double q_axial = st.AxialLoad;
  const double qh2 = q_axial * h2;
  // h's powers and Q h^2 in twice double precision, for the rows' coefficients.
  const Twice h2t = Times(Twice{h, 0}, h), h3t = Times(h2t, h);
  const Twice qh2t = Times(h2t, q_axial);
  // A plastic node of the hinge set carries its capacity as a known moment:
  // no stiffness in the matrix, and its moment on the load side of the rows
  // of its neighbours and its own (rows m read M(m-1) - 2 M(m) + M(m+1)).
  HingeSet_t& hs = HingeSet;
  const bool active = hs.b_Active;
  const bool hinges = active && hs.i_Plastic_Nodes > 0;
  const bool own_node2 = active && hs.b_Own_Node2_Law;
  auto plastic = [&, hinges](int k) -> bool {
    return hinges && k >= 1 && k <= n1 && hs.i_Plastic_Sign_at_Node(k) != 0;
  };
  // An elastic-plastic node bends with its elastic stiffness up to its
  // capacity; the stiffness it shows past it (Mc / phi) is for the report.
  auto hinge_node = [&, active](int k) -> bool { return active && hs.b_Eligible_at_Node(k); };
  // The node above the head bends with the head's elastic law; it is a device
  // of the head rows and its stiffness does not reach the solution.
  const double ei_ghost =
      own_node2 && hinge_node(1) ? hs.EIElastic_at_Node(1) : na.EI_at_Node(1);
  hs.EI_Ghost0 = ei_ghost;
  auto EI = [&](int k) -> double {
    if (k == 0) return ei_ghost;
    if (hinge_node(k)) return plastic(k) ? 0.0 : hs.EIElastic_at_Node(k);
    return na.EI_at_Node(k);
  };
  auto Es = [&](int k) -> double { return na.Es_at_Node(k); };
  auto Mk = [&](int k) -> double {
    return plastic(k) ? hs.i_Plastic_Sign_at_Node(k) * na.Mcap_at_Node(k) : 0.0;
  };

  // 1. The stiffness of node 2 is that of the head, unless node 1 or 2 is
  // elastic-plastic: then node 2 keeps its own moment law.
  if (!own_node2) na.EI_at_Node(2) = na.EI_at_Node(1);
  if (iteration == 1) st.dYmax_Prev = 0;

  // 2-3. Tip shear and tip moment from the tip curves.
  const PileTipCurves_t& in = PileTipCurves;
  const double y_tip = na.Y_at_Node(n1);
  if (OptionFlags.b_UseTipShear) {
    const double v =
        Curve_Value(in.TipShear_Y, in.TipShear_V, in.i_TipShear_Num_Points, std::fabs(y_tip));
    st.TipShear = y_tip < 0 ? -v : v;
  } else {
    st.TipShear = 0;
  }
  const double theta = (na.Y_at_Node(n1) - na.Y_at_Node(n1 - 1)) / h;
  if (OptionFlags.b_UseTipMoment) {
    const double m = Curve_Value(in.TipMoment_Rotation, in.TipMoment_M, in.i_TipMoment_Num_Points,
                                 std::fabs(theta));
    st.TipMoment = theta > 0 ? -m : m;
  } else {
    st.TipMoment = 0;
  }
  const double vt = st.TipShear, mt = st.TipMoment;

  // 4. Side-resistance couples signed by the local rotation of each node pair.
  // A couple acts at full size against the rotation, so where it outweighs the
  // rotation the load leaves, its sign would flip at every iteration: a pair
  // whose sign comes back to that of two iterations before, after a reversal,
  // carries no couple for the rest of the case.
  for (int k = 1; k <= n1; ++k) na.SideRes1S_at_Node(k) = 0;
  if (RunState.b_SideRes_Moments_Done == 1 && !OptionFlags.b_UseLRFD &&
      OptionFlags.b_UseSideResistanceMoment) {
    auto& pairs = SideResPairSigns.Pair;
    if (iteration == 1) {
      for (int j = 1; 2 * j + 1 < n1; ++j) pairs(j) = SideResPairHistory{};
    }
    for (int j = 1; 2 * j + 1 < n1; ++j) {
      const double ya = na.Y_at_Node(2 * j), yb = na.Y_at_Node(2 * j + 2);
      const signed char rule = ya > yb ? -1 : (ya < yb ? 1 : 0);
      SideResPairHistory& p = pairs(j);
      if (rule != 0 && rule == p.s_prev2 && rule != p.s_prev1) p.b_Dropped = true;
      p.s_prev2 = p.s_prev1;
      p.s_prev1 = rule;
      const double s = p.b_Dropped ? 0.0 : rule;
      na.SideRes1S_at_Node(2 * j) = s * na.SideRes1_at_Node(2 * j);
      na.SideRes1S_at_Node(2 * j + 1) = s * na.SideRes1_at_Node(2 * j + 1);
    }
  }
  Compose_Node_Loads();
  auto W = [&](int k) -> double {
    if (!hinges) return na.Load_at_Node(k);
    return na.Load_at_Node(k) - (Mk(k - 1) - 2 * Mk(k) + Mk(k + 1)) / h2;
  };

  // 5. Every node carries the axial load of the case.
  na.AxialLoad_at_Node.Fill(0.0);
  for (int k = 1; k <= n1; ++k) na.AxialLoad_at_Node(k) = q_axial;

  // 6. The rows as the difference equations read them (PileRows): the
  // recursion solves them, and the measure of the solution holds it to them.
  // A node held at soft clay's small-deflection limit: its row is y(k) = y*.
  const SmallDeflectionJump_t& jump = SmallDeflectionJump;
  const bool any_held = jump.i_Held_Nodes > 0;
  auto held = [&, any_held](int k) { return any_held && k >= 3 && jump.b_Held_at_Node(k); };
  PileRows_t& pr = PileRows;
  pr.b_Digits_Lost = false;
  pr.b_Recursion_Factors = false;
  pr.b_Answer_Refined = pr.b_Answer_Taken = false;
  pr.b_Low_Parts_Formed = false;
  // Their low parts are formed with h's own (Form_Row_Low_Parts) where the
  // measure first reads them.
  pr.QH2 = qh2;
  pr.Tip_Load_N = -mt * h2;
  pr.Tip_Load_N1 = -2 * h3 * vt + 2 * h2 * mt;
  pr.E(0) = ei_ghost;
  if (!active && !any_held) {
    // A pile without hinges or held nodes: its rows read the node arrays.
    const double* ei = &na.EI_at_Node(1);
    const double* es = &na.Es_at_Node(1);
    const double* load = &na.Load_at_Node(1);
    double* e = &pr.E(1);
    double* spring = &pr.S(1);
    double* l = &pr.L(1);
    for (int k = 0; k < n1; ++k) {
      e[k] = ei[k];
      spring[k] = es[k] * h4;
      l[k] = load[k] * h4;
    }
    std::fill(&pr.b_Held(1), &pr.b_Held(1) + n1, false);
  } else {
    for (int k = 1; k <= n1; ++k) {
      pr.E(k) = EI(k);
      pr.S(k) = Es(k) * h4;
      pr.b_Held(k) = held(k);
      pr.L(k) = pr.b_Held(k) ? jump.Y_Held_at_Node(k) : W(k) * h4;
    }
  }
  const bool pile_held = Pile_Held();

  // 7. Recursion from the tip upward: y(k) = A + T + B y(k-1) - C y(k-2).
  // A divisor that vanishes in the rows of a pile that something holds leaves
  // the system to the solve of the whole band (step 9).
  bool whole_band = false;
  auto vanishing = [&](int k, double d) {
    if (!Vanishes(d)) return false;
    if (pile_held) {
      whole_band = true;
    } else {
      Report_Small_Pivot(k, d);
    }
    return true;
  };
  auto hold_row = [&](int k) {
    w.D(k) = 1;
    w.B(k) = w.C(k) = w.T(k) = 0;
    w.A(k) = pr.L(k);
  };
  if (pr.b_Held(n1)) {
    hold_row(n1);
  } else {
    const double e = pr.E(n1) + pr.E(n);
    const double d = e - 2 * qh2 + pr.S(n1);
    if (vanishing(n1, d) && !whole_band) return;
    w.D(n1) = d;
    w.B(n1) = 2 * (e - qh2) / d;
    w.C(n1) = e / d;
    w.A(n1) = pr.L(n1) / d;
    w.T(n1) = (-2 * h3 * vt + 2 * h2 * mt) / d;
  }
  if (whole_band) {
  } else if (pr.b_Held(n)) {
    hold_row(n);
  } else {
    const double k2 = 2 * pr.E(n) - qh2;
    const double d = 4 * pr.E(n) + pr.E(n - 1) - 2 * qh2 - w.B(n1) * k2 + pr.S(n);
    if (vanishing(n, d) && !whole_band) return;
    w.D(n) = d;
    w.C(n) = pr.E(n - 1) / d;
    w.B(n) = (2 * (pr.E(n) * (1 - w.C(n1)) + pr.E(n - 1)) - q_axial * (1 - w.C(n1)) * h2) / d;
    w.A(n) = (w.A(n1) * k2 + pr.L(n)) / d;
    // The ghost node below the tip carries the tip moment into this row too.
    w.T(n) = (w.T(n1) * k2 - mt * h2) / d;
  }
  for (int k = n - 1; k >= 1 && !whole_band; --k) {
    if (pr.b_Held(k)) {
      hold_row(k);
      continue;
    }
    // The three stiffnesses of the row, read once.
    const double ei_above = pr.E(k - 1), ei = pr.E(k), ei_below = pr.E(k + 1);
    const double kk = 2 * ei + (2 - w.B(k + 2)) * ei_below - qh2;
    const double d = (2 * ei - qh2) * (2 - w.B(k + 1)) + pr.S(k) + ei_above +
                     (1 - w.C(k + 2) - w.B(k + 1) * (2 - w.B(k + 2))) * ei_below;
    if (vanishing(k, d)) {
      if (!whole_band) return;
      break;
    }
    w.D(k) = d;
    w.C(k) = ei_above / d;
    w.B(k) = (2 * (ei + ei_above) - (1 - w.C(k + 1)) * qh2 -
              (2 * ei + (2 - w.B(k + 2)) * ei_below) * w.C(k + 1)) /
             d;
    w.A(k) = (pr.L(k) + w.A(k + 1) * kk - w.A(k + 2) * ei_below) / d;
    w.T(k) = (w.T(k + 1) * kk - w.T(k + 2) * ei_below) / d;
  }

  // 8. Head system for the pile-head condition, its two rows recorded.
  const double y0_prev = na.Y_at_Node(1), y1_prev = na.Y_at_Node(2);
  std::copy(&na.Y_at_Node(1), &na.Y_at_Node(1) + n1, &pr.Y_Before(1));
  pr.dYmax_Prev_Before = st.dYmax_Prev;
  // Head row i as the deck gives it: the coefficients of the curvatures and
  // of y(1) are exact doubles, those of y(2) - y(0) and the right-hand side
  // in twice double precision.
  auto head_row = [&pr](int i, double k2, double k1, double k0, Twice slope, double y1, Twice rhs) {
    const double c[6] = {k2, k1, k0, slope.hi, y1, rhs.hi};
    for (int j = 1; j <= 6; ++j) {
      pr.HeadRow(i, j) = c[j - 1];
      pr.HeadRow_Lo(i, j) = 0;
    }
    pr.HeadRow_Lo(i, 4) = slope.lo;
    pr.HeadRow_Lo(i, 6) = rhs.lo;
  };
  const Twice one{1, 0}, none{0, 0};
  const Twice shear_h3 = Times(h3t, 2 * st.BC_TopV);          // 2 h^3 V
  const Twice moment_h2 = Times(h2t, st.BC_TopM);             // M h^2
  const Twice slope_2h = Times(Twice{h, 0}, 2 * st.BC_TopS);  // 2 h S
  const int bc = st.i_BC_Type;
  if (bc >= 1 && bc <= 4) {
    // The head's rows divide by its stiffness, the elastic one of an
    // elastic-plastic head (a plastic head, types 2, 3 and 5, has none in the
    // matrix): that of the node above it.
    const double ei1 = ei_ghost;
    if (Vanishes(ei1)) {
      Report_Small_Pivot(1, ei1);
      return;
    }
    auto& a = w.HeadMatrix;
    auto& b = w.HeadRhs;
    a.Fill(0.0);
    b.Fill(0.0);
    HeadSolve solved = HeadSolve::kPivotLost;
    // y(2), y(1), y(0) and y(-1) from the head solution's unknowns, the first
    // of them at position first.
    auto take_head_solution = [&](int first) {
      na.Y_at_Node(2) = w.HeadSolution(first);
      na.Y_at_Node(1) = w.HeadSolution(first + 1);
      st.Y_Ghost0 = w.HeadSolution(first + 2);
      st.Y_GhostM1 = w.HeadSolution(first + 3);
    };
    if (bc <= 3) {  // unknowns y(3), y(2), y(1), y(0), y(-1)
      // Row 1 the head shear, row 2 node 3's recursion row. With node 2 on
      // its own law the shear row is the difference of the moments of nodes
      // 2 and 0, each on its own law; a plastic node 2 leaves y(3) and y(2)
      // out of it, so the rows change places and are solved with row
      // exchanges.
      const int shear = own_node2 ? 2 : 1, node3 = own_node2 ? 1 : 2;
      if (own_node2) {
        const double ei2 = EI(2);
        a(shear, 1) = ei2, a(shear, 2) = -2 * ei2 + qh2, a(shear, 3) = ei2 - ei_ghost;
        a(shear, 4) = 2 * ei_ghost - qh2, a(shear, 5) = -ei_ghost;
        b(shear) = 2 * h3 * st.BC_TopV - h2 * Mk(2);
        head_row(1, ei2, 0, -ei_ghost, qh2t, 0, Add(shear_h3, Times(h2t, -Mk(2))));
      } else {
        const double q = qh2 / ei1;
        a(shear, 1) = 1, a(shear, 2) = -(2 - q), a(shear, 4) = 2 - q, a(shear, 5) = -1;
        b(shear) = 2 * h3 * st.BC_TopV / ei1;
        head_row(1, ei1, 0, -ei1, qh2t, 0, shear_h3);
      }
      a(node3, 1) = 1, a(node3, 2) = -w.B(3), a(node3, 3) = w.C(3);
      b(node3) = w.A(3) + w.T(3);
      a(3, 2) = 1, a(3, 3) = -w.B(2), a(3, 4) = w.C(2);
      b(3) = w.A(2) + w.T(2);
      if (bc == 1) {
        a(4, 2) = 1, a(4, 3) = -2, a(4, 4) = 1;
        b(4) = st.BC_TopM * h2 / ei1;
        head_row(2, 0, ei1, 0, none, 0, moment_h2);
      } else if (bc == 2) {
        a(4, 2) = 1, a(4, 4) = -1;
        b(4) = 2 * h * st.BC_TopS;
        head_row(2, 0, 0, 0, one, 0, slope_2h);
      } else if (plastic(1)) {  // the restraint's moment R S is the capacity
        a(4, 2) = h * st.BC_TopR / 2, a(4, 4) = -h * st.BC_TopR / 2;
        b(4) = Mk(1) * h2;
        head_row(2, 0, 0, 0, Times(Twice{h, 0}, st.BC_TopR / 2), 0, Times(h2t, Mk(1)));
      } else {
        const double r = h * st.BC_TopR / (2 * ei1);
        a(4, 2) = 1 - r, a(4, 3) = -2, a(4, 4) = 1 + r;
        b(4) = 0;
        // times E I: E I kappa(1) - (h R / 2) (y(2) - y(0)) = 0.
        head_row(2, 0, ei1, 0, Times(Twice{h, 0}, -st.BC_TopR / 2), 0, none);
      }
      a(5, 3) = 1, a(5, 4) = -w.B(1), a(5, 5) = w.C(1);
      b(5) = w.A(1) + w.T(1);
      if (!whole_band) solved = Solve_Head_System(5, own_node2, pile_held);
      if (solved == HeadSolve::kSolved) take_head_solution(2);
    } else {  // unknowns y(2), y(1), y(0), y(-1)
      a(1, 1) = 1, a(1, 2) = -2, a(1, 3) = 1;
      b(1) = st.BC_TopM * h2 / ei1;
      head_row(1, 0, ei1, 0, none, 0, moment_h2);
      a(2, 2) = 1;
      b(2) = st.BC_TopY;
      head_row(2, 0, 0, 0, none, 1, Twice{st.BC_TopY, 0});
      a(3, 1) = 1, a(3, 2) = -w.B(2), a(3, 3) = w.C(2);
      b(3) = w.A(2) + w.T(2);
      a(4, 2) = 1, a(4, 3) = -w.B(1), a(4, 4) = w.C(1);
      b(4) = w.A(1) + w.T(1);
      if (!whole_band) solved = Solve_Head_System(4, false, pile_held);
      if (solved == HeadSolve::kSolved) take_head_solution(1);
    }
    if (solved == HeadSolve::kSingular) return;
    whole_band = solved == HeadSolve::kPivotLost;
  } else if (bc == 5) {
    const double y = st.BC_TopY, s = st.BC_TopS;
    head_row(1, 0, 0, 0, one, 0, slope_2h);
    head_row(2, 0, 0, 0, none, 1, Twice{y, 0});
    if (whole_band || Vanishes(1 + w.C(2)) || Vanishes(w.C(1))) {
      whole_band = true;
    } else {
      const double y2 = (w.A(2) + w.T(2) + w.B(2) * y + w.C(2) * 2 * h * s) / (1 + w.C(2));
      const double y0 = y2 - 2 * h * s;
      na.Y_at_Node(1) = y;
      na.Y_at_Node(2) = y2;
      st.Y_Ghost0 = y0;
      st.Y_GhostM1 = (w.A(1) + w.T(1) + w.B(1) * y0 - y) / w.C(1);
    }
  }

  if (whole_band) {
    // 9'. The rows solved as one band with row exchanges and refined; where
    // they do not reach their digits the pass has no solution.
    const SolutionDigits digits = Refine_Pile_Solution(true);
    if (digits == SolutionDigits::kSingular) {
      Report_Small_Pivot(pr.i_Lost_Node, 0.0);
      return;
    }
    pr.b_Digits_Lost = digits != SolutionDigits::kRefined;
  } else {
    pr.b_Recursion_Factors = true;
    // 9. Back-substitution and the largest change of deflection. A change that
    // is not finite is kept as the largest, so the iteration sees it.
    double dymax = 0;
    int node = 2;
    auto consider = [&](double change, int k) {
      if (!std::isfinite(dymax)) return;
      if (!std::isfinite(change) || change > dymax) {
        dymax = change;
        node = k;
      }
    };
    consider(std::fabs(y0_prev - na.Y_at_Node(1)), 2);
    consider(std::fabs(y1_prev - na.Y_at_Node(2)), 2);
    for (int k = 3; k <= n1; ++k) {
      const double y_new =
          w.A(k) + w.T(k) + w.B(k) * na.Y_at_Node(k - 1) - w.C(k) * na.Y_at_Node(k - 2);
      consider(std::fabs(na.Y_at_Node(k) - y_new), k);
      na.Y_at_Node(k) = y_new;
    }
    st.dYmax = dymax;
    st.i_Node_dYmax = node;
    st.Delta_dYmax = std::fabs(dymax - st.dYmax_Prev);
    st.dYmax_Prev = dymax;

    // 10. Extrapolation below the tip.
    na.Y_at_Node(n1 + 1) = 2 * na.Y_at_Node(n1) - na.Y_at_Node(n1 - 1);
  }

  // The resistance of a held node, read back from its row, as its modulus.
  if (jump.i_Held_Nodes > 0) {
    auto y = [&](int k) { return na.Y_at_Node(k); };
    for (int k = 3; k <= n1; ++k) {
      if (!held(k)) continue;
      double rest;  // the row's terms but the soil's, load side included
      if (k == n1) {
        const double e = EI(n1) + EI(n);
        rest = (e - 2 * qh2) * y(n1) - 2 * (e - qh2) * y(n) + e * y(n - 1) - W(n1) * h4 +
               2 * h3 * vt - 2 * h2 * mt;
      } else if (k == n) {
        rest = EI(n - 1) * y(n - 2) - (2 * EI(n - 1) + 2 * EI(n) - qh2) * y(n - 1) +
               (EI(n - 1) + 4 * EI(n) - 2 * qh2) * y(n) - (2 * EI(n) - qh2) * y(n1) - W(n) * h4;
      } else {
        rest = EI(k - 1) * y(k - 2) - 2 * (EI(k - 1) + EI(k)) * y(k - 1) +
               (EI(k - 1) + 4 * EI(k) + EI(k + 1)) * y(k) - 2 * (EI(k) + EI(k + 1)) * y(k + 1) +
               EI(k + 1) * y(k + 2) + qh2 * (y(k - 1) - 2 * y(k) + y(k + 1)) - W(k) * h4;
      }
      na.Es_at_Node(k) = -rest / (h4 * y(k));
    }
  }
}

}  // namespace tavro
