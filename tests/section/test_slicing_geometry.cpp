// The plane geometry of the slicing: circular segments, the slice of an
// ordinate, the polygon area below a level.
#include <gtest/gtest.h>

#include <algorithm>

#include "section/section_slicing_fixture.h"
#include "section/slicing_geometry.h"

namespace tavro {
namespace {

using namespace section_test;

// The merging distance of an outline without close vertices.
constexpr double kPlain = 1e-8;

class SlicingGeometry : public SectionTest {
 protected:
  void SetUp() override {
    SectionTest::SetUp();
    Working_Record(kDrilledShaftOrRoundPile);
    for (int k = 0; k <= kNumSlices; ++k) EI_Vars.SliceY(k) = 5.0 - 0.1 * k;  // 10 deep
  }
};

TEST_F(SlicingGeometry, CircularSegmentAgainstClosedForms) {
  const double D = 2.0, R = 1.0;
  struct Case {
    double h, area;
  } cases[] = {
      {-0.5, 0.0},
      {0.0, 0.0},
      {D / 2, kPi * D * D / 8},
      {D, kPi * D * D / 4},
      {3 * D, kPi * D * D / 4},
      // Depth R/2: segment of half-angle 60 degrees, R^2 (theta - sin theta cos theta).
      {R / 2, R * R * (kPi / 3 - std::sin(kPi / 3) * std::cos(kPi / 3))},
  };
  for (const Case& c : cases) EXPECT_NEAR(Circular_Segment_Area(D, c.h), c.area, 1e-12) << c.h;
  EXPECT_EQ(Circular_Segment_Area(0.0, 1.0), 0.0);
  EXPECT_EQ(Circular_Segment_Area(-1.0, 1.0), 0.0);
}

TEST_F(SlicingGeometry, SliceOfAnOrdinate) {
  EXPECT_EQ(fn_FindSliceY(5.0), 1);     // top boundary: slice 1
  EXPECT_EQ(fn_FindSliceY(4.95), 1);
  EXPECT_EQ(fn_FindSliceY(4.9), 2);     // on a boundary: the slice below it
  EXPECT_EQ(fn_FindSliceY(-5.0), 100);  // bottom boundary
  EXPECT_EQ(fn_FindSliceY(7.0), 100);   // above the section: N
  EXPECT_EQ(fn_FindSliceY(-9.0), 100);
}

TEST_F(SlicingGeometry, PolygonBelowALevel) {
  PointTable square;
  const double v[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int i = 1; i <= 4; ++i) {
    square(i, 1) = v[i - 1][0];
    square(i, 2) = v[i - 1][1];
  }
  EXPECT_DOUBLE_EQ(Polygon_Area_Below_Level(square, 4, 0.0, kPlain), 2.0);
  EXPECT_DOUBLE_EQ(Polygon_Area_Below_Level(square, 4, 0.5, kPlain), 3.0);
  EXPECT_DOUBLE_EQ(Polygon_Area_Below_Level(square, 4, -1.0, kPlain), 0.0);  // on the bottom edge
  EXPECT_DOUBLE_EQ(Polygon_Area_Below_Level(square, 4, -3.0, kPlain), 0.0);
  EXPECT_DOUBLE_EQ(Polygon_Area_Below_Level(square, 4, 1.0, kPlain), 4.0);  // on the top vertices
  EXPECT_DOUBLE_EQ(Polygon_Area_Below_Level(square, 4, 9.0, kPlain), 4.0);
  EXPECT_DOUBLE_EQ(Polygon_Area_Between_Levels(square, 4, -0.5, 0.25, kPlain), 1.5);

  // A diamond cut through its side vertices: the crossing points coincide
  // with the vertices and are dropped.
  PointTable diamond;
  const double w[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (int i = 1; i <= 4; ++i) {
    diamond(i, 1) = w[i - 1][0];
    diamond(i, 2) = w[i - 1][1];
  }
  EXPECT_DOUBLE_EQ(Polygon_Area_Below_Level(diamond, 4, 0.0, kPlain), 1.0);
}

// The 12-vertex H outline at every level: the clipping keeps far fewer points
// than its cap of 100 and matches the area of its three plates below the level,
// also for a web or flanges far thinner than the 1e-4 within which points of
// a plain outline merge (a merged web made a triangle across the H).
TEST_F(SlicingGeometry, HOutlineClippingMatchesItsPlates) {
  static_assert(kMaxClippedPoints >= 12 + 2, "an H or octagon clip must never reach the cap");
  const double d = 14, b = 14.5;
  struct Plates {
    double tf, tw;
  } cases[] = {{0.7, 0.5}, {0.7, 5e-5}, {0.7, 1e-9}, {1e-5, 0.5}};
  for (const Plates& c : cases) {
    const double tf = c.tf, tw = c.tw;
    const double v[12][2] = {{-b / 2, -d / 2},      {b / 2, -d / 2},       {b / 2, tf - d / 2},
                             {tw / 2, tf - d / 2},  {tw / 2, d / 2 - tf},  {b / 2, d / 2 - tf},
                             {b / 2, d / 2},        {-b / 2, d / 2},       {-b / 2, d / 2 - tf},
                             {-tw / 2, d / 2 - tf}, {-tw / 2, tf - d / 2}, {-b / 2, tf - d / 2}};
    PointTable h;
    for (int i = 1; i <= 12; ++i) {
      h(i, 1) = v[i - 1][0];
      h(i, 2) = v[i - 1][1];
    }
    auto below = [](double lo, double hi, double width, double level) {
      return width * std::clamp(level - lo, 0.0, hi - lo);
    };
    const double coincident = Coincident_Squared(h, 12, 0.1);
    for (double level = -8; level <= 8; level += 0.05) {
      const double plates = below(-d / 2, tf - d / 2, b, level) +
                            below(tf - d / 2, d / 2 - tf, tw, level) +
                            below(d / 2 - tf, d / 2, b, level);
      EXPECT_NEAR(Polygon_Area_Below_Level(h, 12, level, coincident), plates, 1e-9)
          << "tf " << tf << " tw " << tw << " level " << level;
    }
  }
}

// The merging distance: 1e-4 for plain outlines and slices, a tenth of the
// closest distinct vertices or of the slice where they are closer than 1e-3.
TEST_F(SlicingGeometry, CoincidentDistanceFollowsTheThinnestPlateAndSlice) {
  PointTable p;
  const double v[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int i = 1; i <= 4; ++i) {
    p(i, 1) = v[i - 1][0];
    p(i, 2) = v[i - 1][1];
  }
  EXPECT_EQ(Coincident_Squared(p, 4, 0.02), 1e-8);
  EXPECT_DOUBLE_EQ(Coincident_Squared(p, 4, 1e-7), 1e-16);  // slices of 1e-7
  p(3, 2) = p(4, 2) = -1 + 2e-5;                            // a plate 2e-5 thick
  EXPECT_NEAR(Coincident_Squared(p, 4, 0.02), 4e-12, 1e-20);
  p(2, 1) = p(1, 1);  // a repeated vertex is no distance
  p(2, 2) = p(1, 2);
  EXPECT_NEAR(Coincident_Squared(p, 4, 0.02), 4e-12, 1e-20);
}

TEST_F(SlicingGeometry, RotationAndExtent) {
  PointTable p, q;
  p(1, 1) = 1;
  p(1, 2) = 2;
  p(2, 1) = -3;
  p(2, 2) = -4;
  q(5, 1) = 9;  // cleared by the rotation
  EI_Vars.RotationMatrix(1, 1) = 1;
  EI_Vars.RotationMatrix(2, 2) = 1;
  Rotate_Section_Outline(p, q, 2);
  EXPECT_EQ(q(1, 1), 1);
  EXPECT_EQ(q(2, 2), -4);
  EXPECT_EQ(q(5, 1), 0);
  double lo = 0, hi = 0;
  Outline_Y_Range(q, 2, lo, hi);
  EXPECT_EQ(lo, -4);
  EXPECT_EQ(hi, 2);
  Outline_Y_Range(q, 1, lo, hi);
  EXPECT_EQ(lo, 2);
  EXPECT_EQ(hi, 2);
}

}  // namespace
}  // namespace tavro
