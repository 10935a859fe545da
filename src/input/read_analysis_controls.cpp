// The AXIAL THRUST sections (thrusts of a bending-properties-only run) and the
// controls of the pile-head stiffness matrix, pushover and buckling analyses.
#include <string>
#include <utility>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input_readers.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

constexpr int kUnusedThrustModeLines = 3;  // after thrust modes 0 and 2
constexpr int kLastThrustMode = 2;
constexpr int kLastKmatMethod = 2;
constexpr int kKmatMethodGivenValues = 2;  // method 2 reads the largest head values
constexpr int kLastKmatDistribution = 1;
constexpr int kLastPushoverFixity = 2;
constexpr int kLastPushoverDistribution = 2;
constexpr int kPushoverUserList = 2;
constexpr int kLastBucklingFixity = 2;

bool In_Range(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Reads and sorts the n thrusts whose count has been read.
void Read_Thrust_Lines(int n) {
  if (!Count_Within(n, kMaxInputLoadCases, "axial thrusts")) return;
  if (n >= 1) {
    RunMsg().Line("Reading axial thrust force data for EI-only computations");
    for (int j = 1; j <= n; ++j) {
      int index = 0;
      if (!Read_Values(index, LoadCases.rd_Load_Axial_Thrust(j))) return;
    }
    Axial_Thrusts_Read_This_Call() = n;
  } else {
    n = 1;  // the first thrust stays as LOADING of this input left it (else 0)
    Axial_Thrusts_Read_This_Call() = 0;
  }
  LoadCases.i_Number_of_Load_Cases = n;
  auto& t = LoadCases.rd_Load_Axial_Thrust;
  for (int i = 1; i <= n - 1; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (t(i) > t(j)) std::swap(t(i), t(j));
    }
  }
}

// Reads one integer control and stores it when it lies in lo..hi.
bool Read_Code(int& field, int lo, int hi, std::string_view what) {
  int v = 0;
  if (!Read_Values(v)) return false;
  if (!Value_Allowed(In_Range(v, lo, hi), what, v)) return false;
  field = v;
  return true;
}

// A point count above 101: the three report lines, then Input Data Error 90.
bool Points_Within(int count, std::string_view problem_text) {
  if (count <= kMaxAnalysisPoints) return true;
  const std::string problem = std::string(problem_text) + std::to_string(count) +
                              " and exceeds the maximum of " + std::to_string(kMaxAnalysisPoints);
  Write_Error_Lines(ErrorTarget::ReportOnly, {"**** INPUT ERROR ****", "", problem});
  Count_Within(count, kMaxAnalysisPoints, "points");
  return false;
}

// Reads a point count of 1 to 101 and stores it when accepted.
bool Read_Points(int& field, std::string_view problem_text, std::string_view what) {
  int n = 0;
  if (!Read_Values(n)) return false;
  if (!Points_Within(n, problem_text)) return false;
  if (!Value_Allowed(n >= 1, what, n)) return false;
  field = n;
  return true;
}

}  // namespace

void Read_Axial_Thrust_Loads() {
  MPhiTables.rd_Axial_Thrust.Fill(0.0);
  int n = 0;
  if (!Read_Values(n)) return;
  Read_Thrust_Lines(n);
}

void Read_Axial_Thrust_Loading() {
  MPhiTables.rd_Axial_Thrust.Fill(0.0);
  int n = 0;
  // Modes 0 and 1 read fractions of the capacities, mode 2 forces: any other
  // mode would be taken for forces without a word.
  if (!Read_Code(RunOptions.i_Axial_Thrust_Mode, 0, kLastThrustMode,
                 "the axial thrust mode (0 to 2)")) {
    return;
  }
  if (!Read_Values(n)) return;
  const int mode = RunOptions.i_Axial_Thrust_Mode;
  if (mode == 0 || mode == 2) {
    for (int i = 0; i < kUnusedThrustModeLines; ++i) {
      double unused = 0;
      if (!Read_Values(unused)) return;
    }
  }
  Read_Thrust_Lines(n);
}

void Read_Foundation_Stiffness() {
  AnalysisControls_t& c = AnalysisControls;
  if (!Read_Code(c.i_Kmat_Method, 0, kLastKmatMethod, "the stiffness-matrix method (0 to 2)") ||
      !Read_Points(c.i_Kmat_Num_Points, "Problem:  The number of point for K matrix  = ",
                   "the number of K-matrix points (at least 1)") ||
      !Read_Code(c.i_Kmat_Distribution, 0, kLastKmatDistribution,
                 "the K-matrix point distribution (0 or 1)")) {
    return;
  }
  if (c.i_Kmat_Method == kKmatMethodGivenValues) {
    // The stiffness terms divide by these maxima: zero gives no matrix.
    if (!Read_Values(c.rd_Kmat_Max_Head_Deflection)) return;
    if (!Value_Allowed(c.rd_Kmat_Max_Head_Deflection != 0,
                       "the maximum pile-head deflection (not 0)", c.rd_Kmat_Max_Head_Deflection)) {
      return;
    }
    if (!Read_Values(c.rd_Kmat_Max_Head_Rotation)) return;
    Value_Allowed(c.rd_Kmat_Max_Head_Rotation != 0, "the maximum pile-head rotation (not 0)",
                  c.rd_Kmat_Max_Head_Rotation);
  }
}

void Read_Pushover_Controls() {
  if (!OptionFlags.b_ComputePushover) return;
  AnalysisControls_t& c = AnalysisControls;
  if (!Read_Code(c.i_Pushover_Head_Fixity, 0, kLastPushoverFixity,
                 "the pushover head fixity (0 to 2)") ||
      !Read_Code(c.i_Pushover_Distribution, 0, kLastPushoverDistribution,
                 "the pushover distribution (0 to 2)")) {
    return;
  }
  c.i_Pushover_Direction = 0;
  if (!Read_Points(c.i_Pushover_Num_Points, "Problem:  The number of pushover steps = ",
                   "the number of pushover points (at least 1)")) {
    return;
  }
  if (c.i_Pushover_Distribution == kPushoverUserList) {
    for (int k = 1; k <= c.i_Pushover_Num_Points; ++k) {
      if (!Read_Values(c.rd_Pushover_Displacements(k))) return;
    }
  } else {
    if (!Read_Values(c.rd_Pushover_Max_Deflection)) return;
    if (!Read_Values(c.rd_Pushover_Min_Deflection)) return;
    if (!Read_Values(c.i_Pushover_Direction)) return;
  }
  Read_Values(c.rd_Pushover_Axial_Thrust);
}

void Read_Buckling_Controls() {
  if (!OptionFlags.b_ComputePileBuckling) return;
  AnalysisControls_t& c = AnalysisControls;
  if (!Read_Code(c.i_Buckling_Head_Fixity, 0, kLastBucklingFixity,
                 "the buckling head fixity (0 to 2)") ||
      !Read_Points(c.i_Buckling_Num_Loads, "Problem:  The number of pile buckling steps = ",
                   "the number of buckling loads (at least 1)")) {
    return;
  }
  double* values[] = {&c.rd_Buckling_Head_Shear,         &c.rd_Buckling_Head_Moment,
                      &c.rd_Buckling_Head_Slope,         &c.rd_Buckling_Head_Rot_Stiffness,
                      &c.rd_Buckling_Min_Compression,    &c.rd_Buckling_Max_Compression};
  for (double* v : values) {
    if (!Read_Values(*v)) return;
  }
}

}  // namespace tavro
