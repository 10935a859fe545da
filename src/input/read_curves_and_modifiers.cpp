// The small optional sections: tip shear and tip moment curves, side
// resistance, pile batter and ground slope, p-y modifiers and the depths of
// printed p-y curves.
#include <numbers>
#include <utility>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input_readers.h"
#include "input/soil_values.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

// Fills the run-data records of the optional curve, slope, modifier and print-depth sections from
// their data lines. The keyword loop calls one reader per section and tests the run status
// afterwards, so a reader simply returns at the first refused value, and what it stored before
// that stays. Each count passes through Read_Count before it bounds the reading of a table, and
// rows are numbered from 1. Angles and side-resistance depths are converted in place once their
// values are read.
constexpr double kSameDepth = 1e-6;  // output depths closer than this are one depth

// Reads a count, refusing one below 0 or above the table's capacity; the
// count is stored only when accepted.
bool Read_Count(int& count, int limit, std::string_view what) {
  int n = 0;
  if (!Read_Values(n)) return false;
  // Zero is accepted, so callers must cope with an empty table.
  if (!Count_Within(n, limit, what) || !Value_Allowed(n >= 0, what, n)) return false;
  count = n;
  return true;
}

// Reads n lines of (index, x, v) into the two columns.
template <typename Column>
bool Read_Point_Lines(int n, Column& x, Column& v) {
  for (int k = 1; k <= n; ++k) {
    // The index only steps past the first column. File order alone picks the slot: a second line
    // numbered 7 still fills row 2.
    int index = 0;
    if (!Read_Values(index, x(k), v(k))) return false;
  }
  return true;
}

}  // namespace

void Read_Tip_Shear() {
  PileTipCurves_t& t = PileTipCurves;
  if (!Read_Count(t.i_TipShear_Num_Points, kMaxTipPoints, "points of the tip shear curve")) return;
  // A count of 0 is already stored here and means no curve; no point lines are expected.
  if (t.i_TipShear_Num_Points < 1) return;
  RunMsg().Line("Reading tip shear data");
  Read_Point_Lines(t.i_TipShear_Num_Points, t.TipShear_Y, t.TipShear_V);
}

void Read_Tip_Moment() {
  PileTipCurves_t& t = PileTipCurves;
  if (!Read_Count(t.i_TipMoment_Num_Points, kMaxTipPoints, "points of the tip moment curve")) {
    return;
  }
  if (t.i_TipMoment_Num_Points < 1) return;
  RunMsg().Line("Reading tip moment data");
  Read_Point_Lines(t.i_TipMoment_Num_Points, t.TipMoment_Rotation, t.TipMoment_M);
}

void Read_Side_Resistance() {
  SideResistanceCurve_t& s = SideResistanceCurve;
  if (!Read_Count(s.i_SideRes_Num_Points, kMaxSideResPoints, "side-resistance points")) return;
  const int n = s.i_SideRes_Num_Points;
  if (n >= 1) {
    RunMsg().Line("Reading Side Resistance Data");
    for (int k = 1; k <= n; ++k) {
      int index = 0;
      if (!Read_Values(index, s.SideRes_Depth(k), s.SideRes_Value(k))) return;
      // Equal depths pass, so 10, 10, 20 is accepted and 10, 8 is refused.
      if (k > 1 && !Value_Allowed(s.SideRes_Depth(k) >= s.SideRes_Depth(k - 1),
                                  "a side-resistance depth (depths must ascend)",
                                  s.SideRes_Depth(k))) {
        return;
      }
    }
  }
  // Converting after the loop keeps the order test, and any depth it reports, in the units of the
  // file. Under USCS a depth of 10 becomes 120; the resistance values stay as read.
  if (RunOptions.IUNITS == i_Units_USCS) {
    for (int k = 1; k <= n; ++k) s.SideRes_Depth(k) *= kInchesPerFoot;
  }
}

void Read_Pile_Batter_And_Slope() {
  RunMsg().Line("Reading pile batter and ground slope angles");
  SoilProfile_t& s = SoilProfile;
  if (!Read_Values(s.GroundSlopeAngle)) return;
  if (!Read_Values(s.BatterAngle)) return;
  s.GroundSlopeAngle = s.GroundSlopeAngle * std::numbers::pi / 180.0;
  s.BatterAngle = s.BatterAngle * std::numbers::pi / 180.0;
  // Taken from the converted angles, so it is in radians too: slope 20 and batter 5 degrees give
  // 15 degrees, about 0.2618.
  s.SlopeMinusBatter = s.GroundSlopeAngle - s.BatterAngle;
}

// Serves both the GROUPEFF and GROUP EFFECT FACTORS keywords; a second such section in one input
// overwrites the rows from 1 up.
void Read_PY_Modifiers() {
  int& n = SoilLayerIndex.i_Number_of_PYModifiers;
  if (!Read_Count(n, kMaxPYModifiers, "p-y modifier rows")) return;
  if (!OptionFlags.b_UsePYModifiers) return;
  RunMsg().Line("Reading p-y multiplier data");
  SoilProfile_t& s = SoilProfile;
  for (int i = 1; i <= n; ++i) {
    int index = 0;
    if (!Read_Values(index, s.PYMod_Depth(i), s.PYMod_pMult(i), s.PYMod_yMult(i))) return;
    if (i > 1 && !Value_Allowed(s.PYMod_Depth(i) >= s.PYMod_Depth(i - 1),
                                "a p-y modifier depth (depths must ascend)", s.PYMod_Depth(i))) {
      return;
    }
    if (!PY_Modifier_Valid(s.PYMod_pMult(i), s.PYMod_yMult(i))) return;
  }
}

void Read_PY_Output_Depths() {
  auto& rec = PYOutputDepth.Rec;
  for (int f = 1; f <= kMaxPYOutputDepths; ++f) {
    rec(f).PY_Output_Y.Fill(0.0);
    rec(f).i_PY_Output_Num_Y = 0;
    rec(f).i_PY_Output_Flag = 0;
  }
  int& count = SoilLayerIndex.i_Number_of_PY_Output_Depths;
  if (OptionFlags.PrintPYCurves >= 1) {
    RunMsg().Line("Reading p-y output depths and optional y-values data");
    if (!Read_Count(count, kMaxPYOutputDepths, "depths of printed p-y curves")) return;
    for (int f = 1; f <= count; ++f) {
      int index = 0;
      if (!Read_Values(index, rec(f).PY_Output_Depth)) return;
      rec(f).i_PY_Output_Flag = 0;
    }
  }
  // Depths may come in any order, unlike those of the tables above, because they are sorted here
  // instead of refused.
  int n = count;
  for (int i = 1; i <= n - 1; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (rec(i).PY_Output_Depth > rec(j).PY_Output_Depth) std::swap(rec(i), rec(j));
    }
  }
  // Near-duplicates: the first of equal depths stays.
  for (int i = 1; i <= n; ++i) {
    int j = i + 1;
    while (j <= n) {
      const double d = rec(j).PY_Output_Depth - rec(i).PY_Output_Depth;
      if (d < kSameDepth && d > -kSameDepth) {
        // Moving the depth alone is enough: the y list, its count and the flag were blanked alike
        // in all records above. With 5, 5, 10 the 10 moves to row 2 and n drops to 2; j stays, so
        // that the moved depth is compared as well.
        for (int k = j; k < n; ++k) rec(k).PY_Output_Depth = rec(k + 1).PY_Output_Depth;
        --n;
      } else {
        ++j;
      }
    }
  }
  count = n;
}

}  // namespace tavro
