// Inputs of the echo tests, filled directly into the run data as the reader
// would leave them (values in the units of the input).
#pragma once

#include <string>

#include "control/run_data/run_data.h"

namespace tavro::test {

// Sets the criterion, the depths and the unit weight of one layer, counted from 1. Point values
// are stored in pairs, top at 2 * layer - 1 and bottom at 2 * layer, so layer 3 uses points 5 and
// 6. The strength values are left to the caller, who must use the same point numbers.
inline void Set_Layer(int layer, int code, double top, double bottom, double gamma_top,
                      double gamma_bottom) {
  auto& s = SoilProfile;
  SoilLayerIndex.i_SoilLayer_py_Type(layer) = code;
  s.XLayerTop(layer) = top;
  s.XLayerBottom(layer) = bottom;
  s.XGamma_Point(2 * layer - 1) = top;
  s.XGamma_Point(2 * layer) = bottom;
  s.Gamma_Point(2 * layer - 1) = gamma_top;
  s.Gamma_Point(2 * layer) = gamma_bottom;
}

// Fixed names keep the echoed text the same on every machine. They are only stored here; no file
// is opened.
inline void Set_Files() {
  RunFiles.c_Version_Text.Set("2019-11.009");
  RunFiles.c_Input_File_Name.Set("/data/piles/example1.dat");
  RunFiles.c_Report_File_Name.Set("/data/piles/example1.out");
  RunFiles.c_Plot_File_Name.Set("/data/piles/example1.plt");
  RunFiles.c_Run_Message_File_Name.Set("/data/piles/example1.msg");
}

// A drilled shaft over an elastic pipe in clay, sand and massive rock, US units.
inline void Fill_US_Example() {
  // Fills only the fields this example needs and leaves the others as they are, so it expects
  // freshly reset run data.
  Set_Files();
  ProblemTitle.c_Title(1).Set("Example 1: drilled shaft and pipe in clay, sand and rock");
  ProblemTitle.c_Title(2).Set("  second title line");
  auto& o = RunOptions;
  o.i_Analysis_Type = 3;
  o.i_IterationsLimit = 500;
  o.rd_ConvergenceTolerance = 1e-5;
  o.rd_MaxDeflectionLimit = 100;
  o.NumberPileIncrements = 100;
  PileAnalysisState.i_Print_Increment = 5;
  PileAnalysisState.XGroundSurface = 0;

  PileSections.i_Number_of_Sections = 2;
  // Must equal the sum of the section lengths, here 20 + 30.
  PileSections.PileLength = 50;
  auto& s1 = PileSection(1);
  s1.SectionType = 1;
  s1.SectionLength = 20;
  s1.SectionDiameter = 36;
  s1.ShearCapacity = 0;
  auto& s2 = PileSection(2);
  s2.SectionType = 11;
  s2.ElasticShape = 3;
  s2.SectionLength = 30;
  s2.WidthTop = 24;
  s2.WidthBottom = 24;
  // For this elastic pipe the shape depth holds the wall thickness. The area and inertia below
  // follow from 24 in outside and 23 in inside: pi/4 * (24^2 - 23^2) = 36.9 and pi/64 * (24^4 -
  // 23^4) = 2549.3.
  s2.ShapeDepthTop = 0.5;
  s2.ShapeDepthBottom = 0.5;
  s2.AreaTop = 36.9;
  s2.AreaBottom = 36.9;
  s2.InertiaTop = 2549.3;
  s2.InertiaBottom = 2549.3;
  s2.ElasticModulus = 29000000;
  auto& t = PilePropertyTable;
  t.i_Num_PileProp_Points = 4;
  // Depth 20 appears twice so that the width can jump from 36 to 24 where the sections meet; with
  // a single point it would taper.
  const double x[4] = {0, 20, 20, 50}, w[4] = {36, 36, 24, 24};
  for (int i = 1; i <= 4; ++i) {
    t.PileProp_X(i) = x[i - 1];
    t.PileProp_Width(i) = w[i - 1];
  }

  auto& s = SoilProfile;
  s.i_Number_of_Layers = 3;
  Set_Layer(1, 1, 0, 10, 110, 110);  // SoftClay
  // Layer 1 owns points 1 and 2.
  s.Cu_Point(1) = 500;
  s.Cu_Point(2) = 800;
  s.E50_Point(1) = 0.02;
  s.E50_Point(2) = 0.01;
  // Printing the layers moves this top to 10, the bottom of the clay; the echo tests expect the
  // corrected depth.
  Set_Layer(2, 6, 10.5, 30, 62.6, 65);  // Sand, top given below the clay
  s.Phi_Point(3) = 32;
  s.Phi_Point(4) = 34;
  // The kpy values are indexed by layer, unlike the point values above, which are indexed by 2 *
  // layer - 1 and 2 * layer.
  s.kpy_LayerTop(2) = 0;
  s.kpy_LayerBottom(2) = 90;
  Set_Layer(3, 13, 30, 60, 80, 80);  // MassRock
  s.quRock_Point(5) = 5000;
  s.quRock_Point(6) = 5000;
  s.Poisson_Point(5) = 0.25;
  s.Poisson_Point(6) = 0.25;
  s.Ei_Point(5) = 2.0e6;
  s.Ei_Point(6) = 2.5e6;
  s.GSI_Point(5) = 50;
  s.GSI_Point(6) = 50;
  // Code 35 is granite in the rock table and brings mi = 32.
  SoilLayerIndex.i_RockType_Point(5) = 35;
  SoilLayerIndex.i_RockType_Point(6) = 35;

  auto& lc = LoadCases;
  lc.i_Number_of_Load_Cases = 2;
  lc.i_Load_Type(1) = 1;
  lc.rd_Load_Condition1(1) = 10000;
  lc.rd_Load_Condition2(1) = 0;
  lc.rd_Load_Axial_Thrust(1) = 100000;
  // Only case 1 asks for deflection against pile length, so the echo shows a case with it and a
  // case without it.
  lc.b_Compute_TopY_vs_Length(1) = true;
  lc.b_Run_Analysis(1) = true;
  lc.i_Load_Type(2) = 2;
  lc.rd_Load_Condition1(2) = 5000;
  lc.rd_Load_Condition2(2) = 0;
  lc.rd_Load_Axial_Thrust(2) = 0;
  lc.b_Run_Analysis(2) = true;

  OptionFlags.PrintPYCurves = 1;
  // The two depths fall in different layers, 5 in the clay and 15 in the sand.
  SoilLayerIndex.i_Number_of_PY_Output_Depths = 2;
  PYOutputDepth.Rec(1).PY_Output_Depth = 5;
  PYOutputDepth.Rec(2).PY_Output_Depth = 15;
}

// A pipe over a user-defined bending section in user p-y curves, weak rock,
// hybrid liquefied sand and Piedmont soil, SI units, cyclic loading.
inline void Fill_SI_Example() {
  // Like the US example, this expects reset run data and sets only what it needs.
  Set_Files();
  ProblemTitle.c_Title(1).Set("Example 2: steel pipe with user bending, SI units");
  auto& o = RunOptions;
  o.i_Analysis_Type = 3;
  o.i_IterationsLimit = 100;
  o.rd_ConvergenceTolerance = 0;
  o.rd_MaxDeflectionLimit = 2.5;
  o.NumberPileIncrements = 50;
  PileAnalysisState.i_Print_Increment = 1;
  // The ground lies 1 m below the depth origin, so the first soil layer also starts at 1.
  PileAnalysisState.XGroundSurface = 1;
  OptionFlags.b_Loading_Cyclic = true;
  PileAnalysisState.NumberOfCycles = 100;
  OptionFlags.b_UsePYModifiers = true;
  OptionFlags.b_UseLayeringCorrection = true;
  OptionFlags.b_UseSoilMovement_ONE = true;
  OptionFlags.b_UseTipShear = true;

  PileSections.i_Number_of_Sections = 2;
  PileSections.PileLength = 25;
  auto& s1 = PileSection(1);
  s1.SectionType = 4;
  s1.SectionLength = 10;
  s1.SectionDiameter = 0.6;
  s1.ShearCapacity = 1500;
  auto& s2 = PileSection(2);
  s2.SectionType = 13;
  s2.SectionLength = 15;
  s2.SectionDiameter = 0.6;
  s2.b_InputCurvature = true;
  s2.NumInputThrusts = 2;
  // Curve t has thrust 100 * t and moments 0, 500 * t and 500 * t, flat after a curvature of
  // 0.002. That shape counts as bilinear, and the test of the bilinear decision starts from it.
  // Moment and curvature are indexed by point, then curve.
  for (int t = 1; t <= 2; ++t) {
    s2.InputThrust(t) = 100.0 * t;
    s2.NumInputPoints(t) = 3;
    s2.InputMoment(1, t) = 0;
    s2.InputCurvature(1, t) = 0;
    s2.InputMoment(2, t) = 500.0 * t;
    s2.InputCurvature(2, t) = 0.002;
    s2.InputMoment(3, t) = 500.0 * t;
    s2.InputCurvature(3, t) = 0.05;
  }
  auto& t = PilePropertyTable;
  t.i_Num_PileProp_Points = 4;
  const double x[4] = {0, 10, 10, 25};
  for (int i = 1; i <= 4; ++i) {
    t.PileProp_X(i) = x[i - 1];
    t.PileProp_Width(i) = 0.6;
  }

  auto& s = SoilProfile;
  s.i_Number_of_Layers = 4;
  Set_Layer(1, 17, 1, 4, 18, 18);  // User p-y
  auto& u = UserPYCurves;
  // Column 0 holds the depth of each curve, here the top and the bottom of layer 1; the points of
  // the curve start at column 1.
  u.UserPY_P(1, 0) = 1;
  u.UserPY_P(2, 0) = 4;
  for (int k = 1; k <= 2; ++k) {
    u.i_UserPY_Num_Points(k) = 3;
    for (int j = 1; j <= 3; ++j) {
      // Deflections run 0, 0.01, 0.02; the resistances are 0, 50, 100 for the first curve and 0,
      // 100, 200 for the second.
      u.UserPY_Y(k, j) = 0.01 * (j - 1);
      u.UserPY_P(k, j) = 50.0 * k * (j - 1);
    }
  }
  Set_Layer(2, 9, 4, 12, 9.5, 10);  // HyLiqSnd, bottom 11 m below the ground
  s.SPT_Point(3) = 0;
  s.SPT_Point(4) = 0;
  s.E50_Point(3) = 0.01;
  Set_Layer(3, 10, 12, 20, 22, 23);  // WeakRock
  s.Cu_Point(5) = 5000;
  s.Cu_Point(6) = 6000;
  s.kpy_LayerTop(3) = 1.0e6;
  s.kpy_LayerBottom(3) = 1.2e6;
  s.RQD_Point(5) = 50;
  s.RQD_Point(6) = 60;
  s.krm_Point(5) = 0.0005;
  s.krm_Point(6) = 0.0005;
  Set_Layer(4, 12, 20, 30, 19, 19);  // Piedmont
  // Layer 4 owns points 7 and 8.
  SoilLayerIndex.i_FieldTest_Point(7) = 2;
  SoilLayerIndex.i_FieldTest_Point(8) = 2;
  s.qc_Point(7) = 4000;
  s.qc_Point(8) = 5000;

  SoilLayerIndex.i_Number_of_PYModifiers = 2;
  // Equal multipliers at 1 and 25 m give a constant factor of 0.8 from the ground surface to the
  // pile tip.
  s.PYMod_Depth(1) = 1;
  s.PYMod_pMult(1) = 0.8;
  s.PYMod_yMult(1) = 1;
  s.PYMod_Depth(2) = 25;
  s.PYMod_pMult(2) = 0.8;
  s.PYMod_yMult(2) = 1;
  // Index 0 is the common movement profile that goes with the b_UseSoilMovement_ONE flag set
  // above. It fades from 0.05 at the ground to zero at 8 m.
  SoilLayerIndex.i_SoilMove_Num_Points(0) = 2;
  s.SoilMove_Depth(1, 0) = 1;
  s.SoilMove_Value(1, 0) = 0.05;
  s.SoilMove_Depth(2, 0) = 8;
  s.SoilMove_Value(2, 0) = 0;

  auto& lc = LoadCases;
  lc.i_Number_of_Load_Cases = 2;
  // Types 4 and 5 both prescribe the head deflection as condition 1; condition 2 is a moment for
  // type 4 and a rotation for type 5.
  lc.i_Load_Type(1) = 4;
  lc.rd_Load_Condition1(1) = 0.025;
  lc.rd_Load_Condition2(1) = 0;
  lc.rd_Load_Axial_Thrust(1) = 500;
  lc.b_Compute_TopY_vs_Length(1) = true;
  lc.b_Run_Analysis(1) = true;
  lc.i_Load_Type(2) = 5;
  lc.rd_Load_Condition1(2) = 0.01;
  lc.rd_Load_Condition2(2) = 0;
  lc.rd_Load_Axial_Thrust(2) = 250;
  lc.b_Run_Analysis(2) = true;

  auto& tip = PileTipCurves;
  tip.i_TipShear_Num_Points = 3;
  // The curve starts at the origin and lists its deflections in increasing order.
  tip.TipShear_Y(1) = 0;
  tip.TipShear_V(1) = 0;
  tip.TipShear_Y(2) = 0.01;
  tip.TipShear_V(2) = 50;
  tip.TipShear_Y(3) = 0.05;
  tip.TipShear_V(3) = 80;
}

// The shipped example of an elastic pile in soft clay (examples/elastic_pile_
// soft_clay_us.inp and _si.inp) as the reader stores it.
inline void Fill_Shipped_Soft_Clay(bool si) {
  // The two unit versions are separate examples in round numbers, not conversions of each other:
  // 18 m is about 59 ft, not 60. Their results therefore cannot be compared with each other.
  Set_Files();
  ProblemTitle.c_Title(1).Set(si ? "Elastic pile in soft clay, SI units"
                                 : "Elastic pile in soft clay, US customary units");
  ProblemTitle.c_Title(2).Set(si ? "600-mm solid elastic pile, 18 m long, free head"
                                 : "24-in solid elastic pile, 60 ft long, free head");
  auto& o = RunOptions;
  o.i_Analysis_Type = 3;
  o.i_IterationsLimit = 100;
  // Unlike the dimensions, these limits are true conversions: 1e-5 in is 2.54e-7 m and 100 in is
  // 2.54 m.
  o.rd_ConvergenceTolerance = si ? 2.54e-7 : 1e-5;
  o.rd_MaxDeflectionLimit = si ? 2.54 : 100;
  o.NumberPileIncrements = 100;
  PileAnalysisState.i_Print_Increment = 1;
  PileSections.i_Number_of_Sections = 1;
  PileSections.PileLength = si ? 18 : 60;
  auto& s = PileSection(1);
  s.SectionType = 11;
  s.ElasticShape = 2;
  s.SectionLength = PileSections.PileLength;
  s.ElasticModulus = si ? 25000000 : 3600000;
  s.WidthTop = s.WidthBottom = si ? 0.6 : 24;
  // Solid circle: pi/4 * 24^2 = 452.39 and pi/64 * 24^4 = 16286 in US units, and the same formulas
  // with 0.6 in SI. A change of the width needs new values here too.
  s.AreaTop = s.AreaBottom = si ? 0.282743339 : 452.389342;
  s.InertiaTop = s.InertiaBottom = si ? 0.006361725124 : 16286.0163;
  auto& t = PilePropertyTable;
  t.i_Num_PileProp_Points = 2;
  // The depth of point 1 is not set and counts on the reset value of zero, as do the second
  // condition and the thrust of the load case below.
  t.PileProp_X(2) = PileSections.PileLength;
  t.PileProp_Width(1) = t.PileProp_Width(2) = s.WidthTop;
  SoilProfile.i_Number_of_Layers = 1;
  // The layer reaches below the pile tip in both versions, 21 against 18 and 70 against 60, so the
  // whole pile stands in soil.
  Set_Layer(1, 1, 0, si ? 21 : 70, si ? 8 : 50, si ? 8 : 50);
  SoilProfile.Cu_Point(1) = si ? 20 : 400;
  SoilProfile.Cu_Point(2) = si ? 50 : 1000;
  SoilProfile.E50_Point(1) = SoilProfile.E50_Point(2) = 0.02;
  auto& lc = LoadCases;
  lc.i_Number_of_Load_Cases = 1;
  lc.i_Load_Type(1) = 1;
  lc.rd_Load_Condition1(1) = si ? 90 : 20000;
  lc.b_Run_Analysis(1) = true;
}

}  // namespace tavro::test
