// Neutral-axis search (Newton on the depth c with a central difference),
// the section moment of the state it leaves, and the stiffness read off a
// curve at a given moment.
#include <cmath>

#include "control/run_data/error_catalogue.h"
#include "control/run_data/run_data.h"
#include "moment_curvature/mc_analysis.h"

namespace tavro {

namespace {

// Search constants: derivative step and convergence tolerance on the depth,
// in inches (US customary) or the same lengths in metres.
constexpr double kStepUS = 1e-7, kTolUS = 1e-6;
constexpr double kStepSI = 2.54e-9, kTolSI = 2.54e-8;
constexpr double kFlatStep = 1e-8;  // step taken where the derivative is zero
constexpr int kMaxIterations = 1000;
constexpr int kSearchFailed = Runtime_Error_Status(16);  // status of a failed search (no code text)

double Force_At(double y) {
  Compute_Axial_Thrust_Force(y);
  return EI_Vars.rd_TotalAxialForce;
}

void Fail_Search() {
  Raise_Silent_Error(kSearchFailed);
}

}  // namespace

void Find_Neutral_Axis(int& t) {
  EI_Vars_t& e = EI_Vars;
  const bool us = e.i_SectionUnits == i_Units_USCS;
  const double delta = us ? kStepUS : kStepSI;
  const double tol = us ? kTolUS : kTolSI;
  const double thrust = e.SectionThrust(t);

  double y = e.rd_Depth / 2.0;
  double f_best = 0;  // residual of the best iterate
  for (int i = 1;; ++i) {
    e.rd_Neutral_Axis_Depth = y;
    const double f = Force_At(y) - thrust;
    e.rd_Axial_Force_Function = f;
    const double f_minus = Force_At(y - delta);
    const double f_plus = Force_At(y + delta);
    if (i == 1 || std::fabs(f) < std::fabs(f_best)) f_best = f;
    const double slope = (f_plus - f_minus) / (2.0 * delta);
    const bool flat = slope == 0.0;
    const double step = flat ? kFlatStep : -f / slope;
    const double y_new = y + step;
    // A non-finite state can only repeat itself: fail as the iteration limit does.
    if (!std::isfinite(f) || !std::isfinite(slope) || !std::isfinite(y_new)) {
      Fail_Search();
      return;
    }
    if (i >= kMaxIterations) {
      e.rd_Neutral_Axis_Depth = y_new;
      Fail_Search();
      return;
    }
    // The fixed step of a flat force function is no sign of convergence.
    if (flat || std::fabs(step) > tol) {
      y = y_new;
      continue;
    }
    // Converged onto a point worse than the best one met: the search from the
    // best point is deterministic and would come back here until the limit.
    if (std::fabs(f) > std::fabs(f_best)) {
      Fail_Search();
      return;
    }
    e.rd_Neutral_Axis_Depth = y_new;
    e.MC_NeutralAxis(e.i_curve, t) = y_new;
    return;
  }
}

void Compute_Section_Moment(int& t) {
  EI_Vars_t& e = EI_Vars;
  const int p = e.i_curve;
  e.rd_ConcreteMoment = e.rd_CoreMoment = e.rd_HPileMoment = 0;
  e.rd_CoreConcreteMoment = e.rd_RebarMoment = e.rd_CasingMoment = 0;
  bool no_softening_rule = true;
  double m = 0;
  switch (e.i_PileSectionKind) {
    case kSquarePile:
    case kDrilledShaftOrRoundPile:
    case kNoncircularPileShaft:
    case kCompositePile:
    case kRectangularPileConfined:
    case kDrilledShaftConfined:
      Compute_Concrete_Moment();
      Compute_Rebar_Moment();
      m = e.rd_ConcreteMoment + e.rd_RebarMoment;
      break;
    case kSquarePileWithCore:
      Compute_Concrete_Moment();
      Compute_Rebar_Moment();
      Compute_Core_Moment();
      m = e.rd_ConcreteMoment + e.rd_RebarMoment + e.rd_CoreMoment;
      break;
    case kDrilledShaftWithPipeInsert:
      Compute_Concrete_Moment();
      Compute_Rebar_Moment();
      Compute_Core_Moment();
      Compute_Concrete_Core_Moment();
      m = e.rd_ConcreteMoment + e.rd_RebarMoment + e.rd_CoreMoment + e.rd_CoreConcreteMoment;
      break;
    case kDrilledShaftWithPermanentCasing:
      Compute_Concrete_Moment();
      Compute_Rebar_Moment();
      Compute_Casing_Moment();
      m = e.rd_ConcreteMoment + e.rd_RebarMoment + e.rd_CasingMoment;
      break;
    case kDrilledShaftWithCasingAndCore:
      Compute_Concrete_Moment();
      Compute_Rebar_Moment();
      Compute_Casing_Moment();
      Compute_Core_Moment();
      Compute_Concrete_Core_Moment();
      m = e.rd_ConcreteMoment + e.rd_RebarMoment + e.rd_CasingMoment + e.rd_CoreMoment +
          e.rd_CoreConcreteMoment;
      break;
    case kSteelPipePile:
      Compute_Steel_Pipe_Moment();
      m = e.rd_CasingMoment;
      no_softening_rule = false;
      break;
    case kDrilledShaftWithCasingAndHStrongCore:
    case kDrilledShaftWithCasingAndHWeakCore:
      Compute_Concrete_Moment();
      Compute_Rebar_Moment();
      Compute_Casing_Moment();
      Compute_HPile_Moment();
      m = e.rd_ConcreteMoment + e.rd_RebarMoment + e.rd_CasingMoment + e.rd_HPileMoment;
      break;
    case kSteelHStrongPile:
    case kSteelHWeakPile:
      Compute_HPile_Moment();
      m = e.rd_HPileMoment;
      no_softening_rule = false;
      break;
    default:  // kinds 4 and 8 are never set up
      break;
  }
  if (no_softening_rule && p > 1 && e.b_NoMomentSoftening) m = std::fmax(e.MC_Moment(p - 1, t), m);

  const double phi = e.MC_Curvature(p, t);
  e.MC_Moment(p, t) = m;
  e.MC_EI(p, t) = m / phi;
  const double c = e.MC_NeutralAxis(p, t);
  const double prestrain = e.i_SectionMaterial == kAllSteelSection ? 0.0 : e.rd_ConcretePrestrain;
  e.MC_MaxCompStrain(p, t) = phi * c + prestrain;
  e.MC_OppositeFibreStrain(p, t) = phi * (c - e.rd_Depth);
}

void Interpolate_EI_At_Moment(int& t, double Mt, double& EI,
                              const Array2<double, kMaxCurvePoints, kMaxThrusts>& moments,
                              const Array2<double, kMaxCurvePoints, kMaxThrusts>& stiffnesses,
                              int n) {
  if (n > kMaxCurvePoints) n = kMaxCurvePoints;
  if (n < 1) {
    EI = 0;
    return;
  }
  if (n == 1) {
    EI = stiffnesses(1, t);
    return;
  }
  int j = 1;
  while (Mt > moments(j + 1, t) && j + 2 <= n) ++j;
  if (j + 1 == n) {
    EI = stiffnesses(n, t);
    return;
  }
  const double m1 = moments(j, t), m2 = moments(j + 1, t);
  const double e1 = stiffnesses(j, t), e2 = stiffnesses(j + 1, t);
  EI = m2 == m1 ? e1 : e1 + (Mt - m1) * (e2 - e1) / (m2 - m1);
}

}  // namespace tavro
