// Axial force of the section in one strain state and the moments of its
// parts: the slice laws give the stresses, the per-slice areas turn them into
// forces, the lever arms about mid-depth into moments. Each evaluation picks
// the parts of the section kind once and then makes whole passes over the
// fixed slice arrays, so nothing is allocated and nothing is dispatched per
// slice.
#include <algorithm>

#include "control/run_data/run_data.h"
#include "moment_curvature/mc_analysis.h"
#include "moment_curvature/slice_laws.h"

namespace tavro {

namespace {

using SliceArray = Array1<double, kNumSlices>;

double Sum_Products(const SliceArray& a, const SliceArray& b) {
  double sum = 0;
  for (int i = 0; i < kNumSlices; ++i) sum += a.v[i] * b.v[i];
  return sum;
}

// Sum of a(i) * b(i) over the slices first..last (checked), 0 for an empty range.
double Sum_Products(const SliceArray& a, const SliceArray& b, int first, int last) {
  double sum = 0;
  for (int i = first; i <= last; ++i) sum += a(i) * b(i);
  return sum;
}

// Forms f(i) = area(i) * stress(i) over first..last and returns their sum.
double Slice_Forces(SliceArray& f, const SliceArray& area, const SliceArray& stress, int first,
                    int last) {
  double sum = 0;
  for (int i = first; i <= last; ++i) {
    f(i) = area(i) * stress(i);
    sum += f(i);
  }
  return sum;
}

// Lever arm of every slice about mid-depth, h/2 - y_i.
void Lever_Arms(SliceArray& a) {
  const EI_Vars_t& e = EI_Vars;
  const double half = e.rd_Depth / 2.0;
  for (int i = 0; i < kNumSlices; ++i) a.v[i] = half - e.SliceMidDepth.v[i];
}

void Section_Concrete_Force() {
  EI_Vars.rd_ConcreteForce = Sum_Products(EI_Vars.ConcreteSliceStress, EI_Vars.ConcreteSliceArea);
}

}  // namespace

void Compute_Concrete_Force() {
  EI_Vars_t& e = EI_Vars;
  e.rd_ConcreteForce = Sum_Products(e.ConfinedSliceStress, e.ConfinedSliceArea) +
                       Sum_Products(e.UnconfinedSliceStress, e.UnconfinedSliceArea);
}

void Compute_Rebar_Force() {
  EI_Vars_t& e = EI_Vars;
  e.rd_RebarForce = Slice_Forces(e.RebarSliceForce, e.RebarSliceArea, e.RebarSliceStress, 1,
                                 kNumSlices);
}

void Compute_Casing_Force() {
  EI_Vars_t& e = EI_Vars;
  if (e.rd_ShellThickness <= 0) {
    e.rd_CasingForce = 0;
    e.CasingSliceForce.Fill(0.0);
    return;
  }
  e.rd_CasingForce = Slice_Forces(e.CasingSliceForce, e.CasingSliceArea, e.CasingSliceStress, 1,
                                  kNumSlices);
}

void Compute_Core_Force() {
  EI_Vars_t& e = EI_Vars;
  if (e.StationCoreDiameter(1) <= 0) {
    e.rd_CoreForce = 0;
    return;
  }
  e.rd_CoreForce = Slice_Forces(e.CoreSliceForce, e.CoreSliceArea, e.CoreSliceStress,
                                e.i_CoreTopSlice, e.i_CoreBotSlice);
}

void Compute_Concrete_Force_Inside_Core() {
  EI_Vars_t& e = EI_Vars;
  if (e.i_CoreConcreteLaw == kNoConcrete || !e.b_FillCoreWithConcrete) {
    e.rd_CoreConcreteForce = 0;
    return;
  }
  e.rd_CoreConcreteForce = Sum_Products(e.CoreConcreteSliceStress, e.CoreConcreteSliceArea);
}

void Compute_HPile_Force() {
  EI_Vars_t& e = EI_Vars;
  e.rd_HPileForce = Slice_Forces(e.CoreSliceForce, e.HPSliceArea, e.CoreSliceStress,
                                 e.i_HPTopSlice, e.i_HPBotSlice);
}

namespace {

// Each part of a section: its slice stresses, then its force. The parts are
// evaluated in the order of their stresses (the core concrete starts from the
// cracking state the concrete left), and the forces are summed in the order
// each kind has always used.
void Concrete_Part() {
  Compute_Concrete_Stress();
  Section_Concrete_Force();
}

void Rebar_Part() {
  Compute_Rebar_Stress();
  Compute_Rebar_Force();
}

void Casing_Part() {
  Compute_Casing_Stress();
  Compute_Casing_Force();
}

void Core_Part() {
  Compute_Core_Stress();
  Compute_Core_Force();
}

void Core_Concrete_Part() {
  Compute_Core_Concrete_Stress();
  Compute_Concrete_Force_Inside_Core();
}

void HPile_Part() {
  Compute_HPile_Stress();
  Compute_HPile_Force();
}

}  // namespace

void Compute_Axial_Thrust_Force(double& depth) {
  EI_Vars_t& e = EI_Vars;
  Compute_Slice_Strains(e.MC_Curvature(e.i_curve, e.i_ThrustIndex), depth);
  e.b_SteelYielded = false;
  switch (e.i_PileSectionKind) {
    case kSquarePile:
    case kDrilledShaftOrRoundPile:
    case kNoncircularPileShaft:
    case kCompositePile:
      Concrete_Part();
      Rebar_Part();
      e.rd_TotalAxialForce = e.rd_ConcreteForce + e.rd_RebarForce;
      break;
    case kSquarePileWithCore:
      Concrete_Part();
      Rebar_Part();
      Core_Part();
      e.rd_TotalAxialForce = e.rd_ConcreteForce + e.rd_RebarForce + e.rd_CoreForce;
      break;
    case kDrilledShaftWithPipeInsert:
      Concrete_Part();
      Rebar_Part();
      Core_Part();
      Core_Concrete_Part();
      e.rd_TotalAxialForce =
          e.rd_ConcreteForce + e.rd_RebarForce + e.rd_CoreForce + e.rd_CoreConcreteForce;
      break;
    case kDrilledShaftWithPermanentCasing:
      Concrete_Part();
      Casing_Part();
      Rebar_Part();
      e.rd_TotalAxialForce = e.rd_ConcreteForce + e.rd_CasingForce + e.rd_RebarForce;
      break;
    case kDrilledShaftWithCasingAndCore:
      Concrete_Part();
      Casing_Part();
      Rebar_Part();
      Core_Part();
      Core_Concrete_Part();
      e.rd_TotalAxialForce = e.rd_CasingForce + e.rd_CoreForce + e.rd_CoreConcreteForce +
                             e.rd_ConcreteForce + e.rd_RebarForce;
      break;
    case kSteelPipePile:
      Casing_Part();
      e.rd_TotalAxialForce = e.rd_CasingForce;
      break;
    case kRectangularPileConfined:
    case kDrilledShaftConfined:
      Compute_Confined_Concrete_Stress();
      Compute_Unconfined_Concrete_Stress();
      Compute_Hardening_Rebar_Stress();
      Compute_Concrete_Force();
      Compute_Rebar_Force();
      e.rd_TotalAxialForce = e.rd_ConcreteForce + e.rd_RebarForce;
      break;
    case kDrilledShaftWithCasingAndHStrongCore:
    case kDrilledShaftWithCasingAndHWeakCore:
      Concrete_Part();
      Casing_Part();
      Rebar_Part();
      HPile_Part();
      e.rd_TotalAxialForce =
          e.rd_ConcreteForce + e.rd_CasingForce + e.rd_RebarForce + e.rd_HPileForce;
      break;
    case kSteelHStrongPile:
    case kSteelHWeakPile:
      HPile_Part();
      e.rd_TotalAxialForce = e.rd_HPileForce;
      break;
    default:  // kinds 4 and 8 are never set up
      e.rd_TotalAxialForce = 0;
      break;
  }
}

void Compute_Concrete_Moment() {
  EI_Vars_t& e = EI_Vars;
  SliceArray a;
  Lever_Arms(a);
  double sum = 0;
  if (e.i_PileSectionKind == kRectangularPileConfined ||
      e.i_PileSectionKind == kDrilledShaftConfined) {
    for (int i = 0; i < kNumSlices; ++i) {
      sum += (e.ConfinedSliceStress.v[i] * e.ConfinedSliceArea.v[i] +
              e.UnconfinedSliceStress.v[i] * e.UnconfinedSliceArea.v[i]) *
             a.v[i];
    }
  } else {
    for (int i = 0; i < kNumSlices; ++i)
      sum += e.ConcreteSliceStress.v[i] * e.ConcreteSliceArea.v[i] * a.v[i];
  }
  e.rd_ConcreteMoment = sum;
}

void Compute_Concrete_Core_Moment() {
  EI_Vars_t& e = EI_Vars;
  SliceArray a;
  Lever_Arms(a);
  double sum = 0;
  for (int i = 0; i < kNumSlices; ++i)
    sum += e.CoreConcreteSliceStress.v[i] * e.CoreConcreteSliceArea.v[i] * a.v[i];
  e.rd_CoreConcreteMoment = sum;
}

void Compute_Rebar_Moment() {
  SliceArray a;
  Lever_Arms(a);
  EI_Vars.rd_RebarMoment = Sum_Products(EI_Vars.RebarSliceForce, a);
}

void Compute_Casing_Moment() {
  SliceArray a;
  Lever_Arms(a);
  EI_Vars.rd_CasingMoment = Sum_Products(EI_Vars.CasingSliceForce, a);
}

void Compute_Steel_Pipe_Moment() {
  Compute_Casing_Moment();
}

// A section without a core (diameter not positive) has no core moment, whatever
// core slice forces an earlier section left.
void Compute_Core_Moment() {
  EI_Vars_t& e = EI_Vars;
  if (e.StationCoreDiameter(1) <= 0) {
    e.rd_CoreMoment = 0;
    return;
  }
  SliceArray a;
  Lever_Arms(a);
  e.rd_CoreMoment = Sum_Products(e.CoreSliceForce, a, e.i_CoreTopSlice, e.i_CoreBotSlice);
}

void Compute_HPile_Moment() {
  EI_Vars_t& e = EI_Vars;
  SliceArray a;
  Lever_Arms(a);
  e.rd_HPileMoment = Sum_Products(e.CoreSliceForce, a, e.i_HPTopSlice, e.i_HPBotSlice);
}

}  // namespace tavro
