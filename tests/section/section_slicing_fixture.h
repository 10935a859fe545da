// Working-record fixtures of the slicing tests: the constants the per-section
// set-up stores, and sums over the slice arrays.
#pragma once

#include <cmath>
#include <numbers>

#include "control/run_data/run_data.h"
#include "section/section_fixture.h"

namespace tavro::section_test {

constexpr double kPi = std::numbers::pi;

// The constants every section gets, a kind, US customary units and a
// standard concrete of 4 ksi reinforced with bars.
inline void Working_Record(int kind) {
  EI_Vars.i_NumSlices = kNumSlices;
  EI_Vars.rd_NumSlices = kNumSlices;
  EI_Vars.i_MaxCurvaturePoints = kMaxCurvePoints;
  EI_Vars.rd_Pi = kPi;
  EI_Vars.i_SectionUnits = i_Units_USCS;
  EI_Vars.i_PileSectionKind = kind;
  EI_Vars.i_SectionMaterial = kConcreteSection;
  EI_Vars.i_ConcreteLaw = kStandardConcrete;
  EI_Vars.i_CoreConcreteLaw = kNoConcrete;
  EI_Vars.i_ReinforcementKind = kReinforcingBars;
  EI_Vars.rd_Fc = 4.0;
  EI_Vars.i_AngleIndex = 1;
}

// Bars of area a and diameter d evenly on a circle of radius r.
inline void Bars_On_Circle(int n, double r, double d, double a) {
  EI_Vars.NumBars = n;
  for (int i = 1; i <= n; ++i) {
    const double t = 2.0 * kPi * (i - 1) / n;
    EI_Vars.SectBarXY(i, 1) = r * std::cos(t);
    EI_Vars.SectBarXY(i, 2) = r * std::sin(t);
    EI_Vars.SectBarDiameter(i) = d;
    EI_Vars.SectBarArea(i) = a;
  }
}

using SliceArray = Array1<double, kNumSlices>;

inline double Sum(const SliceArray& a) {
  double s = 0;
  for (int k = 1; k <= kNumSlices; ++k) s += a(k);
  return s;
}

// Second moment about the centroid of the slice areas a(k) placed at the
// middle of their slices.
inline double Second_Moment(const SliceArray& a) {
  double area = 0, first = 0;
  for (int k = 1; k <= kNumSlices; ++k) {
    const double y = (EI_Vars.SliceY(k - 1) + EI_Vars.SliceY(k)) / 2.0;
    area += a(k);
    first += a(k) * y;
  }
  const double yc = first / area;
  double second = 0;
  for (int k = 1; k <= kNumSlices; ++k) {
    const double y = (EI_Vars.SliceY(k - 1) + EI_Vars.SliceY(k)) / 2.0 - yc;
    second += a(k) * y * y;
  }
  return second;
}

}  // namespace tavro::section_test
