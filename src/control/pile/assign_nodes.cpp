// Nodes along the pile: the pile section and the soil layer of every node.
#include <algorithm>
#include <cmath>

#include "control/pile/pile.h"
#include "control/run_data/run_data.h"

namespace tavro {

namespace {

// Distance of x from the interval [top, bottom] (0 inside).
double Distance_To_Interval(double x, double top, double bottom) {
  if (x < top) return top - x;
  if (x > bottom) return x - bottom;
  return 0.0;
}

// The section whose interval (top, bottom] holds x, the last one when several
// do; else the nearest section (the first of equally near ones).
int Section_At(double x, int number_of_sections) {
  int found = 0;
  for (int s = 1; s <= number_of_sections; ++s) {
    if (PilePropertyTable.PileProp_X(2 * s - 1) < x && x <= PilePropertyTable.PileProp_X(2 * s))
      found = s;
  }
  if (found != 0) return found;
  int nearest = 1;
  double best =
      Distance_To_Interval(x, PilePropertyTable.PileProp_X(1), PilePropertyTable.PileProp_X(2));
  for (int s = 2; s <= number_of_sections; ++s) {
    const double d = Distance_To_Interval(x, PilePropertyTable.PileProp_X(2 * s - 1),
                                          PilePropertyTable.PileProp_X(2 * s));
    if (d < best) {
      best = d;
      nearest = s;
    }
  }
  return nearest;
}

// First and last node of every layer for the depths XV_at_Node(1 .. n); returns
// the last layer that holds a depth (0 when none does).
int Assign_Depths_To_Layers(int n) {
  SoilProfile_t& soil = SoilProfile;
  SoilLayerIndex.i_TopNodeInLayer.Fill(0);
  SoilLayerIndex.i_BottomNodeInLayer.Fill(0);
  if (n < 1) return 0;
  const int layers = std::min(soil.i_Number_of_Layers, kMaxLayers);
  const double tip = NodeArrays.XV_at_Node(n);
  int last = 0;
  for (int L = 1; L <= layers; ++L) {
    int i = 1;
    while (i <= n && !(soil.XLayerTop(L) <= NodeArrays.XV_at_Node(i))) ++i;
    if (i > n) continue;  // the layer's top lies below the last depth: it holds none
    if (soil.XLayerBottom(L) >= NodeArrays.XV_at_Node(i)) {
      SoilLayerIndex.i_TopNodeInLayer(L) = i;
      last = L;
      if (soil.XLayerBottom(L) >= tip) break;
    }
  }
  if (last == 0) return 0;
  SoilLayerIndex.i_BottomNodeInLayer(last) = n;
  // Every layer with depths ends just above the next layer below that has some.
  int below = last;
  for (int L = last - 1; L >= 1; --L) {
    if (SoilLayerIndex.i_TopNodeInLayer(L) == 0) continue;
    SoilLayerIndex.i_BottomNodeInLayer(L) = SoilLayerIndex.i_TopNodeInLayer(below) - 1;
    if (SoilLayerIndex.i_BottomNodeInLayer(L) < SoilLayerIndex.i_TopNodeInLayer(L)) {
      // Its only depth lies on the top of the layer below: it holds none.
      SoilLayerIndex.i_TopNodeInLayer(L) = 0;
      SoilLayerIndex.i_BottomNodeInLayer(L) = 0;
      continue;
    }
    below = L;
  }
  return last;
}

// A node depth within this share of the pile length of a section or layer
// boundary lies on it: (k - 1) h and the sum of the lengths above a boundary
// reach the same point by different roundings, so a node the deck puts on a
// boundary would otherwise fall to whichever side the last bit of either sum
// takes (a 1 ft pile of 500 increments put node 313 at 7.488 in and its
// boundary at 7.4879999999999995 in, so the node took the lower section's
// diameter and stiffness). Inputs of any sane number of digits never place a
// boundary this close to a node without meaning it to be there.
constexpr double kOnBoundary = 1e-12;

}  // namespace

void Place_Node_Depths(int number_of_nodes, double h, double length) {
  NodeArrays_t& na = NodeArrays;
  const int n1 = std::min(number_of_nodes, kNodeResultSlots);
  const int sections = std::min(PileSections.i_Number_of_Sections, kMaxSections);
  const double reach = kOnBoundary * std::fabs(length);
  for (int k = 1; k <= n1; ++k) {
    double x = (k - 1) * h;
    // The bottom of every section but the last is the top of the next; the
    // bottoms go down the pile.
    for (int s = 1; s < sections; ++s) {
      const double bottom = PilePropertyTable.PileProp_X(2 * s);
      if (bottom > x + reach) break;
      if (x - bottom <= reach) {
        x = bottom;
        break;
      }
    }
    na.X_at_Node(k) = x;
  }
  if (n1 >= 1 && na.X_at_Node(n1) != length) na.X_at_Node(n1) = length;
}

double Node_Vertical_Depth(double x, double cos_batter) {
  const SoilProfile_t& soil = SoilProfile;
  const int layers = std::min(soil.i_Number_of_Layers, kMaxLayers);
  const double z = x * cos_batter;
  const double reach = kOnBoundary * std::fabs(PileSections.PileLength);
  // The tops go down the profile, each layer's bottom the next one's top.
  for (int L = 1; L <= layers; ++L) {
    const double top = soil.XLayerTop(L);
    if (top > z + reach) return z;
    if (z - top <= reach) return top;
  }
  if (layers >= 1 && std::fabs(z - soil.XLayerBottom(layers)) <= reach) {
    return soil.XLayerBottom(layers);
  }
  return z;
}

void Assign_Nodes_To_Sections(int number_of_nodes) {
  SectionNodeMap_t& map = SectionNodeMap;
  const int n = std::min(number_of_nodes, kNodeResultSlots);
  const int sections = std::min(PileSections.i_Number_of_Sections, kMaxSections);
  map.i_First_Node_of_Section.Fill(0);
  map.i_Last_Node_of_Section.Fill(0);
  if (sections <= 1) {
    map.i_Section_of_Node.Fill(1);
    map.i_First_Node_of_Section(1) = 1;
    map.i_Last_Node_of_Section(1) = n;
    return;
  }
  map.i_Section_of_Node(1) = 1;
  for (int k = 2; k <= n; ++k) {
    map.i_Section_of_Node(k) = Section_At(NodeArrays.X_at_Node(k), sections);
  }
  // A section shorter than one increment holds no node: first and last stay 0.
  for (int s = 1; s <= sections; ++s) {
    int first = 0;
    for (int j = 1; j <= n; ++j) {
      if (map.i_Section_of_Node(j) == s) {
        first = j;
        break;
      }
    }
    if (first == 0) continue;
    int last = first;
    while (last < n && map.i_Section_of_Node(last + 1) == s) ++last;
    map.i_First_Node_of_Section(s) = first;
    map.i_Last_Node_of_Section(s) = (s == sections) ? n : last;
  }
}

void Assign_Nodes_To_Layers(int number_of_nodes) {
  const int n = std::min(number_of_nodes, kNodeResultSlots);
  Assign_Depths_To_Layers(n);
  const int layers = std::min(SoilProfile.i_Number_of_Layers, kMaxLayers);
  for (int L = 1; L <= layers; ++L) {
    const int top = SoilLayerIndex.i_TopNodeInLayer(L);
    if (top == 0) continue;
    for (int i = top; i <= SoilLayerIndex.i_BottomNodeInLayer(L); ++i) {
      PileAnalysisState.i_Layer_of_Node(i) = L;
    }
  }
}

void Assign_PY_Output_Depths_To_Layers(int number_of_depths) {
  Assign_Depths_To_Layers(std::min(number_of_depths, kNodeResultSlots));
}

}  // namespace tavro
