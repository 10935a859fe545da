// The p-y pass over the layers: every soil layer's generator, from the ground
// surface down, writes the secant soil modulus of the layer's nodes. The table
// of criteria is the one place that lists them; the print pass reads it too.
#include <cmath>

#include "control/run_data/errors.h"
#include "soil/py_generator.h"
#include "soil/soil.h"
#include "soil/soil_layers.h"
#include "soil/soil_messages.h"

namespace tavro {

// clang-format off
const PYCriterion_t kPYCriteria[kNumPYCriteria] = {
    {1, Soil_Criterion_Name(1), Compute_PY_Soft_Clay, true, true, PYRockRule::kMarkIfBelowRock, true,
     "Soft clay p-y curve depth (in), no. p-y points on curve no. ",
     "Soft clay p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr,
     "): y(in), p(lb/in), for soft clay", "): y(m),  p(kN/m),  for soft clay",
     PYPrePass::kNone, true},
    {2, Soil_Criterion_Name(2), Compute_PY_API_Soft_Clay_With_J, true, true, PYRockRule::kMarkIfBelowRock, true,
     "API soft clay p-y curve depth (in), no. points on p-y curve no. ",
     "API soft clay p-y curve depth (m), no. points on p-y curve no. ",
     "API soft clay p-y curve depth (in), no. p-y points on curve no. ",
     "API soft clay p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for API soft clay", "): y(m),  p(kN/m),  for API soft clay",
     PYPrePass::kNone, true},
    {3, Soil_Criterion_Name(3), Compute_PY_Stiff_Clay_With_Free_Water, true, true,
     PYRockRule::kMarkIfBelowRock, true,
     "Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
     "Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ", nullptr,
     nullptr, "): y(in), p(lb/in), for static stiff clay w/free water",
     "): y(m),  p(kN/m),  for static stiff clay w/free water",
     PYPrePass::kNone, true},
    {4, Soil_Criterion_Name(4), Compute_PY_Stiff_Clay_Without_Free_Water, true, true,
     PYRockRule::kMarkIfBelowRock, true,
     "Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
     "Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ", nullptr,
     nullptr, "): y(in), p(lb/in), for stiff clay w/o water",
     "): y(m),  p(kN/m),  for stiff clay w/o water",
     PYPrePass::kNone, true},
    {5, Soil_Criterion_Name(5), Compute_PY_Stiff_Clay_With_K, true, true, PYRockRule::kMarkIfBelowRock, true,
     "Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
     "Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ",
     nullptr, nullptr, "): y(in), p(lb/in), for stiff clay w/o water with k",
     "): y(m),  p(kN/m),  for stiff clay w/o water with k",
     PYPrePass::kNone, true},
    {6, Soil_Criterion_Name(6), Compute_PY_Reese_Sand, true, true, PYRockRule::kMarkIfBelowRock, true,
     "Reese sand p-y curve depth (in), no. p-y points on curve no. ",
     "Reese sand p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr,
     "): y(in), p(lb/in), for sand", "): y(m),  p(kN/m),  for sand",
     PYPrePass::kNone, true},
    {7, Soil_Criterion_Name(7), Compute_PY_API_Sand, true, true, PYRockRule::kMarkIfBelowRock, true,
     "API sand p-y curve depth (in), no. p-y points on curve no. ",
     "API sand p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr,
     "): y(in), p(lb/in), for API sand", "): y(m),  p(kN/m),  for API sand",
     PYPrePass::kNone, true},
    {8, Soil_Criterion_Name(8), Compute_PY_Liquefied_Sand, false, false, PYRockRule::kMarkIfBelowRock, true,
     "p-y curve depth in liquefied sand, no. p-y points on curve no. ",
     "p-y curve depth in liquefied sand, no. p-y points on curve no. ", nullptr, nullptr,
     "): y(in), p(lb/in), for liquefied sand", "): y(m),  p(kN/m),  for liquefied sand",
     PYPrePass::kNone, true},
    {9, Soil_Criterion_Name(9), Compute_PY_Hybrid_Liquefied_Sand, false, false, PYRockRule::kMarkIfBelowRock,
     true,
     "p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
     "p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
     nullptr, nullptr, "): y(in), p(lb/in), hybrid model for liquefied sand",
     "): y(m), p(kN/m), hybrid model for liquefied sand",
     PYPrePass::kNone, true},
    {10, Soil_Criterion_Name(10), Compute_PY_Weak_Rock, false, false, PYRockRule::kCountThenMark, true,
     "Weak rock p-y curve depth (in), no. p-y points on curve no. ",
     "Weak rock p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr,
     "): y(in), p(lb/in), for weak rock", "): y(m),  p(kN/m),  for weak rock",
     PYPrePass::kNone, true},
    {11, Soil_Criterion_Name(11), Compute_PY_Vuggy_Limestone, false, false, PYRockRule::kMarkThenCount, false,
     "Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
     "Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr,
     "): y(in), p(lb/in), for vuggy limestone rock",
     "): y(m),  p(kN/m),  for vuggy limestone rock",
     PYPrePass::kEveryCase, true},
    {12, Soil_Criterion_Name(12), Compute_PY_Piedmont_Residual_Soil, false, false, PYRockRule::kMarkThenCount,
     false, "Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
     "Piedmont residual p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr,
     "): y(in), p(lb/in), for Piedmont residual soil",
     "): y(m),  p(kN/m),  for Piedmont residual soil",
     PYPrePass::kNone, true},
    {13, Soil_Criterion_Name(13), Compute_PY_Massive_Rock, false, false, PYRockRule::kMarkThenCount, false,
     "Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
     "Massive rock p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr,
     "): y (in), p (lb/in), for Massive Rock", "): y (m),  p (kN/m),  for Massive Rock",
     PYPrePass::kLoadCases, false},
    {14, Soil_Criterion_Name(14), Compute_PY_Loess, false, false, PYRockRule::kMarkIfBelowRock, false,
     "Loess p-y curve depth (in), no. p-y points on curve no. ",
     "Loess p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr,
     "): y(in), p(lb/in), for Loess", "): y(m),  p(kN/m),  for Loess",
     PYPrePass::kNone, true},
    {15, Soil_Criterion_Name(15), Compute_PY_Cemented_Silt, true, true, PYRockRule::kMarkIfBelowRock, true,
     "Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
     "Cemented silt p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr,
     "): y(in), p(lb/in), for cemented c-phi", "): y(m),  p(kN/m),  for cemented c-phi",
     PYPrePass::kNone, true},
    {16, Soil_Criterion_Name(16), Compute_PY_Elastic_Subgrade, false, false, PYRockRule::kMarkThenCount, true,
     "elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
     "elastic subgrade p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr,
     "): y(in), p(lb/in), for elastic subgrade", "): y(m),  p(kN/m),  for elastic subgrade",
     PYPrePass::kNone, true},
    {17, Soil_Criterion_Name(17), Compute_PY_User_Input_Curves, false, false, PYRockRule::kNever, true,
     "User-input p-y curve depth (in), no. p-y points on curve no. ",
     "User-input p-y curve depth (m), no. p-y points on curve no. ", nullptr, nullptr,
     "): y(in), p(lb/in), for user-input p-y curve",
     "): y(m),  p(kN/m),  for user-input p-y curve",
     PYPrePass::kNone, true},
};
// clang-format on

const PYCriterion_t* Find_PY_Criterion(int L) {
  // The layer is looked up by its criterion text, so the name column of kPYCriteria is the key,
  // not the position in the table. Renaming an entry, or changing how the text is matched, changes
  // which generator a layer gets in both the solve pass and the print pass.
  const std::string_view text = soil::Layer_Criterion_Text(L);
  for (const PYCriterion_t& c : kPYCriteria) {
    // The first match wins, so table order would decide between two names that match the same
    // text. The pointer refers to an entry of the constant table; callers neither free it nor copy
    // it.
    if (soil::Criterion_Text_Matches(text, c.name)) return &c;
  }
  // No match is not raised as an error here, so each caller must test for null. The solve pass
  // skips the layer, the print pass runs no generator for it, and the curve count adds nothing for
  // it.
  return nullptr;
}

namespace soil {

// The rock counter and the below-rock mark after a layer's generator.
void Apply_Rock_Rule(int L, PYRockRule rule) {
  // A reference, so the increments below reach the shared counter and carry over to the layers
  // underneath. The marks outlive the pass: the print pass does not count rock again but sets the
  // counter to 1 or 0 from the layer's mark.
  int& above = PYPassState.i_Rock_Layers_Above;
  switch (rule) {
    // Such a layer is marked when rock lies above it but does not count as rock itself. Example:
    // sand, vuggy limestone, soft clay from the top down. Sand sees 0 and stays unmarked,
    // limestone sees 0, stays unmarked and raises the counter to 1, and clay sees 1 and is marked.
    case PYRockRule::kMarkIfBelowRock:
      if (above > 0) SoilProfile.b_BelowRockLayer(L) = true;
      break;
    // The layer counts itself first, so it is marked even when it is the topmost rock.
    case PYRockRule::kCountThenMark:
      ++above;
      SoilProfile.b_BelowRockLayer(L) = true;
      break;
    // The test comes before the increment, so the topmost rock of this kind stays unmarked and
    // only layers below it see a counter above 0. Swapping the two steps would make this the same
    // as kCountThenMark.
    case PYRockRule::kMarkThenCount:
      if (above > 0) SoilProfile.b_BelowRockLayer(L) = true;
      ++above;
      break;
    // The layer neither counts as rock nor gets a mark, even with rock above it.
    case PYRockRule::kNever:
      break;
  }
}

// Refuses a layer whose criterion code has no entry in the name table.
bool Check_Criterion_Code(int L) {
  // Valid codes run from 1 to kMaxSoilCriterionCodes, both included. Passing this check does not
  // promise a generator; Find_PY_Criterion can still return null.
  const int code = SoilLayerIndex.i_SoilLayer_py_Type(L);
  if (code >= 1 && code <= kMaxSoilCriterionCodes) return true;
  Input_Error_Bad_Value("SOIL LAYERS", "p-y criterion code of layer " + Int_Min(L),
                        static_cast<double>(code));
  // Both passes stop at once on false, so later layers are not processed after a bad code.
  return false;
}

}  // namespace soil

void Compute_PY_For_All_Layers(int& iteration) {
  // A case starts with iteration 1 (its first pass and its first iteration):
  // the kept station curves of an earlier case or pile length do not hold.
  if (iteration == 1) soil::Invalidate_PY_Station_Cache();
  // The count belongs to one pass. Without this reset, rock counted in the previous iteration
  // would still be there, and layers above the first rock would be marked as below it.
  PYPassState.i_Rock_Layers_Above = 0;
  // The soil-movement term is rebuilt by every pass; layers whose criterion
  // writes none contribute no load.
  NodeLoadTerms.SoilMoveLoad_at_Node.Fill(0.0);
  const int num_layers = SoilProfile.i_Number_of_Layers;
  // Layers are numbered from 1 and must be taken in ascending order, because the rock counter
  // built by one layer is used by the next.
  for (int L = 1; L <= num_layers && L <= kMaxLayers; ++L) {
    // A top node of 0 means the layer holds no nodes. It is skipped before the rock rule, so it
    // adds nothing to the rock count and its mark is left as it was.
    if (SoilLayerIndex.i_TopNodeInLayer(L) == 0) continue;
    // The generator's arguments are only the layer number and the pass mode; the node range, both
    // ends included, is handed over through this shared state and must be set before the call.
    PileAnalysisState.i_Layer_Top_Node = SoilLayerIndex.i_TopNodeInLayer(L);
    PileAnalysisState.i_Layer_Bottom_Node = SoilLayerIndex.i_BottomNodeInLayer(L);
    // Each layer starts with a single curve direction. The print pass sets the count to 2 when
    // slope and batter differ, and that value must not carry into the solve.
    PYDirection.i_PY_Direction = 0;
    PYDirection.i_PY_Num_Directions = 1;
    if (!soil::Check_Criterion_Code(L)) return;
    const PYCriterion_t* crit = Find_PY_Criterion(L);
    if (crit == nullptr) continue;  // no generator: the nodes keep their modulus
    // The generator takes its layer by non-const reference, so it gets a copy and cannot disturb
    // the loop counter or the layer given to the rock rule.
    int layer = L;
    crit->generator(layer, PYPassMode::kSolve);
    // A failed generator ends the pass before its layer is counted or marked, and the layers below
    // are not computed.
    if (Failed()) return;
    // Applied after the generator, so while a layer's curves are computed the counter holds only
    // the rock layers above it.
    soil::Apply_Rock_Rule(L, crit->rock);
  }
  // On the first iteration any modulus that is not a number becomes zero, over all nodes and not
  // just those of computed layers. Later iterations leave such a value in place.
  if (iteration == 1) {
    for (int n = 1; n <= PileAnalysisState.i_Number_of_Nodes; ++n) {
      if (std::isnan(NodeArrays.Es_at_Node(n))) NodeArrays.Es_at_Node(n) = 0.0;
    }
  }
}

}  // namespace tavro
