// Pile properties (width, I, A, EI, second dimension) at a distance along the
// pile, from the property stations and the shapes of elastic sections.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "control/pile/pile.h"
#include "control/run_data/run_data.h"

namespace tavro {

namespace {

// Finds the pile's cross-section values at one distance from the head and leaves them in
// PileAnalysisState, where each call overwrites the last. The stations come in pairs, 2s - 1 and
// 2s for the top and bottom of section s. A lookup picks the interval around x and interpolates
// linearly. For elastic and elastic-plastic sections the shape then replaces some of those values,
// because area and inertia do not vary linearly in a tapered section, and EI is formed again from
// the refined inertia.
constexpr double kMatch = 1e-6;  // two values match within this difference

// The tolerance is absolute, so a large inertia entered with few digits fails the test and its
// section takes the fitted branch instead of the exact formulas.
bool Matches(double a, double b) {
  return std::fabs(a - b) <= kMatch;
}

// A straight line through two station values.
struct Line {
  double slope = 0, intercept = 0;
  Line(double x1, double x2, double y1, double y2) {
    Two_Point_Line(x1, x2, y1, y2, slope, intercept);
  }
  double At(double x) const { return slope * x + intercept; }
  // The exact test works because Two_Point_Line sets the slope to 0 for equal end values instead
  // of computing it.
  bool Flat() const { return slope == 0.0; }
};

struct Props {
  double width, depth2, inertia, area;
};

Props Station(int i) {
  const PilePropertyTable_t& p = PilePropertyTable;
  return {p.PileProp_Width(i), p.PileProp_Depth2(i), p.PileProp_I(i), p.PileProp_A(i)};
}

// EI comes separately because it may be interpolated as a product or built from a refined inertia.
void Store(const Props& v, double ei) {
  PileAnalysisState_t& a = PileAnalysisState;
  a.PileWidth_at_X = v.width;
  a.PileDepth2_at_X = v.depth2;
  a.PileI_at_X = v.inertia;
  a.PileA_at_X = v.area;
  a.PileEI_at_X = ei;
}

// Refines the linear values v at x inside elastic section s by its shape.
void Refine_Elastic_Shape(int s, double x, Props& v) {
  const PileSection_t& sec = PileSection(s);
  // The caller has already returned for stations at equal depths, so the lines below never divide
  // by a zero length.
  const double x1 = PilePropertyTable.PileProp_X(2 * s - 1);
  const double x2 = PilePropertyTable.PileProp_X(2 * s);
  const double e = sec.ElasticModulus;
  const Line w_line(x1, x2, sec.WidthTop, sec.WidthBottom);
  const Line d_line(x1, x2, sec.ShapeDepthTop, sec.ShapeDepthBottom);
  const Line ei_line(x1, x2, e * sec.InertiaTop, e * sec.InertiaBottom);
  const Props top = Station(2 * s - 1);
  switch (sec.ElasticShape) {
    case 1: {  // rectangle
      // The flat case comes first so that a uniform section returns its station values unchanged,
      // without rounding from the shape formulas.
      if (ei_line.Flat() && d_line.Flat() && w_line.Flat()) {
        v.width = top.width;
        v.inertia = top.inertia;
        v.area = top.area;
      } else if (Matches(sec.AreaTop, sec.WidthTop * sec.ShapeDepthTop) &&
                 Matches(sec.AreaBottom, sec.WidthBottom * sec.ShapeDepthBottom) &&
                 Matches(sec.InertiaTop, sec.WidthTop * std::pow(sec.ShapeDepthTop, 3) / 12) &&
                 Matches(sec.InertiaBottom,
                         sec.WidthBottom * std::pow(sec.ShapeDepthBottom, 3) / 12)) {
        // The entered values fit the shape, so its dimensions are interpolated. With width 10 and
        // depth 10 to 20, midway d = 15 and the inertia is 10 * 15^3 / 12 = 2812.5, where a
        // straight line between the ends would give 3750.
        const double w = w_line.At(x), d = d_line.At(x);
        v.width = w;
        v.area = w * d;
        v.inertia = w * d * d * d / 12;
      } else {
        const double w = w_line.At(x);
        v.width = w;
        // Entered values that do not fit the shape are turned into equivalent depths, one for area
        // and one for inertia, which are interpolated and turned back. This reproduces the entered
        // values at both ends. The width cancels out: end inertias of 8 and 27 give 2.5^3 = 15.625
        // midway. A width of 0 yields zeros instead of a division by zero.
        const Line da(x1, x2, w > 0 ? sec.AreaTop / w : 0, w > 0 ? sec.AreaBottom / w : 0);
        v.area = w * da.At(x);
        const Line di(x1, x2, w > 0 ? std::cbrt(12 * sec.InertiaTop / w) : 0,
                      w > 0 ? std::cbrt(12 * sec.InertiaBottom / w) : 0);
        v.inertia = w * std::pow(di.At(x), 3) / 12;
      }
      break;
    }
    case 2: {  // solid circle, diameter = width
      const double dt = sec.WidthTop, db = sec.WidthBottom;
      if (ei_line.Flat() && w_line.Flat()) {
        v.width = sec.WidthTop;
        v.inertia = top.inertia;
        v.area = top.area;
      } else if (Matches(sec.AreaTop, std::numbers::pi / 4 * dt * dt) &&
                 Matches(sec.AreaBottom, std::numbers::pi / 4 * db * db) &&
                 Matches(sec.InertiaTop, std::numbers::pi / 64 * std::pow(dt, 4)) &&
                 Matches(sec.InertiaBottom, std::numbers::pi / 64 * std::pow(db, 4))) {
        const double d = w_line.At(x);
        v.width = d;
        v.area = std::numbers::pi / 4 * d * d;
        v.inertia = std::numbers::pi / 64 * std::pow(d, 4);
      } else {
        v.width = w_line.At(x);
        // Area and inertia each get their own equivalent diameter, since entered values that do
        // not fit a circle need not agree on one. The width still follows the entered diameters.
        const Line da(x1, x2, std::sqrt(4 * sec.AreaTop / std::numbers::pi),
                      std::sqrt(4 * sec.AreaBottom / std::numbers::pi));
        v.area = std::numbers::pi / 4 * std::pow(da.At(x), 2);
        const Line di(x1, x2, std::pow(64 * sec.InertiaTop / std::numbers::pi, 0.25),
                      std::pow(64 * sec.InertiaBottom / std::numbers::pi, 0.25));
        v.inertia = std::numbers::pi / 64 * std::pow(di.At(x), 4);
      }
      break;
    }
    case 3: {  // pipe: outside diameter = width, wall thickness = second dimension
      const double dt = sec.WidthTop, db = sec.WidthBottom;
      const double tt = sec.ShapeDepthTop, tb = sec.ShapeDepthBottom;
      auto ring_area = [](double d, double t) {
        return std::numbers::pi / 4 * (d * d - std::pow(d - 2 * t, 2));
      };
      auto ring_inertia = [](double d, double t) {
        return std::numbers::pi / 64 * (std::pow(d, 4) - std::pow(d - 2 * t, 4));
      };
      if (ei_line.Flat() && w_line.Flat() && d_line.Flat()) {
        v.width = sec.WidthTop;
        v.inertia = top.inertia;
        v.area = top.area;
      } else if (Matches(sec.AreaTop, ring_area(dt, tt)) &&
                 Matches(sec.AreaBottom, ring_area(db, tb)) &&
                 Matches(sec.InertiaTop, ring_inertia(dt, tt)) &&
                 Matches(sec.InertiaBottom, ring_inertia(db, tb))) {
        const double d = w_line.At(x), t = d_line.At(x);
        v.width = d;
        v.area = ring_area(d, t);
        v.inertia = ring_inertia(d, t);
      } else {
        const double r_top = dt > 0 ? tt / dt : 0, r_bot = db > 0 ? tb / db : 0;
        // Diameter 20 with wall 1 has ratio 0.05, so k = 0.9, the area factor is 1 - 0.81 = 0.19
        // and the inertia factor 1 - 0.6561 = 0.3439. Dividing by these factors turns the entered
        // area and inertia into equivalent outside diameters.
        const double k_top = 1 - 2 * r_top, k_bot = 1 - 2 * r_bot;
        const double a_top = 1 - k_top * k_top, a_bot = 1 - k_bot * k_bot;
        const double i_top = 1 - std::pow(k_top, 4), i_bot = 1 - std::pow(k_bot, 4);
        // A wall ratio of 0 (or a wall beyond the radius) leaves no ring to scale:
        // the linear station values stand.
        if (!(a_top > 0 && a_bot > 0 && i_top > 0 && i_bot > 0)) break;
        v.width = w_line.At(x);
        const Line r(x1, x2, r_top, r_bot);
        const double rx = r.At(x);
        const Line da(x1, x2, std::sqrt(4 * sec.AreaTop / std::numbers::pi / a_top),
                      std::sqrt(4 * sec.AreaBottom / std::numbers::pi / a_bot));
        const double d_a = da.At(x);
        // The wall here is the interpolated ratio times the equivalent diameter, not the entered
        // thickness, so the entered area returns at each end.
        v.area = std::numbers::pi / 4 * (d_a * d_a - std::pow(d_a - 2 * rx * d_a, 2));
        const Line di(x1, x2, std::pow(64 * sec.InertiaTop / std::numbers::pi / i_top, 0.25),
                      std::pow(64 * sec.InertiaBottom / std::numbers::pi / i_bot, 0.25));
        const double d_i = di.At(x);
        v.inertia = std::numbers::pi / 64 * (std::pow(d_i, 4) - std::pow(d_i - 2 * rx * d_i, 4));
      }
      break;
    }
    case 4:  // H-pile, strong axis
      // The top values hold over the whole section, replacing the interpolated ones.
      v.width = sec.WidthTop;
      v.inertia = sec.InertiaTop;
      v.area = sec.AreaTop;
      break;
    case 5:  // H-pile, weak axis
      // Only the width source differs from the strong axis; the inertia is read from the same
      // field.
      v.width = sec.ShapeDepthTop;
      v.inertia = sec.InertiaTop;
      v.area = sec.AreaTop;
      break;
    case 6:  // embedded pole in a drilled hole
      // The width becomes the section diameter and WidthTop moves to the second dimension. Without
      // a flat section, the interpolated inertia and area remain.
      v.depth2 = sec.WidthTop;
      v.width = sec.SectionDiameter;
      if (ei_line.Flat() && w_line.Flat()) {
        v.inertia = top.inertia;
        v.area = top.area;
      }
      break;
    default:  // the linear values stand
      break;
  }
}

}  // namespace

void Two_Point_Line(double x1, double x2, double y1, double y2, double& slope, double& intercept) {
  // Tested before dividing, so equal values work even at x1 == x2; different values need distinct
  // x. Points (2, 10) and (6, 18) give slope 2 and intercept 18 - 12 = 6.
  if (y1 == y2) {
    slope = 0;
    intercept = y1;
    return;
  }
  slope = (y2 - y1) / (x2 - x1);
  intercept = y2 - slope * x2;
}

void Pile_Properties_at_Depth_X(double x) {
  const PilePropertyTable_t& p = PilePropertyTable;
  const int stations = std::min(PilePropertyTable.i_Num_PileProp_Points, kMaxPropStations);
  if (stations < 1) {
    Store({0, 0, 0, 0}, 0);
    return;
  }
  // Starting at 2 keeps station i - 1 valid. With stations at 0, 10, 10, 30, x = 10 stops at i =
  // 2, so a boundary takes the bottom of the upper section, and x = 20 stops at i = 4.
  int i = 2;
  while (i <= stations && !(x <= p.PileProp_X(i))) ++i;
  // Past the last station the pile keeps that station's values.
  if (i > stations || x == p.PileProp_X(stations) || stations == 1) {
    Store(Station(stations), p.PileProp_E(stations) * p.PileProp_I(stations));
    return;
  }
  // Returning here also keeps the fraction below from dividing by zero.
  if (x == p.PileProp_X(i) || p.PileProp_X(i) == p.PileProp_X(i - 1)) {
    Store(Station(i), p.PileProp_E(i) * p.PileProp_I(i));
    return;
  }
  const double f = (x - p.PileProp_X(i - 1)) / (p.PileProp_X(i) - p.PileProp_X(i - 1));
  auto lerp = [f](double a, double b) { return a + f * (b - a); };
  const Props a = Station(i - 1), b = Station(i);
  Props v{lerp(a.width, b.width), lerp(a.depth2, b.depth2), lerp(a.inertia, b.inertia),
          lerp(a.area, b.area)};
  // Interpolates the product E * I, not its factors.
  double ei = lerp(p.PileProp_E(i - 1) * a.inertia, p.PileProp_E(i) * b.inertia);
  // Where sections adjoin, i is even here: i = 4 gives section 2, between stations 3 and 4.
  const int s = i / 2;
  if (s >= 1 && s <= kMaxSections) {
    const PileSection_t& sec = PileSection(s);
    if (sec.SectionType == i_SectType_Elastic || sec.SectionType == i_SectType_ElasticPlastic) {
      Refine_Elastic_Shape(s, x, v);
      // Keeps EI consistent with the refined inertia stored beside it.
      ei = sec.ElasticModulus * v.inertia;
    }
  }
  Store(v, ei);
}

}  // namespace tavro
