// Nominal moment capacity of a finished curve (the moment at an extreme-fibre
// strain of 0.003 for concrete sections, the last moment for steel ones) and
// the equivalent elasto-plastic curve: elastic up to the yield point, then a
// plateau Mp chosen by bisection so that the areas under both curves agree.
#include <algorithm>
#include <cmath>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "moment_curvature/mc_analysis.h"

namespace tavro {

namespace {

constexpr double kNominalStrain = 0.003;   // concrete strain of the nominal capacity
constexpr int kMaxBisections = 50;         // evaluations of the equal-energy search
constexpr double kEnergyTolerance = 1e-4;  // |S| / A that ends the search
constexpr int kWarningLowStrainCapacity = 355;

void Set_EP_Point(int j, int t, double phi, double m, double ei) {
  EI_Vars.MC_EP_Curvature(j, t) = phi;
  EI_Vars.MC_EP_Moment(j, t) = m;
  EI_Vars.MC_EP_EI(j, t) = ei;
}

}  // namespace

void Compute_Nominal_Moment_Capacity(int t) {
  EI_Vars_t& e = EI_Vars;
  const int n = std::clamp(e.i_MC_NumPoints(t), 0, kMaxCurvePoints);
  auto M = [&](int p) { return e.MC_Moment(p, t); };
  auto eps = [&](int p) { return e.MC_MaxCompStrain(p, t); };
  double mn = 0;
  if (n < 2) {
    // No interval to interpolate in: the moment and strain of the one point.
    mn = n == 1 ? M(1) : 0.0;
    e.MC_NominalStrain(t) = n == 1 ? eps(1) : 0.0;
  } else if (e.i_SectionMaterial == kAllSteelSection) {
    mn = M(n);
  } else {
    int k = 1;
    while (k < n - 1 && eps(k + 1) < kNominalStrain) ++k;
    if (eps(k + 1) > kNominalStrain && M(k + 1) > 0) {
      mn = M(k) + (M(k + 1) - M(k)) * (kNominalStrain - eps(k)) / (eps(k + 1) - eps(k));
      e.MC_NominalStrain(t) = kNominalStrain;
    } else {
      mn = M(k);
      e.MC_NominalStrain(t) = eps(k);
      if (e.SectionThrust(t) > 0) Record_Warning(-kWarningLowStrainCapacity);
    }
  }
  e.MC_NominalMoment(t) = mn;
}

void Compute_ElastoPlastic_Curve(int t) {
  EI_Vars_t& e = EI_Vars;
  const int n = std::clamp(e.i_MC_NumPoints(t), 0, kMaxCurvePoints);
  auto M = [&](int p) { return e.MC_Moment(p, t); };
  auto phi = [&](int p) { return e.MC_Curvature(p, t); };

  e.ib_MC_EP_Made(t) = 0;
  e.MC_EP_Icr(t) = 0;
  const int crack = e.i_FirstCrackPoint(t);
  e.MC_CrackingMoment(t) = crack >= 1 && crack <= n ? M(crack) : 0.0;

  // Yield point: first crack of a prestressed section, first yield otherwise.
  // Without one the computed curve stays.
  const int k = e.i_ReinforcementKind > kReinforcingBars ? crack : e.i_FirstYieldPoint(t);
  if (k < 1 || k > n) return;
  const double my = M(k), phi_y = phi(k), ei_y = my / phi_y;

  // Start and bracket of Mp over M(k), M(k + 2) ... M(n).
  double mp = my, lower = my, upper = my;
  if (n > k + 1) {
    double sum = my;
    for (int j = k + 2; j <= n; ++j) {
      sum += M(j);
      lower = std::min(lower, M(j));
      upper = std::max(upper, M(j));
    }
    mp = sum / (n - k);

    double area = 0;
    for (int j = k + 1; j <= n - 1; ++j) area += 0.5 * (M(j) + M(j + 1)) * (phi(j + 1) - phi(j));
    for (int evaluation = 1; evaluation <= kMaxBisections; ++evaluation) {
      const double phi_p = mp / ei_y;
      double s = 0;
      for (int j = k + 1; j <= n - 1; ++j) {
        const double x = phi(j + 1);
        const double bilinear = x < phi_p ? ei_y * x : mp;
        s += 0.5 * (x - phi(j)) * (bilinear - M(j + 1));
      }
      const bool balanced = area != 0 ? std::fabs(s) / area < kEnergyTolerance : s == 0;
      if (balanced || evaluation == kMaxBisections) break;
      if (s > 0) {
        upper = mp;
        mp = (mp + lower) / 2.0;
      } else {
        lower = mp;
        mp = (mp + upper) / 2.0;
      }
    }
  }

  const double phi_p = mp / ei_y;
  Set_EP_Point(1, t, 0.0, 0.0, ei_y);
  Set_EP_Point(2, t, phi_y, my, ei_y);
  Set_EP_Point(3, t, phi_p, mp, ei_y);
  Set_EP_Point(4, t, phi(n), mp, mp / phi(n));
  // A plateau below the yield moment: the yield point moves onto the plastic
  // point, so the curvatures still ascend.
  if (mp < my) Set_EP_Point(2, t, phi_p, mp, ei_y);
  if (e.MC_CrackingMoment(t) > 0 && e.rd_Ec > 0) e.MC_EP_Icr(t) = ei_y / e.rd_Ec;
  e.ib_MC_EP_Made(t) = 1;
}

}  // namespace tavro
