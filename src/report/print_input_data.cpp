// The input echo: the first part of the report. Besides writing, it runs the
// input checks that need more than one input section.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "control/run_data/error_catalogue.h"
#include "control/run_data/errors.h"
#include "report/echo.h"
#include "report/report.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

// Both limits are inclusive and are applied in Check_Pile_Property_Points.
constexpr int kMinPilePropPoints = 2;
constexpr int kMaxPilePropPoints = 40;
// The lower limit is shared by Check_Cycles_In_Range and Check_Cycles_At_Least_Two; the upper one
// is used by the first of these alone. Both are inclusive.
constexpr double kMinCycles = 2;
constexpr double kMaxCycles = 5000;

// The number of cycles truncated toward zero, as text of minimal width (or in
// w columns). A value that is not finite or beyond the integer range is not
// converted: it is shown in fixed form with no decimals.
std::string Cycles_Text(double cycles, int w) {
  // The test has to come before the cast, because converting a NaN or an out-of-range double to an
  // integer is undefined in C++. Truncation means 12.9 is shown as 12.
  if (std::isfinite(cycles) && std::fabs(cycles) < 2147483647.0) {
    return Format_Int(static_cast<long long>(std::trunc(cycles)), w);
  }
  return w > 0 ? Fixed(cycles, w, 0) : Fixed_Min(cycles, 0);
}

// Title lines count from 1, and each of the five is written even when blank, so the block keeps
// its height.
void Print_Problem_Title() {
  Print_Section_Heading("Problem Title");
  for (int i = 1; i <= 5; ++i) Report().Line(ProblemTitle.c_Title(i).Full());
  Report().Empty(2);
}

// An unknown method number leaves out the method line, but the point count and the rest of the
// block still follow.
void Print_Stiffness_Control() {
  const auto& a = AnalysisControls;
  const std::string len = U(UnitLabels.c_Unit_Length);
  Print_Section_Heading("Control Data for Pile-head Stiffness Computations");
  switch (a.i_Kmat_Method) {
    case 0:
      Report().Line("  Computation Method 0 - Use loads from Load Case 1");
      Report().Empty();
      break;
    case 1:
      Report().Line("  Computation Method 1 - Use maximum displacements computed for Load Case 1");
      Report().Empty();
      break;
    // Only this method reads the two user-specified displacement limits, so they are printed only
    // here.
    case 2:
      Report().Line("  Computation Method 2 - Use user-specified maximum pile-head displacements");
      Report().Empty();
      Value_Line("  - Maximum pile-head displacement", a.rd_Kmat_Max_Head_Deflection, len);
      Value_Line("  - Maximum pile-head rotation    ", a.rd_Kmat_Max_Head_Rotation, "radians");
      break;
    default:
      break;
  }
  Value_Int("  Number of K-matrix points to generate", a.i_Kmat_Num_Points);
  // Values other than 0 and 1 leave the distribution line out.
  if (a.i_Kmat_Distribution == 0) {
    Report().Line(Tab("  Point distribution method", 56) + "= logarithmic distribution");
  } else if (a.i_Kmat_Distribution == 1) {
    Report().Line(Tab("  Point distribution method", 56) + "= arithmetic distribution");
  }
  Report().Empty(3);
}

void Print_Pushover_Control() {
  const auto& a = AnalysisControls;
  const std::string len = U(UnitLabels.c_Unit_Length);
  Print_Section_Heading("Control Data for Pushover Analysis");
  static constexpr const char* kFixity[] = {"= free head", "= fixed head", "= free and fixed head"};
  // Keeps the index inside kFixity; any other fixity code prints no line.
  if (a.i_Pushover_Head_Fixity >= 0 && a.i_Pushover_Head_Fixity <= 2) {
    Report().Line(Tab("Pile-head fixity condition", 56) + kFixity[a.i_Pushover_Head_Fixity]);
  }
  // From 2 upwards the displacements are a user-defined list and are tabulated. Below that they
  // are described by a point count, a distribution and a minimum and maximum.
  if (a.i_Pushover_Distribution >= 2) {
    Report().Empty();
    Report().Line("  Number of user-defined pushover displacement values = " +
                  Int_Min(a.i_Pushover_Num_Points));
    Report().Empty();
    Report().Line("     Point          Displacement");
    Report().Line(Tab("      No.", 26) + len);
    Report().Line("  ------------      ------------");
    // The line above the table shows the count as entered, while the rows stop at
    // kMaxAnalysisPoints so that the loop does not index past that limit.
    const int n = std::min(a.i_Pushover_Num_Points, kMaxAnalysisPoints);
    for (int i = 1; i <= n; ++i) {
      Report().Put(Format_Int(i, 9));
      Write_Blanks(11);
      Write_Real_Field(a.rd_Pushover_Displacements(i), 12);
      End_Report_Line();
    }
  } else {
    Value_Int("Number of pushover points to generate", a.i_Pushover_Num_Points);
    if (a.i_Pushover_Distribution == 0) {
      Report().Line(Tab("Pushover point distribution method", 56) + "=  logarithmic");
      Report().Empty();
    } else if (a.i_Pushover_Distribution == 1) {
      Report().Line(Tab("Pushover point distribution method", 56) + "=   arithmetic");
      Report().Empty();
    }
    Value_Line("Minimum pushover pile-head deflection", a.rd_Pushover_Min_Deflection, len);
    Value_Line("Maximum pushover pile-head deflection", a.rd_Pushover_Max_Deflection, len);
  }
  Report().Empty(3);
}

// Both angles are held in radians. Each is printed twice, converted to degrees first and then as
// stored: 0.1 radians gives 5.730 degrees and 0.100 radians.
void Print_Slope_And_Batter() {
  const double slope = SoilProfile.GroundSlopeAngle;
  const double batter = SoilProfile.BatterAngle;
  Print_Section_Heading("Ground Slope and Pile Batter Angles");
  Report().Line(Value_Label("Ground Slope Angle") + Fixed(180.0 * slope / std::numbers::pi, 12, 3) +
                " degrees");
  Report().Line(Value_Label("") + Fixed(slope, 12, 3) + " radians");
  Report().Empty();
  Report().Line(Value_Label("Pile Batter Angle") + Fixed(180.0 * batter / std::numbers::pi, 12, 3) +
                " degrees");
  Report().Line(Value_Label("") + Fixed(batter, 12, 3) + " radians");
  Report().Empty(2);
}

void Print_PY_Modifiers() {
  const auto& s = SoilProfile;
  const int rows = SoilLayerIndex.i_Number_of_PYModifiers;
  Print_Section_Heading("p-y Modification Factors for Group Action");
  Report().Line("Distribution of p-y modifiers with depth defined using " + Int_Min(rows) +
                " points");
  Report().Empty();
  Report().Line("Point      Depth X         p-mult         y-mult");
  Report().Line(" No.          " + U(UnitLabels.c_Unit_Length_Large));
  Report().Line("-----     ----------     ----------     ----------");
  // The sentence above reports the entered count; the table is capped at kMaxPYModifiers.
  const int n = std::min(rows, kMaxPYModifiers);
  // With no rows to show, an extra blank line follows the table header.
  if (n <= 0) Report().Empty();
  for (int i = 1; i <= n; ++i) {
    Report().Line(Format_Int(i, 3) + Fixed(s.PYMod_Depth(i), 17, 3) +
                  Fixed(s.PYMod_pMult(i), 15, 4) + Fixed(s.PYMod_yMult(i), 15, 4));
  }
  Report().Empty(3);
}

// Header and rows of one soil-movement profile.
void Soil_Movement_Rows(int p) {
  const auto& m = SoilProfile;
  Report().Line("Point       Depth X     Soil Movement");
  Report().Line(Tab(Tab(" No.", 16) + U(UnitLabels.c_Unit_Length_Large), 31) +
                U(UnitLabels.c_Unit_Length));
  Report().Line("-----     ----------    -------------");
  // The argument p selects the profile: 0 is the one shared by all load cases, and 1 upwards
  // belongs to the load case of that number. In the depth and value arrays it is the second index,
  // after the point.
  const int n = std::min(SoilLayerIndex.i_SoilMove_Num_Points(p), kMaxSoilMovePoints);
  for (int k = 1; k <= n; ++k) {
    Report().Line(Format_Int(k, 3) + "  " + Fixed(m.SoilMove_Depth(k, p), 15, 5) +
                  Fixed(m.SoilMove_Value(k, p), 15, 5));
  }
}

// The flag suffixes count profiles, not load cases: ONE means a single profile used for all cases,
// ALL means a profile for each case. The two blocks are tested independently, so both are printed
// if both flags are set.
void Print_Soil_Movements() {
  const auto& m = SoilLayerIndex;
  if (OptionFlags.b_UseSoilMovement_ONE) {
    Print_Section_Heading("Lateral Soil Movements Applied to All Load Cases");
    Report().Line("Profile of soil movement with depth defined using " +
                  Int_Min(m.i_SoilMove_Num_Points(0)) + " points");
    Report().Empty();
    Soil_Movement_Rows(0);
    Report().Empty(3);
  }
  if (OptionFlags.b_UseSoilMovement_ALL) {
    Print_Section_Heading("Lateral Soil Movements Applied to Individual Load Cases");
    // Limits the loop to the profile numbers up to kMaxSoilMoveProfiles; load cases beyond it get
    // no table.
    const int cases = std::min(LoadCases.i_Number_of_Load_Cases, kMaxSoilMoveProfiles);
    // Starts at 1 because profile 0 is the shared one printed above.
    for (int j = 1; j <= cases; ++j) {
      Report().Line("Profile of soil movement with depth for load case " + Int_Min(j) +
                    " defined using " + Int_Min(m.i_SoilMove_Num_Points(j)) + " points");
      Report().Empty();
      Soil_Movement_Rows(j);
      Report().Empty();
    }
    Report().Empty();
  }
}

// Error 28 when the number of cycles is outside 2 to 5000 (not a number included).
void Check_Cycles_In_Range() {
  const double n = PileAnalysisState.NumberOfCycles;
  // A NaN fails both comparisons and so falls through to the error.
  if (n >= kMinCycles && n <= kMaxCycles) return;
  // The message shows the truncated count, so 5000.5 is rejected yet appears as 5000, and 1.9
  // appears as 1.
  Raise_Input_Error(28, {Cycles_Text(n, 0)});
}

void Print_Cyclic_Loading() {
  Print_Section_Heading("Cyclic Loading Type");
  Report().Line(
      "Cyclic loading criteria were used for computation of p-y curves for all analyses.");
  Report().Empty();
  Report().Line("Number of cycles of loading = " +
                Cycles_Text(PileAnalysisState.NumberOfCycles, 0));
  Report().Empty();
  // Comes after the output so that the offending number is already in the report when the error is
  // raised. Nothing is returned, so this function does not tell its caller that the check failed.
  Check_Cycles_In_Range();
}

void Print_Static_Loading() {
  Print_Section_Heading("Static Loading Type");
  Report().Line("Static loading criteria were used when computing p-y curves for all analyses.");
  Report().Empty(2);
}

// Rows are capped at kMaxSideResPoints. Depth is labelled with the small length unit here, unlike
// the p-y modifier and soil movement tables, which use the large one.
void Print_Side_Resistance() {
  const auto& r = SideResistanceCurve;
  Print_Section_Heading("Side Resistance Data along Pile");
  Report().Line("Point       Depth             Side Resistance");
  Report().Line(Tab(Tab(" No.", 15) + U(UnitLabels.c_Unit_Length), 35) +
                U(UnitLabels.c_Unit_Stress));
  Report().Line("-----     ------------     ---------------");
  const int n = std::min(r.i_SideRes_Num_Points, kMaxSideResPoints);
  for (int k = 1; k <= n; ++k) {
    Report().Line(Format_Int(k, 4) + "  " + Fixed(r.SideRes_Depth(k), 13, 6) + std::string(8, ' ') +
                  Fixed(r.SideRes_Value(k), 12, 3));
  }
  Report().Empty(3);
}

// ---- Checks that need more than one input section -------------------------------

bool Check_Pile_Property_Points() {  // error 17
  const int n = PilePropertyTable.i_Num_PileProp_Points;
  if (n >= kMinPilePropPoints && n <= kMaxPilePropPoints) return true;
  constexpr int kCountOutOfRange = 0, kTipMissing = 1;  // wordings of error 17
  // A single point gets the wording for a missing tip, because it gives a top but no second end.
  // Counts such as 0 or 41 get the out-of-range wording.
  Raise_Input_Error(17, {Int_Min(n)}, n == 1 ? kTipMissing : kCountOutOfRange);
  return false;
}

// Compares the pile length with the bottom of the last soil layer. The check fails whenever there
// is no layer, whatever the length.
bool Check_Profile_Reaches_Tip() {  // error 18
  const int n = SoilProfile.i_Number_of_Layers;
  const double length = PileSections.PileLength;
  // Without any layer the profile ends at the ground surface.
  const double bottom = n >= 1 ? SoilProfile.XLayerBottom(n) : PileAnalysisState.XGroundSurface;
  // Equality passes: with a layer bottom of 50, a length of 50 is accepted and 50.1 raises the
  // error.
  if (n >= 1 && !(length > bottom)) return true;
  Raise_Input_Error(18, {Sci(bottom, 12, 4), Sci(length, 12, 4)});
  return false;
}

// The first point must lie exactly at the ground surface. A larger depth raises error 19; what
// remains unequal after that raises error 20, so the order of the two tests decides which message
// appears.
bool Check_First_Soil_Point() {  // errors 19 and 20
  const double first = SoilProfile.XGamma_Point(1);
  const double ground = PileAnalysisState.XGroundSurface;
  if (first > ground) {
    Raise_Input_Error(19, {Fixed(first, 12, 4), Fixed(ground, 12, 4)});
    return false;
  }
  // The comparison is exact, without a tolerance, so a difference too small for the four decimals
  // of the message still counts.
  if (!(first == ground)) {
    Raise_Input_Error(20, {Fixed_Min(first, 4), Fixed_Min(ground, 4)});
    return false;
  }
  return true;
}

// Applies only when p-y modifiers are in use. The first modifier depth may equal the ground
// surface or exceed it, but not be smaller; later points are not looked at here.
bool Check_First_Modifier_Depth() {  // error 21
  if (!OptionFlags.b_UsePYModifiers) return true;
  const double first = SoilProfile.PYMod_Depth(1);
  const double ground = PileAnalysisState.XGroundSurface;
  if (!(ground > first)) return true;
  Raise_Input_Error(21, {Sci(first, 12, 4), Sci(ground, 12, 4)});
  return false;
}

// Tests the lower limit alone and only for cyclic loading; the upper limit belongs to
// Check_Cycles_In_Range, which runs during the echo. Unlike that one, it returns a result that
// lets Print_Input_Data stop.
bool Check_Cycles_At_Least_Two() {  // error 22
  if (!OptionFlags.b_Loading_Cyclic) return true;
  const double n = PileAnalysisState.NumberOfCycles;
  if (n >= kMinCycles) return true;
  Raise_Input_Error(22, {Cycles_Text(n, 12)});
  return false;
}

}  // namespace

// Takes no arguments and reads the shared input data, which must be filled in beforehand. The
// whole echo is written before the closing checks, so a user whose input fails them still has the
// values in the report. It returns nothing, so the caller learns of a failure only through the
// error that was raised.
void Print_Input_Data() {
  const auto& f = OptionFlags;
  RunMsg().Line("Output of input data begun");
  RunMsg().Empty();
  Print_Report_Banner();
  Print_Date_And_Time();
  Print_Problem_Title();
  Print_Program_Options();
  Print_Pile_Sections();
  // An EI-only run has no use for soil, loading or pile-head data, so those sections and the
  // checks that depend on them are skipped.
  const bool full = RunOptions.i_Analysis_Type != i_Type_EI_Only;
  if (full) {
    if (f.b_ComputeKmatrix) Print_Stiffness_Control();
    if (f.b_ComputePushover) Print_Pushover_Control();
    if (f.b_ComputePileBuckling) Print_Buckling_Control();
    Print_Slope_And_Batter();
    Print_Soil_Layers();
    if (f.b_UsePYModifiers) Print_PY_Modifiers();
    if (f.b_UseSoilMovement_ONE || f.b_UseSoilMovement_ALL) Print_Soil_Movements();
    if (f.b_Loading_Cyclic) {
      Print_Cyclic_Loading();
    } else {
      Print_Static_Loading();
    }
    if (f.b_UseDistributedLoading_ONE || f.b_UseDistributedLoading_ALL) Print_Distributed_Loads();
    // With LRFD, the preparation step takes the place of the ordinary pile-head load table; the
    // two are never both called.
    if (f.b_UseLRFD) {
      Prepare_LRFD_Loads();
    } else {
      Print_Pile_Head_Loads();
    }
    if (f.b_UseTipShear) Print_Tip_Shear_Curve();
    if (f.b_UseTipMoment) Print_Tip_Moment_Curve();
    if (f.b_UseSideResistanceMoment) Print_Side_Resistance();
    // Tests for exactly 1, so other non-zero values do not print the depths.
    if (f.PrintPYCurves == 1) Print_PY_Output_Depths();
  }
  // Runs for every analysis type, EI-only included, because it depends only on the pile property
  // table.
  if (!Check_Pile_Property_Points()) return;
  if (full) {
    // The checks run in this order and the first failure ends the function, so at most one of
    // errors 18, 19, 20, 21 and 22 is raised here per call.
    if (!Check_Profile_Reaches_Tip()) return;
    if (!Check_First_Soil_Point()) return;
    if (!Check_First_Modifier_Depth()) return;
    if (!Check_Cycles_At_Least_Two()) return;
  }
  // Reached only when the closing checks have passed; after a failure the run messages show
  // "begun" without "completed".
  RunMsg().Line("Output of input data completed");
  RunMsg().Empty();
}

}  // namespace tavro
