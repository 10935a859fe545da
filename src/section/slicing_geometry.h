// Plane geometry of the slicing: rotation of a point table, its vertical
// extent, the circular segment, the slice of an ordinate and the area of a
// polygon below a level or between two levels. Point tables are (300, 2):
// x in column 1, y (upwards) in column 2; polygons are counter-clockwise and
// closed implicitly.
#pragma once

#include "control/run_data/run_data_section.h"

namespace tavro {

using PointTable = Array2<double, kMaxOutlinePoints, 2>;

// target := RotationMatrix * source for points 1..n; every other row of the
// target is cleared.
void Rotate_Section_Outline(const PointTable& source, PointTable& target, int n);

// Smallest and largest y of points 1..n (the y of point 1 when n < 2).
void Outline_Y_Range(const PointTable& points, int n, double& yMin, double& yMax);

// Area of the part of a circle of diameter D within depth h below its top:
// 0 for h <= 0, the whole circle for h >= D, 0 for D <= 0.
double Circular_Segment_Area(double D, double h);

// The first slice i with SliceY(i-1) >= y > SliceY(i); N when none (an
// ordinate on or below the bottom boundary, or above the top one).
int fn_FindSliceY(double y);

// The squared distance below which two points of a clipping of the polygon
// (points 1..n) are one: 1e-8 (1e-4 of the length unit), or a hundredth of
// the square of the slice thickness or of the distance of the two closest
// distinct vertices where that is less, so that a plate or a slice thinner
// than 1e-3 keeps its sides. Distances are the larger of |dx| and |dy|.
double Coincident_Squared(const PointTable& polygon, int n, double slice_thickness);

// Area of the part of the polygon (points 1..n) with y <= level; clipped
// points closer than the root of coincident_sq are merged first.
double Polygon_Area_Below_Level(const PointTable& polygon, int n, double level,
                                double coincident_sq);

// Area of the part of the polygon between the two levels.
double Polygon_Area_Between_Levels(const PointTable& polygon, int n, double lower, double upper,
                                   double coincident_sq);

// Largest number of points a clipped polygon may keep; beyond it the clipped
// area is taken as 0.
inline constexpr int kMaxClippedPoints = kNumSlices;

}  // namespace tavro
