/*
 * Sets the report's unit labels and scales lengths read in feet to inches, in place. Each scaled
 * value is first journaled with its address, so that the reset at the start of the next run can
 * undo the conversion before new input is read. The converted flag in the run state keeps a second
 * pass from scaling again.
 */
#include "control/units.h"

#include "control/run_data.h"

namespace tavro {

namespace {

struct UnitSet {
  const char *length_large, *length_small, *length, *force, *stress, *stress_large, *force_per_length,
      *unit_weight, *subgrade_modulus, *moment, *section_moment;
};

// Unit texts of systems 1 (US customary), 2 (SI) and 3 (generic).
const UnitSet kUnitSets[3] = {
    {"ft", "in", "in", "lbs", "psi", "psf", "lb/in", "pcf", "pci", "in-lb", "in-lb"},
    {"m", "mm", "m", "kN", "kPa", "kPa", "kN/m", "kN/m3", "kN/m3", "kN-m", "kN-m"},
    {"L", "L", "L", "F", "F/L2", "F/L2", "F/L", "F/L3", "F/L3", "F-L", "F-L"},
};

// Journal of the values the conversion changed, with their values as read,
// so the next call can put them back before it reads its own input.
constexpr int kJournalCapacity = 16384;
// The pointer is not owned; its target must stay at the same address until the restore.
struct JournalEntry {
  double* where;
  double as_read;
};
JournalEntry g_Journal[kJournalCapacity];
int g_JournalSize = 0;

// A fresh process has nothing to put back.
const bool g_JournalRegistered = Register_Record_Reset([] { g_JournalSize = 0; });

void Scale(double& x, double factor) {
  if (g_JournalSize >= kJournalCapacity) Index_Fault("unit conversion journal", g_JournalSize + 1, 1, kJournalCapacity);
  // Saved before the multiplication: a depth of 10 ft is journaled as 10, then becomes 120 in.
  g_Journal[g_JournalSize++] = {&x, x};
  x *= factor;
}

}  // namespace

void Set_Unit_Labels(int& unit_system) {
  UnitLabels_t& u = UnitLabels;
  u.c_Slash.Set("/");
  u.c_Dash.Set("-");
  u.c_Exp_2.Set("2");
  u.c_Exp_3.Set("3");
  u.c_Exp_4.Set("4");
  u.c_Power.Set("**");
  // For any other number the unit labels keep their earlier texts; only the separators and
  // exponents above are set.
  if (unit_system < 1 || unit_system > 3) return;
  const UnitSet& s = kUnitSets[unit_system - 1];
  u.c_Unit_Length_Large.Set(s.length_large);
  u.c_Unit_Length_Small.Set(s.length_small);
  u.c_Unit_Length.Set(s.length);
  u.c_Unit_Force.Set(s.force);
  u.c_Unit_Stress.Set(s.stress);
  u.c_Unit_Stress_Large.Set(s.stress_large);
  u.c_Unit_Force_per_Length.Set(s.force_per_length);
  u.c_Unit_Unit_Weight.Set(s.unit_weight);
  u.c_Unit_Subgrade_Modulus.Set(s.subgrade_modulus);
  u.c_Unit_Moment.Set(s.moment);
  u.c_Unit_Section_Moment.Set(s.section_moment);
}

void Convert_Input_Units_USCS() {
  if (RunState.b_Units_Converted || RunOptions.IUNITS != i_Units_USCS) {
    RunState.b_Units_Converted = true;
    return;
  }
  constexpr double kFt = 12.0;      // ft -> in
  constexpr double kPsf = 1.0 / 144.0;   // psf -> psi
  constexpr double kPcf = 1.0 / 1728.0;  // pcf -> pci
  (void)kPsf;
  (void)kPcf;
  Scale(PileSections.PileLength, kFt);
  Scale(PileAnalysisState.XGroundSurface, kFt);
  // Covers the full layer capacity, not just the layers in use, so each conversion takes two
  // journal entries per possible layer.
  for (int i = 1; i <= kMaxLayers; ++i) {
    Scale(SoilProfile.XLayerTop(i), kFt);
    Scale(SoilProfile.XLayerBottom(i), kFt);
  }
  PilePropertyTable.i_Num_PileProp_Points = 2 * PileSections.i_Number_of_Sections;
  RunState.b_Units_Converted = true;
}

void Convert_Input_Units_SI() { RunState.b_Units_Converted = true; }

void Restore_As_Read_Units() {
  // Newest first, so a value scaled twice ends at its oldest entry, the one as read.
  for (int i = g_JournalSize - 1; i >= 0; --i) *g_Journal[i].where = g_Journal[i].as_read;
  g_JournalSize = 0;
}

}  // namespace tavro
