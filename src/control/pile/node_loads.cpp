// Loads at the nodes: distributed loads, soil movements, side-resistance
// couples, factored LRFD loads, and the composition of the nodal load term.
#include <algorithm>
#include <cmath>

#include "control/pile/dist_load_integral.h"
#include "control/pile/pile.h"
#include "control/run_data/run_data.h"

namespace tavro {

namespace {

// Turns load and soil data given at depths into values at the pile's nodes. Distributed loads are
// averaged over each node's tributary length, soil movements are interpolated, and side resistance
// becomes pairs of opposite loads. Everything passes through shared global state, so node count,
// positions and increment must be set first. The final composition adds terms already stored there
// and must run after them.
constexpr int kMaxProfile = 100;  // profiles 0 (common) .. 100 (one per load case)

bool Distributed_Loading_On() {
  return OptionFlags.b_UseDistributedLoading_ONE || OptionFlags.b_UseDistributedLoading_ALL;
}

}  // namespace

double fn_DistLoad_at_Node(double x, int profile) {
  // With UseDistributedLoading NO no profile applies, whatever an earlier call left.
  if (!Distributed_Loading_On() || profile < 0 || profile > kMaxProfile) return 0.0;
  const DistributedLoads_t& in = DistributedLoads;
  const int m = std::min(in.i_DistLoad_Points(profile), kMaxDistLoadPoints);
  if (m < 1) return 0.0;
  const double h = PileAnalysisState.IncrementLength;
  const double length = PileSections.PileLength;
  if (!(h > 0)) return 0.0;
  auto depth = [&](int k) { return in.rd_DistLoad_Depth(k, profile); };
  auto value = [&](int k) { return in.rd_DistLoad_Value(k, profile); };
  const double lo = std::max(0.0, x - h / 2);
  const double hi = std::min(length, x + h / 2);
  const double f = Load_Integral(lo, hi, m, depth, value);
  // Clipping leaves an end node a tributary length of h/2. With h = 2 and a uniform load of 10,
  // the node at x = 0 gets 10 / 1 and an inner node 20 / 2, both 10. The comparison is exact, so
  // the last node must sit exactly at PileLength.
  const bool end_node = (x == 0.0 || x == length);
  return end_node ? f / (h / 2) : f / h;
}

void Assign_Soil_Movement_To_Nodes(int number_of_nodes, int profile) {
  if (profile < 0 || profile > kMaxProfile) return;
  const int m = std::min(SoilLayerIndex.i_SoilMove_Num_Points(profile), kMaxSoilMovePoints);
  const int n_nodes = std::min(number_of_nodes, kNodeResultSlots);
  auto& ysoil = SoilProfile.YSoil_at_Node;
  if (m < 2) {
    for (int n = 1; n <= n_nodes; ++n) ysoil(n) = 0.0;
    return;
  }
  auto depth = [&](int k) { return SoilProfile.SoilMove_Depth(k, profile); };
  auto move = [&](int k) { return SoilProfile.SoilMove_Value(k, profile); };
  // Node positions must therefore not decrease with n.
  int q = 2;  // only moves forward from node to node
  for (int n = 1; n <= n_nodes; ++n) {
    const double x = NodeArrays.X_at_Node(n);
    if (x < depth(1) || x > depth(m)) {
      ysoil(n) = 0.0;
      continue;
    }
    while (q < m && depth(q) < x) ++q;
    const double d1 = depth(q - 1), d2 = depth(q);
    // The mean avoids dividing by almost zero, for instance when the first two points coincide. At
    // a later step the search stops at the upper point: (0, 1), (10, 3), (10, 5) give 3 at x = 10.
    if (std::fabs(d2 - d1) < 1e-5) {
      ysoil(n) = (move(q - 1) + move(q)) / 2;
    } else {
      ysoil(n) = move(q - 1) + (x - d1) * (move(q) - move(q - 1)) / (d2 - d1);
    }
  }
}

double fn_SideRes_at_Depth_X(double z) {
  const SideResistanceCurve_t& in = SideResistanceCurve;
  const int m = std::min(in.i_SideRes_Num_Points, kMaxSideResPoints);
  if (m < 1) return 0.0;
  if (z < in.SideRes_Depth(1) || z > in.SideRes_Depth(m)) return 0.0;
  if (z == in.SideRes_Depth(1)) return in.SideRes_Value(1);
  if (z == in.SideRes_Depth(m)) return in.SideRes_Value(m);
  // Reaching point k means z lies below point k - 1, so dk - d0 is positive even next to a step.
  // Points (0, 10) and (4, 30) give 10 + 20 / 4 * 1 = 15 at z = 1.
  for (int k = 2; k <= m; ++k) {
    const double dk = in.SideRes_Depth(k);
    if (z == dk) return in.SideRes_Value(k);
    if (z < dk) {
      const double d0 = in.SideRes_Depth(k - 1);
      return in.SideRes_Value(k - 1) +
             (in.SideRes_Value(k) - in.SideRes_Value(k - 1)) / (dk - d0) * (z - d0);
    }
  }
  return 0.0;
}

void Compute_Side_Resistance_Moments() {
  NodeArrays.SideRes1_at_Node.Fill(1, kNodeResultSlots, 0.0);
  NodeArrays.SideRes1S_at_Node.Fill(1, kNodeResultSlots, 0.0);
  NodeLoadTerms.SideRes2_at_Node.Fill(1, kNodeResultSlots, 0.0);
  NodeLoadTerms.SideRes3_at_Node.Fill(1, kNodeResultSlots, 0.0);
  NodeLoadTerms.SideRes4_at_Node.Fill(1, kNodeResultSlots, 0.0);
  NodeLoadTerms.SideRes4S_at_Node.Fill(1, kNodeResultSlots, 0.0);
  // Set before the early return, so cleared arrays count as the finished result when the option is
  // off.
  RunState.b_SideRes_Moments_Done = 1;
  const int nodes = std::min(PileAnalysisState.i_Number_of_Nodes, kNodeResultSlots);
  if (OptionFlags.b_UseLRFD || !OptionFlags.b_UseSideResistanceMoment || nodes < 3) return;
  const double h = PileAnalysisState.IncrementLength;
  const double cb = std::cos(SoilProfile.BatterAngle);
  // The pairs are nodes (2, 3), (4, 5) and so on, so no node belongs to two of them.
  for (int i = 3; i < nodes; i += 2) {
    double s[4];
    for (int k = 0; k < 4; ++k) s[k] = fn_SideRes_at_Depth_X((i - 2 + k) * h * cb);
    Pile_Properties_at_Depth_X((i - 1) * h);
    const double b = PileAnalysisState.PileWidth_at_X;
    // The outer samples weigh 0.125 each and the inner ones 0.875, so a uniform 10 gives a = 20.
    const double a =
        0.25 * (0.5 * (s[0] + s[1] + s[2] + s[3]) + (s[1] + s[2])) + 0.5 * (s[1] + s[2]);
    // The three numeric constants multiply to 1 within rounding, which leaves a * b * b / h.
    const double d = a * h * 1.570796327 * b * 2 * 0.31830988614222805 * b / h / h;
    NodeArrays.SideRes1_at_Node(i - 1) += d;
    NodeArrays.SideRes1_at_Node(i) -= d;
  }
}

double fn_Factored_DistLoad(int node, int combination) {
  if (node < 1 || node > kNodeResultSlots || combination < 1 || combination > kMaxResultCases) {
    return 0.0;
  }
  double sum = 0.0;
  for (int j = 1; j <= kLRFDLoadTypes; ++j) {
    // Loads of 10 and 5 with factors 1.2 and 1.6 contribute 12 + 8 = 20.
    sum += LRFDLoadInput.LRFD_Load_Factor(j, combination) * LRFDTables.LRFD_Nodal_Load(node, j);
  }
  return sum;
}

void Compose_Node_Loads() {
  const int nodes = std::min(PileAnalysisState.i_Number_of_Nodes, kNodeResultSlots);
  for (int n = 1; n <= nodes; ++n) {
    // Assigned rather than accumulated, so a repeated call gives the same load.
    // Compute_Side_Resistance_Moments clears SideRes1S, so values meant for this sum must be
    // written after it.
    NodeArrays.Load_at_Node(n) = NodeArrays.DistLoad_at_Node(n) +
                                 NodeLoadTerms.SoilMoveLoad_at_Node(n) +
                                 NodeArrays.SideRes1S_at_Node(n);
  }
}

}  // namespace tavro
