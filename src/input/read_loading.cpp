// The LOADING section (pile-head load cases and distributed loads) and the
// SOIL MOVEMENTS section (lateral soil-movement profiles).
#include <string>

#include "control/run_data/errors.h"
#include "control/run_data/run_data.h"
#include "input/input_readers.h"
#include "report_io/report_io.h"
#include "report_io/unit_factors.h"

namespace tavro {

namespace {

// Turns the LOADING and SOIL MOVEMENTS data lines into load cases and depth profiles in the run
// data. A profile occupies one column of its table: column 0 under the ONE option, columns 1 to n,
// one per load case, under the ALL option. The options must be read first, since they decide which
// profiles are expected and how units convert. The number of load cases must also be set before
// SOIL MOVEMENTS, which takes its profile count from it.
constexpr int kFirstLoadType = 1;
constexpr int kLastLoadType = 5;
constexpr int kTopYvsLengthOff = 1;  // this value turns deflection against length off
constexpr int kRunCase = 1;          // this value turns the analysis of a case on

bool Read_Load_Case(int j) {
  int index = 0, type = 0, top_y_vs_length = 0, run = 0;
  if (!Read_Values(index, type, LoadCases.rd_Load_Condition1(j), LoadCases.rd_Load_Condition2(j),
                   LoadCases.rd_Load_Axial_Thrust(j), top_y_vs_length, run)) {
    return false;
  }
  // The conditions and the thrust are already in the tables at this point; the type and the two
  // switches are stored only after the type passes.
  if (!Value_Allowed(type >= kFirstLoadType && type <= kLastLoadType,
                     "the load type (1 to 5) of load case " + std::to_string(j), type)) {
    return false;
  }
  LoadCases.i_Load_Type(j) = type;
  // The two switches work in opposite senses: 1 turns this one off and any other value turns it
  // on, while only 1 runs the case. A line ending in 0 1 therefore turns both on.
  LoadCases.b_Compute_TopY_vs_Length(j) = top_y_vs_length != kTopYvsLengthOff;
  LoadCases.b_Run_Analysis(j) = run == kRunCase;
  return true;
}

// Reads the point count and the points of distributed-load profile p.
// Returns the count through m.
bool Read_Distributed_Profile(int p, int& m) {
  m = 0;
  if (!Read_Values(m)) return false;
  if (!Count_Within(m, kMaxDistLoadPoints, "points of a distributed-load profile")) return false;
  if (!Value_Allowed(m >= 0, "the number of points of a distributed-load profile", m)) {
    return false;
  }
  DistributedLoads.i_DistLoad_Points(p) = m;
  for (int k = 1; k <= m; ++k) {
    int index = 0;
    // A reference into the table, so the value read is stored at once and the next row can be
    // compared with it.
    double& depth = DistributedLoads.rd_DistLoad_Depth(k, p);
    if (!Read_Values(index, depth, DistributedLoads.rd_DistLoad_Value(k, p))) return false;
    if (k > 1 && !Value_Allowed(depth >= DistributedLoads.rd_DistLoad_Depth(k - 1, p),
                                "a distributed-load depth (depths must ascend)", depth)) {
      return false;
    }
  }
  // Must wait until all points are read. Converted inside the loop, depths of 4 and 5 ft would be
  // compared as 48 and 5, and the second refused.
  if (RunOptions.IUNITS == i_Units_USCS) {
    for (int k = 1; k <= m; ++k) DistributedLoads.rd_DistLoad_Depth(k, p) *= kInchesPerFoot;
  }
  return true;
}

void Soil_Movement_Error_53(int m) {
  Raise_Input_Error(53, {std::to_string(m)});
}

bool Read_Soil_Movement_Profile(int p) {
  int m = 0;
  if (!Read_Values(m)) return false;
  // Too few and too many points give the same error, which carries the count read.
  if (m < kMinSoilMovePoints || m > kMaxSoilMovePoints) {
    Soil_Movement_Error_53(m);
    return false;
  }
  SoilLayerIndex.i_SoilMove_Num_Points(p) = m;
  for (int k = 1; k <= m; ++k) {
    int index = 0;
    double& depth = SoilProfile.SoilMove_Depth(k, p);
    if (!Read_Values(index, depth, SoilProfile.SoilMove_Value(k, p))) return false;
    if (k > 1 && !Value_Allowed(depth >= SoilProfile.SoilMove_Depth(k - 1, p),
                                "a soil-movement depth (depths must ascend)", depth)) {
      return false;
    }
  }
  // Only the movements are scaled, and only in SI: 25 mm is stored as 0.025 m. Depths stay as
  // read.
  if (RunOptions.IUNITS == i_Units_SI) {
    for (int k = 1; k <= m; ++k) SoilProfile.SoilMove_Value(k, p) /= kMillimetresPerMetre;
  }
  return true;
}

}  // namespace

void Read_Pile_Head_Loading() {
  RunMsg().Line("Reading pile head loading data");
  int n = 0;
  if (!Read_Values(n)) return;
  if (!Count_Within(n, kMaxInputLoadCases, "load cases")) return;
  LoadCases.i_Number_of_Load_Cases = n;
  // Under ComputeInteraction the END step needs at least one thrust counted, so an AXIAL THRUST
  // section has to come after LOADING, not before it.
  Axial_Thrusts_Read_This_Call() = 0;  // the thrust column is now this section's
  for (int j = 1; j <= n; ++j) {
    if (!Read_Load_Case(j)) return;
  }
  if (OptionFlags.b_UseDistributedLoading_ONE) {
    int m = 0;
    if (!Read_Distributed_Profile(0, m)) return;
    // An empty profile is valid input; the whole table is blanked.
    if (m <= 0) {
      DistributedLoads.rd_DistLoad_Depth.Fill(0.0);
      DistributedLoads.rd_DistLoad_Value.Fill(0.0);
    }
  }
  if (OptionFlags.b_UseDistributedLoading_ALL) {
    for (int p = 1; p <= n; ++p) {
      int m = 0;
      if (!Read_Distributed_Profile(p, m)) return;
      if (m <= 0) {
        // Touches this case's column only, because filling the whole table would wipe the profiles
        // already read for earlier cases.
        for (int k = 1; k <= 2; ++k) {
          DistributedLoads.rd_DistLoad_Depth(k, p) = 0;
          DistributedLoads.rd_DistLoad_Value(k, p) = 0;
        }
      }
    }
  }
}

void Read_Soil_Movements() {
  if (OptionFlags.b_UseSoilMovement_ONE) {
    RunMsg().Line("Reading soil movement data");
    if (!Read_Soil_Movement_Profile(0)) return;
  }
  if (OptionFlags.b_UseSoilMovement_ALL) {
    RunMsg().Line("Reading multiple soil movement profile data");
    const int n = LoadCases.i_Number_of_Load_Cases;
    // The case count was accepted against the load-case limit; the profile table has a limit of
    // its own.
    if (!Count_Within(n, kMaxSoilMoveProfiles, "load cases with a soil-movement profile")) return;
    // Every load case needs a profile here, including those whose analysis is switched off.
    for (int p = 1; p <= n; ++p) {
      if (!Read_Soil_Movement_Profile(p)) return;
    }
  }
}

}  // namespace tavro
