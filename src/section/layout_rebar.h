// Generated longitudinal bar layouts: bundles of 1-3 bars on a circle or on
// the perimeter of a rectangular grid, written into a section's position
// arrays (origin at the centre of the pile, x across the width, y upwards).
#pragma once

#include "control/run_data/run_data_pile_section.h"

namespace tavro {

using BarPositions = Array1<double, kMaxBarPositions>;

// Bars on the circle of radius (D - d)/2 - cover: `bundles` bundles of u bars
// at equal angular steps, bundle 1 on the +x axis. On success clears both
// arrays, writes positions 1 .. bundles*u and sets done true. Errors are
// Runtime Errors 39-44 (written to the report, ErrorStatus := 200 + n) and, for
// more than 300 positions, Input Data Error 90; done is then false and the
// arrays are untouched. A bar diameter above 100 in magnitude is set to 0 in
// the caller's variable.
void Layout_Rebar_Circular(BarPositions& x, BarPositions& y, const double& D, const double& cover,
                           double& d, const int& bundles, const int& u, bool& done);

// Bars on the perimeter of a grid of nx columns and ny rows inside the
// rectangle W x H (half sides (W - d)/2 - cover, (H - d)/2 - cover), listed
// row by row from the bottom and left to right within a row. Same contract as
// the circle; in addition the number of perimeter points must equal `bundles`
// (Input Data Error 93 otherwise).
void Layout_Rebar_Rectangular(BarPositions& x, BarPositions& y, const double& W, const double& H,
                              const double& cover, double& d, const int& bundles, const int& nx,
                              const int& ny, const int& u, bool& done);

// Number of grid points on the perimeter of an nx x ny grid (0 when either is below 1).
long long Rebar_Grid_Perimeter_Count(long long nx, long long ny);

}  // namespace tavro
