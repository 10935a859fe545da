// The schedules, fits and bookkeeping of the repeated analyses; none of them
// solves the pile, so each can be checked on its own.
#include "control/analyses/analysis_steps.h"

#include <cmath>

#include "control/run_data/run_data.h"

namespace tavro {

namespace {

constexpr double kNoMagnitude = 1e-7;  // a head value below this has no magnitude
// Default maxima of method 0 when load case 1 gives none (US customary, SI).
constexpr double kDefaultShearUS = 10.0, kDefaultShearSI = 0.0444822;
constexpr double kDefaultMomentUS = 1.0, kDefaultMomentSI = 0.0001129848;
constexpr double kLengthStep = 0.05;  // trial lengths shrink by 5 % of the length at the call

// Method 0: a head value of no magnitude takes the default of the unit system;
// generic units have none.
bool Default_If_None(double& v, int iunits, double us, double si) {
  if (std::fabs(v) >= kNoMagnitude) return true;
  if (iunits == i_Units_USCS) {
    v = us;
  } else if (iunits == i_Units_SI) {
    v = si;
  } else {
    return false;
  }
  return true;
}

}  // namespace

double Kmat_Step_Value(int k, int n, int distribution, double vmax) {
  if (n < 1) return 0;
  if (distribution == 1) return k * vmax / n;
  if (distribution != 0) return 0;
  const double v1 = vmax / n;
  if (k <= 1) return v1;
  return v1 + (vmax - v1) * std::log(static_cast<double>(k)) / std::log(static_cast<double>(n));
}

HeadCase Kmat_Case(int i, int n, int method, int distribution, double max1, double max2) {
  HeadCase c;
  const bool rotation = i > n;
  const int k = rotation ? i - n : i;
  if (method == 0) {
    c.load_type = rotation ? 4 : 2;
  } else if (method == 1 || method == 2) {
    c.load_type = 5;
  } else {
    return c;
  }
  if (rotation) {
    c.condition2 = Kmat_Step_Value(k, n, distribution, max2);
  } else {
    c.condition1 = Kmat_Step_Value(k, n, distribution, max1);
  }
  return c;
}

KmatMaxima Kmat_Maxima(const KmatSources& s) {
  KmatMaxima m;
  switch (s.method) {
    case 0: {
      // The given shear of a shear-type head, the given moment of a moment-type
      // head; otherwise what the solved case 1 developed at the head.
      const bool shear_given = s.case1_type >= 1 && s.case1_type <= 3;
      const bool moment_given = s.case1_type == 1 || s.case1_type == 4;
      m.first = shear_given ? s.case1_condition1 : (s.case1_solved ? s.case1_shear : 0.0);
      m.second = moment_given ? s.case1_condition2 : (s.case1_solved ? s.case1_moment : 0.0);
      m.usable = Default_If_None(m.first, s.iunits, kDefaultShearUS, kDefaultShearSI) &&
                 Default_If_None(m.second, s.iunits, kDefaultMomentUS, kDefaultMomentSI);
      break;
    }
    case 1:
      m.first = s.case1_deflection;
      m.second = s.case1_rotation;
      m.usable = s.case1_solved && std::fabs(m.first) >= kNoMagnitude &&
                 std::fabs(m.second) >= kNoMagnitude;
      break;
    case 2:
      m.first = s.input_deflection;
      m.second = s.input_rotation;
      m.usable = true;  // the reader refuses zero maxima
      break;
    default:
      break;
  }
  return m;
}

double Pushover_Step_Deflection(int k, int p, int distribution, double ymin, double ymax,
                                int direction) {
  double y = ymin;
  if (k > 1 && p > 1) {
    if (distribution == 1) {
      y = ymin + (k - 1) * (ymax - ymin) / (p - 1);
    } else {
      y = ymin + (ymax - ymin) * std::log(static_cast<double>(k)) /
                     std::log(static_cast<double>(p));
    }
  }
  return direction == 1 ? -y : y;
}

void Track_Plastic_Hinges(int step, int node, int series) {
  const PlasticHinges_t& ph = PlasticHinges;
  if (!ph.b_Plastic_Hinge) return;
  PushoverTable_t& po = PushoverTable;
  if (po.PO_RunMsg(step).IsBlank()) po.PO_RunMsg(step).Set("P.Hinge");
  bool& hinge1 = series == 1 ? po.b_PO_Pin_Hinge1 : po.b_PO_Fix_Hinge1;
  bool& hinge2 = series == 1 ? po.b_PO_Pin_Hinge2 : po.b_PO_Fix_Hinge2;
  int& last = series == 1 ? po.i_PO_Pin_Hinge_Last_Node : po.i_PO_Fix_Hinge_Last_Node;
  const bool yielded = ph.b_Yielded_at_Node(node);
  if (!hinge1 && yielded) {
    po.PO_RunMsg(step).Set("PHinge1");
    hinge1 = true;
    last = node;
    po.i_PO_Hinge_Formed(step) = 1;
    po.PO_XHinge(step) = NodeArrays.X_at_Node(node);
  } else if (hinge1 && !hinge2 && ph.b_Second_Hinge && yielded) {
    if (std::abs(node - last) < 2) {
      last = node;  // the first hinge zone grows
    } else {
      po.PO_RunMsg(step).Set("PHinge2");
      hinge2 = true;
      po.i_PO_Hinge_Formed(step) = 2;
      po.PO_XHinge(step) = NodeArrays.X_at_Node(node);
    }
  }
}

double Buckling_Trial_Thrust(int k, int n, double pmin, double pmax) {
  if (n <= 1) return pmin;
  return pmin + (pmax - pmin) * (k - 1) / (n - 1);
}

void Fit_Buckling_Points(double pmax) {
  BucklingTable_t& bt = BucklingTable;
  auto& thrust = bt.Buckling_Thrust;
  auto& ytop = bt.Buckling_Ytop;
  int r = bt.i_Buckling_Points;
  double a = 0, b = 0, r2 = 0, fitted = 0;
  bool degenerate = r < 3;
  if (r > 2) {
    // Only the points before the first change of sign of the head deflection.
    for (int j = 2; j <= r; ++j) {
      if (ytop(j) * ytop(1) <= 0) {
        r = j - 1;
        break;
      }
    }
    const int m = r - 1;
    double sx = 0, sz = 0;
    bool same_thrust = false;
    for (int i = 1; i <= m; ++i) {
      const double x = ytop(i + 1) - ytop(1);
      const double dp = thrust(i + 1) - thrust(1);
      same_thrust = same_thrust || dp == 0;
      sx += x;
      sz += x / dp;
    }
    const double xm = sx / m, zm = sz / m;
    double sxz = 0, sxx = 0, szz = 0;
    for (int i = 1; i <= m; ++i) {
      const double x = ytop(i + 1) - ytop(1);
      const double z = x / (thrust(i + 1) - thrust(1));
      sxz += (x - xm) * (z - zm);
      sxx += (x - xm) * (x - xm);
      szz += (z - zm) * (z - zm);
    }
    a = sxz / sxx;
    b = zm - xm * a;
    fitted = 0;
    degenerate = m < 2 || same_thrust || std::isnan(a) || a == 0;
    if (!std::isnan(a)) {
      fitted = 1 / a + thrust(1);
    } else {
      a = 0;
    }
    if (std::isnan(b)) b = degenerate ? 0 : 1;
    r2 = sxz / (m * std::sqrt(sxx / m) * std::sqrt(szz / m));
    r2 *= r2;
    if (std::isnan(r2)) r2 = 0;
    if (std::isnan(fitted)) fitted = 0;
  }
  bt.i_Buckling_Fit_Points = r;
  bt.Buckling_Fit_a = a;
  bt.Buckling_Fit_b = b;
  bt.Buckling_R2 = r2;
  bt.Buckling_Fit_Capacity = fitted;
  if (r < 1) {
    bt.Buckling_Capacity = 0;
    return;
  }
  // A degenerate fit has no asymptote to report: the peak thrust reached stands.
  const double peak = thrust(r);
  if (degenerate || pmax > peak) {
    bt.Buckling_Capacity = peak;
  } else {
    bt.Buckling_Capacity = std::min(pmax, fitted);
  }
}

double Trial_Pile_Length(int t, double l0) {
  return (1.0 - (t - 1) * kLengthStep) * l0;
}

bool Trial_Length_Too_Short(double lt, double l0, double ground_surface) {
  return ground_surface + kLengthStep * l0 > lt;
}

}  // namespace tavro
