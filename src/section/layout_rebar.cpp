/*
 * Places the reinforcing bars of a section, singly or in bundles of two or three, on a circle or
 * round the edge of a rectangular grid. Both layouts go through the same order: reject impossible
 * sizes, gather the remaining input errors, check that the result fits the arrays, then clear and
 * fill them. No position is written before the last check passes, and done turns true only at the
 * end, so a caller must test it before using the positions.
 */
#include "section/layout_rebar.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kBarDiameterLimit = 100.0;  // larger magnitudes are taken as 0
constexpr int kMaxBarsPerBundle = 3;

// Checks 41-43 shared by both layouts; true when one of them was found.
bool Check_Cover_Bundles(double cover, int bundles, int u) {
  // The three checks run without an early return, so one call reports each bad value. The form
  // !(cover > 0) also catches a NaN.
  bool bad = false;
  if (!(cover > 0)) {
    Raise_Runtime_Error(41);
    bad = true;
  }
  if (bundles < 1 || bundles > kMaxBarPositions) {
    Raise_Runtime_Error(42);
    bad = true;
  }
  if (u < 1 || u > kMaxBarsPerBundle) {
    Raise_Runtime_Error(43);
    bad = true;
  }
  return bad;
}

std::string Section_Label() {
  return "SECTIONS, section " + std::to_string(RunState.i_Current_Section);
}

// Refuses more positions than the arrays hold (Input Data Error 90).
bool Positions_Fit(long long positions) {
  if (positions <= kMaxBarPositions) return true;
  Input_Error_Capacity(Section_Label(), "bar positions (bundles x bars per bundle)", positions,
                       kMaxBarPositions);
  return false;
}

void Clear_Positions(BarPositions& x, BarPositions& y) {
  x.Fill(0.0);
  y.Fill(0.0);
}

}  // namespace

// The bottom and top rows count in full and each row between adds its two ends, or one point if
// there is a single column: 4 x 3 gives 2*4 + 1*2 = 10. A single row is both bottom and top, so it
// must not be counted twice.
long long Rebar_Grid_Perimeter_Count(long long nx, long long ny) {
  if (nx < 1 || ny < 1) return 0;
  if (ny == 1) return nx;
  return 2 * nx + (ny - 2) * (nx < 2 ? nx : 2);
}

void Layout_Rebar_Circular(BarPositions& x, BarPositions& y, const double& D, const double& cover,
                           double& d, const int& bundles, const int& u, bool& done) {
  done = false;
  if (d > D) {
    Raise_Runtime_Error(39, {"diameter"});
    return;
  }
  if (!(D > 0)) {
    Raise_Runtime_Error(40, {"diameter"});
    return;
  }
  bool bad = Check_Cover_Bundles(cover, bundles, u);
  if (std::fabs(d) > kBarDiameterLimit) d = 0;
  const double R = (D - d) / 2 - cover;
  if (!(R > 0)) {
    Raise_Runtime_Error(44, {"diameter", "circle"});
    bad = true;
  }
  if (bad) return;
  if (!Positions_Fit(static_cast<long long>(bundles) * u)) return;

  Clear_Positions(x, y);
  const double step = 2 * std::numbers::pi / bundles;
  const double half = d / (2 * R);  // half the angle one bar takes on the circle
  // The third bar moves inwards by the height of an equilateral triangle of side d: R = 10 and d =
  // 1 give about 9.134.
  const double R3 = R - (kSqrt3 / 2) * d;
  for (int j = 1; j <= bundles; ++j) {
    const double theta = (j - 1) * step;
    const int k0 = (j - 1) * u;
    if (u == 1) {
      // A lone bar keeps the zeros from Clear_Positions and so stands at the centre.
      if (bundles > 1) {
        x(k0 + 1) = R * std::cos(theta);
        y(k0 + 1) = R * std::sin(theta);
      }
      continue;
    }
    if (u == 2 && bundles == 1) continue;  // both bars at the centre
    // Keep this order within a bundle: Circle_Bar_Spacing measures from bar 2 of the first bundle
    // to the first bar of the next.
    x(k0 + 1) = R * std::cos(theta - half);
    y(k0 + 1) = R * std::sin(theta - half);
    x(k0 + 2) = R * std::cos(theta + half);
    y(k0 + 2) = R * std::sin(theta + half);
    if (u == 3) {
      x(k0 + 3) = R3 * std::cos(theta);
      y(k0 + 3) = R3 * std::sin(theta);
    }
  }
  done = true;
}

void Layout_Rebar_Rectangular(BarPositions& x, BarPositions& y, const double& W, const double& H,
                              const double& cover, double& d, const int& bundles, const int& nx,
                              const int& ny, const int& u, bool& done) {
  done = false;
  if (d > W) {
    Raise_Runtime_Error(39, {"width"});
    return;
  }
  if (d > H) {
    Raise_Runtime_Error(39, {"depth"});
    return;
  }
  if (!(W > 0)) {
    Raise_Runtime_Error(40, {"width"});
    return;
  }
  if (!(H > 0)) {
    Raise_Runtime_Error(40, {"depth"});
    return;
  }
  bool bad = Check_Cover_Bundles(cover, bundles, u);
  if (std::fabs(d) > kBarDiameterLimit) d = 0;
  const double bw = (W - d) / 2 - cover;
  const double bh = (H - d) / 2 - cover;
  if (!(bw > 0)) {
    Raise_Runtime_Error(44, {"width", "layout"});
    bad = true;
  }
  if (!(bh > 0)) {
    Raise_Runtime_Error(44, {"depth", "layout"});
    bad = true;
  }
  if (bad) return;
  const long long points = Rebar_Grid_Perimeter_Count(nx, ny);
  if (!Positions_Fit(points * u)) return;
  // A grid with nx or ny below 1 has 0 points and also stops here, since bundles is at least 1 by
  // now.
  if (points != bundles) {
    Input_Error_Bad_Value(Section_Label(),
                          "perimeter points of the rectangular bar grid (" + std::to_string(nx) +
                              " x " + std::to_string(ny) + ") against the number of bundles " +
                              std::to_string(bundles),
                          std::to_string(points));
    return;
  }

  Clear_Positions(x, y);
  // Half extents of the grid of bundle centres: single bars sit on the
  // rectangle, pairs and triangles are drawn in so that their bars stay inside.
  const double gx = (u == 1) ? bw : bw - d;
  const double gy = (u == 3) ? bh - 2 * d / kSqrt3 : bh;
  auto coord = [](double half, int i, int n) {
    // A single row or column goes on the centreline, which avoids dividing by n - 1 = 0. With half
    // = 9 and n = 4 the coordinates are -9, -3, 3, 9.
    return n == 1 ? 0.0 : -half + (i - 1) * 2 * half / (n - 1);
  };
  int k = 0;
  for (int row = 1; row <= ny; ++row) {
    const double yc = coord(gy, row, ny);
    const bool edge_row = (row == 1 || row == ny);
    for (int col = 1; col <= nx; ++col) {
      if (!edge_row && col != 1 && col != nx) continue;
      const double xc = coord(gx, col, nx);
      if (u == 1) {
        ++k;
        x(k) = xc;
        y(k) = yc;
      } else if (u == 2) {
        x(k + 1) = xc - d / 2;
        y(k + 1) = yc;
        x(k + 2) = xc + d / 2;
        y(k + 2) = yc;
        k += 2;
      } else {
        // The triangle is set about its centroid: two bars d*sqrt(3)/6 below and one d*sqrt(3)/3
        // above, so all three centres are d apart.
        x(k + 1) = xc - d / 2;
        y(k + 1) = yc - d * kSqrt3 / 6;
        x(k + 2) = xc + d / 2;
        y(k + 2) = yc - d * kSqrt3 / 6;
        x(k + 3) = xc;
        y(k + 3) = yc + d * kSqrt3 / 3;
        k += 3;
      }
    }
  }
  done = true;
}

}  // namespace tavro
