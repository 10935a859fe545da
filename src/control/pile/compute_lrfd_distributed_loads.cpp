// LRFD distributed loads: the distributed lateral loads of the LRFD loads
// summed per load type into nodal intensities (LRFD_Nodal_Load), each node's
// integral over its tributary interval divided by the interval's length; a
// combination's factored distributed load is then the sum of its factors
// times these intensities (fn_Factored_DistLoad).
#include <algorithm>
#include <string>

#include "control/pile/dist_load_integral.h"
#include "control/pile/pile.h"
#include "control/run_data/run_data.h"
#include "report_io/report_io.h"

namespace tavro {

namespace {

// Names of the load types (30 characters in the report).
const char* const kLoadTypeNames[kLRFDLoadTypes] = {
    "Dead Loads",      "Live Loads",  "Earthquake Loads", "Impact Loads",
    "Wind Loads",      "Water Loads", "Ice Loads",        "Horizontal Soil Pressures",
    "Live Roof Loads", "Rain Loads",  "Snow Loads",       "Temperature Loads",
    "Special Loads"};

// Works in both directions: a string shorter than n gains trailing blanks, a longer one is cut to
// n characters.
std::string Padded(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

// Called only for a type with a load on some node, after the sums have been divided by the
// tributary lengths. j counts from 1, so the name table is read at j - 1.
void Report_Load_Type(int j, int nodes) {
  TextOut& r = Report();
  const auto& t = LRFDTables;
  std::string per_length = UnitLabels.c_Unit_Force_per_Length.Str().substr(0, 5);
  while (!per_length.empty() && per_length.back() == ' ') per_length.pop_back();
  r.Empty(2);
  r.Line("Distributed Lateral Loads for LRFD:");
  r.Line(std::string(35, '-'));
  r.Empty(2);
  r.Line("Sums of Distributed Lateral Load Per Unit Length due to " +
         Padded(kLoadTypeNames[j - 1], 30));
  r.Empty();
  r.Line("   Depth     Distributed Load");
  r.Line(Padded("    " + std::string(UnitLabels.c_Unit_Length.Full()), 18) + per_length);
  r.Line("----------   ----------------");
  for (int n = 1; n <= nodes; ++n) {
    const double w = t.LRFD_Nodal_Load(n, j);
    // Unloaded nodes get no row, so a jump in the depth column means no net load of this type in
    // between.
    if (w == 0) continue;
    r.Line(Format_Fixed(NodeArrays.X_at_Node(n), 10, 2, r.Sep()) + "   " +
           Format_Fixed(w, 10, 2, r.Sep()));
  }
  r.Empty(2);
}

}  // namespace

void Compute_LRFD_Distributed_Loads() {
  auto& t = LRFDTables;
  const auto& in = LRFDLoadInput;
  // Cleared before the early return below, so a call that returns there leaves zeros rather than
  // earlier sums; the loop also adds onto these entries.
  t.LRFD_Nodal_Load.Fill(0.0);
  const int nodes = std::min(PileAnalysisState.i_Number_of_Nodes, kNodeResultSlots);
  const double h = PileAnalysisState.IncrementLength;
  const double length = PileSections.PileLength;
  // Written as !(h > 0) so that a NaN increment returns as well; h is a divisor further down.
  if (nodes < 1 || !(h > 0)) return;
  const int loads = std::min(std::max(in.i_Number_of_LRFD_Loads, 0), kMaxLRFDLoads);
  for (int j = 1; j <= kLRFDLoadTypes; ++j) {
    for (int g = 1; g <= loads; ++g) {
      const int m = std::min(in.i_LRFD_Num_Dist_Points(g), kMaxLRFDDistPoints);
      if (in.i_LRFD_Load_Type(g) != j || m <= 0) continue;
      auto depth = [&](int k) { return in.LRFD_DistLoad_X(k, g); };
      auto value = [&](int k) { return in.LRFD_DistLoad_W(k, g); };
      for (int n = 1; n <= nodes; ++n) {
        const double x = NodeArrays.X_at_Node(n);
        // Half an increment to each side, clipped to the pile. With h = 12 and length = 120, node
        // 1 takes 0 to 6, node 2 takes 6 to 18 and node 11 takes 114 to 120.
        const double lo = std::max(0.0, x - h / 2), hi = std::min(length, x + h / 2);
        // Loads of the same type add up, so overlapping ones are superposed.
        t.LRFD_Nodal_Load(n, j) += Load_Integral(lo, hi, m, depth, value);
      }
    }
  }
  // The end nodes' intervals were clipped to half an increment, so they divide by h / 2. A uniform
  // 100 over node 1's 6 units integrates to 600, and 600 / 6 gives 100 back.
  for (int n = 1; n <= nodes; ++n) {
    const double tributary = (n == 1 || n == nodes) ? h / 2 : h;
    for (int j = 1; j <= kLRFDLoadTypes; ++j) t.LRFD_Nodal_Load(n, j) /= tributary;
  }
  for (int j = 1; j <= kLRFDLoadTypes; ++j) {
    bool any = false;
    for (int n = 1; n <= nodes && !any; ++n) any = t.LRFD_Nodal_Load(n, j) != 0;
    if (any) Report_Load_Type(j, nodes);
  }
}

}  // namespace tavro
