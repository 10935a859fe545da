// Echo of the buckling controls, distributed loads, pile-head loads, tip
// resistance curves and the depths of printed p-y curves, with their checks.
#include <algorithm>
#include <cmath>
#include <string>

#include "control/run_data/error_catalogue.h"
#include "report/echo.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

// Force, Moment and Length build a fresh string from UnitLabels at each call, so the text follows
// the labels set when the line is printed and nothing is cached.
std::string Force() {
  return U(UnitLabels.c_Unit_Force);
}
std::string Moment() {
  return U(UnitLabels.c_Unit_Moment);
}
std::string Length() {
  return U(UnitLabels.c_Unit_Length);
}

// The value goes out in a field of 12, the same width as the integer count of axial loads, so the
// numbers of the block line up. No blank is added before the unit: the caller has to include it in
// the unit text.
void Buckling_Line(const char* label, double v, const std::string& unit) {
  Report().Put(label);
  Write_Real_Field(v, 12);
  Report().Put(unit);
  End_Report_Line();
}

// Rows of one distributed-load profile with its three header lines.
void Distributed_Load_Rows(int p) {
  // Profile p = 0 is the one shared by all load cases, and p >= 1 belongs to load case p. In the
  // arrays the point index comes first and the profile index second, both passed as they are.
  const auto& d = DistributedLoads;
  Report().Line("Point           Depth X            Dist. Load");
  // The nested Tab calls start the length unit at column 20 and the force-per-length unit at
  // column 38, to sit under the two column titles.
  Report().Line(Tab(Tab(" No.", 20) + Length(), 38) + U(UnitLabels.c_Unit_Force_per_Length));
  Report().Line("-----          ----------          ----------");
  // The count is capped before it serves as an index, so points beyond kMaxDistLoadPoints are not
  // read. A zero or negative count leaves only the three header lines.
  const int n = std::min(d.i_DistLoad_Points(p), kMaxDistLoadPoints);
  for (int k = 1; k <= n; ++k) {
    // Widths 3 + 20 + 20 put the end of the depth at character 23 and the end of the load at
    // character 43. A change of width here needs the same change in the header lines.
    Report().Line(Format_Int(k, 3) + Fixed(d.rd_DistLoad_Depth(k, p), 20, 3) +
                  Fixed(d.rd_DistLoad_Value(k, p), 20, 3));
  }
}

// A load case has a profile of its own when it has more than two points, or
// two points of which one is not (0, 0).
bool Case_Has_Profile(int j) {
  const auto& d = DistributedLoads;
  const int n = d.i_DistLoad_Points(j);
  // More than two points count as a profile whatever their values, even if they are all zero.
  if (n > 2) return true;
  if (n != 2) return false;
  for (int k = 1; k <= 2; ++k) {
    // One nonzero number among the four is enough. Points (0, 0) and (10, 0) give true because of
    // the depth 10, although both loads are zero; (0, 0) twice gives false.
    if (d.rd_DistLoad_Depth(k, j) != 0 || d.rd_DistLoad_Value(k, j) != 0) return true;
  }
  return false;
}

// Input error 50 for a tip curve at point k (k = 1: the first point is not 0;
// k = 0: the curve has no point). The last line names the x-values, worded in
// each file as the two have it.
constexpr int kTipCurveWithoutPoints = 1;
void Tip_Curve_Error(bool moment, int k) {
  // Without points there is no point number to cite, so this variant passes the curve name and the
  // option name instead and selects its own message text through the third argument.
  if (k == 0) {
    Raise_Input_Error(50, {moment ? "moment" : "shear", moment ? "UseTipMoment" : "UseTipShear"},
                      kTipCurveWithoutPoints);
    return;
  }
  const char* runmsg_x = !moment ? "deflection" : (k == 1 ? "totation" : "rotation");
  const char* report_x = !moment ? "deflection" : (k == 1 ? "rotation" : "rotationn");
  // The list is positional: curve name, point number, report wording, then run message wording.
  // Swapping the last two would send each wording to the other output.
  Raise_Input_Error(50, {moment ? "moment" : "shear", Int_Min(k), report_x, runmsg_x});
}

// The first point at which x fails (-1 when the curve is sound, 0 when it has
// no point): x(1) must be 0 and the values must increase. A single point at 0
// is a curve: the solver reads it as its one value at every displacement.
// A curve without points has no value to read.
template <typename X>
int First_Bad_Point(int n, X x) {
  // The count is tested first because x(1) must not be read on an empty curve.
  if (n < 1) return 0;
  if (x(1) != 0) return 1;
  for (int k = 2; k <= n; ++k) {
    // The comparison is negated so that equal values and NaN fail as well as falling ones. Values
    // 0, 0.1, 0.1 return 3, while 0, 0.1, 0.5 return -1. With n = 1 the loop does not run and a
    // single 0 passes.
    if (!(x(k - 1) < x(k))) return k;
  }
  return -1;
}

}  // namespace

// Pile-head shear is given for every fixity, and the fixity code picks the second head condition:
// moment for 0, slope for 1, rotational stiffness for 2. The heading and the three closing blank
// lines are printed even when the code is none of these.
void Print_Buckling_Control() {
  const auto& a = AnalysisControls;
  Print_Section_Heading("Control Data for Pile Buckling Analysis");
  static constexpr const char* kFixity[] = {
      "Pile-head fixity condition for pile buckling analysis  = shear and moment",
      "Pile-head fixity condition for pile buckling analysis  = shear and slope",
      "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness"};
  const int fixity = a.i_Buckling_Head_Fixity;
  // The range check protects the index into kFixity, and it also lets the last else below stand
  // for code 2 alone.
  if (fixity >= 0 && fixity <= 2) {
    Report().Line(kFixity[fixity]);
    Report().Line("Number of axial loads for buckling analysis            = " +
                  Format_Int(a.i_Buckling_Num_Loads, 12));
    Buckling_Line("Pile-head shear force for buckling analysis            = ",
                  a.rd_Buckling_Head_Shear, " " + Force());
    if (fixity == 0) {
      Buckling_Line("Pile-head moment for buckling analysis                 = ",
                    a.rd_Buckling_Head_Moment, " " + Moment());
    } else if (fixity == 1) {
      Buckling_Line("Pile-head slope for buckling analysis                  = ",
                    a.rd_Buckling_Head_Slope, " radians");
    } else {
      Buckling_Line("Pile-head rotational stiffness for buckling analysis   = ",
                    a.rd_Buckling_Head_Rot_Stiffness, " " + Moment() + "/radian");
    }
    Buckling_Line("Minimum compression load for buckling analysis         = ",
                  a.rd_Buckling_Min_Compression, " " + Force());
    Buckling_Line("Maximum compression load for buckling analysis         = ",
                  a.rd_Buckling_Max_Compression, " " + Force());
  }
  Report().Empty(3);
}

// The two option flags are tested independently, so the shared profile and the individual profiles
// can both appear in one call. Case_Has_Profile decides which individual profiles are shown; the
// shared one is printed without that test.
void Print_Distributed_Loads() {
  const auto& d = DistributedLoads;
  if (OptionFlags.b_UseDistributedLoading_ONE) {
    Print_Section_Heading("Distributed Lateral Loading Used For All Load Cases");
    Report().Line("Distributed lateral load intensity defined using " +
                  Int_Min(d.i_DistLoad_Points(0)) + " points");
    Report().Empty();
    Distributed_Load_Rows(0);
    Report().Empty(3);
  }
  if (OptionFlags.b_UseDistributedLoading_ALL) {
    // Profiles for single load cases are stored by load case number, so the number of cases is
    // limited to kMaxDistLoadProfiles before any profile is read.
    const int cases = std::min(LoadCases.i_Number_of_Load_Cases, kMaxDistLoadProfiles);
    bool any = false;
    // All cases are scanned before anything is printed, so that the heading never stands above an
    // empty list. If no case qualifies, two blank lines are all that this block writes.
    for (int j = 1; j <= cases; ++j) any = any || Case_Has_Profile(j);
    if (!any) {
      Report().Empty(2);
      return;
    }
    Print_Section_Heading("Distributed Lateral Loading for Individual Load Cases");
    for (int j = 1; j <= cases; ++j) {
      // Skipped cases keep their numbers: if only cases 1 and 3 have a profile, the report names
      // Load Case 1 and Load Case 3.
      if (!Case_Has_Profile(j)) continue;
      Report().Line("Distributed lateral load intensity for Load Case " + Int_Min(j) +
                    " defined using " + Int_Min(d.i_DistLoad_Points(j)) + " points");
      Report().Empty();
      Distributed_Load_Rows(j);
      Report().Empty(2);
    }
    Report().Empty(2);
  }
}

// The table has one row per load case, and its wording comes from kTypes, indexed by load type.
// The narrow format leaves out the last two columns, so each change to the wide header has to be
// matched both there and in the row code below.
void Print_Pile_Head_Loads() {
  const auto& lc = LoadCases;
  const bool narrow = OptionFlags.b_PrintNarrowReport;
  const int iunits = RunOptions.IUNITS;
  Print_Section_Heading("Pile-head Loading and Pile-head Fixity Conditions");
  Report().Line("Number of loads specified = " + Int_Min(lc.i_Number_of_Load_Cases));
  Report().Empty();
  if (!narrow) {
    Report().Line(
        "Load    Load         Condition               Condition            Axial Thrust      "
        "Compute Top y     Run Analysis ");
    // The unit row is written only for the two known unit systems. With generic units the column
    // titles are followed directly by the dashes.
    if (iunits == i_Units_USCS) {
      Report().Line(
          " No.    Type             1                       2                 Force, lbs      "
          "vs. Pile Length");
    } else if (iunits == i_Units_SI) {
      Report().Line(
          " No.    Type             1                       2                 Force, kN       "
          "vs. Pile Length");
    }
    Report().Line(
        "-----   ----   --------------------   -----------------------   ----------------   "
        "---------------    ------------ ");
  } else {
    Report().Line(
        "Load    Load         Condition               Condition            Axial Thrust  ");
    if (iunits == i_Units_USCS) {
      Report().Line(
          " No.    Type             1                       2                 Force, lbs   ");
    } else if (iunits == i_Units_SI) {
      Report().Line(
          " No.    Type             1                       2                 Force, kN    ");
    }
    Report().Line(
        "-----   ----   --------------------   -----------------------   ----------------");
  }

  // Each row describes how one load type is printed: the symbols of its two conditions and the way
  // their units are put together from the length and force labels.
  struct TypeRow {
    const char* type_text;
    bool first_is_length;  // first unit: length (deflection) or force
    const char* second_symbol;
    const char* second_mid;  // "-" or "/" between the two parts of the second unit
    bool second_is_slope;    // second unit: length/length, else length-force
  };
  // The order of the rows is the load type number, so type 4 uses kTypes[3]: a deflection y in
  // length units and a moment M in length-force units.
  static constexpr TypeRow kTypes[5] = {{"     1     V = ", false, "M = ", "-", false},
                                        {"     2     V = ", false, "S = ", "/", true},
                                        {"     3     V = ", false, "R = ", "-", false},
                                        {"     4     y = ", true, "M = ", "-", false},
                                        {"     5     y = ", true, "S = ", "/", true}};
  const int cases = std::min(lc.i_Number_of_Load_Cases, kMaxLoadCaseInput);
  for (int j = 1; j <= cases; ++j) {
    const int type = lc.i_Load_Type(j);
    // An unknown type gets no row instead of an index outside kTypes. The cases after it keep
    // their own numbers.
    if (type < 1 || type > 5) continue;
    const TypeRow& t = kTypes[type - 1];
    Report().Put(Format_Int(j, 4) + t.type_text);
    Write_Real_Field(lc.rd_Load_Condition1(j), 12);
    // First unit segment: a blank, the unit, and from its 8th character the second symbol.
    Report().Put(Tab(" " + (t.first_is_length ? Length() : Force()), 8) + t.second_symbol);
    Write_Real_Field(lc.rd_Load_Condition2(j), 12);
    // Second unit segment: a blank, the three-part unit, a blank at its 10th character.
    const std::string second_unit =
        t.second_is_slope ? Length() + t.second_mid + Length() : Length() + t.second_mid + Force();
    // The fill brings short and long units to the same width, which keeps the axial thrust column
    // aligned over all load types.
    Report().Put(Tab(" " + second_unit, 10) + " ");
    Write_Real_Field(lc.rd_Load_Axial_Thrust(j), 15);
    if (!narrow) {
      Write_Blanks(9);
      // Types 1 to 3 prescribe the shear force. Types 4 and 5 prescribe the top deflection itself,
      // so the column shows N.A. for them and b_Compute_TopY_vs_Length is not looked at.
      if (type <= 3) {
        Report().Put(lc.b_Compute_TopY_vs_Length(j) ? " Yes" : " No");
      } else {
        Report().Put(" N.A.");
      }
      Write_Blanks(14);
      Report().Put(lc.b_Run_Analysis(j) ? " Yes" : " No");
    }
    End_Report_Line();
  }
  Report().Empty();
  Lines_To_Report({"V = shear force applied normal to pile axis",
                   "M = bending moment applied to pile head",
                   "y = lateral deflection normal to pile axis",
                   "S = pile slope relative to original pile batter angle",
                   "R = rotational stiffness applied to pile head",
                   "Values of top y vs. pile lengths can be computed only for load types with",
                   "specified shear loading (Load Types 1, 2, and 3).",
                   "Thrust force is assumed to be acting axially for all pile batter angles."});
  Report().Empty(2);
}

// The whole table is printed before the check, so that the report already shows the points when
// the error about them is raised. Only the displacements are checked, not the shear forces.
void Print_Tip_Shear_Curve() {
  const auto& t = PileTipCurves;
  Print_Section_Heading("Shear Resistance Curve at Pile Tip");
  Report().Line("Point     Displacement     Tip Shear Force");
  Report().Line(Tab(Tab(" No.", 16) + Length(), 36) + Force());
  Report().Line("-----     ------------     ---------------");
  // The clamp keeps the index within the stored points, and a negative count becomes 0, which
  // First_Bad_Point then reports as a curve without points.
  const int n = std::clamp(t.i_TipShear_Num_Points, 0, kMaxTipPoints);
  for (int k = 1; k <= n; ++k) {
    Report().Line(Format_Int(k, 4) + std::string(5, ' ') + Fixed(t.TipShear_Y(k), 10, 3) +
                  std::string(10, ' ') + Fixed(t.TipShear_V(k), 10, 3));
  }
  const int bad = First_Bad_Point(n, [&](int k) { return t.TipShear_Y(k); });
  // Both 0 (no point) and a point number mean an error; -1 alone stands for a sound curve.
  if (bad >= 0) {
    Tip_Curve_Error(false, bad);
    return;
  }
  Report().Empty(3);
}

void Print_Tip_Moment_Curve() {
  // This works in the same order as the shear curve, with rotation in place of displacement as the
  // value that must start at 0 and increase.
  const auto& t = PileTipCurves;
  Print_Section_Heading("Moment Resistance Curve at Pile Tip");
  Report().Line("Point       Rotation             Tip Moment");
  Report().Line(Tab(Tab(" No.", 15) + "RAD", 35) + Moment());
  Report().Line("-----     ------------     ---------------");
  const int n = std::clamp(t.i_TipMoment_Num_Points, 0, kMaxTipPoints);
  for (int k = 1; k <= n; ++k) {
    // Rotations get six decimals because they are small numbers in radians: 0.0004 would show as
    // 0.000 with three.
    Report().Line(Format_Int(k, 4) + "  " + Fixed(t.TipMoment_Rotation(k), 13, 6) +
                  std::string(8, ' ') + Fixed(t.TipMoment_M(k), 12, 3));
  }
  const int bad = First_Bad_Point(n, [&](int k) { return t.TipMoment_Rotation(k); });
  if (bad >= 0) {
    Tip_Curve_Error(true, bad);
    return;
  }
  Report().Empty(3);
}

// The requested depths are checked one by one and the first bad one ends the routine with an input
// error. Besides printing, this sets OptionFlags.PrintPYCurves and rewrites the stored number of
// depths.
void Print_PY_Output_Depths() {
  auto& out = PYOutputDepth;
  // This is a reference, so the assignments below change the count held in SoilLayerIndex.
  int& depths = SoilLayerIndex.i_Number_of_PY_Output_Depths;
  const double ground = PileAnalysisState.XGroundSurface;
  const std::string large = U(UnitLabels.c_Unit_Length_Large);
  Print_Section_Heading("Specified Depths for Output of p-y Curves");
  const int n = std::clamp(depths, 0, kMaxPYOutputDepths);
  // The flag is cleared first and set only by an accepted depth, so an empty list leaves the p-y
  // output switched off.
  OptionFlags.PrintPYCurves = 0;
  int count = 0;
  // Depths are compared with the vertical depth of the tip, not with the length along the pile. A
  // length of 100 with a batter angle of 0.2 radians puts the tip at about 98.0.
  const double tip = PileSections.PileLength * std::cos(SoilProfile.BatterAngle);
  for (int f = 1; f <= n; ++f) {
    const double x = out.Rec(f).PY_Output_Depth;
    // Both limits are inclusive. With the ground surface at 2 and the tip at 50, the depths 2 and
    // 50 are accepted, 50.1 leads to error 30 and 1.9 to error 29. The test against 0 matters when
    // the ground surface value is negative, since depths above the pile head must still be
    // refused.
    if (ground <= x && x >= 0 && x <= tip) {
      ++count;
      // A refused depth ends the loop, so count equals f here and the accepted records run from 1
      // without gaps.
      out.Rec(count).PY_Output_Depth = x;
      OptionFlags.PrintPYCurves = 1;
    } else if (x > tip) {
      // The count is stored before the error is raised, so that it covers accepted depths only: if
      // the third of five is too deep, it becomes 2.
      depths = count;
      Raise_Input_Error(30, {Int_Min(f), Fixed_Min(x, 2), large, Fixed_Min(tip, 2)});
      return;
    } else {
      // This branch takes depths above the ground surface or above the pile head. A NaN also ends
      // up here, because it fails every comparison.
      depths = count;
      Raise_Input_Error(29);
      return;
    }
  }
  // When all depths pass, this still lowers a count that was above kMaxPYOutputDepths to the
  // number really checked.
  depths = count;
  Report().Line("Lateral load-transfer (p-y) curves are computed and output at " + Int_Min(count) +
                " depths.");
  Report().Line("(Note that load-transfer values are computeded at the specified depths and ");
  Report().Line("may differ from values computed at nodal points )");
  Report().Empty(2);
  Report().Line("Depth      Depth Below Pile Head      Depth Below Ground Surface");
  Report().Line(Tab(Tab(" No.", 22) + large, 49) + large);
  Report().Line("-----      ---------------------      --------------------------");
  for (int i = 1; i <= count; ++i) {
    // The second figure is measured from the ground surface: a depth of 10 below the head with the
    // ground at 2 prints 8.
    Report().Line(Format_Int(i, 3) + Fixed(out.Rec(i).PY_Output_Depth, 22, 3) +
                  Fixed(out.Rec(i).PY_Output_Depth - ground, 27, 3));
  }
  Report().Empty();
  Report().Line("Depth of ground surface below top of pile = " + Fixed15_Point(ground, 4) + " " +
                large);
  Report().Empty(3);
}

}  // namespace tavro
