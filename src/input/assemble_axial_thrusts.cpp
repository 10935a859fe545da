// The list of axial thrusts for which the moment-curvature tables are
// computed: the load-case thrusts, the pushover thrust and the range of
// buckling loads, sorted ascending without duplicates, in table units (kips
// for US customary input).
#include <utility>

#include "control/run_data/run_data.h"
#include "input/input_readers.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

// US customary thrusts go to kips, except the thrusts of a bending-properties-
// only run given with thrust mode 0 or 1, which are given in kips already.
double To_Table_Units(double thrust) {
  if (RunOptions.IUNITS != i_Units_USCS) return thrust;
  const int mode = RunOptions.i_Axial_Thrust_Mode;
  if (RunOptions.i_Analysis_Type == i_Type_EI_Only && (mode == 0 || mode == 1)) return thrust;
  return thrust / kPoundsPerKip;
}

// Copies the n load-case thrusts to the list, clearing the rest; false when
// n exceeds the list (a count left by an earlier call's generated cases).
bool Start_List(int& n_out) {
  MPhiTables.i_Number_of_Thrusts = 0;
  MPhiTables.rd_Axial_Thrust.Fill(0.0);
  const int n = LoadCases.i_Number_of_Load_Cases;
  if (!Count_Within(n, kMaxThrusts, "load-case axial thrusts")) return false;
  for (int j = 1; j <= n; ++j) {
    MPhiTables.rd_Axial_Thrust(j) = To_Table_Units(LoadCases.rd_Load_Axial_Thrust(j));
  }
  n_out = n < 0 ? 0 : n;
  return true;
}

// Sorts positions 1..m and keeps each distinct value once.
void Finish_List(int m) {
  auto& t = MPhiTables.rd_Axial_Thrust;
  for (int i = 1; i <= m - 1; ++i) {
    for (int j = i + 1; j <= m; ++j) {
      if (t(i) > t(j)) std::swap(t(i), t(j));
    }
  }
  if (m > 1) {
    int kept = 1;
    for (int i = 2; i <= m; ++i) {
      bool seen = false;
      for (int k = 1; k <= kept; ++k) seen = seen || t(k) == t(i);
      if (!seen) t(++kept) = t(i);
    }
    m = kept;
  }
  MPhiTables.i_Number_of_Thrusts = m;
}

}  // namespace

void Assemble_Axial_Thrusts() {
  int m = 0;
  if (!Start_List(m)) return;
  auto& t = MPhiTables.rd_Axial_Thrust;
  const AnalysisControls_t& c = AnalysisControls;
  if (OptionFlags.b_ComputePushover && m < kMaxThrusts) {
    t(++m) = To_Table_Units(c.rd_Pushover_Axial_Thrust);
  }
  // The buckling loads fill the free places from m + 1; the stride thins the
  // range so that the list never holds more than its capacity.
  const int free = kMaxThrusts - m;
  const int k = c.i_Buckling_Num_Loads;
  if (OptionFlags.b_ComputePileBuckling && free > 0 && k > 0) {
    const int s = k <= free ? 1 : (k + free - 1) / free;
    const int count = (k + s - 1) / s;
    const double p_min = c.rd_Buckling_Min_Compression;
    const double p_max = c.rd_Buckling_Max_Compression;
    for (int j = 0; j < count; ++j) {
      const double p = k > 1 ? p_min + (j * s) * (p_max - p_min) / (k - 1) : p_min;
      t(m + 1 + j) = To_Table_Units(p);
    }
    m += count;
  }
  Finish_List(m);
}

void Assemble_Input_Axial_Thrusts() {
  int m = 0;
  if (Start_List(m)) Finish_List(m);
}

}  // namespace tavro
