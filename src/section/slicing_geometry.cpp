// Plane geometry of the slicing. The polygon clipping keeps its clipped
// polygon on the stack: nothing is allocated per slice.
#include "section/slicing_geometry.h"

#include <cmath>

#include "control/run_data/run_data.h"

namespace tavro {

void Rotate_Section_Outline(const PointTable& source, PointTable& target, int n) {
  target.Fill(0.0);
  const auto& R = EI_Vars.RotationMatrix;
  for (int k = 1; k <= n; ++k) {
    const double x = source(k, 1), y = source(k, 2);
    target(k, 1) = R(1, 1) * x + R(1, 2) * y;
    target(k, 2) = R(2, 1) * x + R(2, 2) * y;
  }
}

void Outline_Y_Range(const PointTable& points, int n, double& yMin, double& yMax) {
  yMin = yMax = points(1, 2);
  for (int k = 2; k <= n; ++k) {
    yMin = std::fmin(yMin, points(k, 2));
    yMax = std::fmax(yMax, points(k, 2));
  }
}

double Circular_Segment_Area(double D, double h) {
  if (!(D > 0)) return 0.0;
  double b = 1.0 - h / (D / 2.0);
  if (std::fabs(b) > 1.0) {
    if (b > 0.99) b = 1.0;
    if (b < -0.99) b = -1.0;
  }
  const double theta = std::fabs(b) < 1e-12 ? EI_Vars.rd_Pi / 2.0 : std::acos(b);
  return D * D / 8.0 * (2.0 * theta - std::sin(2.0 * theta));
}

int fn_FindSliceY(double y) {
  const int n = EI_Vars.i_NumSlices;
  for (int i = 1; i <= n; ++i) {
    if (EI_Vars.SliceY(i - 1) >= y && y > EI_Vars.SliceY(i)) return i;
  }
  return n;
}

namespace {

struct ClippedPolygon {
  double x[kMaxOutlinePoints + 1];
  double y[kMaxOutlinePoints + 1];
  int m = 0;
  void Append(double px, double py) {
    if (m >= kMaxOutlinePoints + 1) return;  // cannot happen: at most n + 1 points
    x[m] = px;
    y[m] = py;
    ++m;
  }
  void Remove(int j) {
    for (int k = j; k + 1 < m; ++k) {
      x[k] = x[k + 1];
      y[k] = y[k + 1];
    }
    --m;
  }
};

// The edge step of the clipping: appends what the edge a-b keeps below level.
void Clip_Outline_Edge(const PointTable& p, int a, int b, bool in_a, bool in_b, double level,
                       ClippedPolygon& q) {
  const double xa = p(a, 1), ya = p(a, 2), xb = p(b, 1), yb = p(b, 2);
  auto crossing_x = [&] { return xa == xb ? xa : xa + (level - ya) * (xb - xa) / (yb - ya); };
  if (in_a && in_b) {
    if (q.m == 0) q.Append(xa, ya);
    q.Append(xb, yb);
  } else if (in_a) {
    if (q.m == 0) q.Append(xa, ya);
    q.Append(crossing_x(), level);
  } else if (in_b) {
    q.Append(crossing_x(), level);
    q.Append(xb, yb);
  }
}

// Points of a clipped polygon closer than 1e-4 of the length unit are one
// point: the crossing of a level through a vertex lands on it up to rounding.
constexpr double kCoincidentSquared = 1e-8;
// Where the slices, or two distinct vertices of the outline, are closer than
// ten times that, only points closer than a tenth of the smaller of the two
// are merged, so that no plate of the outline (a thin web or flange, a narrow
// flange) is merged away and no thin slice loses a sliver.
constexpr double kCoincidentFractionSquared = 0.01;

}  // namespace

double Coincident_Squared(const PointTable& polygon, int n, double slice_thickness) {
  const int count = n < kMaxOutlinePoints ? n : kMaxOutlinePoints;
  double nearest = std::fabs(slice_thickness);
  for (int a = 1; a < count; ++a) {
    for (int b = a + 1; b <= count; ++b) {
      const double s = std::fmax(std::fabs(polygon(a, 1) - polygon(b, 1)),
                                 std::fabs(polygon(a, 2) - polygon(b, 2)));
      if (s > 0.0 && s < nearest) nearest = s;
    }
  }
  return std::fmin(kCoincidentSquared, kCoincidentFractionSquared * nearest * nearest);
}

double Polygon_Area_Below_Level(const PointTable& polygon, int n, double level,
                                double coincident_sq) {
  if (n < 1) return 0.0;
  const int count = n < kMaxOutlinePoints ? n : kMaxOutlinePoints;
  ClippedPolygon q;
  for (int a = 1; a <= count; ++a) {
    const int b = a < count ? a + 1 : 1;
    Clip_Outline_Edge(polygon, a, b, polygon(a, 2) <= level, polygon(b, 2) <= level, level, q);
  }
  if (q.m > 0 && q.x[q.m - 1] == q.x[0] && q.y[q.m - 1] == q.y[0]) --q.m;
  // Coincident points.
  int i = 0;
  while (i < q.m - 1) {
    for (int j = i + 1; j < q.m; ++j) {
      const double dx = q.x[i] - q.x[j], dy = q.y[i] - q.y[j];
      if (dx * dx + dy * dy < coincident_sq) {
        q.Remove(j);
        if (i > 0) --i;
      }
    }
    ++i;
  }
  if (q.m < 3 || q.m > kMaxClippedPoints) return 0.0;
  double sum = 0.0;
  for (int k = 0; k + 1 < q.m; ++k) sum += q.x[k] * q.y[k + 1] - q.x[k + 1] * q.y[k];
  sum += q.x[q.m - 1] * q.y[0] - q.x[0] * q.y[q.m - 1];
  return 0.5 * sum;
}

double Polygon_Area_Between_Levels(const PointTable& polygon, int n, double lower, double upper,
                                   double coincident_sq) {
  return Polygon_Area_Below_Level(polygon, n, upper, coincident_sq) -
         Polygon_Area_Below_Level(polygon, n, lower, coincident_sq);
}

}  // namespace tavro
